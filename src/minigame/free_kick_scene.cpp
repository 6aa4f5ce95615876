/*
 * Runs a free-kick game as a state machine stepped once a frame: wait, read a flick, let the
 * kicker run up, watch the flight, score, then fade to the next shot or end. The flick becomes a
 * launch vector that drives the ball's body and the keeper's prediction. The ball reports what it
 * meets by node name, and the scene holds that as a grade and a goal flag until the result is
 * counted. The level rises with target hits that end in a goal and selects the lottery rows for
 * the next shot.
 */
#include "minigame/free_kick_scene.h"

#include <algorithm>
#include <cmath>

#include "avatar/ambient_light_manager.h"
#include "avatar/avatar_generator.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/training_tables.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_manager.h"
#include "model/owned_footballer_data.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/layout.h"
#include "platform/scene/task.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "ui/controls/flick.h"
#include "ui/fader.h"

REGISTER_COMPONENT(FreeKick::Target);
REGISTER_COMPONENT(FreeKick::Keeper);
REGISTER_COMPONENT(FreeKick::Kicker);
REGISTER_COMPONENT(FreeKick::Ball);
REGISTER_COMPONENT(FreeKick::HitMark);
REGISTER_COMPONENT(FreeKick::FlickLocus);
REGISTER_COMPONENT(FreeKick::CollisionPlayer);
REGISTER_COMPONENT(FreeKick::FollowCamera);
REGISTER_COMPONENT(FreeKick::ImitationCamera);
REGISTER_COMPONENT(FreeKick::ImitationTransform);
REGISTER_COMPONENT(FreeKick::SetRenderQueue);
REGISTER_COMPONENT(FreeKickScene);

using GRADE = MiniGameDefine::GRADE;

namespace {

constexpr int kFreeKickType = FreeKickScene::MINIGAME_TYPE_FREE_KICK;
constexpr Vec3 kGoal = FreeKickScene::kGoalPosition;

// A percentage draw from 0 to 99: the upper bound is exclusive, which the keeper draw also relies
// on when it uses a range as an index. A test such as "< 50" therefore covers exactly half the
// values.
int Draw() { return platform::Random::Range(0, 100); }

// Compares the squared length, so vectors shorter than about 1e-6 count as zero.
bool IsZero(Vec3 v) { return glm::dot(v, v) < 1e-12f; }

// A zero vector stays zero, so that no NaN reaches the ball.
Vec3 UnitOrZero(Vec3 v) { return IsZero(v) || !std::isfinite(glm::dot(v, v)) ? Vec3(0) : glm::normalize(v); }

void CopyLocalPose(Node& to, const Node& from) {
  to.SetLocalPosition(from.local_position());
  to.SetLocalRotation(from.local_rotation());
  to.SetLocalScale(from.local_scale());
}

bool StartsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

// Rows of a level table: column c of level n is status n of the c-th setting; a missing row gives zeros.
std::vector<std::vector<int>> LevelTable(int first, int count) {
  // Indexed as [level][column], while the master rows run the other way round: status 3 of setting
  // first + 2 lands in table[3][2]. The settings of one table must therefore have consecutive ids.
  std::vector<std::vector<int>> table(5, std::vector<int>(size_t(count), 0));
  for (int column = 0; column < count; ++column) {
    const auto row = DailyTrainingGameDataManager::GetGameSettingData(kFreeKickType, first + column);
    if (!row) continue;
    for (int level = 0; level < 5; ++level) table[size_t(level)][size_t(column)] = row->status[size_t(level)];
  }
  return table;
}

int PickRow(const std::vector<std::vector<int>>& table, int level) {
  // A negative pick tells the callers to keep what they had.
  if (table.empty()) return -1;
  // The level is clamped to the table, so level 7 on five rows draws from row 4.
  return MiniGameRules::WeightedPick(table[size_t(std::clamp(level, 0, int(table.size()) - 1))], Draw());
}

}  // namespace

namespace FreeKick {

// Launch

Vec3 Launch::FromFlick(Vec3 flick, Vec3 start, float canvas_height, Vec3 ball, Vec3 goal, float fov, float perspective,
                       float bar_height, float speed) {
  const Vec3 n = UnitOrZero(flick);
  // A flick without an upward part gives the zero vector, which FlickJudgment reads as no shot.
  if (IsZero(n) || flick.y <= 0) return Vec3(0);
  const Vec3 forward = UnitOrZero(Vec3(goal.x - ball.x, 0, goal.z - ball.z));
  // With the goal toward +x, up cross forward gives -z, so a flick to the right sends the ball
  // toward lower z.
  const Vec3 right = glm::cross(Vec3(0, 1, 0), forward);
  // Only the sideways share is scaled: a view angle of 60 with a perspective of 60 leaves it as
  // flicked, and one of 30 halves it. The lower bound of 1 keeps a zero or negative perspective
  // from dividing.
  const Vec3 w = right * (n.x * fov / std::max(perspective, 1.f)) + forward * n.y;
  const float distance = glm::distance(ball, goal);
  const float room = canvas_height - start.y;
  // The rise is measured against the room above the flick's start. On a canvas 1000 high, a flick
  // that starts at 200 and climbs 400 uses half of the 800 left, so with a bar height of 2.4 it
  // aims at 1.2. Without room the raw flick height is taken.
  const float height = room > 0 ? flick.y / room * bar_height : flick.y;
  // The horizontal part is stretched to the goal's distance, so that the height is the one aimed
  // at over there. Normalising before the speed is applied means that a longer flick makes the
  // shot steeper, not faster.
  return UnitOrZero(Vec3(w.x * distance, height, w.z * distance)) * speed;
}

Vec3 Launch::CurveForce(Vec3 movement, float power) {
  const Vec3 m = UnitOrZero(movement);
  // A swipe on the screen turns into a push across the flight: its x acts on -z and its y on the
  // height. An up-right swipe of (0.6, 0.8) with power 10 gives (0, 8, -6).
  Vec3 force = Vec3(0, m.y, -m.x) * power;
  // The upward part is cut off, so a swipe can bend the ball sideways or press it down but not
  // lift it; the (0, 8, -6) above becomes (0, 0, -6).
  force.y = std::min(force.y, 0.f);
  return force;
}

// The result has length one, or zero for a zero push, so the spin does not grow with the speed of
// the shot or the power of the swipe.
Vec3 Launch::SpinOf(Vec3 push) { return UnitOrZero(Vec3(push.y, -push.x, push.z)); }

// Target

void Target::SetInternalState(int level) {
  m_level = level;
  // An area owns two neighbouring start rectangles, area a at 2a and 2a + 1. The area and the size
  // have to be set before this method, because the start and the range of movement are read from
  // them here.
  const size_t first = 2 * static_cast<size_t>(m_area);
  const bool positive = Draw() < 51;
  if (first + 1 < eAreaTargetRect.size()) {
    // In these rectangles x stands for the world's z and y for the height; the depth comes from
    // the base position.
    const platform::Rect& start = eAreaTargetRect[first + (positive ? 1 : 0)];
    node()->SetPosition({m_base_position.x, platform::Random::Range(start.y, start.y + start.height),
                         platform::Random::Range(start.x, start.x + start.width)});
  }
  // An angle of 30 to 59 degrees within one of four quadrants, so the target never moves along a
  // single axis. For example 45 + 90 * 2 = 225 gives a negative cosine and sine: down and toward
  // lower z.
  const float angle =
      glm::radians(static_cast<float>(platform::Random::Range(30, 60) + 90 * platform::Random::Range(0, 4)));
  m_direction = {0, std::cos(angle), std::sin(angle)};
  m_rect = MiniGameRules::At<platform::Rect>(eMoveRange, static_cast<int>(m_size), m_rect);
}

// Back to the neutral look and standing still. The stop flag matters for the order of calls: a
// target meant to move has to be set going again after each reset.
void Target::Reset() {
  if (eTarget) eTarget->SetActive(true);
  for (const Ref<Node>& look : {eExcellent, eGreat, eGood}) {
    if (look) look->SetActive(false);
  }
  m_stop = true;
}

// A miss hides all four looks, the neutral one included, while a value outside the four cases
// leaves the looks as they are.
void Target::SetGrade(GRADE grade) {
  const auto show = [](const Ref<Node>& look, bool shown) {
    if (look) look->SetActive(shown);
  };
  switch (grade) {
    case GRADE::MISS:
    case GRADE::GOOD:
    case GRADE::GREAT:
    case GRADE::EXELLENT:
      show(eTarget, false);
      show(eGood, grade == GRADE::GOOD);
      show(eGreat, grade == GRADE::GREAT);
      show(eExcellent, grade == GRADE::EXELLENT);
      break;
    default:
      break;
  }
}

// Values beyond the tables change nothing.
void Target::SetSize(Size size) {
  const auto index = static_cast<size_t>(size);
  // Both tables must hold the index, since the scale is read from one and the range of movement
  // from the other.
  if (size >= Size::LARGE && index < eSize.size() && index < eMoveRange.size()) m_size = size;
}
void Target::SetSpeed(Speed speed) {
  if (speed >= Speed::LATE && static_cast<size_t>(speed) < eSpeed.size()) m_speed = speed;
}
void Target::SetArea(Area area) {
  // Both rectangles of the pair must exist: area 2 needs index 5, so a table of at least six.
  if (area >= Area::LOWER && 2 * static_cast<size_t>(area) + 1 < eAreaTargetRect.size()) m_area = area;
}

// At the origin it is not placed yet.
void Target::OnWake() { node()->SetLocalPosition(Vec3(0)); }

// The target moves by a step each frame, not each second, and bounces off the edges of its rectangle. One that was
// never placed places itself first.
void Target::OnStep() {
  if (node()->local_position() == Vec3(0)) {
    SetInternalState(m_level);
    Reset();
  }
  // Set before the stop test, so that a resting target also takes on a newly drawn size.
  node()->SetLocalScale(Vec3(MiniGameRules::At<float>(eSize, static_cast<int>(m_size), 1)));
  if (m_stop) return;
  // The base speed comes from the scene, which sets it each running frame from the level; the
  // speed class multiplies it.
  const float step = m_base_speed * MiniGameRules::At<float>(eSpeed, static_cast<int>(m_speed));
  if (step == 0) return;
  // The first failed try turns the direction on the axis that left the rectangle, and the second
  // try uses the turned direction. With an upper z edge of 3, a target at 2.98 moving 0.04 would
  // reach 3.02, so it turns and goes to 2.94.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Vec3 next = node()->Position() + UnitOrZero(Vec3(0, m_direction.y, m_direction.z)) * step;
    if (m_rect.Contains({next.z, next.y})) {
      node()->SetPosition(next);
      return;
    }
    if (next.z < m_rect.x || next.z >= m_rect.x + m_rect.width) m_direction.z = -m_direction.z;
    if (next.y < m_rect.y || next.y >= m_rect.y + m_rect.height) m_direction.y = -m_direction.y;
  }
  // Reached when neither try fits, for instance when the target starts outside its rectangle; it
  // would otherwise be stuck there, flipping its direction.
  node()->SetPosition(m_base_position);
}

// CollisionPlayer

void CollisionPlayer::ColliderSet(const std::vector<Ref<Node>>& avatars) {
  // The sizes of the body parts are kept in the scene's table, so without a scene there is nothing
  // to build from.
  if (!e_FreeKickScene) return;
  for (const Ref<Node>& avatar : avatars) {
    const Ref<Node> root = avatar ? avatar->FindDeep("root") : nullptr;
    if (!root) continue;
    for (const FreeKickScene::ColliderInfo& info : e_FreeKickScene->COLLIDER_INFO) {
      const Ref<Node> bone = info.name == "root" ? root : root->FindDeep(info.name);
      // A bone that already carries a part is skipped, so a second call on the same avatar adds no
      // duplicate colliders.
      if (!bone || bone->Find("KeeperPart")) continue;
      // The part is a node of its own on the bone, so that a ball that strikes it meets a name of the keeper's.
      const Ref<Node> part = Node::Create("KeeperPart", bone);
      part->layer = node()->layer;
      Ref<platform::Collider> collider;
      if (info.sphere) {
        const auto sphere = part->Add<platform::SphereCollider>();
        sphere->radius = info.radius;
        collider = sphere;
      } else {
        const auto capsule = part->Add<platform::CapsuleCollider>();
        capsule->radius = info.radius;
        // The half height is the radius plus the centre's offset, so the capsule runs from one
        // radius behind the bone's origin to one radius past twice the offset. For a capsule along
        // y, radius 0.1 and centre 0.2 give a height of 0.6, from -0.1 to 0.5.
        capsule->height = (info.radius + info.center.y) * 2;
        collider = capsule;
      }
      collider->center = info.center;
      if (e_PhysicMaterial) part->Add<platform::SurfaceMaterial>()->material = *e_PhysicMaterial;
    }
  }
}

void CollisionPlayer::AnimatorControllerSet() {
  const std::string file = AssetBundleData::GetMiniGameAssetFileName(AssetBundleData::MINI_GAME::ANIMATOR_FREEKICK);
  // An early return leaves the clips enabled, and SetTrigger then falls back to playing them. The
  // game thus runs with or without the downloaded controller.
  if (eAnimationName.empty() || !AssetBundleLoader::mInstance() || !AssetBundleLoader::IsExistFile(file)) return;
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(file);
  const auto controller = bundle ? bundle->LoadController(eAnimationName) : nullptr;
  if (!controller) return;
  for (size_t index = 0; index < eAnimators.size(); ++index) {
    if (!eAnimators[index]) continue;
    eAnimators[index]->SetController(controller);
    eAnimators[index]->Rebind();
    // The animator moves him now; his clips only lend it their motions.
    if (index < m_clips.size() && m_clips[index]) m_clips[index]->SetEnabled(false);
  }
}

// The animator is preferred when it knows the state; otherwise the clip of the same index plays.
// The two lists must therefore stay in step, with one entry for each model in both.
void CollisionPlayer::SetTrigger(size_t model, std::string_view trigger) {
  const Ref<platform::Animator> animator = model < eAnimators.size() ? eAnimators[model] : nullptr;
  if (animator && animator->HasState(trigger)) {
    animator->SetTrigger(trigger);
    // Stepping at once lets the trigger take effect within this call instead of waiting for the
    // animator's next update.
    animator->Advance(Utility::ANIMATOR_UPDATE_DELTA_TIME);
  } else if (model < m_clips.size()) {
    MiniGameCast::Play(m_clips[model], trigger, 0.05f);
  }
}

// Withdraws a trigger that has not been used up yet, so that it cannot start its motion later. The
// clips hold no pending triggers and need nothing here.
void CollisionPlayer::ResetTrigger(size_t model, std::string_view trigger) {
  if (model < eAnimators.size() && eAnimators[model]) eAnimators[model]->ResetTrigger(trigger);
}

// Keeper

void Keeper::Init(const std::array<int, 3>& ids) {
  // The order small, medium, large is shared by the ids, the models and the scale table; the size
  // drawn in SetInternalState indexes them all.
  static constexpr std::array<const char*, 3> kNames = {"KeeperSmall", "KeeperMidium", "KeeperLarge"};
  eAnimators.assign(m_models.size(), nullptr);
  m_clips.assign(m_models.size(), nullptr);
  std::vector<Ref<Node>> avatars;
  for (size_t i = 0; i < m_models.size(); ++i) {
    // An id without a master footballer falls back to the club's own keeper.
    const int id = ids[i] != 0 && PcFootballerDataManager::GetPcFootBaller(ids[i]) ? ids[i] : 0;
    // A model node is created once and kept, so a later Init casts a new footballer onto the same
    // node.
    if (!m_models[i]) m_models[i] = Node::Create(kNames[i], node());
    m_models[i]->layer = node()->layer;
    m_clips[i] = MiniGameCast::Cast(m_models[i], MiniGameCast::Casting{.pc_footballer_id = id}, true);
    eAnimators[i] = m_models[i]->GetOrAdd<platform::Animator>();
    avatars.push_back(m_models[i]);
  }
  // The order is fixed: colliders need the bones of the cast avatars, the controller setup needs
  // the filled animator and clip lists, and the first lottery shows one of the models and rebinds
  // its animator.
  ColliderSet(avatars);
  AnimatorControllerSet();
  SetInternalState(0);
}

// The model nodes stay in m_models for the next Init. The controllers are taken off before the
// list is dropped, because that Init finds the same animators on the nodes again.
void Keeper::Release() {
  for (const Ref<Node>& model : m_models) MiniGameCast::Release(model);
  for (const Ref<platform::Animator>& animator : eAnimators)
    if (animator) animator->SetController(nullptr);
  eAnimators.clear();
  m_clips.clear();
}

// A keeper kind per level: its size, its reach and how far from the target he starts.
void Keeper::SetInternalState(int level) {
  int kind = 0;
  // A level outside the lottery, or a row that yields no pick, falls back to kind 0.
  if (level >= 0 && level < int(m_level_lottery.size()))
    kind = std::max(MiniGameRules::WeightedPick(m_level_lottery[size_t(level)], Draw()), 0);
  // Body size and reach are separate properties of a kind, so two kinds may share a size and
  // differ in how far the keeper gets.
  const size_t size = size_t(e_KeeperSize[size_t(kind)]), reach = size_t(e_KeeperLevel[size_t(kind)]);
  if (e_Target) {
    const Vec3 target = e_Target->Position();
    // The pull-back runs along the line from the target to the goal centre, height included, so a high target
    // draws him less far across.
    const Vec3 toward = UnitOrZero(e_GoalPosition - target);
    // The side points from the target toward the middle, so the keeper starts off the target and
    // leaves a gap. With a target at z -2, an amplitude of 1.5, an offset of 1 and a direction to
    // the goal of (0.8, 0, 0.6), he stands at z -2 + 1.5 - 0.6 = -1.1 and 0.8 in front of the
    // target.
    const float side = target.z < 0 ? 1.f : target.z > 0 ? -1.f : (Draw() < 50 ? 1.f : -1.f);
    node()->SetPosition(
        {target.x - e_GoalOffset * toward.x, 0, target.z + side * e_Amplitude[reach] - e_GoalOffset * toward.z});
  }
  // Only the model of the kind's size is shown.
  for (size_t i = 0; i < m_models.size(); ++i)
    if (m_models[i]) m_models[i]->SetActive(i == size);
  // Trigger addresses the shown model through this index, so it has to change together with the
  // visible model.
  m_keeper_id = size;
  if (size < eAnimators.size() && eAnimators[size]) eAnimators[size]->Rebind();
  if (size < m_clips.size() && m_clips[size]) m_clips[size]->Rebind();
  m_scale = e_Scale[size];
  node()->SetLocalScale(Vec3(m_scale));
  // The height limits grow with the body, so that a larger keeper judges the same ball as lower on
  // himself.
  m_footHeight = m_scale * e_FootHeight;
  m_chestHeight = m_scale * e_ChestHeight;
  m_blockHeight = m_scale * e_BlockHeight;
  m_jumpHeight = m_scale * e_JumpHeight;
  // The reach grows with the square of the scale. At scale 1 and a front width of 2.4, the near
  // reach is 2.4 + 0.1 = 2.5 and the far one 2.4 + 0.15 = 2.55.
  m_nearWidth = e_FrontWidth + m_scale * m_scale * e_FrontWidth / 24;
  m_farWidth = e_FrontWidth + m_scale * m_scale * e_FrontWidth * 0.0625f;
  m_frontWidth = m_nearWidth;
  m_limit_vertical = e_LimitVerticalRange[reach];
  m_limit_side = e_LimitSideRange[reach];
}

// Clears the other pending triggers first, so that a motion asked for earlier cannot start after
// this one.
void Keeper::Trigger(AnimationID id) {
  for (size_t other = size_t(AnimationID::Ready); other < size_t(AnimationID::NUM); ++other)
    if (other != size_t(id)) ResetTrigger(m_keeper_id, AnimationName[other]);
  SetTrigger(m_keeper_id, AnimationName[size_t(id)]);
}

void Keeper::Reset() {
  // Covers every model and not just the shown one, because the size may have been drawn anew since
  // the jump.
  if (m_jumped) {
    for (size_t model = 0; model < m_models.size(); ++model)
      for (size_t id = size_t(AnimationID::JumpLeft); id < size_t(AnimationID::NUM); ++id)
        ResetTrigger(model, AnimationName[id]);
  }
  m_jump_timing = m_jump_delay = m_move_time = 0;
  m_moved = m_jumped = false;
  m_velocity = Vec3(0);
  m_predict_ball = Vec3(0);
  // His present place becomes the goal of his movement, so this must run after SetInternalState
  // has placed him.
  m_move_position = node()->Position();
  node()->SetEuler({0, -90, 0});
  // The hidden models are put in the ready pose too, so that one shown for a later shot does not
  // appear in an old motion.
  for (size_t model = 0; model < m_models.size(); ++model) {
    SetTrigger(model, AnimationName[size_t(AnimationID::Ready)]);
    // SetTrigger steps only an animator, so a clip that still does the moving is stepped here by
    // hand.
    if (model < m_clips.size() && m_clips[model] && m_clips[model]->enabled())
      m_clips[model]->Advance(Utility::ANIMATOR_UPDATE_DELTA_TIME);
  }
}

void Keeper::PredictPosition(Vec3 launch) {
  const Vec3 n = UnitOrZero(launch);
  // A shot with almost no depth never meets the target's plane, and dividing by n.x would blow up.
  // Predicting his own place makes the distance zero, so he does not step.
  if (!e_Ball || !e_Target || std::abs(n.x) < 1e-4f) {
    m_predict_ball = node()->Position();
    return;
  }
  // Follows the straight launch line to the target's depth, then shortens it by the keeper's share
  // of the distance. With a launch of (0.96, 0.28, 0) and a target 19.2 deeper, the line reaches
  // (19.2, 5.6, 0); at a ratio of 0.9 the prediction is (17.28, 5.04, 0) from the ball. Gravity is
  // left out here, and Jump takes off a fixed fall height instead.
  const Vec3 ball = e_Ball->Position(), target = e_Target->Position(), keeper = node()->Position();
  const float to_target = glm::distance(ball, target);
  m_predict_ball =
      ball + n * ((target.x - ball.x) / n.x) * (to_target > 0 ? glm::distance(ball, keeper) / to_target : 1);
}

// The move order at the kick: a step toward where the ball will pass, within the level's reach.
void Keeper::Move(Vec3 launch) {
  PredictPosition(launch);
  const float zk = node()->Position().z, zb = m_predict_ball.z, yb = m_predict_ball.y;
  const float dist = glm::distance(node()->Position(), m_predict_ball);
  // A ball that ends on the kicker's side of the keeper meets the near reach, one beyond him the far reach.
  const float kicker_z = e_Kicker ? e_Kicker->Position().z : 0.f;
  m_frontWidth = std::abs(kicker_z - zk) > std::abs(kicker_z - zb) ? m_nearWidth : m_farWidth;
  m_frontFootWidth = m_frontWidth / 3;
  m_frontChestWidth = m_frontWidth / 2;
  // The lower the ball, the shorter the reach: with a front width of 1.2 it is 0.4 at the feet,
  // 0.6 up to the chest and 1.2 above that.
  const float reach = yb < m_footHeight ? m_frontFootWidth : yb < m_chestHeight ? m_frontChestWidth : m_frontWidth;
  float z = zk;
  // Within reach he takes the timings of an upright jump and a small step. From z 0.5 toward a
  // ball at 0.8, with a distance of 0.35 and a limit of 0.2, he goes to 0.7.
  if (std::abs(zk - zb) < reach) {
    m_jump_timing = e_VerticalJumpTimimg, m_jump_delay = e_VerticalJumpDelay, m_jump_time = e_VerticalJumpTime;
    z = zk + std::copysign(std::min(dist, m_limit_vertical), zb - zk);
  } else if (zk != zb) {
    // Out of reach, the step is a share of the full distance, height included, up to the level's
    // side limit.
    m_jump_timing = e_SideJumpTiming, m_jump_delay = e_SideJumpDelay, m_jump_time = e_SideJumpTime;
    z = zk + std::copysign(std::min(dist * e_SideAdjustRate, m_limit_side), zb - zk);
  }
  // Within the goal's width, so that he never dives past his post.
  m_move_position = {node()->Position().x, node()->Position().y, std::clamp(z, -3.4f, 3.4f)};
  // From here on OnStep stops turning him toward the ball and counts the time to his save.
  m_moved = true;
  m_move_time = 0;
}

// The save: a catch, a dive or a jump, by where the ball comes and how high.
void Keeper::Jump() {
  // Asked both by his own timer and by the scene when the ball comes near; the first save wins,
  // and the flag keeps a second motion from cutting in.
  if (m_jumped) return;
  const float h = m_predict_ball.y - m_adjustFallHeight, d = std::abs(node()->Position().z - m_predict_ball.z);
  const float reach = h < m_footHeight ? m_frontFootWidth : h < m_chestHeight ? m_frontChestWidth : m_frontWidth;
  AnimationID motion;
  if (d < reach) {
    if (h < m_chestHeight) {
      // A low ball within reach needs no motion, so he stays where he is. The jump flag remains
      // clear, which makes later calls end here too and keeps OnStep from gliding him.
      m_move_position = node()->Position();
      return;
    }
    motion = AnimationID::VerticalJump;
  } else {
    // The keeper faces -x: the ball at lower z is to his left.
    const bool left = node()->Position().z > m_predict_ball.z;
    // The motion widens by stages: a catch for a ball that is near and below block height, a
    // normal dive for a lower or moderately wide one, and the high dive for what is left.
    if (h < m_blockHeight && d < m_jumpWidth) {
      motion = left ? AnimationID::CatchLeft : AnimationID::CatchRight;
    } else if (h < m_jumpHeight || (h < m_blockHeight && d < m_largeJumpWidth)) {
      motion = left ? AnimationID::JumpLeft : AnimationID::JumpRight;
    } else {
      motion = left ? AnimationID::HighJumpLeft : AnimationID::HighJumpRight;
    }
  }
  Trigger(motion);
  m_jumped = true;
}

void Keeper::OnStep() {
  const float delta = platform::Time::Delta();
  // Before the kick he merely faces the ball. The turn is flat, and a ball almost on top of him is
  // ignored because it gives no usable direction.
  if (!m_moved) {
    if (e_Ball) {
      const Vec3 to = e_Ball->Position() - node()->Position();
      if (glm::length(Vec2(to.x, to.z)) > 0.1f) node()->SetRotation(platform::LookRotation({to.x, 0, to.z}));
    }
    return;
  }
  m_move_time += delta;
  if (!m_jumped) {
    if (m_move_time >= m_jump_timing) Jump();
    return;
  }
  // The glide has a window counted from the kick, not from the jump. With timing 0.2, delay 0.1
  // and time 0.5 it lasts from 0.3 to 0.7, even if the scene made him jump earlier.
  if (m_move_time >= m_jump_timing + m_jump_delay && m_move_time < m_jump_timing + m_jump_time)
    node()->SetPosition(platform::SmoothDamp(node()->Position(), m_move_position, m_velocity, m_jump_time, delta));
}

// Kicker

void Kicker::Init(PreferredFoot foot, const MiniGameCast::Casting& who) {
  m_preferred_foot = m_kick_foot = foot;
  // One model, so the lists have a single entry and the trigger calls below use index 0. Both must
  // be filled before the controller is set, which switches off the clip of the same index.
  m_clips = {MiniGameCast::Cast(node(), who, false)};
  eAnimators = {node()->GetOrAdd<platform::Animator>()};
  AnimatorControllerSet();
}

// A ball right or left of the centre takes that foot; on the centre, his own, or that of the target's side.
void Kicker::ResolveFoot() {
  // Decides just once per reset: as soon as a foot is chosen, the calls made each frame return
  // here.
  if (m_kick_foot != PreferredFoot::Both || !e_Ball) return;
  const auto by_side = [](float z) { return z < 0 ? PreferredFoot::Left : PreferredFoot::Right; };
  const float ball = e_Ball->Position().z;
  if (ball != 0) {
    m_kick_foot = by_side(ball);
  } else if (m_preferred_foot != PreferredFoot::Both) {
    m_kick_foot = m_preferred_foot;
  } else if (const float target = e_Target ? e_Target->Position().z : 0.f; target != 0) {
    m_kick_foot = by_side(target);
  } else {
    m_kick_foot = Draw() > 49 ? PreferredFoot::Right : PreferredFoot::Left;
  }
}

// He waits beside the ball on the side of his foot.
void Kicker::Reset() {
  if (m_kicked) {
    ResetTrigger(0, AnimationName[size_t(AnimationID::PlaySetLeft)]);
    ResetTrigger(0, AnimationName[size_t(AnimationID::PlaySetRight)]);
  }
  SetTrigger(0, AnimationName[size_t(AnimationID::Ready)]);
  m_kicked = m_kicking = false;
  m_kick_timing = 0;
  m_velocity = Vec3(0);
  // Forgetting the foot makes ResolveFoot choose again for the new spot, so the ball must already
  // lie there when this runs.
  m_kick_foot = PreferredFoot::Both;
  ResolveFoot();
  if (!e_Ball) return;
  const Vec3 ball = e_Ball->Position();
  // The offset is applied on the ground, whatever the height of the ball's centre.
  node()->SetPosition(Vec3(ball.x, 0, ball.z) + STAND_POSITION[size_t(m_kick_foot)]);
  const Vec3 aim = ball + KICK_POSITION[size_t(m_kick_foot)] - node()->Position();
  node()->SetRotation(platform::LookRotation({aim.x, 0, aim.z}));
}

void Kicker::Kick() {
  const bool right = m_kick_foot == PreferredFoot::Right;
  ResetTrigger(0, AnimationName[size_t(AnimationID::Ready)]);
  SetTrigger(0, AnimationName[size_t(right ? AnimationID::PlaySetRight : AnimationID::PlaySetLeft)]);
  m_kicked = false;
  m_kicking = true;
  // The strike comes from this countdown and not from the animation: OnStep sets m_kicked when it
  // runs out, and the scene waits for that before it launches the ball.
  m_kick_timing = e_KickTiming;
  m_velocity = Vec3(0);
}

// The run-up takes the kick's time: he glides toward the ball's far side and strikes it when the time is out.
void Kicker::OnStep() {
  ResolveFoot();
  // Once the ball is struck he must neither turn nor run after it as it flies away.
  if (!e_Ball || m_kicked) return;
  const Vec3 aim = e_Ball->Position() + KICK_POSITION[size_t(m_kick_foot)];
  const Vec3 facing = aim - node()->Position();
  if (glm::length(Vec2(facing.x, facing.z)) > 0.01f)
    node()->SetRotation(platform::LookRotation({facing.x, 0, facing.z}));
  if (!m_kicking) return;
  const float delta = platform::Time::Delta();
  if (m_kick_timing > 0) m_kick_timing -= delta;
  const Vec3 place = platform::SmoothDamp(node()->Position(), aim, m_velocity, e_KickTiming, delta);
  // The height is held at zero, since the strike point is offset from the ball's centre and would
  // otherwise lift him off the ground.
  node()->SetPosition({place.x, 0, place.z});
  if (m_kick_timing <= 0) m_kicked = true;
}

// FollowCamera

void FollowCamera::OnLateStep() {
  if (m_enable && e_Target) {
    // The offset turns with the camera's own rotation, so it stays behind and above along its
    // present view.
    const Vec3 offset = node()->Rotation() * Vec3(0, e_Height, -e_Distance);
    m_distnation = e_Target->Position() + offset;
    // Keeps the present height, so that the camera does not rise and fall with the ball.
    if (e_FixedHeight) m_distnation.y = node()->Position().y;
    node()->SetPosition(
        platform::SmoothDamp(node()->Position(), m_distnation, m_velocity, 0.1f, platform::Time::Delta()));
    node()->LookAt(e_Target->Position());
  }
  // Runs while following is off as well, so the second camera also gets the placements made before
  // a shot.
  if (e_DuplicateCamera) CopyLocalPose(*e_DuplicateCamera, *node());
}

// The pose is copied in local terms, so the two nodes coincide in the world only if their parents
// do.
void Imitation::OnLateStep() {
  if (const Ref<Node> model = Model(); m_enable && model) CopyLocalPose(*node(), *model);
}

void SetRenderQueue::OnStart() {
  const auto renderer = node()->Get<platform::Renderer>();
  if (!renderer) return;
  // Stops at the shorter list: materials without an entry keep their order, and surplus entries
  // are ignored.
  for (size_t index = 0; index < renderer->materials.size() && index < e_Queue.size(); ++index) {
    if (const auto material = renderer->OwnMaterial(static_cast<int>(index))) material->order = e_Queue[index];
  }
}

// HitMark

// It follows the ball until the ball reaches the goal line, and then stays where the ball crossed it.
void HitMark::SetPosition(const std::array<Vec3, 3>& positions) {
  // Once the crossing is fixed, the mark does not move until Reset.
  if (m_lerp) return;
  const Vec3 now = positions[0], before = positions[1];
  if (now.x < e_GoalLine) {
    // A hit before the line holds the mark where it was, though the ball flies on.
    if (!m_hit) node()->SetPosition(now);
    return;
  }
  const float line = e_GoalLine - e_Bias;
  // Finds the crossing between the last two positions. With the line at 10, a ball going from 9.6
  // to 10.4 gives 0.5, so the mark sits halfway. Without movement in depth the newest position
  // counts.
  const float t = now.x != before.x ? std::clamp((line - before.x) / (now.x - before.x), 0.f, 1.f) : 1.f;
  // Always just before the line, so that the mark shows in front of the target.
  Vec3 place = glm::mix(before, now, t);
  place.x = line;
  node()->SetPosition(place);
  m_lerp = true;
}

void HitMark::Success(bool force) {
  if (m_hit && !force) return;
  m_hit = true;
  m_state = State::Success;
}

// The first contact decides unless the call is forced. A forced failure changes the state but not
// m_hit, so Enable shows the failure mark only if some earlier contact had set the flag.
void HitMark::Failure(bool force) {
  if (m_hit && !force) return;
  m_state = State::Failure;
  if (!force) m_hit = true;
}

// The order of the objects must match the values of the state, because the index alone selects the
// one shown.
void HitMark::Enable() {
  for (size_t index = 0; index < e_GameObject.size(); ++index) {
    if (e_GameObject[index]) e_GameObject[index]->SetActive(m_hit && int(index) == int(m_state));
  }
}

void HitMark::Reset() {
  m_hit = m_lerp = false;
  m_state = State::Invalid;
  for (const Ref<Node>& mark : e_GameObject) {
    if (mark) mark->SetActive(false);
  }
}

// Ball

void Ball::OnStart() {
  m_trailRenderer = node()->GetInChildren<platform::TrailRenderer>();
  Reset();
}

void Ball::Reset() {
  // Fills the history with the present place. Call it after moving the ball: with old positions
  // left in, the next sweep would run from the last shot to the new spot and report zones on the
  // way.
  m_old.fill(node()->Position());
  if (m_trailRenderer) m_trailRenderer->SetEnabled(false);
}

// A fast ball passes a thin zone between two frames: a swept sphere finds it.
void Ball::OnStep() {
  const Vec3 now = node()->Position();
  const auto sphere = node()->Get<platform::SphereCollider>();
  const float radius = sphere ? sphere->WorldShape().radius : 0.11f;
  const Ref<platform::Collider> first = eRayTriggerCollider.empty() ? nullptr : eRayTriggerCollider.front();
  // The sweep looks at a single layer, that of the first listed trigger, so all zones have to
  // share it.
  const int layer = first ? first->node()->layer : node()->layer;
  // The history has not been shifted yet, so m_old[1] is the place two steps back and successive
  // sweeps overlap. A zone can be reported more than once, which the scene's handlers have to
  // bear.
  for (const platform::SweepHit& hit :
       platform::Physics::SphereCastAll(m_old[1], now, radius, platform::LayerMask::Only(layer))) {
    // The prefixes are matched against the name of the parent, since the collider sits on a child
    // of the zone.
    if (hit.collider && hit.collider->trigger && hit.collider->node()->parent())
      Check(hit.collider->node()->parent()->name);
  }
  // Shifted from the oldest end, so that no position is overwritten before it is copied.
  m_old[2] = m_old[1];
  m_old[1] = m_old[0];
  m_old[0] = now;
  // The trail starts with the first movement, so a ball that was just placed draws no streak.
  if (m_trailRenderer && m_old[0] != m_old[1]) m_trailRenderer->SetEnabled(true);
  if (e_HitMark) e_HitMark->SetPosition(m_old);
}

void Ball::OnTriggerEnter(Ref<platform::Collider> other) {
  if (other && other->node()->parent()) Check(other->node()->parent()->name);
}

// The first prefix that matches wins; an empty prefix matches nothing.
void Ball::Check(const std::string& name) {
  if (!e_Scene) return;
  const auto is = [&](const std::string& prefix) { return !prefix.empty() && StartsWith(name, prefix); };
  // A miss leaves the mark alone; GotoResult settles it.
  if (is(eMiss)) return e_Scene->Miss();
  if (is(eGoal)) {
    // Not forced, so after a target hit the success mark stays when the ball goes on into the net.
    if (e_HitMark) e_HitMark->Failure(false);
    return e_Scene->Goal();
  }
  // The three tests exclude one another, so a name that fits several prefixes reports the first
  // grade in this order.
  const bool good = is(eGood), great = !good && is(eGreat), excellent = !good && !great && is(eExellent);
  if ((good || great || excellent) && e_HitMark) e_HitMark->Success(false);
  if (good) return e_Scene->Good();
  if (great) return e_Scene->Great();
  if (excellent) return e_Scene->Exellent();
}

void Ball::OnCollisionEnter(Ref<platform::Collider> other) {
  if (!other || !e_Scene) return;
  // Solid parts are matched by their own name, unlike the zones, which go by their parent's.
  const std::string& name = other->node()->name;
  const auto is = [&](const std::string& prefix) { return !prefix.empty() && StartsWith(name, prefix); };
  if (is(eGoalPostBar) || is(eGoalPost) || is(eGoalBar)) {
    if (e_HitMark) e_HitMark->Failure(false);
    e_Scene->TouchObstacle();
    Sound::Play(FreeKickScene::SE_BOUND_POST);
  } else if (std::ranges::any_of(eKeeper, is)) {
    // A touch sets no grade, so a ball that rebounds into the goal can still count.
    e_Scene->TouchObstacle();
    // Any other surface makes a sound just during the flight, so a ball settling on its spot stays
    // silent.
    Sound::Play(FreeKickScene::SE_SAVING);
  } else if (e_Scene->state() == FreeKickScene::STATE::PERFORMANCE) {
    Sound::Play(FreeKickScene::SE_BOUND);
  }
}

// FlickLocus

void FlickLocus::Reset() {
  m_locus.clear();
  m_render_time = 0;
  m_shown = false;
  if (eLineRenderer) eLineRenderer->SetPositions({});
}

// The flick measures in the canvas's units, once the canvas has a size.
void FlickLocus::OnStart() {
  Reset();
  StartTask(SizeFlick());
}

platform::Task FlickLocus::SizeFlick() {
  co_await platform::Until(
      [this] { return e_CanvasRect && e_CanvasRect->LocalRect().width > 0 && e_CanvasRect->LocalRect().height > 0; });
  const platform::Rect rect = e_CanvasRect->LocalRect();
  if (eFlick) eFlick->SetCanvasSize({rect.width, rect.height, 0});
}

float FlickLocus::getRenderProgress() const {
  if (m_render_time <= 0) return 1;
  return eRenderTime > 0 ? (eRenderTime - m_render_time) / eRenderTime : 0;
}

Vec2 FlickLocus::getScreenSize() const { return platform::Screen::Size(); }

void FlickLocus::OnLateStep() {
  // Counts in real time, so that slowed or paused game time does not hold the trail on the screen.
  m_render_time = std::max(m_render_time - platform::Time::RealDelta(), 0.f);
  if (!eFlick) return;
  if (eFlick->IsFlicking()) {
    m_locus = eFlick->GetLocus();
    // The timer starts once per flick; m_shown stays set until the flick ends, and a locked trail
    // does not start it at all.
    if (!m_locus.empty() && !m_shown && !eFlick->IsLocusLock()) {
      m_render_time = eRenderTime;
      m_shown = true;
    }
  } else {
    m_shown = false;
  }
  if (!eLineRenderer) return;
  if (m_locus.empty() || m_render_time <= 0) {
    m_locus.clear();
    eLineRenderer->SetPositions({});
    return;
  }
  // From the flick's canvas, whose origin is its lower left corner, to this node in its middle.
  const Vec3 canvas = eFlick->GetCanvasSize();
  const Vec2 screen = getScreenSize();
  // Evens out canvas and screen of different shapes. A canvas of 1000 by 2000 on a screen of 500
  // by 500 gives 2 / 4 = 0.5, so the heights are halved.
  const float stretch =
      screen.x > 0 && screen.y > 0 && canvas.y > 0 ? (canvas.x / screen.x) / (canvas.y / screen.y) : 1;
  std::vector<Vec3> points;
  points.reserve(m_locus.size());
  // On a canvas 1000 wide, a point at x 250 moves to -250.
  for (const Vec3& point : m_locus)
    points.push_back({point.x - canvas.x / 2, stretch * (point.y - canvas.y / 2), point.z});
  eLineRenderer->SetPositions(std::move(points));
  // The colour follows the flick's used-up time, which the scene passes in, while the opacity
  // follows the trail's own age.
  const Color tint = platform::Lerp(e_FlickColorStart, e_FlickColorEnd, m_progress);
  eLineRenderer->SetColors(tint.WithAlpha(platform::Lerp(e_AlphaStart, e_AlphaEnd, getRenderProgress())),
                           tint.WithAlpha(e_AlphaEnd));
}

}  // namespace FreeKick

// FreeKickScene

int FreeKickScene::OutcomeIndex(GRADE grade, bool goal) {
  // The point table starts with two outcomes that have no target grade: 0 for no goal and 1 for a
  // goal that missed the target. The target grades follow, shifted by one.
  if (grade >= GRADE::GOOD) return static_cast<int>(grade) + 1;
  return goal ? 1 : 0;
}

std::shared_ptr<DailyTrainingGameData> FreeKickScene::getGameSettingData(int minigame_type, SETTING_TYPE setting_type) {
  return DailyTrainingGameDataManager::GetGameSettingData(minigame_type, static_cast<int>(setting_type));
}

void FreeKickScene::OnWake() {
  InitMiniGameManager();
  RegisterScene(SceneName::FREE_KICK);
}

// May run more than once, as it does on waking and on activation; the manager is fetched once and
// merely gets its reset callback again.
void FreeKickScene::InitMiniGameManager() {
  if (!m_minigameManager) m_minigameManager = MiniGame::MiniGameManager::Ensure(node());
  if (m_minigameManager) m_minigameManager->SetResetCallback(Bind([this] { reset(); }));
}

void FreeKickScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(false);
}

// The single tables keep their built-ins without a row; the level tables are rebuilt, zeros where a row is missing.
void FreeKickScene::SetupMasterTable() {
  const auto row = [](SETTING_TYPE setting) { return getGameSettingData(MINIGAME_TYPE_FREE_KICK, setting); };
  if (const auto r = row(SETTING_TYPE::CHANCE_LOTTERY)) CHANCE_BALL_LOTTERY = {r->status1, r->status2};
  if (const auto r = row(SETTING_TYPE::CHANCE_MAGNIFICATION)) CHANCE_MAGNIFICATION_TBL = {r->status1, r->status2};
  // Five entries in the order given by OutcomeIndex.
  if (const auto r = row(SETTING_TYPE::POINT)) std::copy_n(r->status.begin(), 5, FREE_KICK_POINT_TBL.begin());
  if (const auto r = row(SETTING_TYPE::COMBO_POINT)) FREE_KICK_COMBO_POINT_TBL = r->status;
  KEEPER_LEVEL_LOTTERY = LevelTable(int(SETTING_TYPE::KEERPER_S_LEVEL_LOW), 5);
  TARGET_SIZE_LOTTERY = LevelTable(int(SETTING_TYPE::TARGET_SIZE_LARGE_RATE), 4);
  TARGET_POS_LOTTERY = LevelTable(int(SETTING_TYPE::TARGET_HEIGHT_LOW_RATE), 3);
  BALL_POS_LOTTERY = LevelTable(int(SETTING_TYPE::KICK_POINT_CENTER), 5);
}

// A running tie-up campaign's first field player takes the kicks, in his kit and with the number 1; without one, one of
// the club's own field players, drawn.
MiniGameCast::Casting FreeKickScene::KickerCasting() {
  const auto campaign = MiniGameCast::Campaign();
  MiniGameCast::Casting kicker = MiniGameCast::FromCampaign(campaign.get(), false, 0, platform::Random::Range(0, 10));
  if (kicker.pc_footballer_id != 0) kicker.uniform_number = 1;
  return kicker;
}

// The scene's own keeper models, or, when the club owns keepers, three of them drawn, each once while three remain.
std::array<int, 3> FreeKickScene::KeeperIds() const {
  std::array<int, 3> ids = {e_KeeperS_FootballerId, e_KeeperM_FootballerId, e_KeeperL_FootballerId};
  std::vector<int> keepers;
  for (const auto& [id, owned] : GameStateManager::mOwnedFootballerData.mValue()) {
    const auto master = owned ? PcFootballerDataManager::GetPcFootBaller(owned->footballer_id) : nullptr;
    // Owned keepers count only if their master record exists and names them as goalkeepers.
    if (master && master->IsGoalKeeper()) keepers.push_back(owned->footballer_id);
  }
  if (keepers.empty()) return ids;
  for (int& slot : ids) {
    const auto drawn = keepers.begin() + platform::Random::Range(0, int(keepers.size()));
    slot = *drawn;
    // The pool shrinks only while it holds at least three. Four owned keepers go 4, 3, 2 and fill
    // the slots with different men; with exactly three, the last two slots draw from the same pair
    // and may repeat. One keeper fills all three.
    if (keepers.size() >= 3) keepers.erase(drawn);
  }
  return ids;
}

void FreeKickScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  // The setup runs on the change to active, so activating twice does not restart a game in
  // progress.
  if (active && !m_active) {
    // The tables come first, because the keeper's lottery below is copied from them.
    SetupMasterTable();
    int stadium = e_StadiumId;
    StadiumManager::InstantiateStadium(stadium);
    StadiumManager::SetActive(true);
    if (const auto fog = FogManager::GetInstance()) fog->SetFogFromStadiumID(stadium);
    if (const auto light = AmbientLightManager::GetInstance()) light->SetAmbientLightFromStadiumID(stadium);
    m_preferred_foot = FreeKick::Kicker::PreferredFoot::Left;
    m_proc_time = 0;
    m_state = STATE::IDLE;
    m_grade = m_grade_old = GRADE::INVALID;
    m_variation = VARIATION::CENTER;
    m_level = 0;
    m_ball_distnation = m_camera_velocity = Vec3(0);
    // The flick's trail lies over the game, under the manager's read-outs.
    InitMiniGameManager();
    // Created once and kept until exit destroys it.
    if (!m_flick_object)
      m_flick_object =
          platform::Instantiate(FLICK_LOCUS_PREFAB, m_minigameManager ? m_minigameManager->node() : node());
    m_flick = m_flick_object ? m_flick_object->GetInChildren<Flick>() : nullptr;
    m_flick_locus = m_flick_object ? m_flick_object->GetInChildren<FreeKick::FlickLocus>() : nullptr;
    if (m_flick) m_flick->Init(true);
    if (m_flick_locus) m_flick_locus->Reset();
    m_game = node()->Find(GAME_NAME);
    const Ref<Node> game = m_game ? m_game : node();
    m_ball_effect = game->Find(BALL_EFFECT_NAME);
    if (m_ball_effect) m_ball_effect->SetActive(false);
    m_ball = game->Find(BALL_NAME);
    const Ref<Node> camera = game->Find(MAIN_CAMERA_NAME);
    m_main_camera = camera ? camera->Get<platform::Camera>() : nullptr;
    m_follow_camera = camera ? camera->Get<FreeKick::FollowCamera>() : nullptr;
    if (e_Kicker) {
      e_Kicker->Init(m_preferred_foot, KickerCasting());
      e_Kicker->node()->SetActive(true);
    }
    if (e_Keeper) {
      // Filled before Init, which already draws a kind for level 0. Rows are padded with zeros to
      // five weights.
      e_Keeper->m_level_lottery.clear();
      for (const auto& level : KEEPER_LEVEL_LOTTERY) {
        std::array<int, 5> weights{};
        std::copy_n(level.begin(), std::min<size_t>(5, level.size()), weights.begin());
        e_Keeper->m_level_lottery.push_back(weights);
      }
      e_Keeper->Init(KeeperIds());
      e_Keeper->node()->SetActive(true);
    }
    PlaneShadow::changeLight();
    PlaneShadow::setReceiver(std::string(FIELD_NAME));
    if (m_ball_effect && m_ball_effect->parent()) PlaneShadow::setBallCaster(m_ball_effect->parent()->name);
    if (e_Kicker) PlaneShadow::setCaster(e_Kicker->node());
    if (e_Keeper) PlaneShadow::setCaster(e_Keeper->node());
    if (e_Target) {
      // The target takes its depth from the base position, so this must precede the reset() that
      // places it.
      e_Target->SetBasePosition(e_TargetPosition);
      e_Target->Reset();
    }
    m_minigameManager->SetMenuType(MiniGameDefine::GAMES::FREE_KICK, true);
    reset();
    m_minigameManager->Reset();
  }
  if (!active && m_active && m_minigameManager) m_minigameManager->BackBtnManDeleteRegObj(false);
  m_active = active;
}

// Undoes what init and activation set up: the trail, the shadows, the cast avatars, fog and light,
// the stadium, and the avatar generator that init had switched off.
void FreeKickScene::exit() {
  if (m_flick_object) m_flick_object->Destroy();
  m_flick_object = nullptr;
  m_flick = nullptr;
  m_flick_locus = nullptr;
  PlaneShadow::terminate();
  if (e_Kicker) MiniGameCast::Release(e_Kicker->node());
  if (e_Keeper) e_Keeper->Release();
  if (const auto fog = FogManager::GetInstance()) fog->SetDefault();
  if (const auto light = AmbientLightManager::GetInstance()) light->SetDefault();
  StadiumManager::SetActive(false);
  if (const auto generator = PlayerAvatar::AvatarGenerator::Instance()) generator->GenerateEnable(true);
  SceneBaseInMenuCommon::exit();
}

void FreeKickScene::reset() {
  m_proc_time = 0;
  m_state = STATE::IDLE;
  if (m_minigameManager) m_minigameManager->ResetFlick();
  m_grade = m_grade_old = GRADE::INVALID;
  m_level = 0;
  // Needs the level set back to 0 first, so that the new game draws from the easiest row.
  SetLevel(true);
  if (m_minigameManager) {
    m_minigameManager->ResetGradeEffect();
    m_minigameManager->ResetGoalEffect();
    m_minigameManager->SetVisibleTouchRing(false);
    // The same range decides in FlickJudgment whether a flick picked up the ball, so the ring
    // shows the player what counts.
    m_minigameManager->SetSizeTouchRing({e_BallRange, e_BallRange});
    if (m_ball) m_minigameManager->StartTouchRing(m_ball, m_main_camera);
    m_minigameManager->InitCombo();
  }
  if (e_HitMark) e_HitMark->Reset();
}

// The tuning mode lays out its own spot at every flick frame; a game draws a spot at each shot, or when asked once.
void FreeKickScene::SetLevel(bool forced) {
  if (e_Custom == CUSTOM_MODE::ON) {
    // An invalid spot would index past the position table, so the present one is used instead.
    if (e_Variation < VARIATION::CENTER || e_Variation >= VARIATION::NUM) e_Variation = m_variation;
    ApplyDifficulty(e_Variation);
    return;
  }
  if (!forced && !e_Reset) return;
  // A single request, used up by the draw; otherwise the spot would change in each frame of the
  // flick state.
  e_Reset = false;
  const int pick = PickRow(BALL_POS_LOTTERY, m_level);
  if (pick >= 0) m_variation = static_cast<VARIATION>(pick);
  ApplyDifficulty(m_variation);
}

void FreeKickScene::SetFollowing(bool on) {
  if (!m_follow_camera) return;
  if (on) {
    m_follow_camera->Enable();
  } else {
    m_follow_camera->Disable();
  }
}

Ref<platform::RigidBody> FreeKickScene::BallBody() const {
  return m_ball ? m_ball->Get<platform::RigidBody>() : nullptr;
}

// The order carries dependencies. The lottery sets the target's size and area before the target is
// placed. The ball moves before its history, the camera and the kicker are set, as they read its
// position. The target comes before the keeper, who stands relative to it, and a figure's Reset
// follows its SetInternalState.
void FreeKickScene::ApplyDifficulty(VARIATION variation) {
  m_variation = variation;
  TargetLottery();
  if (m_ball) {
    const Vec3 spot = e_BallPosition[size_t(variation)];
    m_ball->SetPosition(spot);
    m_ball->SetRotation(platform::LookRotation(kGoal - spot));
    if (e_Ball) e_Ball->Reset();
    if (const auto body = BallBody()) {
      body->Teleport();
      // The remaining speed and spin are cleared, or the ball would go on with the last shot's
      // motion from its new spot.
      body->SetVelocity(Vec3(0));
      body->SetAngularVelocity(Vec3(0));
    }
  }
  PlaceCamera();
  // Following must be off, or the camera would drift away from the place it has just been given.
  SetFollowing(false);
  if (e_Kicker) {
    e_Kicker->SetPreferredFoot(m_preferred_foot);
    e_Kicker->Reset();
  }
  if (e_Target) {
    e_Target->SetInternalState(m_level);
    e_Target->Reset();
  }
  if (e_Keeper) {
    e_Keeper->SetInternalState(m_level);
    e_Keeper->Reset();
  }
  if (e_HitMark) e_HitMark->Reset();
}

// Behind the ball on its line to the goal, looking at the goal.
void FreeKickScene::PlaceCamera() {
  if (!m_main_camera || !m_ball) return;
  const Vec3 ball = m_ball->Position();
  // Flat, so the ball's height does not tilt the placement. With the goal along +x this is (-1, 0,
  // 0), and an offset of 5 with a height of 2 puts the camera 5 behind the ball and 2 above the
  // ground.
  const Vec3 back = UnitOrZero(Vec3(ball.x - kGoal.x, 0, ball.z - kGoal.z));
  m_main_camera->node()->SetPosition(Vec3(ball.x, 0, ball.z) + back * e_CameraOffset + Vec3(0, e_CameraHeight, 0));
  m_main_camera->node()->LookAt(kGoal);
}

void FreeKickScene::TargetLottery() {
  const int chance = MiniGameRules::WeightedPick(CHANCE_BALL_LOTTERY, Draw());
  // Without a pick the former ball stays. Zero is the ordinary ball; any other value counts as a
  // chance ball in the scoring.
  if (chance >= 0) m_chance_ball = chance;
  if (m_ball && m_chance_ball >= 0 && m_chance_ball < int(e_BallMaterial.size()))
    MiniGameBall::SetLook(m_ball, m_ball_own_material, e_BallMaterial[size_t(m_chance_ball)]);
  if (!e_Target) return;
  const int size = PickRow(TARGET_SIZE_LOTTERY, m_level);
  if (size >= 0 && size < int(e_TargetSize.size())) e_Target->SetSize(e_TargetSize[size_t(size)]);
  // Taken from the size's pick, so whether the target moves is tied to its size and not drawn
  // separately.
  if (size >= 0 && size < int(e_TargetMove.size())) m_target_move = e_TargetMove[size_t(size)];
  if (const int speed = PickRow(TARGET_SPEED_LOTTERY, m_level); speed >= 0)
    e_Target->SetSpeed(static_cast<FreeKick::Target::Speed>(speed));
  if (const int area = PickRow(TARGET_POS_LOTTERY, m_level); area >= 0)
    e_Target->SetArea(static_cast<FreeKick::Target::Area>(area));
}

// A flick from the ball, upward and within the angle, fires at once on release, or after its time while it points
// right.
bool FreeKickScene::FlickJudgment() {
  if (!m_flick) return false;
  if (m_flick_locus)
    m_flick_locus->SetProgress(e_FlickTimeLimit > 0 ? std::min(m_flick_time / e_FlickTimeLimit, 1.f) : 1.f);
  if (m_flick->IsFlicked() || (m_flick->IsFlicking() && m_flick_time >= e_FlickTimeLimit)) {
    const Vec3 flick = m_flick->GetFlickPosition();
    bool picked = false;
    if (m_main_camera && m_ball)
      picked = m_flick->IsPickupCircle(m_main_camera->WorldToScreen(m_ball->Position()), e_BallRange);
    // A valid flick implies a camera and a ball, as nothing is picked without them, so the launch
    // below may use both unchecked.
    const bool valid = flick.y > 0 && m_flick->GetFlickAngle() < e_FlickAngleLimit && picked;
    if (valid) {
      m_ball_distnation = FreeKick::Launch::FromFlick(
          flick, m_flick->GetFlickStartPosition(), e_Kicker ? m_flick->GetCanvasSize().y : 0, m_ball->Position(), kGoal,
          m_main_camera->field_of_view, e_FlickPerspective, e_KickerGoalBarHeight, e_BallSpeed);
      m_flick->Init(false);
      m_flick_time = 0;
      // A launch that came out as zero is no shot, though the flick has been used up.
      return !IsZero(m_ball_distnation);
    }
    // A bad flick is thrown away on release. One still held after the time limit keeps its time,
    // so it is judged again each frame and fires as soon as it points right.
    if (m_flick->IsFlicked()) {
      m_flick->Init(true);
      m_flick_time = 0;
      if (m_flick_locus) m_flick_locus->Reset();
    }
    return false;
  }
  if (m_flick->IsFlicking()) {
    m_flick_time += platform::Time::Delta();
  } else if (!m_flick->IsTouching()) {
    m_flick->Init(true);
    m_flick_time = 0;
  }
  return false;
}

// A swipe in flight bends the ball, until it has touched the frame or the keeper: by a set force when the swipe ends,
// or, in the free mode, by the finger's every move.
void FreeKickScene::SwipeCurve() {
  if (!m_flick) return;
  if (e_CurvePowerFixed ? !m_flick->IsFlicked() : !m_flick->IsDelta()) return;
  // After a touch of the frame or the keeper the swipe is still used up below, but it no longer
  // bends the ball.
  if (m_curve) {
    // In the free mode the power is the finger's travel divided by the factor: 30 over 10 gives 3.
    // A factor of zero gives no force.
    const Vec3 force = e_CurvePowerFixed
                           ? FreeKick::Launch::CurveForce(m_flick->GetDeltaPosition(), e_CurvePower)
                           : FreeKick::Launch::CurveForce(
                                 m_flick->GetDeltaPosition(),
                                 e_BallCurveFactor != 0 ? m_flick->GetDeltaDistance() / e_BallCurveFactor : 0);
    if (const auto body = BallBody(); body && !IsZero(force)) {
      body->AddForce(force);
      body->AddTorque(FreeKick::Launch::SpinOf(force));
    }
  }
  m_flick->Init(false);
}

void FreeKickScene::Miss() {
  // Replaces a target grade that was already reached, so a ball that hit the target but ran out of
  // time is a miss.
  m_grade = GRADE::MISS;
  if (e_Target) e_Target->Stop();
}

void FreeKickScene::Goal() {
  // The first goal is final; repeated reports from overlapping sweeps end here.
  if (m_grade != GRADE::INVALID && m_goal) return;
  // A goal without a target hit is held as a miss with m_goal set, and this pair leads to the
  // plain goal's points. A ball that passed a target zone first keeps its grade.
  if (m_grade == GRADE::INVALID) m_grade = GRADE::MISS;
  m_goal = true;
  if (e_Target) e_Target->Stop();
}

// Only a report during the flight, and before the goal, raises the grade.
void FreeKickScene::Raise(GRADE grade) {
  // The strict comparison keeps the best zone: once a higher grade is held, equal or lower reports
  // change nothing.
  if (m_state != STATE::PERFORMANCE || grade <= m_grade || m_goal) return;
  m_grade = grade;
  if (e_Target) e_Target->Stop();
}

void FreeKickScene::TouchObstacle() {
  if (m_ball_effect) m_ball_effect->SetActive(false);
  m_curve = false;
  if (m_minigameManager) m_minigameManager->FlickHandOut();
  if (e_Target) e_Target->Stop();
}

void FreeKickScene::GotoResult() {
  // A target hit counts only if the ball ends in the goal; otherwise the grade falls back to a
  // miss here.
  if (!m_goal) {
    m_grade = GRADE::MISS;
    if (e_HitMark) {
      e_HitMark->Failure(true);
      if (e_Ball) e_HitMark->SetPosition(e_Ball->GetPositions());
    }
  }
  const int index = OutcomeIndex(m_grade, m_goal);
  const int base = MiniGameRules::At<int>(FREE_KICK_POINT_TBL, index);
  // The old grade is cleared before each shot, so life, combo and points are counted once for it.
  if (m_grade != m_grade_old) {
    m_grade_old = m_grade;
    if (m_grade == GRADE::MISS) {
      m_minigameManager->ResetCombo();
      // A plain goal breaks the combo just like a miss, but it earns its points and the goal
      // effect.
      if (m_goal) {
        m_minigameManager->StartGoalEffect();
      } else {
        m_minigameManager->StartGradeEffect(GRADE::MISS);
      }
    } else {
      ++m_level;
      m_minigameManager->AddComboCount(1);
      m_minigameManager->StartGradeEffect(m_grade);
      Sound::Play(m_grade == GRADE::EXELLENT ? SE_MARVELLOUS : SE_HIT_TARGET);
    }
    m_minigameManager->AddLife(-1);
    const int combo = m_minigameManager->GetComboCount();
    // The combo was raised above, so the first success reads entry 0 and a broken combo gives no
    // bonus.
    const int bonus = combo >= 1 ? MiniGameRules::At<int>(FREE_KICK_COMBO_POINT_TBL, combo - 1) : 0;
    const int rate = MiniGameRules::At<int>(CHANCE_MAGNIFICATION_TBL, m_chance_ball, 1);
    const int points =
        m_minigameManager->CalcDailyTrainingScore(base, bonus, combo, m_grade, m_chance_ball != 0, rate, m_goal);
    m_minigameManager->StartGradePoint(points);
    m_minigameManager->AddScorePoint(points);
  }
  // The level stays within every table that it indexes.
  const size_t levels = std::min({e_TargetBaseSpeed.size(), BALL_POS_LOTTERY.size(), TARGET_SIZE_LOTTERY.size(),
                                  TARGET_SPEED_LOTTERY.size(), TARGET_POS_LOTTERY.size()});
  // With five rows in the shortest table, level 5 goes back to 4; the hardest row then repeats.
  if (m_level >= int(levels)) m_level = std::max(int(levels) - 1, 0);
  // Waits until the mark's state and place are settled, as it shows whatever the state then says.
  if (e_HitMark) e_HitMark->Enable();
  // The zone that the ball went through lights up; a miss leaves no target.
  if (e_Target) e_Target->SetGrade(m_grade);
  SetFollowing(false);
  m_proc_time = 0;
  m_state = STATE::RESULT;
}

void FreeKickScene::OnStep() {
  if (!m_minigameManager) return;
  const bool fading = Fader::IsInstance() && Fader::Instance()->IsFade();
  // During a fade or a pause the state and its timer stand still, which the fade states depend on.
  // A half-drawn flick is dropped.
  if (fading || platform::Time::Scale() == 0) {
    if ((m_state == STATE::IDLE || m_state == STATE::FLICK) && m_flick_locus) m_flick_locus->Reset();
    return;
  }
  const float delta = platform::Time::Delta();
  m_proc_time += delta;
  if (e_Target) e_Target->SetBaseSpeed(MiniGameRules::At<float>(e_TargetBaseSpeed, m_level));
  switch (m_state) {
    case STATE::IDLE:
      // Waits for the manager's own start sequence, and for at least one second since the reset.
      if (!m_minigameManager->IsCommonStart() && m_minigameManager->state() == MiniGame::MiniGameManager::State::GAME &&
          m_proc_time >= 1) {
        m_minigameManager->SetVisibleTouchRing(true);
        if (m_flick) m_flick->Init(true);
        m_minigameManager->FlickBarIn();
        m_flick_time = 0;
        Sound::Play(SE_WHISTLE_START);
        m_state = STATE::FLICK;
      }
      break;
    case STATE::FLICK:
      if (m_flick) m_flick->LocusLockFree();
      m_minigameManager->ResetGradePoint();
      if (m_target_move && e_Target) e_Target->Move();
      SetLevel(false);
      if (FlickJudgment()) {
        m_minigameManager->SetVisibleTouchRing(false);
        if (e_Kicker) e_Kicker->Kick();
        m_proc_time = 0;
        m_minigameManager->FlickBarOut();
        // The lock keeps the swipes during the flight from drawing a new trail; the next flick
        // state lifts it.
        if (m_flick) m_flick->LocusLock();
        m_state = STATE::KICK;
      }
      break;
    case STATE::KICK:
      // During the run-up the camera turns to look at the ball.
      if (e_FollowCamera && m_main_camera && m_ball) {
        // The node turns in place by smoothed angles, with a velocity kept between frames and
        // cleared before the next shot.
        const Ref<Node> eye = m_main_camera->node();
        const Vec3 look = platform::ToEuler(platform::LookRotation(m_ball->Position() - eye->Position()));
        eye->SetLocalEuler(
            platform::SmoothDampAngles(eye->LocalEuler(), look, m_camera_velocity, e_ApproachSmoothTime, delta));
      }
      // Without a kicker the ball leaves at once.
      if (!e_Kicker || e_Kicker->IsKick()) {
        if (m_ball_effect) m_ball_effect->SetActive(true);
        m_proc_time = 0;
        m_minigameManager->FlickHandIn();
        // Cleared right at the strike, so that contacts made before it do not count for this shot.
        m_grade = GRADE::INVALID;
        m_curve = true;
        m_goal = false;
        if (const auto body = BallBody()) {
          body->AddImpulse(m_ball_distnation);
          body->AddAngularImpulse(FreeKick::Launch::SpinOf(m_ball_distnation));
        }
        Sound::Play(SE_SHOOT);
        if (e_FollowCamera) SetFollowing(true);
        if (m_flick) m_flick->Init(false);
        // He gets the same launch vector as the ball, so his prediction starts from the true
        // direction.
        if (e_Keeper) e_Keeper->Move(m_ball_distnation);
        m_state = STATE::PERFORMANCE;
      }
      break;
    case STATE::PERFORMANCE:
      // A ball that stops short or rolls away would never report, so the time limit ends the shot;
      // the test below acts on it in the same frame.
      if (m_proc_time > e_PerformanceTime) Miss();
      if (m_grade == GRADE::MISS || m_goal) {
        GotoResult();
        m_minigameManager->FlickHandOut();
        break;
      }
      SwipeCurve();
      // A second cause for the save besides his own timer, so that he does not wait while a fast
      // ball is already upon him.
      if (e_Keeper && m_ball && glm::distance(m_ball->Position(), e_Keeper->node()->Position()) < e_KeeperResponseNear)
        e_Keeper->Jump();
      break;
    case STATE::RESULT:
      if (m_proc_time < e_ResultTime) break;
      m_proc_time = 0;
      if (m_minigameManager->IsGameOver()) {
        m_minigameManager->FinishCut();
        Sound::Play(SE_WHISTLE_END);
        m_state = STATE::END;
      } else {
        m_state = STATE::FADE_OUT;
      }
      break;
    case STATE::FADE_OUT:
      if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0.25f);
      // OnStep returns while the fade runs, so the next state first acts when the screen is
      // covered, and the flag makes it lay out the new shot once.
      m_request_set = true;
      m_proc_time = 0;
      m_state = STATE::FADE_IN;
      break;
    case STATE::FADE_IN:
      if (std::exchange(m_request_set, false)) {
        SetLevel(true);
        m_grade = m_grade_old = GRADE::INVALID;
        m_minigameManager->ResetGradeEffect();
        m_minigameManager->ResetGoalEffect();
        // The last shot's points go with it, behind the black, not over the next shot as it fades in.
        m_minigameManager->ResetGradePoint();
        if (e_HitMark) e_HitMark->Reset();
      }
      // The timer was set to zero as the fade began and did not run during it, so this measures
      // the time spent fully covered.
      if (m_proc_time >= e_FadeBlankTime) {
        if (m_ball_effect) m_ball_effect->SetActive(false);
        m_ball_distnation = m_camera_velocity = Vec3(0);
        if (m_flick) m_flick->Init(true);
        if (m_flick_locus) m_flick_locus->Reset();
        if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f);
        m_minigameManager->SetVisibleTouchRing(true);
        m_proc_time = 0;
        m_minigameManager->FlickBarIn();
        m_grade = m_grade_old = GRADE::INVALID;
        Sound::Play(SE_WHISTLE_START);
        // Goes straight to the flick, without the start wait; the fade-in itself holds back the
        // input until it is over.
        m_state = STATE::FLICK;
      }
      break;
    case STATE::END:
      // Nothing leads out of this state here; a new game begins when the manager's callback runs
      // reset().
      if (m_ball_effect) m_ball_effect->SetActive(false);
      break;
    default:
      break;
  }
}
