/*
 * Shows the cached opponents as rows, lets practice search for others, and leads on to a match or
 * back to the league screen. Everything drawn comes from ArenaDataManager: a search replaces the
 * cached opponents there, and its callback then updates the history and the title and calls initUI
 * to draw again. Picking a row asks for confirmation, sends the choice through the messenger and
 * changes scene on success. Going back has the server delete the opponents first. User actions are
 * ignored while a dialog is open or the scene is changing.
 */
#include "modes/arena/arena_opponent_list_scene.h"

#include <string>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_footballer_item.h"
#include "modes/arena/arena_messages.h"
#include "modes/arena/arena_opponent_search_dialog.h"
#include "modes/arena/arena_records.h"
#include "modes/arena/arena_utility.h"
#include "platform/scene/node.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/warning_dialog.h"

REGISTER_COMPONENT(Arena::ArenaOpponentItem);
REGISTER_COMPONENT(Arena::ArenaOpponentListScene);

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;

Ref<ArenaDataManager> Data() { return ArenaDataManager::Instance(); }

bool IsDialogOpen() { return DialogManager::GetInstance()->IsExistDialogAll(); }

bool IsSceneChanging() { return SceneChanger::Instance()->IsSceneChanging(); }

// A limit of 0 or less is no limit, shown as a hyphen.
std::string LimitText(int value) {
  return value > 0 ? std::to_string(value) : TextDataManager::Change("MST_ARENA_T_HYPHEN");
}

// Text references may be unset; such a text is skipped, so the callers need no test of their own.
void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- a row ----

bool ArenaOpponentItem::SetUserData(std::shared_ptr<ArenaOpponent> opponent, std::shared_ptr<TextureDictParam> textures,
                                    CallbackOnSelectOpponent callback) {
  m_arenaOpponent = std::move(opponent);
  m_textureDictParam = std::move(textures);
  m_callbackOnSelectOpponent = std::move(callback);
  // The three members must be set before this call, which reads them. Its result tells the list
  // whether to show the row.
  return initUI();
}

bool ArenaOpponentItem::initUI() {
  // The whole chain is tested before anything is written, because the club and the record are
  // dereferenced below. The textures and the title panel are optional and are tested where they
  // are used.
  if (!m_arenaOpponent || !m_arenaOpponent->opponent || !m_arenaOpponent->opponent->other_user ||
      !m_arenaOpponent->match_result)
    return false;
  const OtherUser& user = *m_arenaOpponent->opponent->other_user;
  if (m_textureDictParam) m_textureDictParam->SetImages(user, e_emblemImage, e_flagImage);
  SetText(e_clubNameText, user.club_name);
  SetText(e_clubLVText, std::to_string(user.level));
  if (e_nickNamePanel) {
    // The title table has to be loaded before the lookup that follows.
    NickNameDataManager::LoadIfEmpty();
    // A club without a title shows none.
    const auto nickname = NickNameDataManager::Get(user.nickname_id);
    e_nickNamePanel->node()->SetActive(nickname != nullptr);
    if (nickname) e_nickNamePanel->SetData(nickname);
  }
  const MatchResult& record = *m_arenaOpponent->match_result;
  SetText(e_recordText, Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_MATCH_RESULT"), record.win,
                                              record.draw, record.lose));
  SetText(e_matchButtonText, TextDataManager::Change("MSG_ARENA_B_MATCH_OPPONENT"));
  return true;
}

void ArenaOpponentItem::OnClickButtonMatch() {
  if (!m_callbackOnSelectOpponent) return;
  m_callbackOnSelectOpponent(m_arenaOpponent);
  Sound::PlayDecideSE();
}

// Lets go of the crest and flag textures while the row's images still exist; exit calls it just
// before destroying the row's node.
void ArenaOpponentItem::DestroyTexture() {
  if (e_emblemImage) e_emblemImage->texture = nullptr;
  if (e_flagImage) e_flagImage->texture = nullptr;
}

// ---- the screen ----

ArenaOpponentListScene::ArenaOpponentListScene() = default;
// Defined here and not in the header, where ArenaFootballerItemTextureDictParam is only declared:
// the unique_ptr needs the complete type to delete it.
ArenaOpponentListScene::~ArenaOpponentListScene() = default;

void ArenaOpponentListScene::OnWake() { RegisterScene(SceneName::ARENA_OPPONENT_LIST); }

void ArenaOpponentListScene::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickButtonBack(); }));
}

void ArenaOpponentListScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  // Both texture sets must exist before initUI draws the rows. The rows receive the club textures
  // at once, and SelectOpponent dereferences the footballer textures when a row is picked.
  m_opponentTextureDictParam = ArenaClubTextures::Make();
  m_footballerTextureDictParam = std::make_unique<ArenaFootballerItemTextureDictParam>();
  m_footballerTextureDictParam->Init();
  initUI();

  const auto data = Data();
  // What follows is the practice search. League and ranking lists are complete after initUI.
  if (data->GetCachedLeagueType() != static_cast<int>(ArenaType::Practice)) return;
  initListTitleText();
  const int ranking_id = data->GetCachedArenaRankingID();
  // Three cases arise. With a history and ranking 7 cached, ranking 7 is searched again; with a
  // history and ranking 0, the stored custom limits are used. Without a history, ranking 7 is only
  // noted and nothing is sent, as initUI has already drawn the cached opponents.
  if (data->mPracticeMatchOpponentsHistory) {
    // A visit after a practice match repeats the last search.
    if (ranking_id > 0) {
      searchRanking(ranking_id);
    } else {
      // A copy, captured by value below, because the reply handler clears the history before
      // writing these same values back into it.
      const SearchValues values = data->GetPracticeMatchOpponentsHistorySearchResultSelectedValues();
      ArenaUtility::CallGetArenaPracticeMatchOpponents(
          values, Bind([this, values] {
            Data()->ClearPracticeMatchOpponentsHistory();
            Data()->SetPracticeMatchOpponentsHistorySearchResultSelectedValues(values);
            setCustomSearchTitle(values.mMaxRarity, values.mMaxTotalRarity, values.mMaxTotalWeight);
            callbackAfterSearch();
          }));
    }
  } else if (ranking_id > 0) {
    data->SetPracticeMatchOpponentsHistoryArenaRankingId(ranking_id);
  }
}

void ArenaOpponentListScene::afterInit() {
  SceneBaseInMenuCommon::afterInit();
  if (e_scrollRect) e_scrollRect->SetNormalizedY(1);
  const auto data = Data();
  const auto& info = data->mResponseArenaInfo;
  // With no current and no next ranking both ranking searches are locked, so the custom search is
  // the only one left and its dialog opens by itself. Ids 0 and 0 open it; 0 and 8 do not. A
  // history rules it out, since init is then repeating the last search, and so does a dialog that
  // is already open.
  if (GameStateManager::mArenaMatchType == ArenaType::Practice && info && info->m_CurrentRankingId < 1 &&
      info->m_NextRankingId < 1 && !data->mPracticeMatchOpponentsHistory && !IsDialogOpen())
    callSearchDialog();
}

// Only the cloned rows are destroyed here; the template row was never added to the list. Textures
// are released before the nodes go, and the list is emptied so that no reference to a destroyed
// row is left for the base class's exit.
void ArenaOpponentListScene::exit() {
  for (const auto& row : m_opponentItemList) {
    if (!row) continue;
    row->DestroyTexture();
    row->node()->Destroy();
  }
  m_opponentItemList.clear();
  SceneBaseInMenuCommon::exit();
}

// Gate of the three search buttons. The messenger is asked last, and only when no dialog is open
// and no scene change is running, so a search cannot start while another messenger request is in
// flight.
bool ArenaOpponentListScene::canProcess() const {
  return !IsDialogOpen() && !IsSceneChanging() && !Data()->mMessenger.IsConnect();
}

// Runs on entry and again after each search, so every step must bear repeating: rows are reused,
// and the notice is reset before the list decides on it.
void ArenaOpponentListScene::initUI() {
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { clickReturn(); }));
  // The template stays hidden; its clones are switched on one by one once they have been filled.
  if (e_opponentItemBase) e_opponentItemBase->node()->SetActive(false);

  const int league_type = Data()->GetCachedLeagueType();
  const bool practice = league_type == static_cast<int>(ArenaType::Practice);
  std::string title;
  if (league_type == static_cast<int>(ArenaType::League)) title = "MSG_ARENA_T_OPPONENT_LIST_LEAGUE";
  if (league_type == static_cast<int>(ArenaType::Ranking)) title = "MSG_ARENA_T_OPPONENT_LIST_RANKING";
  if (practice) title = "MSG_ARENA_T_OPPONENT_LIST_PRACTICE";
  // A league type that is none of the three leaves the title blank instead of looking up an empty
  // key.
  SetText(e_titleText, title.empty() ? std::string() : TextDataManager::Change(title));

  if (e_searchUI) e_searchUI->SetActive(practice);
  SetText(e_searchRankingButtonText, TextDataManager::Change("MSG_ARENA_B_SEARCH_RANKING"));
  SetText(e_searchNextRankingButtonText, TextDataManager::Change("MSG_ARENA_B_SEARCH_NEXT_RANKING"));
  SetText(e_searchCustomButtonText, TextDataManager::Change("MSG_ARENA_B_SEARCH_CUSTOM"));
  // initSearchUI dereferences the arena information without a test, so it must be present here.
  if (practice && Data()->HasArenaInfo()) initSearchUI();
  // Practice is left out on purpose of order: its list title is written before callbackAfterSearch
  // calls this method, and writing the general title here would erase it.
  if (!practice) SetText(e_listTitleText, TextDataManager::Change("MSG_ARENA_T_OPPONENT_LIST"));

  if (e_notFound) e_notFound->SetActive(false);
  SetText(e_notFoundText, {});
  // False only when the template row or its parent is missing. An empty list still counts as
  // built, so the scroll view stays on beside the notice that nothing was found.
  const bool built = initOpponentList();
  if (e_scrollView) e_scrollView->SetActive(built);
}

// An id below 1 means there is no such ranking. With current 3 and next 0, the first button is
// open and the second locked.
void ArenaOpponentListScene::initSearchUI() {
  const auto& info = Data()->mResponseArenaInfo;
  if (e_lockSearchRankingButton) e_lockSearchRankingButton->mLocked(info->m_CurrentRankingId < 1);
  if (e_lockSearchNextRankingButton) e_lockSearchNextRankingButton->mLocked(info->m_NextRankingId < 1);
}

bool ArenaOpponentListScene::initOpponentList() {
  if (!e_opponentItemBase || !e_scrollT) return false;
  const auto data = Data();
  const auto list = data->HasCachedOpponentList() ? data->mCachedOpponentList() : nullptr;
  // Static, so that the reference below has a lasting empty list to bind to when nothing is
  // cached.
  static const std::vector<std::shared_ptr<ArenaOpponent>> kNone;
  const auto& entries = list ? list->arena_opponents : kNone;
  // The rows only grow in number and are kept between searches. After 10 opponents, a search
  // giving 6 fills rows 0 to 5 and hides 6 to 9; one giving 12 then clones two more. The row is
  // added even if the clone has no ArenaOpponentItem, which lets the loop end; such a null row is
  // skipped below.
  while (m_opponentItemList.size() < entries.size()) {
    const Ref<Node> copy = e_opponentItemBase->node()->Clone(e_scrollT);
    m_opponentItemList.push_back(copy->Get<ArenaOpponentItem>());
  }
  for (size_t index = 0; index < m_opponentItemList.size(); ++index) {
    const Ref<ArenaOpponentItem>& row = m_opponentItemList[index];
    if (!row) continue;
    // The index is tested first, as there can be more rows than entries. An entry that cannot be
    // drawn hides its own row and does not shift the others.
    const bool filled =
        index < entries.size() && entries[index] && entries[index]->opponent &&
        row->SetUserData(entries[index], m_opponentTextureDictParam,
                         Bind([this](const std::shared_ptr<ArenaOpponent>& opponent) { SelectOpponent(opponent); }));
    row->node()->SetActive(filled);
  }
  if (e_notFound) e_notFound->SetActive(entries.empty());
  if (entries.empty()) SetText(e_notFoundText, TextDataManager::Change("MSG_ARENA_T_OPPONENTS_NO_DATA"));
  if (e_scrollRect) e_scrollRect->SetNormalizedY(1);
  return true;
}

void ArenaOpponentListScene::initListTitleText() {
  const auto data = Data();
  if (data->GetCachedLeagueType() != static_cast<int>(ArenaType::Practice) || !e_listTitleText || !data->HasArenaInfo())
    return;
  const auto& info = data->mResponseArenaInfo;
  const int ranking_id = data->GetCachedArenaRankingID();
  std::string title;
  // A ranking id decides before the history does. With current 12 and next 13, id 12 gets the
  // title of this ranking and 13 that of the next; any other id, or one without a schedule row,
  // clears the title.
  if (ranking_id > 0) {
    if (const auto row = ArenaRankingScheduleDataManager::Get(ranking_id)) {
      if (ranking_id == info->m_CurrentRankingId)
        title = Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_RANKING_NAME_TITLE"), row->name);
      else if (ranking_id == info->m_NextRankingId)
        title = Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_NEXT_RANKING_NAME_TITLE"), row->name);
    }
  } else if (data->mPracticeMatchOpponentsHistory) {
    const SearchValues values = data->GetPracticeMatchOpponentsHistorySearchResultSelectedValues();
    setCustomSearchTitle(values.mMaxRarity, values.mMaxTotalRarity, values.mMaxTotalWeight);
    return;
  }
  e_listTitleText->SetText(title);
}

// The order is highest rarity, total rarity, total weight. Limits of 5, 0 and 120 show as 5, a
// hyphen and 120.
void ArenaOpponentListScene::setCustomSearchTitle(int max_rarity, int max_total_rarity, int max_total_weight) {
  SetText(e_listTitleText,
          Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_CUSTOM_SEARCH_TITLE"), LimitText(max_rarity),
                                LimitText(max_total_rarity), LimitText(max_total_weight)));
}

void ArenaOpponentListScene::OnClickButtonSearchRanking() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  if (Data()->HasArenaInfo()) confirmSearch(Data()->mResponseArenaInfo->m_CurrentRankingId);
}

void ArenaOpponentListScene::OnClickButtonSearchNextRanking() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  if (Data()->HasArenaInfo()) confirmSearch(Data()->mResponseArenaInfo->m_NextRankingId);
}

void ArenaOpponentListScene::confirmSearch(int ranking_id) {
  // Also covers a ranking button pressed when that ranking does not exist: its id is below 1 and
  // no dialog opens.
  if (ranking_id < 1) return;
  const auto row = ArenaRankingScheduleDataManager::Get(ranking_id);
  if (!row) return;
  // Callers must have checked HasArenaInfo, since the information is dereferenced right away.
  const auto& info = Data()->mResponseArenaInfo;
  std::string which;
  if (ranking_id == info->m_CurrentRankingId)
    which = TextDataManager::Change("MSG_ARENA_T_RANKING_TYPE_THIS");
  else if (ranking_id == info->m_NextRankingId)
    which = TextDataManager::Change("MSG_ARENA_T_RANKING_TYPE_NEXT");
  const std::string message =
      Utility::StringFormat(TextDataManager::Change("MSG_ARENA_D_CONFIRM_SEARCH_OPPONENTS"), which, row->name,
                            LimitText(row->pitch_limit_rarity_max), LimitText(row->pitch_limit_total_rarity_max),
                            LimitText(row->pitch_limit_total_weight_max));
  DialogManager::GetInstance()->CallAppliDialogBase(message, BaseDialog::ButtonType::YesNo,
                                                    Bind([this, ranking_id](Ref<Dialog>, int result) {
                                                      // Any answer but Yes leaves the list and the history
                                                      // untouched. The id is captured by value, as the
                                                      // reply to the dialog comes after this method has
                                                      // returned.
                                                      if (result == static_cast<int>(BaseDialog::Result::Yes))
                                                        searchRanking(ranking_id);
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

// The history is made anew from the ranking that the reply has cached.
void ArenaOpponentListScene::searchRanking(int ranking_id) {
  ArenaUtility::CallGetArenaPracticeMatchOpponents(
      ranking_id, Bind([this] {
        const auto data = Data();
        // The order matters: the old history goes first, the new id is written, the title is made
        // for the cached id, and the redraw comes last. The redraw leaves a practice title alone.
        data->ClearPracticeMatchOpponentsHistory();
        data->SetPracticeMatchOpponentsHistoryArenaRankingId(data->GetCachedArenaRankingID());
        initListTitleText();
        callbackAfterSearch();
      }));
}

void ArenaOpponentListScene::OnClickButtonSearchCustom() {
  if (!canProcess()) return;
  Sound::PlayDecideSE();
  callSearchDialog();
}

void ArenaOpponentListScene::callSearchDialog() {
  DialogManager::GetInstance()->CallArenaOpponentSearchDialog(Bind([this](Ref<Dialog> dialog, int result) {
    const auto search = dialog ? dialog->node()->Get<ArenaOpponentSearchDialog>() : nullptr;
    if (result != static_cast<int>(ArenaOpponentSearchDialog::Result::YES) || !search) return;
    // Copied out of the dialog, because the reply arrives later and must not depend on the dialog
    // still being there. The history is then replaced by these limits, which lets init repeat the
    // search on a later visit.
    const SearchValues values = search->mResultSelectedValues;
    ArenaUtility::CallGetArenaPracticeMatchOpponents(
        values, Bind([this, values] {
          const auto data = Data();
          data->ClearPracticeMatchOpponentsHistory();
          data->SetPracticeMatchOpponentsHistorySearchResultSelectedValues(values);
          setCustomSearchTitle(values.mMaxRarity, values.mMaxTotalRarity, values.mMaxTotalWeight);
          callbackAfterSearch();
        }));
  }));
}

void ArenaOpponentListScene::SelectOpponent(const std::shared_ptr<ArenaOpponent>& entry) {
  if (IsDialogOpen() || IsSceneChanging()) return;
  // Asked before the entry's opponent is dereferenced for the dialog. The entry itself is captured
  // as a shared pointer, so it outlives a redraw of the list while the dialog and the request are
  // pending.
  if (!ArenaDataManager::IsEnableArenaOpponent(entry.get())) return;
  DialogManager::GetInstance()->CallArenaMatchOpponentConfirmDialog(
      *entry->opponent, *m_footballerTextureDictParam, Bind([entry](Ref<Dialog>, int result) {
        // Result 0 is the one that goes ahead; any other closes the dialog without sending.
        if (result != 0) return;
        Data()->mMessenger.SelectArenaMatchOpponent(
            entry->opponent_type, entry->opponent_id,
            [entry](Network::Message& message) {
              // The messenger runs this callback for failures too, so the match may only start
              // after this test. The match type is then read from the cache, which by now holds
              // the reply's opponent data.
              if (!message.mIsSuccess) return;
              ArenaUtility::SceneChangeMatch(entry->opponent,
                                             ArenaDataManager::CastArenaMatchType(Data()->GetCachedLeagueType()));
            },
            [](Network::Message& message) {
              // The messenger has taken the server's opponents from the reply: the list is shown again with them.
              if (message.mStatusCode == Network::StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE ||
                  message.mStatusCode == Network::StatusCode::ARENA_UPDATED_USER_TEAM_SHADOW)
                SceneChanger::Instance()->SceneChange(SceneName::ARENA_OPPONENT_LIST, true);
            });
      }));
}

// The sound is tied to the result: a press ignored because of a dialog or a scene change stays
// silent.
void ArenaOpponentListScene::OnClickButtonBack() {
  if (clickReturn()) Sound::PlayDecideSE();
}

// Shared by the back button and the menu's return button. True means the press was taken, even if
// it has only opened the confirmation and the user then stays.
bool ArenaOpponentListScene::clickReturn() {
  if (IsDialogOpen() || IsSceneChanging()) return false;
  const auto data = Data();
  // Confirmation is asked only for a list with a cost above 0. With cost 0, or with no cached
  // list, the opponents are given up at once.
  if (data->HasCachedOpponentList() && data->mCachedOpponentList()->cost > 0) {
    DialogManager::GetInstance()->CallWarningDialog(TextDataManager::Change("MSG_ARENA_D_OPPONENT_LIST_RETURN_CONFIRM"),
                                                    Bind([this](Ref<Dialog>, int result) {
                                                      if (result == static_cast<int>(WarningDialog::Result::YES))
                                                        deleteOpponents();
                                                    }));
  } else {
    deleteOpponents();
  }
  return true;
}

// The scene changes only once the server has confirmed; on failure the user stays on this screen.
// The request goes straight to Network::Send, so the messenger's IsConnect does not report it.
void ArenaOpponentListScene::deleteOpponents() {
  Network::Send<Network::MessageDeleteArenaOpponents>([](Network::Message& message) {
    if (!message.mIsSuccess) return false;
    ArenaUtility::SceneChangeArenaLeague();
    return true;
  });
}

}  // namespace Arena
