// Every cut scene, with every outcome that the match engine can give it, on both wings.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/utility.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_animators.h"
#include "match/presentation/cut_scene_camera.h"
#include "match/presentation/cut_scene_controls.h"
#include "match/presentation/cut_scene_effects.h"
#include "match/presentation/parameter_board.h"
#include "match/presentation/score_board.h"
#include "match/presentation/success_rate.h"
#include "model/field_player.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/layout.h"
#include "platform/scene/lifecycle.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "tests/match/engine/match_test.h"
#include "tools/harness/screen_query.h"
#include "ui/controls/safe_area_fitter.h"
#include "ui/fader.h"

using Result = FinishPattern::Result;
using Shot = FinishPattern::ShotType;
using enum SceneChanger::SceneName;

// The two sample clubs, lent to the team manager's teams, and a match object that holds one chance five times over.
class CutScenes : public MatchTest {
 protected:
  void SetUp() override {
    LendBothTeams();
    game_ = Node::Create("TheGame")->Add<TheGame>();
    game_->m_PlayerTeam = TeamManager::FindPlayerTeam();
    game_->m_OpposingTeam = TeamManager::FindOpposingTeam();
    for (const Ref<Team>& team : {game_->m_PlayerTeam, game_->m_OpposingTeam}) {
      for (const auto& player : team->Players()) {
        if (!player->Get<platform::BoxCollider>()) TeamManager::AddCollider(player->node());
      }
    }
    TeamManager::ReadyForCutScene();
  }

  // A chance of that pattern, played out by the engine and then given the outcome to show.
  std::shared_ptr<FinishPattern> Chance(int pattern, Result outcome, Shot shot) {
    FinishPattern& played = Attack(pattern);
    auto chance = std::make_shared<FinishPattern>(played);
    chance->m_PlayerTeam = game_->m_PlayerTeam;
    chance->m_OpposingTeam = game_->m_OpposingTeam;
    chance->m_FinishPatternID = pattern;
    chance->m_LevelOfSuccess = outcome;
    chance->m_WhichTypeOfShot = shot;
    // The skills that the engine let fire belong to its own outcome, not to the one shown here.
    chance->m_SkillEmitData = {};
    chance->m_SkillEmitPosData = {};
    return chance;
  }

  struct Ending {
    bool ended = false;
    bool in_net = false;
    bool went_on = false;
  };

  // Shows the scene and waits for its end trigger.
  // `probe` looks at the scene a second after it has started.
  Ending Show(SceneChanger::SceneName scene, const std::shared_ptr<FinishPattern>& chance, int cut_scene_index = 0,
              bool second_half = false, const std::function<void()>& probe = nullptr, float probe_at = 1) {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    FinishSwitch();
    changer->DeleteScene(CutScene::mScene);
    game_->m_GameResult->FirstHalfResults.fill(chance);
    game_->m_GameResult->SecondHalfResults.fill(chance);
    game_->m_CutSceneIndex = cut_scene_index;
    game_->m_Is2ndHalf = second_half;
    game_->m_IsReplay = false;
    CutScene::mScene = scene;
    CutScene::sceneChange(scene);
    FinishSwitch();
    Ending ending;
    const Ref<CutScene> director = platform::World::Find<CutScene>();
    if (!director) return ending;
    const Ref<Node> ball = director->theBall;
    for (int frame = 0; frame < 20 * 32 && !ending.ended; ++frame) {
      Step();
      if (frame == static_cast<int>(probe_at * 32) && probe) probe();
      ending.ended = SceneSkipButton::pushed;
    }
    if (ball) {
      const platform::Vec3 at = ball->Position();
      ending.in_net = at.x > 52.45f && at.x < 54.6f && std::abs(at.z) < 3.72f && at.y < 2.5f;
    }
    for (int frame = 0; frame < 3 * 32 && !ending.went_on; ++frame) {
      Step();
      ending.went_on = changer->IsSceneChanging() || CutScene::mScene != scene;
    }
    return ending;
  }

  // Opens the cross's scene on the first half's chance of that index, no goal shown yet; answers its skip button.
  Ref<SceneSkipButton> OpenCross(const std::shared_ptr<FinishPattern>& chance, int cut_scene_index) {
    FinishSwitch();
    SceneChanger::Instance()->DeleteScene(CutScene::mScene);
    game_->m_GameResult->FirstHalfResults.fill(chance);
    game_->m_CutSceneIndex = cut_scene_index;
    game_->m_Is2ndHalf = game_->m_IsReplay = false;
    CutScene::isGoalScene = false;
    CutScene::mScene = LTOC_CROSS;
    CutScene::sceneChange(LTOC_CROSS);
    FinishSwitch();
    return platform::World::Find<SceneSkipButton>();
  }

  void Expect(SceneChanger::SceneName scene, const std::shared_ptr<FinishPattern>& chance, bool goal,
              const std::string& what, int cut_scene_index = 0, bool second_half = false, bool check_ball = true) {
    const Ending ending = Show(scene, chance, cut_scene_index, second_half);
    EXPECT_TRUE(ending.ended) << what << " never ended";
    EXPECT_TRUE(ending.went_on) << what << " led nowhere";
    if (check_ball)
      EXPECT_EQ(ending.in_net, goal) << what << (goal ? ": the ball missed the net" : ": the ball went in");
  }

  Ref<TheGame> game_;
};

namespace {

TEST_F(CutScenes, EveryPatternEndsByItselfWithTheBallInTheNetExactlyForAGoal) {
  struct Row {
    SceneChanger::SceneName scene;
    std::vector<int> patterns;  // Unmirrored and mirrored.
    std::vector<Result> outcomes;
    std::vector<Shot> shots;
  };
  const std::vector<Result> kOpenPlay{Result::ShotFailed, Result::ShotSaved, Result::Goaled, Result::InitiateFailed};
  std::vector<Result> with_foul = kOpenPlay;
  with_foul.push_back(Result::Fouled);
  const std::vector<Row> rows{
      {CTOC_COUNTER, {0}, kOpenPlay, {Shot::Kick}},
      {CTOC_THROUGH, {1}, kOpenPlay, {Shot::Kick}},
      {CTOC_DRIBBLE, {2}, kOpenPlay, {Shot::Kick}},
      {CTOC_MIDDLE, {3}, {Result::ShotSaved, Result::Goaled}, {Shot::Kick}},
      {CTOC_POSTPLAY, {4}, kOpenPlay, {Shot::Kick}},
      {LTOC_CROSS, {5, 6}, kOpenPlay, {Shot::Head, Shot::DirectShot}},
      {LTOC_CROSS_BACKPASS, {7, 8}, kOpenPlay, {Shot::Kick}},
      {LTOC_EARLYCROSS, {9, 10}, kOpenPlay, {Shot::DivingHead, Shot::DirectShot}},
      {LTOL_SHORTPASS, {11, 12}, with_foul, {Shot::Kick}},
      {CTOL_ONETWO, {14, 13}, kOpenPlay, {Shot::Kick}},
      {CTOL_POSTPLAY, {15, 16}, kOpenPlay, {Shot::Kick}},
      {LTOC_CUTINDRIBBLE, {17, 18}, kOpenPlay, {Shot::Kick}},
      {LTOC_CUTINSHOT, {19, 20}, kOpenPlay, {Shot::Kick}},
      {LTOL_SIDEBACKATTACK, {21, 22}, kOpenPlay, {Shot::Kick}},
      {R_CORNERKICK, {24, 23}, kOpenPlay, {Shot::Head}},
      {R_SHORTCORNER, {26, 25}, kOpenPlay, {Shot::Head}},
      {LTOR_FARSIDE_VOLLEY, {27, 28}, with_foul, {Shot::Kick}},
      {LTOC_GROUNDER_CROSS, {29, 30}, kOpenPlay, {Shot::Kick}},
      {LTOC_VOLLEY, {31, 32}, kOpenPlay, {Shot::Kick}},
      {LTOL_ONETWOTHREE, {33, 34}, kOpenPlay, {Shot::Kick}},
      {CTOL_TWOTOP_COUNTER, {35, 36}, kOpenPlay, {Shot::Kick}},
      {LTOC_TIKITAKA, {37, 38}, kOpenPlay, {Shot::Kick}},
      {LTOC_DECOY, {39, 40}, kOpenPlay, {Shot::Kick}},
      {RTOC_FOUR_PLAYERS_COUNTER, {41, 42}, kOpenPlay, {Shot::Kick, Shot::DivingHead}},
      {LTOR_SIDE_CHANGE_ATTACK, {43, 44}, with_foul, {Shot::Kick}},
      {L_FREEKICK, {101}, {Result::ShotSaved, Result::Goaled}, {Shot::Kick}},
      {SHORTRANGE_FREEKICK, {102}, {Result::ShotSaved, Result::Goaled}, {Shot::FreeKick, Shot::ShortRangeFK}},
      {L_INDIRECT_FREEKICK, {104, 105}, {Result::ShotSaved, Result::Goaled}, {Shot::Kick}},
      {FOUL, {101}, {Result::ShotSaved, Result::Goaled}, {Shot::Kick}},
      {FOULNEARPENALTYAREA, {102}, {Result::ShotSaved, Result::Goaled}, {Shot::Kick}},
  };
  for (const Row& row : rows) {
    for (const int pattern : row.patterns) {
      for (const Result outcome : row.outcomes) {
        for (const Shot shot : row.shots) {
          const auto chance = Chance(pattern, outcome, shot);
          // The indirect free kick of patterns 104 and 105 shows the kick's result.
          if (row.scene == L_INDIRECT_FREEKICK) chance->m_Result_IndirectFK = outcome;
          const bool foul_scene = row.scene == FOUL || row.scene == FOULNEARPENALTYAREA;
          const std::string what = SceneChanger::GetSceneString(row.scene) + " of pattern " + std::to_string(pattern) +
                                   " ending " + std::string(platform::EnumName(outcome)) + " by " +
                                   std::string(platform::EnumName(shot));
          Expect(row.scene, chance, !foul_scene && outcome == Result::Goaled, what);
        }
      }
    }
  }
}

TEST_F(CutScenes, EveryPatternsLinesComeInTheOrderOfItsPlay) {
  using enum CutScene::Commentary;
  // The build-up, the finish, then how it ended: a line never comes before one about an earlier moment.
  const CutScene::Commentary order[] = {Initiate, Receive1stPass, LastPass, ReceiveLastPass, Shot};
  const CutScene::Commentary endings[] = {ShotFailed, ShotCleared, ShotSaved};
  const std::pair<SceneChanger::SceneName, int> scenes[] = {{CTOC_COUNTER, 0},
                                                            {CTOC_THROUGH, 1},
                                                            {CTOC_DRIBBLE, 2},
                                                            {CTOC_MIDDLE, 3},
                                                            {CTOC_POSTPLAY, 4},
                                                            {LTOC_CROSS, 5},
                                                            {LTOC_CROSS_BACKPASS, 7},
                                                            {LTOC_EARLYCROSS, 9},
                                                            {LTOL_SHORTPASS, 11},
                                                            {CTOL_ONETWO, 13},
                                                            {CTOL_POSTPLAY, 15},
                                                            {LTOC_CUTINDRIBBLE, 17},
                                                            {LTOC_CUTINSHOT, 19},
                                                            {LTOL_SIDEBACKATTACK, 21},
                                                            {R_CORNERKICK, 24},
                                                            {R_SHORTCORNER, 26},
                                                            {LTOR_FARSIDE_VOLLEY, 27},
                                                            {LTOC_GROUNDER_CROSS, 29},
                                                            {LTOC_VOLLEY, 31},
                                                            {LTOL_ONETWOTHREE, 33},
                                                            {CTOL_TWOTOP_COUNTER, 35},
                                                            {LTOC_TIKITAKA, 37},
                                                            {LTOC_DECOY, 39},
                                                            {RTOC_FOUR_PLAYERS_COUNTER, 41},
                                                            {LTOR_SIDE_CHANGE_ATTACK, 43}};
  for (const auto& [scene, pattern] : scenes) {
    for (const Result outcome : {Result::ShotFailed, Result::ShotSaved}) {
      std::map<CutScene::Commentary, float> waits;
      const auto collect = [&] {
        for (const auto& trigger : platform::World::FindAll<ShowParameterTrigger>()) {
          if (!trigger->commentary) continue;
          const auto [at, added] = waits.emplace(trigger->selectCommentary, trigger->commentaryWait);
          if (!added) at->second = std::min(at->second, trigger->commentaryWait);
        }
      };
      Show(scene, Chance(pattern, outcome, Shot::Kick), 0, false, collect, 0.2f);
      const std::string what =
          SceneChanger::GetSceneString(scene) + " ending " + std::string(platform::EnumName(outcome));
      std::optional<std::pair<CutScene::Commentary, float>> before;
      for (const CutScene::Commentary slot : order) {
        if (!waits.contains(slot)) continue;
        if (before)
          EXPECT_GT(waits[slot], before->second)
              << what << ": " << platform::EnumName(slot) << " comes before " << platform::EnumName(before->first);
        before = {slot, waits[slot]};
      }
      for (const CutScene::Commentary slot : endings) {
        if (waits.contains(slot) && before)
          EXPECT_GT(waits[slot], before->second)
              << what << ": " << platform::EnumName(slot) << " comes before " << platform::EnumName(before->first);
      }
    }
  }
}

TEST_F(CutScenes, TheKicksAfterAFoulShowTheKicksResult) {
  for (const int pattern : {11, 12, 43, 44}) {
    for (const Result kick : {Result::Goaled, Result::ShotSaved}) {
      auto chance = Chance(pattern, Result::Fouled, Shot::Kick);
      chance->m_Result_PK = kick;
      Expect(PENALTYKICK, chance, kick == Result::Goaled,
             "the penalty after pattern " + std::to_string(pattern) + " " + std::string(platform::EnumName(kick)));
    }
  }
  for (const int pattern : {27, 28}) {
    for (const Result kick : {Result::Goaled, Result::ShotSaved}) {
      auto chance = Chance(pattern, Result::Fouled, Shot::Kick);
      chance->m_Result_IndirectFK = kick;
      Expect(L_INDIRECT_FREEKICK, chance, kick == Result::Goaled,
             "the indirect free kick after pattern " + std::to_string(pattern) + " " +
                 std::string(platform::EnumName(kick)));
    }
  }
}

// A kick after a foul counts its own first step on the chance number, never the open play's step that came before.
TEST_F(CutScenes, TheKickAfterAFoulCountsItsOwnStepOnTheChanceNumber) {
  struct Row {
    SceneChanger::SceneName scene;
    int pattern;
    Shot shot;
  };
  for (const Row& row :
       {Row{PENALTYKICK, 11, Shot::PK}, Row{L_FREEKICK, 101, Shot::Kick},
        Row{SHORTRANGE_FREEKICK, 102, Shot::ShortRangeFK}, Row{L_INDIRECT_FREEKICK, 104, Shot::Kick}}) {
    auto chance = Chance(row.pattern, Result::ShotSaved, row.shot);
    chance->m_SuccessRateLog[1] = {.m_AttackPower = 500};
    chance->m_SuccessRateLog[11] = {.m_AttackPower = 40};
    bool looked = false;
    Show(row.scene, chance, 0, false, [&] {
      const Ref<CutScene> director = platform::World::Find<CutScene>();
      ASSERT_TRUE(director);
      looked = true;
      const std::string what = SceneChanger::GetSceneString(row.scene);
      EXPECT_TRUE(director->m_isUpdateAttackParam[11]) << what;
      EXPECT_FALSE(director->m_isUpdateAttackParam[1]) << what;
      EXPECT_LT(director->m_nowSuccessRate, 500) << what;
    });
    EXPECT_TRUE(looked);
  }
}

// The gauge reads as a scale under its two names: a total above 0, the attack ahead, takes the white mark to the end
// named "Attack", and one below 0 to the end named "Defence", in both corners of the screen.
TEST_F(CutScenes, TheSuccessGaugeGoesTowardsTheSideThatIsAhead) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  chance->m_SuccessRateLog = {};
  chance->m_SuccessRateLog[2] = {.m_AttackPower = 60, .m_DefensePower = 140};
  bool looked = false;
  Show(PENALTYKICK, chance, 0, false, [&] {
    const Ref<CutScene> director = platform::World::Find<CutScene>();
    ASSERT_TRUE(director);
    for (const char* side : {"HomeRate", "AwayRate"}) {
      const auto found = platform::World::FindAllNamed(side, platform::Include::Inactive);
      ASSERT_EQ(found.size(), 1u) << side;
      const Ref<Node> rate = found.front();
      rate->SetActive(true);
      const Ref<DegreesOfSuccess> number = rate->Find("Number")->Get<DegreesOfSuccess>();
      const Ref<Node> mark = rate->Find("Gauge/Mark");
      const float attack = platform::ScreenRect(*rate->Find("Attack")).center().x;
      const float defence = platform::ScreenRect(*rate->Find("Defence")).center().x;
      ASSERT_TRUE(number && mark);
      looked = true;
      for (const int total : {80, -80}) {
        number->UpdateTheNumber(total, 80);
        StepSeconds(DegreesOfSuccess::kRollSeconds + 0.1f);
        const float at = platform::ScreenRect(*mark).center().x;
        const bool nearer_attack = std::abs(at - attack) < std::abs(at - defence);
        EXPECT_EQ(nearer_attack, total > 0) << side << " at " << total;
      }
    }
  });
  EXPECT_TRUE(looked);
}

TEST_F(CutScenes, CelebrationsAndResultsEndByThemselves) {
  for (const auto scene : {PERFORMANCE_COLLECTBALL, PERFORMANCE_HEAD_SLIDING, PERFORMANCE_KNEE_SLIDING,
                           PERFORMANCE_OVERLAP, PERFORMANCE_VICTORY_POSE}) {
    for (const bool users_scored : {true, false}) {
      auto chance = Chance(5, Result::Goaled, Shot::Head);
      chance->m_IsPlayerTeamOffence = users_scored;
      CutScene::isGoalScene = true;
      Expect(scene, chance, true, SceneChanger::GetSceneString(scene), 0, false, false);
    }
  }
  CutScene::isGoalScene = false;
  for (const auto [scene, result] :
       {std::pair{RESULT_WIN, GameResult::Result::WIN}, std::pair{RESULT_DRAW, GameResult::Result::Draw},
        std::pair{RESULT_LOSE, GameResult::Result::Loss}}) {
    game_->m_GameResult->result = result;
    const Ending ending = Show(scene, Chance(0, Result::ShotSaved, Shot::Kick), 5, true);
    EXPECT_TRUE(ending.ended) << SceneChanger::GetSceneString(scene) << " never ended";
    // The end of the result scene ends the match's presentation.
    EXPECT_FALSE(game_->m_GameResult->SecondHalfResults[4]) << SceneChanger::GetSceneString(scene);
  }
}

}  // namespace

namespace {

TEST(CutSceneSequence, EachPatternHasItsScene) {
  const std::pair<int, SceneChanger::SceneName> cases[] = {{0, CTOC_COUNTER},
                                                           {4, CTOC_POSTPLAY},
                                                           {5, LTOC_CROSS},
                                                           {6, LTOC_CROSS},
                                                           {13, CTOL_ONETWO},
                                                           {44, LTOR_SIDE_CHANGE_ATTACK},
                                                           {101, FOUL},
                                                           {102, FOULNEARPENALTYAREA},
                                                           {103, CTOC_COUNTER},
                                                           {104, L_INDIRECT_FREEKICK},
                                                           {105, L_INDIRECT_FREEKICK},
                                                           {45, CTOC_COUNTER}};
  for (const auto& [pattern, scene] : cases) EXPECT_EQ(CutScene::GetSceneName(pattern), scene) << pattern;
  EXPECT_TRUE(CutScene::IsCutScene(CTOC_COUNTER));
  EXPECT_TRUE(CutScene::IsCutScene(PERFORMANCE_VICTORY_POSE));
  EXPECT_FALSE(CutScene::IsCutScene(MATCH));
  EXPECT_FALSE(CutScene::IsCutScene(USER_BOX));
}

TEST(CutSceneControls, TheCurtainCoversEveryScreen) {
  EXPECT_FLOAT_EQ(ScreenFadeInOut::CurtainScale(1334, 750), 1.7578125f);
  EXPECT_FLOAT_EQ(ScreenFadeInOut::CurtainScale(800, 600), 1.5f);
}

}  // namespace

// The director on its own, bound to the match's chances.
class CutSceneDirector : public CutScenes {
 protected:
  Ref<CutScene> Bind(const std::shared_ptr<FinishPattern>& chance, int index = 0, bool second_half = false) {
    game_->m_GameResult->FirstHalfResults.fill(chance);
    game_->m_GameResult->SecondHalfResults.fill(chance);
    game_->m_CutSceneIndex = index;
    game_->m_Is2ndHalf = second_half;
    return Node::Create("Director")->Add<CutScene>();
  }
};

TEST_F(CutSceneDirector, ChoosesTheCelebrationAndKeepsItForTheReplay) {
  const auto goal = [&](int pattern, int users, int opponents, int index, bool second_half) {
    auto chance = Chance(pattern, Result::Goaled, Shot::Kick);
    chance->m_IsPlayerTeamOffence = true;
    game_->m_GameResult->playerTeamScoreInCutScenes = users;
    game_->m_GameResult->opposingTeamScoreInCutScenes = opponents;
    game_->m_IsReplay = false;
    return Bind(chance, index, second_half)->getGoalPerformanceSceneName();
  };
  EXPECT_EQ(goal(0, 2, 1, 4, true), PERFORMANCE_OVERLAP);
  EXPECT_EQ(goal(0, 1, 2, 1, true), PERFORMANCE_COLLECTBALL);
  EXPECT_EQ(goal(24, 1, 0, 1, false), PERFORMANCE_VICTORY_POSE);
  EXPECT_EQ(goal(101, 2, 2, 3, false), PERFORMANCE_VICTORY_POSE);
  const SceneChanger::SceneName sliding = goal(0, 1, 1, 2, false);
  EXPECT_TRUE(sliding == PERFORMANCE_HEAD_SLIDING || sliding == PERFORMANCE_KNEE_SLIDING);

  // A replay shows the celebration that the chance was first given.
  auto chance = Chance(0, Result::Goaled, Shot::Kick);
  chance->m_GoalPerformanceSceneName = PERFORMANCE_OVERLAP;
  game_->m_IsReplay = true;
  EXPECT_EQ(Bind(chance)->getGoalPerformanceSceneName(), PERFORMANCE_OVERLAP);
}

TEST_F(CutSceneDirector, CastsExtrasOnceAndFindsNobodyWhenAllTenPlay) {
  const auto chance = Chance(5, Result::ShotSaved, Shot::Head);
  const Ref<CutScene> director = Bind(chance);
  director->eOutherPlayerSelection = {{.playerRole = FinishPattern::PlayerRole::OtherAttackerD,
                                       .positionRole = Team::Roles::All,
                                       .revPositionRole = Team::Roles::All,
                                       .order = 1,
                                       .revOrder = 1,
                                       .isOffenceTeam = true}};
  director->SelectMobPlayer(CutSceneType::Normal);
  const Ref<Node> cast = director->otherAttackerD;
  ASSERT_TRUE(cast);
  EXPECT_EQ(chance->GetMobPlayerMemberObject(CutSceneType::Normal, 15), cast);

  // Another scene of the same chance reuses him without drawing again.
  const Ref<CutScene> again = Bind(chance);
  again->eOutherPlayerSelection = director->eOutherPlayerSelection;
  again->existingAttackers.assign(director->team->mFieldPlayers.begin(), director->team->mFieldPlayers.end());
  again->SelectMobPlayer(CutSceneType::Normal);
  EXPECT_EQ(again->otherAttackerD, cast);

  // With all ten cast, the pick gives up instead of searching on.
  EXPECT_FALSE(again->SelectAttacker(static_cast<int>(Team::Roles::All), 0));
}

TEST_F(CutSceneDirector, SkippingEverythingEndsTheHalfOrTheMatch) {
  const auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  // In the first half: to the half-time break, the second half still to play.
  const Ref<CutScene> first = Bind(chance, 2);
  EXPECT_EQ(first->SceneAfterThis(true), FORMATION);
  CutSceneRunner::Run(first->SkipAllScenes());
  StepSeconds(1);
  EXPECT_TRUE(game_->m_Is2ndHalf);
  EXPECT_EQ(game_->m_CutSceneIndex, 0);
  EXPECT_TRUE(CutScene::mChangeOutOfGame);

  // In a replay's first half, straight to the result with the real score.
  game_->m_IsReplay = true;
  game_->m_GameResult->playerTeamScore = 3;
  game_->m_GameResult->playerTeamScoreInCutScenes = 1;
  game_->m_GameResult->result = GameResult::Result::WIN;
  const Ref<CutScene> replayed = Bind(chance, 1);
  EXPECT_EQ(replayed->SceneAfterThis(true), RESULT_WIN);
  CutSceneRunner::Run(replayed->SkipAllScenes());
  StepSeconds(1);
  EXPECT_EQ(game_->m_CutSceneIndex, 5);
  EXPECT_EQ(CutScene::mScene, RESULT_WIN);
  EXPECT_EQ(game_->m_GameResult->playerTeamScoreInCutScenes, 3);
}

TEST_F(CutSceneDirector, CountsEachStepOfTheSuccessNumberOnce) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  chance->m_SuccessRateLog[2] = {.m_AttackPower = 30, .m_AttackSkillIntensity = 15, .m_DefensePower = 20};
  const Ref<CutScene> director = Bind(chance);
  using Type = FinishPattern::SuccessRateType;
  director->UpdateSuccessRate(Type::ATTACK_PARAM, 2);
  director->UpdateSuccessRate(Type::ATTACK_PARAM, 2);
  EXPECT_EQ(director->m_nowSuccessRate, 30);
  director->UpdateSuccessRate(Type::DEFENSE_PARAM, 2);
  director->UpdateSuccessRate(Type::ATTACK_SKILL, 2);
  EXPECT_EQ(director->m_nowSuccessRate, 25);
}

TEST_F(CutSceneDirector, ASetNumberIsShownOnTheCounterButNotCounted) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  chance->m_SuccessRateLog[2] = {.m_AttackPower = 5};
  const Ref<CutScene> director = Bind(chance);
  const auto counter = [] {
    const Ref<Node> number = Node::Create("Number");
    number->SetParent(Node::Create("Counter"));
    const Ref<SuccessRateController> controller = number->parent()->Add<SuccessRateController>();
    controller->eDegreeOfSuccessRate = number->Add<DegreesOfSuccess>();
    return controller;
  };
  director->e_PlayerSuccessRate = counter();
  director->e_OpponentSuccessRate = counter();
  const Ref<DegreesOfSuccess> shown =
      (director->IsPlayerTeamAttacking() ? director->e_PlayerSuccessRate : director->e_OpponentSuccessRate)
          ->eDegreeOfSuccessRate;
  const Ref<UpdateSuccessRateTrigger> trigger = Node::Create("Trigger")->Add<UpdateSuccessRateTrigger>();
  trigger->e_CutScene = director;
  trigger->e_SetSuccessRatioNum = 80;
  trigger->OnTriggerEnter(nullptr);
  EXPECT_EQ(shown->number, 80);
  director->UpdateSuccessRate(FinishPattern::SuccessRateType::ATTACK_PARAM, 2);
  EXPECT_EQ(shown->number, 5) << "the running total goes on from where it was";
}

// The gauge stands for the number it shows: its ends are as far as the chance's duels take the total either way, so
// that each number has its own place, and the mark sits there.
TEST_F(CutSceneDirector, TheSuccessGaugeAndItsMarkStandWhereTheNumberIs) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  chance->m_SuccessRateLog = {};
  chance->m_SuccessRateLog[2] = {.m_AttackPower = 30, .m_AttackSkillIntensity = 15, .m_DefensePower = 20};
  chance->m_SuccessRateLog[3] = {.m_AttackPower = 10, .m_DefensePower = 40};
  const Ref<CutScene> director = Bind(chance);
  const auto counter = [] {
    const Ref<Node> number = Node::Create("Number");
    number->SetParent(Node::Create("Counter"));
    const Ref<SuccessRateController> controller = number->parent()->Add<SuccessRateController>();
    controller->eDegreeOfSuccessRate = number->Add<DegreesOfSuccess>();
    const Ref<Node> bar = Node::Create("Gauge");
    bar->SetSize({200, 10});
    controller->eDegreeOfSuccessRate->gauge = Node::Create("Fill")->Add<platform::Image>();
    controller->eDegreeOfSuccessRate->mark = Node::Create("Mark");
    controller->eDegreeOfSuccessRate->mark->SetParent(bar);
    return controller;
  };
  director->e_PlayerSuccessRate = counter();
  director->e_OpponentSuccessRate = counter();
  const Ref<DegreesOfSuccess> shown =
      (director->IsPlayerTeamAttacking() ? director->e_PlayerSuccessRate : director->e_OpponentSuccessRate)
          ->eDegreeOfSuccessRate;
  using Type = FinishPattern::SuccessRateType;
  // The duels take the total to 30, 45, 25, 35 and -5: the ends stand for 45 either way. Each number has a place of
  // its own, where every total before the defence's first answer filled the bar.
  struct Case {
    Type type;
    int step, number;
  };
  for (const Case& c :
       {Case{Type::ATTACK_PARAM, 3, 10}, Case{Type::ATTACK_PARAM, 2, 40}, Case{Type::DEFENSE_PARAM, 2, 20},
        Case{Type::ATTACK_SKILL, 2, 35}, Case{Type::DEFENSE_PARAM, 3, -5}}) {
    director->UpdateSuccessRate(c.type, c.step);
    StepSeconds(DegreesOfSuccess::kRollSeconds + 0.1f);
    const float place = 0.5f + static_cast<float>(c.number) / 90;
    EXPECT_EQ(shown->number, c.number);
    EXPECT_NEAR(shown->gauge->fill_amount, place, 0.001f) << c.number;
    EXPECT_NEAR(shown->mark->anchored_position().x, (place - 0.5f) * 200, 0.1f) << "the mark at " << c.number;
  }
  // A set number has its place on the same gauge: 0 is even.
  director->UpdateSuccessRate(0);
  StepSeconds(DegreesOfSuccess::kRollSeconds + 0.1f);
  EXPECT_FLOAT_EQ(shown->gauge->fill_amount, 0.5f);
  EXPECT_NEAR(shown->mark->anchored_position().x, 0, 0.01f);

  EXPECT_FLOAT_EQ(DegreesOfSuccess::GaugePlace(-80, 45), 0.0f) << "the gauge stops at its ends";
  EXPECT_FLOAT_EQ(DegreesOfSuccess::GaugePlace(-3, 0), 0.0f);
  EXPECT_FLOAT_EQ(DegreesOfSuccess::GaugePlace(0, 0), 0.5f);
}

TEST_F(CutSceneDirector, ACameraTweenTriggerCopiesItsSidesMovesAimedAtItsRole) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  chance->m_IsPlayerTeamOffence = true;  // The user's first half takes side A.
  const Ref<CutScene> director = Bind(chance);
  director->shooter = Node::Create("Shooter");
  const Ref<platform::TweenPath> path = Node::Create("Path")->Add<platform::TweenPath>();
  path->path_name = "CameraRun";
  path->points = {{4, 2, -9}, {0, 2, 0}};

  const Ref<Node> side_a = Node::Create("SideA");
  const auto run = side_a->Add<platform::StoredTween>();
  run->auto_play = false;
  run->kind = platform::TweenKind::Path;
  run->path = "CameraRun";
  const auto turn = side_a->Add<platform::StoredTween>();
  turn->auto_play = false;
  turn->kind = platform::TweenKind::RotateTo;
  turn->delay = 0.5f;
  const Ref<Node> side_b = Node::Create("SideB");
  side_b->Add<platform::StoredTween>()->auto_play = false;

  const Ref<Node> camera = Node::Create("Camera");
  camera->Add<platform::KinematicBody>();
  camera->Add<platform::StoredTween>()->auto_play = false;  // An earlier move, to be dropped.
  const Ref<CameraTweenEventTrigger> trigger = Node::Create("Trigger")->Add<CameraTweenEventTrigger>();
  trigger->eCamera = camera;
  trigger->cameraPathA = side_a;
  trigger->cameraPathB = side_b;
  trigger->eLookTarget = CameraTweenEventTrigger::LookTarget::Shooter;
  Step();
  trigger->afterWaiting();

  const auto moves = camera->GetAll<platform::StoredTween>();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0]->kind, platform::TweenKind::Path);
  EXPECT_EQ(moves[1]->kind, platform::TweenKind::RotateTo);
  EXPECT_EQ(moves[1]->delay, 0) << "the stored delay is not carried over";
  EXPECT_EQ(moves[1]->look_target, director->shooter);
  EXPECT_EQ(turn->look_target, director->shooter);
  EXPECT_EQ(camera->Position(), platform::Vec3(4, 2, -9)) << "a move along a path without delay starts at its start";
  EXPECT_FALSE(trigger->node()->active());
}

TEST(CameraTargets, ACameraLooksAtItsInterestWithItsRollsUp) {
  const Ref<SICamera> camera = Node::Create("Camera")->Add<SICamera>();
  camera->interest = Node::Create("Interest");
  camera->interest->SetPosition({0, 0, 10});
  camera->roll = Node::Create("Roll");
  camera->roll->SetLocalEuler({0, 0, 90});
  camera->OnStep();
  const platform::Vec3 forward = camera->node()->Forward(), up = camera->node()->Up();
  const platform::Vec3 roll_up = camera->roll->Up();
  EXPECT_NEAR(forward.z, 1, 1e-4);
  EXPECT_NEAR(up.x, roll_up.x, 1e-4);
  EXPECT_NEAR(up.y, roll_up.y, 1e-4);
}

TEST(CameraTargets, TheBallsTargetNeverSinksBelowOne) {
  const Ref<CameraTarget_ForBoundBall> target = Node::Create("Target")->Add<CameraTarget_ForBoundBall>();
  target->ball = Node::Create("Ball");
  for (const auto& [height, expected] : {std::pair{0.3f, 1.f}, {2.4f, 2.4f}}) {
    target->ball->SetPosition({3, height, -7});
    target->OnStep();
    EXPECT_EQ(target->node()->Position(), platform::Vec3(3, expected, -7)) << height;
  }
}

TEST(ScoreBoard, CountsTheScorersGoals) {
  GameResult::ByGoal scorers{7, 4, 7, 7};
  const Ref<Node> shooter = Node::Create("Scorer");
  shooter->Add<Player>()->mMemberID = 7;
  EXPECT_EQ(ScoreBoardManager::ShooterScoreNum(shooter, scorers, 1), 1);
  EXPECT_EQ(ScoreBoardManager::ShooterScoreNum(shooter, scorers, 3), 2);
  EXPECT_EQ(ScoreBoardManager::ShooterScoreNum(nullptr, scorers, 3), 0);
  EXPECT_EQ(ScoreBoardManager::ShooterScoreNum(nullptr, scorers, 0), 1);
  platform::World::Reset();
}

namespace {

// A shot skill scores before the shot: the switcher swaps the scene's ending for the skill's.
TEST_F(CutScenes, AShotSkillScoresFromItsOwnPlace) {
  const struct {
    SceneChanger::SceneName scene;
    int pattern, step, emitter, position;
  } cases[] = {{LTOL_SHORTPASS, 11, FinishPattern::EmitStep_Offense3, 90506, 905},
               {RTOC_FOUR_PLAYERS_COUNTER, 41, FinishPattern::EmitStep_Offense5, 240903, 2409}};
  for (const auto& skill : cases) {
    for (const int mirror : {0, 1}) {
      auto chance = Chance(skill.pattern + mirror, Result::Goaled, Shot::DivingHead);
      chance->m_SkillEmitData[skill.step] = SkillEmittersDataManager::Get(skill.emitter);
      chance->m_SkillEmitPosData[skill.step] = SkillEmitPositionsDataManager::Get(skill.position);
      ASSERT_TRUE(chance->m_SkillEmitData[skill.step] && chance->m_SkillEmitPosData[skill.step]);
      const std::string what = "the skill's goal in " + SceneChanger::GetSceneString(skill.scene);
      const Ending ending = Show(skill.scene, chance, 0, false, [&] {
        EXPECT_TRUE(platform::World::Find("BranchShot")) << what;
        EXPECT_FALSE(platform::World::Find("RootShot")) << what;
      });
      EXPECT_TRUE(ending.ended && ending.in_net) << what;
    }
  }
}

}  // namespace

namespace {

// A skip waits for the fade-in, goes where the end would have gone, and a second tap does nothing.
TEST_F(CutScenes, ASkippedGoalIsCountedOnceAndCelebrated) {
  auto chance = Chance(5, Result::Goaled, Shot::Head);
  chance->m_IsPlayerTeamOffence = true;
  game_->m_GameResult->playerTeamScoreInCutScenes = 0;
  game_->m_GameResult->playerTeamScoredPlayer[0] = chance->m_ShooterID;
  const Ref<SceneSkipButton> skip = OpenCross(chance, 0);
  ASSERT_TRUE(skip);
  skip->ButtonPushed();
  skip->ButtonPushed();
  for (int frame = 0; frame < 4 * 32 && CutScene::mScene == LTOC_CROSS; ++frame) Step();
  FinishSwitch();
  EXPECT_TRUE(CutScene::isGoalScene);
  EXPECT_GE(static_cast<int>(CutScene::mScene), static_cast<int>(PERFORMANCE_COLLECTBALL));
  EXPECT_EQ(game_->m_GameResult->playerTeamScoreInCutScenes, 1);
  EXPECT_EQ(game_->m_CutSceneIndex, 0);
}

// Once a scene is ending, by a skip or by itself, its curtain comes down over its controls, which still show through
// it: a tap on skip-all then turns the exit, and the half is skipped, where it did nothing and the next chance
// followed. A tap aimed at it as the curtain came down lands on the black after it, where its controls still lie: until
// the exit goes on it turns the exit too, and a tap begun before it went on and let go after still reaches them, as the
// scene that ends stays until it is over; the next chance then takes it as soon as it wakes.
TEST_F(CutScenes, SkipAllWhileTheCurtainComesDownSkipsTheHalf) {
  struct Case {
    const char* what;
    bool skipped_first;
    float tapped_after;
  };
  for (const Case& test :
       {Case{"as the scene ends", false, 0}, Case{"after a skip", true, 0}, Case{"halfway down", false, 0.125f},
        Case{"as it is all but down", false, 0.23f}, Case{"on the black", false, 0.3f},
        Case{"as the exit goes on", false, 0.45f}, Case{"after a skip, as it goes on", true, 0.5f}}) {
    SCOPED_TRACE(test.what);
    const Ref<SceneSkipButton> skip = OpenCross(Chance(5, Result::ShotSaved, Shot::Kick), 1);
    ASSERT_TRUE(skip);
    if (test.skipped_first) skip->ButtonPushed();
    for (int frame = 0; frame < 20 * 32 && !SceneSkipButton::pushed; ++frame) Step();
    ASSERT_TRUE(SceneSkipButton::pushed);
    // The finger comes down a moment before the tap, which comes as it lifts.
    const float down_at = std::max(0.f, test.tapped_after - 0.15f);
    float waited = 0;
    for (; waited < down_at; waited += kFrame) Step();
    platform::Input::FeedDown(7, {1, 1});
    for (; waited < test.tapped_after; waited += kFrame) Step();
    ASSERT_TRUE(skip) << "the controls went with a tap on them under way";
    skip->SkipAll();
    skip->SkipAll();
    platform::Input::FeedUp(7, {1, 1});
    for (int frame = 0; frame < 8 * 32 && !CutScene::mChangeOutOfGame; ++frame) Step();
    EXPECT_TRUE(CutScene::mChangeOutOfGame) << "half time";
    EXPECT_TRUE(game_->m_Is2ndHalf);
    FinishSwitch();
  }
}

// Skip all in the second half leads to the result scene, which the player has asked to get through: it holds its final
// score for a moment and ends, where a match watched to its end stays on its result for the whole scene.
TEST_F(CutScenes, AResultSceneThatSkipAllLedToHoldsOnlyItsScore) {
  game_->m_GameResult->result = GameResult::Result::WIN;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // The seconds from the result scene's first picture to the start of its end.
  const auto held = [&changer] {
    for (int frame = 0; frame < 10 * 32; ++frame) {
      const Ref<ScreenFadeInOut> curtain = platform::World::Find<ScreenFadeInOut>();
      if (CutScene::mScene == RESULT_WIN && !changer->IsSceneChanging() && curtain && curtain->m_isFadeIn) break;
      Step();
    }
    EXPECT_EQ(CutScene::mScene, RESULT_WIN);
    int frames = 0;
    for (; frames < 20 * 32 && !SceneSkipButton::pushed; ++frames) Step();
    return frames * kFrame;
  };

  FinishSwitch();
  changer->DeleteScene(CutScene::mScene);
  game_->m_GameResult->SecondHalfResults.fill(Chance(5, Result::ShotSaved, Shot::Kick));
  game_->m_CutSceneIndex = 5;
  game_->m_Is2ndHalf = true;
  CutScene::mScene = RESULT_WIN;
  CutScene::sceneChange(RESULT_WIN);
  EXPECT_GT(held(), 7) << "played to its end";
  FinishSwitch();

  const Ref<SceneSkipButton> skip = OpenCross(Chance(5, Result::ShotSaved, Shot::Kick), 2);
  ASSERT_TRUE(skip);
  game_->m_Is2ndHalf = true;
  skip->SkipAll();
  const float skipped = held();
  EXPECT_GT(skipped, 1.5f) << "the board that pops in is read";
  EXPECT_LT(skipped, 2.5f) << "after Skip all";
  FinishSwitch();
}

// The end of the match fades its result scene out over its own half second, as a chance's end fades over its quarter:
// the screen is not black from a quarter of a second on for the rest of the exit.
TEST_F(CutScenes, EachExitFadesOverItsOwnTime) {
  game_->m_GameResult->result = GameResult::Result::WIN;
  for (const auto [scene, index, seconds] : {std::tuple{RESULT_WIN, 5, 0.5f}, std::tuple{LTOC_CROSS, 1, 0.25f}}) {
    SCOPED_TRACE(SceneChanger::GetSceneString(scene));
    FinishSwitch();
    SceneChanger::Instance()->DeleteScene(CutScene::mScene);
    const auto chance = Chance(5, Result::ShotSaved, Shot::Kick);
    game_->m_GameResult->FirstHalfResults.fill(chance);
    game_->m_GameResult->SecondHalfResults.fill(chance);
    game_->m_CutSceneIndex = index;
    game_->m_Is2ndHalf = index == 5;
    CutScene::mScene = scene;
    CutScene::sceneChange(scene);
    FinishSwitch();
    for (int frame = 0; frame < 20 * 32 && !SceneSkipButton::pushed; ++frame) Step();
    const Ref<ScreenFadeInOut> curtain = platform::World::Find<ScreenFadeInOut>();
    ASSERT_TRUE(curtain);
    const Ref<platform::Graphic> black = curtain->node()->Get<platform::Graphic>();
    ASSERT_TRUE(black);
    StepSeconds(seconds * 0.6f);
    EXPECT_GT(black->color.a, 0.3f) << "partway through its fade";
    EXPECT_LT(black->color.a, 0.85f) << "partway through its fade";
    StepSeconds(seconds * 0.5f);
    EXPECT_GT(black->color.a, 0.99f) << "once its fade is over";
    FinishSwitch();
  }
}

}  // namespace

namespace {

// The end of a chance brings its curtain down and deletes its scene under it: the switch to the next chance does not
// fade a black screen out for a quarter of a second more.
TEST_F(CutScenes, TheNextChanceFollowsTheCurtainWithoutASecondFadeOut) {
  const Ref<SceneSkipButton> skip = OpenCross(Chance(5, Result::ShotSaved, Shot::Kick), 1);
  ASSERT_TRUE(skip);
  // The next chance is a move of another scene.
  game_->m_GameResult->FirstHalfResults[2] = Chance(7, Result::ShotSaved, Shot::Kick);
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const SceneName coming = skip->cutScene->SceneAfterThis(false);
  ASSERT_EQ(coming, LTOC_CROSS_BACKPASS);
  for (int frame = 0; frame < 20 * 32 && !changer->IsSceneChanging(); ++frame) Step();
  ASSERT_TRUE(changer->IsSceneChanging());
  EXPECT_EQ(changer->GetNextScene(), coming) << "the scene made ready behind the curtain is the one that comes";
  // The black between two chances is the exit's own wait: the next chance is in before the switch to it begins, so
  // the switch has nothing left to load on the game's thread.
  EXPECT_TRUE(changer->IsLoaded(coming)) << "the next chance was still to load when its switch began";
  Step();
  EXPECT_NE(Fader::Instance()->GetState(), FaderState::FADE_OUT);
  FinishSwitch();
  EXPECT_EQ(game_->m_CutSceneIndex, 2);
}

// Between two scenes the black is the exits' own waits: the next scene starts behind the pitch's wait, which follows
// the exit, and shows as it ends, where its start (its cast, its lines, its fonts and its places, a frame each) came
// after that wait. So it does after the same move, which can be loaded only once the scene that shows it has gone, and
// for a goal's celebration.
TEST_F(CutScenes, TheNextSceneStartsInThePitchsWaitAndShowsAsItEnds) {
  struct Case {
    const char* what;
    int next_pattern;
    Result outcome;
  };
  for (const Case& test : {Case{"another move", 7, Result::ShotSaved},
                           Case{"the same move again", 5, Result::ShotSaved}, Case{"a goal", 7, Result::Goaled}}) {
    SCOPED_TRACE(test.what);
    auto chance = Chance(5, test.outcome, Shot::Head);
    chance->m_IsPlayerTeamOffence = true;
    game_->m_GameResult->playerTeamScoreInCutScenes = game_->m_GameResult->opposingTeamScoreInCutScenes = 0;
    game_->m_GameResult->playerTeamScoredPlayer[0] = chance->m_ShooterID;
    const Ref<SceneSkipButton> skip = OpenCross(chance, 1);
    ASSERT_TRUE(skip);
    game_->m_GameResult->FirstHalfResults[2] = Chance(test.next_pattern, Result::ShotSaved, Shot::Kick);
    const Ref<CutScene> ending = skip->cutScene;
    for (int frame = 0; frame < 20 * 32 && !SceneSkipButton::goneOn; ++frame) Step();
    ASSERT_TRUE(SceneSkipButton::goneOn) << "the exit never went on";
    const double gone_on = platform::Lifecycle::ScaledSeconds();
    const auto shows = [&] {
      const Ref<CutScene> next = platform::World::Find<CutScene>();
      return next && next != ending && next->blackScreen && next->blackScreen->m_isFadeIn;
    };
    for (int frame = 0; frame < 4 * 32 && !shows(); ++frame) Step();
    ASSERT_TRUE(shows()) << "the next scene never showed";
    // The wait that the cleared pitch is given before the scene changes.
    constexpr double kPitchsWait = 0.25;
    const double waited = platform::Lifecycle::ScaledSeconds() - gone_on;
    EXPECT_GE(waited, kPitchsWait) << "the pitch's wait is kept";
    EXPECT_LE(waited, kPitchsWait + 3 * kFrame) << "the next scene's start came after the pitch's wait";
    EXPECT_EQ(CutScene::isGoalScene, test.outcome == Result::Goaled);
    FinishSwitch();
    CutScene::isGoalScene = false;
  }
}

// The half-time screen comes in behind the pitch's wait, as the next chance does, and shows as it ends: the switch to
// it began after the wait, and kept the screen black a few frames longer. The formation screen fades itself in as soon
// as it has come, and does not lift the black before the wait is over. The match screen after the full-time board
// comes once the wait is over: its result opens its windows as it comes, above any black, which they showed over before
// the wait was over. Neither shows before the wait ends.
TEST_F(CutScenes, TheScreensAfterTheCutScenesShowOnceThePitchHasWaited) {
  game_->m_GameResult->result = GameResult::Result::WIN;
  for (const auto [scene, second_half, index, after, in_the_wait] :
       {std::tuple{LTOC_CROSS, false, 1, FORMATION, true}, std::tuple{RESULT_WIN, true, 5, MATCH, false}}) {
    SCOPED_TRACE(SceneChanger::GetSceneString(after));
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    FinishSwitch();
    changer->DeleteScene(CutScene::mScene);
    const auto chance = Chance(5, Result::ShotSaved, Shot::Kick);
    game_->m_GameResult->FirstHalfResults.fill(chance);
    game_->m_GameResult->SecondHalfResults.fill(chance);
    game_->m_CutSceneIndex = index;
    game_->m_Is2ndHalf = second_half;
    game_->m_IsReplay = CutScene::isGoalScene = false;
    CutScene::mScene = scene;
    CutScene::sceneChange(scene);
    FinishSwitch();
    const Ref<SceneSkipButton> skip = platform::World::Find<SceneSkipButton>();
    ASSERT_TRUE(skip);
    skip->SkipAll();
    for (int frame = 0; frame < 20 * 32 && !CutScene::ThePitchWaits(); ++frame) Step();
    ASSERT_TRUE(CutScene::ThePitchWaits()) << "the pitch was never cleared";
    bool begun_in_the_wait = false;
    int frames_after_the_wait = -1;
    // Until the black of the switch has lifted.
    bool blacked = false;
    for (int frame = 0; frame < 4 * 32 && !(blacked && !Fader::Instance()->IsBlack()); ++frame) {
      Step();
      blacked |= Fader::Instance()->IsBlack();
      if (CutScene::ThePitchWaits()) {
        begun_in_the_wait |= changer->IsSceneChanging() && changer->GetNextScene() == after;
        EXPECT_TRUE(!blacked || Fader::Instance()->IsBlack()) << "it showed as the pitch waited";
      } else {
        ++frames_after_the_wait;
      }
    }
    EXPECT_FALSE(Fader::Instance()->IsBlack()) << "it never showed";
    EXPECT_EQ(begun_in_the_wait, in_the_wait) << "its switch began as the pitch waited, or after";
    if (in_the_wait) EXPECT_LE(frames_after_the_wait, 1) << "it was kept black after the wait";
    FinishSwitch();
    EXPECT_EQ(changer->GetNowScene(), after);
  }
}

// A goal's celebration is made ready behind the chance's curtain as the next chance is: the black between them is the
// exit's own wait, and no load of the celebration on the game's thread once the switch has begun. The goal is
// celebrated with the one made ready, and counted once.
TEST_F(CutScenes, AGoalsCelebrationIsInBeforeTheSwitchToIt) {
  auto chance = Chance(5, Result::Goaled, Shot::Head);
  chance->m_IsPlayerTeamOffence = true;
  game_->m_GameResult->playerTeamScoreInCutScenes = 0;
  game_->m_GameResult->opposingTeamScoreInCutScenes = 1;
  game_->m_GameResult->playerTeamScoredPlayer[0] = chance->m_ShooterID;
  const Ref<SceneSkipButton> skip = OpenCross(chance, 1);
  ASSERT_TRUE(skip);
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const SceneName coming = skip->cutScene->SceneAfterThis(false);
  // One goal behind, the goal levels the score: the scorers are no longer behind.
  EXPECT_NE(coming, PERFORMANCE_COLLECTBALL);
  ASSERT_GE(static_cast<int>(coming), static_cast<int>(PERFORMANCE_COLLECTBALL)) << "a celebration comes";
  EXPECT_EQ(skip->cutScene->SceneAfterThis(false), coming) << "chosen once";
  for (int frame = 0; frame < 20 * 32 && !changer->IsSceneChanging(); ++frame) Step();
  ASSERT_TRUE(changer->IsSceneChanging());
  EXPECT_EQ(changer->GetNextScene(), coming) << "the celebration made ready behind the curtain is the one that comes";
  EXPECT_TRUE(changer->IsLoaded(coming)) << "the celebration was still to load when its switch began";
  FinishSwitch();
  EXPECT_EQ(CutScene::mScene, coming);
  EXPECT_TRUE(CutScene::isGoalScene);
  EXPECT_EQ(game_->m_GameResult->playerTeamScoreInCutScenes, 1);
  EXPECT_EQ(chance->m_GoalPerformanceSceneName, coming) << "kept for the replay";
  CutScene::isGoalScene = false;
}

// Nothing shows under the curtain until the scene's first camera cut: the frames of the scene's start, which goes a
// step a frame, follow each other at once, and then the scene plays at its pace.
TEST_F(CutScenes, TheFramesUnderTheCurtainComeAtOnce) {
  FinishSwitch();
  SceneChanger::Instance()->DeleteScene(CutScene::mScene);
  game_->m_GameResult->FirstHalfResults.fill(Chance(5, Result::ShotSaved, Shot::Kick));
  game_->m_CutSceneIndex = 1;
  CutScene::mScene = LTOC_CROSS;
  CutScene::sceneChange(LTOC_CROSS);
  // As the window steps its frames, each of which asks anew when the next is due.
  const auto frame = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::Step(kFrame);
  };
  Ref<ScreenFadeInOut> curtain;
  int covered = 0;
  for (int step = 0; step < 10 * 32 && !(curtain && curtain->m_isFadeIn); ++step) {
    frame();
    curtain = platform::World::Find<ScreenFadeInOut>();
    if (!curtain || curtain->m_isFadeIn) continue;
    ++covered;
    EXPECT_LE(platform::App::FrameDue(), platform::Time::RealNow()) << "frame " << step << " under the curtain";
  }
  ASSERT_TRUE(curtain && curtain->m_isFadeIn) << "the curtain never rose";
  EXPECT_GT(covered, 1);
  frame();
  EXPECT_GT(platform::App::FrameDue(), platform::Time::RealNow()) << "the scene plays at its pace once it shows";
}

// The other wing: the mirrored chance plays the same scene reflected across the pitch's long axis.
TEST_F(CutScenes, AMirroredChancePlaysOnTheOtherWing) {
  for (const int pattern : {5, 6}) {
    const bool mirrored = pattern == 6;
    Show(LTOC_CROSS, Chance(pattern, Result::ShotSaved, Shot::Head), 0, false, [&] {
      const Ref<Node> triggers = platform::World::Find("Triggers");
      const Ref<Node> start = platform::World::Find("StartBall");
      ASSERT_TRUE(triggers && start);
      EXPECT_EQ(triggers->local_scale().y, mirrored ? -1.f : 1.f);
      // The attack comes down the left wing, at +z, unless it is mirrored.
      EXPECT_EQ(start->Position().z < 0, mirrored);
      EXPECT_EQ(platform::World::Find<CutScene>()->reverseFlag, mirrored);
    });
  }
}

// The finishing view aims at the ball no lower than a metre, and a blocked shot takes the attack's edge to 0.
TEST_F(CutScenes, TheFinishFollowsTheBallAboveTheTurfAndABlockZeroesTheEdge) {
  struct Row {
    SceneChanger::SceneName scene;
    int pattern;
  };
  for (const Row& row :
       {Row{CTOC_COUNTER, 0}, Row{CTOC_DRIBBLE, 2}, Row{LTOC_CROSS_BACKPASS, 7}, Row{LTOC_CROSS_BACKPASS, 8}}) {
    for (const Result outcome : {Result::ShotFailed, Result::ShotSaved}) {
      auto chance = Chance(row.pattern, outcome, Shot::Kick);
      chance->m_SuccessRateLog = {};
      chance->m_SuccessRateLog[1] = {.m_AttackPower = 40};
      const std::string what = SceneChanger::GetSceneString(row.scene) + " of pattern " + std::to_string(row.pattern) +
                               " ending " + std::string(platform::EnumName(outcome));
      bool looked = false;
      Show(
          row.scene, chance, 0, false,
          [&] {
            const Ref<CutScene> director = platform::World::Find<CutScene>();
            ASSERT_TRUE(director && director->e_PlayerSuccessRate && director->e_OpponentSuccessRate) << what;
            looked = true;
            const Ref<CutSceneCamera> camera = director->sceneCamera->Get<CutSceneCamera>();
            ASSERT_TRUE(camera && camera->lookAtTarget && camera->target) << what;
            const platform::Vec3 aim = camera->target->Position(), ball = director->theBall->Position();
            EXPECT_GE(aim.y, 1.f) << what;
            EXPECT_NEAR(aim.x, ball.x, 1e-3) << what;
            EXPECT_NEAR(aim.z, ball.z, 1e-3) << what;
            // A 4:3 screen keeps the top edge where 16:9 has it, under the stand's roof, and the ball in the picture.
            const Ref<platform::Camera> eye = director->sceneCamera->Get<platform::Camera>();
            const platform::Vec3 top = eye->ViewportToWorld({0.5f, 1, 10});
            platform::Screen::SetSize(1334, 1000);
            EXPECT_LT(glm::distance(eye->ViewportToWorld({0.5f, 1, 10}), top), 1e-3f) << what;
            const platform::Vec3 seen = eye->WorldToViewport(ball);
            EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << what;
            platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
            const Ref<SuccessRateController> counter =
                director->IsPlayerTeamAttacking() ? director->e_PlayerSuccessRate : director->e_OpponentSuccessRate;
            EXPECT_EQ(director->m_nowSuccessRate, 40) << what;
            EXPECT_EQ(counter->eDegreeOfSuccessRate->number, outcome == Result::ShotFailed ? 0 : 40) << what;
          },
          6.2f);
      EXPECT_TRUE(looked) << what;
    }
  }
}

}  // namespace

namespace {

// A skill that fires at an emit position lights up its footballer and the ball, and moves the success number.
TEST_F(CutScenes, ASkillLightsUpItsFootballerAndTheBall) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  auto emitter = std::make_shared<SkillEmittersData>();
  emitter->effect_player = 9;
  emitter->effect_ball = 1;
  const auto positions = SkillEmitPositionsDataManager::GetSkillEmitPositionsData(1, FinishPattern::EmitStep_Offense2);
  ASSERT_FALSE(positions.empty());
  chance->m_SkillEmitData[FinishPattern::EmitStep_Offense2] = emitter;
  chance->m_SkillEmitPosData[FinishPattern::EmitStep_Offense2] = positions[0];
  chance->m_SuccessRateLog[2].m_AttackSkillIntensity = 12;
  Show(
      CTOC_COUNTER, chance, 0, false,
      [&] {
        const Ref<CutScene> director = platform::World::Find<CutScene>();
        ASSERT_TRUE(director);
        EXPECT_TRUE(director->GetBallEffect());
        EXPECT_GE(platform::World::FindAll<EffectEmitter>().size(), 3u)
            << platform::World::FindAll<EffectEmitter>(platform::Include::Inactive).size() << " "
            << platform::World::FindAll<SkillEffect>(platform::Include::Inactive).size();
        EXPECT_TRUE(director->m_isUpdateAttackSkill[2]);
        // The skill's board keeps its template's place on the canvas, below the score.
        const auto boards = platform::World::FindAll<ShowingParameterKai>();
        ASSERT_FALSE(boards.empty());
        const Ref<Node> shown = boards[0]->node()->parent();
        std::string name = shown->name;
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        const Ref<Node> authored = platform::Instantiate(std::string(SkillEffect::m_EffectPrefabPath) + name);
        EXPECT_FLOAT_EQ(shown->anchored_position().y, authored->anchored_position().y) << name;
        authored->Destroy();
      },
      3.7f);
}

}  // namespace

namespace {

// A short-range free kick that the engine gave one kicker and no second one still plays out.
TEST_F(CutScenes, AFreeKickWithoutASecondKickerStillEnds) {
  for (const Shot shot : {Shot::FreeKick, Shot::ShortRangeFK}) {
    for (const Result outcome : {Result::ShotSaved, Result::Goaled}) {
      auto chance = Chance(102, outcome, shot);
      chance->m_SecondFreeKickerID = 0;
      chance->m_IsOnlyOneFreeKicker = true;
      Expect(SHORTRANGE_FREEKICK, chance, outcome == Result::Goaled,
             "the free kick without a second kicker, " + std::string(platform::EnumName(shot)) + " " +
                 std::string(platform::EnumName(outcome)));
    }
  }
}

// A short-range free kick puts its second kicker at his start in view. With one kicker, the one who does not kick is
// hidden, but his collider still sets off the trigger boxes that he passes.
TEST_F(CutScenes, AShortRangeFreeKickHidesOnlyTheKickerWhoDoesNotKickAndKeepsHisCollider) {
  struct Case {
    bool one_kicker;
    Shot shot;
    bool shooter_shown, second_shown;
  };
  for (const Case& test : {Case{true, Shot::FreeKick, false, true}, Case{true, Shot::ShortRangeFK, true, false},
                           Case{false, Shot::FreeKick, true, true}}) {
    SCOPED_TRACE(std::string(test.one_kicker ? "one kicker, " : "two kickers, ") +
                 std::string(platform::EnumName(test.shot)));
    auto chance = Chance(102, Result::ShotSaved, test.shot);
    chance->m_IsOnlyOneFreeKicker = test.one_kicker;
    // The second kicker: an attacker who has no other part in the chance.
    const Ref<Player> shooter = chance->GetPlayerData(chance->m_ShooterID);
    ASSERT_TRUE(shooter && shooter->mHisTeam);
    for (const Ref<Node>& slot : shooter->mHisTeam->mFieldPlayers) {
      const Ref<Player> player = slot ? slot->Get<Player>() : nullptr;
      const int id = player ? player->mMemberID : 0;
      if (id != 0 && id != chance->m_ShooterID && id != chance->m_LastPasserID && id != chance->m_InitiatorID) {
        chance->m_SecondFreeKickerID = id;
        break;
      }
    }
    ASSERT_TRUE(chance->SecondFreeKicker());
    // The sample footballers have no avatars: a mesh of their own shows whether they are drawn.
    for (const Ref<Node>& kicker : {shooter->node(), chance->SecondFreeKicker()}) {
      if (!kicker->GetInChildren<platform::SkinnedRenderer>())
        Node::Create("Mesh", kicker)->Add<platform::SkinnedRenderer>();
    }
    bool probed = false;
    Show(
        SHORTRANGE_FREEKICK, chance, 0, false,
        [&] {
          const Ref<CutScene> director = platform::World::Find<CutScene>();
          ASSERT_TRUE(director && director->shooter && director->secondFreeKicker);
          ASSERT_NE(director->shooter, director->secondFreeKicker);
          for (const auto& [kicker, shown] : {std::pair{director->shooter, test.shooter_shown},
                                              std::pair{director->secondFreeKicker, test.second_shown}}) {
            const auto mesh = kicker->GetInChildren<platform::SkinnedRenderer>();
            ASSERT_TRUE(mesh);
            EXPECT_EQ(mesh->enabled(), shown) << kicker->name;
            const auto box = kicker->Get<platform::BoxCollider>();
            EXPECT_TRUE(box && box->enabled()) << kicker->name << "'s collider";
          }
          probed = true;
        },
        0.3f);
    EXPECT_TRUE(probed);
  }
}

// Three skills at one trigger: a main board and its sub board, the third has no template.
TEST_F(CutScenes, ThreeSkillsAtOneTriggerShowTwoBoards) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  const auto positions = SkillEmitPositionsDataManager::GetSkillEmitPositionsData(1, FinishPattern::EmitStep_Offense2);
  ASSERT_FALSE(positions.empty());
  for (const int step :
       {FinishPattern::EmitStep_Offense2, FinishPattern::EmitStep_Offense3, FinishPattern::EmitStep_Offense4}) {
    chance->m_SkillEmitData[step] = std::make_shared<SkillEmittersData>();
    chance->m_SkillEmitPosData[step] = positions[0];
  }
  bool looked = false;
  Show(
      CTOC_COUNTER, chance, 0, false,
      [&] {
        looked = true;
        const auto boards = platform::World::FindAll<ShowingParameterKai>();
        ASSERT_EQ(boards.size(), 2u);
        EXPECT_NE(boards[0]->HasSubBoard, boards[1]->HasSubBoard);
        EXPECT_NE(boards[0]->IsSubBoard, boards[1]->IsSubBoard);
      },
      3.7f);
  EXPECT_TRUE(looked);
}

// The celebration puts the scorer in the shooter's place before the board counts his goals.
TEST_F(CutScenes, TheCelebrationsBoardNamesTheScorerWhoeverHadTheShot) {
  for (const auto scene : {PERFORMANCE_HEAD_SLIDING, PERFORMANCE_OVERLAP}) {
    auto chance = Chance(5, Result::Goaled, Shot::Head);
    chance->m_IsPlayerTeamOffence = true;
    const Ref<Node> scorer = chance->Initiator();
    const Ref<Node> shot_taker = chance->Shooter();
    ASSERT_TRUE(scorer && shot_taker && scorer != shot_taker);
    const Ref<Player> scorer_data = scorer->Get<Player>();
    GameResult& result = *game_->m_GameResult;
    result.playerTeamScoreInCutScenes = 2;
    result.opposingTeamScoreInCutScenes = 0;
    result.playerTeamScoredPlayer = {};
    result.playerTeamScoredPlayer[0] = result.playerTeamScoredPlayer[1] = scorer_data->mMemberID;
    CutScene::isGoalScene = true;
    const std::string what = SceneChanger::GetSceneString(scene);
    Show(
        scene, chance, 0, false,
        [&] {
          const Ref<CutScene> director = platform::World::Find<CutScene>();
          const Ref<ScoreBoardManager> board = platform::World::Find<ScoreBoardManager>();
          ASSERT_TRUE(director && board) << what;
          EXPECT_EQ(director->shooter, scorer) << what;
          EXPECT_EQ(director->initiator, shot_taker) << what;
          EXPECT_EQ(board->eShooterScore->text(),
                    Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_GET_POINT"), 2))
              << what;
          EXPECT_NE(board->eShootPlayerName->text().find(scorer_data->mName), std::string::npos) << what;
        },
        2.5f);
  }
  CutScene::isGoalScene = false;
}

}  // namespace

// An afterimage repeats its footballer's movement as many frames late as it recorded before it showed.
TEST_F(CutSceneDirector, AnAfterimageTrailsItsFootballerByItsRecording) {
  const Ref<CutScene> director = Bind(Chance(0, Result::ShotSaved, Shot::Kick));
  const Ref<Node> footballer = Node::Create("Footballer");
  const Ref<Node> model = Node::Create("PlayerAvatar", footballer);
  const Ref<Node> effect = Node::Create("Effect", footballer);
  const auto clock = effect->Add<EffectEmitter>();
  clock->duration = 2;
  const auto emitter = effect->Add<AfterimageEmitter>();
  // Eight frames of 1/32 s.
  emitter->e_WaitTime = 0.25f;
  emitter->eEmitter = clock;
  Ref<Node> copy;
  for (int frame = 0; frame < 40; ++frame) {
    footballer->SetPosition({static_cast<float>(frame), 0, 0});
    Step();
    if (!copy) copy = director->node()->Find("PlayerAvatar(Clone)");
    // One frame more while the frames recorded before it showed are used up.
    if (frame == 12) EXPECT_FLOAT_EQ(copy->Position().x, frame - 9.f);
  }
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->active());
  EXPECT_FLOAT_EQ(copy->Position().x, 39 - 8.f);
  StepSeconds(1);
  EXPECT_FALSE(copy) << "the afterimage outlived its effect";
}

// The scene's light stays dim until the last afterimage has gone.
TEST_F(CutSceneDirector, TheLastAfterimageToGoBringsTheLightBack) {
  const Ref<CutScene> director = Bind(Chance(0, Result::ShotSaved, Shot::Kick));
  const Ref<Node> scene = Node::Create("Scene");
  director->node()->SetParent(scene);
  const auto light = Node::Create("Sun", scene)->Add<platform::Light>();
  const auto first = Node::Create("First", scene)->Add<AfterimageLightChanger>();
  const auto second = Node::Create("Second", scene)->Add<AfterimageLightChanger>();
  Step(2);
  EXPECT_FLOAT_EQ(light->intensity, 0.2f);
  first->node()->Destroy();
  Step();
  EXPECT_FLOAT_EQ(light->intensity, 0.2f);
  second->node()->Destroy();
  Step();
  EXPECT_FLOAT_EQ(light->intensity, 2);
  EXPECT_FLOAT_EQ(platform::Environment::Current().ambient.g, 200 / 255.f);
}

// The board over a footballer: the first three abilities that the duel weighs, with his first-half figures in the first
// half; nothing, or nothing more, where a step finds what it needs missing.
TEST_F(CutSceneDirector, TheAbilityBoardShowsTheDuelsAbilitiesAndSkipsWhatIsMissing) {
  enum class Missing { Nothing, Weights, Footballer, Board, Size };
  const struct {
    const char* what;
    Missing missing;
  } cases[] = {{"a duel of three abilities and the keeper's saving", Missing::Nothing},
               {"a duel that weighs only mental toughness", Missing::Weights},
               {"the ball in the box", Missing::Footballer},
               {"a board gone before its line is tied", Missing::Board},
               {"a board that waits for its size", Missing::Size}};
  for (const auto& c : cases) {
    auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
    auto selection = std::make_shared<FinishPatternPlayerSelection>();
    selection->player_role = static_cast<int>(FinishPattern::PlayerRole::Shooter);
    for (const int index : c.missing == Missing::Weights ? std::vector{17} : std::vector{3, 5, 9, 12})
      selection->referenceAbilitys[index] = 1;
    chance->m_PlayerSelections[2] = {selection};
    const Ref<CutScene> director = Bind(chance);
    Node::Create("CutSceneCamera");
    const Ref<Node> canvas = Node::Create("GUI", Node::Create("GUICamera"));
    canvas->Add<platform::Canvas>();
    Node::Create("SafeArea", canvas)->Add<SafeAreaFitter>();
    // The template: a root, and the board inactive below it with its three rows.
    const Ref<Node> source = Node::Create("Board Template");
    const Ref<Node> body = Node::Create("Body", source);
    if (c.missing != Missing::Size) body->SetSize({300, 120});
    const auto board = body->Add<ShowingParameter>();
    board->ePlayerName = Node::Create("Name", body)->Add<platform::Text>();
    board->eSpecialityObj = Node::Create("Speciality", body);
    board->eSpecialityObj->Add<platform::Image>();
    for (int row = 0; row < 3; ++row) {
      const Ref<Node> panel = Node::Create("Row", body);
      board->ePanelBase.push_back(panel);
      board->eParamType.push_back(Node::Create("Label", panel)->Add<platform::Text>());
      board->eParam.push_back(Node::Create("Value", panel)->Add<platform::Text>());
    }
    body->SetActive(false);
    const auto trigger = Node::Create("Trigger")->Add<ShowParameterTrigger>();
    trigger->cutScene = director;
    trigger->showParameter = true;
    trigger->playerParameterTemplate = trigger->opponentParameterTemplate = source;
    trigger->eAttackStep = 2;
    const Ref<Node> footballer = c.missing == Missing::Footballer ? Node::Create("Ball") : chance->Shooter();
    ASSERT_TRUE(footballer) << c.what;
    trigger->StartTask(trigger->ShowParameter(footballer));
    for (int frame = 0; frame < 36; ++frame) {
      Step();
      // Listed, and its line not yet tied.
      if (c.missing == Missing::Board && !director->mPlayerParamBoards.empty()) {
        ASSERT_FALSE(director->mPlayerParamBoards[0]->mPlayer);
        director->mPlayerParamBoards[0]->DestroyAll();
      }
      // Never drawn as an empty picture, which shows as a white square.
      for (const auto& any : platform::World::FindAll<ShowingParameter>()) {
        const Ref<Node> speciality = any != board ? any->eSpecialityObj : nullptr;
        if (!speciality || !speciality->IsActiveInTree()) continue;
        EXPECT_TRUE(speciality->Get<platform::Image>()->sprite) << c.what << " frame " << frame;
      }
    }
    const auto& listed =
        director->mPlayerParamBoards.empty() ? director->mOpponentParamBoards : director->mPlayerParamBoards;
    std::vector<Ref<ShowingParameter>> shown;
    for (const auto& any : platform::World::FindAll<ShowingParameter>()) {
      if (any != board) shown.push_back(any);
    }
    switch (c.missing) {
      case Missing::Nothing: {
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(listed.size(), 1u) << c.what;
        EXPECT_EQ(shown[0]->mPlayer, footballer) << c.what;
        const Ref<FieldPlayer> shooter = footballer->Get<FieldPlayer>();
        ASSERT_TRUE(shooter);
        const std::string first_half = std::to_string(shooter->mAssistFirstHalf + shooter->mAssistBonusFirstHalf);
        EXPECT_EQ(shown[0]->eParam[0]->text(),
                  Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_PARAMETER_03"), first_half));
        for (const int row : {0, 1, 2}) {
          const int index = std::array{3, 5, 9}[row];
          EXPECT_EQ(shown[0]->eParamType[row]->text(),
                    Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_PARAMETER_02"),
                                          director->paramTypeLabels[index]))
              << c.what << " row " << row;
          EXPECT_TRUE(shown[0]->ePanelBase[row]->active()) << c.what << " row " << row;
        }
        break;
      }
      case Missing::Size:
        // Filled once its wait for a size is over.
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0]->mPlayer, footballer) << c.what;
        break;
      case Missing::Weights:
        // Made but never filled or listed: it goes by its own clock.
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_TRUE(listed.empty()) << c.what;
        EXPECT_FALSE(shown[0]->mPlayer) << c.what;
        break;
      case Missing::Footballer:
        EXPECT_TRUE(shown.empty()) << c.what;
        break;
      case Missing::Board:
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_TRUE(listed.empty()) << c.what;
        break;
    }
    for (const Ref<Node>& made : {director->node(), trigger->node(), source, platform::World::Find("CutSceneCamera"),
                                  platform::World::Find("GUICamera")})
      made->Destroy();
    for (const auto& left : shown) {
      if (left) left->DestroyAll();
    }
    Step();
  }
}

// The board of the cut scenes is as tall as the rows that its duel fills: a duel of two abilities kept the room of a
// third as an empty band under its rows.
TEST_F(CutSceneDirector, AnAbilityBoardEndsUnderItsLastRow) {
  std::map<int, platform::Rect> boards;
  std::map<int, float> margins;
  for (const int rows : {1, 2, 3}) {
    auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
    auto selection = std::make_shared<FinishPatternPlayerSelection>();
    selection->player_role = static_cast<int>(FinishPattern::PlayerRole::Shooter);
    for (const int index : std::vector{3, 5, 9} | std::views::take(rows)) selection->referenceAbilitys[index] = 1;
    chance->m_PlayerSelections[2] = {selection};
    const Ref<CutScene> director = Bind(chance);
    Node::Create("CutSceneCamera");
    const Ref<Node> canvas = Node::Create("GUI", Node::Create("GUICamera"));
    canvas->Add<platform::Canvas>();
    Node::Create("SafeArea", canvas)->Add<SafeAreaFitter>();
    const auto trigger = Node::Create("Trigger")->Add<ShowParameterTrigger>();
    trigger->cutScene = director;
    trigger->showParameter = true;
    trigger->playerParameterTemplate = trigger->opponentParameterTemplate =
        platform::FindTemplate("Scene/CutScene/Prefab/ParameterBoardPlayer");
    ASSERT_TRUE(trigger->playerParameterTemplate);
    trigger->eAttackStep = 2;
    trigger->StartTask(trigger->ShowParameter(chance->Shooter()));
    for (int frame = 0; frame < 8; ++frame) Step();
    const auto& listed =
        director->mPlayerParamBoards.empty() ? director->mOpponentParamBoards : director->mPlayerParamBoards;
    ASSERT_EQ(listed.size(), 1u) << rows << " rows";
    const Ref<ShowingParameter> board = listed[0];
    platform::RebuildLayout(board->node());
    boards[rows] = platform::ScreenRect(*board->node());
    // What the board holds beyond its name and its rows: its margins alone.
    const platform::Rect name = platform::ScreenRect(*board->ePlayerName->node()),
                         last = platform::ScreenRect(*board->ePanelBase[rows - 1]);
    const float held = std::max(name.max().y, last.max().y) - std::min(name.min().y, last.min().y);
    margins[rows] = boards[rows].height - held;
    for (int row = 0; row < 3; ++row) EXPECT_EQ(board->ePanelBase[row]->active(), row < rows) << rows << " rows";
    for (const Ref<Node>& made : {director->node(), trigger->node(), platform::World::Find("CutSceneCamera"),
                                  platform::World::Find("GUICamera")})
      made->Destroy();
    Step();
  }
  for (const int rows : {1, 2, 3}) {
    EXPECT_NEAR(margins[rows], margins[3], 0.5f) << rows << " rows";
    EXPECT_LT(margins[rows], 24.f) << rows << " rows";
  }
  EXPECT_LT(boards[2].height, boards[3].height);
  EXPECT_LT(boards[1].height, boards[2].height);
}

// One board a side on the screen, whichever director listed the one before: the last chance's director, or another
// scene's, kept its board under the new one until the old board's time ran out.
TEST_F(CutSceneDirector, ABoardTakesThePlaceOfItsSidesBoardWhoeverListedIt) {
  auto chance = Chance(0, Result::ShotSaved, Shot::Kick);
  const Ref<CutScene> before = Bind(chance);
  const Ref<CutScene> now = Bind(chance);
  const Ref<Node> area = Node::Create("SafeArea");
  const auto make = [&](const char* name) {
    const Ref<Node> root = Node::Create("Board Root", area);
    const Ref<Node> body = Node::Create("Body", root);
    body->SetSize({260, 140});
    const auto board = body->Add<ShowingParameter>();
    board->ePlayerName = Node::Create("Name", body)->Add<platform::Text>();
    board->ePlayerName->SetText(name);
    board->eParamType.push_back(Node::Create("Label", body)->Add<platform::Text>());
    board->mLine = Node::Create("Line", body);
    return board;
  };
  const auto users_old = make("Takino");
  ASSERT_TRUE(users_old->SetParamBoard(before, true));
  const auto theirs = make("Steinhaus");
  ASSERT_TRUE(theirs->SetParamBoard(before, false));
  Step();
  const auto users_new = make("Senmbo");
  ASSERT_TRUE(users_new->SetParamBoard(now, true));
  Step();
  EXPECT_FALSE(users_old);
  EXPECT_TRUE(users_new);
  // The other side's board stays until its own side shows another.
  EXPECT_TRUE(theirs);
  const auto theirs_new = make("Tounta");
  ASSERT_TRUE(theirs_new->SetParamBoard(now, false));
  Step();
  EXPECT_FALSE(theirs);
  EXPECT_TRUE(theirs_new);
  EXPECT_EQ(now->mPlayerParamBoards.size(), 1u);
  EXPECT_EQ(now->mOpponentParamBoards.size(), 1u);
  for (const Ref<Node>& made : {before->node(), now->node(), area}) made->Destroy();
  Step();
}

// Two boards of one side listed in one frame, as when a long frame ends two of a footballer's waits at once: the first
// goes though it had not yet taken its place on the screen.
TEST_F(CutSceneDirector, ABoardDisplacedBeforeItsFirstFrameGoes) {
  const Ref<CutScene> director = Bind(Chance(0, Result::ShotSaved, Shot::Kick));
  const Ref<Node> area = Node::Create("SafeArea");
  const auto make = [&](const char* name) {
    const Ref<Node> root = Node::Create("Board Root", area);
    const Ref<Node> body = Node::Create("Body", root);
    body->SetSize({260, 140});
    const auto board = body->Add<ShowingParameter>();
    board->ePlayerName = Node::Create("Name", body)->Add<platform::Text>();
    board->ePlayerName->SetText(name);
    board->mLine = Node::Create("Line", body);
    return board;
  };
  const auto first = make("Takino");
  ASSERT_TRUE(first->SetParamBoard(director, true));
  const auto second = make("Takino ");
  ASSERT_TRUE(second->SetParamBoard(director, true));
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  for (const Ref<Node>& made : {director->node(), area}) made->Destroy();
  Step();
}

// A motion trigger acts once, for the first body that enters and fits the chance; on the other wing it turns the other
// way.
TEST_F(CutSceneDirector, AMotionTriggerTurnsTheFirstFittingBodyOnItsWing) {
  for (const int pattern : {5, 6}) {
    const bool mirrored = pattern == 6;
    const Ref<CutScene> director = Bind(Chance(pattern, Result::ShotSaved, Shot::Head));
    ASSERT_EQ(director->reverseFlag, mirrored);
    const auto body = [](const char* name) {
      const Ref<Node> made = Node::Create(name);
      made->Add<platform::KinematicBody>();
      return made->Add<platform::BoxCollider>();
    };
    const auto turn = [&](FinishPattern::ShotType shot) {
      const auto trigger = Node::Create("Turn")->Add<MoveTrigger>();
      trigger->cutScene = director;
      trigger->shotType = shot;
      trigger->ignoreLevelOfSuccess = true;
      trigger->rotationOn = true;
      trigger->rotateTo = {0, 90, 0};
      trigger->rotationTime = 0.1f;
      trigger->rotationEaseType = platform::Ease::Linear;
      return trigger;
    };
    // Only the first of two bodies turns.
    const auto turning = turn(Shot::Head);
    const auto first = body("First");
    const auto second = body("Second");
    turning->OnTriggerEnter(first);
    turning->OnTriggerEnter(second);
    // A body that the shot type turns away closes the trigger for everybody after it.
    const auto refusing = turn(Shot::Kick);
    const auto refused = body("Refused");
    refusing->OnTriggerEnter(refused);
    director->shotType = Shot::Kick;
    const auto late = body("Late");
    refusing->OnTriggerEnter(late);
    StepSeconds(0.3f);
    // A quarter turn to the left or to the right of +z.
    EXPECT_NEAR(first->node()->Forward().x, mirrored ? -1 : 1, 1e-3f) << pattern;
    EXPECT_FLOAT_EQ(turning->rotateTo.y, mirrored ? -90 : 90) << pattern;
    for (const auto& still : {second, refused, late}) EXPECT_NEAR(still->node()->Forward().z, 1, 1e-3f) << pattern;
    for (const auto& made : {first->node(), second->node(), refused->node(), late->node(), turning->node(),
                             refusing->node(), director->node()})
      made->Destroy();
    Step();
  }
}

// Objects of one outcome, shot, wing or side leave the scenes of the others when they start.
TEST_F(CutSceneDirector, ASwitcherKeepsItsObjectOnlyOnItsWingAndItsCamerasSide) {
  const struct {
    int pattern;  // 6 is the mirror of 5.
    bool users_attack;
    bool second_half;
    bool on_camera;
    bool is_switch;
    bool stays;
  } cases[] = {
      {5, true, false, false, false, true},  {6, true, false, false, false, false},
      {6, true, false, false, true, true},   {5, true, false, false, true, false},
      {5, false, false, false, false, true}, {5, true, false, true, false, true},
      {5, false, false, true, false, false}, {5, true, true, true, false, false},
      {6, false, false, true, false, true},  {6, false, true, true, true, true},
      {6, false, true, true, false, false},
  };
  for (const auto& c : cases) {
    auto chance = Chance(c.pattern, Result::ShotSaved, Shot::Kick);
    chance->m_IsPlayerTeamOffence = c.users_attack;
    const Ref<CutScene> director = Bind(chance, 0, c.second_half);
    const Ref<Node> object = Node::Create("Switched");
    if (c.on_camera) object->Add<CameraTrigger>();
    const auto switcher = object->Add<CutSceneTriggerSwitcher>();
    switcher->FlagKind = CutSceneTriggerSwitcher::Kind::Reverse;
    switcher->IsSwitch = c.is_switch;
    Step(2);
    EXPECT_EQ(object->active(), c.stays) << c.pattern << c.users_attack << c.second_half << c.on_camera << c.is_switch;
    director->node()->Destroy();
    object->Destroy();
    Step();
  }
  const Ref<Node> plain = Node::Create("Unswitched");
  plain->Add<CutSceneTriggerSwitcher>();
  Step();
  EXPECT_TRUE(plain->active()) << "without a kind the object stays as it is";
}

TEST_F(CutSceneDirector, ConditionalObjectsStayOnlyInTheirChances) {
  const auto only_with_a_goal = [](const Ref<Node>& at) {
    const auto c = at->Add<SceneObjectSuicide_bySuccess>();
    c->successToDie = Result::Goaled;
    c->ReverseTheFlag = true;
  };
  const struct {
    const char* what;
    std::function<void(const Ref<Node>&)> add;
    int pattern;  // 6 is the mirror of 5.
    bool users_attack;
    Result outcome;
    Shot shot;
    bool stays;
  } cases[] = {
      {"dies with a goal, at a goal",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_bySuccess>()->successToDie = Result::Goaled; }, 5, true,
       Result::Goaled, Shot::Head, false},
      {"lives only with a goal, at a goal", only_with_a_goal, 5, true, Result::Goaled, Shot::Head, true},
      {"lives only with a goal, at a save", only_with_a_goal, 5, true, Result::ShotSaved, Shot::Head, false},
      {"the user's first-half attack on the near wing",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_2ndAndNonRev>(); }, 5, true, Result::ShotSaved, Shot::Head,
       false},
      {"the opponent's first-half attack on the near wing",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_2ndAndNonRev>(); }, 5, false, Result::ShotSaved, Shot::Head,
       true},
      {"the user's first-half attack on the far wing",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_2ndAndNonRev>(); }, 6, true, Result::ShotSaved, Shot::Head,
       true},
      {"the camera switch, the opposite way",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_complicateSwitchCam>(); }, 5, true, Result::ShotSaved,
       Shot::Head, true},
      {"the far wing's object on the far wing",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_byReverseFlag>()->ReverseFlagBeToLive = true; }, 6, true,
       Result::ShotSaved, Shot::Head, true},
      {"the far wing's object on the near wing",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_byReverseFlag>()->ReverseFlagBeToLive = true; }, 5, true,
       Result::ShotSaved, Shot::Head, false},
      {"a header's object at a header",
       [](const Ref<Node>& at) { at->Add<SceneObjectSuicide_byShot>()->shotTypeToLive = Shot::Head; }, 5, true,
       Result::ShotSaved, Shot::Head, true},
      {"all but a header's object at a header",
       [](const Ref<Node>& at) {
         const auto c = at->Add<SceneObjectSuicide_byShot>();
         c->shotTypeToLive = Shot::Head;
         c->excludeSelectedShotType = true;
       },
       5, true, Result::ShotSaved, Shot::Head, false},
  };
  for (const auto& c : cases) {
    auto chance = Chance(c.pattern, c.outcome, c.shot);
    chance->m_IsPlayerTeamOffence = c.users_attack;
    const Ref<CutScene> director = Bind(chance);
    const Ref<Node> object = Node::Create("Object");
    c.add(object);
    Step(2);
    EXPECT_EQ(object != nullptr, c.stays) << c.what;
    director->node()->Destroy();
    if (object) object->Destroy();
    Step();
  }
}

namespace {

const char* const kTwoStates = R"(<animator default="Idle">
    <state name="Idle"/>
    <state name="Dance" seconds="1"/>
  </animator>)";

// A footballer with a state machine that the trigger can set up.
Ref<platform::Animator> Dancer(const char* name, const char* controller) {
  const Ref<Node> footballer = Node::Create(name);
  const Ref<platform::Animator> animator = Node::Create("Rig", footballer)->Add<platform::Animator>();
  if (controller) animator->SetController(platform::AnimatorController::Parse(kTwoStates, controller));
  return animator;
}

// The scene's animator bundle is looked up by the scene on show; a controller already in place stays, the others
// are looked for in that bundle, and the trigger's stored tweens go to the footballer, turned the other way round on
// the far wing.
TEST_F(CutScenes, AnAnimatorTriggerSetsUpTheFootballerWhoEnters) {
  struct Seen {
    std::string bundle;
    bool kept = false;
    bool parameter = false;
    bool missing_bundle_keeps = false;
  };
  const auto probe = [](Seen& seen) {
    const Ref<AnimatorTrigger> trigger = Node::Create("Trigger")->Add<AnimatorTrigger>();
    trigger->e_AnimatorName = "Dance";
    trigger->eParameterName = "go";
    trigger->ignoreLevelOfSuccess = trigger->ignoreShotType = true;
    trigger->AssetBundleStrSet();
    seen.bundle = trigger->AssetBundleStr();
    const Ref<platform::Animator> same = Dancer("Same", "Dance");
    const auto controller = same->controller();
    trigger->OnTriggerEnter(same->node()->parent()->Add<platform::BoxCollider>());
    seen.kept = same->controller() == controller;
    seen.parameter = same->GetBool("go");
    // No bundle of that name is on the device: the other controller stays.
    const Ref<AnimatorTrigger> second = Node::Create("Second")->Add<AnimatorTrigger>();
    second->e_AnimatorName = "Dance";
    second->ignoreLevelOfSuccess = second->ignoreShotType = true;
    second->AssetBundleStrSet();
    const Ref<platform::Animator> other = Dancer("Other", "Walk");
    const auto walk = other->controller();
    second->OnTriggerEnter(other->node()->parent()->Add<platform::BoxCollider>());
    seen.missing_bundle_keeps = other->controller() == walk;
  };
  Seen corner, counter;
  Show(R_SHORTCORNER, Chance(26, Result::ShotSaved, Shot::Head), 0, false, [&] { probe(corner); });
  Show(CTOC_COUNTER, Chance(0, Result::ShotSaved, Shot::Kick), 0, false, [&] { probe(counter); });
  EXPECT_EQ(corner.bundle, "animator_r_shortcorner");
  EXPECT_EQ(counter.bundle, "") << "a scene outside the table has no animator bundle";
  EXPECT_TRUE(corner.kept && corner.parameter) << "a controller of that name is kept and still gets the parameter";
  EXPECT_TRUE(corner.missing_bundle_keeps);
  // Every celebration shares one bundle.
  for (size_t row = 7; row <= 11; ++row)
    EXPECT_STREQ(AnimatorTrigger::ASSET_BUNDLE_NAME[row], "animator_goalperformance");
}

TEST_F(CutSceneDirector, AnAnimatorTriggerHandsOverItsTweensAndItsControllerOnceOnItsWing) {
  for (const int pattern : {5, 6}) {
    const bool mirrored = pattern == 6;
    const Ref<CutScene> director = Bind(Chance(pattern, Result::ShotSaved, Shot::Head));
    const Ref<AnimatorTrigger> trigger = Node::Create("Trigger")->Add<AnimatorTrigger>();
    trigger->ignoreLevelOfSuccess = trigger->ignoreShotType = true;
    trigger->useReverseAnimation = true;
    trigger->eParameterName = "near";
    trigger->eRevParameterName = "far";
    trigger->eAnimator = platform::AnimatorController::Parse(kTwoStates, "Given.anim");
    const auto turn = trigger->node()->Add<platform::StoredTween>();
    turn->kind = platform::TweenKind::RotateBy;
    turn->to = {10, 20, 30, 0};
    turn->seconds = 100;
    const auto move = trigger->node()->Add<platform::StoredTween>();
    move->kind = platform::TweenKind::MoveBy;
    move->to = {1, 2, 3, 0};
    move->seconds = 100;
    Step(2);
    EXPECT_FALSE(trigger->node()->Get<platform::Tween>()) << "the stored tweens do not play on the trigger";
    trigger->cutScene = director;

    const Ref<platform::Animator> first = Dancer("First", nullptr);
    const Ref<platform::Animator> second = Dancer("Second", nullptr);
    trigger->OnTriggerEnter(first->node()->parent()->Add<platform::BoxCollider>());
    trigger->OnTriggerEnter(second->node()->parent()->Add<platform::BoxCollider>());
    EXPECT_EQ(first->controller(), trigger->eAnimator);
    EXPECT_TRUE(first->animate_in_fixed_step);
    EXPECT_EQ(first->GetBool("far"), mirrored) << pattern;
    EXPECT_EQ(first->GetBool("near"), !mirrored) << pattern;
    EXPECT_FALSE(second->controller()) << "a trigger acts on the first body only";
    const auto given = first->node()->parent()->GetAll<platform::StoredTween>();
    ASSERT_EQ(given.size(), 2u);
    const platform::Vec4 turned = mirrored ? platform::Vec4(-10, -20, 30, 0) : platform::Vec4(10, 20, 30, 0);
    EXPECT_EQ(given[0]->to, turned) << pattern;
    EXPECT_EQ(turn->to, turned) << "the trigger keeps the turned amount";
    EXPECT_EQ(given[1]->to, platform::Vec4(1, 2, 3, 0)) << "only a turn is mirrored";
    EXPECT_EQ(first->node()->parent()->GetAll<platform::Tween>().size(), 2u) << "both play on the footballer";
    for (const auto& made : {first->node()->parent(), second->node()->parent(), trigger->node(), director->node()})
      made->Destroy();
    Step();
  }
}

TEST_F(CutScenes, AnAnimatedRigBorrowsAFootballerOfTheUsersTeamAndGivesHimBack) {
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  const Ref<Node> rig = Node::Create("Rig");
  rig->SetPosition({5, 0, 5});
  rig->SetRotation(platform::Quat(platform::Vec3(0, 1.5f, 0)));
  const Ref<AnimatorSetting> setting = rig->Add<AnimatorSetting>();
  setting->eID = 2;
  const Ref<Node> footballer = team->mFieldPlayers[2];
  const Ref<Node> home = footballer->parent();
  setting->SetPlayer(-1);
  EXPECT_EQ(setting->Held(), footballer) << "-1 keeps the authored index";
  EXPECT_EQ(footballer->parent(), rig);
  EXPECT_NEAR(glm::length(footballer->Position()), 0, 1e-4f) << "he stands at the world's origin";
  EXPECT_NEAR(glm::dot(footballer->Rotation(), rig->Rotation()), 1, 1e-4f);
  setting->SetPlayer(3);
  EXPECT_EQ(setting->Held(), footballer) << "one footballer at a time";
  setting->ReleasePlayer();
  EXPECT_EQ(footballer->parent(), home);
  EXPECT_FALSE(setting->Held());
  setting->SetPlayer(3);
  EXPECT_EQ(setting->eID, 3);
  EXPECT_EQ(setting->Held(), team->mFieldPlayers[3]);
  setting->ReleasePlayer();
  setting->SetKeeper();
  EXPECT_EQ(setting->Held(), team->mGoalKeeper);
  setting->ReleasePlayer();
  rig->Destroy();
  Step();
}

// The receiver of a timeline's events, called as a clip's events call it: by name, with a text argument.
TEST_F(CutScenes, ATimelineEventReceiverFollowsItsClipsEvents) {
  const Ref<Node> node = Node::Create("Timeline");
  const Ref<AnimatorTimelineEditorEvent> events = node->Add<AnimatorTimelineEditorEvent>();
  EXPECT_EQ(events->e_Caption.size(), 4u);
  EXPECT_EQ(events->e_Camera.size(), 8u);
  EXPECT_EQ(events->e_Motion.size(), 16u);
  events->e_Caption[1] = Node::Create("Caption")->Add<platform::Text>();
  for (const int camera : {0, 2}) events->e_Camera[camera] = Node::Create("Camera")->Add<platform::Camera>();
  events->e_Animator = Dancer("Dancer", "Moves");
  events->e_Motion[5] = Dancer("Extra", "Moves");

  const std::string close = TextDataManager::Change("MSG_COMMON_B_CLOSE");
  const struct {
    const char* handler;
    const char* argument;
    std::string caption;
    bool camera0;
    bool camera2;
  } steps[] = {
      {"PopupCaption_1", "MSG_COMMON_B_CLOSE", close, true, true},
      {"PopupCaption_3", "MSG_COMMON_B_CLOSE", close, true, true},  // An empty slot.
      {"SwitchCamera", "2", close, false, true},
      {"SwitchCamera", "8", close, false, true},  // Beyond the cameras.
      {"PopupCaption_1", "NO_SUCH_TEXT_KEY", "", false, true},
      {"SwitchCamera", "0", "", true, false},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(node->Send(step.handler, step.argument)) << step.handler;
    EXPECT_EQ(events->e_Caption[1]->text(), step.caption) << step.handler << " " << step.argument;
    EXPECT_EQ(events->e_Camera[0]->node()->active(), step.camera0) << step.handler << " " << step.argument;
    EXPECT_EQ(events->e_Camera[2]->node()->active(), step.camera2) << step.handler << " " << step.argument;
  }

  node->Send("ChangeAnim", "Dance");
  EXPECT_TRUE(events->e_Animator->IsIn("Dance"));
  StepSeconds(0.5f);
  node->Send("SetLoopFlag", "");
  node->Send("ChangeAnimIfLoopEnd", "Idle");
  EXPECT_TRUE(events->e_Animator->IsIn("Dance") && events->e_Animator->NormalizedTime() < 0.1f) << "played again";
  node->Send("ResetLoopFlag", "");
  node->Send("ChangeAnimIfLoopEnd", "Idle");
  EXPECT_TRUE(events->e_Animator->IsIn("Idle"));
  EXPECT_EQ(events->CurrentAnim(), "Idle");

  node->Send("SetChangeAnimIfInput", "Dance");
  node->Send("SetChangeSceneIfInput", "Top");
  EXPECT_TRUE(events->IsWaitInputAnim() && events->NextAnim() == "Dance");
  EXPECT_TRUE(events->IsWaitInputScene() && events->NextScene() == "Top");
  events->ResetNextAnim();
  events->ResetNextScene();
  EXPECT_FALSE(events->IsWaitInputAnim() || events->IsWaitInputScene());

  node->Send("SetTrigger", "jump");
  EXPECT_TRUE(events->e_Motion[5]->GetBool("jump"));
  EXPECT_FALSE(events->ChangeScene("NoSuchScene"));
  EXPECT_FALSE(SceneChanger::Instance()->IsSceneChanging()) << "a name of no scene changes nothing";
}

}  // namespace

namespace {

class AnimatedRigOutsideAMatch : public MatchTest {};

// Without the user's team a stand-in without a kit takes the part, and goes with the release.
TEST_F(AnimatedRigOutsideAMatch, LendsAStandInAndDestroysItAfterwards) {
  ASSERT_FALSE(TeamManager::FindPlayerTeam());
  const Ref<AnimatorSetting> setting = Node::Create("Rig")->Add<AnimatorSetting>();
  setting->SetPlayer(-1);
  const Ref<Node> stand_in = setting->Held();
  ASSERT_TRUE(stand_in);
  EXPECT_TRUE(stand_in->Get<PlayerAvatar::AvatarController>());
  EXPECT_EQ(stand_in->parent(), setting->node());
  setting->ReleasePlayer();
  Step(2);
  EXPECT_FALSE(stand_in) << "the stand-in goes with the release";
  EXPECT_FALSE(setting->Held());
}

}  // namespace

// As the window draws each frame of a chance: when a side's board gives way to the next footballer's, the frame shows
// the new board alone, never the two one over the other.
TEST_F(CutScenes, AtEachChangeOfABoardTheFrameDrawsTheNewOneAlone) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const auto chance = Chance(14, Result::Goaled, Shot::Kick);
  FinishSwitch();
  changer->DeleteScene(CutScene::mScene);
  game_->m_GameResult->FirstHalfResults.fill(chance);
  game_->m_CutSceneIndex = 0;
  game_->m_Is2ndHalf = game_->m_IsReplay = false;
  CutScene::mScene = CTOL_ONETWO;
  CutScene::sceneChange(CTOL_ONETWO);
  FinishSwitch();
  std::map<bool, const ShowingParameter*> last;
  int changes = 0;
  for (int frame = 0; frame < 20 * 32 && !SceneSkipButton::pushed; ++frame) {
    StepLooking([&] {
      std::map<bool, std::set<const ShowingParameter*>> drawn;
      for (const harness::Painted& each : harness::PaintedNow()) {
        if (const Ref<ShowingParameter> board = each.graphic->node()->GetInParents<ShowingParameter>())
          drawn[board->IsPlayerTeam()].insert(board.get());
      }
      for (const auto& [users, boards] : drawn) {
        EXPECT_EQ(boards.size(), 1u) << "frame " << frame << ": " << boards.size() << " boards of "
                                     << (users ? "the user's" : "the opponent's") << " side";
        if (std::exchange(last[users], *boards.begin()) != *boards.begin()) ++changes;
      }
    });
  }
  EXPECT_GE(changes, 4) << "the chance's boards came and went";
}
