/*
 * Shows the result of a finished match and leads the user on from it. Open fills in the score and
 * the scorers, lets the game mode choose the buttons, and on a first showing may start a chain of
 * level-ups, campaign items and the evaluation window, each begun from the callback of the one
 * before. Next either commits a career match over the network, with CallbackMessage storing the
 * reply, or goes straight to the drop window. bGoStatus tells a return from the statistics from a
 * first showing.
 */
#include "match/scene/result_window_manager.h"
#include "match/scene/scene_texts.h"

#include <algorithm>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "match/scene/match_scene.h"
#include "match/session/match_messages.h"
#include "match/session/match_scene_data.h"
#include "model/opponent_data.h"
#include "model/player.h"
#include "model/team.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/career/career_data_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/item_manager.h"
#include "social/friendship_application_process.h"
#include "squad/profile/levelup/level_up_report.h"
#include "title/tutorial_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_score_result_window.h"

REGISTER_COMPONENT(ResultWindowManager);

namespace {

using namespace match_screen;

using GameMode = GameStateManager::GameMode;
using ButtonType = BaseDialog::ButtonType;
using CareerMatchType = GameStateManager::CareerMatchType;

void SetCaption(const Ref<Node>& button, std::string_view key) {
  if (!button) return;
  if (const Ref<Node> caption = button->Find("BthText")) {
    if (const auto text = caption->Get<platform::Text>()) text->SetText(Text(key));
  }
}

// Gives null when the panel, the named node or its text component is absent, so callers need only
// one test.
Ref<platform::Text> TextAt(const Ref<Node>& panel, const std::string& name) {
  const Ref<Node> node = panel ? panel->FindDeep(name) : nullptr;
  return node ? node->Get<platform::Text>() : nullptr;
}

Ref<TheGame> Game() { return platform::World::Find<TheGame>(); }

bool IsRaid() { return GameStateManager::mIsCareerMatchType == CareerMatchType::Raid; }

// A commit's footballers are new ones; its decks are all of them.
template <class Reply>
void TakeNewFootballersAndDecks(const Reply& reply) {
  auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  // Keyed by id, so a footballer that is already in the map is replaced and not doubled.
  for (const auto& footballer : reply.mUserFootballers) owned[footballer->id] = footballer;
  GameStateManager::UpdateTeamData(reply.mUserTeams);
}

// The level-ups that the save kept on the device until they were reported.
void ForgetUnreportedGrowth() {
  auto& growth = SaveDataManager::Data()->m_UnreportedMatchGrowth;
  // A club level of 0 means that nothing is kept, and the early return spares a save. The campaign
  // items in the same record are left alone, as they are forgotten separately once they have been
  // shown.
  if (growth.club_level == 0) return;
  growth.club_level = 0;
  growth.before.clear();
  SaveDataManager::Save();
}

// The campaigns that the save kept on the device until they were shown.
void ForgetUnshownCampaigns() {
  auto& growth = SaveDataManager::Data()->m_UnreportedMatchGrowth;
  if (growth.campaign_items.empty()) return;
  growth.campaign_items.clear();
  SaveDataManager::Save();
}

}  // namespace

void ResultWindowManager::OnWake() {
  SetCaption(eStats, "MSG_MATCH_RESULT_D_LAYOUT_83");
  SetCaption(eFriend, "MSG_MATCH_RESULT_D_LAYOUT_93");
  SetCaption(eNext, "MSG_MATCH_RESULT_D_LAYOUT_98");
  SetCaption(eRematch, "MSG_MATCH_RESULT_D_LAYOUT_90");
  SetCaption(eScoreEvaluate, "MSG_MATCH_RESULT_D_LAYOUT_111");
  StartTask(CutScene::HideAllPlayers());
}

// Runs whenever the window's node becomes active, so coming back from the statistics goes through
// Open again. Open must therefore cope with being repeated for the same match.
void ResultWindowManager::OnEnable() { Open(); }

void ResultWindowManager::Open() {
  const Ref<TheGame> game = Game();
  if (!game) return;
  const GameResult& result = *game->m_GameResult;
  bFriendLock = bRematchLock = false;
  for (const auto& mark : {eTutorialCursorLo, e_TutorialNextTap, e_TutorialStatsFocus, e_TutorialStatsTap})
    SetShown(mark, false);
  SetShown(e_UnionScoreWindow, false);
  SetShown(e_GuildScoreEvaluate, false);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::NORETURN_NOFOOTER);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);

  ePlayerPoint->SetText(Format("MSG_MATCH_RESULT_D_LAYOUT_42", std::to_string(result.playerTeamScore)));
  eOpponentPoint->SetText(Format("MSG_MATCH_RESULT_D_LAYOUT_42_ENEMY", std::to_string(result.opposingTeamScore)));
  // Exactly one of the three marks is shown. They must be set before the mode's settings below,
  // which read the win and lose marks to decide about a raid's rematch.
  SetShown(eWinObj, result.playerTeamScore > result.opposingTeamScore);
  SetShown(eLoseObj, result.playerTeamScore < result.opposingTeamScore);
  SetShown(eDrawObj, result.playerTeamScore == result.opposingTeamScore);
  // The slot number indexes both sides' lists, so the shorter one sets the limit: lists of 10 and
  // 8 entries give 8 slots.
  setScrollingArea(
      static_cast<int>(std::min(result.playerTeamScoredPlayer.size(), result.opposingTeamScoredPlayer.size())));
  // Kept for the commit and rematch messages. After a rematch the game holds a new key, which is
  // picked up here on the next opening.
  mTransactionKey = game->m_TransactionKey;

  // These are defaults that the mode's settings then override, so they must be assigned before
  // that call. Level-ups are wanted only on a first showing, not on a return from the statistics.
  mLevelUp = !bGoStatus;
  mCampaignItems = false;
  mRematchEnabled = true;
  mFriendEnabled = isUserTeamOpponent();
  configrationSettingOfGameMode();
  // Comes after the mode's settings, which decide both whether the button is active and whether it
  // is enabled. A hidden button's lock is not touched.
  if (eRematch && eRematch->active() && e_LockRematchButton) e_LockRematchButton->mLocked(!mRematchEnabled);
  if (eFriend && eFriend->active() && e_LockFriendButton) e_LockFriendButton->mLocked(!mFriendEnabled);

  MatchSceneData& data = *MatchSceneData::GetInstance();
  // A cup match takes the first branch when first shown, and its campaign items follow from
  // AfterLevelUp. On a return from the statistics mLevelUp is false and the second branch runs,
  // which does nothing if the items were already taken. A friendly or arena match reaches the
  // third branch on its first showing and drops the awards still held in the scene data.
  if (mLevelUp) {
    levelUpProc();
  } else if (mCampaignItems) {
    ShowCampaignItems(false);
  } else if (!bGoStatus) {
    // Coming back from the statistics keeps what the awards after Next are still to show.
    data.mGetCampaignItems.reset();
    data.mGuildCupGetItems.reset();
    data.mGuildCupWeekTotalPointAwards.reset();
  }
  // Comes after the mode's settings so that the global switch wins over a mode that showed the
  // button.
  if (GameStateManager::DISABLE_REMATCH_FLG) SetShown(eRematch, false);
  if (eRematch) SetShown(eRematch->Find("LockIcon"), bRematchLock);
}

bool ResultWindowManager::isUserTeamOpponent() const {
  const Ref<TheGame> game = Game();
  return game && game->m_OpposingTeam && game->m_OpposingTeam->mUserOrNPC == OpponentType::UserTeam;
}

// Fills the rows of both sides and counts the scorers found on each. With ids 7, 0 and 9, both
// players being in the team, rows 0 and 2 are filled, row 1 is hidden and the count is 2. The
// count, not the score, decides between the list and the text for no goal.
void ResultWindowManager::setScrollingArea(int slots) {
  const Ref<TheGame> game = Game();
  const GameResult& result = *game->m_GameResult;
  int found[2] = {0, 0};
  std::vector<int> marks[2];  // The specialties whose marks each side's scorers carry, in the order they first come.
  for (int side = 0; side < 2; ++side) {
    const bool is_player = side == 0;
    const Ref<Team>& team = is_player ? game->m_PlayerTeam : game->m_OpposingTeam;
    const Ref<Node>& panel = is_player ? ePlayerPointPanael : eOpponentPointPanel;
    const auto& scorers = is_player ? result.playerTeamScoredPlayer : result.opposingTeamScoredPlayer;
    const auto& minutes = is_player ? result.playerTeamScoredTime : result.opposingTeamScoredTime;
    for (int slot = 0; slot < slots; ++slot) {
      // An id of 0 marks a slot without a goal. An id that the team does not know gives a null
      // scorer too, and the row is treated as empty.
      const Ref<Player> scorer = team && scorers[slot] != 0 ? team->SearchPlayerData(scorers[slot]) : nullptr;
      std::string name, time;
      if (scorer) {
        name = Format("MSG_COMMON_T_PLAYERNAME", result.GetPlayerName(scorer, !is_player, game->m_OpposingTeam),
                      scorer->mPlayingYear);
        time = Format("MSG_MATICH_RESULT_T_GOAL_TIME_01", std::to_string(minutes[slot]));
        ++found[side];
      }
      // Called for empty slots as well, with empty strings, so that text from an earlier filling
      // is cleared and the row is hidden.
      setPlayerPointPanel(panel, slot, name, time);
      // Passing a null team for an empty slot makes setRarity hide the mark and return 0.
      const int mark = setRarity(panel, slot, scorer ? team : nullptr, scorers[slot]);
      // A specialty is listed once however many scorers carry it: marks 3, 5, 3 give the key 3, 5.
      if (mark != 0 && std::ranges::find(marks[side], mark) == marks[side].end()) marks[side].push_back(mark);
    }
    setMarkKey(panel, marks[side]);
  }
  // A side without a goal says so.
  for (const auto& [panel, count] :
       {std::pair{ePlayerPointPanael, found[0]}, std::pair{eOpponentPointPanel, found[1]}}) {
    if (!panel || !panel->parent()) continue;
    SetShown(panel->parent()->FindDeep(panel == ePlayerPointPanael ? "PlayerNoGoal" : "OpponentNoGoal"), count == 0);
    SetShown(panel, count > 0);
  }
  // Each side's scorers may scroll on their own; all start from the top.
  if (eScrollRect) eScrollRect->SetNormalizedY(1);
  for (const auto& panel : {ePlayerPointPanael, eOpponentPointPanel}) {
    if (const auto scroll = panel ? panel->Get<platform::ScrollView>() : nullptr) scroll->SetNormalizedY(1);
  }
  if (found[0] == 0 && found[1] == 0) return;
  // Three scorers on a side need no bar; a fourth on either side brings it up.
  SetShown(e_ScrollBar, found[0] >= 4 || found[1] >= 4);
}

// Writes one scorer's row, whose parts are found by name and slot number, such as NameText0 and
// TimeText0. A part that the panel lacks is skipped.
void ResultWindowManager::setPlayerPointPanel(const Ref<Node>& panel, int slot, const std::string& name,
                                              const std::string& time) {
  if (!panel) return;
  const std::string index = std::to_string(slot);
  if (const auto label = TextAt(panel, "NameText" + index)) label->SetText(name);
  if (const auto label = TextAt(panel, "TimeText" + index)) label->SetText(time);
  // A slot without a goal takes no room.
  if (const Ref<Node> row = panel->FindDeep("Row" + index)) row->SetActive(!name.empty());
}

// Draws the specialty's mark in the slot's row and returns its id, or 0 when no mark is shown. The
// caller builds the key from these returns, so the key lists only marks that can really be seen.
int ResultWindowManager::setRarity(const Ref<Node>& panel, int slot, const Ref<Team>& team, int member_id) {
  const Ref<Node> mark = panel ? panel->FindDeep("Rare" + std::to_string(slot)) : nullptr;
  if (!mark) return 0;
  const Ref<Node> scorer = team ? team->SearchPlayerObject(member_id) : nullptr;
  const Ref<Player> player = scorer ? scorer->Get<Player>() : nullptr;
  // The player is tested first, so a true result also means that the player exists, which the
  // return below relies on.
  const bool shown = player && GameCommonManager::SetRarityShortImage(mark, player->mRarityType);
  mark->SetActive(shown);
  return shown ? player->mRarityType : 0;
}

// Under a side's scorers, what each of their marks stands for: the mark and the specialty's name.
void ResultWindowManager::setMarkKey(const Ref<Node>& panel, const std::vector<int>& specialties) {
  // The key hangs under the panel's parent, beside the list and not inside it, so it is searched
  // for from there.
  const Ref<Node> key = panel && panel->parent() ? panel->parent()->FindDeep("Marks") : nullptr;
  if (!key) return;
  size_t entry = 0;
  // The scene decides how many entries there are: the loop ends at the first number without a
  // node. With Key0 to Key3 and two specialties, entries 0 and 1 are filled and 2 and 3 are
  // hidden; specialties beyond the last entry are not listed.
  for (; const Ref<Node> item = key->FindDeep("Key" + std::to_string(entry)); ++entry) {
    const auto specialty =
        entry < specialties.size() ? PcFootballerSpecialtiesDataManager::Get(specialties[entry]) : nullptr;
    const Ref<Node> mark = item->FindDeep("KeyMark" + std::to_string(entry));
    // An entry is shown only if the specialty is in the master data, the entry has a mark node and
    // the image could be set.
    const bool shown = specialty && mark && GameCommonManager::SetRarityShortImage(mark, specialty->id);
    if (shown) {
      if (const auto label = TextAt(item, "KeyName" + std::to_string(entry)))
        label->SetText(Format("MSG_MATCH_RESULT_T_SPECIALTY_KEY", specialty->name));
    }
    item->SetActive(shown);
  }
  key->SetActive(!specialties.empty());
}

// Chooses the visible buttons for the current mode and adjusts the flags that Open has just
// preset. It may only switch the friend and rematch flags off, never on, so a computer opponent
// stays without a friend request in every mode.
void ResultWindowManager::configrationSettingOfGameMode() {
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  const auto friend_already = [](const std::shared_ptr<OtherUser>& user) { return user && user->friendship >= 1; };
  switch (GameStateManager::mGameMode) {
    case GameMode::Career: {
      const auto career = CareerDataManager::Instance();
      if (IsRaid()) {
        // The id is kept because both the commit and the rematch message send it.
        mLeagueId = career->GetLeagueRaidId();
        SetShown(eRematch, true);
        SetShown(eFriend, false);
        SetShown(eScoreEvaluate, false);
        // A raid that was won cannot be played again. After a draw the button stays enabled, and
        // the advice below appears only after a loss.
        if (eWinObj && eWinObj->active()) mRematchEnabled = false;
        if (!GameStateManager::DISABLE_REMATCH_FLG && eLoseObj && eLoseObj->active()) {
          DialogManager::GetInstance()->CallSecretaryDialog(Text("MSG_TOP_S_ADVICE"),
                                                            Text("MSG_MATCH_RESULT_S_REMATCH_03"), nullptr);
        }
      } else {
        mLeagueId = career->GetLeagueId();
        // Among the career matches that are not raids, only the official kind offers a rematch.
        SetShown(eRematch, GameStateManager::mIsCareerMatchType == CareerMatchType::Official);
        SetShown(eFriend, true);
        SetShown(eScoreEvaluate, false);
      }
      break;
    }
    case GameMode::Cup:
      SetShown(eRematch, false);
      SetShown(eFriend, true);
      SetShown(eScoreEvaluate, false);
      // Matters when Open does not run the level-ups, which is when the user comes back from the
      // statistics.
      mCampaignItems = true;
      break;
    case GameMode::Guild: {
      SetShown(eRematch, false);
      SetShown(eFriend, true);
      SetShown(eScoreEvaluate, true);
      // The union cup keeps its own opponent record, so the friendship is checked there as well as
      // in the scene data at the end.
      const auto& opponent = UnionCupDataManager::GetInstance()->mOpponent;
      if (opponent && friend_already(opponent->other_user)) mFriendEnabled = false;
      break;
    }
    case GameMode::FriendlyMatch:
      SetShown(eRematch, false);
      SetShown(eFriend, GameStateManager::mIsFriendlyMatchType == GameStateManager::FriendlyMatchType::Free);
      SetShown(eScoreEvaluate, false);
      // No level-up report follows here, so Open goes on to its later branches.
      mLevelUp = false;
      if (friend_already(data.m_OpponentOtherUser)) mFriendEnabled = false;
      break;
    case GameMode::Arena:
      SetShown(eRematch, false);
      SetShown(eFriend, true);
      SetShown(eScoreEvaluate, false);
      mLevelUp = false;
      // A computer club plays as another club's eleven, but no friend request can reach it.
      if (GameStateManager::mArenaMatchType == GameStateManager::ArenaMatchType::Promotion ||
          friend_already(data.m_OpponentOtherUser) ||
          Arena::ArenaDataManager::IsComputerClub(Arena::ArenaDataManager::Instance()->mOpponent.get()))
        mFriendEnabled = false;
      break;
    default:
      break;
  }
  // In every mode, no friend request is offered to a club that is a friend already, as the cup's and the league's
  // result offered one.
  if (friend_already(data.m_OpponentOtherUser)) mFriendEnabled = false;
}

// Reports what the match raised, for the club and for the footballers, by comparing the earlier
// records with the new ones. The rest of the result sequence hangs on the report's callback.
void ResultWindowManager::levelUpProc() {
  const auto& before = GameStateManager::mUserData.mPrevValue();
  // Without an earlier user record there is nothing to compare with. The growth kept in the save
  // is dropped, and neither the campaign items nor the evaluation follows.
  if (!before) return ForgetUnreportedGrowth();
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  LevelUpReportList reports;
  reports.AutoAddClubLevelUp(before, data.mNewUserData);
  // The footballers as they were before the match's growth. They must be read before the loop at
  // the end stores the grown ones, or the comparison would find no difference.
  const OwnedFootballerMap own = GameStateManager::mOwnedFootballerData.mValue();
  reports.AutoAddFootballerLevelUp(&own, data.mUser_footballers ? &*data.mUser_footballers : nullptr);
  reports.SetTitle(Text("MSG_MATCH_RESULT_D_LAYOUT_02"));
  reports.StartReport([this] { AfterLevelUp(); });
  // The scene data may hold no footballers, in which case the report was given null and the owned
  // ones stay as they are.
  if (data.mUser_footballers) {
    for (const auto& [id, footballer] : *data.mUser_footballers)
      GameStateManager::OverwriteOwnedFootballerData(footballer);
  }
}

void ResultWindowManager::AfterLevelUp() {
  // The growth leaves the save only now, in the report's callback, and not when the report starts.
  ForgetUnreportedGrowth();
  // The evaluation must follow either way: directly if there are no items, or from the item
  // dialog's callback, which the argument asks for.
  if (MatchSceneData::GetInstance()->mGetCampaignItems) return ShowCampaignItems(true);
  showEvaluateWindow();
}

// Shows the campaign items at most once. Returns without opening the evaluation when there are
// none, so a caller that needs the evaluation must check for items first, as AfterLevelUp does.
void ResultWindowManager::ShowCampaignItems(bool then_evaluate) {
  MatchSceneData& data = *MatchSceneData::GetInstance();
  if (!data.mGetCampaignItems) return;
  auto items = std::move(*data.mGetCampaignItems);
  // Moving the contents out does not empty the holder itself. Without the reset a second call
  // would pass the check above and open a dialog with nothing in it.
  data.mGetCampaignItems.reset();
  StartTask(DialogManager::GetInstance()->CallCampaignItemDialog(
      std::move(items), nullptr, Text("MSG_MATCH_RESULT_T_DROPAWARD_01"), [this, then_evaluate] {
        ForgetUnshownCampaigns();
        if (then_evaluate) showEvaluateWindow();
      }));
}

// Opens the evaluation by itself only in the guild mode and only on a first showing. After a visit
// to the statistics the user opens it with the button, which does not look at bGoStatus.
void ResultWindowManager::showEvaluateWindow() {
  if (!bGoStatus && GameStateManager::mGameMode == GameMode::Guild) SetShown(e_GuildScoreEvaluate, true);
}

void ResultWindowManager::PushStatsButton() {
  Sound::PlayDecideSE();
  eMatch->GoToStatsWindow();
  node()->SetActive(false);
  MenuCommon::Instance()->SetBackButtonEnable(true);
  // Has to be set before this node becomes active again, since Open reads it to skip the level-ups
  // and to keep the awards that are still to be shown.
  bGoStatus = true;
}

void ResultWindowManager::PushEvaluateButton() {
  Sound::PlayDecideSE();
  if (GameStateManager::mGameMode == GameMode::Guild) SetShown(e_GuildScoreEvaluate, true);
}

// One button serves two purposes: while parts of the evaluation are still to come the press is
// passed on to the window, and once all are shown it closes the window.
void ResultWindowManager::OnClickGuildScoreWindowOK() {
  Sound::PlayDecideSE();
  if (!e_GuildScoreEvaluate) return;
  if (e_GuildScoreEvaluate->IsAllShowEvaluate()) {
    SetShown(e_GuildScoreEvaluate, false);
  } else {
    e_GuildScoreEvaluate->OnClick();
  }
}

void ResultWindowManager::PushFriendButton() {
  Sound::PlayDecideSE();
  if (bFriendLock || (e_LockFriendButton && e_LockFriendButton->mLocked())) return;
  // A second press while a request is still under way is ignored.
  if (FriendshipApplicationProcess::IsBusy()) return;
  FriendshipApplicationProcess::StartPropose(MatchSceneData::GetInstance()->m_OpponentOtherUser);
}

void ResultWindowManager::PushRematchButton() {
  Sound::PlayDecideSE();
  if (bRematchLock) return;
  const int category = GameConstantDataManager::Get("HEAL_ITEM_CATEGORY_REVENGE_TICKET")->intValue;
  int tickets = 0;
  // The stack must match both the category and the item id. With no such stack the count stays 0
  // and the shop is offered instead.
  for (const auto& stack : MatchSceneData::GetInstance()->mUserItemStack) {
    if (stack->category == category && stack->item_id == REVENGE_TICKET_ID) tickets = stack->cnt;
  }
  auto* dialogs = DialogManager::GetInstance().get();
  if (tickets <= 0) {
    dialogs->CallAppliDialogBase(Text("MSG_MATCH_RESULT_D_REMATCH_03"), ButtonType::YesNo, [](Ref<Dialog>, int result) {
      if (result == static_cast<int>(BaseDialog::Result::Yes))
        ItemManager::ItemShop(ItemShopDialog::DrawType::ITEM, REVENGE_TICKET_ID, nullptr);
    });
    return;
  }
  dialogs->CallAppliDialogBase(Format("MSG_MATCH_RESULT_D_REMATCH_01", std::to_string(tickets)), ButtonType::YesNo,
                               [this](Ref<Dialog>, int result) {
                                 // Only Yes goes on. The message is sent from the callback of the
                                 // second dialog, which has just an OK button, so its result is
                                 // not looked at.
                                 if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
                                 DialogManager::GetInstance()->CallAppliDialogBase(
                                     Text("MSG_MATCH_RESULT_D_REMATCH_02"), ButtonType::Ok, [this](Ref<Dialog>, int) {
                                       // Raid and career rematches are separate messages with the
                                       // same arguments, and both replies come to CallbackMessage.
                                       if (IsRaid()) {
                                         Network::Send<Network::MessageUseRematchRaidMatch>(
                                             Bind(&ResultWindowManager::CallbackMessage), mTransactionKey, mLeagueId);
                                       } else {
                                         Network::Send<Network::MessageUseRematchCareerMatch>(
                                             Bind(&ResultWindowManager::CallbackMessage), mTransactionKey, mLeagueId);
                                       }
                                     });
                               });
}

void ResultWindowManager::PushNextButton() {
  Sound::PlayDecideSE();
  // The next opening counts as a first showing again, with its level-ups and awards.
  bGoStatus = false;
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      // A career match is committed first, and the window stays up until CallbackMessage gets the
      // reply. The other modes have nothing to send here and move on at once.
      if (IsRaid()) {
        Network::Send<Network::MessageSaveCareerRaidMatch>(Bind(&ResultWindowManager::CallbackMessage), mTransactionKey,
                                                           mLeagueId);
      } else {
        const Ref<TheGame> game = Game();
        Network::Send<Network::MessageSaveCareerMatch>(Bind(&ResultWindowManager::CallbackMessage), mTransactionKey,
                                                       mLeagueId, 0, game ? game->m_GameResult->playerTeamScore : 0,
                                                       game ? game->m_GameResult->opposingTeamScore : 0);
      }
      return;
    case GameMode::Guild:
    case GameMode::Arena:
      // Unlike in the default case, this window's node stays active while the drop window opens.
      eMatch->GoToDropWindow();
      return;
    default:
      node()->SetActive(false);
      eMatch->GoToDropWindow();
      return;
  }
}

// Handles the replies to both commits and both rematches. A successful one is told apart by its
// type; what remains is sorted by status code. Returns true when the reply was dealt with here and
// false when it was not.
bool ResultWindowManager::CallbackMessage(Network::Message& message) {
  const Ref<TheGame> game = Game();
  if (message.mIsSuccess && game) {
    if (const auto commit = message.As<Network::MessageSaveCareerMatch>()) {
      // The drops must be in the game's result before the drop window is opened.
      game->m_GameResult->mDropItem = commit->mResultDropItems;
      const auto career = CareerDataManager::Instance();
      career->SetSaveCareerMatchResponse(commit->mUserCareerLeagueResult, commit->mLeagueRankings,
                                         commit->mNextMatchUser, commit->mResultLeagueAwards, commit->mResultAreaAwards,
                                         commit->mAppearRaid);
      career->SetUpdatePanelData(commit->mResultDropItems);
      eMatch->RefreshStandings();
      TakeNewFootballersAndDecks(*commit);
      node()->SetActive(false);
      // Once the reply's user record is taken, which comes after this, so that the union points it earned are shown.
      platform::World::Post([match = eMatch] {
        // The callback holds its own reference to the match scene instead of this window, which
        // has been hidden by the time it runs.
        if (match) match->GoToDropWindow();
      });
      return true;
    }
    if (const auto commit = message.As<Network::MessageSaveCareerRaidMatch>()) {
      game->m_GameResult->mDropItem = commit->mResultDropItems;
      // Emptied first so that awards from an earlier raid commit are not listed again.
      game->m_GameResult->mRaidAwards.clear();
      for (const auto& award : commit->mResultRaidAwards) game->m_GameResult->mRaidAwards.push_back(*award);
      CareerDataManager::Instance()->SetCareerStatusResonse(commit->mCurrentNormalAreaId, commit->mCurrentEventAreaId,
                                                            commit->mOpenNormalAreas, commit->mOpenEventAreas, nullptr);
      TakeNewFootballersAndDecks(*commit);
      node()->SetActive(false);
      // Opened at once, whereas the career commit above waits for the user record.
      eMatch->GoToDropWindow();
      return true;
    }
    if (const auto rematch = message.As<Network::MessageUseRematchCareerMatch>()) {
      // The new key must be in place before the rematch starts, because the next result is
      // committed under it.
      game->m_TransactionKey = rematch->mTransactionKey;
      MatchScene::GoToRematch();
      return true;
    }
    if (const auto rematch = message.As<Network::MessageUseRematchRaidMatch>()) {
      game->m_TransactionKey = rematch->mTransactionKey;
      MatchScene::GoToRematch();
      return true;
    }
  }
  // Tested before the scene reset below, so running out of tickets leaves the result screen as it
  // is and only offers the shop.
  if (message.mStatusCode == Network::StatusCode::NOT_ENOUGH_REVENGE_TICKET) {
    const auto ticket = ItemDataManager::GetItemFromCategoryID(
        static_cast<ItemCategoryId>(GameConstantDataManager::Get("HEAL_ITEM_CATEGORY_REVENGE_TICKET")->intValue), 0);
    DialogManager::GetInstance()->CallAppliDialogBase(
        Format("MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2", ticket ? ticket->name : std::string()), ButtonType::YesNo,
        [](Ref<Dialog>, int result) {
          if (result == static_cast<int>(BaseDialog::Result::Yes))
            ItemManager::ItemShop(ItemShopDialog::DrawType::ITEM, REVENGE_TICKET_ID, nullptr);
        });
    return true;
  }
  // Reached by replies that no branch above dealt with, whether or not a dialog follows.
  eMatch->SceneChangeReset();
  if (message.mStatusCode == Network::StatusCode::CAREER_EVENT_AREA_EXPIRED) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_GAME_D_FINISHEVENT"), ButtonType::Ok,
                                                      [](Ref<Dialog>, int) {
                                                        // Set before the change of scene, so that the career
                                                        // scene finds it already true.
                                                        CareerDataManager::Instance()->mIsLeagueClear = true;
                                                        SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
                                                      });
    return true;
  }
  return false;
}

void ResultWindowManager::SetUnionScoreResultWindow() {
  // Without the window there is nothing to wait for, so the flow continues as if its Next had been
  // pressed.
  if (!e_UnionScoreWindow) return PushNextOnUnionScoreResultWindow();
  e_UnionScoreWindow->InitWindow();
}

// Closes the union score and leaves the match, stopping on the way for the weekly point awards if
// there are any.
void ResultWindowManager::PushNextOnUnionScoreResultWindow() {
  Sound::PlayDecideSE();
  // Presses are ignored until the window's animation has ended. A missing window passes, which is
  // what the direct call from SetUnionScoreResultWindow needs.
  if (e_UnionScoreWindow && !e_UnionScoreWindow->IsAnimEnd()) return;
  SetShown(e_UnionScoreWindow, false);
  const auto leave = [this] {
    node()->SetActive(false);
    eMatch->ReturnAnyMode();
  };
  const auto& messenger = UnionCupDataManager::GetInstance()->mMessanger;
  // With no messenger, no award list or an empty one, the match is left right away.
  if (!messenger || !messenger->mWeekTotalPointAwards || messenger->mWeekTotalPointAwards->empty()) return leave();
  // The dialog's callback takes its own copy of leave, because the local one is gone by the time
  // the dialog closes.
  StartTask(DialogManager::GetInstance()->CallWeekTotalPointAwardDialog(*messenger->mWeekTotalPointAwards,
                                                                        [leave](Ref<Dialog>, int) { leave(); }));
}
