#include "minigame/hard_chaser_scene.h"

#include <algorithm>

#include "avatar/ambient_light_manager.h"
#include "avatar/avatar_generator.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "core/sound.h"
#include "home/advertise/advertise_base.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/training_tables.h"
#include "minigame/hard_chaser_widgets.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_manager.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "ui/fader.h"

REGISTER_COMPONENT(HardChaserPlayer);
REGISTER_COMPONENT(HardChaserScene);

namespace {

using GRADE = MiniGameDefine::GRADE;
using ButtonType = MiniGame::ButtonManager::Type;
// The built-in weights of the next condition, by level and last tap, from the current condition.
constexpr std::array<std::array<int, 9>, 20> kConditionChanger = {{
    {100, 0, 0, 100, 0, 0, 100, 0, 0},    {75, 25, 0, 100, 0, 0, 100, 0, 0},    {50, 50, 0, 90, 0, 10, 100, 0, 0},
    {25, 75, 0, 80, 0, 20, 100, 0, 0},    {100, 0, 0, 100, 0, 0, 50, 50, 0},    {75, 25, 0, 70, 30, 0, 25, 70, 5},
    {50, 50, 0, 50, 40, 10, 20, 70, 10},  {25, 75, 0, 30, 40, 30, 35, 35, 30},  {50, 50, 0, 20, 80, 0, 20, 60, 20},
    {40, 60, 0, 15, 70, 15, 15, 45, 40},  {30, 60, 10, 10, 60, 30, 10, 30, 60}, {20, 70, 10, 5, 50, 45, 5, 15, 80},
    {30, 50, 20, 15, 75, 10, 15, 25, 60}, {20, 60, 20, 10, 50, 40, 10, 20, 70}, {10, 70, 20, 5, 25, 70, 5, 15, 80},
    {0, 80, 20, 0, 0, 100, 0, 10, 90},    {0, 50, 50, 10, 70, 20, 0, 70, 30},   {0, 50, 50, 0, 50, 50, 0, 25, 75},
    {0, 50, 50, 0, 25, 75, 0, 0, 100},    {0, 50, 50, 0, 0, 100, 0, 0, 100},
}};

int Draw() { return platform::Random::Range(0, 100); }

}  // namespace

// HardChaserPlayer

void HardChaserPlayer::Init(const MiniGameCast::Casting& who) {
  m_clips = MiniGameCast::Cast(node(), who, e_PositionType == PositionType::GOALKEEPER);
  const Ref<Node> place = e_Animator ? e_Animator->node() : node();
  if (const auto animator = MiniGameCast::Animate(place, m_clips, std::string(ANIME_PATH), e_AnimationName))
    e_Animator = animator;
  PositionReset();
}

void HardChaserPlayer::PositionReset() {
  const auto setting = node()->Get<AdvertisePlayerSetting>();
  if (const Ref<Node> avatar = setting ? setting->Player() : nullptr) avatar->SetLocalPosition(Vec3(0));
}

void HardChaserPlayer::Exit() {
  MiniGameCast::Release(node());
  platform::Tween::StopAll(node());
}

// Tables

HardChaserScene::Tables::Tables() : ConditionChanger(kConditionChanger) {
  const std::array<int, 10> first = {0, 1, 2, 4, 6, 8, 10, 12, 15, 20};
  comboscore.fill(20);
  std::ranges::copy(first, comboscore.begin());
}

// A missing row keeps the built-in values.
void HardChaserScene::Tables::InitMasterData(int game_type) {
  const auto row = [&](int setting) { return DailyTrainingGameDataManager::GetGameSettingData(game_type, setting); };
  if (const auto r = row(1)) ChanceBallLottery = {r->status1, r->status2};
  if (const auto r = row(2)) ChanceBallRate = {r->status1, r->status2};
  if (const auto r = row(4)) gamescore = {r->status1, r->status3, r->status4, r->status5};
  for (int block = 0; block < 10; ++block) {
    if (const auto r = row(5 + block)) std::ranges::copy(r->status, comboscore.begin() + 10 * block);
  }
  for (int grade = 0; grade < 4; ++grade) {
    for (int column = 0; column < 9; ++column) {
      if (const auto r = row(72 + 9 * grade + column)) {
        for (int level = 0; level < 5; ++level)
          ConditionChanger[size_t(level * 4 + grade)][size_t(column)] = r->status[size_t(level)];
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (const auto r = row(108 + k)) std::copy_n(r->status.begin(), 5, GaugeMoveTimeLottery[size_t(k)].begin());
    if (const auto r = row(111 + k)) GaugeTypeLottery[size_t(k)] = r->status;
  }
}

// The scene

void HardChaserScene::OnWake() {
  InitMiniGameManager();
  RegisterScene(SceneName::HARD_CHASER);
}

void HardChaserScene::InitMiniGameManager() {
  if (!m_minigameManager) m_minigameManager = MiniGame::MiniGameManager::Ensure(node());
  if (m_minigameManager) m_minigameManager->SetResetCallback(Bind([this] { PlayReset(); }));
}

void HardChaserScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  const auto type = GameConstantDataManager::GetConstantData("DAILY_TRAINING_TYPE_HARD_CHASER");
  m_tables.InitMasterData(type ? type->intValue : 2);
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(false);
}

void HardChaserScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  if (active && !m_setActiveFlag) {
    InitMiniGameManager();
    m_minigameManager->SetMenuType(MiniGameDefine::GAMES::HARD_CHASER, true);
    m_clearFlag = false;
    if (eMove) eMove->node()->SetPosition(Vec3(0));
    int stadium = eStadiumId;
    StadiumManager::InstantiateStadium(stadium);
    StadiumManager::SetActive(true);
    if (const auto fog = FogManager::GetInstance()) fog->SetFogFromStadiumID(stadium);
    if (const auto light = AmbientLightManager::GetInstance()) light->SetAmbientLightFromStadiumID(stadium);
    m_minigameManager->Reset();
    m_minigameManager->SetBtnListener(ButtonType::SHOOT, Bind([this] { OnClickPressButton(); }));
    m_minigameManager->ChangeShowBtn(ButtonType::SHOOT);
    InitAnimators();
    SetupCharacter();
    if (!m_BallObj && eBallRoot) m_BallObj = eBallRoot->node()->FindDeep("Ball");
    // Its own look, before any chance ball changes it.
    MiniGameBall::SetLook(m_BallObj, m_baseMaterial, nullptr);
    if (const auto line = m_minigameManager->eHardChaserLine) {
      line->eCamera = eCamera ? eCamera->node()->GetInChildren<platform::Camera>() : nullptr;
      line->eTarget = eAttacker ? eAttacker->node() : nullptr;
    }
    PlaneShadow::changeLight();
    PlaneShadow::setReceiver("Field 1");
    if (m_BallObj && m_BallObj->parent()) PlaneShadow::setBallCaster(m_BallObj->parent()->name);
    for (const Ref<platform::Animator>& player : {eAttacker, eKeeper, eDefender}) {
      if (player) PlaneShadow::setCaster(player->node());
    }
    Reset();
    // The club's own match players stay out of the chase.
    if (TeamManager::IsExistInstance()) {
      if (const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam) team->HidePlayers();
    }
    m_state = STATE::INIT;
  }
  if (!active && m_setActiveFlag) {
    if (TeamManager::IsExistInstance()) {
      if (const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam) team->ShowPlayers();
    }
    if (m_minigameManager) m_minigameManager->BackBtnManDeleteRegObj(false);
  }
  m_setActiveFlag = active;
}

// The rigs that carry no footballer take their controllers from the bundle once.
void HardChaserScene::InitAnimators() {
  const std::pair<const Ref<platform::Animator>*, std::string_view> rigs[] = {
      {&eMove, MOVE_ANIMATION_NAME},
      {&eCamera, CAMERA_ANIMATION_NAME},
      {&eBallRoot, BALL_ANIMATION_NAME},
      {&eKeeperMove, KEEPER_MOVE_ANIMATION_NAME}};
  for (const auto& [rig, name] : rigs) {
    if (*rig && !(*rig)->controller())
      MiniGameCast::Animate((*rig)->node(), nullptr, std::string(HardChaserPlayer::ANIME_PATH), name);
  }
}

void HardChaserScene::exit() {
  PlaneShadow::terminate();
  for (const Ref<platform::Animator>& place : {eAttacker, eDefender, eKeeper}) {
    if (const auto player = PlayerOf(place)) player->Exit();
  }
  if (const auto fog = FogManager::GetInstance()) fog->SetDefault();
  if (const auto light = AmbientLightManager::GetInstance()) light->SetDefault();
  StadiumManager::SetActive(false);
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(true);
  SceneBaseInMenuCommon::exit();
}

// Two of the club's own field players, drawn, and its keeper.
void HardChaserScene::SetupCharacter() {
  // A running tie-up campaign's footballers, where it has them: its keeper is its third when it places them and its
  // first when it shuffles them.
  const auto campaign = MiniGameCast::Campaign();
  const auto [defender, attacker] = MiniGameCast::TwoPositions();
  const int keeper_slot = campaign && !campaign->IsRandomSetting() ? 2 : 0;
  if (const auto player = PlayerOf(eDefender))
    player->Init(MiniGameCast::FromCampaign(campaign.get(), false, 0, defender));
  if (const auto player = PlayerOf(eAttacker))
    player->Init(MiniGameCast::FromCampaign(campaign.get(), false, 1, attacker));
  if (const auto player = PlayerOf(eKeeper))
    player->Init(MiniGameCast::FromCampaign(campaign.get(), true, keeper_slot, 0));
}

Ref<HardChaserPlayer> HardChaserScene::PlayerOf(const Ref<platform::Animator>& animator) const {
  return animator ? animator->node()->Get<HardChaserPlayer>() : nullptr;
}

// How far the chase has come: the world x of the point that its clips move.
float HardChaserScene::RunningX() const { return eRunning ? eRunning->Position().x : 0.f; }

// The three draws before each gauge: the condition, then the pattern and the speed that it weighs.
void HardChaserScene::GameLottery() {
  const auto& row = m_tables.ConditionChanger[size_t(std::clamp((eGameLevel - 1) * 4 + eButtonResult, 0, 19))];
  const auto current = static_cast<size_t>(m_gameCondition) * 3;
  const int condition = MiniGameRules::WeightedPick(std::span<const int>(row).subspan(current, 3), Draw());
  if (condition >= 0) m_gameCondition = static_cast<GameCondition>(condition);
  const auto index = static_cast<size_t>(m_gameCondition);
  const int pattern = std::max(MiniGameRules::WeightedPick(m_tables.GaugeTypeLottery[index], Draw()), 0);
  const int speed = std::max(MiniGameRules::WeightedPick(m_tables.GaugeMoveTimeLottery[index], Draw()), 0);
  m_minigameManager->SetTimeHardChaserGauge(m_tables.GaugeMoveTime[size_t(speed)]);
  m_minigameManager->StartHardChaserGauge(pattern);
  m_minigameManager->SetFadeHardChaserGauge(true);
}

void HardChaserScene::AddScorePoint(int point, int combo_add, GRADE grade) {
  if (combo_add < 0) {
    m_minigameManager->ResetCombo();
  } else {
    m_minigameManager->AddComboCount(combo_add);
  }
  const int combo = m_minigameManager->GetComboCount();
  const int bonus = combo == 0 ? 0 : MiniGameRules::At<int>(m_tables.comboscore, combo - 1);
  const int earned = m_minigameManager->CalcDailyTrainingScore(point, bonus, combo, grade, m_isChanceBall,
                                                               m_tables.ChanceBallRate[m_isChanceBall ? 1 : 0], false);
  m_minigameManager->StartGradePoint(earned);
  m_minigameManager->AddScorePoint(earned);
}

// A tap counts only while the gauge runs.
void HardChaserScene::OnClickPressButton() {
  // A tap in the frame in which the dribbler reaches the line comes too late.
  if (m_state != STATE::GAME_HOLD || (!eNoShootFlag && RunningX() >= eDeadLinePos)) return;
  eButtonResult = std::clamp(m_minigameManager->StopHardChaserGauge(), 0, 3);
  if (eButtonResult >= 1) {
    if (AnimStartPressCheck() && RunningX() < ePressLinePos) {
      Play(AnimState::PRESS);
      Sound::Play(Sound::SE::ID_032);
    }
  }
  AddScorePoint(m_tables.gamescore[size_t(eButtonResult)], eButtonResult >= 1 ? 1 : -1,
                static_cast<GRADE>(eButtonResult));
  m_minigameManager->SubHardChaserStamina(m_tables.staminaDamage[size_t(eButtonResult)]);
  m_grade = static_cast<GRADE>(eButtonResult);
  m_minigameManager->StartGradeEffect(m_grade);
  m_timer = eButtonTimeSpan;
  m_state = STATE::GAME_WAIT;
}

void HardChaserScene::Finish(bool won, GRADE grade, AnimState outcome) {
  eGameResult = won ? 1 : 0;
  m_grade = grade;
  // The tackle and the clearance wait for the defender's burst to end; the shot goes at once.
  if (outcome == AnimState::SHOT) {
    Play(outcome);
  } else {
    m_reserveAnimState = outcome;
  }
  m_minigameManager->DispHardChaserStamina(false);
  m_minigameManager->SetFadeHardChaserGauge(false);
}

// At the shooting line a tired dribbler loses the ball to a sliding tackle, and a fresh one shoots.
bool HardChaserScene::CheckDeadLine() {
  if (eNoShootFlag || !eRunning || RunningX() < eDeadLinePos) return false;
  if (m_minigameManager->GetHardChaserStamina() > eClearStamina) {
    Finish(false, GRADE::MISS, AnimState::SHOT);
    AddScorePoint(m_tables.gamescore[0], -1, GRADE::MISS);
    m_state = STATE::GAME_MISS;
  } else {
    Finish(true, GRADE::GOOD, AnimState::SLIDING);
    AddScorePoint(m_tables.gamescore[1], 1, GRADE::GOOD);
    m_state = STATE::GAME_CLEAR;
  }
  m_timer = TIME_GAUGE_FADE;
  m_wait_time = TIME_GAUGE_FADE_WAIT - TIME_GAUGE_FADE;
  return true;
}

void HardChaserScene::OnStep() {
  if (!m_minigameManager) return;
  const float delta = platform::Time::Delta();
  if (m_timer > 0) m_timer -= delta;
  switch (m_state) {
    case STATE::INIT:
      PlayReset();
      break;
    case STATE::IDLE:
      if (!m_minigameManager->IsCommonStart() && !(Fader::IsInstance() && Fader::Instance()->IsFade()))
        m_state = STATE::GAME;
      break;
    case STATE::GAME:
      m_minigameManager->DispHardChaserStamina(true);
      m_minigameManager->ResetHardChaserStamina();
      Play(AnimState::CHASE);
      m_is_shot_se = false;
      GameLottery();
      m_state = STATE::GAME_HOLD;
      break;
    case STATE::GAME_HOLD:
      CheckDeadLine();
      break;
    case STATE::GAME_WAIT:
      if (m_timer > 0) break;
      m_minigameManager->ResetGradeEffect();
      m_minigameManager->ResetGradePoint();
      // A dribbler worn out by the last tap loses the ball to the clearance, even past the line.
      if (m_minigameManager->GetHardChaserStamina() < 1) {
        Finish(true, GRADE::EXELLENT, AnimState::CLEAR);
        AddScorePoint(m_tables.gamescore[3], 1, GRADE::EXELLENT);
        m_timer = TIME_GAUGECLEAR_FADE;
        m_wait_time = TIME_GAUGE_FADE_WAIT - TIME_GAUGECLEAR_FADE;
        m_state = STATE::GAME_CLEAR;
      } else if (!CheckDeadLine()) {
        GameLottery();
        m_state = STATE::GAME_HOLD;
      }
      break;
    case STATE::GAME_CLEAR:
    case STATE::GAME_MISS:
      // The ball is heard as it leaves: toward the touchline after a tackle or a clearance, at the goal for a shot.
      if (!m_is_shot_se && eBallRoot) {
        const float depth = eBallRoot->node()->local_position().z;
        if (m_state == STATE::GAME_CLEAR && depth < CLEAR_SE_DEPTH) {
          Sound::Play(Sound::SE::ID_015);
          m_is_shot_se = true;
        } else if (m_state == STATE::GAME_MISS && depth > SHOT_SE_DEPTH) {
          Sound::Play(Sound::SE::ID_014);
          m_is_shot_se = true;
        }
      }
      if (m_timer <= 0) {
        m_minigameManager->StartGradeEffect(m_grade);
        m_timer = eEndTimeSpan + m_wait_time;
        m_state = STATE::GAME_NEXT;
      }
      break;
    case STATE::GAME_NEXT:
      if (m_timer > 0) break;
      m_minigameManager->AddLife(-1);
      eGameLevel = NextLevel(eGameLevel, eGameResult == 1);
      m_state = STATE::GAME_END;
      if (!m_minigameManager->IsGameOver()) {
        StartTask(GameReset());
      } else {
        m_minigameManager->FinishCut();
        // A play always holds at least one row.
        if (m_minigameManager->HeaderScore() == 0) AddScorePoint(0, 0, GRADE::MISS);
      }
      break;
    default:
      break;
  }
  StepAnimation();
}

// After each frame's step: the move root's hold, and an outcome that waits for both footballers' chase loops.
void HardChaserScene::StepAnimation() {
  if (!m_clearFlag) {
    if (eRunning) m_clearPosition = eRunning->local_position();
  } else if (eMove) {
    eMove->node()->SetLocalPosition(m_clearPosition);
  }
  if (m_reserveAnimState == AnimState::NONE || !AnimStartPressCheck()) return;
  const AnimState outcome = std::exchange(m_reserveAnimState, AnimState::NONE);
  Play(outcome);
  if (outcome == AnimState::SLIDING || outcome == AnimState::CLEAR) {
    m_clearFlag = true;
    // At once, for the clip that puts "Running" back at the root plays in this frame.
    if (eMove) eMove->node()->SetLocalPosition(m_clearPosition);
  }
}

bool HardChaserScene::AnimStartPressCheck() const {
  const auto moved = [](const Ref<platform::Animator>& animator) { return animator && animator->controller(); };
  // Without their controllers nobody waits.
  if (!moved(eAttacker) || !moved(eDefender)) return true;
  return eAttacker->IsIn(ATTACKER_LOOP) && eDefender->IsIn(DEFENDER_LOOP);
}

// The ball root and the keeper's move root take every name and the keeper all but the chase's; the dribbler, the
// defender, the move root and the camera take the save as the shot.
void HardChaserScene::Play(AnimState state) {
  const std::string_view name = animName[static_cast<size_t>(state)];
  MiniGameCast::Trigger(eBallRoot, name);
  MiniGameCast::Trigger(eKeeperMove, name);
  if (state != AnimState::CHASE && state != AnimState::PRESS) MiniGameCast::Trigger(eKeeper, name);
  const std::string_view field = state == AnimState::SAVE ? animName[size_t(AnimState::SHOT)] : name;
  for (const Ref<platform::Animator>& animator : {eAttacker, eDefender, eMove, eCamera})
    MiniGameCast::Trigger(animator, field);
}

void HardChaserScene::AnimAllReset() {
  for (const Ref<platform::Animator>& animator :
       {eMove, eCamera, eBallRoot, eAttacker, eDefender, eKeeperMove, eKeeper})
    MiniGameCast::Restart(animator, std::span(animName).subspan(1), animName[size_t(AnimState::START)]);
  m_clearFlag = false;
  m_clearPosition = Vec3(0);
  if (eMove) eMove->node()->SetPosition(Vec3(0));
  m_reserveAnimState = AnimState::NONE;
}

platform::Task HardChaserScene::GameReset() {
  co_await platform::Until([] { return platform::Time::Scale() > 0; });
  co_await Fader::Around(Bind([this] { Reset(); }));
}

void HardChaserScene::Reset() {
  eButtonResult = 0;
  m_gameCondition = GameCondition::NORMAL;
  m_state = STATE::IDLE;
  // The last attempt's grade and points go with it, so that they do not hang over the next one.
  if (m_minigameManager) {
    m_minigameManager->ResetGradeEffect();
    m_minigameManager->ResetGradePoint();
  }
  AnimAllReset();
  for (const Ref<platform::Animator>& place : {eAttacker, eDefender, eKeeper}) {
    if (const auto player = PlayerOf(place)) player->PositionReset();
  }
  m_isChanceBall = IsChanceBall();
  SetBallLook();
}

// Three tries: the display's index 2.
void HardChaserScene::PlayReset() {
  m_minigameManager->SetLife(2);
  m_minigameManager->InitCombo();
  m_minigameManager->ResetGradePoint();
  m_minigameManager->DispHardChaserStamina(false);
  m_minigameManager->ResetHardChaserGauge();
  eGameResult = 0;
  eGameLevel = 1;
  Reset();
}

bool HardChaserScene::IsChanceBall() {
  return eChanceBallFlag || MiniGameRules::WeightedPick(m_tables.ChanceBallLottery, Draw()) == 1;
}

void HardChaserScene::SetBallLook() {
  MiniGameBall::SetLook(m_BallObj, m_baseMaterial, m_isChanceBall ? eGoldBallMaterial : nullptr);
}

// HardChaserTest

REGISTER_COMPONENT(HardChaserTest);

void HardChaserTest::OnRestart() {
  for (const Ref<platform::Animator>& animator : {eMove, eCamera, eBall, eAttacker, eDefender, eKeeperMove, eKeeper}) {
    if (!animator) continue;
    for (const std::string_view name : animName) animator->ResetTrigger(name);
  }
  Play(AnimState::START);
  if (!ePositionSetting) return;
  m_holdFrames = 0;
  if (eMove) eMove->node()->SetPosition(Vec3(0));
}

void HardChaserTest::Play(AnimState state) { Send(state, true); }
void HardChaserTest::Trigger(AnimState state) { Send(state, false); }

// A state that an animator has is played; where it has none, the name goes as a trigger, as the chase's loops are
// reached.
void HardChaserTest::Send(AnimState state, bool play) {
  const std::string_view name = animName[static_cast<size_t>(state)];
  const auto send = [play](const Ref<platform::Animator>& animator, std::string_view what) {
    if (!animator || !animator->controller()) return;
    if (play && animator->HasState(what)) {
      animator->Play(what, 0.f);
    } else {
      animator->SetTrigger(what);
    }
  };
  for (const Ref<platform::Animator>& animator : {eBall, eKeeperMove, eKeeper}) send(animator, name);
  const std::string_view field = state == AnimState::SAVE ? animName[size_t(AnimState::SHOT)] : name;
  for (const Ref<platform::Animator>& animator : {eAttacker, eDefender, eMove, eCamera}) send(animator, field);
}

void HardChaserTest::ArmHold() {
  if (!ePositionSetting) return;
  m_holdFrames = 2;
}

// The hold pins the move root once, on the second frame after the button, at where "Running" last stood.
void HardChaserTest::OnStep() {
  if (m_holdFrames > 0 && --m_holdFrames == 0) {
    if (eMove) eMove->node()->SetLocalPosition(m_runningPosition);
  } else if (m_holdFrames == 0 && eRunning && eRunning->local_position() != Vec3(0)) {
    m_runningPosition = eRunning->local_position();
  }
  eAnimCheck = eAttacker && eDefender && eAttacker->IsIn(HardChaserScene::ATTACKER_LOOP) &&
               eDefender->IsIn(HardChaserScene::DEFENDER_LOOP);
}
