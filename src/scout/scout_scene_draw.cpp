// The draw and what follows it: the reveal, the step notice, the bonus, the results, the retry, the acceptance and the
// release of a drawn footballer.

#include "api/command.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "scout/reveal/scout_director_controller.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "squad/profile/profile_window.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

using State = ScoutScene::State;
using Step = ScoutScene::InternalState;
using SceneName = SceneChanger::SceneName;

namespace {

using ButtonType = BaseDialog::ButtonType;
using Results = std::vector<std::shared_ptr<GachaResult>>;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The two payout codes that mark a bonus. The counts and the all-footballer, all-item and mixture
// tests below leave such results out: ten footballers drawn with one bonus item count as 10
// footballers and 0 items, and not as a mixture.
bool IsBonus(const GachaResult& result) {
  return result.gacha_result == ScoutScene::AddFootballerToBox3() || result.gacha_result == ScoutScene::AddItemToBox2();
}

}  // namespace

// ---- Result operations

std::shared_ptr<OwnedFootballerData> ScoutScene::GetOwnedFootballerData(const std::shared_ptr<GachaResult>& result,
                                                                        bool my_ticket, bool is_day_free) {
  // An item result or a null one has no footballer record, so callers must expect null here.
  if (!result || !IsCategoryFootballer(result->target_type)) return nullptr;
  const auto user = GameStateManager::mUserData.mValue();
  int footballer = result->target_value;
  // A fully grown footballer's value names his row, not the footballer.
  if (result->target_type == TargetTypeMaxFootballer()) {
    // Without the row there is no footballer id to use, and the row number must not be passed on
    // in its place.
    const auto max = MaxFootballerDataManager::Get(result->target_value);
    if (!max) return nullptr;
    footballer = max->pc_footballer_id;
  }
  // The record is built for display and pricing only: its own id is 0, and so is the user id while
  // no user data is loaded.
  const auto record =
      std::make_shared<OwnedFootballerData>(0, user ? user->user_id : 0, OwnedFootballerType::Pc, footballer);
  // A draw on the user's own ticket and a free daily draw are set up in the same way, so one flag
  // covers both.
  record->SetupUserGachaResult(result, my_ticket || is_day_free);
  // A record without master data is answered as null. Callers such as procReleaseConfirm can
  // therefore dereference commonData after a null check on the record alone.
  return record->commonData ? record : nullptr;
}

// Null for a footballer result or a null one, so procRetry can use it to test whether an item can
// be shown.
std::shared_ptr<ItemData> ScoutScene::GetItemData(const std::shared_ptr<GachaResult>& result) {
  return result && IsCategoryItem(result->target_type) ? ItemDataManager::Get(result->target_value) : nullptr;
}

// An empty draw answers false. Null entries and bonuses are passed over, so a list that holds
// nothing else answers true here and in IsGachaResultAllItem alike.
bool ScoutScene::IsGachaResultAllPlayer(const Results& results) {
  if (results.empty()) return false;
  for (const auto& result : results)
    if (result && !IsBonus(*result) && !IsCategoryFootballer(result->target_type)) return false;
  return true;
}

bool ScoutScene::IsGachaResultAllItem(const Results& results) {
  if (results.empty()) return false;
  for (const auto& result : results)
    if (result && !IsBonus(*result) && !IsCategoryItem(result->target_type)) return false;
  return true;
}

// Stops at the first result by which both kinds have been seen. An empty draw, or one of a single
// kind, is no mixture.
bool ScoutScene::IsGachaResultMixture(const Results& results) {
  bool footballer = false, item = false;
  for (const auto& result : results) {
    if (!result || IsBonus(*result)) continue;
    footballer = footballer || IsCategoryFootballer(result->target_type);
    item = item || IsCategoryItem(result->target_type);
    if (footballer && item) return true;
  }
  return false;
}

int ScoutScene::GetGachaResultPlayerCount(const Results& results) {
  return static_cast<int>(std::ranges::count_if(results, [](const auto& result) {
    return result && !IsBonus(*result) && IsCategoryFootballer(result->target_type);
  }));
}

int ScoutScene::GetGachaResultItemCount(const Results& results) {
  return static_cast<int>(std::ranges::count_if(
      results, [](const auto& result) { return result && !IsBonus(*result) && IsCategoryItem(result->target_type); }));
}

// The answer has three forms: a label, an empty string for items whose destination gets no label,
// and nullopt for codes not listed here, which include the two bonus codes. Callers have to keep
// the last two apart.
std::optional<std::string> ScoutScene::GetPayeeText(int gacha_result) {
  if (gacha_result == AddFootballerToUserFootballer()) return Text("MSG_COMMON_B_RESERVE");
  if (gacha_result == AddFootballerToClubHouse()) return Text("MSG_COMMON_B_CLUBHOUSE");
  if (gacha_result == AddFootballerToBox() || gacha_result == AddFootballerToBox2())
    return Text("MSG_COMMON_T_PRESENTBOX");
  if (gacha_result == AddItemToStacks() || gacha_result == AddItemToBox1()) return std::string();
  return std::nullopt;
}

// The base price plus what the level's row adds. With a base of 100 and a row for level 5 that
// adds 40, the price is 140. At level 1, or when the level has no row, the base price stands
// alone.
int ScoutScene::getPlayerSellPrice(const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (!footballer || !footballer->pcData) return 0;
  int price = footballer->pcData->other_sell_price;
  if (footballer->level > 1) {
    if (const auto level = FootballerLevelDataManager::TryGet(footballer->pcData->rarity_id, footballer->level))
      price += level->add_sell_price;
  }
  return price;
}

// Unlike the price, the medals do not grow with the level.
int ScoutScene::getPlayerSellMedal(const std::shared_ptr<OwnedFootballerData>& footballer) {
  return footballer && footballer->pcData ? footballer->pcData->other_sell_medal : 0;
}

// mElevenCount is set to the full size when the reveal ends and back to 0 when a draw or a retry
// starts. The test for an empty list is needed because 0 >= 0 would otherwise count as revealed.
bool ScoutScene::AllRevealed() const {
  const auto& results = m_messanger->mGachaResults();
  return !results.empty() && mElevenCount >= std::ssize(results);
}

// The countdown runs while a retry is still open, which either the retry status or a transaction
// key shows. The deadline needs the schedule's time zone, so without a schedule the timer is
// turned off.
void ScoutScene::SetRetryCountdown() {
  const auto schedule = SelectedSchedule();
  if (m_messanger->HaveRetryGachaStatus() || !m_messanger->mTransactionKey().empty()) {
    if (!schedule) return m_messanger->TimerOff();
    m_messanger->TimerSetLimitRetry(m_messanger->mRetryEndTime(), schedule->time_zone_type);
    m_messanger->TimerStart();
  } else {
    m_messanger->TimerOff();
  }
}

// The end of a step takes precedence over the retry deadline, which is used only when the gacha
// has no step end time or the selection is incomplete.
void ScoutScene::SetStepCountdown() {
  const auto gacha = SelectedGacha();
  const auto schedule = SelectedSchedule();
  if (gacha && schedule && !gacha->step_end_time.empty()) {
    m_messanger->TimerSetLimitStepUp(gacha->step_end_time, schedule->time_zone_type);
    m_messanger->TimerStart();
  } else {
    SetRetryCountdown();
  }
}

// ---- Buttons

void ScoutScene::GachaStart(bool continued) {
  // A press while a header window is open is ignored and leaves every state as it was.
  if (HeaderWindowOpen()) return;
  SetHeaderButtonEnable(false);
  m_beforeState = m_nowState;
  if (continued && !m_messanger->mTransactionKey().empty()) {
    // The shown draw is accepted before the next one.
    m_nextState = State::SEND;
    // m_requestState is a queue of one: procSend takes it out once the acceptance is through and
    // moves there, so this path runs SEND, then VERSION_CHECK, then the new draw.
    m_requestState = State::VERSION_CHECK;
  } else {
    m_nextState = State::VERSION_CHECK;
  }
  // Both start again at the first result, since they refer to the list that the new draw replaces.
  mElevenNo = mElevenCount = 0;
}

void ScoutScene::ClickOkButton(bool _is_se) {
  if (HeaderWindowOpen()) return;
  m_beforeState = m_nowState;
  // Chooses what follows the acceptance. A draw of several results with retries left returns to
  // the results, otherwise a bonus not yet shown comes next. With nothing queued, procSend goes
  // back to the top.
  if (const auto schedule = SelectedSchedule()) {
    if (m_messanger->mOriginalGachaResults().size() > 1 && !m_messanger->mTransactionKey().empty() &&
        m_messanger->mRetryNum() < schedule->retry_num) {
      m_requestState = State::RESULT;
    } else if (const auto drawn = DrawnStep();
               drawn && !drawn->addition_item_data.empty() && !m_additionScoutReview && !m_retryAdditionClose) {
      // The bonus once, not again after its panel has been closed.
      m_requestState = State::BONUS;
    }
  }
  // SEND is also right for a draw without a transaction key: procSend then sends no command and
  // only moves on to what is queued.
  m_nextState = State::SEND;
  if (_is_se) Sound::PlayDecideSE();
}

// RETRY only asks for confirmation; the new draw is sent in RETRY_GO.
void ScoutScene::ClickRetryButton() {
  if (HeaderWindowOpen()) return;
  m_beforeState = m_nowState;
  m_nextState = State::RETRY;
  Sound::PlayDecideSE();
}

// Releases one result out of several. The index has to be stored before the shared handler runs,
// because the confirmation, the command and the removal all read mSellNo.
void ScoutScene::ClickReleaseButton(int sell_no) {
  if (m_nowState != State::RESULT) return;
  mSellNo = sell_no;
  ClickReleaseButton();
}

void ScoutScene::ClickReleaseButton() {
  if (HeaderWindowOpen()) return;
  m_beforeState = m_nowState;
  if (SelectedGacha()) {
    m_nextState = State::RELEASE_CONFIRM;
    const auto& results = m_messanger->mGachaResults();
    // Queues the results when something will be left to show. Releasing one of ten leaves nine, so
    // procReleased returns to them; a single footballer with no bonus due queues nothing, and
    // procReleased leads back to the lottery.
    if (!results.empty() && (results.size() > 1 || IsBonusDue())) m_requestState = State::RESULT;
  }
  Sound::PlayDecideSE();
}

// True means that the next state has been set here and the caller must not choose another. Outside
// BONUS, a step with a bonus refuses the return but keeps mRetryBack, so that a later call can
// still make it.
bool ScoutScene::RetryScoutReturn() {
  if (!mRetryBack) return false;
  if (m_nowState != State::BONUS) {
    if (const auto step = SelectedStep(); step && !step->addition_item_data.empty()) return false;
  }
  m_nextState = State::TOP;
  m_back = true;
  mRetryBack = false;
  return true;
}

// Called by the director at the end of the reveal. It only marks the end; procAcquisition takes
// the reveal down on its next pass, not inside the director's own callback.
void ScoutScene::ScoutDirectorCallback() {
  if (!m_messanger->mGachaResults().empty()) mElevenCount = static_cast<int>(m_messanger->mGachaResults().size());
  m_internalState = Step::TERM;
}

// A retry needs all of these at once: an open transaction, a try left and time left. With
// retry_num at 3, an mRetryNum of 2 still passes and 3 does not.
bool ScoutScene::IsRetryScout() const {
  const auto schedule = SelectedSchedule();
  return schedule && !m_messanger->mTransactionKey().empty() && m_messanger->mRetryNum() < schedule->retry_num &&
         m_messanger->TimerGetElapsedLimit(true) > platform::TimeSpan();
}

// ---- States

void ScoutScene::procVersionCheck() {
  // INIT masks the pages and asks for the versions, MAIN reads the outcome. The result page comes
  // up only if a draw has already been shown on it.
  if (m_internalState == Step::INIT) {
    if (const auto detail = GetScoutDetail()) detail->SetMask(true);
    if (const auto result = GetScoutResult(); result && m_resulted) {
      ShowPage(SCENE_RESULT, true);
      result->SetMask(true);
    }
    m_messanger->GetMasterVersions();
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (m_messanger->mSuccess()) {
      m_nextState = State::DAYFREE_CHECK;
    } else {
      // TERM has no branch in this method, so the failure is handled once and not again on a
      // further pass.
      m_internalState = Step::TERM;
      m_nextState = State::ERROR;
    }
  }
}

// Sends nothing when no gacha is selected. Without save data the draw goes out as one that uses no
// tickets.
void ScoutScene::SendSelectedDraw(bool day_free) {
  if (const auto gacha = SelectedGacha()) {
    const bool tickets = SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket;
    m_messanger->PlayGacha(gacha->gacha_schedule_id, gacha->step, day_free, tickets ? 1 : 0);
  }
}

// Shared by the first draw and the retry. When it answers false it has already chosen the next
// state, ERROR or TOP, so the caller must return without setting its own.
bool ScoutScene::TakeDrawReply() {
  m_internalState = Step::TERM;
  if (!m_messanger->mSuccess()) {
    m_nextState = State::ERROR;
    return false;
  }
  if (!m_messanger->mDrawnResults()) {
    // A reply without results reveals nothing, not even the last draw's: the list is loaded again.
    m_nextState = State::TOP;
    m_back = true;
    return false;
  }
  return true;
}

void ScoutScene::procReceive() {
  if (m_internalState == Step::INIT) {
    // Returning while still in INIT means that the wait is repeated on the next pass, and nothing
    // is loaded or sent before it is over.
    if (WaitForTeam()) return;
    // The reveal and its build-up load while the draw is sent.
    SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_CONTROLLER);
    SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_A);
    m_directorLoad = true;
    SendSelectedDraw(m_IsSelectGachaDayFree);
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (!TakeDrawReply()) return;
    startFadeOut();
    // The scenes of the reveal that the draw chooses load while the screen fades out, and not behind the black.
    GiveTheDrawToTheReveal();
    // Set only after the reply, because the transaction key that decides about the countdown
    // belongs to the draw just made.
    SetRetryCountdown();
    m_nextState = State::ACQUISITION;
  }
}

bool ScoutScene::GiveTheDrawToTheReveal() {
  // May be called repeatedly: once the director has the draw, further calls change nothing.
  // procReceive tries first and ignores a false answer, since procAcquisition tries again until
  // the controller scene is loaded.
  if (m_director) return true;
  const auto changer = SceneChanger::Instance();
  if (!changer->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER)) return false;
  const Ref<Node> root = changer->GetScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
  const Ref<ScoutDirectorController> director = root ? root->Get<ScoutDirectorController>() : nullptr;
  const auto& results = m_messanger->mGachaResults();
  // The reveal starts only with a valid current result, so an empty list or a null entry never
  // reaches the director.
  if (!director || mElevenNo < 0 || mElevenNo >= std::ssize(results) || !results[mElevenNo]) return false;
  // The run begins at once, so that its parts are set up while the screen fades out to it.
  if (!changer->IsActive(SceneName::SCOUT_DIRECTOR_CONTROLLER))
    changer->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
  m_director = director;
  // The director gets the whole list, not just the current result, and reports the end through the
  // callback.
  director->Init(results, Bind([this] { ScoutDirectorCallback(); }), ScoutDirectorController::Part::A);
  return true;
}

void ScoutScene::procAcquisition() {
  if (m_internalState == Step::INIT) {
    const auto changer = SceneChanger::Instance();
    if (!changer->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER)) return;
    if (!changer->IsActive(SceneName::SCOUT_DIRECTOR_CONTROLLER))
      changer->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
    // The draw is handed over here if the scene was not yet loaded in procReceive. Whether the
    // director is ready is asked on a later pass.
    if (!m_director) {
      GiveTheDrawToTheReveal();
      return;
    }
    // Menu, pages and background stay as they are until the reveal is ready to take their place.
    if (!m_director->IsInitEnd()) return;
    if (MenuCommon::IsInstance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
    allScreenDisable();
    if (eScoutBackGround) eScoutBackGround->SetActive(false);
    LowerNetworkAccess();
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::TERM) {
    SceneChanger::Instance()->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, false);
    // Must be cleared, or GiveTheDrawToTheReveal would take the next draw as already handed over
    // and never start its reveal.
    m_director = nullptr;
    m_directorLoad = false;
    if (eScoutBackGround) eScoutBackGround->SetActive(true);
    // The results keep their order during the reveal and are sorted only afterwards. From here on,
    // indices such as mElevenNo and mSellNo count in the sorted list.
    m_messanger->GachaResultSort();
    // These flags belong to one draw. If the closed flag stayed set, ClickOkButton would no longer
    // queue the bonus of the next one.
    m_retryAdditionOpen = m_retryAdditionClose = false;
    m_nextState = State::STEP_UP;
  }
}

void ScoutScene::ShowResultPageAfterReveal() {
  // The first of STEP_UP and BONUS to find ACQUISITION as the previous state brings the result
  // page back. The panel of eleven stays shut for now, so that the notice and the bonus come
  // before it; procResult opens it.
  allScreenDisable();
  ShowPage(SCENE_RESULT, true);
  if (const auto result = GetScoutResult()) result->ShowEleven(false);
  LowerNetworkAccess();
  startFadeIn();
}

void ScoutScene::procStepUp() {
  if (m_internalState == Step::INIT) {
    if (m_prevState == State::ACQUISITION) ShowResultPageAfterReveal();
    const auto gacha = SelectedGacha();
    const auto schedule = SelectedSchedule();
    if (!schedule) return;
    SetStepCountdown();
    // Before the whole draw has been revealed there is no step notice, and TERM passes straight on
    // to the bonus.
    if (!AllRevealed()) {
      m_internalState = Step::TERM;
      return;
    }
    // -1 stands for no answer yet and is set before a dialog opens, so that an old answer is not
    // taken for the new one. An Ok dialog answers 0; a yes-no-close dialog answers 1 for yes, and
    // 2 or 3 lead back.
    s_dialogResult = -1;
    const auto step = SelectedStep();
    // A schedule with a single step gets no notice, even if its step has a text.
    const bool notice = step && !step->text.empty() && schedule->step_num > 1;
    if (notice) {
      Dialog(step->GetStepText(), static_cast<int>(ButtonType::Ok));
      m_internalState = Step::MAIN;
    } else {
      m_nextState = State::BONUS;
      m_internalState = Step::TERM;
    }
    (void)gacha;
  } else if (m_internalState == Step::MAIN) {
    m_prevState = State::TOP;
    if (s_dialogResult == 0) {
      s_dialogResult = -1;
      m_internalState = Step::TERM;
    }
  } else {
    m_nextState = State::BONUS;
  }
}

void ScoutScene::procBonus() {
  const auto step = DrawnStep();
  const auto result_page = GetScoutResult();
  if (m_internalState == Step::INIT) {
    if (m_prevState == State::ACQUISITION) ShowResultPageAfterReveal();
    if (result_page && step && SelectedSchedule() && !step->addition_item_data.empty()) {
      // The panel waits until everything is revealed and the draw is accepted: while a transaction
      // key is held, a retry could still replace the results. After that it opens at continue_num
      // 1 or when the bonus is due.
      if (AllRevealed() && m_messanger->mTransactionKey().empty() && (step->continue_num == 1 || IsBonusDue())) {
        result_page->ShowAddition(true);
        // Keeps ClickOkButton from queueing the same bonus a second time.
        m_additionScoutReview = true;
        m_internalState = Step::MAIN;
        return;
      }
    }
    if (step && step->IsElevenGacha() && !step->addition_item_data.empty() && !m_retryAdditionOpen &&
        m_messanger->mTransactionKey().empty())
      m_retryAdditionOpen = true;
    m_internalState = Step::TERM;
  } else if (m_internalState == Step::MAIN) {
    m_prevState = State::TOP;
    // Stays in MAIN until the player has closed the panel.
    if (result_page && result_page->IsAdditionShown()) return;
    // Records that a bonus opened for this draw is finished, which also keeps procResult from
    // opening the panel of eleven again.
    if (m_retryAdditionOpen) m_retryAdditionClose = true;
    m_internalState = Step::TERM;
  } else {
    m_nextState = State::RESULT;
    // After the last footballer has been released only the bonus was left to show. With no results
    // to return to, the way leads to the detail page.
    if (m_messanger->mGachaResults().empty()) {
      startFadeOut();
      m_nextState = State::DETAIL;
      RaiseNetworkAccess();
    }
  }
}

void ScoutScene::procResult() {
  const auto result_page = GetScoutResult();
  if (m_internalState == Step::INIT) {
    // A release applies to the result on display unless ClickReleaseButton names another.
    mSellNo = mElevenNo;
    // The exchange uses the flag up, so the page is brought back and faded in once per resumed
    // retry.
    if (std::exchange(m_retryResume, false)) {
      allScreenDisable();
      ShowPage(SCENE_RESULT, true);
      LowerNetworkAccess();
      startFadeIn();
    }
    if (result_page) {
      // The panel of eleven opens only on arrival from the notice or the bonus, not on each return
      // from a dialog, and only for a draw of several results.
      if ((m_prevState == State::STEP_UP || m_prevState == State::BONUS) &&
          m_messanger->mOriginalGachaResults().size() > 1 && !m_retryAdditionClose)
        result_page->ShowEleven(true);
      result_page->SetMask(false);
      if (m_prevState == State::DAYFREE_CHECK) result_page->UpdateDayFree();
    }
    m_skipFadeIn = false;
    StartReview(false, false, false);
    // Overwritten only after the tests above have read it; done earlier, neither the panel nor the
    // free draw display would be updated.
    m_prevState = State::TOP;
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    // A bonus that is due waits until the panel of eleven has been closed.
    if (IsBonusDue() && result_page && !result_page->IsElevenShown()) m_nextState = State::BONUS;
    if (m_dialogOpen && s_dialogResult == 0) {
      m_dialogOpen = false;
      s_dialogResult = -1;
      if (std::exchange(m_stepupLimitOver, false)) m_messanger->GetPlayGachas();
      if (!m_messanger->mTransactionKey().empty()) {
        // The retry deadline has passed: the draw is taken as it is.
        m_messanger->TimerOff();
        // The state to return to is queued before SEND, so that an expired draw with a bonus comes
        // back to the results and not to the top.
        if (const auto step = DrawnStep(); step && !step->addition_item_data.empty() && AllRevealed()) {
          m_retryAdditionOpen = true;
          m_requestState = State::RESULT;
        }
        m_nextState = State::SEND;
      }
      m_messanger->TimerOff();
    }
    if (result_page && TakePageClockTurn()) result_page->UpdateDayFree();
    if (result_page) result_page->BadgeUpdate();
  }
  // Runs on every pass, the first included, so a deadline is noticed while the results are on
  // display.
  timerCheck();
}

void ScoutScene::procSend() {
  if (m_internalState == Step::INIT) {
    if (const auto detail = GetScoutDetail()) detail->SetMask(true);
    if (const auto result = GetScoutResult()) {
      ShowPage(SCENE_RESULT, true);
      result->SetMask(true);
    }
    // Only an open transaction has to be accepted. Without a key no command goes out, and the
    // method just passes on to what is queued.
    if (!m_messanger->mTransactionKey().empty()) {
      if (WaitForTeam()) return;
      if (const auto gacha = SelectedGacha()) {
        m_messanger->CancelRetryGacha(gacha->gacha_schedule_id);
        m_retryScoutReview = true;
      }
    }
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    // The command is checked too, because when nothing was sent here the success flag speaks of
    // some earlier command.
    if (!m_messanger->mSuccess() && m_messanger->mCommand() == Scout::Messanger::Command::CancelRetryGacha) {
      // A refused acceptance drops what was queued and loads the list again, once its error has been read.
      if (m_messanger->mErrDialog() && !m_messanger->mErrDialogClose()) return;
      m_requestState = State::NON;
      m_messanger->TimerOff();
      m_nextState = State::TOP;
      m_back = true;
      return;
    }
    m_internalState = Step::TERM;
  } else {
    m_messanger->TimerOff();
    SetStepCountdown();
    // Taken out and emptied in one step, so that the next acceptance does not follow an old
    // request.
    const State queued = std::exchange(m_requestState, State::NON);
    if (queued == State::BONUS || queued == State::RESULT) {
      if (const auto result = GetScoutResult()) result->Refresh();
      if (queued == State::RESULT) {
        // The key is tested again after the reply: the bonus is marked as open only once the
        // acceptance has ended the transaction.
        if (const auto step = DrawnStep();
            step && !step->addition_item_data.empty() && AllRevealed() && m_messanger->mTransactionKey().empty())
          m_retryAdditionOpen = true;
      }
      m_nextState = queued;
    } else if (queued == State::NON) {
      // With nothing queued the player is done with this draw, and the scene fades back to the
      // top.
      startFadeOut();
      StartReview(true, false, false);
      m_nextState = State::TOP;
      m_topFade = true;
    } else {
      // Any other request is followed as it stands, such as the VERSION_CHECK that GachaStart
      // queues for the next draw.
      m_nextState = queued;
    }
  }
}

void ScoutScene::procRetry() {
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    m_internalState = Step::MAIN;
    const auto schedule = SelectedSchedule();
    const auto& results = m_messanger->mGachaResults();
    const auto result = mElevenNo >= 0 && mElevenNo < std::ssize(results) ? results[mElevenNo] : nullptr;
    // The number of retries left, as told in the question: a retry_num of 3 with one retry made
    // gives 2.
    const int left = schedule ? schedule->retry_num - m_messanger->mRetryNum() : 0;
    // A result whose footballer or item cannot be looked up is not asked about, and the state
    // returns to the results.
    const bool shown =
        result &&
        ((IsCategoryFootballer(result->target_type) && GetOwnedFootballerData(result, m_UsedMyTicket, false)) ||
         (IsCategoryItem(result->target_type) && GetItemData(result)));
    if (!shown) {
      m_nextState = State::RESULT;
      return;
    }
    Dialog(Utility::StringFormat(Text("MSG_GACHA_D_CHECK10"), left), static_cast<int>(ButtonType::YesNoClose));
  } else if (m_internalState == Step::MAIN) {
    if (s_dialogResult == 1) {
      s_dialogResult = -1;
      // The time is checked again at the answer, because the deadline can pass while the dialog is
      // open.
      m_nextState = m_messanger->mTimer() && m_messanger->TimerGetElapsedLimit(true) > platform::TimeSpan()
                        ? State::RETRY_GO
                        : State::RESULT;
    } else if (s_dialogResult == 2 || s_dialogResult == 3) {
      s_dialogResult = -1;
      m_nextState = State::RESULT;
    }
  }
}

void ScoutScene::procRetryGo() {
  if (m_internalState == Step::INIT) {
    if (WaitForTeam()) return;
    // A retry is never sent as the free daily draw, whatever the first draw was.
    SendSelectedDraw(false);
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (!TakeDrawReply()) return;
    startFadeOut();
    // The new results count as unrevealed until the director reports its end; otherwise the old
    // count could make AllRevealed true too early.
    mElevenCount = 0;
    // Here the reveal loads only after the reply, so a failed retry leaves no scene waiting.
    // Handing the draw over is left to procAcquisition.
    SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_CONTROLLER);
    SceneChanger::Instance()->SceneLoad(SceneName::SCOUT_DIRECTOR_A);
    m_directorLoad = true;
  } else if (m_nextState != State::ERROR) {
    // Reached only without an error: TakeDrawReply also leaves TERM behind when it fails, and the
    // ERROR it chose must not be overwritten.
    SetRetryCountdown();
    m_nextState = State::ACQUISITION;
  }
}

void ScoutScene::procReleaseConfirm() {
  if (m_internalState == Step::INIT) {
    m_sellPrice = m_sellMedal = 0;
    s_dialogResult = -1;
    m_internalState = Step::MAIN;
    const auto& results = m_messanger->mGachaResults();
    // The index is checked against the current list, which gets shorter with each release.
    const auto result = mSellNo >= 0 && mSellNo < std::ssize(results) ? results[mSellNo] : nullptr;
    if (!result || !IsCategoryFootballer(result->target_type)) {
      m_nextState = State::RESULT;
      return;
    }
    m_sellPlayerData = GetOwnedFootballerData(result, m_UsedMyTicket, false);
    if (!m_sellPlayerData) {
      m_nextState = State::RESULT;
      return;
    }
    m_sellPrice = getPlayerSellPrice(m_sellPlayerData);
    m_sellMedal = getPlayerSellMedal(m_sellPlayerData);
    const CommonFootballerData& master = *m_sellPlayerData->commonData;
    // A footballer who cannot be sold gets a plain Ok notice. Its answer is 0, so the test for 1
    // below never leads on to a release.
    if (m_sellPlayerData->pcData && m_sellPlayerData->pcData->other_can_sell != 0) {
      // The spirit item that the released footballer leaves behind, named beside the amount.
      const auto spirit = ProfileWindow::GetSpilitItemData(m_sellPlayerData->commonData);
      const std::string item =
          spirit ? Utility::StringFormat(Text("MSG_GACHARESULT_T_WITH_SPILIT_ITEM"), spirit->name) : std::string();
      const std::string with = Text("MSG_GACHARESULT_D_WITH_SPILIT");
      // The closing phrase names one amount with the spirit item. Without medals that is the
      // price; with medals the price is given on its own before it, and the phrase takes the
      // medals.
      const std::string text =
          m_sellMedal < 1
              ? Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK08"), master.name, master.playing_year,
                                      m_sellPlayerData->level, Utility::StringFormat(with, m_sellPrice, item))
              : Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK16"), master.name, master.playing_year,
                                      m_sellPlayerData->level, m_sellPrice,
                                      Utility::StringFormat(with, m_sellMedal, item));
      Dialog(text, static_cast<int>(ButtonType::YesNoClose));
    } else {
      Dialog(Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK18"), master.name, master.playing_year),
             static_cast<int>(ButtonType::Ok));
    }
  } else if (m_internalState == Step::MAIN && s_dialogResult != -1) {
    // Only a yes goes on, and by way of GAME_POINT_OVER rather than straight to the release. All
    // other answers return to the results.
    m_nextState = s_dialogResult == 1 ? State::GAME_POINT_OVER : State::RESULT;
    s_dialogResult = -1;
  }
}

void ScoutScene::procRelease() {
  if (m_internalState == Step::INIT) {
    if (WaitForTeam()) return;
    const auto& results = m_messanger->mGachaResults();
    // Sends nothing when the index no longer points to a result.
    if (mSellNo >= 0 && mSellNo < std::ssize(results) && results[mSellNo]) m_messanger->SellItem(*results[mSellNo]);
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (m_messanger->mSuccess()) {
      m_nextState = State::RELEASED;
    } else {
      m_internalState = Step::TERM;
      m_nextState = State::ERROR;
    }
  }
}

void ScoutScene::procReleased() {
  if (m_internalState == Step::INIT) {
    s_dialogResult = -1;
    Dialog(Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK09"), 1), static_cast<int>(ButtonType::Ok));
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    if (s_dialogResult == 0) {
      s_dialogResult = -1;
      m_internalState = Step::TERM;
    }
  } else {
    // Runs only after the notice has been answered, so the released footballer stays in the list
    // until then.
    const State queued = std::exchange(m_requestState, State::NON);
    m_messanger->GachaResultRemoveAt(mSellNo);
    // The removal shifts the later entries: with index 2 gone from five, the old 3 becomes 2. Both
    // indices therefore go back to the first result.
    mElevenNo = mSellNo = 0;
    // What remains was revealed before, so the count follows the shorter list and AllRevealed
    // stays true while results are left.
    mElevenCount = static_cast<int>(m_messanger->mGachaResults().size());
    const auto result = GetScoutResult();
    if (queued == State::RESULT && !m_messanger->mGachaResults().empty()) {
      if (result) result->Refresh();
      m_nextState = State::RESULT;
    } else if (queued == State::RESULT && IsBonusDue()) {
      if (result) {
        result->Refresh();
        // There are no results left for the panel of eleven. procBonus shows what is due and then,
        // finding the list empty, leaves for the detail page.
        result->ShowEleven(false);
      }
      m_nextState = State::BONUS;
    } else if (queued != State::NON && queued != State::RESULT) {
      m_nextState = queued;
    } else {
      // Nothing queued, or nothing left to show: back to the lottery.
      startFadeOut();
      m_nextState = State::DETAIL;
      RaiseNetworkAccess();
    }
  }
}

// The box windows reset a box themselves.
void ScoutScene::procResetBox() {}
