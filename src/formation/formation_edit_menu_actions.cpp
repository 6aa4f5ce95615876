// The edit menu's buttons and every way off the screen: saving first, entering the cup, or giving the match up.

#include "api/message.h"
#include "avatar/stadium_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/club_house_panel.h"
#include "formation/drag_panel.h"
#include "formation/formation_edit_menu.h"
#include "formation/formation_list.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "formation/start_button.h"
#include "formation/sub_menu_window.h"
#include "formation/tactical_manager.h"
#include "formation/tactics_skill_window.h"
#include "masterdata/text_data.h"
#include "match/engine/game_result.h"
#include "match/engine/the_game.h"
#include "model/team_manager.h"
#include "modes/career/career_data_manager.h"
#include "squad/sort/sort_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

namespace FormationMenu {
namespace {

using Result = BaseDialog::Result;
using MatchType = TheGame::MatchType;
using GameMode = GameStateManager::GameMode;

// Shows a text dialog and passes on just the result number, so callers need not handle the dialog
// object. It returns at once; what follows the answer has to live in the callback.
void Ask(const std::string& text, BaseDialog::ButtonType buttons, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons, [answer = std::move(answer)](const Ref<Dialog>&, int result) { answer(result); }, true, {}, false,
      platform::TextAlign::Top);
}

// Dialog results arrive as plain integers, so they are compared through this cast.
bool Is(int answer, Result result) { return answer == static_cast<int>(result); }

// Takes the global button lock and returns false if that fails. Whoever gets true has to see that
// unlock() runs later, unless the screen is ending.
bool Lock() { return ButtonExclusiveControl::Instance()->Lock(ButtonExclusiveControl::Layer::Global); }

}  // namespace

void FormationEditMenu::unlock() { ButtonExclusiveControl::Instance()->Unlock(ButtonExclusiveControl::Layer::Global); }

// Leaves the button lock as it is, so a caller that holds it keeps other buttons blocked while the
// screen closes.
void FormationEditMenu::endWith(STATE state) { m_nextState = state; }

// Lets outside code close the screen, but accepts just the five closing states; a different state
// is ignored and m_nextState keeps its value.
void FormationEditMenu::ForceEnd(STATE _state) {
  if (_state == STATE::END || _state == STATE::GAMEEND || _state == STATE::GAMESTOPEND || _state == STATE::GIVEUPEND ||
      _state == STATE::CLUBHOUSEEND) {
    m_nextState = _state;
  }
}

// Buttons

void FormationEditMenu::OnClickSubMenu() {
  Sound::PlayDecideSE();
  // The sub menu always opens with club house mode off, so a drag mode left over from sending
  // players does not carry on beneath it.
  if (eDragObj) eDragObj->SetClubHouseMode(false);
  if (eSubMenu) eSubMenu->Init(m_isActiveClubHouse, m_type, Bind([this] { onClickClubHouseBtn(); }));
}

void FormationEditMenu::OnClickStartMemberBtn() {
  Sound::PlayDecideSE();
  clickStartMemberBtn();
}

// Brings back the starting view without a sound: reserves hidden, tactics shown, both windows
// closed, role texts on. ReloadPanel calls it too, where no button was pressed, so the sound stays
// in the click handler.
void FormationEditMenu::clickStartMemberBtn() {
  if (eReserveList) eReserveList->SetActive(false);
  if (eTacticalList) eTacticalList->SetDisp(true);
  if (eSubMenu) eSubMenu->Exit();
  if (eDragObj) eDragObj->SetClubHouseMode(false);
  if (e_SelectRoleWindow) e_SelectRoleWindow->Exit();
  if (m_field) m_field->SetShowRoleText(true);
}

void FormationEditMenu::OnClickSelectRoleBtn() {
  Sound::PlayDecideSE();
  if (eDragObj) eDragObj->SetClubHouseMode(false);
  if (e_SelectRoleWindow) e_SelectRoleWindow->Init();
}

void FormationEditMenu::OnClickSendClubHouseBtn() {
  Sound::PlayDecideSE();
  // Must come first: eReserveList is null until the list has been built, and the next line would
  // then show nothing.
  createReserveList();
  if (eReserveList) eReserveList->SetActive(true);
  if (eTacticalList) eTacticalList->SetDisp(false);
  if (eSubMenu) eSubMenu->Exit();
  if (eDragObj) eDragObj->SetClubHouseMode(true);
  if (e_SelectRoleWindow) e_SelectRoleWindow->Exit();
}

// Steps back from choosing players to the sub menu. The reserves and the tactics list both stay
// hidden here, unlike clickStartMemberBtn, which shows the tactics list again.
void FormationEditMenu::OnClickCancelSendClubHouseBtn() {
  Sound::PlayCancelSE();
  if (eReserveList) eReserveList->SetActive(false);
  if (eTacticalList) eTacticalList->SetDisp(false);
  if (eDragObj) eDragObj->SetClubHouseMode(false);
  if (eSubMenu) eSubMenu->Init(m_isActiveClubHouse, m_type, Bind([this] { onClickClubHouseBtn(); }));
}

void FormationEditMenu::OnClickChangeStatusBtn() {
  Sound::PlayDecideSE();
  const PlayerPanel::View view = PlayerPanel::NextView();
  SetChangeViewBtn(view == PlayerPanel::View::Status);
}

void FormationEditMenu::OnClickChangeOpposeBtn() {
  // The moving test stands before Lock() so that a refused press does not take the lock. Once
  // taken, it is held through the whole switch, and OnMoveEnded releases it when the eleventh card
  // arrives.
  if (m_isPanelMove || !Lock()) return;
  Sound::PlayDecideSE();
  if (eReserveList) eReserveList->SetActive(false);
  if (eTacticalList) eTacticalList->SetDisp(false);
  if (eSubMenu) eSubMenu->Exit();
  if (eDragObj) eDragObj->SetClubHouseMode(false);
  if (e_SelectRoleWindow) e_SelectRoleWindow->Exit();
  if (e_FormartionBtn && e_FormartionBtn->eList) e_FormartionBtn->eList->QuitFormationList();
  const auto manager = TeamManager::GetInstance();
  // Toggles between the two teams: with the user's team showing the opponent comes next, otherwise
  // the user's team does.
  const Ref<Team> next = manager->mNowShowing == manager->mPlayerTeam ? manager->mOpposingTeam : manager->mPlayerTeam;
  // With no other team to show, no cards will move and OnMoveEnded will not run, so the lock has
  // to be released here.
  if (!next) return unlock();
  changeTeamLayout(next);
  ResetPanelPosition();
  StartTask(InitFieldPanel(manager->mNowShowing, true));
  if (eTacticsSkillChangeEffect) {
    // The effect belongs to the team and not to the button: its loop resumes when a team that was
    // playing it comes back into view, and stops for the other.
    if (manager->mNowShowing->IsPlayingTacticsSkillEffect) {
      eTacticsSkillChangeEffect->PlayLoopAnimation();
    } else {
      eTacticsSkillChangeEffect->StopAllAnimation();
    }
  }
}

void FormationEditMenu::OnClickReserveBtn() {
  Sound::PlayDecideSE();
  createReserveList();
  if (m_isHalf) return;
  if (eReserveList) eReserveList->SetActive(true);
  if (eTacticalList) eTacticalList->SetDisp(false);
  // The reserves take the side where the role window stands.
  if (e_SelectRoleWindow) e_SelectRoleWindow->Exit();
}

void FormationEditMenu::OnClickSortBtn() {
  Sound::PlayDecideSE();
  StartTask(sortRoutine());
}

// Opens the sort window and applies its result to the reserve list. The choice is handled in the
// callback, long after this task itself has ended.
platform::Task FormationEditMenu::sortRoutine() {
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  // Gives the loading circle a frame to appear before the window is created.
  co_await platform::NextFrame();
  const Ref<PlayerSort::SortManager> sort = PlayerSort::SortManager::InstantiateSort();
  if (!sort) co_return;
  // The window gets a copy, so leaving it without a choice, when chosen is null, keeps
  // mSortSetting and the saved settings as they were.
  sort->Init(mSortSetting.Copy(), Bind([this, sort](const std::shared_ptr<PlayerSort::SettingData>& chosen) {
               if (chosen) {
                 mSortSetting.CopyFrom(*chosen);
                 auto& saved = SaveDataManager::Data()->m_PlayerSortSettingFormation;
                 // The save data may hold no sort settings yet; the object is made on the first
                 // confirmed choice.
                 if (!saved) saved = std::make_shared<PlayerSort::SettingData>();
                 saved->CopyFrom(mSortSetting);
                 SaveDataManager::Save();
                 if (m_reserve) {
                   // The list is sorted once and serves both the cards and the count, so the
                   // number shown agrees with the list on the screen.
                   const auto list = GetSortList();
                   m_reserve->SetSortList(list);
                   m_reserve->SetMemberNum(getFilterCount(&list), mSortSetting.IsFiltering());
                   m_reserve->ResetScrollPosition();
                   m_reserve->UpdateSortFiltering(mSortSetting.IsFiltering());
                 }
               }
               // Runs with or without a choice, so the window goes away in both cases.
               if (sort) sort->node()->Destroy();
             }));
  co_await platform::NextFrame();
}

void FormationEditMenu::OnClickTacticsSkillViewBtn() {
  Sound::PlayDecideSE();
  // The window is created on the first press and reused afterwards.
  if (!eTacticsSkillWindow) eTacticsSkillWindow = TacticsSkillWindow::CreateWindow(node());
  if (eTacticsSkillWindow) eTacticsSkillWindow->Open(TeamManager::GetInstance()->mNowShowing);
  stopTacticsSkillChangeEffect();
}

// Starts the skill effect from the card of the player who caused the change. It does nothing
// unless the showing team has both the update flag and a target player.
void FormationEditMenu::onChangeTacticsSkillCallback() {
  const Ref<Team> team = TeamManager::GetInstance()->mNowShowing;
  if (!team || !team->IsUpdatedTacticsSkill || !team->TargetTacticsSkillEffectPlayer) return;
  const Ref<Player> target = team->TargetTacticsSkillEffectPlayer;
  // Cleared before the search, so a second call for the same change returns early and does not
  // play the effect again.
  team->TargetTacticsSkillEffectPlayer = nullptr;
  Ref<PlayerPanel> from;
  // Starts at -1 to include the goalkeeper and ends at 9, the last outfield slot; the loop stops
  // at the first match. Cards are matched by owned footballer ID, not by object.
  for (int index = -1; index < 10 && !from && m_field; ++index) {
    const auto panel = m_field->Panel(index);
    if (panel && panel->mPlayer && panel->mPlayer->m_OwnedFootballerID == target->m_OwnedFootballerID) from = panel;
  }
  if (!from) return;
  team->IsUpdatedTacticsSkill = false;
  // Remembered on the team so that the loop can be resumed after switching sides, as
  // OnClickChangeOpposeBtn and ChangeTeamData do.
  team->IsPlayingTacticsSkillEffect = true;
  TeamManager::GetInstance()->mEditTeam->IsPlayingCurrentDeckTacticsSkillEffect(true);
  if (eTacticsSkillChangeEffect)
    eTacticsSkillChangeEffect->PlayFireAnimation(from->node(), eTacticsSkillButtonEffectObj);
}

// Leaving

void FormationEditMenu::BackToScene() {
  if (!Lock()) return;
  const auto manager = TeamManager::GetInstance();
  const auto edit = manager->mEditTeam;
  if (!m_game) {
    if (m_type == Type::Survey) return endWith(STATE::END);
    if (m_type == Type::Entry) {
      // A deck that is already entered needs no question, so the screen closes at once.
      if (EditTeamData::IsEntryFlag()) {
        GameStateManager::mIsDeckSignUp = false;
        return endWith(STATE::END);
      }
      Ask(TextDataManager::Change("MSG_FORMATION_D_MATCH_ENTRY_03"), BaseDialog::ButtonType::YesNoClose,
          Bind([this](int answer) {
            if (Is(answer, Result::Yes)) {
              const auto start = eTacticalList ? eTacticalList->eStartBtn : nullptr;
              // EntryAction reports in two ways. If it returns true, the callback later ends the
              // screen or unlocks; if it returns false, the lock is released right below. Without
              // that second release the buttons would stay blocked.
              const bool started = start && start->EntryAction(Bind([this](bool entered) {
                if (!entered) return unlock();
                GameStateManager::mIsDeckSignUp = false;
                endWith(STATE::END);
              }));
              if (!started) unlock();
            } else if (Is(answer, Result::No)) {
              // No does not leave yet: it asks a second time, and just a Yes there goes without
              // entering. Closing the first dialog stays on the screen.
              Ask(TextDataManager::Change("MSG_FORMATION_D_MATCH_ENTRY_04"), BaseDialog::ButtonType::YesNoClose,
                  Bind([this](int again) {
                    if (!Is(again, Result::Yes)) return unlock();
                    GameStateManager::mIsDeckSignUp = false;
                    endWith(STATE::END);
                  }));
            } else {
              unlock();
            }
          }));
      return;
    }
    // saveTeam takes over the lock held here and either releases it or ends the screen.
    if (edit->m_IsEditing) return saveTeam();
    return endWith(STATE::END);
  }
  // From the second half on, leaving means giving the match up, so the wording depends on the
  // match type.
  if (m_game->m_Is2ndHalf) {
    std::string text;
    switch (m_game->m_MatchType) {
      case MatchType::CareerMatch:
        text = TextDataManager::Change("MSG_FORMATION_D_EXIT_MATCH_01");
        break;
      case MatchType::CareerRaidMatch:
        // The raid text carries the opponent's name, or an empty one if there is no opposing team.
        text = Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_EXIT_MATCH_02"),
                                     manager->mOpposingTeam ? manager->mOpposingTeam->mTeamName : std::string());
        break;
      case MatchType::GuildMatch:
        text = TextDataManager::Change("MSG_GUILDCUP_D_GUILDCUPRESULT1");
        break;
      case MatchType::ArenaMatch:
        text = TextDataManager::Change("MSG_FORMATION_D_EXIT_ARENA_MATCH_01");
        break;
      default:
        text = TextDataManager::Change("MSG_FORMATION_D_EXIT_MATCH_03");
        break;
    }
    Ask(text, BaseDialog::ButtonType::YesNoClose, Bind([this](int answer) {
          if (!Is(answer, Result::Yes)) return unlock();
          // The match is looked up again because the answer comes later. If GiveUp returns true,
          // onGiveUp finishes the exit once the reply arrives; if it returns false or the match is
          // gone, no reply is awaited and the exit happens here.
          if (!m_game || !m_game->GiveUp(Bind([this](Network::Message* reply) { return onGiveUp(reply); }))) {
            TeamManager::GetInstance()->DestroyOpposingTeam();
            BackToSceneInHalfTime();
          }
        }));
    return;
  }
  if (m_type == Type::Rematch) {
    Ask(TextDataManager::Change("MSG_FORMATION_D_EXIT_REMATCH_01"), BaseDialog::ButtonType::YesNo,
        Bind([this](int answer) {
          if (!Is(answer, Result::Yes)) return unlock();
          TeamManager::GetInstance()->DestroyOpposingTeam();
          DestroyGameInfo();
          // Cleared so that the next visit does not count as a rematch.
          GameStateManager::mIsReMatch = false;
          endWith(STATE::GAMESTOPEND);
        }));
    return;
  }
  // Edits are offered for saving just when the team holds no friend players. With a friend in the
  // team the save question is skipped, and DestroyGameInfo loads the default team again.
  if (edit->m_IsEditing && manager->mPlayerTeam && manager->mPlayerTeam->GetSettingFriendPlayerNum() == 0)
    return saveTeam();
  manager->DestroyOpposingTeam();
  DestroyGameInfo();
  endWith(STATE::END);
}

// Answers the reply to giving up. An expired raid or a transaction the server no longer accepts
// drops the match data and returns false, with no next scene chosen. Other replies, and a null
// message, go on to the usual exit and return true.
bool FormationEditMenu::onGiveUp(Network::Message* message) {
  TeamManager::GetInstance()->DestroyOpposingTeam();
  using Status = Network::StatusCode;
  if (message) {
    const Status status = message->mStatusCode;
    if (status == Status::CAREER_RAID_EXPIRED || status == Status::CAREER_RAID_STAY_TIME_OVER ||
        status == Status::TRANSACTION_NOT_FOUND || status == Status::TRANSACTION_ALREADY_COMMITTED ||
        status == Status::INVALID_TRANSACTION_STATE) {
      DestroyGameInfo();
      return false;
    }
  }
  // This step must come while m_game still exists, as the next scene is chosen by its match type.
  BackToSceneInHalfTime();
  return true;
}

// Expects the caller to hold the button lock. Yes checks and saves, No asks again before throwing
// the edits away, and closing the dialog returns to editing.
void FormationEditMenu::saveTeam() {
  Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_01"), BaseDialog::ButtonType::YesNoClose,
      Bind([this](int answer) {
        if (Is(answer, Result::Yes)) {
          const auto start = eTacticalList ? eTacticalList->eStartBtn : nullptr;
          bool entry_change = false;
          int cup_flag = -1;
          // The check fills entry_change and cup_flag, which are handed on to SaveTeam unchanged.
          // If there is no start button or the check fails, nothing is saved and the user stays
          // here.
          if (!start || !start->CheckRegulationBeforeSaveTeam(entry_change, cup_flag)) return unlock();
          start->SaveTeam(entry_change, cup_flag, Bind([this](bool saved) {
                            // A failed save keeps the match data and the edits, so the user can
                            // try again; the teardown happens after success.
                            if (!saved) return unlock();
                            GameStateManager::mIsDeckSignUp = false;
                            TeamManager::GetInstance()->DestroyOpposingTeam();
                            DestroyGameInfo();
                            endWith(STATE::END);
                          }),
                          true);
        } else if (Is(answer, Result::No)) {
          Ask(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_02"), BaseDialog::ButtonType::YesNoClose,
              Bind([this](int again) {
                if (!Is(again, Result::Yes)) return unlock();
                // Reset comes before DestroyGameInfo, which compares the edit team with its
                // original data to decide whether to reload the user's team.
                TeamManager::GetInstance()->mEditTeam->Reset();
                TeamManager::GetInstance()->DestroyOpposingTeam();
                DestroyGameInfo();
                endWith(STATE::END);
              }));
        } else {
          unlock();
        }
      }));
}

// Tears down what a match left behind. It may run without a match too, as when an edited deck is
// saved: the m_game block is then skipped and the team, stadium and uniform steps still run.
void FormationEditMenu::DestroyGameInfo() {
  TheGame::DestroyFinishPatternObjects();
  TheGame::DestroyMotion();
  if (m_game) {
    // The result is reached through m_game, so it is reset before the node is destroyed. Setting
    // m_game to null then makes later tests take the path without a match.
    if (m_game->m_GameResult) m_game->m_GameResult->ResetThemAll();
    m_game->node()->Destroy();
    m_game = nullptr;
  }
  const auto manager = TeamManager::GetInstance();
  // The user's team is reloaded if it differs from the original data or if friends play in it, so
  // borrowed players do not stay in the deck after the match.
  const bool friends = manager->mPlayerTeam && manager->mPlayerTeam->GetSettingFriendPlayerNum() > 0;
  if (!manager->mEditTeam->IsEqualsOriginalTeamData() || friends) manager->LoadDefaultPlayerTeam();
  StadiumManager::DestroyStadium();
  // Reads mPlayerTeam afresh, since the reload above may have replaced it. The uniform task is
  // started on the manager and not on this menu, as the screen is on its way out.
  if (manager->mPlayerTeam && manager->mPlayerTeam->mIsUseGuildUniform) {
    GameStateManager::GetInstance()->ClearGuildUniform();
    manager->mPlayerTeam->mIsUseGuildUniform = false;
    manager->StartTask(manager->UpdateTeamUniform());
  }
}

// With _back false this just releases the buttons. Otherwise it drops the match and closes the
// screen, going to _next, or to a scene chosen by game mode when _next is INVALID.
void FormationEditMenu::UpdateScene(bool _back, SceneName _next) {
  if (!_back) return unlock();
  // The result is not tested, since a caller may already hold the lock; either way the buttons are
  // blocked from here on.
  Lock();
  DestroyGameInfo();
  GameStateManager::mIsDeckSignUp = false;
  if (_next != SceneName::INVALID) {
    mSuspendNextScene = _next;
  } else {
    switch (GameStateManager::mGameMode) {
      case GameMode::Career:
        mSuspendNextScene = SceneName::CAREER;
        break;
      case GameMode::Cup:
        mSuspendNextScene = SceneName::CUP;
        break;
      case GameMode::Guild:
      case GameMode::FriendlyMatch:
        mSuspendNextScene = SceneName::TOP;
        break;
      // Other game modes keep the scene that was set before.
      default:
        break;
    }
  }
  endWith(STATE::GIVEUPEND);
}

// Picks the scene to return to after a match left in its second half, then tears the match down.
// Returns true in that case. Without a match, or before the second half, it still ends the screen
// but returns false and leaves mSuspendNextScene and the match data alone.
bool FormationEditMenu::BackToSceneInHalfTime() {
  if (!m_game || !m_game->m_Is2ndHalf) {
    endWith(STATE::GIVEUPEND);
    return false;
  }
  // Has no default, so a match type without a case here keeps the earlier mSuspendNextScene.
  switch (m_game->m_MatchType) {
    case MatchType::FriendlyMatch:
      mSuspendNextScene = SceneName::TOP;
      break;
    case MatchType::RepresentationGame:
    case MatchType::RegulationRepresentationGame:
      mSuspendNextScene = SceneName::CUP;
      break;
    case MatchType::CareerMatch:
    case MatchType::CareerRaidMatch: {
      const auto career = CareerDataManager::Instance();
      if (career->IsPrevCareerLeagueOfficalGame()) {
        // For an official league game the next opponent decides: with mNextMatchUser set the
        // career scene opens with mIsLeagueClear, without it the league ranking opens with
        // mIsResultRanking.
        if (career->mNextMatchUser) {
          career->mIsLeagueClear = true;
          mSuspendNextScene = SceneName::CAREER;
        } else {
          career->mIsResultRanking = true;
          mSuspendNextScene = SceneName::LEAGUE_RANKING;
        }
      } else {
        mSuspendNextScene = SceneName::CAREER;
      }
      break;
    }
    case MatchType::GuildMatch: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      if (const auto messenger = union_cup->mMessanger) {
        // With no current schedule, 0 is used for both lookups. For example, day 0 leads to UNION;
        // on another day the interval test chooses between the cup's top menu and its user menu.
        const int schedule = messenger->mCurrentGuildCupScheduleId.value_or(0);
        if (messenger->GetGuildCupDay(schedule) == 0) {
          mSuspendNextScene = SceneName::UNION;
        } else {
          mSuspendNextScene =
              messenger->GetGuildCupInterval(schedule) ? SceneName::UNION_CUP_TOP_MENU : SceneName::UNION_CUP_USER_MENU;
        }
      } else {
        mSuspendNextScene = SceneName::UNION_CUP_USER_MENU;
      }
      union_cup->mFinishMatch = true;
      // Clears the flag along with the uniform, so the same step in DestroyGameInfo has nothing
      // left to do for this team.
      if (const auto team = TeamManager::GetInstance()->mPlayerTeam; team && team->mIsUseGuildUniform) {
        GameStateManager::GetInstance()->ClearGuildUniform();
        team->mIsUseGuildUniform = false;
        {
          const auto manager = TeamManager::GetInstance();
          manager->StartTask(manager->UpdateTeamUniform());
        }
      }
      break;
    }
    case MatchType::ArenaMatch:
      mSuspendNextScene = SceneName::ARENA_LEAGUE;
      break;
  }
  // Has to follow the switch: it sets m_game to null, and the match type is read from there.
  DestroyGameInfo();
  endWith(STATE::GIVEUPEND);
  return true;
}

}  // namespace FormationMenu
