/*
 * Carries a minigame from its start cut to its result and on to a further play, as a state machine
 * that OnStep advances each frame. Reset enters START, the cut's end gives GAME, and FinishCut
 * ends the play; after that the save, the result and a new start follow in turn. Network replies
 * do not show windows of the flow themselves for the most part: they set flags or the state, which
 * the next step reads. The session lives outside the manager, in GameStateManager's game id,
 * transaction key and totals and in the static Results list, so it outlasts a scene. The remaining
 * methods pass the game's calls on to display widgets, and most of them do nothing when the widget
 * is absent.
 */
#include "minigame/minigame_manager.h"

#include <algorithm>

#include "api/master_messages.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "masterdata/data_define.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "minigame/hard_chaser_widgets.h"
#include "minigame/minigame_result.h"
#include "minigame/target_ring.h"
#include "platform/base/json.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "training/daily_award_list.h"
#include "training/training_messages.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace MiniGame {

REGISTER_COMPONENT(MiniGame::Pause);
REGISTER_COMPONENT(MiniGame::MiniGameManager);

namespace {

using platform::TextAlign;
using State = MiniGameManager::State;
constexpr std::string_view kManagerTemplate = "Scene/Minigame/MiniGameManager";
// The name Ensure gives its instance and searches for later; it need not match the template's own
// node name.
constexpr std::string_view kManagerName = "MiniGameManager";

// A missing row reads as 0, so in CampaignRate an unknown type asks for schedules of type 0 and an
// unknown level limit admits no club above level 0.
int GameConstant(std::string_view name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? row->intValue : 0;
}

// `closed` runs whichever way the dialog reports its end, as the result is ignored. Without a
// DialogManager nothing opens and `closed` is not called.
void OpenMessage(const std::string& key, std::function<void()> closed) {
  if (const auto dialogs = DialogManager::GetInstance()) {
    dialogs->CallAppliDialogBase(
        TextDataManager::Change(key), BaseDialog::ButtonType::Ok,
        [closed = std::move(closed)](Ref<Dialog>, int) { closed(); }, true, {}, false, TextAlign::Top);
  }
}

bool AnyDialog() {
  const auto dialogs = DialogManager::GetInstance();
  return dialogs && dialogs->IsExistDialogAll();
}

}  // namespace

// Pause

void Pause::OnEnable() {
  if (e_ButtonText) e_ButtonText->SetText(TextDataManager::Change("MSG_COMMON_B_PAUSE"));
}

// The time scale is global: a scene torn down during a pause would otherwise hand a scale of 0 to
// the next one.
void Pause::OnDestroy() {
  if (m_is_pause) platform::Time::SetScale(1);
}

void Pause::OnClickPause(bool sound) {
  // A running fade refuses the pause, as does a pause already open; with no Fader at all the fade
  // counts as over.
  if (m_is_pause || (Fader::IsInstance() && Fader::Instance()->GetState() != FaderState::FADE_NONE)) return;
  const auto dialogs = DialogManager::GetInstance();
  if (!dialogs || dialogs->IsExistDialogAll()) return;
  // Set only after every refusal above, so a refused press leaves both the flag and the time scale
  // untouched.
  m_is_pause = true;
  platform::Time::SetScale(0);
  if (sound) Sound::PlayDecideSE();
  dialogs->CallAppliDialogBase(TextDataManager::Change("MSG_MINIGAME_D_PAUSE"), BaseDialog::ButtonType::YesNoClose,
                               Bind([this](Ref<Dialog>, int result) {
                                 // Only Yes retires. No and Close both resume, so closing the
                                 // window cannot lose the play.
                                 if (result == static_cast<int>(BaseDialog::Result::Yes)) {
                                   OnClickRetire();
                                 } else {
                                   OnClickResume();
                                 }
                               }),
                               true, {}, false, TextAlign::Top);
}

// Leaves without saving: the play's points are dropped.
void Pause::OnClickRetire() {
  // Time runs again before the scene change is asked for. m_is_pause stays set, so a further press
  // cannot open a second pause while the scene leaves.
  platform::Time::SetScale(1);
  if (GameStateManager::mDailyTrainingGameId != 0) SceneChanger::Instance()->GotoPrevScene();
}

void Pause::OnClickResume() {
  m_is_pause = false;
  platform::Time::SetScale(1);
}

// MiniGameManager

std::vector<int>& MiniGameManager::CampaignIds() {
  // Made on first use and never deleted, so the list is shared by every manager and no destructor
  // runs on it at exit.
  static auto* ids = new std::vector<int>;
  return *ids;
}

std::vector<DailyTrainingResult>& MiniGameManager::Results() {
  // One entry for each event scored by CalcDailyTrainingScore, kept across scenes. SendSave sends
  // the whole list and OnStarted empties it once a further play is granted.
  static auto* results = new std::vector<DailyTrainingResult>;
  return *results;
}

// Game id 0 stands for no session; several error paths below end the session by writing 0.
bool MiniGameManager::InSession() { return GameStateManager::mDailyTrainingGameId != 0; }

Ref<MiniGameManager> MiniGameManager::Ensure(const Ref<Node>& scene_root) {
  // A node of that name without the component does not count: the search falls through and a new
  // manager is made.
  if (const Ref<Node> found = scene_root->FindDeep(kManagerName)) {
    if (const auto manager = found->Get<MiniGameManager>()) return manager;
  }
  const Ref<Node> made = platform::Instantiate(kManagerTemplate, scene_root);
  // Without the rename the next Ensure would not find this instance and would make another.
  made->name = std::string(kManagerName);
  return made->Get<MiniGameManager>();
}

// Rates of running campaigns multiply rather than add: 2 and 1.5 give 3, and no campaign gives 1.
// The rookie campaigns join in up to and including the limit level.
float MiniGameManager::CampaignRate(int club_level) {
  float rate = 1;
  const auto multiply = [&](std::string_view type) {
    for (const auto& campaign : CampaignSchedulesDataManager::GetSchduleDataArray(GameConstant(type)))
      rate *= static_cast<float>(campaign->target_value);
  };
  multiply("CAMPAIGN_TYPE_DAILY_SCORE_UP");
  if (club_level <= GameConstant("ROOKIE_LIMIT_CLUB_LEVEL")) multiply("CAMPAIGN_TYPE_DAILY_ROOKIE_SCORE_UP");
  return rate;
}

// Leaves the manager idle: INVALID has no case in OnStep, so nothing moves until Reset sets START.
void MiniGameManager::OnWake() {
  m_campaign_rate = 1;
  // The date Reset compares with to find a new game day. Both must read the same time zone type,
  // or the day could seem to change by the offset alone.
  m_date = GameStateManager::GetTimeZoneTypeTime(1);
  m_startAnimCtr = eStart ? eStart->GetInChildren<AnimationControler>() : nullptr;
  m_finishAnimCtr = eFinish ? eFinish->GetInChildren<AnimationControler>() : nullptr;
  SetMenuType(GAMES::JUST_MEET);
  if (eStart) eStart->SetActive(false);
  if (eFinish) eFinish->SetActive(false);
  if (eResult) eResult->node()->SetActive(false);
  m_state = State::INVALID;
}

void MiniGameManager::OnEnable() {
  if (const auto back = BackButtonManager::Instance()) back->AddList(node(), false);
}

void MiniGameManager::OnDisable() { BackBtnManDeleteRegObj(false); }

// Only `false` removes the entry; `true` leaves the registration as it is.
void MiniGameManager::BackBtnManDeleteRegObj(bool active) {
  if (!active && BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
}

// An absent widget gives a null node, which lets Layout list widgets without checking each one.
Ref<Node> MiniGameManager::ShownOf(const Ref<platform::Component>& widget) const {
  return widget ? widget->node() : nullptr;
}

// The same type again returns early, because Layout would set the header and the combo up anew in
// the middle of a play.
void MiniGameManager::SetMenuType(GAMES type, bool /*app_root_start*/) {
  if (type == m_gameType) return;
  m_gameType = type;
  Layout();
}

// The game's own instruction, shown through a play.
void MiniGameManager::ShowHint(bool shown) {
  // Both hints are set on every call, so the one that belongs to another game is switched off even
  // when `shown` is true.
  if (eJustMeetHint) eJustMeetHint->SetActive(shown && m_gameType == GAMES::JUST_MEET);
  if (eHardChaserHint) eHardChaserHint->SetActive(shown && m_gameType == GAMES::HARD_CHASER);
}

// Hides every game's widgets first and then shows those of the current type, so a change of game
// leaves nothing of the last one on screen.
void MiniGameManager::Layout() {
  using enum GAMES;
  if (eButton) eButton->ChangeBtnText(m_gameType);
  const auto show = [](const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
  };
  const Ref<Node> bar = eButton ? eButton->node() : nullptr;
  // Each node that a case below can show must also stand in this list, or it would stay visible
  // after a change to another game.
  for (const Ref<Node>& node :
       {bar, ShownOf(eRing), ShownOf(eTouchRing), ShownOf(eCombo), ShownOf(eGoal), ShownOf(eFlickNotice),
        ShownOf(eHardChaserGauge), ShownOf(eHardChaserStamina), ShownOf(eHardChaserLine), ShownOf(eLongFeedGauge),
        ShownOf(eLongFeedTarget), eJustMeetHint, eHardChaserHint})
    show(node, false);
  switch (m_gameType) {
    case JUST_MEET:
      show(ShownOf(eRing), true);
      show(bar, true);
      show(eJustMeetHint, true);
      // The ring's node is on from the start, but the ring itself waits for StartTargetRing.
      if (eRing) eRing->EndTargetRing();
      break;
    case TORIKAGO:
      show(bar, true);
      break;
    case HARD_CHASER:
      show(bar, true);
      show(ShownOf(eCombo), true);
      if (eCombo) eCombo->Init(0);
      show(ShownOf(eHardChaserGauge), true);
      show(ShownOf(eHardChaserStamina), true);
      show(ShownOf(eHardChaserLine), true);
      show(eHardChaserHint, true);
      break;
    case FREE_KICK:
      show(bar, true);
      // The bar's node is on while its buttons are hidden, so a later ChangeShowBtn has an active
      // parent to show one in.
      if (eButton) eButton->AllNonVisible();
      show(ShownOf(eTouchRing), true);
      show(ShownOf(eCombo), true);
      if (eCombo) eCombo->Init(0);
      show(ShownOf(eGoal), true);
      if (eGoal) eGoal->Reset();
      show(ShownOf(eFlickNotice), true);
      break;
    case LONG_FEED:
      show(bar, true);
      show(ShownOf(eLongFeedGauge), true);
      show(ShownOf(eLongFeedTarget), true);
      break;
    default:
      break;
  }
  // The header starts from the day's total held for the session, with no timer role and with the
  // total and the lives in use.
  if (eHeader) eHeader->Init(GameStateManager::mDailyTrainingTotalPoint, false, 0, true, true);
  MarkAwardsOnGauge();
}

// The score's gauge turns bronze and silver where the day's bronze and silver awards lie, as the result grades the
// play.
void MiniGameManager::MarkAwardsOnGauge() {
  const auto today = DailyAwardList::TodaysSchedule();
  if (!eHeader || !eHeader->eScore || !today) return;
  using Award = DailyTrainingAward::AwardType;
  // An award missing from the schedule stays at 0: bronze at 300 with no silver passes 300 and 0,
  // which do not rise. If a kind appears twice, the later entry counts.
  int bronze = 0, silver = 0;
  for (const DailyTrainingAward& award : today->OpenAwards()) {
    if (award.daily_training_award_type == Award::BRONZE) bronze = award.point_cnt;
    if (award.daily_training_award_type == Award::SILVER) silver = award.point_cnt;
  }
  eHeader->eScore->MarkAwards(bronze, silver);
}

// Both cuts play the same animation state; which one runs is decided by the node and control
// passed in.
void MiniGameManager::PlayCut(const Ref<Node>& cut, const Ref<AnimationControler>& control) {
  if (!cut) return;
  cut->SetActive(true);
  // Cleared before playing: the flag is still true from the previous play, and OnStep would take
  // the new cut for finished on its next step.
  if (control) control->m_IsFinish = false;
  if (const auto animator = cut->GetInChildren<platform::Animator>()) animator->Play("Start02");
}

// Begins a play, the first as well as each further one, and ends in START with the cut running.
void MiniGameManager::Reset() {
  m_campaign_rate = 1;
  if (InSession()) {
    const auto user = GameStateManager::mUserData.mValue();
    // The rate is fixed here for the whole play, so a campaign that starts or ends meanwhile
    // counts from the next one. Missing user data counts as level 1.
    m_campaign_rate = CampaignRate(user ? user->level : 1);
  }
  // A game day begins at 04:00: a play on a new one starts the day's total again.
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(1);
  // Shifting back by the start hour turns a game day into a calendar date: with 4, 03:59 on the
  // 2nd becomes 23:59 on the 1st, while 04:00 becomes 00:00 on the 2nd.
  const auto day_of = [](platform::DateTime time) { return time.AddHours(-GameStateManager::LOGIN_HOUR).Date(); };
  const bool day_change = day_of(m_date) != day_of(now);
  // Moved only on a new day; within one day the older time compares the same.
  if (day_change) m_date = now;
  if (eStart) eStart->SetActive(false);
  if (eFinish) eFinish->SetActive(false);
  if (eResult) {
    eResult->node()->SetActive(true);
    eResult->Reset();
    eResult->node()->SetActive(false);
  }
  if (eHeader) eHeader->Reset(day_change);
  InitCombo();
  ShowHint(true);
  if (InSession()) Sound::Play(Sound::BGM::ID_001, true);
  Sound::Play(Sound::SE::ID_010);
  m_state = State::START;
  PlayCut(eStart, m_startAnimCtr);
}

// The play is over: its instruction gives way to the finish, which stands where the chaser's lay.
void MiniGameManager::FinishCut() {
  ShowHint(false);
  // OnStep has no case for GAME, so a play lasts until the game calls this.
  m_state = State::FINISH;
  Sound::Play(Sound::SE::ID_010);
  PlayCut(eFinish, m_finishAnimCtr);
}

bool MiniGameManager::IsGameOver() const { return eHeader && eHeader->IsGameOver(); }
// Without a header time counts as up, whereas IsGameOver reads false.
bool MiniGameManager::IsTimeUp() const { return !eHeader || eHeader->IsTimeUp(); }
bool MiniGameManager::IsPause() const { return ePause && ePause->m_is_pause; }
int MiniGameManager::HeaderScore() const { return eHeader ? eHeader->Score() : 0; }

// The campaign rate is left out: it multiplies only what the display adds, and the server applies its own.
int MiniGameManager::CalcDailyTrainingScore(int score, int combo_bonus, int combo, GRADE evaluation, bool chance_ball,
                                            int chance_ball_rate, bool goal) {
  // Returns the points without adding them to the display; the caller does that through
  // AddScorePoint.
  const int earned = MiniGameRules::EarnedPoints(score, combo_bonus, chance_ball, chance_ball_rate);
  if (m_gameType != GAMES::INVALID) {
    // Each call queues an entry for the save, so it must be made exactly once per event: a second
    // call would report the event twice. The chance ball is stored as 2 or 1, and its rate is
    // stored in both cases.
    Results().push_back(
        {earned, combo, MiniGameRules::EvaluationCode(evaluation, goal), chance_ball ? 2 : 1, chance_ball_rate});
  }
  return earned;
}

void MiniGameManager::OnPause(bool paused) {
  // Only a running play is paused when the application is; the cuts, the result and the waits for
  // a reply go on as they are.
  if (paused && m_state == State::GAME && ePause && !ePause->m_is_pause) ePause->OnClickPause(true);
}

void MiniGameManager::OnStep() {
  if (const auto back = BackButtonManager::Instance()) {
    back->BackButtonProc(node(), [this] {
      if (ePause && !AnyDialog()) ePause->OnClickPause(true);
    });
  }
  switch (m_state) {
    case State::START:
      // A start cut without a control counts as finished, so the play begins at once instead of
      // waiting for a flag nobody sets.
      if (!m_startAnimCtr || m_startAnimCtr->m_IsFinish) {
        if (eStart) eStart->SetActive(false);
        m_state = State::GAME;
      }
      break;
    case State::FINISH:
      if (!m_finishAnimCtr || m_finishAnimCtr->m_IsFinish) {
        // Cleared before the save goes out, since OnSaved sets it: a clear after the reply would
        // leave MESSAGEWAIT waiting for good.
        m_is_result_message = false;
        m_state = State::MESSAGEWAIT;
        // Outside a session nothing is saved: the scene goes back to where it came from.
        if (InSession()) {
          SendSave();
        } else {
          if (eFinish) eFinish->SetActive(false);
          m_state = State::END;
          LeaveToPrevScene();
        }
      }
      break;
    case State::MESSAGEWAIT:
      // The finish cut stays up until the reply. OnSaved raises the flag on failure too, so a
      // failed save still reaches RESULT.
      if (m_is_result_message) {
        if (eFinish) eFinish->SetActive(false);
        // Asked again because OnSaved may have ended the session in between; the result window
        // then stays hidden.
        if (InSession() && eResult) eResult->node()->SetActive(true);
        m_state = State::RESULT;
      }
      break;
    case State::RESULT:
      if (!eResult) break;
      // The end is asked first and wins over a further play. This branch repeats each frame until
      // the scene goes, which m_leaving makes harmless.
      if (eResult->IsEnd()) {
        if (InSession()) LeaveToPrevScene();
      } else if (eResult->IsContinue()) {
        m_is_continue_message = false;
        m_state = State::CONTINUEWAIT;
        if (InSession()) SendStart();
      }
      break;
    case State::CONTINUEWAIT:
      if (m_is_continue_message) {
        // Reset leaves CONTINUEWAIT, so this runs once per granted start. The game's callback
        // comes after it and finds score, combo and cuts already set back.
        Reset();
        if (m_resetCallback) m_resetCallback();
      }
      break;
    case State::SCHEDULE_OVER:
      StepScheduleOver();
      break;
    case State::MASTER_CHECK:
    case State::MASTER_CHECK_WAIT:
      StepMasterCheck();
      break;
    default:
      break;
  }
}

// Asked again each frame until the scene goes.
void MiniGameManager::LeaveToPrevScene() {
  const auto changer = SceneChanger::Instance();
  // The first call starts the task and later ones return here, so the request is repeated by one
  // loop only.
  if (!changer || m_leaving) return;
  m_leaving = true;
  // The manager goes in as a parameter, not a capture: a coroutine keeps its parameters in its own
  // frame, while the lambda's captures would be gone after the first wait. The Ref also ends the
  // loop once the manager is destroyed.
  StartTask([](Ref<MiniGameManager> self) -> platform::Task {
    while (self && !SceneChanger::Instance()->IsSceneChanging()) {
      SceneChanger::Instance()->GotoPrevScene();
      co_await platform::NextFrame();
    }
  }(this));
}

void MiniGameManager::SendSave() {
  // The range test leans on the order of GAMES: a new game has to lie between these two for its
  // save to name the table's version.
  const std::string table = m_gameType >= GAMES::JUST_MEET && m_gameType <= GAMES::LONG_FEED
                                ? std::string(DailyTrainingGameDataManager::GetDatabaseName())
                                : std::string();
  platform::Json versions = platform::Json::Object();
  versions[table] = table.empty() ? 0 : DailyTrainingGameDataManager::GetMasterVersion();
  Network::Send<Network::MessageSaveDailyTraining>(Bind(&MiniGameManager::OnSaved),
                                                   GameStateManager::mDailyTrainingTransactionKey,
                                                   GameStateManager::mDailyTrainingGameId, Results(), versions);
}

bool MiniGameManager::OnSaved(Network::Message& message) {
  // Raised before any branch, so every kind of reply releases MESSAGEWAIT.
  m_is_result_message = true;
  // Taken from the display, because a failed reply brings no totals; on success the total and the
  // best come from the server instead.
  const int score = HeaderScore();
  const int total = eHeader ? eHeader->Total() : 0;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageSaveDailyTraining>();
    GameStateManager::mDailyTrainingTotalPoint = reply->mNowDailyTotalPoint;
    GameStateManager::mDailyTrainingMaxPoint = reply->mNowDailyMaxPoint;
    if (eResult) {
      eResult->Init(score, reply->mNowDailyMaxPoint, reply->mNowDailyTotalPoint, false, reply->mResultBonuses,
                    reply->mResultDropItems);
    }
    return true;
  }
  if (message.mStatusCode == Network::StatusCode::DAILY_TRAINING_CHANGE_DATE) {
    if (!AnyDialog()) {
      OpenMessage("MSG_DAILY_D_SCHEDULEUPDATE", [] { SceneChanger::Instance()->GotoPrevScene(); });
    }
    // Ends the session, so OnStep neither shows the result window nor sends another start from
    // RESULT.
    GameStateManager::mDailyTrainingGameId = 0;
    if (eResult) eResult->Init(score, 0, total, true, {}, {});
    return false;
  }
  if (eResult) eResult->Init(score, 0, total, false, {}, {});
  return false;
}

// Both flags are cleared before sending, so what OnStep reads afterwards belongs to this request
// and not to an earlier one.
void MiniGameManager::SendStart() {
  m_is_continue_message = false;
  m_is_schedule_over = false;
  Network::Send<Network::MessageStartDailyTraining>(
      Bind(&MiniGameManager::OnStarted), GameStateManager::mDailyTrainingGameId,
      SceneDefine::GetMessageStartDailyTrainingMasterVersions(), GetCampaignScheduleIds());
}

bool MiniGameManager::OnStarted(Network::Message& message) {
  if (message.mIsSuccess) {
    m_is_continue_message = true;
    // Each granted play has its own key, which the next SendSave returns to the server.
    GameStateManager::mDailyTrainingTransactionKey = message.As<Network::MessageStartDailyTraining>()->mTransactionKey;
    // Emptied only on success; without it the next save would carry the last play's events as
    // well.
    Results().clear();
    return true;
  }
  if (message.mStatusCode == Network::StatusCode::DAILY_TRAINING_MASTER_NOT_MATCH) {
    // Only the state is set here; the version check itself is sent from the next step.
    m_state = State::MASTER_CHECK;
    return true;
  }
  if (message.mStatusCode == Network::StatusCode::INVALID_REQUEST_BODY) {
    // The message is left to StepScheduleOver, which can wait for another dialog to close first.
    m_is_schedule_over = true;
    m_state = State::SCHEDULE_OVER;
    return true;
  }
  return false;
}

void MiniGameManager::StepScheduleOver() {
  if (!m_is_schedule_over || AnyDialog()) return;
  // Lowered before opening: the state stays SCHEDULE_OVER, and the flag alone keeps the message
  // from opening again every frame.
  m_is_schedule_over = false;
  OpenMessage("MSG_DAILY_D_SCHEDULEUPDATE", [] {
    GameStateManager::mDailyTrainingGameId = 0;
    SceneChanger::Instance()->GotoPrevScene();
  });
}

void MiniGameManager::StepMasterCheck() {
  // The first step sends the request and moves to MASTER_CHECK_WAIT, so later steps only look at
  // the flags and the request goes out once.
  if (m_state == State::MASTER_CHECK) {
    m_is_master_check = m_is_master_setup = m_master_dialog = false;
    m_state = State::MASTER_CHECK_WAIT;
    Network::Send<Network::MessageGetMasterVersions>(
        Bind(&MiniGameManager::OnMasterChecked),
        SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneChanger::SceneName::DAILY_TRAINING)));
    return;
  }
  if (!m_is_master_check) return;
  // Back in RESULT the window's IsContinue is still true, which leads to SendStart again.
  if (!m_is_master_setup) {
    // Nothing to update: the window still asks for a further play, so the start goes again next frame.
    m_state = State::RESULT;
    return;
  }
  const auto data = GameTotalDataManager::mInstance();
  // Tables that changed are being set up: each step returns here until that has succeeded.
  if (!data || !data->IsSetupSuccess() || m_master_dialog) return;
  m_master_dialog = true;
  m_is_master_setup = false;
  // END has no case in OnStep, so from here only the message's own close moves things on.
  m_state = State::END;
  // An update that includes the asset master goes back to the title; one of the other tables only
  // ends the session and returns to the previous scene.
  if (data->mIsDlAstMaster) {
    OpenMessage("MSG_COMMON_D_VER_UP_02", [] { GameStateManager::GotoTitle(false, false); });
  } else {
    OpenMessage(InSession() ? "MSG_MASTER_CHECK_DAILY_TRAINING" : "", [] {
      GameStateManager::mDailyTrainingGameId = 0;
      SceneChanger::Instance()->GotoPrevScene();
    });
  }
}

bool MiniGameManager::OnMasterChecked(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetMasterVersions>();
  if (!message.mIsSuccess || !reply) return false;
  m_is_master_check = true;
  // The reply lists every table's version: only one that differs from ours is an update.
  const auto data = GameTotalDataManager::mInstance();
  // False without a data manager, which StepMasterCheck takes as nothing to update.
  m_is_master_setup = data && data->SetupChanged(reply->mVersionsList);
  return true;
}

// The display

void MiniGameManager::AddScorePoint(int point) {
  // Points and rate are passed separately, with the same rate as StartGradePoint, so the event's
  // points and the score they join are scaled alike.
  if (eHeader) eHeader->AddScorePoint(point, m_campaign_rate);
}
void MiniGameManager::StartGradePoint(int point) {
  if (eHeader) eHeader->StartGradePoint(point, m_campaign_rate);
}
void MiniGameManager::ResetGradePoint() {
  if (eHeader) eHeader->ResetGradePoint();
}
void MiniGameManager::AddLife(int add) {
  if (eHeader) eHeader->AddLife(add);
}
void MiniGameManager::SetLife(int n) {
  if (eHeader) eHeader->SetLife(n);
}
void MiniGameManager::TimerStart() {
  if (eHeader) eHeader->TimerStart();
}
void MiniGameManager::TimerStop() {
  if (eHeader) eHeader->TimerStop();
}
void MiniGameManager::AddComboCount(int count) {
  if (eCombo) eCombo->Add(count);
}
int MiniGameManager::GetComboCount() const { return eCombo ? eCombo->mComboCount() : 0; }
void MiniGameManager::InitCombo() {
  if (eCombo) eCombo->Init(0);
}
void MiniGameManager::StartGradeEffect(GRADE grade) {
  if (eGrade) eGrade->StartEffect(grade);
}
void MiniGameManager::ResetGradeEffect() {
  // Asks for ALL, so the caller need not remember which grade it started.
  if (eGrade) eGrade->ResetEffect(GRADE::ALL);
}
void MiniGameManager::StartGoalEffect() {
  if (eGoal) eGoal->StartEffect();
}
void MiniGameManager::ResetGoalEffect() {
  if (eGoal) eGoal->ResetEffect();
}
void MiniGameManager::SetBtnListener(BtnType type, ButtonManager::OnClickCallback callback) {
  // The three button calls require eButton to be set, as they use it directly.
  eButton->SetBtnListener(type, std::move(callback));
}
void MiniGameManager::ChangeShowBtn(BtnType type) { eButton->ChangeShowBtn(type); }
void MiniGameManager::SetEnableBtn(BtnType type, bool enable) { eButton->SetEnableBtn(type, enable); }
void MiniGameManager::ResetFlick() {
  // Lets FlickHandOut work again for the next try, as FlickHandIn and FlickHandDisable also do.
  m_is_flick_out = false;
  if (eFlickNotice) eFlickNotice->Reset();
}
void MiniGameManager::FlickBarIn() {
  if (eFlickNotice) eFlickNotice->FlickBarIn();
}
void MiniGameManager::FlickBarOut() {
  if (eFlickNotice) eFlickNotice->FlickBarOut();
}
void MiniGameManager::FlickBarDisable() {
  if (eFlickNotice) eFlickNotice->FlickBarDisable();
}
void MiniGameManager::FlickHandIn() {
  m_is_flick_out = false;
  if (eFlickNotice) eFlickNotice->FlickHandIn();
}
void MiniGameManager::FlickHandDisable() {
  m_is_flick_out = false;
  if (eFlickNotice) eFlickNotice->FlickHandDisable();
}
// The hand leaves once until it comes in again.
void MiniGameManager::FlickHandOut() {
  // Makes repeated calls harmless: the game may ask every frame and the Out trigger still fires
  // once.
  if (m_is_flick_out) return;
  m_is_flick_out = true;
  if (eFlickNotice) eFlickNotice->FlickHandOut();
}
void MiniGameManager::StartTargetRing(const Ref<Node>& target, float time, const Ref<platform::Camera>& camera) {
  if (eRing) eRing->StartTargetRing(target, time, camera);
}
void MiniGameManager::EndTargetRing() {
  if (eRing) eRing->EndTargetRing();
}
void MiniGameManager::SetVisibleTouchRing(bool visible) {
  if (eTouchRing) eTouchRing->SetVisible(visible);
}
void MiniGameManager::SetSizeTouchRing(Vec2 size) {
  if (eTouchRing) eTouchRing->SetSize(size);
}
void MiniGameManager::StartTouchRing(const Ref<Node>& ball, const Ref<platform::Camera>& camera) {
  if (eTouchRing) eTouchRing->StartTouchRing(ball, camera);
}
void MiniGameManager::EndTouchRing() {
  if (eTouchRing) eTouchRing->EndTouchRing();
}
void MiniGameManager::ResetHardChaserGauge() {
  if (eHardChaserGauge) eHardChaserGauge->Reset();
}
void MiniGameManager::StartHardChaserGauge(int no) {
  if (eHardChaserGauge) eHardChaserGauge->StartGauge(no);
}
int MiniGameManager::StopHardChaserGauge() { return eHardChaserGauge ? eHardChaserGauge->StopGauge() : 0; }
void MiniGameManager::SetTimeHardChaserGauge(float seconds) {
  if (eHardChaserGauge) eHardChaserGauge->SetGaugeTime(seconds);
}
void MiniGameManager::SetFadeHardChaserGauge(bool mode) {
  if (eHardChaserGauge) eHardChaserGauge->FadeSetting(mode);
}
void MiniGameManager::ResetHardChaserStamina() {
  if (eHardChaserStamina) eHardChaserStamina->Reset();
}
int MiniGameManager::SubHardChaserStamina(int point) {
  // Without the widget the stamina reads 0, here and in GetHardChaserStamina, the same as a spent
  // one.
  return eHardChaserStamina ? eHardChaserStamina->SubStamina(point) : 0;
}
int MiniGameManager::GetHardChaserStamina() const { return eHardChaserStamina ? eHardChaserStamina->GetStamina() : 0; }
// The line follows the stamina, so the two are shown or hidden together, as Layout shows them.
void MiniGameManager::DispHardChaserStamina(bool flag) {
  if (eHardChaserStamina) eHardChaserStamina->node()->SetActive(flag);
  if (eHardChaserLine) eHardChaserLine->node()->SetActive(flag);
}

}  // namespace MiniGame
