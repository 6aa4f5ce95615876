/*
 * Runs the mini-games' widgets, free-kick actors and chase animations on small node trees and
 * checks their state after calls and stepped time. A test typically builds a root with Holder,
 * adds a component, fills its references by hand and then calls Reset, Init or a start method,
 * which work from those references. Widgets and actors advance with the world's Step or
 * StepSeconds, while the chase controllers are read from the content folder and advanced directly
 * by StepFrames. The header test writes the global user data and clears it again at its end.
 */
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "minigame/free_kick_scene.h"
#include "minigame/hard_chaser_widgets.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_hud.h"
#include "minigame/minigame_result.h"
#include "minigame/target_ring.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/world_test.h"
#include "training/training_messages.h"

namespace {

using MiniGameWidgets = WorldTest;

// Gives a new root on every call, so two parts of a test that each take one do not find each
// other's children.
Ref<Node> Holder() { return Node::Create("Holder"); }

TEST_F(MiniGameWidgets, OkActsOnlyWhileTheResultWaitsForIt) {
  const auto result = Holder()->Add<MiniGame::Result>();
  // A press before Init must be harmless: a new result already stands at END and stays there.
  result->OnClickOk();
  EXPECT_EQ(result->state(), MiniGame::Result::State::END);
  result->Init(30, 0, 30, false, {}, {});
  EXPECT_EQ(result->state(), MiniGame::Result::State::SCORE);
  result->OnClickOk();
  EXPECT_EQ(result->state(), MiniGame::Result::State::SCORE) << "a press during the count-up does nothing";
}

TEST_F(MiniGameWidgets, AStaminaBarOfNoFullValueAndARingOfNoTimeStayWhole) {
  const Ref<Node> root = Holder();
  const Ref<Node> bar = Node::Create("Bar", root);
  bar->SetSize({200, 20});
  const auto stamina = root->Add<MiniGame::HardChaserStamina>();
  stamina->eGauge = bar;
  // With a base of 0 the bar's share would be 0 / 0, and a NaN width would spread into the layout;
  // the bar has to come out empty instead.
  stamina->eStaminaBase = 0;
  stamina->Reset();
  EXPECT_EQ(bar->size().x, 0) << "no division by zero";
  stamina->eStaminaBase = 18;
  stamina->Reset();
  // SubStamina returns what is left and stops at zero: 18 - 6 = 12, then 12 - 20 gives 0 and not
  // -8, and a further hit leaves it at 0.
  EXPECT_EQ(stamina->SubStamina(6), 12);
  EXPECT_EQ(stamina->SubStamina(20), 0);
  EXPECT_EQ(stamina->SubStamina(2), 0);

  const auto ring = Holder()->Add<TargetRing>();
  // Both steps lie at time 0 and the ring's whole time is 0, so a blend between them has no length
  // to divide by. The colour must still be a finite number after a few frames.
  ring->eChangeInfo = {{Color::White(), 0}, {Color::Black(), 0}};
  ring->StartTargetRing(root, 0, nullptr);
  Step(3);
  EXPECT_TRUE(std::isfinite(ring->ImageColor().r));
  // A ring may start without a node to follow. The three times then meet two steps: the first two
  // are written and the third is dropped, so the list does not grow entries that have no colour.
  ring->StartTargetRing(nullptr, 1, nullptr);
  ring->SetChangeInfo({1, 2, 3});
  EXPECT_EQ(ring->eChangeInfo.size(), 2u) << "more times than steps change only the steps there are";
  EXPECT_EQ(ring->eChangeInfo[1].eTime, 2);
}

// Without the day's total, the header shows the boost that the club has running: the club's own before the union's.
TEST_F(MiniGameWidgets, AHeaderWithoutTheTotalCountsDownTheBoostThatRuns) {
  const Ref<Node> root = Holder();
  const auto header = root->Add<MiniGame::Header>();
  const Ref<Node> boost = Node::Create("Boost", root);
  const auto countdown = boost->Add<ItemRemainingTime>();
  for (const char* name : {"Hours", "Minutes", "Seconds"}) Node::Create(name, boost)->Add<platform::Text>();
  countdown->e_HourNumber = boost->Find("Hours")->Get<platform::Text>();
  countdown->e_MinuteNumber = boost->Find("Minutes")->Get<platform::Text>();
  countdown->e_SecondNumber = boost->Find("Seconds")->Get<platform::Text>();
  header->e_ItemRemainingTime = countdown;
  const auto user = std::make_shared<UserData>();
  // The user data is global and Init reads the boosts from it, so it has to be in place before the
  // first Init.
  GameStateManager::mUserData.mValue() = user;
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC);
  // Writes a moment relative to now as text, the form in which the user data holds its end times.
  // A negative number gives a boost that has already ended.
  const auto at = [&now](int seconds) {
    return (now + platform::TimeSpan(0, 0, seconds)).ToString("yyyy-MM-dd HH:mm:ss");
  };

  // Each boost fails one half of the condition: the first has an hour left but no item, the second
  // has an item but ended ten seconds ago. A boost needs both an item and time left to be shown.
  user->club_exp_item_id = 0;
  user->club_exp_up_time = at(3600);
  user->guild_point_item_id = 5;
  user->guild_point_up_time = at(-10);
  header->Init(0, false, 0, false, true);
  EXPECT_FALSE(boost->active()) << "no item, or one that has run out";

  // The hours are not folded into days, so 26 h stays "26". The 7 spare seconds keep the minutes
  // at "05" although a frame passes before the text is read.
  user->guild_point_up_time = at(26 * 3600 + 5 * 60 + 7);
  header->Init(0, false, 0, false, true);
  ASSERT_TRUE(boost->active());
  Step(1);
  EXPECT_EQ(countdown->e_HourNumber->text(), "26");
  EXPECT_EQ(countdown->e_MinuteNumber->text(), "05");
  const Color plain = countdown->e_HourNumber->color;

  // Both boosts run now, and the union's has far more time left, so the order of choice and not
  // the remaining time decides. 150 s is 2 min 30 s: the hours show as a bare "0", the minutes are
  // padded to "02", and the time lies below the 180 s of the warning.
  user->club_exp_item_id = 3;
  user->club_exp_up_time = at(150);
  header->Init(0, false, 0, false, true);
  Step(1);
  EXPECT_EQ(countdown->e_HourNumber->text(), "0") << "the club's own boost comes first";
  EXPECT_EQ(countdown->e_MinuteNumber->text(), "02");
  EXPECT_NE(countdown->e_HourNumber->color, plain) << "its last three minutes are a warning";

  header->Init(0, false, 0, true, true);
  EXPECT_FALSE(boost->active()) << "the total takes its place";
  // The global would otherwise keep this user for whatever test runs next in the same process.
  GameStateManager::mUserData.mValue() = nullptr;
}

// The kicker takes the foot of the ball's side, waits behind it on that foot's side, and strikes it when his time is
// out, however far his run-up got.
TEST_F(MiniGameWidgets, TheFreeKickerTakesTheFootOfTheBallsSideAndStrikesOnTime) {
  using Foot = FreeKick::Kicker::PreferredFoot;
  const Ref<Node> root = Holder();
  const Ref<Node> ball = Node::Create("Ball", root);
  const Ref<Node> target = Node::Create("Target", root);
  const auto kicker = Node::Create("Kicker", root)->Add<FreeKick::Kicker>();
  kicker->e_Ball = ball;
  kicker->e_Target = target;
  struct Case {
    float ball_z;
    Foot preferred;
    float target_z;
    Foot foot;
  };
  // A ball 7.5 to the side overrules the preference: at -7.5 a right-footed kicker uses his left.
  // With the ball in the middle the preference holds, and a kicker with both feet goes by the
  // target's side, right for 1.5 and left for -1.5.
  for (const auto& [ball_z, preferred, target_z, foot] : std::vector<Case>{{0, Foot::Left, 0, Foot::Left},
                                                                           {0, Foot::Right, -2, Foot::Right},
                                                                           {-7.5f, Foot::Right, 0, Foot::Left},
                                                                           {7.5f, Foot::Left, 0, Foot::Right},
                                                                           {0, Foot::Both, 1.5f, Foot::Right},
                                                                           {0, Foot::Both, -1.5f, Foot::Left}}) {
    // Ball, target and preference must be set before Reset, which chooses the foot and the waiting
    // place from them.
    ball->SetPosition({16.25f, 0.11f, ball_z});
    target->SetPosition({52.4f, 1, target_z});
    kicker->SetPreferredFoot(preferred);
    kicker->Reset();
    EXPECT_EQ(kicker->KickFoot(), foot) << ball_z << " " << int(preferred) << " " << target_z;
    // The place is measured from the ball's spot on the ground: the ball's height of 0.11 is
    // replaced by 0, or the kicker would stand in the air.
    EXPECT_EQ(kicker->node()->Position(), Vec3(16.25f, 0, ball_z) + FreeKick::Kicker::STAND_POSITION[size_t(foot)]);
  }
  // At 30 frames a second, 20 steps are 0.67 s and 50 steps are 1.67 s, one on either side of the
  // strike at 1.05 s. The kicker still has the set-up of the last case.
  kicker->Kick();
  Step(20);
  EXPECT_FALSE(kicker->IsKick());
  Step(30);
  EXPECT_TRUE(kicker->IsKick()) << "struck 1.05 s after the order";
  EXPECT_EQ(kicker->node()->Position().y, 0) << "he runs on the ground";
}

// The scene's body colliders ride on the keeper's bones: a sphere, or a capsule as tall as twice its reach above the
// bone.
TEST_F(MiniGameWidgets, TheFreeKickKeepersBodyCollidersRideOnHisBones) {
  const Ref<Node> root = Holder();
  // Only its table is read: the scene itself never wakes.
  const Ref<Node> asleep = Node::Create("Scene");
  asleep->SetActive(false);
  const auto scene = asleep->Add<FreeKickScene>();
  // An entry holds the bone's name, whether it is a sphere, the centre and the radius. No bone is
  // called "missing" here, so that entry must be passed over without stopping the others.
  scene->COLLIDER_INFO = {
      {"root", true, Vec3(0), 0.28f}, {"chest", false, Vec3(0, 0.05f, 0), 0.24f}, {"missing", true, Vec3(0), 0.1f}};
  const Ref<Node> avatar = Node::Create("Avatar", root);
  // The skeleton hangs below a child named "PlayerAvatar", as the keeper expects of the avatar
  // handed to him.
  const Ref<Node> bones = Node::Create("root", Node::Create("PlayerAvatar", avatar));
  Node::Create("chest", bones);
  const auto keeper = Node::Create("Keeper", root)->Add<FreeKick::Keeper>();
  keeper->e_FreeKickScene = scene;
  // The set-up runs twice on purpose: the second call has to find the parts of the first, which
  // the child count at the end proves.
  keeper->ColliderSet({avatar});
  keeper->ColliderSet({avatar});
  const Ref<Node> hips = bones->Find("KeeperPart");
  ASSERT_TRUE(hips);
  EXPECT_EQ(hips->Get<platform::SphereCollider>()->radius, 0.28f);
  const auto chest = bones->Find("chest/KeeperPart")->Get<platform::CapsuleCollider>();
  ASSERT_TRUE(chest);
  // The reach above the bone is the offset plus the radius, 0.05 + 0.24 = 0.29, and twice that is
  // 0.58.
  EXPECT_FLOAT_EQ(chest->height, 0.58f);
  EXPECT_EQ(chest->center, Vec3(0, 0.05f, 0));
  EXPECT_EQ(bones->FindDeep("chest")->ChildCount(), 1) << "a second set-up adds nothing twice";
}

// The keeper starts across from the target by his level's amplitude, pulled back along the straight line from the
// target to the goal centre; nothing holds him to a box.
TEST_F(MiniGameWidgets, TheFreeKickKeeperStartsAcrossFromTheTargetPulledBackTowardTheGoal) {
  struct Case {
    int kind;
    Vec3 target, keeper;
  };
  // For a target at z = -3 the amplitudes lead to 1.5, 1 and 0, and the same pull of -2.6086 then
  // gives -1.1086, -1.6086 and -2.6086. On the right the signs turn: 2.5 - 4.5 = -2, and a pull of
  // 2.1471 ends at 0.1471.
  const Case cases[] = {
      {0, {52.4f, 1.0f, -3.0f}, {52.3565f, 0, -1.1086f}},  // low: 4.5 across
      {1, {52.4f, 1.0f, -3.0f}, {52.3565f, 0, -1.6086f}},  // middle: 4
      {4, {52.4f, 1.0f, -3.0f}, {52.3565f, 0, -2.6086f}},  // large, high: 3
      {0, {52.4f, 2.0f, 2.5f}, {52.3571f, 0, 0.1471f}},    // high on the right
  };
  for (const Case& c : cases) {
    const Ref<Node> root = Holder();
    const Ref<Node> target = Node::Create("Target", root);
    target->SetPosition(c.target);
    const auto keeper = Node::Create("Keeper", root)->Add<FreeKick::Keeper>();
    keeper->e_Target = target;
    std::array<int, 5> weights{};
    // The whole weight on one kind makes the draw certain, so the test needs no fixed random seed.
    // The table has a single row, the one for state 0.
    weights[size_t(c.kind)] = 100;
    keeper->m_level_lottery = {weights};
    keeper->SetInternalState(0);
    const Vec3 at = keeper->node()->Position();
    EXPECT_NEAR(at.x, c.keeper.x, 1e-3f) << "kind " << c.kind;
    // The target's height of 1 or 2 takes no part in his place: he stands on the ground.
    EXPECT_EQ(at.y, 0);
    EXPECT_NEAR(at.z, c.keeper.z, 1e-3f) << "kind " << c.kind;
  }
}

// The just meet's ring reaches each step's colour at the step's time, and a hollow ring shows it on its line.
TEST_F(MiniGameWidgets, TheTargetRingTakesEachStepsColourOnItsLine) {
  const Ref<Node> root = Holder();
  const auto ring = Node::Create("Ring", root)->Add<TargetRing>();
  const auto circle = Node::Create("Circle", ring->node())->Add<platform::Image>();
  circle->hollow = true;
  circle->border_color = Color::White();
  ring->eImage = circle;
  const std::array<Color, 4> steps = {Color::Named("action"), Color::Named("gold"), Color::Named("danger"),
                                      Color::Black()};
  // A step's time is the moment its colour has given way to the next one: at 1.0 s the ring shows
  // the second colour and at 1.3 s the third. The tolerance of 0.02 leaves room for the last frame
  // not falling exactly on the step.
  ring->eChangeInfo = {{steps[0], 1}, {steps[1], 1.3f}, {steps[2], 1.6f}, {steps[3], 2}};
  ring->StartTargetRing(root, 2, nullptr);
  EXPECT_EQ(circle->border_color, steps[0]);
  StepSeconds(1.0f);
  EXPECT_NEAR(circle->border_color.g, steps[1].g, 0.02f);
  StepSeconds(0.3f);
  EXPECT_NEAR(circle->border_color.r, steps[2].r, 0.02f);
  // The fill colour is kept equal to the line's, so the image carries the same colour whether it
  // is drawn hollow or filled.
  EXPECT_EQ(circle->color, circle->border_color);
}

// The free kick's camera glides behind the ball at its own height and looks at it; its duplicate and the copies follow
// their models only while enabled.
TEST_F(MiniGameWidgets, TheFreeKickCameraFollowsTheBallAndItsCopiesFollowTheirModels) {
  const Ref<Node> root = Holder();
  const Ref<Node> ball = Node::Create("Ball", root);
  ball->SetPosition({15, 0.11f, 0});
  const Ref<Node> eye = Node::Create("Eye", root);
  // The camera starts 15 from the ball on the ground plane, yet ends about 12 behind it, so the
  // distance is the component's own and is not taken from the start.
  eye->SetPosition({0, 2, 0});
  eye->LookAt(ball->Position());
  const auto follow = eye->Add<FreeKick::FollowCamera>();
  follow->e_Target = ball;
  follow->e_FixedHeight = true;
  follow->e_DuplicateCamera = Node::Create("Duplicate", root);
  ball->SetPosition({40, 2.5f, -3});
  StepSeconds(1);
  EXPECT_NEAR(eye->Position().y, 2, 1e-3) << "a fixed height stays";
  // The distance leaves out the height: with a fixed height of 2 and a ball at 2.5, the vertical
  // gap is not the camera's to close.
  EXPECT_NEAR(glm::distance(Vec2(eye->Position().x, eye->Position().z), Vec2(40, -3)), 12, 0.5f);
  EXPECT_GT(glm::dot(eye->Forward(), glm::normalize(ball->Position() - eye->Position())), 0.999f) << "it looks at it";
  EXPECT_EQ(follow->e_DuplicateCamera->local_position(), eye->local_position());
  follow->Disable();
  // The ball moves after Disable, so a camera that still followed would leave this place within
  // the five frames. The comparison is exact, since nothing may touch the node any more.
  const Vec3 stopped = eye->Position();
  ball->SetPosition({50, 1, 3});
  Step(5);
  EXPECT_EQ(eye->Position(), stopped);

  // Copy and ball share a parent, which lets their local positions be compared directly. One step
  // is enough because the copy takes the model's place at once and does not glide.
  const auto copy = Node::Create("Copy", root)->Add<FreeKick::ImitationTransform>();
  copy->e_ModelTransform = ball;
  Step();
  EXPECT_EQ(copy->node()->local_position(), ball->local_position());
  copy->Disable();
  ball->SetPosition({1, 2, 3});
  Step();
  EXPECT_NE(copy->node()->local_position(), ball->local_position());
}

}  // namespace

namespace {

// The holder has no child nodes for the clips to move, so animators made here serve for tests of
// states and not of poses. Rebind comes after the controller is set, since it prepares the
// animator for that controller.
Ref<platform::Animator> ChaseAnimator(const char* name) {
  const std::string file = (platform::SourceFolder() / "content/bundles/animator_hardchaser" / name).string();
  const Ref<platform::Animator> animator = Holder()->Add<platform::Animator>();
  animator->SetController(platform::AnimatorController::Parse(platform::ReadFile(file), file));
  animator->Rebind();
  return animator;
}

// Frame by frame at 30 frames a second, as the game steps it.
void StepFrames(const Ref<platform::Animator>& animator, float seconds) {
  // The last step is cut to the time that is left, so the total is exact: 0.35 s makes ten full
  // frames and a half one. The limit of 1e-4 keeps a rounding rest from adding one more, nearly
  // empty frame.
  for (float left = seconds; left > 1e-4f; left -= 1 / 30.f) animator->Advance(std::min(left, 1 / 30.f));
}

}  // namespace

// The tackle waits while the defender's burst plays, and the dribbler goes down 0.35 s into it.
TEST_F(MiniGameWidgets, TheChasersLoopsHoldUntilTheirTriggersAndABurstReturnsToTheRun) {
  const auto defender = ChaseAnimator("HardChaserDefender.anim");
  const auto attacker = ChaseAnimator("HardChaserAttacker.anim");
  for (const auto& animator : {defender, attacker}) {
    animator->SetTrigger("Chase");
    StepFrames(animator, 0.2f);
  }
  EXPECT_TRUE(defender->IsIn("(Chase)Run"));
  EXPECT_TRUE(attacker->IsIn("(Chase)Dribble"));
  defender->SetTrigger("Press");
  // 0.2 s lies inside the burst of 0.6 s, and the next 0.5 s brings the total to 0.7 s, just after
  // it. No trigger is set for the way back to the run.
  StepFrames(defender, 0.2f);
  EXPECT_TRUE(defender->IsIn("(Chase)Press")) << "the chase-loop test is false during the burst";
  StepFrames(defender, 0.5f);
  EXPECT_TRUE(defender->IsIn("(Chase)Run")) << "the burst lasts 0.6 s";
  defender->SetTrigger("Sliding");
  StepFrames(defender, 0.1f);
  EXPECT_TRUE(defender->IsIn("Sliding"));
  // The dribbler is checked 0.1 s and 0.5 s after his own trigger, on either side of the 0.35 s at
  // which he goes down.
  attacker->SetTrigger("Sliding");
  StepFrames(attacker, 0.1f);
  EXPECT_TRUE(attacker->IsIn("Tackled"));
  StepFrames(attacker, 0.4f);
  EXPECT_TRUE(attacker->IsIn("Trip")) << "he goes down as the tackle meets him";
}

namespace {

// Unlike ChaseAnimator this takes the caller's node, so the clips can move it and its named
// children. Create those children before the call, as the move test does with "Running".
Ref<platform::Animator> Rig(const Ref<Node>& node, const char* name) {
  const std::string file = (platform::SourceFolder() / "content/bundles/animator_hardchaser" / name).string();
  const Ref<platform::Animator> animator = node->Add<platform::Animator>();
  animator->SetController(platform::AnimatorController::Parse(platform::ReadFile(file), file));
  animator->Rebind();
  return animator;
}

// What the chase's clips call on the scene.
class ChaseCalls : public platform::Component {
 public:
  // Counts the calls and does not just note one, so a clip that called for the dive twice would
  // fail the test.
  int dives = 0;
  void AnimKeeperSave() { ++dives; }
  // The handler is listed by name because the clip knows the method as text and not as a function.
  COMPONENT(ChaseCalls, HANDLERS(AnimKeeperSave))
};
REGISTER_COMPONENT(ChaseCalls);

}  // namespace

// The chase carries "Running" to the shooting line at 37 in 7.6 s; a tackle hands it back to the move root, and a shot
// leaves it where the dribbler shot. The shot's clip calls for the keeper's dive while the ball is on its way.
TEST_F(MiniGameWidgets, TheChaseClipsCarryTheDribblerToTheLineAndTheShotCallsTheKeepersDive) {
  const Ref<Node> move = Holder();
  const Ref<Node> running = Node::Create("Running", move);
  const auto rig = Rig(move, "HardChaserMove.anim");
  StepFrames(rig, 0.1f);
  EXPECT_EQ(running->local_position().x, 21);
  // The chase covers 21 to 37, 16 m in 7.6 s, or about 2.1 m a second.
  rig->SetTrigger("Chase");
  StepFrames(rig, 7.6f);
  EXPECT_NEAR(running->Position().x, 37, 0.1f);
  rig->SetTrigger("Shot");
  StepFrames(rig, 1);
  EXPECT_NEAR(running->Position().x, 37, 0.1f) << "the shot stops the chase where it was";
  // Play puts the controller back at its start, as for a further attempt, because the shot has
  // ended the first chase.
  rig->Play("Start", 0);
  rig->SetTrigger("Chase");
  // Two seconds of chase bring "Running" to about 25, so the zero that follows can only come from
  // the tackle.
  StepFrames(rig, 2);
  rig->SetTrigger("Sliding");
  StepFrames(rig, 0.1f);
  EXPECT_EQ(running->local_position(), Vec3(0)) << "the scene holds the move root where the chase had got to";

  const Ref<Node> scene = Holder();
  // The receiver sits on the scene node while the animator is on its child, so the clip's call has
  // to travel up from the ball to be counted.
  const auto saves = scene->Add<ChaseCalls>();
  const Ref<Node> ball_root = Node::Create("BallRoot", scene);
  const auto ball = Rig(ball_root, "HardChaserBall.anim");
  ball->SetTrigger("Chase");
  StepFrames(ball, 0.5f);
  ball->SetTrigger("Shot");
  // The readings lie 0.3, 0.5 and 0.8 s after the shot's trigger. The dive is called between the
  // first two, and the ball passes z = -6.1, where the shot is heard, somewhere between the first
  // and the last.
  StepFrames(ball, 0.3f);
  EXPECT_EQ(saves->dives, 0);
  EXPECT_LT(ball_root->local_position().z, -6.1f) << "not yet heard";
  StepFrames(ball, 0.2f);
  EXPECT_EQ(saves->dives, 1) << "the keeper goes down before the ball reaches him";
  StepFrames(ball, 0.3f);
  EXPECT_GT(ball_root->local_position().z, -6.1f) << "the shot is heard on its way";
}

// The camera's kick-off sweep runs its whole way on every attempt, however soon the chase starts after the fade.
TEST_F(MiniGameWidgets, TheChaseCameraFinishesItsKickOffSweepBeforeFollowing) {
  const Ref<Node> eye = Holder();
  const auto camera = Rig(eye, "HardChaserCamera.anim");
  StepFrames(camera, 2);
  // The two seconds before stand for an earlier attempt. The trigger is set in the same moment as
  // the restart, the earliest a chase can begin, and it must wait until the sweep is over instead
  // of cutting it short.
  camera->Play("Start", 0);
  camera->SetTrigger("Chase");
  StepFrames(camera, 0.8f);
  EXPECT_TRUE(camera->IsIn("Start")) << "half-way down";
  EXPECT_GT(eye->local_position().y, 3.4f);
  // With this the sweep has had 2 s in all, enough to reach the chase at its final height of 3.4.
  StepFrames(camera, 1.2f);
  EXPECT_TRUE(camera->IsIn("Chase"));
  EXPECT_NEAR(eye->local_position().y, 3.4f, 0.01f);
}

// A chance ball wears the scene's gold look, and a normal ball its very own again, not a tinted copy.
TEST_F(MiniGameWidgets, AChanceBallWearsTheGoldLookAndANormalBallItsOwn) {
  const Ref<Node> ball = Holder();
  // The trail sits on the ball's own node and the mesh on a child. Both are renderers with
  // materials, so the change of look has to tell them apart.
  const auto trail = ball->Add<platform::LineRenderer>();
  trail->materials = platform::TextValue<platform::MaterialList>::Parse("Unlit");
  const auto renderer = Node::Create("Mesh", ball)->Add<platform::MeshRenderer>();
  renderer->materials = platform::TextValue<platform::MaterialList>::Parse("SelfLit _Color=#8C8C8C");
  // The materials are shared pointers, and the checks below compare the pointers: an equal-looking
  // copy would fail.
  const auto own = renderer->materials.front();
  const auto gold = platform::TextValue<std::shared_ptr<platform::Material>>::Parse("Materials/Ball/gold_ball");
  ASSERT_TRUE(gold);
  EXPECT_FALSE(platform::TextValue<std::shared_ptr<platform::Material>>::Parse(""));
  // The caller owns this slot. The first gold look stores the ball's own material in it, and a
  // later call without gold puts that one back, so the slot must live as long as the ball wears
  // gold.
  std::shared_ptr<platform::Material> kept;
  MiniGameBall::SetLook(ball, kept, gold);
  EXPECT_EQ(renderer->materials.front(), gold);
  EXPECT_NE(trail->materials.front(), gold) << "the ball's trail keeps its own";
  EXPECT_EQ(kept, own);
  MiniGameBall::SetLook(ball, kept, nullptr);
  EXPECT_EQ(renderer->materials.front(), own);
  std::shared_ptr<platform::Material> none;
  MiniGameBall::SetLook(Holder(), none, gold);
  EXPECT_FALSE(none) << "a ball without a renderer keeps its look";
}

// The target shows its normal look until a shot is graded; then only the grade's look, and after a miss none.
TEST_F(MiniGameWidgets, TheFreeKickTargetShowsTheLookOfTheShotsGrade) {
  using GRADE = MiniGameDefine::GRADE;
  const auto target = Holder()->Add<FreeKick::Target>();
  const std::array looks = {Node::Create("Normal", target->node()), Node::Create("Good", target->node()),
                            Node::Create("Great", target->node()), Node::Create("Excellent", target->node())};
  target->eTarget = looks[0], target->eGood = looks[1], target->eGreat = looks[2], target->eExcellent = looks[3];
  // Joins the names of all looks that are on, so a look left on by mistake shows up as "Normal
  // Good " and fails the comparison.
  const auto shown = [&] {
    std::string names;
    for (const Ref<Node>& look : looks) names += look->active() ? look->name + " " : "";
    return names;
  };
  const std::pair<GRADE, const char*> cases[] = {
      {GRADE::GOOD, "Good "}, {GRADE::GREAT, "Great "}, {GRADE::EXELLENT, "Excellent "}, {GRADE::MISS, ""}};
  for (const auto& [grade, expected] : cases) {
    // Reset comes before each grade, so a case starts from the normal look and does not inherit
    // the one before; after the miss it also proves that a target without any look gets its normal
    // one back.
    target->Reset();
    EXPECT_EQ(shown(), "Normal ");
    EXPECT_TRUE(target->m_stop);
    target->SetGrade(grade);
    EXPECT_EQ(shown(), expected);
  }
  target->Reset();
  target->SetGrade(GRADE::INVALID);
  EXPECT_EQ(shown(), "Normal ") << "no grade changes nothing";
}

// The score gauge's markers stand at their dials; the bar passes one dial a call and takes that dial's picture.
TEST_F(MiniGameWidgets, AGaugePassesOneDialACallAndTakesItsPicture) {
  const Ref<Node> frame = Holder();
  frame->SetSize({200, 10});
  // With the pivot at the left edge a dial's place is its share of the width: 0.5 * 200 = 100 and
  // 0.8 * 200 = 160.
  frame->SetPivot({0, 0.5f});
  const auto bar = Node::Create("Bar", frame)->Add<platform::Image>();
  const auto gauge = frame->Add<MiniGame::Gauge>();
  gauge->eGaugeImage = bar;
  gauge->eResourcePath = "Scene/Minigame/Sprite/";
  const Ref<Node> middle = Node::Create("Middle", frame), high = Node::Create("High", frame);
  // A dial holds its threshold, its picture and its marker. The first needs no marker, since it
  // stands at the empty end.
  gauge->eDialList = {{0, "ScoreGauge0", nullptr}, {0.5f, "ScoreGauge1", middle}, {0.8f, "ScoreGauge2", high}};
  // The markers and the first picture are set when the gauge first runs, so a frame has to pass
  // before they are read.
  Step();
  EXPECT_EQ(middle->local_position().x, 100);
  EXPECT_EQ(high->local_position().x, 160);
  ASSERT_TRUE(bar->sprite);
  EXPECT_EQ(bar->sprite->name, "ScoreGauge0");
  // 0.9 lies beyond both dials, yet the state rises by one and the same value has to be set again
  // for the second. The width does not wait: 0.9 * 200 = 180 at the first call.
  gauge->SetVal(0.9f);
  EXPECT_EQ(gauge->AchieveState(), 1);
  EXPECT_EQ(bar->node()->size(), Vec2(180, 10));
  EXPECT_EQ(bar->sprite->name, "ScoreGauge1");
  gauge->SetVal(0.9f);
  EXPECT_EQ(gauge->AchieveState(), 2);
  EXPECT_EQ(bar->sprite->name, "ScoreGauge2");
  gauge->SetVal(2);
  EXPECT_EQ(bar->node()->size(), Vec2(200, 10)) << "full, and no further";
  gauge->Reset();
  EXPECT_EQ(gauge->AchieveState(), 0);
  EXPECT_EQ(bar->sprite->name, "ScoreGauge0");
  EXPECT_EQ(bar->node()->size().x, 0);
}

// The score's gauge marks the day's two lower awards: the second at four fifths of a full gauge.
TEST_F(MiniGameWidgets, TheScoreGaugeMarksTheDaysAwards) {
  const Ref<Node> frame = Holder();
  frame->SetSize({200, 10});
  const auto gauge = frame->Add<MiniGame::Gauge>();
  gauge->eGaugeImage = Node::Create("Bar", frame)->Add<platform::Image>();
  const Ref<Node> bronze = Node::Create("Bronze", frame), silver = Node::Create("Silver", frame);
  gauge->eDialList = {{0, "", nullptr}, {0.4f, "", bronze}, {0.8f, "", silver}};
  const auto score = Node::Create("Score", frame)->Add<MiniGame::ScorePoint>();
  score->eMaxPoint = 100;
  score->eGauge = gauge;
  Step();
  // The silver score fixes the full gauge: 40 / 0.8 = 50. Bronze then moves from its 0.4 to 15 /
  // 50 = 0.3, which is 60 of 200, while silver stays at 160.
  score->MarkAwards(15, 40);
  EXPECT_EQ(score->eMaxPoint, 50);
  EXPECT_FLOAT_EQ(bronze->local_position().x, 60);
  EXPECT_FLOAT_EQ(silver->local_position().x, 160);
  // One point below bronze gives 0.28 and reaches nothing; 15 gives exactly the dial's 0.3, and
  // reaching a dial counts as passing it.
  gauge->SetVal(14.f / 50);
  EXPECT_EQ(gauge->AchieveState(), 0);
  gauge->SetVal(15.f / 50);
  EXPECT_EQ(gauge->AchieveState(), 1) << "bronze at the bronze award's score";
  score->MarkAwards(40, 0);
  score->MarkAwards(0, 40);
  EXPECT_EQ(score->eMaxPoint, 50) << "a day without both awards leaves the gauge";
}

// A moving target bounces off the edge of its rectangle, and one that is outside even after the bounce goes back to
// its base; sizes, speeds and areas beyond the scene's tables change nothing.
TEST_F(MiniGameWidgets, TheFreeKickTargetBouncesOffItsRectangleAndKeepsWithinItsTables) {
  using Target = FreeKick::Target;
  const auto target = Holder()->Add<Target>();
  EXPECT_EQ(target->node()->local_position(), Vec3(0)) << "not placed yet";
  target->Move();
  Step();
  const Vec3 first = target->node()->Position();
  EXPECT_EQ(first.x, 52.4f) << "a target that was never placed places itself in its centre area";
  EXPECT_GE(std::abs(first.z), 2.7f);
  EXPECT_LE(std::abs(first.z), 3.3f);
  Step();
  EXPECT_EQ(target->node()->Position(), first) << "and stands still until it is let go";
  // Two sizes are listed, so the small one has no entry and the scale of 0.9 from the large one
  // must survive the call.
  target->eSize = {0.9f, 0.5f};
  target->SetSize(Target::Size::LARGE);
  target->SetSize(Target::Size::SMALL);
  Step();
  EXPECT_EQ(target->node()->local_scale(), Vec3(0.9f)) << "the small size is beyond the table";
  target->SetInternalState(0);
  target->SetBaseSpeed(0.02f);
  // The start lies 0.01 below the top edge. Three frames of at most 0.04 can bring the target down
  // by no more than 0.12, which is where the lower limit of 1.82 comes from.
  target->node()->SetPosition({52.4f, 1.94f, 0});
  target->Move();
  Step(3);
  const float y = target->node()->Position().y;
  EXPECT_LT(y, 1.94f) << "it turns down at the top edge of (0.4, 1.95)";
  EXPECT_GT(y, 1.82f) << "and keeps moving, at most 0.04 a frame";
  // At a height of 3 a bounce moves the target far too little to bring it inside, so it returns to
  // the middle of its rectangle: (0.4 + 1.95) / 2 = 1.175.
  target->node()->SetPosition({52.4f, 3, 0});
  Step();
  EXPECT_EQ(target->node()->Position(), Vec3(52.4f, 1.175f, 0)) << "back to its base";
  // With two areas left the upper one has no entry, so SetArea keeps the centre. The new place is
  // then drawn within 0.375 of the middle height of 1.175, from 0.8 up to 1.55.
  target->eAreaTargetRect.resize(2);
  target->SetArea(Target::Area::UPPER);
  target->SetInternalState(0);
  const Vec3 placed = target->node()->Position();
  EXPECT_GE(placed.y, 0.8f) << "the centre area stays";
  EXPECT_LT(placed.y, 1.55f);
}
