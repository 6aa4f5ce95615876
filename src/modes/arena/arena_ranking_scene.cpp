/*
 * Draws the ranking screen: a title, two groups of toggles and a list of clubs. The choice lives
 * in m_rankingType and m_listType; init sets both, and a tab change alters one and runs initUI
 * again, which redraws everything from the data held by ArenaDataManager. getArenaRanking picks
 * the record for the chosen type, and the title, the reward button and the list all start from it
 * and cope with null. Rows are cloned from one template, kept between redraws and share one set of
 * club textures.
 */
#include "modes/arena/arena_ranking_scene.h"

#include <string>

#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_records.h"
#include "modes/arena/arena_utility.h"
#include "platform/scene/node.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaRankingItem);
REGISTER_COMPONENT(Arena::ArenaRankingScene);

namespace Arena {

namespace {

Ref<ArenaDataManager> Data() { return ArenaDataManager::Instance(); }

void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string Text(std::string_view key) { return TextDataManager::Change(std::string(key)); }

// This number goes into the title and the toggle's label only; how many rows appear depends on the
// entries in the record.
int ListNumber() { return GameConstantDataManager::Get("SEARCH_ARENA_RANKING_LIST_NUMBER")->intValue; }

// The toggle of the chosen tab is on and cannot be tapped; the others are off and can.
template <class Toggles, class Labels>
void MarkToggles(const Toggles& toggles, const Labels& labels, size_t chosen) {
  for (size_t index = 0; index < toggles.size(); ++index) {
    const auto& toggle = toggles[index];
    if (!toggle) continue;
    // Set silently, since a notifying change would come back through onTab and start another
    // redraw from within this one.
    toggle->SetOnSilently(index == chosen);
    toggle->SetInteractable(index != chosen);
  }
  for (const auto& label : labels)
    if (label) label->UpdateView();
}

}  // namespace

// ---- a row ----

bool ArenaRankingItem::SetUserData(std::shared_ptr<ArenaRankingValues> ranking,
                                   std::shared_ptr<TextureDictParam> textures) {
  m_arenaRanking = std::move(ranking);
  m_textureDictParam = std::move(textures);
  return initUI();
}

bool ArenaRankingItem::initUI() {
  if (!m_arenaRanking || !m_arenaRanking->other_user) return false;
  const ArenaRankingValues& entry = *m_arenaRanking;
  const OtherUser& user = *entry.other_user;
  SetText(e_rankText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_RECORD_RANK"), entry.rank));
  if (m_textureDictParam) m_textureDictParam->SetImages(user, e_emblemImage, e_flagImage);
  SetText(e_clubNameText, user.club_name);
  SetText(e_clubLVText, std::to_string(user.level));
  SetText(e_pointText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_RECORD_POINT"), entry.point));
  SetText(e_goalDiffText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_RECORD_GOAL_DIFF"),
                                                ArenaUtility::GetGoalDiffText(entry.goal_diff)));
  SetText(e_totalGoalText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_RECORD_TOTAL_GOAL"), entry.total_goal));
  // Formatted twice: the inner text joins wins, draws and losses, and the outer one wraps the
  // result for the row.
  SetText(e_recordText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_RECORD_MATCH_RESULT"),
                                              Utility::StringFormat(Text("MSG_ARENA_T_MATCH_RESULT"), entry.win,
                                                                    entry.draw, entry.lose)));
  return true;
}

// ---- the screen ----

void ArenaRankingScene::OnWake() { RegisterScene(SceneName::ARENA_RANKING); }

void ArenaRankingScene::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickButtonBack(); }));
}

void ArenaRankingScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  // Both choices and the textures must be set before initUI, which reads the choices for every
  // part of the screen and hands the textures to each row.
  m_listType = ListType::Top;
  // While the next period takes entries, the one that has just ended is the news.
  m_rankingType = Data()->IsNextRankingEntryPeriod() ? RankingType::LastRanking : RankingType::Ranking;
  m_textureDictParam = ArenaClubTextures::Make();
  initUI();
}

void ArenaRankingScene::afterInit() {
  SceneBaseInMenuCommon::afterInit();
  if (e_scrollRect) e_scrollRect->SetNormalizedY(1);
}

// Null when no ranking data is held or the chosen record is absent. Callers treat both alike, as a
// ranking without entries or schedule.
std::shared_ptr<ArenaRanking> ArenaRankingScene::getArenaRanking() const {
  const auto& data = Data()->mMessenger.mArenaRankingData;
  if (!data) return nullptr;
  switch (m_rankingType) {
    case RankingType::Ranking:
      return data->current_ranking;
    case RankingType::LastRanking:
      return data->before_ranking;
    case RankingType::LeagueRanking:
      return data->total_league_ranking;
    default:
      return nullptr;
  }
}

// An empty name is a normal answer: for the league ranking, for a record without a schedule id and
// for an id without a row. initUI then falls back to a fixed title for the type.
std::string ArenaRankingScene::getRankingName() const {
  if (m_rankingType == RankingType::LeagueRanking) return {};
  const auto ranking = getArenaRanking();
  if (!ranking || ranking->schedule_id <= 0) return {};
  const auto row = ArenaRankingScheduleDataManager::Get(ranking->schedule_id);
  return row ? row->name : std::string();
}

// Runs on entry and again on each tab change, so every step has to overwrite what the previous
// choice left behind.
void ArenaRankingScene::initUI() {
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { clickReturn(); }));
  // The template only serves for cloning and must not show up as a row of its own.
  if (e_rankingItemBase) e_rankingItemBase->node()->SetActive(false);

  const std::string name = getRankingName();
  if (!name.empty()) {
    SetText(e_titleText, Utility::StringFormat(Text("MSG_ARENA_T_RANKING_TITLE"), name));
  } else if (m_rankingType == RankingType::Ranking) {
    SetText(e_titleText, Text("MSG_ARENA_T_RANKING_TITLE_THIS"));
  } else if (m_rankingType == RankingType::LastRanking) {
    SetText(e_titleText, Text("MSG_ARENA_T_RANKING_TITLE_LAST"));
  } else {
    SetText(e_titleText, Text("MSG_ARENA_T_RANKING_TITLE_OVERALL"));
  }
  SetText(e_listTitleText, m_listType == ListType::Rival
                               ? Text("MSG_ARENA_T_RANKING_LIST_TITLE_RIVAL")
                               : Utility::StringFormat(Text("MSG_ARENA_T_RANKING_LIST_TITLE_TOP"), ListNumber()));
  if (e_notFound) e_notFound->SetActive(false);
  SetText(e_notFoundText, {});
  initRewardListButton();

  // The labels get their texts before setListTypeToggle, which ends by refreshing their views. The
  // first label is written directly because its text contains a number; the second only needs a
  // text id.
  if (e_listTypeToggleText.size() >= 2) {
    if (e_listTypeToggleText[0] && e_listTypeToggleText[0]->view)
      e_listTypeToggleText[0]->view->SetText(Utility::StringFormat(Text("MSG_ARENA_B_RANKING_TOP"), ListNumber()));
    if (e_listTypeToggleText[1]) e_listTypeToggleText[1]->textId = "MSG_ARENA_B_RANKING_RIVAL";
  }
  setListTypeToggle();
  if (e_rankingTypeToggleText.size() >= 3) {
    // The keys stand in the order of the toggles, and setRankingTypeToggle uses the value of
    // m_rankingType as an index into the same toggles. A new ranking type has to keep both in
    // step.
    const char* keys[] = {"MSG_ARENA_B_RANKING_THIS", "MSG_ARENA_B_RANKING_LAST", "MSG_ARENA_B_RANKING_OVERALL"};
    for (size_t index = 0; index < 3; ++index)
      if (e_rankingTypeToggleText[index]) e_rankingTypeToggleText[index]->textId = keys[index];
  }
  setRankingTypeToggle();

  const bool built = initRankingList();
  if (e_scrollView) e_scrollView->SetActive(built);
  // Set last, so toggle events that arrive while the screen is first being built are dropped by
  // onTab.
  m_isInit = true;
}

void ArenaRankingScene::initRewardListButton() {
  if (e_rewardListButton) e_rewardListButton->SetActive(m_rankingType != RankingType::LeagueRanking);
  SetText(e_rewardListButtonText, Text("MSG_ARENA_B_RANKING_REWARD_LIST"));
  const auto ranking = getArenaRanking();
  // Rewards belong to a schedule, so without a record or with an id of 0 or less the button is
  // locked. The league ranking hides it altogether.
  if (e_lockRewardListButton) e_lockRewardListButton->mLocked(!ranking || ranking->schedule_id <= 0);
}

void ArenaRankingScene::setListTypeToggle() {
  MarkToggles(e_listTypeToggle, e_listTypeToggleText, static_cast<size_t>(m_listType));
}

void ArenaRankingScene::setRankingTypeToggle() {
  MarkToggles(e_rankingTypeToggle, e_rankingTypeToggleText, static_cast<size_t>(m_rankingType));
}

bool ArenaRankingScene::initRankingList() {
  if (!e_rankingItemBase || !e_scrollT) return false;
  const auto ranking = getArenaRanking();
  // Static, so that entries can refer to an empty list without copying either of the real ones.
  static const std::vector<std::shared_ptr<ArenaRankingValues>> kNone;
  const auto& entries = !ranking ? kNone : m_listType == ListType::Rival ? ranking->rival : ranking->top;
  // The list of rows grows to the longest ranking seen and never shrinks. After 10 entries, a
  // ranking with 3 refills the first three rows and hides the other seven.
  while (m_rankingItemList.size() < entries.size()) {
    const Ref<Node> copy = e_rankingItemBase->node()->Clone(e_scrollT);
    m_rankingItemList.push_back(copy->Get<ArenaRankingItem>());
  }
  for (size_t index = 0; index < m_rankingItemList.size(); ++index) {
    const Ref<ArenaRankingItem>& row = m_rankingItemList[index];
    if (!row) continue;
    // The index is tested first, as there may be more rows than entries. An entry that is null or
    // has no user hides its row but leaves the others in place.
    const bool filled = index < entries.size() && entries[index] && entries[index]->other_user &&
                        row->SetUserData(entries[index], m_textureDictParam);
    row->node()->SetActive(filled);
  }
  if (entries.empty()) {
    std::string key = "MSG_ARENA_T_RANKING_RESULT_NO_DATA";
    // An empty list has three possible messages, and this one is tried first: the last ranking is
    // still being counted. Next comes an empty rival list although the top list has entries and
    // the own rank is 1 or more. Anything else is reported as no data.
    if (m_rankingType == RankingType::LastRanking &&
        Data()->GetArenaRankingStatus() == ArenaDataManager::ArenaRankingStatus::COUNTING)
      key = "MSG_ARENA_T_RANKING_RESULT_COUNTING";
    else if (m_listType == ListType::Rival && ranking && !ranking->top.empty() && ranking->rank >= 1)
      key = "MSG_ARENA_T_RANKING_RESULT_OUTSIDE_RANK";
    if (e_notFound) e_notFound->SetActive(true);
    SetText(e_notFoundText, Text(key));
  } else if (e_notFound) {
    e_notFound->SetActive(false);
  }
  // A redraw may change the number of rows, so the list starts from the top again.
  if (e_scrollRect) e_scrollRect->SetNormalizedY(1);
  return true;
}

void ArenaRankingScene::onTab(bool on, ListType type) {
  // A switch can report both the toggle going off and the one coming on; only the latter counts,
  // so the sound and the redraw happen once.
  if (!m_isInit || !on) return;
  Sound::PlayDecideSE();
  changeListType(type);
}

void ArenaRankingScene::onTab(bool on, RankingType type) {
  if (!m_isInit || !on) return;
  Sound::PlayDecideSE();
  changeRankingType(type);
}

void ArenaRankingScene::OnClickButtonTopTen(bool on) { onTab(on, ListType::Top); }
void ArenaRankingScene::OnClickButtonRival(bool on) { onTab(on, ListType::Rival); }
void ArenaRankingScene::OnClickButtonRanking(bool on) { onTab(on, RankingType::Ranking); }
void ArenaRankingScene::OnClickButtonLastRanking(bool on) { onTab(on, RankingType::LastRanking); }
void ArenaRankingScene::OnClickButtonLeagueRanking(bool on) { onTab(on, RankingType::LeagueRanking); }

void ArenaRankingScene::changeListType(ListType type) {
  m_listType = type;
  initUI();
}

void ArenaRankingScene::changeRankingType(RankingType type) {
  m_rankingType = type;
  initUI();
}

void ArenaRankingScene::OnClickButtonRewardList() {
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  Sound::PlayDecideSE();
  const auto ranking = Data()->HasArenaRankingData() ? getArenaRanking() : nullptr;
  // Applies the same test as the lock in initRewardListButton, so the reward dialog is not opened
  // with an id of 0 or less.
  if (ranking && ranking->schedule_id > 0) ArenaUtility::ShowRankingRewardDialog(ranking->schedule_id, [](int) {});
}

void ArenaRankingScene::OnClickButtonBack() {
  if (clickReturn()) Sound::PlayDecideSE();
}

// Tells whether the screen is really being left. An open dialog or a running scene change blocks
// it, and OnClickButtonBack plays its sound only on true.
bool ArenaRankingScene::clickReturn() {
  if (DialogManager::GetInstance()->IsExistDialogAll() || SceneChanger::Instance()->IsSceneChanging()) return false;
  ArenaUtility::SceneChangeArenaLeague();
  return true;
}

}  // namespace Arena
