/*
 * Shows the player's past arena matches as a scrolling list, with totals above it and toggles
 * between class and practice matches. On entry it reads the histories already held by
 * ArenaDataManager and builds one panel per entry for both lists; switching afterwards just shows
 * one set and hides the other. Each switch also starts a short task that moves the list to its
 * top. The screen lends its return action to the shared menu and takes it back on exit.
 */
#include "modes/arena/arena_match_history_scene.h"

#include <cmath>
#include <string>

#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_records.h"
#include "modes/arena/arena_utility.h"
#include "platform/base/date_time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaMatchHistoryPanel);
REGISTER_COMPONENT(Arena::ArenaMatchHistoryScene);

namespace Arena {

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// "3 days ago", "5 hours ago" or "12 minutes ago", counted in whole units.
std::string TimeSince(platform::DateTime played) {
  // The total of each unit is compared with 1, from the largest unit down, and then cut to a whole
  // number. 50 hours is about 2.08 days and gives "2 days"; 90 minutes is 1.5 hours and gives "1
  // hour".
  const platform::TimeSpan since = LocalTimeZone::Now() - played;
  if (since.TotalDays() > 1)
    return Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_DAY"),
                                 static_cast<int>(since.TotalDays()));
  if (since.TotalHours() > 1)
    return Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_HOUR"),
                                 static_cast<int>(since.TotalHours()));
  // Under a minute gives 0, and so does a match time slightly ahead of the local clock, which
  // would otherwise show a negative number.
  const int minutes = since.TotalMinutes() > 1 ? static_cast<int>(since.TotalMinutes()) : 0;
  return Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE"), minutes);
}

// The list is shown again once it stands at its top.
platform::Task ScrollToTop(Ref<platform::ScrollView> list, Ref<platform::CanvasGroup> shadow) {
  // The panels were switched on or off just before, so the list gets a frame to take up its new
  // content before it is moved. The arguments are taken by value because the task goes on after
  // its caller has returned.
  co_await platform::NextFrame();
  // The task runs on the menu, so the screen may be gone after the wait.
  if (!list) co_return;
  list->SetNormalizedY(1);
  co_await platform::NextFrame();
  if (shadow) shadow->alpha = 1;
}

}  // namespace

// --- One match.

void ArenaMatchHistoryPanel::SetParam(const UserData& user, const ArenaMatchResultHistory& entry,
                                      GameCommonManager::TextureCache& emblems) {
  // Works on a copy because the club of a computer opponent is filled in below, and the stored
  // history should not change.
  ArenaMatchResultHistory history = entry;
  if (history.opponent_type == static_cast<int>(ArenaDataManager::ArenaOpponentType::NPC)) {
    // An entry against a computer club carries an id, and its club is looked up in the data of the
    // arena class. Without the class row or the club, the panel keeps the template's content.
    const auto row = ArenaDataManager::Instance()->GetArenaClassData();
    const auto opponent =
        row ? ArenaClassesDataManager::GetOpponent(row, ArenaClassesDataManager::ArenaNpcType::Npc, history.opponent_id)
            : nullptr;
    if (!opponent) return;
    history.opponent_user = opponent->other_user;
  }
  // Another club's entry may come without its club; the panel stays as it is, as for an unknown computer club.
  if (!history.opponent_user) return;

  // All marks are hidden first, since the clone may come with any of them showing.
  for (const auto& mark : eResultImages)
    if (mark) mark->SetActive(false);
  // Seen from the player's side: 2 to 1 is WIN, 1 to 2 is LOSE, and equal scores are DRAW.
  const ResultType result = history.user_score > history.opponent_score   ? ResultType::WIN
                            : history.user_score < history.opponent_score ? ResultType::LOSE
                                                                          : ResultType::DRAW;
  // The result's value is the index of its mark, so the images must stand in the order of
  // ResultType.
  if (static_cast<size_t>(result) < eResultImages.size() && eResultImages[static_cast<int>(result)])
    eResultImages[static_cast<int>(result)]->SetActive(true);

  // A player without an emblem is passed as 0. The cache comes from the screen and is shared by
  // its panels.
  GameCommonManager::SetEmblemItemImage(emblems, eUserEmblemImage, user.emblem_item_id.value_or(0));
  GameCommonManager::SetEmblemItemImage(emblems, eOpponentEmblemImage, history.opponent_user->emblem_item_id);
  eUserScoreText->SetText(std::to_string(history.user_score));
  eOpponentScoreText->SetText(std::to_string(history.opponent_score));
  eClubNameText->SetText(history.opponent_user->club_name);
  // The names have to be loaded before Get is called on the next line.
  NickNameDataManager::LoadIfEmpty();
  eNicknamePanel->Init(NickNameDataManager::Get(history.opponent_user->nickname_id));

  try {
    eTimeText->SetText(TimeSince(ArenaUtility::GetLocalTimeZone(history.match_time)));
  } catch (const std::exception&) {
    // A time that cannot be read leaves the template's text.
  }
}

// --- The screen.

void ArenaMatchHistoryScene::OnWake() { RegisterScene(SceneName::ARENA_MATCH_HISTORY); }

void ArenaMatchHistoryScene::init() {
  SceneBaseInMenuCommon::init();
  if (const auto menu = MenuCommon::Instance()) {
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    // The menu is shared and outlives this screen, so the callback set here is taken back in exit.
    menu->SetOnButtonClickReturnCallback(Bind([this] { clickReturn(); }));
  }
  m_type = ShowType::MATCH_TYPE;
  m_userData = GameStateManager::mUserData.mValue();
  // MakePanels dereferences the user data, so no panel may be built without it.
  if (!m_userData) return;
  m_emblemImageDic = {};
  // Nothing is requested here: the histories must have arrived before the screen opens. Without
  // them or their totals, init stops and the texts stay as they were.
  const auto& histories = ArenaDataManager::Instance()->mMessenger.mMatchResultHistories;
  if (!histories || !histories->total_match_result) return;
  const MatchResult& total = *histories->total_match_result;
  // The total is summed from the three counts: 5 wins, 2 losses and 1 draw give 8.
  eTotNumText->SetText(
      Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_RECORDS_NUM"), total.win + total.lose + total.draw));
  eWinNumText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_WIN_NUM"), total.win));
  // As the record screen has always had them: the draw count on the losses' place and the losses on the draws'.
  eLoseNumText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_DRAW_NUM"), total.draw));
  eDrawNumText->SetText(Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT_HISTORY_FAILURE_NUM"), total.lose));
  // Both lists are built once, under the same parent, so refreshUI can switch between them without
  // making panels again.
  MakePanels(histories->match_histories, m_matchPanels);
  MakePanels(histories->practice_histories, m_practicePanels);
  refreshUI();
}

void ArenaMatchHistoryScene::exit() {
  // Left in place, the callback would let the menu's return button call into a screen that has
  // been left.
  if (const auto menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(nullptr);
  SceneBaseInMenuCommon::exit();
}

// The lists may hold empty entries, which get no panel.
void ArenaMatchHistoryScene::MakePanels(const std::vector<std::shared_ptr<ArenaMatchResultHistory>>& histories,
                                        std::vector<Ref<ArenaMatchHistoryPanel>>& panels) {
  // The template sits hidden, so each clone has to be switched on before it is filled.
  ePanelTemplate->node()->SetActive(false);
  for (const auto& history : histories) {
    if (!history) continue;
    const auto panel = ePanelTemplate->node()->Clone(eContentTrans)->Get<ArenaMatchHistoryPanel>();
    panel->node()->SetActive(true);
    panel->SetParam(*m_userData, *history, m_emblemImageDic);
    panels.push_back(panel);
  }
}

void ArenaMatchHistoryScene::refreshUI() {
  // Keeps the list out of sight while its panels change and it jumps to the top; ScrollToTop sets
  // the alpha back to 1.
  if (eShadowCanvasGroup) eShadowCanvasGroup->alpha = 0;
  const bool practice = m_type == ShowType::PRACTICE_TYPE;
  for (const auto& panel : m_matchPanels) panel->node()->SetActive(!practice);
  for (const auto& panel : m_practicePanels) panel->node()->SetActive(practice);
  eListTitle->SetText(Text(practice ? "MSG_ARENA_T_MATCH_RESULT_HISTORY_PRACTICE_MATCH_LIST_TITLE"
                                    : "MSG_ARENA_T_MATCH_RESULT_HISTORY_CLASS_MATCH_LIST_TITLE"));
  // Counts panels and not entries, so a history made up of empty entries also shows the message.
  eEmptyMessage->SetActive((practice ? m_practicePanels : m_matchPanels).empty());
  // On the shared menu, which is running while this screen is still being made.
  if (const auto menu = MenuCommon::Instance()) menu->StartTask(ScrollToTop(eScrollView, eShadowCanvasGroup));
}

void ArenaMatchHistoryScene::OnClickToggle(int index) {
  // Drops calls for an index out of range, for a toggle that is off and for the list already
  // shown, so a switch makes one sound and one refresh.
  if (index < 0 || index >= std::ssize(e_btnToggles) || !e_btnToggles[index]->is_on() ||
      index == static_cast<int>(m_type))
    return;
  Sound::PlayDecideSE();
  // The toggles must stand in the order of ShowType, since the index is cast straight to it.
  m_type = static_cast<ShowType>(index);
  refreshUI();
  for (const auto& label : e_LabelToggles) label->UpdateView();
}

void ArenaMatchHistoryScene::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickButtonBack(); }));
}

// Refuses while a dialog is open or a scene change is running, so a second press cannot start
// another change. The result tells the caller whether the screen is being left.
bool ArenaMatchHistoryScene::clickReturn() {
  if (DialogManager::GetInstance()->IsExistDialogAll() || SceneChanger::Instance()->IsSceneChanging()) return false;
  ArenaUtility::SceneChangeArenaLeague();
  return true;
}

void ArenaMatchHistoryScene::OnClickButtonBack() {
  // The sound follows success, so a refused press stays silent.
  if (clickReturn()) Sound::PlayDecideSE();
}

}  // namespace Arena
