/*
 * Plays a game of meeting crosses. The first button draws a course and a speed for the stage and
 * starts the passer, whose countdown calls back into the scene to release the ball. The scene's
 * own clock, m_time, runs down to the ball's arrival; it starts the kicker, times the second
 * button's tap and settles the grade. The ball decides at the end of its pass whether it is shot
 * or missed. After a short wait the scene either finishes the game or resets everything for the
 * next cross, so the passer's countdown and the scene's clock must start together.
 */
#include "minigame/just_meet_scene.h"

#include <algorithm>

#include "avatar/ambient_light_manager.h"
#include "avatar/avatar_generator.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/tables/training_tables.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_manager.h"
#include "minigame/target_ring.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "training/training_messages.h"
#include "ui/fader.h"

REGISTER_COMPONENT(JustMeet::Assist);
REGISTER_COMPONENT(JustMeet::Kicker);
REGISTER_COMPONENT(JustMeet::Ball);
REGISTER_COMPONENT(JustMeetScene);

using GRADE = MiniGameDefine::GRADE;
using ButtonType = MiniGame::ButtonManager::Type;

namespace {

constexpr int kJustMeetType = 1;

Ref<platform::TweenPath> PathOf(const MotionController& motion) { return platform::TweenPath::Find(motion.ePathName); }

// Sends the node along the named path. Without such a path, done is called at once, so a chain
// such as the ball's pass and shot goes on instead of hanging.
void Move(const Ref<Node>& node, const MotionController& motion, float seconds, bool orient,
          std::function<void()> done = nullptr) {
  if (!PathOf(motion)) {
    if (done) done();
    return;
  }
  const auto tween = platform::Tween::Start(node, {.seconds = std::max(seconds, 0.01f),
                                                   .ease = motion.eEaseType,
                                                   .move_to_path = true,
                                                   .orient_to_path = orient,
                                                   .path = motion.ePathName,
                                                   .kind = platform::TweenKind::Path});
  if (tween && done) tween->on_complete.Add(std::move(done));
}

}  // namespace

// JustMeetDefine

void JustMeetDefine::InitMasterData() {
  // The tables go back to the built-in values first, and then a row that exists replaces its own
  // part, so a missing row leaves a usable default.
  const auto row = [](int setting) { return DailyTrainingGameDataManager::GetGameSettingData(kJustMeetType, setting); };
  SCORE_TBL = kBuiltInScores;
  COURSE_TBL = BuiltInCourses();
  DIFFICULT_TBL = BuiltInSpeeds();
  ChanceBallLottery = kBuiltInChanceBallLottery;
  ChanceBallRate = kBuiltInChanceBallRate;
  // The scores are indexed by grade; status2 is not among them.
  if (const auto points = row(4)) {
    SCORE_TBL = {points->status1, points->status3, points->status4, points->status5};
  }
  // One row for a course holds its weight in percent for the stages, while the table is indexed by
  // stage first: a status of 35 becomes 0.35.
  for (int course = 0; course < 3; ++course) {
    if (const auto weights = row(45 + course)) {
      for (int stage = 0; stage < STAGE; ++stage)
        COURSE_TBL[size_t(stage)][size_t(course)] = static_cast<float>(weights->status[size_t(stage)]) / 100;
    }
  }
  // Rows 48 to 54 hold the low course, 55 to 61 the middle one and 62 to 68 the high one.
  for (int i = 0; i < 3; ++i) {
    // The rows begin with the low course but the table ends with it, hence 2 - i. For i = 1 and j
    // = 3, row 58 fills the middle course's fourth speed.
    for (int j = 0; j < DIFFICULT; ++j) {
      if (const auto weights = row(48 + 7 * i + j)) {
        for (int stage = 0; stage < STAGE; ++stage)
          DIFFICULT_TBL[size_t(stage)][size_t(2 - i)][size_t(j)] =
              static_cast<float>(weights->status[size_t(stage)]) / 100;
      }
    }
  }
  if (const auto lottery = row(1)) ChanceBallLottery = {lottery->status1, lottery->status2};
  if (const auto rate = row(2)) ChanceBallRate = {rate->status1, rate->status2};
}

// The windows are laid out for the speed SPEED_TBL[0], so the time is first scaled to it: at half
// that time scale, a tap after 0.3 s counts as 0.6. The first window that ends later than this
// wins, which needs TIME_TBL to ascend. A tap before the release is negative and falls in the
// first window; one past the last window gets no grade.
std::optional<GRADE> JustMeetDefine::GradeOfTap(float since_release, float time_scale) {
  const float u = time_scale > 0 ? since_release * SPEED_TBL[0] / time_scale : since_release;
  for (size_t window = 0; window < TIME_TBL.size(); ++window) {
    if (u < TIME_TBL[window]) return GRADE_TBL[window];
  }
  return std::nullopt;
}

namespace JustMeet {

// Actor

constexpr std::array<std::string_view, 4> kTriggers = {"Centering", "Dash", "Direct", "Strike"};

void Actor::Init(const MiniGameCast::Casting& who) {
  m_clips = MiniGameCast::Cast(node(), who, false);
  m_animator = MiniGameCast::Animate(node(), m_clips, std::string(JustMeetDefine::ASSET_BUNDLE_PATH), eAnimationName);
}

// The run is stopped as well, so that no tween goes on moving the node after the avatar is
// released.
void Actor::Exit() {
  MiniGameCast::Release(node());
  platform::Tween::StopAll(node());
}

void Actor::OnEnable() { StartTask(PlaceAtPath()); }

// An actor waits for his path, and starts from its first point.
platform::Task Actor::PlaceAtPath() {
  co_await platform::Until([this] { return PathOf(BaseMotion()) != nullptr; });
  const auto path = PathOf(BaseMotion());
  // An empty path leaves m_placed false, and ResetActor then does not move him.
  if (path->points.empty()) co_return;
  m_basePos = path->points.front();
  // He faces along the path's first stretch; a path of a single point gives no direction, so his
  // rotation stays as it was.
  if (path->points.size() > 1) {
    m_baseRotation = platform::LookRotation(path->points[1] - path->points.front(), {0, 1, 0});
  }
  // Has to be set before ResetActor, which otherwise returns without placing him.
  m_placed = true;
  ResetActor();
}

// The tween is stopped before he is put back, or a run still under way would carry him off again.
void Actor::ResetActor() {
  platform::Tween::StopAll(node());
  if (!m_placed) return;
  node()->SetPosition(m_basePos);
  node()->SetRotation(m_baseRotation);
  if (m_animator) m_animator->SetBool("Heading", false);
  MiniGameCast::Restart(m_animator, kTriggers, "Ready");
}

void Actor::Run(const MotionController& motion, bool orient, float time_factor) {
  Move(node(), motion, motion.eMotionTime * time_factor, orient);
}

// Assist

void Assist::StartAssist() {
  // A second call during the same cross would restart the countdown and put it out of step with
  // the scene's clock; ResetAssist allows the next start.
  if (m_start) return;
  MiniGameCast::Trigger(m_animator, "Centering");
  Run(eMotion, true);
  m_time = BALL_START_TIME;
  m_start = true;
}

void Assist::ResetAssist() {
  m_start = m_end = false;
  m_time = BALL_START_TIME;
  ResetActor();
}

// Counts down to the kick and releases the ball through the scene. m_end keeps this to once per
// reset.
void Assist::OnStep() {
  if (!m_start || m_end) return;
  m_time -= platform::Time::Delta();
  if (m_time > 0) return;
  m_end = true;
  if (eScene) eScene->StartBall();
}

// Kicker

const MotionController& Kicker::BaseMotion() const {
  // Static, because a reference to it is returned and must outlive the call.
  static const MotionController kNone;
  const auto index = static_cast<size_t>(m_state);
  return index < eMotion.size() ? eMotion[index] : kNone;
}

// A header does not turn along the run.
void Kicker::StartKicker(COURSE course) {
  // Starts the run once per reset. The course chooses the animation as well as the path, by its
  // value as an index; without a path for it he plays the animation where he stands.
  if (m_start) return;
  m_state = course;
  if (m_animator) m_animator->SetBool("Heading", course == COURSE::HIGH);
  MiniGameCast::Trigger(m_animator, course == COURSE::LOW ? "Direct" : "Dash");
  if (static_cast<size_t>(course) < eMotion.size()) Run(eMotion[size_t(course)], course != COURSE::HIGH);
  m_start = true;
}

// A header to a high cross, a volley to a middle one and a first-time shot to a low one.
void Kicker::Strike() { MiniGameCast::Trigger(m_animator, "Strike"); }

void Kicker::ResetKicker() {
  m_start = false;
  ResetActor();
}

// Ball

const Ball::PassController* Ball::Course(COURSE course) const {
  const auto index = static_cast<size_t>(course);
  return index < eMotion.size() ? &eMotion[index] : nullptr;
}

// The scene's clock and the ball's tween both take their length from here, so they end together: a
// motion time of 1.5 at a factor of 0.8 gives 1.2 s. Without a motion for the course, the factor
// itself serves as the seconds.
float Ball::CenteringTime(COURSE course, float time_factor) const {
  const auto pass = Course(course);
  return pass ? pass->eAssist.eMotionTime * time_factor : time_factor;
}

void Ball::OnEnable() {
  if (m_effect) m_effect->SetActive(false);
  // The resting place is taken the first time only, so that enabling the ball again elsewhere does
  // not change where ResetBall puts it.
  if (!m_placed) {
    m_basePos = node()->Position();
    m_placed = true;
  }
}

// The course and factor are kept because AssistEnd needs them when the pass has ended.
void Ball::StartBall(COURSE course, float time_factor) {
  m_state = course;
  m_timeScale = time_factor;
  const auto pass = Course(course);
  if (!pass) return;
  Move(node(), pass->eAssist, CenteringTime(course, time_factor), false, Bind([this] { AssistEnd(); }));
  // A low ball skids and spins.
  if (course == COURSE::LOW) {
    // A faster cross spins more: the total is 2520 at a factor of 1 and 5040 at 0.5, and the lower
    // bound of 0.1 avoids a division by zero. The extra second keeps the ball turning after the
    // pass has ended.
    platform::Tween::Start(node(), platform::TweenKind::RotateBy, Vec3(2520 / std::max(time_factor, 0.1f), 0, 0),
                           {.seconds = CenteringTime(course, time_factor) + 1, .ease = platform::Ease::Linear});
  }
}

// Chooses the second path when the pass ends, so mShoot must be set by then. The shot takes its
// own fixed time, while a missed ball runs on at the pass's time factor.
void Ball::AssistEnd() {
  const auto pass = Course(m_state);
  if (!pass) return;
  if (mShoot) {
    if (m_effect) m_effect->SetActive(true);
    if (m_cameraAnim) m_cameraAnim->SetTrigger("shoot");
    Move(node(), pass->eShoot, pass->eShoot.eMotionTime, false);
  } else {
    Move(node(), pass->eMiss, pass->eMiss.eMotionTime * m_timeScale, false);
  }
}

// Stopping the tweens also drops a pass's pending move to AssistEnd's path, and must come before
// the place and the turn are restored.
void Ball::ResetBall() {
  platform::Tween::StopAll(node());
  mShoot = false;
  if (m_effect) m_effect->SetActive(false);
  if (m_placed) node()->SetPosition(m_basePos);
  node()->SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace JustMeet

// JustMeetScene

void JustMeetScene::OnWake() {
  InitMiniGameManager();
  RegisterScene(SceneName::JUST_MEET);
}

void JustMeetScene::InitMiniGameManager() {
  if (!m_minigameManager) m_minigameManager = MiniGame::MiniGameManager::Ensure(node());
  // A reset that the manager asks for goes back to the first stage, unlike the reset between two
  // crosses.
  if (m_minigameManager) m_minigameManager->SetResetCallback(Bind([this] { resetAll(); }));
}

void JustMeetScene::OnStart() {
  if (!m_minigameManager) return;
  m_minigameManager->SetBtnListener(ButtonType::PASS, Bind([this] { OnClickStartAssist(); }));
  m_minigameManager->SetBtnListener(ButtonType::SHOOT, Bind([this] { OnClickStartShot(); }));
  m_minigameManager->ChangeShowBtn(ButtonType::PASS);
  // The ring gets the same time windows that GradeOfTap uses, so what it shows and how a tap is
  // graded rest on one table.
  if (m_minigameManager->eRing)
    m_minigameManager->eRing->SetChangeInfo({JustMeetDefine::TIME_TBL.begin(), JustMeetDefine::TIME_TBL.end()});
  m_cameraAnim = eCamera ? eCamera->node()->Get<platform::Animator>() : nullptr;
  if (eBall) eBall->Init(m_cameraAnim);
}

void JustMeetScene::init() {
  SceneBaseInMenuCommon::init();
  JustMeetDefine::InitMasterData();
  // Switched off for as long as the scene lasts; exit switches it on again.
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(false);
}

void JustMeetScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  // The set-up runs only on the change from inactive to active, and the clean-up below only on the
  // change back, so repeated calls do neither twice.
  if (active && !m_isActive) {
    if (eCamera) {
      // The backup camera and the camera's animator are made on the first entry only. The backup
      // sits on an inactive node and serves just as a store of settings.
      if (!m_camera_backup) {
        const Ref<Node> backup = Node::Create("CameraBackup", node());
        backup->SetActive(false);
        m_camera_backup = backup->Add<platform::Camera>();
        // Its moves at a cross's set-up and after a met ball come from the just meet's bundle.
        MiniGameCast::Animate(eCamera->node(), nullptr,
                              AssetBundleData::GetMiniGameAssetFileName(AssetBundleData::MINI_GAME::ANIMATOR_JUSTMEET),
                              CAMERA_ANIMATION_NAME);
      }
      // Copied at each entry, before the game moves the camera, and copied back when the scene is
      // left.
      m_camera_backup->CopyFrom(*eCamera);
    }
    int stadium = eStadiumId;
    StadiumManager::InstantiateStadium(stadium);
    StadiumManager::SetActive(true);
    if (const auto fog = FogManager::GetInstance()) fog->SetFogFromStadiumID(stadium);
    if (const auto light = AmbientLightManager::GetInstance()) light->SetAmbientLightFromStadiumID(stadium);
    InitMiniGameManager();
    // Comes before Reset, which puts the actors' animators back to their start and so needs the
    // new ones.
    SetupCharacter();
    m_currentStage = 1;
    Reset();
    if (m_minigameManager) m_minigameManager->Reset();
    MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
    PlaneShadow::changeLight();
    PlaneShadow::setReceiver("Field 1");
    if (eBall) PlaneShadow::setBallCaster(eBall->node()->name);
    if (eKicker) PlaneShadow::setCaster(eKicker->node());
    if (eAssist) PlaneShadow::setCaster(eAssist->node());
  }
  if (!active && m_isActive) {
    if (eCamera && m_camera_backup) eCamera->CopyFrom(*m_camera_backup);
    if (m_minigameManager) m_minigameManager->BackBtnManDeleteRegObj(false);
  }
  m_isActive = active;
}

void JustMeetScene::exit() {
  PlaneShadow::terminate();
  // Also those that the shadows' own clean-up no longer knows of, inactive ones too.
  for (const auto& shadow : node()->GetAllInChildren<PlaneShadow>(platform::Include::Inactive))
    shadow->node()->Destroy();
  // The actors and the ball are stopped before the stadium is switched off and the shared fog and
  // light go back to their defaults.
  if (eAssist) eAssist->Exit();
  if (eKicker) eKicker->Exit();
  if (eBall) eBall->ResetBall();
  if (const auto fog = FogManager::GetInstance()) fog->SetDefault();
  if (const auto light = AmbientLightManager::GetInstance()) light->SetDefault();
  StadiumManager::SetActive(false);
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(true);
  SceneBaseInMenuCommon::exit();
}

// A running tie-up campaign's first two field players, or two of the club's own.
void JustMeetScene::SetupCharacter() {
  const auto campaign = MiniGameCast::Campaign();
  const auto [kicker, assist] = MiniGameCast::TwoPositions();
  if (eAssist) eAssist->Init(MiniGameCast::FromCampaign(campaign.get(), false, 1, assist));
  if (eKicker) eKicker->Init(MiniGameCast::FromCampaign(campaign.get(), false, 0, kicker));
}

// The stage picks the weights; stage 0 of the tables is never used.
void JustMeetScene::CourseSetting() {
  const auto stage = static_cast<size_t>(std::clamp(m_currentStage, 1, JustMeetDefine::STAGE - 1));
  // The course is drawn first because the speed's weights depend on it. A negative pick leaves the
  // former course or speed in place.
  const int course = MiniGameRules::WeightedPick(JustMeetDefine::COURSE_TBL[stage], platform::Random::Value());
  if (course >= 0) mState = static_cast<JustMeetDefine::COURSE>(course);
  const int speed =
      MiniGameRules::WeightedPick(JustMeetDefine::DIFFICULT_TBL[stage][size_t(mState)], platform::Random::Value());
  if (speed >= 0) eTimeScale = JustMeetDefine::SPEED_TBL[size_t(speed)];
}

void JustMeetScene::OnClickStartAssist() {
  if (m_state != STATE::READY || !m_minigameManager ||
      m_minigameManager->state() != MiniGame::MiniGameManager::State::GAME)
    return;
  // The draw has to come first: the pass's length below and the later ball and kicker all use its
  // course and speed.
  CourseSetting();
  if (eAssist) eAssist->StartAssist();
  m_state = STATE::KICK_START;
  m_centeringtime = eBall ? eBall->CenteringTime(mState, eTimeScale) : eTimeScale;
  // The clock reads the pass's length when the ball leaves and 0 when it arrives. For a pass of
  // 1.2 s it starts at 1.2 plus the passer's wind-up.
  m_time = m_centeringtime + JustMeet::Assist::BALL_START_TIME;
  m_minigameManager->ChangeShowBtn(ButtonType::SHOOT);
}

void JustMeetScene::StartBall() {
  // Both states are accepted, since the kicker's run may begin before the ball leaves and has then
  // already moved the scene on to CENTERING.
  if (m_state != STATE::KICK_START && m_state != STATE::CENTERING) return;
  if (m_cameraAnim) m_cameraAnim->ResetTrigger("start");
  Sound::Play(Sound::SE::ID_015);
  if (eBall) eBall->StartBall(mState, eTimeScale);
  // A tap made before the release has already graded the cross, and then no ring is started.
  if (m_grade == GRADE::INVALID && m_minigameManager && eBall)
    m_minigameManager->StartTargetRing(eBall->node(), eTimeScale, eCamera);
}

// Only the first tap of a cross counts: it disables the button.
void JustMeetScene::OnClickStartShot() {
  if (m_minigameManager) m_minigameManager->SetEnableBtn(ButtonType::SHOOT, false);
  if ((eBall && eBall->mShoot) || m_grade != GRADE::INVALID ||
      (m_state != STATE::KICK_START && m_state != STATE::CENTERING))
    return;
  // The difference is the time since the release: with a pass of 1.2 s and 0.5 s left on the
  // clock, it is 0.7 s.
  const auto grade = JustMeetDefine::GradeOfTap(m_centeringtime - m_time, eTimeScale);
  if (grade) {
    m_grade = *grade;
    if (m_minigameManager) m_minigameManager->EndTargetRing();
    // Returns before mShoot is set, so the ball takes its missed path and the kicker does not
    // strike.
    if (m_grade == GRADE::MISS) return;
  }
  if (eBall) eBall->mShoot = true;
}

void JustMeetScene::OnStep() {
  // A pause also holds the scene's clock, not just the states.
  if (!m_minigameManager || m_minigameManager->IsPause()) return;
  m_time -= platform::Time::Delta();
  switch (m_state) {
    case STATE::KICK_START:
      // The kicker sets off when the time left equals his motion's length for this course, so that
      // he and the ball come together.
      if (m_time <= JustMeet::Kicker::MOTION_TIME[size_t(mState)]) {
        if (eKicker) eKicker->StartKicker(mState);
        m_state = STATE::CENTERING;
      }
      break;
    // The strike's test holds in the one step that crosses 0.3: with steps of 0.02 it fires from
    // 0.31 to 0.29, and not again at 0.27.
    case STATE::CENTERING:
      // A met ball is struck as it comes: the strike meets it 0.3 s into the motion.
      if (eBall && eBall->mShoot && m_time <= 0.3f && m_time + platform::Time::Delta() > 0.3f && eKicker)
        eKicker->Strike();
      if (m_time <= 0) {
        // Relies on the order of the grades: what ranks below GOOD becomes a MISS before it is
        // shown and scored. A good cross moves the stage up by one, to 4 at most; a miss leaves
        // it.
        if (m_grade >= GRADE::GOOD) {
          Sound::Play(Sound::SE::ID_014);
          m_currentStage = std::min(m_currentStage + 1, 4);
        } else {
          m_grade = GRADE::MISS;
          m_minigameManager->EndTargetRing();
        }
        // A cross costs a life whether it was met or not. AFTER asks for the game's end once this
        // has been counted.
        m_minigameManager->AddLife(-1);
        m_minigameManager->StartGradeEffect(m_grade);
        AddScore();
        m_time = eEndTimeSpan;
        m_state = STATE::AFTER;
      }
      break;
    case STATE::AFTER:
      if (m_time < 0) {
        // Set before the task starts, so that the steps during the fade do not start another one;
        // RESULT has no case here.
        m_state = STATE::RESULT;
        if (m_minigameManager->IsGameOver()) {
          m_minigameManager->FinishCut();
        } else {
          StartTask(GameReset());
        }
      }
      break;
    default:
      break;
  }
}

// Needs the final grade, so it comes after the MISS has been settled. The combo is cleared before
// its count is read, and the amount shown is the amount added.
void JustMeetScene::AddScore() {
  m_minigameManager->ResetCombo();
  const int points = MiniGameRules::At<int>(JustMeetDefine::SCORE_TBL, static_cast<int>(m_grade));
  const int earned =
      m_minigameManager->CalcDailyTrainingScore(points, 0, m_minigameManager->GetComboCount(), m_grade, m_isChanceBall,
                                                JustMeetDefine::ChanceBallRate[m_isChanceBall ? 1 : 0], false);
  m_minigameManager->StartGradePoint(earned);
  m_minigameManager->AddScorePoint(earned);
}

platform::Task JustMeetScene::GameReset() {
  // Waits while the time scale is 0, so the next cross is not set up while time stands still.
  co_await platform::Until([] { return platform::Time::Scale() > 0; });
  co_await Fader::Around(Bind([this] { Reset(); }));
}

// Prepares the next cross and keeps the stage. Clearing the grade and the ball's mShoot is what
// lets OnClickStartShot take a tap again.
void JustMeetScene::Reset() {
  m_state = STATE::READY;
  m_grade = GRADE::INVALID;
  if (m_cameraAnim) m_cameraAnim->SetTrigger("start");
  if (eAssist) eAssist->ResetAssist();
  if (eBall) eBall->ResetBall();
  if (eKicker) eKicker->ResetKicker();
  if (m_minigameManager) {
    m_minigameManager->ResetGradeEffect();
    m_minigameManager->ResetGradePoint();
    m_minigameManager->ChangeShowBtn(ButtonType::PASS);
    m_minigameManager->EndTargetRing();
    m_minigameManager->InitCombo();
  }
  // Drawn anew for each cross. Index 1 is the chance ball; any other result, a failed pick
  // included, gives an ordinary one. The look is set afterwards because it depends on this.
  const int pick = MiniGameRules::WeightedPick(JustMeetDefine::ChanceBallLottery, platform::Random::Range(0, 100));
  m_isChanceBall = pick == 1;
  SetBallLook();
}

void JustMeetScene::resetAll() {
  m_currentStage = 1;
  Reset();
}

void JustMeetScene::SetBallLook() {
  if (!eBall) return;
  // Without a gold material a chance ball passes null just as an ordinary one does, so the two
  // look alike.
  MiniGameBall::SetLook(eBall->node(), eBaseMaterial, m_isChanceBall ? eGoldBallMaterial : nullptr);
}
