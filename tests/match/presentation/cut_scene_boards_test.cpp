// The skill boards of a cut scene, the keeper's catch, and scene objects played without a match, on their own.

#include <functional>
#include <string>
#include <vector>

#include "match/presentation/cut_scene_effects.h"
#include "match/presentation/cut_scene_triggers.h"
#include "platform/scene/collider.h"
#include "platform/ui/text.h"
#include "tests/support/world_test.h"

namespace {

class SkillBoards : public WorldTest {
 protected:
  // A template instance under the canvas: its root, and the board on its first child.
  Ref<ShowingParameterKai> Board(const Ref<Node>& player, const std::string& line) {
    const Ref<Node> root = Node::Create("Instance", container_);
    const Ref<Node> body = Node::Create("Body", root);
    const auto board = body->Add<ShowingParameterKai>();
    board->paramType = Node::Create("Line", body)->Add<platform::Text>();
    board->paramType->SetText(line);
    board->IsPlayerTeam = true;
    board->DrawBoard(player, 1.5f);
    return board;
  }

  const Ref<Node> container_ = Node::Create("Canvas");
  const Ref<Node> striker_ = Node::Create("Striker");
};

// Boards of one side that overlap stand in turn normal and lowered.
TEST_F(SkillBoards, OverlappingBoardsTakeTurnsInTheLowerPlace) {
  const auto first = Board(striker_, "Power Shot");
  StepSeconds(0.4f);
  const auto second = Board(Node::Create("Winger"), "Dribble");
  StepSeconds(0.4f);
  const auto third = Board(Node::Create("Passer"), "Through Ball");
  Step(2);
  EXPECT_FALSE(first->mIsLowerPos);
  EXPECT_TRUE(second->mIsLowerPos);
  EXPECT_FALSE(third->mIsLowerPos);
}

// The same skill of the same footballer again while his board shows: no second board, the first one stays longer.
TEST_F(SkillBoards, ARepeatHoldsTheBoardOnShow) {
  struct Case {
    const char* what;
    std::vector<float> repeats;  // Seconds after the first board.
    float gone;                  // When the first board has vanished.
  };
  const Case cases[] = {
      // Its entry runs to its end (0.2 s more), then it stands still for the other 1.0 s of the hold.
      {"one repeat during the entry", {0.3f}, 2.5f},
      {"one repeat after the entry", {0.8f}, 2.7f},
      // A repeat during a hold starts the hold again rather than running a second one beside it.
      {"a repeat during the hold", {0.3f, 0.9f}, 3.1f},
  };
  for (const Case& c : cases) {
    const auto first = Board(striker_, "Power Shot");
    float now = 0;
    for (const float at : c.repeats) {
      StepSeconds(at - now);
      now = at;
      Board(striker_, "Power Shot");
    }
    StepSeconds(c.gone - 0.15f - now);
    EXPECT_TRUE(first) << c.what << ": gone too early";
    EXPECT_EQ(container_->ChildCount(), first ? 1 : 0) << c.what << ": the repeat was not dropped";
    StepSeconds(0.3f);
    EXPECT_FALSE(first) << c.what << ": still there";
    for (const Ref<Node>& left : container_->Children()) left->Destroy();
    Step();
  }
}

TEST(CatchBall, TheKeeperHoldsTheBallInHisLeftHandIfHeHasOne) {
  for (const bool has_hand : {true, false}) {
    const Ref<Node> pitch = Node::Create("Pitch");
    const Ref<Node> ball = Node::Create("Ball", pitch);
    Node::Create("BallShadow");
    const Ref<Node> keeper = Node::Create("Keeper");
    const auto body = keeper->Add<platform::BoxCollider>();
    // The bones down to the hand, or a body without them.
    Ref<Node> hand = Node::Create("PlayerAvatar", keeper);
    for (const char* bone : {"root", "Upperbody", "chest", "L_shoulder", "L_uparm", "L_forearm", "L_hand"}) {
      if (has_hand) hand = Node::Create(bone, hand);
    }
    const auto trigger = Node::Create("Catch")->Add<CatchBallTrigger>();
    trigger->e_BallObject = ball;
    trigger->OnTriggerEnter(body);
    platform::World::Step(1 / 32.f);
    EXPECT_EQ(ball->parent(), has_hand ? hand : pitch) << has_hand;
    EXPECT_EQ(platform::World::Find("BallShadow") == nullptr, has_hand) << has_hand;
    if (has_hand) EXPECT_NEAR(ball->local_position().y, -0.19f, 1e-5f);
    platform::World::Reset();
  }
}

}  // namespace

// Scene objects played without a director, as when a scene is opened on its own: each skips its step.
TEST(SceneObjects, WithoutADirectorEachSkipsItsStep) {
  const struct {
    const char* what;
    std::function<void(const Ref<Node>&)> add;
    bool stays;
  } cases[] = {
      {"an object of one outcome", [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_bySuccess>(); }, true},
      {"an object of one side", [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_2ndAndNonRev>(); }, true},
      {"an afterimage", [](const Ref<Node>& at) { at->Add<AfterimageEmitter>(); }, false},
      {"a skill effect",
       [](const Ref<Node>& at) {
         const auto effect = at->Add<SkillEffect>();
         effect->OnTriggerEnter(Node::Create("Striker")->Add<platform::BoxCollider>());
       },
       true},
  };
  for (const auto& c : cases) {
    const Ref<Node> object = Node::Create("Object", Node::Create("Footballer"));
    c.add(object);
    for (int frame = 0; frame < 16; ++frame) platform::World::Step(1 / 32.f);
    EXPECT_EQ(object != nullptr, c.stays) << c.what;
    EXPECT_TRUE(platform::World::FindAll<EffectEmitter>().empty()) << c.what;
    platform::World::Reset();
  }
}
