/*
 * Runs the coaching screen as a state machine: OnStep calls the current state's handler, while
 * button and network callbacks mostly set flags or the next state for a later step. A coaching
 * goes from PLAYERDATA through COACHING_STARTCHECK and COACHINGRESULT_INIT to the server's answer
 * and a report, after which OnReportEnd returns to INIT. The ten slots hold item ids, with 0 for
 * an empty one. CalcCoachExp derives money, experience and the top-level flag from them, so it
 * must run again after the slots change. The footballer's old values are saved before the request,
 * so an unanswered coaching can be told later.
 */
#include "training/coaching_scene.h"

#include <cmath>
#include <utility>

#include "api/master_messages.h"
#include "api/status_code.h"
#include "api/user_ticket.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "shop/item_messages.h"
#include "squad/profile/levelup/level_up_report.h"
#include "title/simple_tutorial_manager.h"
#include "title/tutorial_manager.h"
#include "training/coaching_exp_window.h"
#include "training/coaching_item_list.h"
#include "training/growth_report.h"
#include "training/training_messages.h"
#include "training/training_player_detail.h"
#include "training/training_player_panel_list.h"
#include "training/training_texts.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(CoachingScene);

namespace {

using ButtonType = BaseDialog::ButtonType;
using Result = BaseDialog::Result;

// Gives null for an id the club doesn't hold, so the callers test the result before they read it.
std::shared_ptr<OwnedFootballerData> Owned(int64_t id) {
  return GameStateManager::mOwnedFootballerData.mValue().get(id);
}

int LevelMaxOf(const OwnedFootballerData& owned) {
  return owned.commonData ? FootballerLevelDataManager::GetLevelMax(owned.commonData->rarity_id, owned.limit_break) : 0;
}

}  // namespace

// Entry and exit

void CoachingScene::OnWake() {
  RegisterScene(SceneName::COACHING);
  ActivateScene(false, false);
  m_UseCoachItemList.fill(0);
  m_UseCoachNum = 0;
}

void CoachingScene::OnStart() {
  m_CanvasListObj = node()->FindDeep("CanvasPlayerList");
  m_CanvasDetailObj = node()->FindDeep("CanvasDetailNEW3");
  m_CanvasCoachObj = node()->FindDeep("CanvasCoachListNew2");
  platform::SetText(e_CampaignSceneTitle, TextDataManager::Change("MSG_COACHING_T_TITLE"));
  platform::SetText(e_TapCoachSelect, TextDataManager::Change("MSG_COACHING_T_COACHSELECT"));
  platform::SetText(e_CoachListText, TextDataManager::Change("MSG_COACHING_T_COACH_SELECT_HEADLINE"));
  platform::SetText(e_LockStartText, TextDataManager::Change("MSG_COMMON_B_OK"));
  MenuCommon::Instance()->SetBackButtonEnable(true, false);
}

// Drops the picked id and restarts the machine, so the next step runs StepInit and empties the
// slots as well.
void CoachingScene::OnEnable() {
  e_PlayerId = 0;
  m_state = State::INIT;
}

void CoachingScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  e_PlayerList->SetSelectPlayerCallback(Bind(&CoachingScene::clickButtonEvent));
  e_PlayerList->SetDeckCheckFlag(false);
  e_CoachList->SetOKButtonCallback(Bind(&CoachingScene::clickButtonEvent_CoachList));
  // The coach table has to be loaded before the sorted list is made from it.
  CoachesDataManager::LoadIfEmpty();
  CoachesDataManager::MakeSortItemList();
  Sound::Play(Sound::BGM::ID_001, true);
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::UseCoach, nullptr);
  m_state = State::INIT;
}

void CoachingScene::exit() {
  if (TutorialManager::IsExistInstance()) {
    TutorialManager::GetInstance()->EndButton();
    TutorialManager::GetInstance()->EndMask();
  }
  if (CoachesDataManager::Instance()) CoachesDataManager::Instance()->Reset();
  SceneBaseInMenuCommon::exit();
}

// What the chosen coaches give

void CoachingScene::SetSelectedCoach(const std::vector<int>* item_ids) {
  m_UseCoachNum = 0;
  if (!item_ids) return;
  // All ten slots are written, so nothing of a longer earlier choice remains: a list of 3 fills
  // slots 0 to 2, sets 3 to 9 to 0 and counts 3. Ids past the tenth are left out.
  for (int slot = 0; slot < USE_COACH_ITEM_MAX; ++slot) {
    const bool copied = slot < static_cast<int>(item_ids->size());
    m_UseCoachItemList[size_t(slot)] = copied ? (*item_ids)[size_t(slot)] : 0;
    if (copied) ++m_UseCoachNum;
  }
}

// Adds up cost and experience over the filled slots, then predicts whether that experience takes
// the footballer to his highest level. It works on m_PlayerData for the position and on the club's
// record for the level, so both must be of the same footballer.
void CoachingScene::CalcCoachExp() {
  m_UseCoach_Money = m_UseCoach_Exp = 0;
  const auto ratio_row = GameConstantDataManager::GetConstantData("COACH_POSITIONMATCH_POINT_RATIO");
  const int ratio = ratio_row ? ratio_row->intValue : 0;
  if (!m_PlayerData) return;
  for (const int item_id : m_UseCoachItemList) {
    if (item_id <= 0) continue;
    const auto coach = CoachesDataManager::GetCoachFromItemID(item_id);
    if (!coach) continue;
    m_UseCoach_Money += coach->club_money_cost;
    int exp = coach->footballer_exp;
    // The ratio is in tenths, and a coach without a position suits everybody.
    if (coach->position_id == 0 || coach->position_id == m_PlayerData->mPositionCategory)
      exp = static_cast<int>(std::trunc(static_cast<float>(ratio) / 10.f * static_cast<float>(exp)));
    m_UseCoach_Exp += exp;
  }
  const auto owned = Owned(e_PlayerId);
  if (m_UseCoach_Exp < 1 || !owned) {
    m_UseCoachMaxLevelFlag = false;
    return;
  }
  const int max = LevelMaxOf(*owned);
  const int reached = TrainingTexts::PredictLevel(*owned, m_UseCoach_Exp);
  // With a highest level of 50, a footballer at 48 who is predicted to reach 50 sets the flag, and
  // one who reaches 49 doesn't. StartCoaching asks for consent when it is set.
  m_UseCoachMaxLevelFlag = owned->level <= max && reached >= max;
}

// Counts afresh from the slots before it fills the three outputs. The return value is the
// top-level flag, not a sign of success.
bool CoachingScene::GetCoachExpParam(int64_t& player_id, int& money, int& exp) {
  CalcCoachExp();
  player_id = e_PlayerId;
  money = m_UseCoach_Money;
  exp = m_UseCoach_Exp;
  return m_UseCoachMaxLevelFlag;
}

// Buttons

void CoachingScene::clickButtonEvent(const Ref<Player>& player) {
  m_PlayerData = player;
  e_PlayerId = player ? player->m_OwnedFootballerID : 0;
  // Set even for a null player, but StepPlayerList also wants an id above 0, so such a pick
  // doesn't leave the list.
  m_is_player_select = true;
}

void CoachingScene::ClickStartButton() {
  m_is_start = true;
  Sound::PlayDecideSE();
}

void CoachingScene::ClickCoachSettingButton() {
  m_is_coach = true;
  Sound::PlayDecideSE();
}

void CoachingScene::ClickCoachSlot() {
  const Ref<Node> setting = e_CoachPanel->Find("SettingButton");
  // ShowPickedFootballer shows this button just for an owned footballer below his highest level,
  // so its visibility also decides whether a slot may open the coach list.
  if (setting && setting->IsActiveInTree()) {
    ClickCoachSettingButton();
  } else if (e_PlayerId < 1 && e_DataScript) {
    e_DataScript->ClickSelectButton();
  }
}

void CoachingScene::Ask(const std::string& key, int button_type, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change(key), static_cast<ButtonType>(button_type),
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        // The answer may be null, as in the shortage message of StepCoachList, where closing the
        // dialog needs no further action.
        if (answer) answer(result);
      },
      true, {}, false, platform::TextAlign::Top);
}

// The state machine

void CoachingScene::OnStep() {
  switch (m_state) {
    case State::INIT:
      StepInit();
      break;
    case State::PLAYERDATA_INIT:
      StepPlayerDataInit();
      break;
    case State::PLAYERDATA:
      StepPlayerData();
      break;
    case State::MASTER_CHECK:
      // Gives back the access that CallbackMessageUseCoach added when it chose this state, just
      // before the next request goes out.
      DialogManager::GetInstance()->SubNetworkAccess();
      SendMasterCheck();
      m_state = State::MASTER_CHECK_WAIT;
      break;
    case State::MASTER_CHECK_WAIT:
      StepMasterCheckWait();
      break;
    case State::COACHING_STARTCHECK:
      // Both StartCoaching and SendAgain arrive with m_is_start set. It is used up here, and the
      // request flag is cleared so that the next state sends once.
      if (m_is_start) {
        m_is_start = m_is_message_use_coach = m_is_request_result_start = false;
        m_state = State::COACHINGRESULT_INIT;
      }
      break;
    case State::COACHINGRESULT_INIT:
      // The state stays here while the answer is awaited and while the report is shown, so without
      // this flag each step would send the coaching again.
      if (!m_is_request_result_start) SendUseCoach();
      break;
    case State::PLAYERLIST_INIT: {
      // A team left half-built is built again.
      if (!TeamManager::GetInstance()->EnsurePlayerTeam()) break;
      ShowOnly(m_CanvasListObj);
      MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { ClickBackButton(); }));
      m_is_back = m_is_player_select = false;
      // Kept so that StepPlayerList can tell a new pick from the same footballer picked again.
      m_old_PlayerId = e_PlayerId;
      e_PlayerList->DispInit();
      // Ends the loading circle that StepPlayerData started on the way here.
      GameStateManager::GetInstance()->SetLoadingCircle(false, true);
      m_state = State::PLAYERLIST;
      break;
    }
    case State::PLAYERLIST:
      StepPlayerList();
      break;
    case State::COACHLIST_INIT:
      ShowOnly(m_CanvasCoachObj);
      MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] { ClickBackButton(); }));
      m_is_coach_ok = m_is_request_item = m_is_message_get_user_itemstack = false;
      m_state = State::COACHLIST_GET;
      break;
    case State::COACHLIST_GET:
      StepCoachListGet();
      break;
    case State::COACHLIST:
      StepCoachList();
      break;
    case State::END:
      break;
  }
  // The state is read after its handler ran, so a step that has just entered one of these three
  // already handles the back button, and one that has just left doesn't.
  if (m_state == State::PLAYERDATA || m_state == State::PLAYERLIST || m_state == State::COACHLIST)
    BackButtonManager::Instance()->BackButtonProc(node());
}

// Empties the coach choice but keeps e_PlayerId, so after a report the same footballer is shown
// again with free slots.
void CoachingScene::StepInit() {
  ShowOnly(nullptr);
  if (e_CampaignTelopScroll) {
    e_CampaignTelopScroll->AllClear();
    e_CampaignTelopScroll->AddString(TextDataManager::Change("MSG_COACHING_T_INFOMATION"));
    e_CampaignTelopScroll->startTelop(0);
  }
  e_CoachList->ResetSelectedList();
  ClearSlots();
  LockStartButton();
  m_state = State::PLAYERDATA_INIT;
  TellUnansweredCoaching();
}

void CoachingScene::StepPlayerDataInit() {
  ShowOnly(m_CanvasDetailObj);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  ShowPickedFootballer();
  // Reads the count left by SetSelectedCoach or ClearSlots, as SelectedCoachDisp counts the slots
  // again only further down.
  LockStartButton();
  CoachExpSet();
  SelectedCoachDisp();
  // Clicks left over from another canvas are dropped here, or they would act on the first step of
  // PLAYERDATA.
  m_is_message_use_coach = m_is_maxlevel_dialog = m_is_back = m_is_start = m_is_help = m_is_coach = false;
  m_state = State::PLAYERDATA;
}

// Handles one request per step, in a fixed order: coach list, start, help, footballer list,
// profile. Nothing is handled while the top-level question is open.
void CoachingScene::StepPlayerData() {
  if (m_is_maxlevel_dialog || m_is_message_use_coach) return;
  const State before = m_state;
  if (m_is_coach) {
    m_is_coach = false;
    m_state = State::COACHLIST_INIT;
  } else if (m_is_start) {
    StartCoaching();
  } else if (m_is_help) {
    m_is_help = false;
  } else if (e_DataScript->GetSelectButton()) {
    GameStateManager::GetInstance()->SetLoadingCircle(true, true);
    m_state = State::PLAYERLIST_INIT;
  } else if (e_DataScript->GetProfileButton() && e_PlayerId > 0) {
    OpenProfile();
  }
  // Done only on a real change of state: the top-level question and the profile leave the state at
  // PLAYERDATA, so the detail view isn't disabled for them.
  if (m_state != before) e_DataScript->SetDisable();
}

// Starts only with a footballer and at least one coach. On success m_is_start is left set on
// purpose, because COACHING_STARTCHECK waits for it.
void CoachingScene::StartCoaching() {
  if (e_PlayerId < 1 || m_UseCoachNum < 1) {
    m_is_start = false;
    return;
  }
  if (m_UseCoachMaxLevelFlag) {
    // m_is_start is still set while the dialog is open, so without this flag StepPlayerData would
    // ask again on each step.
    m_is_maxlevel_dialog = true;
    Ask("MSG_COACHING_T_COACHLVMAX", static_cast<int>(ButtonType::YesNoClose), Bind([this](int result) {
          m_is_maxlevel_dialog = false;
          if (result == static_cast<int>(Result::Yes)) {
            DialogManager::GetInstance()->AddNetworkAccess();
            m_state = State::COACHING_STARTCHECK;
            return;
          }
          m_is_start = m_is_help = m_is_coach = false;
          m_state = State::PLAYERDATA;
        }));
    return;
  }
  DialogManager::GetInstance()->AddNetworkAccess();
  m_state = State::COACHING_STARTCHECK;
}

void CoachingScene::StepPlayerList() {
  State next = m_state;
  if (m_is_player_select && e_PlayerId > 0) {
    // Another footballer loses the coaches chosen so far, while picking the same one again, or
    // going back, keeps them.
    if (e_PlayerId != m_old_PlayerId) {
      e_CoachList->ResetSelectedList();
      ClearSlots();
    }
    next = State::PLAYERDATA_INIT;
  } else if (m_is_back) {
    next = State::PLAYERDATA_INIT;
  }
  if (next == m_state) return;
  e_PlayerList->SetDisable();
  m_state = next;
}

void CoachingScene::StepCoachListGet() {
  // The request goes out once. Later steps wait for CallbackItemStacks to set the second flag, or
  // for the failure handler to change the state.
  if (!m_is_request_item) {
    m_is_request_item = true;
    SendItemStacks();
  }
  if (!m_is_message_get_user_itemstack) return;
  // A back press made while the items were loading is dropped here, so the list doesn't close as
  // soon as it opens.
  m_is_back = m_is_coach_ok = false;
  m_state = State::COACHLIST;
}

void CoachingScene::StepCoachList() {
  if (!m_is_coach_ok && !m_is_back) return;
  // Back takes the same path as OK, but from the restored choice, so the slots are rebuilt from
  // it.
  if (m_is_back) e_CoachList->CoachRestoreBackupList();
  m_is_coach_ok = m_is_back = false;
  const auto& user = GameStateManager::mUserData.mValue();
  // A cost equal to the club's money passes. When money is short the state stays COACHLIST and the
  // slots aren't written, so the choice can be changed.
  if (user && user->game_point < m_UseCoach_Money) {
    Ask("MSG_COMMON_D_SHORTAGE_MONEY", static_cast<int>(ButtonType::Ok), nullptr);
    return;
  }
  std::vector<int> items;
  e_CoachList->CoachOffestList2ItemList(items);
  // The slots come first, since CalcCoachExp reads them.
  SetSelectedCoach(&items);
  CalcCoachExp();
  e_CoachList->clearScrollObject();
  m_state = State::PLAYERDATA_INIT;
}

// The coaching request

std::vector<UserTicket> CoachingScene::TicketsOf(const std::array<int, USE_COACH_ITEM_MAX>& slots) {
  std::vector<UserTicket> tickets;
  for (const int item_id : slots) {
    if (item_id == 0) continue;
    const auto held =
        std::find_if(tickets.begin(), tickets.end(), [&](const UserTicket& t) { return t.item_id == item_id; });
    if (held != tickets.end()) {
      ++held->cnt;
    } else {
      tickets.emplace_back(item_id, 1);
    }
  }
  return tickets;
}

void CoachingScene::SendUseCoach() {
  const std::vector<UserTicket> tickets = TicketsOf(m_UseCoachItemList);
  // What he is now stays on the device until the answer comes.
  SaveDataManager::Data()->m_CoachedFootballer = KeepFootballer(Owned(e_PlayerId));
  // Saved before the request leaves: if the game closes before the answer, TellUnansweredCoaching
  // needs these values to see what changed.
  SaveDataManager::Save();
  DialogManager::GetInstance()->SubNetworkAccess();
  m_is_master_check_after_not_match = m_is_message_use_coach = false;
  Network::Send<Network::MessageUseCoach>(Bind(&CoachingScene::CallbackMessageUseCoach),
                                          static_cast<int>(m_PlayerData ? m_PlayerData->m_OwnedFootballerID : 0),
                                          std::optional<std::vector<UserTicket>>(tickets),
                                          SceneDefine::GetMessageUseCoachMasterVersions());
  m_is_request_result_start = true;
}

bool CoachingScene::CallbackMessageUseCoach(Network::Message& message) {
  // Returns before the kept record is cleared, so a coaching answered after the scene has gone can
  // still be told on the next visit.
  if (!node()) return true;
  // An answer that never came (the server could not be reached) keeps what he was for the next visit.
  const int status = static_cast<int>(message.mStatusCode);
  // Copied first, because the saved one may be emptied just below and the report still needs the
  // old values.
  const SaveData::FootballerKept before = SaveDataManager::Data()->m_CoachedFootballer;
  if (message.mIsSuccess || (status > 0 && status < static_cast<int>(Network::StatusCode::NON))) {
    SaveDataManager::Data()->m_CoachedFootballer = {};
    SaveDataManager::Save();
  }
  if (!message.mIsSuccess) {
    switch (message.mStatusCode) {
      case Network::StatusCode::NOT_ENOUGH_GAME_POINT:
        Ask("MSG_SHOP_D_GAMEPOINTSHORT", static_cast<int>(ButtonType::YesNo), [](int result) {
          if (result == static_cast<int>(Result::Yes))
            SceneChanger::Instance()->SceneChange(SceneName::PLAYER_SELL_LIST, true);
        });
        m_state = State::PLAYERDATA;
        return true;
      // The server's coach table differs from the one used here, so the master versions are
      // checked before anything else is sent. The access added here is given back in MASTER_CHECK.
      case Network::StatusCode::COACH_MASTER_NOT_MATCH:
        m_is_master_check_after_not_match = true;
        DialogManager::GetInstance()->AddNetworkAccess();
        m_state = State::MASTER_CHECK;
        return true;
      default:
        m_state = State::PLAYERDATA;
        return false;
    }
  }
  m_Result_OwnedFootballerData = message.As<Network::MessageUseCoach>()->mUserFootballer;
  m_is_message_use_coach = true;
  const auto& after = m_Result_OwnedFootballerData;
  if (!after) return true;
  LevelUpReportList reports;
  // The club's record is overwritten only in OnReportEnd, so if the kept values are of another
  // footballer, Owned still gives the old ones here.
  reports.Add(GrowthReport(TextDataManager::Change("MSG_COMMON_D_PRACTICE01"),
                           before.user_footballer_id == after->id ? before : KeepFootballer(Owned(after->id)), *after));
  reports.SetTitle(TextDataManager::Change("MSG_COACHING_T_RESULT_TITLE"));
  reports.StartReport(Bind([this] { OnReportEnd(); }));
  return true;
}

// A coaching whose answer never reached the game, as it was closed first: the club's record of the footballer, read
// at the start, shows what the coaches gave him, and the report tells it as it would have then. One who has not grown
// was never coached, and nothing was spent.
void CoachingScene::TellUnansweredCoaching() {
  // Taken out and emptied in one go, so a coaching is told at most once. After a normal answer the
  // record is already empty, and the next line ends the call.
  const SaveData::FootballerKept before = std::exchange(SaveDataManager::Data()->m_CoachedFootballer, {});
  if (before.user_footballer_id == 0) return;
  SaveDataManager::Save();
  const auto now = Owned(before.user_footballer_id);
  if (!now || (now->experience == before.experience && now->level == before.level)) return;
  LevelUpReportList reports;
  reports.Add(GrowthReport(TextDataManager::Change("MSG_COMMON_D_PRACTICE01"), before, *now));
  reports.SetTitle(TextDataManager::Change("MSG_COACHING_T_RESULT_TITLE"));
  reports.StartReport([] {});
}

void CoachingScene::OnReportEnd() {
  m_is_maxlevel_dialog = m_is_back = m_is_start = m_is_help = false;
  // The new record goes in before the team's parameters are reloaded, so that the reload finds it
  // in place.
  if (m_Result_OwnedFootballerData) GameStateManager::OverwriteOwnedFootballerData(m_Result_OwnedFootballerData);
  TeamManager::GetInstance()->ReloadPlayerTeamParameter();
  m_is_message_use_coach = false;
  m_state = State::INIT;
}

// The master check after a coach table that the server no longer has

void CoachingScene::SendMasterCheck() {
  // Cleared before sending, or StepMasterCheckWait could take the result of an earlier check for
  // this one.
  m_is_master_check = m_is_master_setup = false;
  Network::Send<Network::MessageGetMasterVersions>(
      Bind(&CoachingScene::CallbackMasterCheck),
      SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::COACHING)), false);
}

bool CoachingScene::CallbackMasterCheck(Network::Message& message) {
  if (!node()) return true;
  const auto reply = message.As<Network::MessageGetMasterVersions>();
  if (!message.mIsSuccess || !reply) {
    m_state = State::PLAYERDATA;
    return false;
  }
  m_is_master_check = true;
  // True means that changed tables are being set up, and StepMasterCheckWait then waits for them.
  // False lets it send the coaching again at once.
  m_is_master_setup = GameTotalDataManager::mInstance()->SetupChanged(reply->mVersionsList);
  return true;
}

// Waits for the reply, then for the setup if there is one. Newly set up tables lead to the title
// when mIsDlAstMaster is set, and after a mismatch to a message and a fresh start, as the choice
// was made with the old tables.
void CoachingScene::StepMasterCheckWait() {
  if (!m_is_master_check) return;
  if (!m_is_master_setup) return SendAgain();
  const auto total = GameTotalDataManager::mInstance();
  if (!total->IsSetupSuccess()) return;
  m_is_master_setup = false;
  if (total->mIsDlAstMaster) {
    // END does nothing in OnStep, so the scene rests until the dialog is answered.
    m_state = State::END;
    Ask("MSG_COMMON_D_VER_UP_02", static_cast<int>(ButtonType::Ok),
        [](int) { GameStateManager::GotoTitle(false, false); });
    return;
  }
  if (!m_is_master_check_after_not_match) return SendAgain();
  m_is_master_check_after_not_match = false;
  m_state = State::END;
  Ask("MSG_MASTER_CHECK_COACH", static_cast<int>(ButtonType::Ok), Bind([this](int) {
        e_PlayerId = 0;
        m_state = State::INIT;
      }));
}

void CoachingScene::SendAgain() {
  DialogManager::GetInstance()->AddNetworkAccess();
  // The first pass through COACHING_STARTCHECK used up this flag, and without it that state would
  // wait forever.
  m_is_start = true;
  m_state = State::COACHING_STARTCHECK;
}

// The coach items

void CoachingScene::SendItemStacks() {
  m_is_message_get_user_itemstack = false;
  // After the standard dialog the picked footballer is shown again, rather than an empty list that waits.
  Network::Send<Network::MessageGetUserItemStacks>(Bind(&CoachingScene::CallbackItemStacks),
                                                   static_cast<int>(ItemCategoryId::COACH),
                                                   Bind([this](Network::Message&, Network::StatusCode) {
                                                     // Changes the state only if the scene is still
                                                     // waiting for the items.
                                                     if (m_state == State::COACHLIST_GET)
                                                       m_state = State::PLAYERDATA_INIT;
                                                     return false;
                                                   }));
}

bool CoachingScene::CallbackItemStacks(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetUserItemStacks>();
  if (!message.mIsSuccess || !reply) return false;
  if (!node()) return true;
  m_Items.clear();
  // Null entries are skipped, and of several stacks with the same item id the first is kept, so
  // each item shows once.
  for (const auto& stack : reply->mItems) {
    if (stack &&
        std::none_of(m_Items.begin(), m_Items.end(), [&](const auto& kept) { return kept->item_id == stack->item_id; }))
      m_Items.push_back(stack);
  }
  // Passes the address of a member, which stays valid after this call returns.
  e_CoachList->SetListData(&m_Items);
  m_is_message_get_user_itemstack = true;
  return true;
}

// The detail canvas

void CoachingScene::ShowOnly(const Ref<Node>& canvas) {
  // A null canvas equals none of the set ones, so ShowOnly(nullptr) hides them all, as StepInit
  // does.
  for (const Ref<Node>& shown : {m_CanvasListObj, m_CanvasDetailObj, m_CanvasCoachObj}) {
    if (shown) shown->SetActive(shown == canvas);
  }
}

void CoachingScene::ShowPickedFootballer() {
  const Ref<Node> setting = e_CoachPanel->Find("SettingButton");
  if (e_PlayerId < 1) {
    e_DataScript->SetNoPlayer();
    platform::SetShown(setting, false);
    return;
  }
  const auto owned = Owned(e_PlayerId);
  if (owned && owned->level >= LevelMaxOf(*owned)) {
    // Until the question is answered he stays in view, as he is now: a session that took him to his highest level
    // shows that level here, as the experience panel beside him does.
    e_DataScript->SetPlayerParams(m_PlayerData);
    // With the button hidden and an id still picked, ClickCoachSlot does nothing until the dialog
    // is answered.
    platform::SetShown(setting, false);
    Ask("MSG_COACHING_D_LVMAX", static_cast<int>(ButtonType::Ok), Bind([this](int) { DropFootballer(); }));
    return;
  }
  e_DataScript->SetPlayerParams(m_PlayerData);
  platform::SetShown(setting, static_cast<bool>(owned));
}

void CoachingScene::DropFootballer() {
  e_PlayerId = 0;
  m_PlayerData = nullptr;
  e_DataScript->SetNoPlayer();
  m_UseCoach_Money = m_UseCoach_Exp = 0;
  CoachExpSet();
}

// The same test as in StartCoaching, so the button's look agrees with what a click would do.
void CoachingScene::LockStartButton() { e_LockStartButton->mLocked(e_PlayerId < 1 || m_UseCoachNum < 1); }

void CoachingScene::CoachExpSet() { e_ExpWindow->CoachExpSet(e_PlayerId, m_UseCoach_Money, m_UseCoach_Exp); }

void CoachingScene::ClearSlots() {
  m_UseCoachItemList.fill(0);
  m_UseCoach_Money = m_UseCoach_Exp = m_UseCoachNum = 0;
}

void CoachingScene::SelectedCoachDisp() {
  const Ref<Node> area = e_CoachPanel->Find("MenuArea");
  int chosen = 0;
  for (int slot = 0; slot < USE_COACH_ITEM_MAX; ++slot) {
    // Slot 0 gives "CoachWindow00" and slot 9 "CoachWindow09". The fixed 0 in the name works
    // because slot numbers have one digit.
    const Ref<Node> window = area ? area->Find(Utility::StringFormat("CoachWindow0{0}", slot)) : nullptr;
    if (!window) continue;
    window->SetActive(true);
    const Ref<Node> icon = window->Find("RawImage");
    const Ref<Node> empty = window->Find("NoSelect");
    const int item_id = m_UseCoachItemList[size_t(slot)];
    const auto item = item_id != 0 ? ItemDataManager::Get(item_id) : nullptr;
    // Counts by id, so a slot whose item has no data is drawn as empty but still counted, as it
    // would still be sent.
    if (item_id != 0) ++chosen;
    if (item) {
      if (const auto image = icon ? icon->Get<platform::RawImage>() : nullptr) image->texture = item->LoadIcon();
      platform::SetShown(icon, true);
    } else {
      platform::SetShown(icon, false);
    }
    platform::SetShown(empty, !item);
  }
  m_UseCoachNum = chosen;
  platform::SetText(e_CoachNumText,
                    Utility::StringFormat(TextDataManager::Change("MSG_COACHING_T_COACH_SELECT_NUM"), chosen));
  platform::SetShown(e_CoachPanel->Find("SettingButton/TelopBase"), chosen == 0);
  platform::SetShown(e_CoachPanel->Find("SettingButton/CoachSelectText"), chosen == 0);
}

void CoachingScene::OpenProfile() {
  if (e_DataScript) e_DataScript->OpenProfile(m_PlayerData);
}
