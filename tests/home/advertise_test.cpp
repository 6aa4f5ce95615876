/*
 * Checks the home screen's demo, which shows footballers in a 2D scene, takes a picture of them
 * and fades it in. The first tests call the static helpers that order the scenes, pick the
 * footballers and give slots and shirt numbers. The others take an Advertise through Load, Start
 * and Stop, with Update called before the frame's step; Start takes effect once the first scene
 * has loaded. Scene, fader and footballers live in the world rather than in the demo object, so
 * the tests look there for what Stop leaves.
 */
#include "home/advertise/advertise.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_state_manager.h"
#include "home/advertise/advertise_2d_scene.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"
#include "tests/match/engine/match_test.h"
#include "tools/harness/sample_match.h"
#include "ui/fader.h"

namespace {

using State = Advertise::STATE;

std::shared_ptr<Advertise::SceneObject> Entry(int seq) {
  auto entry = std::make_shared<Advertise::SceneObject>();
  entry->m_sceneParam.m_seq = seq;
  return entry;
}

Footballers Footballer(int id) { return {.pc_footballer_id = id}; }

// Inactive faders count too, so a hidden one that was left behind still shows.
int Faders() { return static_cast<int>(platform::World::FindAll<FaderBase>(platform::Include::Inactive).size()); }

}  // namespace

TEST(AdvertisePlayList, PutsTheNumberedScenesFirstInTheirOrderAndShufflesTheRest) {
  const std::vector scenes = {Entry(0), Entry(3), Entry(0), Entry(1), Entry(0)};
  for (int round = 0; round < 20; ++round) {
    // The list holds positions in scenes, not their numbers: seq 1 is at position 3 and seq 3 at
    // position 1, so it starts 3, 1. The other three are compared as a set because their order is
    // random, and 20 rounds repeat the check over many shuffles.
    const std::vector<int> order = Advertise::MakePlayList(scenes);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ((std::set<int>{order[2], order[3], order[4]}), (std::set<int>{0, 2, 4}));
  }
}

TEST(AdvertisePlayList, EachShowingTakesTheNextFootballerOfEverySlot) {
  Advertise::SceneParam param;
  param.m_player[0] = {Footballer(7), Footballer(8), Footballer(9)};
  std::vector<int> shown;
  for (int showing = 0; showing < 4; ++showing) {
    // The same param goes in at each showing, so slot 0 moves on through 7, 8, 9 and the fourth
    // showing begins again at 7.
    const auto chosen = Advertise::NextFootballers(param);
    shown.push_back(chosen[0].pc_footballer_id);
    EXPECT_EQ(chosen[1].pc_footballer_id, 0) << "an empty slot shows the club's own footballer";
  }
  EXPECT_EQ(shown, (std::vector{7, 8, 9, 7}));
}

TEST(AdvertisePlayerSetting, SlotsAndShirtNumbersFollowThePosition) {
  // Field positions run against the slots, 0 giving 9 and 9 giving 0, while the keeper's position
  // 10 keeps its number.
  EXPECT_EQ(AdvertiseBase::FieldSlot(0), 9u);
  EXPECT_EQ(AdvertiseBase::FieldSlot(9), 0u);
  EXPECT_EQ(AdvertiseBase::FieldSlot(10), 0u) << "a field position beyond the ten rows takes the first slot";
  EXPECT_EQ(AdvertiseBase::KeeperSlot(10), 10u);
  EXPECT_EQ(AdvertiseBase::KeeperSlot(11), 0u);
  EXPECT_EQ(AdvertisePlayerSetting::DefaultUniformNumber(false, 4), 1);
  EXPECT_EQ(AdvertisePlayerSetting::DefaultUniformNumber(true, 3), 5);
  EXPECT_EQ(AdvertisePlayerSetting::DefaultUniformNumber(true, 10), -1);
}

// The home screen's demo with the sample club as the user's team.
class AdvertiseDemo : public MatchTest {
 protected:
  void SetUp() override {
    GameStateManager::mInstance();
    TeamManager::GetInstance();
    // The managers get frames to start before the sample club is lent to the player's team.
    Step(4);
    harness::LendTeam(users(), TeamManager::FindPlayerTeam());
    TeamManager::GetInstance()->IsTeamManagerSettingFinish = true;
  }

  bool StepUntil(const std::function<bool()>& done, int frames = 200) {
    // done is asked before each frame and once more at the end, so a condition that stays false
    // simply runs the given frames, and with 0 frames nothing is stepped.
    for (int frame = 0; frame < frames && !done(); ++frame) {
      demo_.Update();
      Step();
    }
    return done();
  }

  static bool SceneIsThere() {
    return static_cast<bool>(platform::World::Find<Advertise2DScene>(platform::Include::Inactive));
  }

  Advertise demo_;
};

TEST_F(AdvertiseDemo, ShowsTheClubsOwnFootballersAsAPictureThatFadesIn) {
  EXPECT_EQ(demo_.GetSnapShotAlpha(), 0);
  demo_.Load();
  ASSERT_EQ(demo_.State(), State::LOADING_SCENE_1ST);
  demo_.Start();
  EXPECT_EQ(demo_.State(), State::LOADING_SCENE_1ST) << "Start before the first scene is ready does nothing";
  ASSERT_TRUE(StepUntil([&] { return demo_.Is1stLoaded(); }));

  const auto placed = platform::World::FindAll<AdvertisePlayerSetting>(platform::Include::Inactive);
  ASSERT_EQ(placed.size(), 11u);
  for (const auto& setting : placed) {
    ASSERT_TRUE(setting->Player());
    EXPECT_NE(setting->Player()->name, "DummyPlayer") << "the club's own footballer stands there";
  }

  demo_.Start();
  EXPECT_EQ(demo_.State(), State::PLAYING);
  float last = 0;
  // The condition also checks on the way that the alpha does not fall.
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_GE(demo_.GetSnapShotAlpha(), last);
    last = demo_.GetSnapShotAlpha();
    return Advertise2DScene::m_IsAdvertise2DSetupEnd();
  }));
  EXPECT_EQ(demo_.GetSnapShotAlpha(), 1);
  const auto photo = platform::World::Find<Advertise2DScene>(platform::Include::Inactive)->Snapshot()->texture;
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->size(), Vec2(760, 760)) << "taken at the size it is drawn on the screen, which is no sharper larger";
  for (const auto& setting : platform::World::FindAll<AdvertisePlayerSetting>(platform::Include::Inactive))
    EXPECT_FALSE(setting->Player()) << "the picture stays, the footballers go";
  Step(30);
  EXPECT_EQ(demo_.State(), State::PLAYING) << "the hidden set raises no more timing flags";

  demo_.Stop();
  Step(2);
  EXPECT_EQ(demo_.State(), State::NONE);
  EXPECT_FALSE(SceneIsThere());
  EXPECT_EQ(Faders(), 0);
  demo_.Stop();
  EXPECT_EQ(demo_.State(), State::NONE);
}

// Leaving the home screen at any moment lets go of the scene, its texture and the fader.
TEST_F(AdvertiseDemo, StopFreesEverythingInEveryStateAndALoadAgainKeepsOneFader) {
  // The number sets the wait after Load and, halved, the one before Stop: 40 gives 40 and 20
  // frames, 0 adds none to the single step. Start is skipped while the first scene is not loaded.
  for (int frames : {0, 1, 3, 12, 40}) {
    demo_.Load();
    demo_.Load();
    Step();
    EXPECT_EQ(Faders(), 1) << frames;
    StepUntil([] { return false; }, frames);
    if (demo_.Is1stLoaded()) demo_.Start();
    StepUntil([] { return false; }, frames / 2);
    demo_.Stop();
    Step(3);
    EXPECT_FALSE(SceneIsThere()) << frames;
    EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::ADVERTISE_2D)) << frames;
    EXPECT_FALSE(SceneChanger::Instance()->IsLoading(SceneName::ADVERTISE_2D)) << frames;
    EXPECT_EQ(Faders(), 0) << frames;
  }
}

TEST_F(AdvertiseDemo, ARefusedSceneMeansNoDemo) {
  // The scene is loaded from outside first, so the demo's own request is refused.
  ASSERT_TRUE(SceneChanger::Instance()->SceneLoad(SceneName::ADVERTISE_2D));
  demo_.Load();
  EXPECT_EQ(demo_.State(), State::NONE);
  Step();
  EXPECT_EQ(Faders(), 0);
  demo_.Start();
  demo_.Update();
  EXPECT_EQ(demo_.State(), State::NONE);
  EXPECT_EQ(demo_.GetSnapShotAlpha(), 0);
}

// With one scene in the list, the end of its showing loads the same scene again behind the same fader.
TEST_F(AdvertiseDemo, TheEndOfTheOnlySceneLoadsItAgain) {
  demo_.Load();
  ASSERT_TRUE(StepUntil([&] { return demo_.Is1stLoaded(); }));
  demo_.Start();
  ASSERT_EQ(demo_.State(), State::PLAYING);
  const auto flags = platform::World::Find<AdvertiseAnimationControler>(platform::Include::Inactive);
  ASSERT_TRUE(flags);
  // Raises by hand the two timing flags of the scene's animation, so the test need not wait for it
  // to play out.
  flags->ChangeNextSceneTiming();
  flags->SceneAnimationEndTiming();
  ASSERT_TRUE(StepUntil([&] { return demo_.State() == State::NEXT_SCENE_LOAD; }));
  ASSERT_TRUE(StepUntil([&] { return demo_.State() == State::PLAYING; }));
  EXPECT_EQ(platform::World::FindAll<Advertise2DScene>(platform::Include::Inactive).size(), 1u);
  EXPECT_EQ(Faders(), 1);
  demo_.Stop();
  Step(3);
  EXPECT_FALSE(SceneIsThere());
  EXPECT_EQ(Faders(), 0);
}
