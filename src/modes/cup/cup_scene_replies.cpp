// The replies of the hub's requests: what each success changes, which refusals the hub answers itself, and the step
// from a cup's standing to its phases or its menu.
#include <algorithm>

#include "api/command.h"
#include "api/cup_records.h"
#include "api/error_rules.h"
#include "api/network_manager.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "match/session/match_scene_data.h"
#include "model/opponent_data.h"
#include "modes/cup/cup_menu_panel.h"
#include "modes/cup/cup_messages.h"
#include "modes/cup/cup_old_rank_select_challenge.h"
#include "modes/cup/cup_panel_lists.h"
#include "modes/cup/cup_ranking_base.h"
#include "modes/cup/cup_scene.h"
#include "platform/base/date_time.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace {

using OBJ = CupScene::OBJ;
using STATE = CupScene::STATE;
using Network::StatusCode;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The callback defaults to none, for notices after which the caller has already settled the state
// itself.
void Notice(const std::string& message, Dialog::Callback callback = nullptr) {
  DialogManager::GetInstance()->CallAppliDialogBase(message, BaseDialog::ButtonType::Ok, std::move(callback), true, {},
                                                    false, platform::TextAlign::Top);
}

// Has the shape of a Dialog::Callback so that Refused can attach it directly; both arguments are
// ignored.
void GoToTop(Ref<Dialog>, int) { SceneChanger::Instance()->SceneChange(SceneName::TOP, true); }

// A refusal that the hub answers with a notice of its own; a cup that no longer exists leads to the top screen.
struct Refusal {
  StatusCode status;
  const char* key;
  // Left out of most table rows, so a refusal keeps the player in the hub unless its row says true
  // as a third value.
  bool to_top = false;
};

// True when the status is one of the refusals, whose notice is then shown.
bool Refused(StatusCode status, std::initializer_list<Refusal> refusals) {
  for (const Refusal& refusal : refusals) {
    // The first matching row wins. A status that is not in the list shows nothing, and the false
    // result lets the caller report the failure as unanswered.
    if (refusal.status != status) continue;
    Notice(Text(refusal.key), refusal.to_top ? Dialog::Callback(GoToTop) : nullptr);
    return true;
  }
  return false;
}

// A club below the level that opens the cups is told what opens them, as their locked entry says, where the refusal's
// code alone would say that the cup is not being played.
bool RefusedAsLocked(const Network::Message& message) {
  // The rule is looked up from the status together with the command, the squad name and the user
  // data of the reply, so the same status can give a different rule for another request.
  const Network::ErrorRule rule =
      Network::ErrorRule::For(message.mStatusCode, message.mCommand, message.mSquadCame, message.mUserData.get());
  // Only a rule whose text takes the unlock condition counts as a lock. For other rules false is
  // returned before a notice is shown, which leaves the reply free for Refused.
  if (rule.argument != Network::ErrorRule::Argument::kUnlockCondition) return false;
  Notice(rule.Text(message.mStatusCode));
  return true;
}

// When a past cup began, in the device's time; the earliest time there is for a cup without its schedule.
platform::DateTime StartOf(const CupResult& result) {
  // A result without a type or schedule still passes through: the fallbacks are looked up like
  // real values, and if no row comes back the text stays empty.
  const int kind = result.cup_type.value_or(0);
  const int id = result.target_schedule_value.value_or(-1);
  std::string text;
  int zone = 0;
  if (kind == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    // The comma joins both assignments into the one statement that the if governs, so text and
    // zone are set together or not at all. Challenge cups are dated by start_at, the other two
    // kinds by the opening of their entry.
    if (const auto row = ChallengeCupScheduleDataManager::Get(id)) text = row->start_at, zone = row->time_zone_type;
  } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    if (const auto row = CupScheduleDataManager::Get(id)) text = row->entry_start_at, zone = row->time_zone_type;
  } else if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    if (const auto row = RegulationCupScheduleDataManager::Get(id))
      text = row->entry_start_at, zone = row->time_zone_type;
  }
  platform::DateTime start;
  // An empty or unreadable text gives the default time, which NewestFirst then sorts to the end of
  // the list.
  if (text.empty() || !platform::DateTime::TryParse(text, start)) return platform::DateTime();
  // Schedules carry their own time zone types, so the times are converted before they can be
  // compared with one another.
  return CupScene::getTimeUserTimeZone(zone, start);
}

void NewestFirst(std::vector<std::shared_ptr<CupResult>>& results) {
  if (results.size() < 2) return;
  // The sort is stable, so cups that began at the same moment keep the order in which the reply
  // listed them. A null entry is given the default time and goes last together with the undated
  // ones.
  std::ranges::stable_sort(results, [](const auto& a, const auto& b) {
    const platform::DateTime first = a ? StartOf(*a) : platform::DateTime();
    const platform::DateTime second = b ? StartOf(*b) : platform::DateTime();
    // The comparison must stay strict: with >= two equal times would each come before the other,
    // which std::stable_sort does not allow.
    return first > second;
  });
}

}  // namespace

// Handles the replies to the hub's own requests by command. True means that the reply has been
// dealt with here, by a new state, a further request or a notice; false leaves the failure to the
// caller, even where the hub's state has already been set back.
bool CupScene::CallbackMessage(Network::Message& message) {
  // A reference to the static pointer and not a copy of it, because GetPossibilityCup below stores
  // new data through SetCurrentCupData and reads it through this same name straight afterwards.
  const auto& cup = GameStateManager::mCurrentCupData;
  const StatusCode status = message.mStatusCode;
  // Used wherever a request ends without leading on. The cases below also read m_prevState to
  // learn which screen the request came from.
  const auto back = [this] { SetStateAndObj(m_prevState); };
  const CUP_TYPE panel_type = PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID);
  const int panel_cup_id = PanelEntry(m_cupSelectPanelIdList, m_cupSelectPanelId, 0);

  switch (message.mCommand) {
    case Network::Command::GetCupInfo: {
      if (message.mIsSuccess) {
        const auto reply = message.As<Network::MessageGetCupInfo>();
        // A challenge cup opened without an entry has nothing to show: as if it were not open.
        if (!m_selectCurrentCup || !reply->mCurrentCupResult) {
          Notice(Text("MSG_CUPMENU_D_06"));
          back();
          return true;
        }
        // The scene and the shared cup data hold the same result object, so a change made through
        // one is seen through the other.
        m_nowCupResult = reply->mCurrentCupResult;
        cup->mCurrentResult = m_nowCupResult;
        // The selection takes over the standing the server reports, since a later opponent request
        // is sent with these three values. A challenge cup keeps the phase it already had.
        m_selectCurrentCup->cup_type = m_nowCupResult->cup_type.value_or(0);
        m_selectCurrentCup->target_schedule_value = m_nowCupResult->target_schedule_value;
        if (panel_type != CUP_TYPE::CHALLENGE_CUP)
          m_selectCurrentCup->target_phase_id = m_nowCupResult->target_phase_id;
        // When the reply brings new table versions, the tables are set up first and the step to
        // the phases or the menu is not taken here, as it would run on the old ones.
        if (message.mHasMasterVersions) {
          GameTotalDataManager::GetInstance()->SetupAll(message.mMasterVersions, true);
          m_isSetupMasterCup = true;
        } else {
          NextAfterGetCupInfo();
        }
        return true;
      }
      // A prize is still waiting. The state is deliberately not set back: the reply to this
      // request uses m_prevState to decide which request to repeat.
      if (status == StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN) {
        Network::Send<Network::MessageGetPossibilityCup>(Bind(&CupScene::CallbackMessage));
        return true;
      }
      // The notice is raised before the state goes back, and the state goes back for unlisted
      // statuses too; only the return value tells the two apart.
      const bool answered = Refused(status, {{StatusCode::CUP_NOT_OPEN, "MSG_CUPMENU_D_06"},
                                             {StatusCode::NOT_PHASE_OPEN, "MSG_CUPMENU_D_19"},
                                             {StatusCode::CUP_SCHEDULE_NOT_FOUND, "MSG_CUPMENU_D_06", true}});
      back();
      return answered;
    }

    case Network::Command::GetCupMatchOpponent: {
      if (message.mIsSuccess) {
        const auto reply = message.As<Network::MessageGetCupMatchOpponent>();
        // The request fails without the opponent's club, deck or standing, so all three are here.
        cup->mOpponentData =
            std::make_shared<OpponentData>(reply->mOpponent->other_user->GetConvertUserData(),
                                           reply->mOpponent->user_team, reply->mOpponent->user_footballers);
        cup->mTutorialClubData = nullptr;
        cup->mOpponentResult = reply->mOtherResult;
        cup->mCurrentResult = m_nowCupResult;
        cup->mTransactionKey = reply->mTransactionKey;
        SceneChanger::Instance()->SceneChange(SceneName::MATCH, true);
        GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
        MatchSceneData::GetInstance()->m_OpponentOtherUser = reply->mOpponent->other_user;
        back();
        return true;
      }
      // As for GetCupInfo, the prize is fetched first and the opponent is asked for again from the
      // GetPossibilityCup case.
      if (status == StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN) {
        Network::Send<Network::MessageGetPossibilityCup>(Bind(&CupScene::CallbackMessage));
        return true;
      }
      // The lock has to be asked first. The || stops at the first notice shown, so one reply
      // cannot raise both the unlock text and a plain refusal.
      const bool answered =
          RefusedAsLocked(message) || Refused(status, {{StatusCode::CUP_BYE_PER_NOT_MATCH, "MSG_CUPTOP_D_NO_MATCHING"},
                                                       {StatusCode::CUP_USER_NOT_JOINED, "MSG_CUPTOP_D_03"},
                                                       {StatusCode::CUP_NOT_OPEN, "MSG_CUPMENU_D_06"},
                                                       {StatusCode::NOT_PHASE_OPEN, "MSG_CUPMENU_D_19"},
                                                       {StatusCode::CUP_SCHEDULE_NOT_FOUND, "MSG_CUPMENU_D_06", true}});
      back();
      return answered;
    }

    case Network::Command::GetPossibilityCup: {
      if (!message.mIsSuccess) {
        back();
        return false;
      }
      // Stored before anything is decided, so that both the check below and the INIT state work
      // from the new data.
      GameStateManager::SetCurrentCupData(message.As<Network::MessageGetPossibilityCup>()->Possibility());
      const auto& finished = cup->mPossibilityCup->finished_cup_result;
      // Only a finished cup in which a match was played is worth announcing. The change to INIT
      // waits for the notice to be answered, and the interrupted request is dropped.
      if (std::ranges::any_of(finished, [](const auto& result) { return result && result->IsPlayMatch(); })) {
        Notice(Text("MSG_PHASEMENU_D_02"), Bind([this](Ref<Dialog>, int) { SetStateAndObj(STATE::INIT); }));
        return true;
      }
      // Nothing to announce after all: the interrupted request again.
      if (m_prevState == STATE::CUP_MENU && m_selectCurrentCup) {
        // From the cup menu the interrupted request was the search for an opponent; from anywhere
        // else it was the cup's standing. Either reply comes back into this method, with its own
        // command.
        Network::Send<Network::MessageGetCupMatchOpponent>(
            Bind(&CupScene::CallbackMessage), m_selectCurrentCup->cup_type, m_selectCurrentCup->target_schedule_value,
            m_selectCurrentCup->target_phase_id);
      } else {
        Network::Send<Network::MessageGetCupInfo>(Bind(&CupScene::CallbackMessage), static_cast<int>(panel_type),
                                                  panel_cup_id);
      }
      return true;
    }

    case Network::Command::GetCupRankUsers: {
      // A failure sets a chosen past challenge cup's list back to its choice, so that it neither sends again nor
      // stays covered.
      const auto error_tail = [this, &back] {
        if (m_prevState == STATE::OLD_RANK_SELECT_CHALLENGE && e_oldRankSelectChallenge)
          e_oldRankSelectChallenge->SetState(CupOldRankSelectChallenge::STATE::MAIN);
        back();
      };
      if (message.mIsSuccess) {
        const auto reply = message.As<Network::MessageGetCupRankUsers>();
        // Past rankings are shown for requests from any state but the cup menu, and from the cup
        // menu too when an ended phase is selected. What remains is the running phase's ranking,
        // handled further down.
        if (m_prevState != STATE::CUP_MENU || m_isSelectEndPhasePanel) {
          if (e_oldRanking) {
            if (!reply->mCupRankings) {
              Notice(Text("MSG_CUPTOP_D_04"));
              error_tail();
              return true;
            }
            // Stays 0 for an ended phase of the current cup, or without a result. Otherwise it is
            // the centred card of the list the cup was chosen from; normal and regulation cups
            // share one list.
            int panel_index = 0;
            if (reply->mCupResult && !m_isSelectEndPhasePanel) {
              const int kind = reply->mCupResult->cup_type.value_or(0);
              panel_index =
                  kind == static_cast<int>(CUP_TYPE::NORMAL_CUP) || kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)
                      ? CenterPanel(OBJ::OBJ_OLD_RANK_SELECT_CUP)
                      : CenterPanel(OBJ::OBJ_OLD_RANK_SELECT_CHALLENGE);
            }
            // The result is stamped with the phase that was asked for, whatever phase the reply
            // carries, and this must happen before Setup reads it.
            if (reply->mCupResult) reply->mCupResult->target_phase_id = m_oldRankTargetPhaseId;
            e_oldRanking->Setup(reply->mCupResult, reply->mCupRankings, reply->mRankingTotalPage, reply->mPage,
                                reply->mIsOwnRank, panel_index);
          }
          StartFadeOut(STATE::OLD_RANK_RANKING);
          return true;
        }
        // On this path m_prevState is CUP_MENU, so there is no challenge list to set back and
        // plain back() is enough.
        if (!reply->mCupRankings) {
          Notice(Text("MSG_CUPTOP_D_04"));
          back();
          return true;
        }
        if (e_nowRanking) {
          // A reply without a standing leaves the known one in place, and the menu's rank below is
          // then taken from that.
          if (reply->mCupResult) m_nowCupResult = reply->mCupResult;
          e_nowRanking->Setup(reply->mCupResult, reply->mCupRankings, reply->mRankingTotalPage, reply->mPage,
                              reply->mIsOwnRank, 0);
        }
        if (e_CupMenuPanel && m_nowCupResult)
          e_CupMenuPanel->SetRank(m_nowCupResult->GetRanking(m_nowCupResult->GetCurrentPhase()));
        if (panel_type == CUP_TYPE::NORMAL_CUP && e_CupMenuPanelGradeInfo && m_selectCurrentCup && m_nowCupResult) {
          const int centre = CenterPanel(OBJ::OBJ_TOP);
          // A centre outside the list is looked up as -1 instead of being used as an index. With
          // three cards, for example, a centre of 3 gives -1, and the block below needs a row to
          // have been found.
          const auto schedule =
              CupScheduleDataManager::Get(centre >= 0 && centre < static_cast<int>(m_cupSelectPanelIdList.size())
                                              ? m_cupSelectPanelIdList[static_cast<size_t>(centre)]
                                              : -1);
          const auto phase = CupPhaseDataManager::Get(m_selectCurrentCup->target_phase_id.value_or(-1));
          // The grade panel is refreshed only for an in-country cup, and only if the selected
          // phase is the one the panel is showing; otherwise another phase's rank would be written
          // onto it.
          if (schedule && phase && schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY) &&
              phase->phase_number == m_phasePanelNum) {
            e_CupMenuPanelGradeInfo->SetNormalCupInfo(schedule, phase->phase_number, m_phasePanelNum, phase,
                                                      m_nowCupResult->GetRanking(phase->phase_number),
                                                      m_nowCupResult->target_rank_group);
          }
        }
        StartFadeOut(STATE::NOW_RANKING);
        return true;
      }
      if (status == StatusCode::CUP_SCHEDULE_NOT_FOUND) {
        Notice(Text("MSG_CUPTOP_D_04"));
        error_tail();
        return true;
      }
      if (status == StatusCode::RANKING_AGGREGATING) {
        // The name is built from the values remembered when the request was sent. Rows named
        // "Spring" and "Final" give "Spring Final"; a challenge cup is named by its schedule
        // alone, and a row that is not found adds no name.
        std::string name;
        const int kind = m_send_get_cup_rank_users_type;
        const int schedule = m_send_get_cup_rank_users_schedule_id;
        const int phase = m_send_get_cup_rank_users_phase_id.value_or(-1);
        if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
          const auto s = CupScheduleDataManager::Get(schedule);
          const auto p = CupPhaseDataManager::Get(phase);
          name = (s ? s->name : "") + " " + (p ? p->name : "");
        } else if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
          const auto s = RegulationCupScheduleDataManager::Get(schedule);
          const auto p = RegulationCupPhaseDataManager::Get(phase);
          name = (s ? s->name : "") + " " + (p ? p->name : "");
        } else if (kind == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
          if (const auto s = ChallengeCupScheduleDataManager::Get(schedule)) name = s->name;
        }
        Notice(Utility::StringFormat(Text("MSG_CUPMENU_D_21"), name));
        error_tail();
        return true;
      }
      // Every other failure sets the challenge list back too, as its choice would otherwise be sent again at once.
      error_tail();
      return false;
    }

    case Network::Command::GetUserCupResults: {
      // Having no record is an ordinary answer here: it opens the same screen with both lists
      // empty.
      if (message.mIsSuccess || status == StatusCode::CUP_NOT_RECORD) {
        // Cleared in both cases, so that cups from an earlier visit are neither kept nor added
        // twice.
        m_oldCupResultNormal.clear();
        m_oldCupResultChallenge.clear();
        if (message.mIsSuccess) {
          for (const auto& result : message.As<Network::MessageGetUserCupResults>()->mCupResults) {
            // Null entries are dropped. Everything that is not a challenge cup goes into the
            // normal list, including regulation cups and a result without a type, since an empty
            // optional does not equal a value.
            if (!result) continue;
            (result->cup_type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP) ? m_oldCupResultChallenge
                                                                           : m_oldCupResultNormal)
                .push_back(result);
          }
          NewestFirst(m_oldCupResultNormal);
          NewestFirst(m_oldCupResultChallenge);
        }
        StartFadeOut(STATE::OLD_RANK_TOP);
        if (const Ref<MenuCommon> menu = MenuCommon::Instance())
          menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
        return true;
      }
      back();
      return false;
    }

    default:
      return false;
  }
}

// Chooses the next screen from the standing just stored in m_nowCupResult, so it must run after
// that has been set.
void CupScene::NextAfterGetCupInfo() {
  if (const Ref<MenuCommon> menu = MenuCommon::Instance())
    menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
  const bool challenge = m_cupSelectPanelId >= 0 &&
                         m_cupSelectPanelId < static_cast<int>(m_cupSelectPanelTypeList.size()) &&
                         m_cupSelectPanelTypeList[static_cast<size_t>(m_cupSelectPanelId)] == CUP_TYPE::CHALLENGE_CUP;
  // A challenge cup skips the choice of a phase and goes straight to its menu, before the test for
  // a lost cup is reached.
  if (challenge) return StartFadeOut(STATE::CUP_MENU);
  // A missing standing is treated like one that is not lost: the phases are opened.
  if (!m_nowCupResult || !m_nowCupResult->IsLost()) return StartSlideOut(OBJ::OBJ_TOP, STATE::PHASE_SELECT);
  // m_prevState is read when the notice is answered, not when it is raised.
  TellOutOfCup([this] { SetStateAndObj(m_prevState); });
}

// Out of the cup: the entered cup's badge goes quiet.
void CupScene::TellOutOfCup(std::function<void()> then) {
  // Set and saved before UpdateBadgeInfo, so that the badge is refreshed with the new value
  // already in place.
  SaveDataManager::Data()->m_IsLostEntryCup = true;
  SaveDataManager::Save();
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->UpdateBadgeInfo();
  Notice(Text("MSG_CUPMENU_D_05"), Bind([then = std::move(then)](Ref<Dialog>, int) {
           // The flag is tested again on the answer, as it may have been reset while the notice
           // was open; it is then saved once more before the caller's step runs.
           if (!SaveDataManager::Data()->m_IsLostEntryCup) {
             SaveDataManager::Data()->m_IsLostEntryCup = true;
             SaveDataManager::Save();
           }
           then();
         }));
}

// At rest means no dialog, no request under way, no automatic scroll and no fade. The clock's
// refreshes wait for this, so that they do not change the state in the middle of something else.
bool CupScene::IsAtRest() const {
  return !DialogManager::GetInstance()->IsExistDialogAll() && NetworkManager::mInstance()->m_ProcessCount() == 0 &&
         !IsActAutoScroll() && !(Fader::IsInstance() && Fader::Instance()->IsFade());
}

void CupScene::FollowClock() {
  if (!IsAtRest()) return;
  // Cleared only after the check above. A call that comes while the hub is busy leaves the flag as
  // it was, so the turn of the clock is not lost.
  m_clockTurned = false;
  SetStateAndObj(STATE::WAIT_RESPONSE);
  Network::Send<Network::MessageGetPossibilityCup>(Bind(&CupScene::OnPossibilityAgain));
}

// The strip is made again as on an entry: a phase that was decided meanwhile is announced first.
bool CupScene::OnPossibilityAgain(Network::Message& message) {
  // The reply can arrive after the scene's node is gone. It then counts as handled, and nothing of
  // the scene is touched.
  if (!node()) return true;
  if (!message.mIsSuccess) {
    // FollowClock left the hub in WAIT_RESPONSE, so a failure has to bring the strip back itself.
    SetStateAndObj(STATE::CUP_SELECT);
    return false;
  }
  GameStateManager::SetCurrentCupData(message.As<Network::MessageGetPossibilityCup>()->Possibility());
  SetStateAndObj(STATE::INIT);
  return true;
}

// Unlike FollowClock this sets no waiting state: the phases stay on screen during the request, so
// the reply must check whether they are still shown.
void CupScene::FollowClockOnPhases() {
  if (!IsAtRest() || !m_selectCurrentCup) return;
  m_clockTurned = false;
  // Each turn of the clock allows one repeat after a waiting prize. The reset is made here and not
  // in AskCupInfoForPhases, which the repeat itself also calls.
  m_phasesAskedAgain = false;
  AskCupInfoForPhases();
}

void CupScene::AskCupInfoForPhases() {
  const CUP_TYPE panel_type = PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID);
  Network::Send<Network::MessageGetCupInfo>(Bind(&CupScene::OnCupInfoAgain), static_cast<int>(panel_type),
                                            PanelEntry(m_cupSelectPanelIdList, m_cupSelectPanelId, 0));
}

// The answer is taken as a tap on the cup's card takes it: a prize that waits is received through the cups' state,
// and the standing asked once more; a club that is out of the cup is told so. Where the phases cannot show what came
// (a phase decided meanwhile, to be announced, the cup no longer open to the club, or changed tables), the hub is
// made anew, as on an entry.
bool CupScene::OnCupInfoAgain(Network::Message& message) {
  if (!node()) return true;
  // Taken once on arrival. A player who has left the phases by then is not pulled out of the
  // screen they went to.
  const bool here = m_nowState == STATE::PHASE_SELECT;
  // Raises the flag that FollowClock clears and, if the phases were showing, returns to the strip.
  const auto hub_anew = [this, here] {
    m_clockTurned = true;
    if (here) SetStateAndObj(STATE::CUP_SELECT);
  };
  const StatusCode status = message.mStatusCode;
  // std::exchange returns the old value, so the first waiting prize gives false and is followed
  // up, while a second gives true and falls through to the list below. It stands last so that the
  // one repeat is not used up when another condition fails.
  if (status == StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN && here && !std::exchange(m_phasesAskedAgain, true)) {
    Network::Send<Network::MessageGetPossibilityCup>(Bind([this](Network::Message& possibility) {
      if (!node()) return true;
      // The phases stay as they were, and the failure is left to the caller.
      if (!possibility.mIsSuccess) return false;
      const auto& info = possibility.As<Network::MessageGetPossibilityCup>()->Possibility();
      GameStateManager::SetCurrentCupData(info);
      const auto& finished = GameStateManager::mCurrentCupData->mPossibilityCup->finished_cup_result;
      const bool announce =
          std::ranges::any_of(finished, [](const auto& result) { return result && result->IsPlayMatch(); });
      // An announcement goes through INIT, but only while the phases are still showing. If they
      // were left meanwhile, the new data is kept and nothing more is asked.
      if (announce || m_nowState != STATE::PHASE_SELECT) {
        if (m_nowState == STATE::PHASE_SELECT) SetStateAndObj(STATE::INIT);
        return true;
      }
      AskCupInfoForPhases();
      return true;
    }));
    return true;
  }
  // These refusals mean that the phases on screen no longer hold. Any other failure returns false
  // just below and leaves them as they are.
  constexpr StatusCode kHubAnew[] = {StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN, StatusCode::CUP_NOT_OPEN,
                                     StatusCode::NOT_PHASE_OPEN, StatusCode::CUP_SCHEDULE_NOT_FOUND};
  if (!message.mIsSuccess && std::ranges::find(kHubAnew, status) == std::end(kHubAnew)) return false;
  const auto reply = message.mIsSuccess ? message.As<Network::MessageGetCupInfo>() : nullptr;
  // A listed refusal arrives here as a null reply, so it shares this way out with a reply that has
  // no standing and one that brings new tables.
  if (!reply || !reply->mCurrentCupResult || !m_selectCurrentCup || message.mHasMasterVersions) {
    hub_anew();
    return true;
  }
  m_nowCupResult = reply->mCurrentCupResult;
  GameStateManager::mCurrentCupData->mCurrentResult = m_nowCupResult;
  m_selectCurrentCup->cup_type = m_nowCupResult->cup_type.value_or(0);
  m_selectCurrentCup->target_schedule_value = m_nowCupResult->target_schedule_value;
  if (PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID) != CUP_TYPE::CHALLENGE_CUP)
    m_selectCurrentCup->target_phase_id = m_nowCupResult->target_phase_id;
  // The standing is stored even when the player has moved on; only the drawing of the phases and
  // the notice are skipped.
  if (!here) return true;
  // Comes after the fields above are set, so that the panel is made from the new standing. A club
  // that is out sees its notice over it, and the hub is made anew once that is answered.
  SetPhasePanel();
  if (m_nowCupResult->IsLost()) TellOutOfCup(hub_anew);
  return true;
}
