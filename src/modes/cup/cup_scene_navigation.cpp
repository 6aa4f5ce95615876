// What the hub's taps do: choosing and entering a cup, its phases, the menu's buttons, the past records, the way back,
// and the screens that follow a ranking, a match list, the helpers and the ceremony.
#include "api/cup_records.h"
#include "avatar/stadium_manager.h"
#include "chat/chat_window.h"
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "match/scene/stats_window_manager.h"
#include "modes/career/championship_controller.h"
#include "modes/cup/cup_info_panel.h"
#include "modes/cup/cup_match_list.h"
#include "modes/cup/cup_menu_panel.h"
#include "modes/cup/cup_messages.h"
#include "modes/cup/cup_old_rank_select_challenge.h"
#include "modes/cup/cup_panel_lists.h"
#include "modes/cup/cup_ranking_base.h"
#include "modes/cup/cup_scene.h"
#include "platform/scene/node.h"
#include "services/kelo_flurry_manager.h"
#include "social/rental_player.h"
#include "title/simple_tutorial_manager.h"
#include "title/tutorial_manager.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace {

using OBJ = CupScene::OBJ;
using STATE = CupScene::STATE;
using ButtonType = BaseDialog::ButtonType;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// Refusals and notices: one OK button, rich text placed at the top.
void Notice(const std::string& message, Dialog::Callback callback = nullptr) {
  DialogManager::GetInstance()->CallAppliDialogBase(message, ButtonType::Ok, std::move(callback), true, {}, false,
                                                    platform::TextAlign::Top);
}

// Does nothing when there is no menu bar, so the handlers can call it without testing for one.
void SetBackEnabled(bool enabled) {
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->SetBackButtonEnable(enabled, false);
}

void EndTutorialButton() {
  if (const Ref<TutorialManager> tutorial = TutorialManager::GetInstance()) tutorial->EndButton();
}

// Gives 0 while there is no user data, so the page and schedule lookups that take a division can
// still be called.
int DivisionOfUser() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->division_id : 0;
}

const SceneDefine::Names& CupTables() {
  return SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::CUP));
}

// A ranking is asked for around the user's own place when its phase is the cup's last.
bool IsFinalPhase(int cup_type, int schedule_id, int phase_number) {
  if (cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    // For a normal cup the last phase depends on the schedule's level: an in-country cup has its
    // own final phase number, and every other level shares the continent one. Without a schedule
    // the phase is treated as not final.
    const auto schedule = CupScheduleDataManager::Get(schedule_id);
    if (!schedule) return false;
    return phase_number == (schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)
                                ? CupScene::FINAL_PHASE_IN_COUNTRY
                                : CupScene::FINAL_PHASE_CONTINENT);
  }
  if (cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    // A regulation cup has no fixed length, so its last phase is read from the schedule.
    const auto schedule = RegulationCupScheduleDataManager::Get(schedule_id);
    return schedule && phase_number == schedule->GetPhaseMax();
  }
  if (cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) return phase_number == CupScene::FINAL_PHASE_BEGINNER;
  // Every other kind ends here, the challenge cup among them, so its ranking is never asked for as
  // a final one.
  return false;
}

// The constant named by the argument holds the page type, and its row is read without a test, so
// it must exist in the constant table. The page itself can be null; both callers check for that.
std::shared_ptr<WebViewUrlData> PageOf(const char* type_constant) {
  return WebViewUrlDataManager::GetUrlFromUrlType(DivisionOfUser(), GameStateManager::mUserRegionGroup,
                                                  GameConstantDataManager::Get(type_constant)->intValue, true);
}

}  // namespace

// Only the centred panel can be opened. A tap on a side panel just records a scroll request: with
// panel 2 in the centre and a tap on 4, new becomes 4, old becomes 2, Back is locked and no cup is
// chosen.
void CupScene::ClickCupSelectButton(int id) {
  if (m_nowState != STATE::CUP_SELECT) return;
  EndTutorialButton();
  SetBackEnabled(true);
  const int centre = CenterPanel(OBJ::OBJ_TOP);
  if (id != centre) {
    m_auto_scroll_panel_id_new = id;
    m_auto_scroll_panel_id_old = centre;
    SetBackEnabled(false);
    return;
  }
  Sound::PlayDecideSE();
  m_cupSelectPanelId = id;
  const CUP_TYPE type = PanelEntry(m_cupSelectPanelTypeList, id, CUP_TYPE::INVALID);
  // Null when there is no cup information or no entry for this type. It is set before the branches
  // below because the phase and menu handlers later work from this entry, and both test it for
  // null.
  m_selectCurrentCup = m_posCupInfo ? m_posCupInfo->GetEntryCup(type) : nullptr;
  // The last panel stands for the past records, not for a cup, so it is tested before the type.
  // With 5 panels it is id 4, and its tap requests the user's cup results.
  if (id + 1 == m_selectPanelNum) {
    // The state leaves CUP_SELECT before the request goes out, so the test at the top of this
    // handler turns away further taps while the answer is pending.
    SetStateAndObj(STATE::WAIT_RESPONSE);
    Network::Send<Network::MessageGetUserCupResults>(Bind(&CupScene::CallbackMessage));
    return;
  }
  if (type == CUP_TYPE::CHALLENGE_CUP) {
    ChallengeTopToMenu(id);
  } else {
    CupTopToPhase(id);
  }
}

// Unlike a tap on the panel itself, a tap on the information button of a side panel is ignored and
// does not scroll.
void CupScene::ClickInfoButton(int id) {
  if (m_nowState != STATE::CUP_SELECT || id != CenterPanel(OBJ::OBJ_TOP)) return;
  // Routes the title bar's return button to ClickBackButton, whose CUP_INFO case leads back to the
  // selection and then clears this callback again.
  if (const Ref<MenuCommon> menu = MenuCommon::Instance())
    menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
  m_infoPanelId = id;
  SetStateAndObj(STATE::CUP_INFO);
  Sound::PlayDecideSE();
}

// Gathers the entry and cup windows for the panel's type, then tests the present time against them
// in order: before entry, entry open, between entry and start, cup running, over. Each test relies
// on the earlier ones having returned, so their order matters.
void CupScene::CupTopToPhase(int id) {
  if (id < 0 || id >= static_cast<int>(m_cupSelectPanelIdList.size()) || !m_posCupInfo) return;
  const int cup_id = m_cupSelectPanelIdList[static_cast<size_t>(id)];
  // The placeholder panel has no schedule behind it, so it must be answered before any table
  // lookup.
  if (cup_id == OLD_CUP_PANEL_ID) return Notice(Text("MSG_CUPMENU_D_06"));
  // The bounds test above covers only the id list, so the type list must be kept parallel to it,
  // with one type for each id.
  const CUP_TYPE type = m_cupSelectPanelTypeList[static_cast<size_t>(id)];

  // The entry window and the cup's window, from the first phase's start to the last phase's end.
  int time_zone = 0, world_cup_type = 0;
  std::string entry_start, entry_end, cup_start, cup_end;
  bool middle_entry = false, point_ranking = false;
  // Shared by normal and regulation cups, whose phases live in different tables. The null pointer
  // argument only carries the manager's type and is never dereferenced. For a cup of 3 phases, the
  // cup window runs from the start of phase 1 to the end of phase 3. If the schedule or either
  // phase is missing it gives false, and the tap ends without a message.
  const auto windows = [&]<class PhaseManager>(const auto& schedule, PhaseManager*) {
    if (!schedule) return false;
    const auto first = PhaseManager::GetData(schedule->id, 1);
    const auto last = PhaseManager::GetData(schedule->id, schedule->GetPhaseMax());
    if (!first || !last) return false;
    time_zone = schedule->time_zone_type;
    entry_start = schedule->entry_start_at;
    entry_end = schedule->entry_end_at;
    cup_start = first->start_at;
    cup_end = last->end_at;
    return true;
  };
  if (type == CUP_TYPE::NORMAL_CUP) {
    const auto schedule = CupScheduleDataManager::Get(cup_id);
    if (!windows(schedule, static_cast<CupPhaseDataManager*>(nullptr))) return;
    world_cup_type = schedule->world_cup_type;
    // Joining midway is open only to a club with no regulation cup entry and no entry in this very
    // cup, and only while the schedule allows it. The flag lets the entry branch below run even
    // after the normal entry window has closed.
    middle_entry = !m_posCupInfo->GetEntryCup(CUP_TYPE::REGULATION_CUP) &&
                   !m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::NORMAL_CUP), schedule->id) &&
                   schedule->IsMiddleEntry();
  } else if (type == CUP_TYPE::BEGINNER_CUP) {
    // A beginner cup takes entries all through its period, and once a club has entered, that period is its cup's.
    const auto schedule = BeginnerCupScheduleDataManager::Get(cup_id);
    if (!schedule || !BeginnerCupPhaseDataManager::GetData(cup_id, 1) ||
        !BeginnerCupPhaseDataManager::GetData(cup_id, FINAL_PHASE_BEGINNER))
      return;
    time_zone = schedule->time_zone_type;
    entry_start = cup_start = schedule->start_at;
    // For a period from day 1 to day 10, a club without an entry can enter from day 1 to day 10.
    // Once it has entered, the entry window shrinks to day 1 to day 1, so the tap falls through to
    // the running-cup branch and opens the cup instead of asking about the entry again.
    entry_end = m_registPanelId == id ? schedule->start_at : schedule->end_at;
    cup_end = schedule->end_at;
  } else {
    const auto schedule = RegulationCupScheduleDataManager::Get(cup_id);
    if (!windows(schedule, static_cast<RegulationCupPhaseDataManager*>(nullptr))) return;
    point_ranking = schedule->IsGCC();
  }

  if (GameStateManager::IsBeforeTime(time_zone, entry_start)) return Notice(Text("MSG_CUPMENU_D_03"));

  // Entering opens the deck screen in cup mode, which saves the entry.
  const auto enter = [this, type, cup_id, world_cup_type] {
    // The type, schedule, sign-up flag and game mode are all written before the scene change, so
    // that they are in place when the deck screen starts. The current cup data must already exist
    // here.
    const auto& cup = GameStateManager::mCurrentCupData;
    cup->mSelectCupType = type;
    cup->mSelectCupScheId = cup_id;
    GameStateManager::mIsDeckSignUp = true;
    GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
    SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
    KeloFlurryManager::FlurryLogCup(static_cast<int>(type), type == CUP_TYPE::NORMAL_CUP ? world_cup_type : 0, false);
    (void)this;
  };
  // Only Yes runs the action; No and Close both leave everything as it was. The action is moved
  // into the callback, so it outlives this call.
  const auto ask = [](const std::string& message, std::function<void()> on_yes) {
    DialogManager::GetInstance()->CallAppliDialogBase(
        message, ButtonType::YesNoClose,
        [on_yes = std::move(on_yes)](Ref<Dialog>, int answer) {
          if (answer == static_cast<int>(BaseDialog::Result::Yes)) on_yes();
        },
        true, {}, false, platform::TextAlign::Top);
  };

  if (GameStateManager::IsWithinTheTime(time_zone, entry_start, entry_end) || middle_entry) {
    // A point-ranking cup takes no entry from its panel, so the tap ends here without a message.
    if (point_ranking) return;
    // An index of -1 means that no panel holds an entry. PRE_REGIST is set only after the user
    // agrees, and before the scene change.
    if (m_registPanelId == -1) {
      return ask(Text("MSG_CUPMENU_D_01"), Bind([this, enter] {
                   SetStateAndObj(STATE::PRE_REGIST);
                   enter();
                 }));
    }
    // The entry is already in this cup, so agreeing reopens the deck screen without going through
    // PRE_REGIST.
    if (m_registPanelId == id) return ask(Text("MSG_CUPMENU_D_08"), enter);
    const int other = m_registPanelId;
    const CUP_TYPE other_type = PanelEntry(m_cupSelectPanelTypeList, other, CUP_TYPE::INVALID);
    const int other_id = PanelEntry(m_cupSelectPanelIdList, other, 0);
    // From here the club holds an entry in another cup. An entry that IsOpenEntryCup reports is
    // refused with a notice, a GCC entry ends the tap silently, and only what remains is offered a
    // change of cup.
    if (IsOpenEntryCup(other_type, other_id)) return Notice(Text("MSG_CUPMENU_D_02"));
    if (isEntryGCCCup()) return;
    // The wording follows the level of the normal cup now entered. An entry without a schedule
    // value looks up -1, and when no schedule is found the general text stays.
    const char* key = "MSG_CUPMENU_D_10";
    if (const auto entry = m_posCupInfo->GetEntryCup(CUP_TYPE::NORMAL_CUP)) {
      const auto schedule = CupScheduleDataManager::Get(entry->target_schedule_value.value_or(-1));
      if (schedule && schedule->world_cup_type == static_cast<int>(CUP_STEP::CONTINENT))
        key = "MSG_CUPMENU_D_10_CONTINENT";
      if (schedule && schedule->world_cup_type == static_cast<int>(CUP_STEP::WORLD)) key = "MSG_CUPMENU_D_10_GLOBAL";
    }
    return ask(Text(key), Bind([this, enter] {
                 // The present entries are copied into a separate object before the deck screen
                 // opens, so the state from before the change of cup is still at hand while the
                 // new entry is being made.
                 m_chgRegistCupInfo = std::make_shared<PossibilityCupInfo>();
                 m_chgRegistCupInfo->Copy(m_posCupInfo);
                 SetStateAndObj(STATE::PRE_REGIST);
                 enter();
               }));
  }

  if (GameStateManager::IsWithinTheTime(time_zone, entry_end, cup_start))
    return Notice(Text(m_registPanelId == id ? "MSG_CUPMENU_D_04" : "MSG_CUPMENU_D_22"));
  if (GameStateManager::IsWithinTheTime(time_zone, cup_start, cup_end)) {
    if (m_registPanelId == -1) return Notice(Text("MSG_CUPMENU_D_07"));
    if (m_registPanelId != id) return Notice(Text("MSG_CUPMENU_D_09"));
    // A club that joined a normal cup midway, with a phase already assigned, cannot open the cup
    // while phase 1 is still running; it gets a notice until that phase's window has passed.
    const auto entry = m_posCupInfo->GetEntryCup(CUP_TYPE::NORMAL_CUP);
    const auto first = CupPhaseDataManager::GetData(cup_id, 1);
    if (entry && entry->IsMiddleEntry() && entry->target_phase_id && first &&
        GameStateManager::IsWithinTheTime(first->time_zone_type, first->start_at, first->end_at))
      return Notice(Text("MSG_CUPMENU_D_17"));
    SetStateAndObj(STATE::WAIT_RESPONSE);
    Network::Send<Network::MessageGetCupInfo>(Bind(&CupScene::CallbackMessage), static_cast<int>(type), cup_id,
                                              CupTables());
    KeloFlurryManager::FlurryLogCup(static_cast<int>(type), type == CUP_TYPE::NORMAL_CUP ? world_cup_type : 0, true);
    return;
  }
  // Every window has passed by now, so the cup is over.
  Notice(Text("MSG_CUPMENU_D_06"));
}

// Leads straight to the menu's data, as a challenge cup has no phase selection. During the period
// an entry is required. Outside it, the user is told when the next one opens. If there is no next
// opening, or its start cannot be parsed, the request is sent even without an entry, which is why
// the later handlers must accept a null m_selectCurrentCup.
void CupScene::ChallengeTopToMenu(int /*id*/) {
  if (!m_posCupInfo || !m_posCupInfo->challenge_cup_schedule_id) return;
  const int schedule_id = *m_posCupInfo->challenge_cup_schedule_id;
  const auto data = ChallengeCupScheduleDataManager::Get(schedule_id);
  // Logged before the checks below, so taps that end in a notice are counted too.
  KeloFlurryManager::FlurryLogCup(static_cast<int>(CUP_TYPE::CHALLENGE_CUP), 0, true);
  if (!data) return;
  if (GameStateManager::IsWithinTheTime(data->time_zone_type, data->start_at, data->end_at)) {
    if (!m_posCupInfo->GetEntryCup(CUP_TYPE::CHALLENGE_CUP)) return Notice(Text("MSG_CUPMENU_D_13"));
  } else if (const auto next = ChallengeCupScheduleDataManager::GetNextOpeningData(
                 GameStateManager::GetTimeZoneTypeTime(data->time_zone_type), DivisionOfUser())) {
    platform::DateTime start;
    if (platform::DateTime::TryParse(next->start_at, start)) {
      // The start is stored in the schedule's own time zone and converted to the user's before it
      // is shown. Date and time are first merged into one text, which is then placed in the
      // notice.
      const platform::DateTime local = getTimeUserTimeZone(next->time_zone_type, start);
      const std::string when =
          Utility::StringFormat(Text("MSG_COMMON_TEXTMERGE_SPACE"), local.ToString(GameCommonManager::GetYMD()),
                                local.ToString(GameCommonManager::GetHMS(true)));
      return Notice(Utility::StringFormat(Text("MSG_CUPMENU_D_12"), when));
    }
  }
  SetStateAndObj(STATE::WAIT_RESPONSE);
  Network::Send<Network::MessageGetCupInfo>(Bind(&CupScene::CallbackMessage), static_cast<int>(CUP_TYPE::CHALLENGE_CUP),
                                            schedule_id, CupTables());
}

// Panels count from 0 and phases from 1. If the entry is in phase 2, panel 0 gives phase 1 and
// shows its ranking, panel 1 gives phase 2 and opens the menu while it runs, and panel 2 gives
// phase 3 and gets a notice.
void CupScene::ClickPhaseButton(int id) {
  EndTutorialButton();
  SetBackEnabled(true);
  const int centre = CenterPanel(OBJ::OBJ_PHASE);
  if (id != centre) {
    m_auto_scroll_panel_id_new = id;
    m_auto_scroll_panel_id_old = centre;
    SetBackEnabled(false);
    return;
  }
  if (!m_selectCurrentCup) {
    // A challenge cup opened without an entry has no phases to choose.
    Sound::PlayDecideSE();
    return;
  }
  const int phase_id = m_selectCurrentCup->target_phase_id.value_or(-1);
  const int schedule_id = m_selectCurrentCup->target_schedule_value.value_or(-1);
  const CUP_TYPE type = PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID);
  int p = 0, time_zone = 0;
  std::string start_at, end_at;
  if (type == CUP_TYPE::REGULATION_CUP) {
    const auto row = RegulationCupPhaseDataManager::Get(phase_id);
    if (!row) return Sound::PlayDecideSE();
    p = row->phase_number;
    time_zone = row->time_zone_type;
    start_at = row->start_at;
    end_at = row->end_at;
  } else if (type == CUP_TYPE::NORMAL_CUP) {
    const auto row = CupPhaseDataManager::Get(phase_id);
    if (!row) return Sound::PlayDecideSE();
    p = row->phase_number;
    time_zone = row->time_zone_type;
    start_at = row->start_at;
    end_at = row->end_at;
  } else if (type == CUP_TYPE::BEGINNER_CUP) {
    const auto row = BeginnerCupPhaseDataManager::Get(phase_id);
    if (!row) return Sound::PlayDecideSE();
    p = row->phase_number;
    time_zone = row->time_zone_type;
    // A beginner phase does not supply its dates as plain fields like the other two kinds; the row
    // fills in both strings through this call.
    row->GetBeginnerCupStartEndTime(start_at, end_at);
  } else {
    return Sound::PlayDecideSE();
  }
  platform::TimeSpan remaining;
  // The call also fills in the remaining time, which is needed below to tell a phase that has yet
  // to start from one that has ended.
  const bool running = GameStateManager::IsWithinTheTime(time_zone, start_at, end_at, remaining);
  const int n = id + 1;
  Sound::PlayDecideSE();
  if (n == p && running) {
    StartFadeOut(STATE::CUP_MENU);
    KeloFlurryManager::FlurryLogEventPhase(p, static_cast<int>(type),
                                           static_cast<int>(GameStateManager::mCurrentCupData->GetCupGrade()));
    return;
  }
  // The phase is not running at this point, so time left means it has not begun, and the tap does
  // nothing more. With none left it has ended, and the code goes on to its ranking.
  if (n == p && remaining > platform::TimeSpan()) return;
  if (n > p) return Notice(Text("MSG_CUPMENU_D_20"));
  // A phase played before, or this one once it has ended: its ranking.
  std::optional<int> target_phase;
  // The entry holds only the id of its own phase, so the id of the tapped phase is looked up by
  // schedule and number. If no row is found the id stays empty and is sent that way.
  if (type == CUP_TYPE::NORMAL_CUP) {
    if (const auto row = CupPhaseDataManager::GetData(schedule_id, n)) target_phase = row->id;
  } else if (type == CUP_TYPE::BEGINNER_CUP) {
    if (const auto row = BeginnerCupPhaseDataManager::GetData(schedule_id, n)) target_phase = row->id;
  } else if (const auto row = RegulationCupPhaseDataManager::GetData(schedule_id, n)) {
    target_phase = row->id;
  }
  m_oldRankTargetPhaseId = target_phase;
  // Tells ClickBackButton that this ranking was opened from the phase selection, so Back returns
  // there and not to the past records.
  m_isSelectEndPhasePanel = true;
  const int kind = m_selectCurrentCup->cup_type;
  // Keeps the arguments of the ranking request in members. Each place here that sends this request
  // fills all three first, so values from an earlier ranking are never mixed with new ones.
  m_send_get_cup_rank_users_type = kind;
  m_send_get_cup_rank_users_schedule_id = schedule_id;
  m_send_get_cup_rank_users_phase_id = target_phase;
  SetStateAndObj(STATE::WAIT_RESPONSE);
  Network::Send<Network::MessageGetCupRankUsers>(Bind(&CupScene::CallbackMessage), kind, schedule_id, target_phase, 1,
                                                 IsFinalPhase(kind, schedule_id, n));
}

void CupScene::ClickOldRankTopButton(int id) {
  const int centre = CenterPanel(OBJ::OBJ_OLD_RANK_TOP);
  if (id != centre) {
    m_auto_scroll_panel_id_new = id;
    m_auto_scroll_panel_id_old = centre;
    SetBackEnabled(false);
    return;
  }
  Sound::PlayDecideSE();
  // Panel 0 holds the cups' records and any other panel the challenge cups'. An empty list gets a
  // notice, so the screens behind it are never opened with nothing to show.
  if (id == 0) {
    if (m_oldCupResultNormal.empty()) return Notice(Text("MSG_CUPRECORD_D_01"));
    m_isRankCup = true;
    StartFadeOut(STATE::OLD_RANK_SELECT_CUP);
    return;
  }
  if (m_oldCupResultChallenge.empty()) return Notice(Text("MSG_CUPRECORD_D_02"));
  // Besides naming the list, this flag decides where Back leads from the ranking: to the phase
  // list for a cup, to the challenge list otherwise.
  m_isRankCup = false;
  if (e_oldRankSelectChallenge) e_oldRankSelectChallenge->Setup(m_oldCupResultChallenge);
  StartFadeOut(STATE::OLD_RANK_SELECT_CHALLENGE);
}

void CupScene::ClickOldRankCupButton(int id) {
  const int centre = CenterPanel(OBJ::OBJ_OLD_RANK_SELECT_CUP);
  if (id != centre) {
    m_auto_scroll_panel_id_new = id;
    m_auto_scroll_panel_id_old = centre;
    SetBackEnabled(false);
    return;
  }
  // An index into m_oldCupResultNormal, which the phase handler uses to find the chosen cup again.
  m_rankCupPanelId = id;
  StartFadeOut(STATE::OLD_RANK_PHASE);
  Sound::PlayDecideSE();
}

void CupScene::ClickOldRankPhaseButton(int id) {
  const int centre = CenterPanel(OBJ::OBJ_OLD_RANK_PHASE);
  if (id != centre) {
    m_auto_scroll_panel_id_new = id;
    m_auto_scroll_panel_id_old = centre;
    SetBackEnabled(false);
    return;
  }
  // The index was stored on an earlier screen, so it is checked against the list as it is now.
  if (m_rankCupPanelId < 0 || m_rankCupPanelId >= static_cast<int>(m_oldCupResultNormal.size())) return;
  const auto& entry = m_oldCupResultNormal[static_cast<size_t>(m_rankCupPanelId)];
  if (!entry) return;
  const int kind = entry->cup_type.value_or(0);
  const int schedule_id = entry->target_schedule_value.value_or(-1);
  std::optional<int> target_phase;
  // Kinds other than regulation and normal cups leave the phase empty, and the ranking is then
  // requested without one.
  if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    if (const auto row = RegulationCupPhaseDataManager::GetData(schedule_id, id + 1)) target_phase = row->id;
  } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    if (const auto row = CupPhaseDataManager::GetData(schedule_id, id + 1)) target_phase = row->id;
  }
  m_oldRankTargetPhaseId = target_phase;
  // Must be cleared here, or Back from this ranking would lead to the phase selection instead of
  // the past records.
  m_isSelectEndPhasePanel = false;
  m_send_get_cup_rank_users_type = kind;
  m_send_get_cup_rank_users_schedule_id = schedule_id;
  m_send_get_cup_rank_users_phase_id = target_phase;
  SetStateAndObj(STATE::WAIT_RESPONSE);
  Network::Send<Network::MessageGetCupRankUsers>(Bind(&CupScene::CallbackMessage), kind, schedule_id, target_phase, 1,
                                                 IsFinalPhase(kind, schedule_id, id + 1));
  Sound::PlayDecideSE();
}

void CupScene::ClickMenuButton(int id) {
  // MAX is the idle value. Any other value means the helper screen is loading, open or closing,
  // and the menu's buttons stay locked until it is done.
  if (m_rentalState != RENTAL_STATE::MAX) return;
  const auto& cup = GameStateManager::mCurrentCupData;
  const CUP_TYPE panel_type = PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID);
  const int panel_cup_id = PanelEntry(m_cupSelectPanelIdList, m_cupSelectPanelId, 0);
  switch (static_cast<MENU_BTN>(id)) {
    case MENU_BTN::NEXT: {
      platform::TimeSpan remaining;
      const bool within =
          m_menuClosingTime &&
          GameStateManager::IsWithinTheTime(m_menuClosingTime->m_time_zone, m_menuClosingTime->m_startTime.value_or(""),
                                            m_menuClosingTime->m_endTime.value_or(""), remaining);
      // Play is refused only when there is no closing time, or when the window is not open and no
      // time remains. A window that is not open but still has time left passes this test.
      if (!m_menuClosingTime || (!within && remaining <= platform::TimeSpan())) {
        Notice(Text("MSG_CUPMENU_D_06"));
        break;
      }
      if (!m_selectCurrentCup) {
        // A challenge cup opened without an entry has nothing to play.
        Notice(Text("MSG_CUPMENU_D_06"));
        break;
      }
      // The club has played all the matches this phase allows.
      if (m_nowCupResult && m_nowCupResult->IsMatchMax()) {
        Notice(Text("MSG_CUPTOP_D_02"));
        break;
      }
      // Reset first, so a cup of another kind never keeps the level of a normal cup played before;
      // a normal cup then takes the level from its schedule.
      GameStateManager::mCupGrade = CUP_STEP::IN_COUNTRY;
      if (panel_type == CUP_TYPE::NORMAL_CUP) {
        // Before there is any result the rank group counts as 0.
        cup->mCurrentGrade = static_cast<CUP_GRADE>(m_nowCupResult ? m_nowCupResult->target_rank_group : 0);
        if (const auto schedule = CupScheduleDataManager::Get(panel_cup_id))
          GameStateManager::mCupGrade = static_cast<CUP_STEP>(schedule->world_cup_type);
      } else {
        cup->mCurrentGrade = CUP_GRADE::INVALID;
      }
      SetStateAndObj(STATE::WAIT_RESPONSE);
      // These must be set before the log call below, which reads the type and the grade back from
      // the same object.
      cup->mSelectCupType = panel_type;
      cup->mSelectCupScheId = panel_cup_id;
      Network::Send<Network::MessageGetCupMatchOpponent>(Bind(&CupScene::CallbackMessage), m_selectCurrentCup->cup_type,
                                                         m_selectCurrentCup->target_schedule_value,
                                                         m_selectCurrentCup->target_phase_id);
      KeloFlurryManager::FlurryLogEventMatchMenu(static_cast<int>(cup->mSelectCupType),
                                                 static_cast<int>(cup->GetCupGrade()));
      break;
    }
    case MENU_BTN::RENTAL_FROM_FRIEND:
    case MENU_BTN::RENTAL_TO_FRIEND:
      // Loading takes more than one update, so this only starts it and sets START; UpdateRental
      // opens the screen once the scene is ready. The state set below also tells it which of the
      // two windows to show.
      RentalPlayer::SceneLoad();
      m_rentalState = RENTAL_STATE::START;
      if (e_CupMenuPanel) e_CupMenuPanel->IsAdwordEnable(false);
      SetStateAndObj(static_cast<MENU_BTN>(id) == MENU_BTN::RENTAL_FROM_FRIEND ? STATE::RENTAL_FROM_FRIEND
                                                                               : STATE::RENTAL_TO_FRIEND);
      break;
    case MENU_BTN::RANKING: {
      // A challenge cup opened without an entry has no ranking to ask for.
      if (!m_selectCurrentCup) break;
      const int kind = m_selectCurrentCup->cup_type;
      const int schedule_id = m_selectCurrentCup->target_schedule_value.value_or(-1);
      // A challenge cup keeps 1, as it has no phase table to look in. For the other kinds a
      // missing row gives 0, while real phases are counted from 1.
      int phase_number = 1;
      if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
        const auto row = RegulationCupPhaseDataManager::Get(m_selectCurrentCup->target_phase_id.value_or(-1));
        phase_number = row ? row->phase_number : 0;
      } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
        const auto row = CupPhaseDataManager::Get(m_selectCurrentCup->target_phase_id.value_or(-1));
        phase_number = row ? row->phase_number : 0;
      } else if (kind == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
        const auto row = BeginnerCupPhaseDataManager::Get(m_selectCurrentCup->target_phase_id.value_or(-1));
        phase_number = row ? row->phase_number : 0;
      }
      m_send_get_cup_rank_users_type = kind;
      m_send_get_cup_rank_users_schedule_id = schedule_id;
      m_send_get_cup_rank_users_phase_id = m_selectCurrentCup->target_phase_id;
      SetStateAndObj(STATE::WAIT_RESPONSE);
      Network::Send<Network::MessageGetCupRankUsers>(
          Bind(&CupScene::CallbackMessage), kind, m_selectCurrentCup->target_schedule_value,
          m_selectCurrentCup->target_phase_id, 1, IsFinalPhase(kind, schedule_id, phase_number));
      break;
    }
    case MENU_BTN::STAMEN:
      // Goes to the same deck screen as entering a cup does, with the same cup and mode, but
      // without setting the sign-up flag.
      SetStateAndObj(STATE::STAMEN_SETTING);
      cup->mSelectCupType = panel_type;
      cup->mSelectCupScheId = panel_cup_id;
      GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
      SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
      break;
    case MENU_BTN::AWARD: {
      const auto page = PageOf("URL_WEBVIEW_TYPE_CUP_AWARD");
      if (!page || !m_nowCupResult) break;
      // A rank group of 0 is passed to the page as 1; any other group, such as 3, goes through
      // unchanged.
      const int rank_group = m_nowCupResult->target_rank_group == 0 ? 1 : m_nowCupResult->target_rank_group;
      // Only a normal cup sends its real phase number; the other kinds send 1.
      int phase_number = 1;
      if (panel_type == CUP_TYPE::NORMAL_CUP && m_selectCurrentCup && m_selectCurrentCup->target_phase_id) {
        if (const auto row = CupPhaseDataManager::Get(*m_selectCurrentCup->target_phase_id))
          phase_number = row->phase_number;
      }
      DialogManager::GetInstance()->CallWebViewDialog(
          WebViewDialog::ButtonType::Close, Text("MSG_CUPMENUDETAILS_T_10"), "",
          page->GetURL({std::to_string(static_cast<int>(panel_type)), std::to_string(panel_cup_id),
                        std::to_string(rank_group), std::to_string(phase_number)}),
          false, false, nullptr);
      break;
    }
  }
  Sound::PlayDecideSE();
}

// Each screen names the one it came from, and the return callback is then set to match the target.
// A state without a case, such as WAIT_RESPONSE, stays where it is and only plays the sound.
void CupScene::ClickBackButton() {
  switch (m_nowState) {
    case STATE::CUP_INFO:
      CloseInfoWebviewAll();
      SetStateAndObj(STATE::CUP_SELECT);
      break;
    case STATE::CUP_HELP:
      SetStateAndObj(STATE::CUP_INFO);
      break;
    case STATE::OLD_RANK_TOP:
      StartFadeOut(STATE::CUP_SELECT);
      break;
    case STATE::OLD_RANK_SELECT_CUP:
    case STATE::OLD_RANK_SELECT_CHALLENGE:
      StartFadeOut(STATE::OLD_RANK_TOP);
      break;
    case STATE::OLD_RANK_PHASE:
      StartFadeOut(STATE::OLD_RANK_SELECT_CUP);
      break;
    case STATE::OLD_RANK_RANKING:
      if (m_isSelectEndPhasePanel) {
        // Cleared once used, so the next ranking opened from the records goes back the right way.
        m_isSelectEndPhasePanel = false;
        StartFadeOut(STATE::PHASE_SELECT);
      } else {
        StartFadeOut(m_isRankCup ? STATE::OLD_RANK_PHASE : STATE::OLD_RANK_SELECT_CHALLENGE);
      }
      break;
    case STATE::OLD_RANK_MATCH:
      StartFadeOut(STATE::OLD_RANK_RANKING);
      break;
    case STATE::PHASE_SELECT:
      StartSlideOut(OBJ::OBJ_PHASE, STATE::CUP_SELECT);
      break;
    case STATE::CUP_MENU: {
      const bool challenge =
          PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID) == CUP_TYPE::CHALLENGE_CUP;
      // A challenge cup came to the menu without a phase selection, so Back skips that screen too.
      StartFadeOut(challenge ? STATE::CUP_SELECT : STATE::PHASE_SELECT);
      break;
    }
    case STATE::RENTAL_FROM_FRIEND:
    case STATE::RENTAL_TO_FRIEND:
      // While the helper screen is open its own close leads back; the menu waits for it, so that its buttons are
      // never left locked by a helper screen that is still up.
      if (m_rentalState == RENTAL_STATE::WAIT && RentalPlayer::IsActive()) break;
      m_rentalState = RENTAL_STATE::MAX;
      if (e_CupMenuPanel) e_CupMenuPanel->IsAdwordEnable(true);
      SetStateAndObj(STATE::CUP_MENU);
      break;
    case STATE::NOW_RANKING:
      StartFadeOut(STATE::CUP_MENU);
      break;
    case STATE::NOW_RANK_MATCH:
      StartFadeOut(STATE::NOW_RANKING);
      break;
    case STATE::MATCH_STATS:
      // Drops the stats that UpdateRankMatch handed over. The match list may have been reached
      // from a past or a current ranking, so the way back is the remembered state and not a fixed
      // one.
      if (e_statsWindowManager) e_statsWindowManager->ClearCupStats();
      StartFadeOut(m_prevState);
      break;
    default:
      break;
  }
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) {
    // A direct change sets the present state at once, while a fade or slide only names its target
    // for later, so both are tested. On the selection screen the callback is cleared, because
    // there Back no longer belongs to this scene's own steps.
    if (m_nowState == STATE::CUP_SELECT || m_nextState == STATE::CUP_SELECT)
      menu->SetOnButtonClickReturnCallback(nullptr);
    else
      menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
  }
  Sound::PlayCancelSE();
}

void CupScene::ClickGCCPointRankingButton() {
  const auto page = PageOf("URL_WEBVIEW_TYPE_GCC_INDEX");
  if (!page) return;
  // The page gets the GCC schedule of the first listed regulation cup that has one, or 0 if none
  // does.
  int schedule = 0;
  for (const int id : m_cupSelectPanelIdList) {
    const auto row = RegulationCupScheduleDataManager::Get(id);
    if (row && row->gcc_schedule_id >= 0) {
      schedule = row->gcc_schedule_id;
      break;
    }
  }
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close, "", "",
                                                  page->GetURL({std::to_string(schedule)}), false, false, nullptr);
}

// The title bar's help opens the cups' short guide again.
void CupScene::ClickHelpButton() {
  Sound::PlayDecideSE();
  SimpleTutorialManager::Show(SimpleTutorialManager::Mode::Cup, nullptr);
}

// Closes the open information page while a menu, chat or certain dialogs cover the scene, and
// opens it again once they are all gone. The index and the flag carry the state from one update to
// the next.
void CupScene::UpdateCupInfo() {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  const bool covered = (menu && (menu->IsFooterMenuOpen() || menu->IsToTopScene())) || ChatWindow::IsOpened() ||
                       (dialogs && (dialogs->IsExistShopListDialog() || dialogs->IsExistYoungProtectDialog()));
  if (covered) {
    for (size_t i = 0; i < m_cupInfoPanelList.size(); ++i) {
      const Ref<CupInfoPanel>& panel = m_cupInfoPanelList[i];
      // Only a visible panel counts. If none is visible, the flag stays unset and nothing is
      // reopened later.
      if (!panel || !panel->node()->active()) continue;
      panel->CloseInfoWebviewAll();
      m_suspendCupInfoIndex = static_cast<int>(i);
      m_isOpenWebview = true;
    }
    return;
  }
  // The flag is set only by the covered branch and cleared right here, so a page is reopened once
  // for each time it was covered and not on every update.
  if (!m_isOpenWebview) return;
  m_isOpenWebview = false;
  if (m_suspendCupInfoIndex >= 0 && m_suspendCupInfoIndex < static_cast<int>(m_cupInfoPanelList.size())) {
    if (const Ref<CupInfoPanel>& panel = m_cupInfoPanelList[static_cast<size_t>(m_suspendCupInfoIndex)])
      panel->ReopenWebView();
  }
  m_suspendCupInfoIndex = -1;
}

// Waits until the challenge list reports that it has finished, then either requests the ranking of
// the chosen result or keeps the list open.
void CupScene::UpdateRankSelectChallenge() {
  if (!e_oldRankSelectChallenge || !e_oldRankSelectChallenge->IsTerm()) return;
  const auto result = e_oldRankSelectChallenge->GetCupResult();
  if (!result) {
    // The list finished without a choice, so it goes back to its main state; otherwise it would go
    // on reporting that it has finished.
    e_oldRankSelectChallenge->SetState(CupOldRankSelectChallenge::STATE::MAIN);
    return;
  }
  m_send_get_cup_rank_users_type = result->cup_type.value_or(0);
  m_send_get_cup_rank_users_schedule_id = result->target_schedule_value.value_or(0);
  // A challenge cup's ranking is not split by phase, so the phase is cleared here and left empty
  // in the request.
  m_send_get_cup_rank_users_phase_id = std::nullopt;
  m_oldRankTargetPhaseId = std::nullopt;
  SetStateAndObj(STATE::WAIT_RESPONSE);
  Network::Send<Network::MessageGetCupRankUsers>(Bind(&CupScene::CallbackMessage), result->cup_type.value_or(0),
                                                 result->target_schedule_value, std::nullopt, 1, false);
}

void CupScene::UpdateRankRanking() {
  if (!e_oldRanking || !e_oldRanking->IsNextMatchList() || !e_matchList) return;
  // The match list is filled before the fade starts, so it already has the chosen club's stats
  // when it appears.
  e_matchList->Setup(e_oldRanking->GetCupStats());
  StartFadeOut(STATE::OLD_RANK_MATCH);
}

// Uses the same match list as the past records. The different target state is what lets Back
// return to the current ranking.
void CupScene::UpdateNowRanking() {
  if (!e_nowRanking || !e_nowRanking->IsNextMatchList() || !e_matchList) return;
  e_matchList->Setup(e_nowRanking->GetCupStats());
  StartFadeOut(STATE::NOW_RANK_MATCH);
}

// Serves both match lists. The stats window gets the chosen match before the fade, and
// ClickBackButton clears it again on leaving.
void CupScene::UpdateRankMatch() {
  if (!e_matchList || !e_matchList->IsNextMatchStats() || !e_statsWindowManager) return;
  e_statsWindowManager->SetCupStats(e_matchList->GetSelectStats());
  StartFadeOut(STATE::MATCH_STATS);
}

// The helper screen over the menu: the club's own helper lent to others, or the friends' helpers it borrows. The
// menu comes back once the screen has closed.
void CupScene::UpdateRental() {
  switch (m_rentalState) {
    case RENTAL_STATE::START: {
      // Stays in START and tries again on each update until the scene has loaded.
      if (!RentalPlayer::IsLoaded()) return;
      RentalPlayer::SceneSetActive(true);
      const auto window =
          m_nowState == STATE::RENTAL_TO_FRIEND ? RentalPlayer::WINDOW::HELPER : RentalPlayer::WINDOW::FRIEND;
      if (const Ref<RentalPlayer> rental = RentalPlayer::GetScene()) rental->Init(window, true);
      m_rentalState = RENTAL_STATE::WAIT;
      break;
    }
    case RENTAL_STATE::WAIT:
      // The helper screen closes itself; this only notices that it is gone and leaves the rest to
      // the next update.
      if (!RentalPlayer::IsActive()) m_rentalState = RENTAL_STATE::END;
      break;
    case RENTAL_STATE::END:
      if (e_CupMenuPanel) e_CupMenuPanel->IsAdwordEnable(true);
      // Points the return button at this scene again, so that Back works on the menu.
      if (const Ref<MenuCommon> menu = MenuCommon::Instance())
        menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
      SetStateAndObj(STATE::CUP_MENU);
      // Back at the idle value, which unlocks ClickMenuButton.
      m_rentalState = RENTAL_STATE::MAX;
      break;
    case RENTAL_STATE::MAX:
      break;
  }
}

// Runs the ceremony in steps: load and set up the controller, wait for its end callback, remove
// its scene, then show the last ranking in the following update.
void CupScene::UpdateChampionship() {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  if (!changer) return;
  switch (m_championshipState) {
    case CHAMPIONSHIP_STATE::START: {
      if (!changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER)) return;
      changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, true);
      // The first pass finds the controller, starts it and returns. Later passes skip this block
      // and only wait for its setup to finish. If the controller is not found the pointer stays
      // null and the search is repeated.
      if (!m_championship_ctrl) {
        const auto scene = changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER);
        const auto controller = scene ? scene->GetInChildren<ChampionshipController>() : nullptr;
        if (!controller) return;
        m_championship_ctrl = controller;
        const auto result = shownLastResult();
        int stadium =
            result ? GetStadiumId(result->cup_type, result->target_schedule_value, result->target_phase_id) : 0;
        // A stadium id of 0 means none was found for the result, so a random one is used.
        if (stadium == 0) stadium = StadiumManager::GetRandomStadiumId(true);
        // A win without playing counts as first place, as does having no result at all. A ranking
        // of 3 that was played for gives 3 and PART::B, while a win without playing gives 1 and
        // PART::A.
        const int ranking = !result ? 1 : result->is_win_without_playing ? 1 : result->phase_ranking;
        controller->Init(Bind(&CupScene::ChampionshipEndCallback), ranking,
                         ranking == 1 ? ChampionshipController::PART::A : ChampionshipController::PART::B, stadium,
                         result ? result->GetCupPhaseName() : "");
        return;
      }
      if (m_championship_ctrl->IsInitEnd()) m_championshipState = CHAMPIONSHIP_STATE::WAIT;
      break;
    }
    case CHAMPIONSHIP_STATE::WAIT:
      break;
    case CHAMPIONSHIP_STATE::END1:
      // The state moves on first, so this clean-up runs only once. The pointer is cleared because
      // its scene has just been deleted, and the last rank is prepared here so that it is ready
      // when END2 shows it.
      m_championshipState = CHAMPIONSHIP_STATE::END2;
      changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, false);
      changer->DeleteScene(SceneName::CHAMPIONSHIP_CONTROLLER);
      m_championship_ctrl = nullptr;
      if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
      SetLastRank();
      break;
    case CHAMPIONSHIP_STATE::END2:
      // Back to the idle value, so the fade-in starts only once.
      m_championshipState = CHAMPIONSHIP_STATE::MAX;
      SetStateAndObj(STATE::LAST_RANK_RESULT);
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, false);
      break;
    case CHAMPIONSHIP_STATE::MAX:
      break;
  }
}

// Called by the controller itself, so it only changes the state. The scene that owns the
// controller is deleted later, from UpdateChampionship, and not in the middle of the controller's
// own call.
void CupScene::ChampionshipEndCallback() { m_championshipState = CHAMPIONSHIP_STATE::END1; }
