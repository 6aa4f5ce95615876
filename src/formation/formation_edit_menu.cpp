// The edit menu's set-up and views: the edit type, the user's decks, the team shown, the deck switch and the score.

#include "formation/formation_edit_menu.h"

#include "avatar/avatar_generator.h"
#include "avatar/render_player.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "formation/club_house_panel.h"
#include "formation/deck_switch.h"
#include "formation/drag_panel.h"
#include "formation/formation_list.h"
#include "formation/front_board.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "formation/start_button.h"
#include "formation/sub_menu_window.h"
#include "formation/tactical_manager.h"
#include "formation/tactics_skill_window.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/opponent_data.h"
#include "model/team_hooks.h"
#include "model/team_manager.h"
#include "modes/career/career_data_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "squad/requests/squad_messages.h"
#include "title/tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(FormationMenu::FormationEditMenu);

namespace FormationMenu {
namespace {

using GameMode = GameStateManager::GameMode;
using MatchType = TheGame::MatchType;
using Status = Network::StatusCode;

// Both flags count: a rematch that is marked while DISABLE_REMATCH_FLG is set is treated as an
// ordinary visit by every test in this menu.
bool IsRematch() { return GameStateManager::mIsReMatch && !GameStateManager::DISABLE_REMATCH_FLG; }

// Switches player rendering and avatar generation together. Init turns both off while the team
// loads; InitTeamInfo turns them on again at its end, and Exit does so too.
void AvatarWork(bool on) {
  RenderPlayer::mInstance()->RenderEnable(on);
  PlayerAvatar::AvatarGenerator::Instance()->GenerateEnable(on);
}

}  // namespace

// Caches the managers found on the list objects. A list that is not assigned leaves its manager
// null, which is why later code tests m_field and m_bench before each use.
void FormationEditMenu::awake() {
  Base::awake();
  m_field = eFieldList ? eFieldList->Get<FieldPlayerManager>() : nullptr;
  m_bench = eBenchList ? eBenchList->Get<BenchManager>() : nullptr;
  SetShown(eFieldList, true);
  SetShown(eBenchList, true);
}

// Sets up the screen in a fixed order: m_game is found first, then m_isHalf is read from it, then
// SetEditType uses both, and the buttons after that depend on m_type. Team data arrives later,
// through InitTeamInfo, so nothing here may rely on the panels being filled.
void FormationEditMenu::Init() {
  const Ref<NowLoadingImage> loading = NowLoadingImage::Instance();
  loading->SetProgressActive(false);
  loading->SetTipsActive(true);
  loading->SetTipsType(2);
  loading->Enable();
  AvatarWork(false);

  if (!m_frontboard && MenuCommon::IsInstance() && MenuCommon::Instance()->eFrontFormation)
    m_frontboard = MenuCommon::Instance()->eFrontFormation->GetInChildren<FrontBoardManager>();
  mSortSetting.CopyFrom(SaveDataManager::Data()->m_PlayerSortSettingFormation);

  const auto manager = TeamManager::GetInstance();
  m_game = platform::World::Find<TheGame>();
  // The task is started and not waited for, so the opposing team may still be incomplete when the
  // lines below run.
  manager->StartTask(manager->InitOpposingTeam(m_game));
  m_isHalf = m_game && m_game->m_Is2ndHalf;
  GameStateManager::mFormationEditIs2ndHalf = m_isHalf;
  SetEditType(m_isHalf);

  SetTeamChangeBtn(m_game && m_type != Type::Survey, false);
  SetShown(eSubstitutionPanel, false);
  UpdateSubstitutionPanel(m_isHalf);
  SetChangeViewBtn(true);
  m_isPanelMove = false;

  const auto edit = manager->mEditTeam;
  // An arena deck must not stay selected outside Arena mode, so the selection falls back to the
  // main deck before any team is loaded or shown.
  const auto current = edit->m_CurrentTeamData();
  if (GameStateManager::mGameMode != GameMode::Arena && current && current->IsArenaMainOrSubDeck())
    edit->ChangeCurrentDeck(EditTeamData::SelectType::MAIN);

  // A rematch, a second half and a look at another club work with teams the manager already holds
  // or is setting up, so no user team is requested. Passing mOtherClubInfo on makes InitTeamInfo
  // wait for set-up in the last case; the other two reuse the existing players.
  if (IsRematch() || m_isHalf || TeamManager::mOtherClubInfo) {
    manager->mNowShowing = TeamManager::mOtherClubInfo ? manager->mOpposingTeam : manager->mPlayerTeam;
    StartTask(InitTeamInfo(TeamManager::mOtherClubInfo));
  } else {
    InitTeamData();
    if (e_ClubHousePanel) e_ClubHousePanel->Init();
  }
  BackButtonManager::Instance()->AddList(node(), false);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { BackToScene(); }));
  // The button starts locked. The ordinary branch of onUserTeam and DeckChange set it again from
  // checkDeckLock(); the Arena and Guild branches leave it locked.
  if (eSubMenu) eSubMenu->LockInitDeckButton(true);
  stopTacticsSkillChangeEffect();
}

// The order of the tests is the priority. A second half wins over everything, and another club's
// deck is Survey even when a match object exists. For example, a rematch in its second half gives
// Score, not Rematch. Without a match and with no flag set, the result is Edit.
void FormationEditMenu::SetEditType(bool _half) {
  if (_half) {
    m_type = Type::Score;
  } else if (IsRematch()) {
    m_type = Type::Rematch;
  } else if (GameStateManager::mGameMode == GameMode::Cup && GameStateManager::mIsDeckSignUp) {
    m_type = Type::Entry;
  } else if (TeamManager::mOtherClubInfo) {
    m_type = Type::Survey;
  } else if (m_game) {
    const MatchType match = m_game->m_MatchType;
    m_type = match == MatchType::RepresentationGame || match == MatchType::RegulationRepresentationGame ? Type::Briefing
                                                                                                        : Type::Select;
  } else {
    m_type = Type::Edit;
  }
  SetClubHouseActive(m_type);
}

// Score, Rematch and Briefing are the types left out. SetEditType calls this last so that the flag
// follows the type just chosen.
void FormationEditMenu::SetClubHouseActive(Type _type) {
  m_isActiveClubHouse = _type == Type::Edit || _type == Type::Select || _type == Type::Entry || _type == Type::Survey;
}

// At most one button shows, the one leading to the other side: (true, false) shows the away
// button, (true, true) the home button, and a false _disp hides both.
void FormationEditMenu::SetTeamChangeBtn(bool _disp, bool _opponent) {
  SetShown(eAwayTeamChangeBtn, _disp && !_opponent);
  SetShown(eHomeTeamChangeBtn, _disp && _opponent);
}

void FormationEditMenu::SetChangeViewBtn(bool _cost) {
  SetShown(eChangeCostBtn, _cost);
  SetShown(eChangeStatusBtn, !_cost);
}

// An inactive panel shows a count of 0 in half-transparent grey. An active one turns red just when
// the limit is exceeded: with a limit of 3, a count of 3 stays plain and 4 is red. The constant is
// read before the text is tested, so its row has to exist even on a layout without the text.
void FormationEditMenu::UpdateSubstitutionPanel(bool _active) {
  const auto team = TeamManager::GetInstance()->mPlayerTeam;
  const int count = _active && team ? team->GetFirstHalfPlayerFromSubPlayersNum() : 0;
  const int max = GameConstantDataManager::Get("SUBSTITUTION_NUM_MAX")->intValue;
  if (!eSubstitutionText) return;
  eSubstitutionText->color = _active ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 0.5f);
  const std::string shown =
      _active && count > max ? "<color=red>" + std::to_string(count) + "</color>" : std::to_string(count);
  eSubstitutionText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_T_SUBSTITUTION"), shown, max));
}

// A deck type is sent in Guild mode alone; otherwise the optional stays empty. The set-up goes on
// in onUserTeam when the reply comes.
void FormationEditMenu::InitTeamData() {
  std::optional<int> deck_type;
  if (GameStateManager::mGameMode == GameMode::Guild)
    deck_type = GameConstantDataManager::Get("DECK_TYPE_GUILD_CUP")->intValue;
  Network::Send<Network::MessageGetUserTeam>(Bind(&FormationEditMenu::onUserTeam), std::nullopt, deck_type);
}

bool FormationEditMenu::onUserTeam(Network::Message& message) {
  if (!message.mIsSuccess) {
    NowLoadingImage::Instance()->Disable(true);
    // Any failure removes the loading image, or it would cover the screen. These three statuses
    // also drop the deck sign-up and destroy the game info; other failures leave both as they are.
    const Status status = message.mStatusCode;
    if (status == Status::UNKNOWN_ERROR || status == Status::USER_NOT_FOUND || status == Status::USER_CLUB_NOT_FOUND) {
      GameStateManager::mIsDeckSignUp = false;
      DestroyGameInfo();
    }
    return false;
  }
  const auto reply = message.As<Network::MessageGetUserTeam>();
  // The stored footballers, formations and teams are refreshed first, because the deck choice and
  // LoadPlayerTeam further down work on the edit team.
  GameStateManager::OwnedFootballerDataReSetup(reply->mUserFootballers);
  GameStateManager::mFomationData.UpdateData(reply->mFormationIds);
  GameStateManager::UpdateTeamData(reply->mUserTeams);

  const auto manager = TeamManager::GetInstance();
  const auto edit = manager->mEditTeam;
  if (GameStateManager::mGameMode == GameMode::Arena) {
    edit->ChangeCurrentDeck(EditTeamData::SelectType::ARENA);
  } else if (GameStateManager::mGameMode == GameMode::Guild) {
    edit->ChangeCurrentDeck(EditTeamData::SelectType::UNION_CUP);
  } else {
    edit->Reload();
    const CupInfoAll& cup = *GameStateManager::mCurrentCupData;
    if (m_game && (m_game->m_MatchType == MatchType::RepresentationGame ||
                   m_game->m_MatchType == MatchType::RegulationRepresentationGame)) {
      // The entry can be missing, and so can its schedule value; both cases give schedule 0. The
      // cup types exclude each other, so at most one of the lookups runs. A deck number still at 0
      // means no cup deck was found, and the main deck is used.
      const auto entry = cup.mPossibilityCup ? cup.mPossibilityCup->GetEntryCup(cup.mSelectCupType) : nullptr;
      const int schedule = entry && entry->target_schedule_value ? *entry->target_schedule_value : 0;
      int deck_num = 0;
      if (cup.mSelectCupType == CUP_TYPE::NORMAL_CUP) deck_num = GameStateManager::GetCupDeckNum(schedule);
      if (cup.mSelectCupType == CUP_TYPE::REGULATION_CUP)
        deck_num = GameStateManager::GetRegulationCupDeckNum(schedule);
      if (cup.mSelectCupType == CUP_TYPE::CHALLENGE_CUP) deck_num = GameStateManager::GetChallengeCupDeckNum();
      if (deck_num != 0) {
        edit->ChangeCurrentDeck(deck_num);
      } else {
        edit->ChangeCurrentDeck(EditTeamData::SelectType::MAIN);
      }
    } else if (m_game) {
      edit->ChangeCurrentDeck(EditTeamData::SelectType::MAIN);
    } else if (m_type == Type::Entry) {
      // Other cup types match neither test and keep the deck that Reload() left selected.
      if (cup.mSelectCupType == CUP_TYPE::REGULATION_CUP)
        edit->ChangeCurrentDeck(EditTeamData::SelectType::REGULATION_ENTRY);
      if (cup.mSelectCupType == CUP_TYPE::NORMAL_CUP) edit->ChangeCurrentDeck(EditTeamData::SelectType::CUP_ENTRY);
    }
    if (eSubMenu) eSubMenu->LockInitDeckButton(checkDeckLock());
  }
  edit->AfterSetup();
  edit->mEntryCupType = reply->mCupType;
  edit->mEntryScheduleValue = reply->mTargetScheduleValue;
  // Loading runs beside InitTeamInfo(true), which polls TeamSetUp before it touches positions or
  // panels, so the two may be started back to back.
  manager->StartTask(manager->LoadPlayerTeam());
  StartTask(InitTeamInfo(true));
  return true;
}

// Tells whether the init-deck button must be locked. Guild mode and a second half lock it whatever
// the deck is, and the main and arena main decks are locked too. A cup deck locks just while
// mEntryCupType is non-zero: with 0 the same deck stays open. Without origin data the deck tests
// all fail.
bool FormationEditMenu::checkDeckLock() const {
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  const auto origin = edit->m_OriginTeamData();
  const auto flagged = [&](const char* type) {
    return origin && origin->CheckDeckType(GameConstantDataManager::Get(type)->intValue);
  };
  return GameStateManager::mGameMode == GameMode::Guild || (origin && origin->IsArenaMainDeck()) ||
         flagged("DECK_TYPE_MAIN") ||
         (edit->mEntryCupType != 0 && (flagged("DECK_TYPE_CUP") || flagged("DECK_TYPE_REGULATION_CUP"))) ||
         (m_game && m_game->m_Is2ndHalf);
}

void FormationEditMenu::DeckChange(int deck_num) {
  m_isPanelMove = true;
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  // The switch has to come first, since the tactical list and checkDeckLock() both read
  // m_OriginTeamData() after it.
  edit->ChangeCurrentDeck(deck_num);
  if (eTacticalList) eTacticalList->SetDeckInfo(edit->m_OriginTeamData());
  if (eSubMenu) eSubMenu->LockInitDeckButton(checkDeckLock());
  StartTask(ChangeTeamData());
}

// Runs as a task over several frames. With _update_list it waits until the shown team is set up
// and then builds the panels; without it, the teams are already there and the panels are reloaded.
// Both paths end in the same view set-up.
platform::Task FormationEditMenu::InitTeamInfo(bool _update_list) {
  co_await platform::NextFrame();
  const auto manager = TeamManager::GetInstance();
  if (_update_list) {
    // mNowShowing is tested inside the condition because it may still be null when the wait
    // starts.
    co_await platform::Until([manager] { return manager->mNowShowing && manager->mNowShowing->TeamSetUp; });
    manager->mNowShowing->SetupPosition();
    co_await InitPanelData(true);
  } else if (m_isHalf) {
    // At half time the panels are reloaded without any reset, so stamina and in-game parameters
    // carry over from the first half.
    StartTask(ReloadPanel());
  } else {
    if (const Ref<Team> team = manager->mPlayerTeam) {
      // The wait also ends if the team goes away meanwhile, so the reference is tested again
      // before it is used.
      co_await platform::Until([team] { return !team || team->IsExistPlayerScript(); });
      if (team) {
        team->ResetPlayersStamina();
        team->ResetPlayersParamInGame();
      }
    }
    if (const Ref<Team> team = manager->mOpposingTeam) {
      co_await platform::Until([team] { return !team || team->IsExistPlayerScript(); });
      if (team) {
        // In a rematch the opponents keep the stamina they have, while their in-game parameters
        // are still reset.
        if (!IsRematch()) team->ResetPlayersStamina();
        team->ResetPlayersParamInGame();
      }
    }
    // ReloadPanel() is started, not awaited, unlike InitPanelData above, so the view set-up below
    // may run before the reload has finished.
    StartTask(ReloadPanel());
  }
  PlayerPanel::ResetView();
  if (eDragObj) eDragObj->Init(Bind([this] { onChangeTacticsSkillCallback(); }));
  InitViewSetting();
  if (m_frontboard) m_frontboard->SetBoard();
  AvatarWork(true);
}

void FormationEditMenu::InitViewSetting() {
  if (eTacticalList) eTacticalList->Init(m_game, m_type);
  // The layout goes first because it shows and hides the same buttons; the settings below then
  // override it for the edit type. In Survey, for instance, it may show a team change button that
  // is hidden again here.
  changeTeamLayout(TeamManager::GetInstance()->mNowShowing);
  if (m_type == Type::Survey) {
    if (m_field) m_field->SetHeaderStaminaEnable(false);
    if (m_bench) m_bench->SetHeaderStaminaEnable(false);
    SetTeamChangeBtn(false, false);
    SetShown(eSubstitutionPanel, false);
    SetShown(eReserveBtn, false);  // Another club's deck, looked at: its reserves are not the player's to open.
  } else {
    if (m_bench) m_bench->SetDisp(true);
    SetShown(eReserveList, false);
    SetShown(eFormationGroup, true);
    const bool match = static_cast<bool>(m_game);
    SetTeamChangeBtn(match, false);
    if (m_field) m_field->SetHeaderStaminaEnable(match);
    if (m_bench) m_bench->SetHeaderStaminaEnable(match);
    SetShown(eSubstitutionPanel, match);
  }
  if (m_frontboard) m_frontboard->ShowScore(m_type);
  SetDeckChange(m_type);
}

// Switches the screen between the player's team and another one. A null team changes nothing. Each
// branch sets mNowShowing before the shared end, where SetupPosition() and SetDeckChange() read
// it.
void FormationEditMenu::changeTeamLayout(const Ref<Team>& _next_team) {
  const auto manager = TeamManager::GetInstance();
  if (!_next_team) return;
  if (_next_team == manager->mPlayerTeam) {
    if (eTacticalList) eTacticalList->ChangeEnemyWindow(m_type == Type::Survey);
    if (m_bench) m_bench->SetDisp(true);
    SetShown(eFormationGroup, true);
    SetShown(eReserveBtn, true);
    SetTeamChangeBtn(static_cast<bool>(m_game) && m_type != Type::Survey, false);
    manager->mNowShowing = manager->mPlayerTeam;
    manager->mPlayerTeam->SetupRole(manager->mEditTeam->m_CurrentTeamData());
  } else {
    // The player's team is updated while it is still the one shown, before the screen moves to the
    // other team.
    if (manager->mPlayerTeam) manager->mPlayerTeam->UpdateTeamData();
    if (eTacticalList) eTacticalList->ChangeEnemyWindow(true);
    if (m_bench) m_bench->SetDisp(false);
    SetShown(eFormationGroup, false);
    SetShown(eReserveList, false);
    SetShown(eReserveBtn, false);
    SetTeamChangeBtn(static_cast<bool>(m_game), true);
    manager->mNowShowing = _next_team;
    // Roles come from the first source that fits: the user team if the opponent is marked as a
    // user, then the NPC source, then a user team without that mark. An unmarked opponent with
    // both sources therefore uses the NPC one. With none, all six roles are set to -1.
    if (_next_team->mUserOrNPC == OpponentType::UserTeam && _next_team->mTeamSource &&
        _next_team->mTeamSource->user_team) {
      _next_team->SetupRole(_next_team->mTeamSource->user_team);
    } else if (_next_team->mNpcTeamSource) {
      _next_team->SetupRole(_next_team->mNpcTeamSource);
    } else if (_next_team->mTeamSource && _next_team->mTeamSource->user_team) {
      _next_team->SetupRole(_next_team->mTeamSource->user_team);
    } else {
      _next_team->SetupRole(-1, -1, -1, -1, -1, -1);
    }
  }
  manager->mNowShowing->SetupPosition();
  SetDeckChange(m_type);
}

// Compares the shown team with the opposing one, so mNowShowing must be up to date before the
// call. If both are null they compare equal and the switch is hidden.
void FormationEditMenu::SetDeckChange(Type _type) {
  if (!eDeckSwitchBtn) return;
  const auto manager = TeamManager::GetInstance();
  const bool shown = manager->mNowShowing != manager->mOpposingTeam && _type != Type::Rematch && _type != Type::Score &&
                     _type != Type::Survey;
  eDeckSwitchBtn->node()->SetActive(shown);
  if (shown) {
    // The second argument is true when there is no player team yet or when it has no friend
    // players set.
    eDeckSwitchBtn->Init(manager->mEditTeam->GetCurrentEditDeckNum(),
                         !manager->mPlayerTeam || manager->mPlayerTeam->GetSettingFriendPlayerNum() == 0);
  }
}

// Clears the effect state on the shown team as well as the animation, so that an effect from an
// earlier visit is not taken as still running.
void FormationEditMenu::stopTacticsSkillChangeEffect() {
  if (const auto team = TeamManager::GetInstance()->mNowShowing) {
    team->IsUpdatedTacticsSkill = team->IsPlayingTacticsSkillEffect = false;
    team->TargetTacticsSkillEffectPlayer = nullptr;
  }
  if (eTacticsSkillChangeEffect) eTacticsSkillChangeEffect->StopAllAnimation();
}

void FormationEditMenu::OnStep() {
  // The back button is handled here just while no dialog exists, so one press cannot also leave
  // the screen behind an open dialog.
  if (!DialogManager::GetInstance()->IsExistDialogAll()) BackButtonManager::Instance()->BackButtonProc(node());
  if (eTacticalList && eTacticalList->eStartBtn && eTacticalList->eStartBtn->mIsCompletedEntry()) {
    // The flag is cleared before the return is triggered, so a completed entry leaves the screen
    // once and not again on the next step.
    eTacticalList->eStartBtn->mIsCompletedEntry(false);
    MenuCommon::Instance()->OnButtonClickReturn();
  }
}

void FormationEditMenu::OnDisable() {
  if (eDragObj) eDragObj->OnDestroyWindow();
  if (eTacticsSkillWindow) eTacticsSkillWindow->Close();
  if (m_ReserveList) {
    m_ReserveList->Destroy();
    // All three references are cleared with the list, so later code finds null instead of a
    // destroyed object.
    m_ReserveList = eReserveList = nullptr;
    m_reserve = nullptr;
  }
}

// Undoes what Init and the visit set up. The opposing team is destroyed just when another club was
// being viewed; a match's opponent is kept.
void FormationEditMenu::Exit() {
  RenderPlayer::mInstance()->RemoveRequest(RenderPlayer::RequestTag::Formation);
  if (m_field) m_field->ResetPanel();
  if (m_bench) m_bench->ResetPanel();
  const auto manager = TeamManager::GetInstance();
  if (TeamManager::mOtherClubInfo) {
    TeamManager::mOtherClubInfo = false;
    manager->DestroyOpposingTeam();
  } else if (const Ref<Team> team = manager->mPlayerTeam) {
    if (!m_game) {
      GameStateManager::mFormationEditIs2ndHalf = false;
      // Uniform numbers are updated without a match or before a second half; in a second half they
      // are left alone.
      team->UpdateFieldAndSubUniformNumber();
    } else if (m_game->m_Is2ndHalf) {
      GameStateManager::mFormationEditIs2ndHalf = false;
    } else {
      team->UpdateFieldAndSubUniformNumber();
      CareerDataManager::Instance()->SetIsPlayStatus();
    }
  }
  if (m_game && m_game->m_MatchType == MatchType::CareerMatch && CareerDataManager::Instance()->mSelectTypeNo == 2) {
    // The date is written and saved at once, so it survives even if nothing else triggers a save.
    SaveDataManager::Data()->m_EventAreaLastPlayed = Utility::ToDateText(GameStateManager::GetCurrentTime());
    SaveDataManager::Save();
  }
  if (eSubMenu) eSubMenu->Exit();
  if (e_ClubHousePanel) e_ClubHousePanel->Finalize();
  if (e_SelectRoleWindow) e_SelectRoleWindow->Exit();
  TutorialManager::GetInstance()->EndButton();
  TutorialManager::GetInstance()->EndMask();
  MenuCommon::Instance()->SetBackButtonEnable(true, false);
  // Pairs with the AddList() call in Init, so the back button no longer reaches this menu.
  BackButtonManager::Instance()->DeleteList(node());
  if (m_bench) m_bench->SetInactive();
  // Needed for a visit that ends before InitTeamInfo reaches its last line, or whose request
  // failed; otherwise rendering and generation would stay off after leaving.
  AvatarWork(true);
}

}  // namespace FormationMenu

// Answers the model's request to change the formation on screen. The result tells whether a menu
// was found, so false means nothing was changed here.
ANSWER(TeamHooks::ChangeFormationOnScreen, bool, int formation_index) {
  const auto menu = platform::World::Find<FormationMenu::FormationEditMenu>();
  if (menu) menu->ChangeFormation(formation_index, false);
  return static_cast<bool>(menu);
}
