// A whole match shown as cut scenes, between two sample clubs, without a server or the match screens.

#include <optional>
#include <string>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_generator.h"
#include "avatar/stadium_manager.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_controls.h"
#include "match/presentation/load_motion_scene.h"
#include "model/player.h"
#include "model/team_builder.h"
#include "model/team_manager.h"
#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "tests/stages/sample_avatars.h"
#include "tools/harness/content.h"
#include "tools/harness/sample_match.h"

namespace {

// Plays both halves of a match between NPC clubs 25 and 18 straight through, as a replay does.
class MatchStage : public platform::Component {
 protected:
  // The home moves to a temporary folder before anything is loaded or installed, so that whatever
  // is looked up under it afterwards stays out of the real one. Play starts last, as it needs the
  // tables, bundles and scenes.
  void OnWake() override {
    earlier_home_ = platform::Device::Home();
    platform::Device::SetHome(home_.emplace().Path());
    harness::LoadSampleTables();
    InstallAvatarBundles();
    Game::RegisterScenes();
    StartTask(Play());
  }

  // Puts the earlier home back before letting go of the folder, so that the device is not left
  // pointing at a folder that is gone.
  void OnDestroy() override {
    platform::Device::SetHome(earlier_home_);
    home_.reset();
  }

  // Once the team is lent, each footballer of `to` gets a collider, if he has none, and an avatar
  // dressed in `kit`.
  static void Lend(const Team& from, const Ref<Team>& to, int kit) {
    harness::LendTeam(from, to);
    // The second club starts five looks further on, so that footballers in the same place differ:
    // 0, 1, 2 against 5, 6, 7.
    int look = kit * 5;
    for (const auto& player : to->Players()) {
      const Ref<Node> object = player->node();
      if (!object->Get<platform::BoxCollider>()) TeamManager::AddCollider(object);
      // Outfield numbers run from 2 to 10 and then repeat: look 5 gives 7, look 9 gives 2. They
      // leave out 1 and 12, which SampleAvatar would dress as keepers.
      const int number = player->node() == to->mGoalKeeper ? 1 : 2 + look % 9;
      const auto avatar = PlayerAvatar::AvatarController::Create(SampleAvatar(look++, number, kit), true, false);
      // In the game the footballer and his avatar share a node: his model hangs right below him.
      for (const Ref<Node>& model : avatar->node()->Children()) model->SetParent(object);
      avatar->node()->SetParent(object);
      avatar->node()->SetLocalPosition({0, 0, 0});
      player->AvatarCtrl(avatar);
    }
  }

  // OnWake starts this, so a derived stage changes the show by overriding it. The scene has to be
  // loaded before its avatars are generated and it is played, hence the wait.
  virtual Task Play() {
    co_await SetUpMatch();
    const int first = game_->m_GameResult->FirstHalfResults[0]->m_FinishPatternID;
    CutScene::LoadScene(first);
    const SceneName scene = CutScene::GetSceneName(first);
    co_await platform::Until([scene] { return SceneChanger::Instance()->IsLoaded(scene); });
    PlayerAvatar::AvatarGenerator::Instance()->ForceGenerateAll();
    StadiumManager::SetActive(true);
    CutScene::PlayLoadedScene(first);
  }

  std::string earlier_home_;
  std::optional<platform::TemporaryFolder> home_;

 protected:
  // The match, with both halves computed, ready to be shown.
  Task SetUpMatch() {
    GameStateManager::mInstance();
    TeamManager::GetInstance();
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    const Ref<Team> users = BuildTeam(NpcClubDataManager::Get(25), TeamDefine::TEAM::PLAYER);
    const Ref<Team> opponents = BuildTeam(NpcClubDataManager::Get(18), TeamDefine::TEAM::OPPOSE);
    Lend(*users, TeamManager::FindPlayerTeam(), 0);
    Lend(*opponents, TeamManager::InstantiateNPCTeam(NpcClubDataManager::Get(18), opponents->mFormationID), 1);
    game_ = Node::Create("TheGame")->Add<TheGame>();
    game_->m_PlayerTeam = TeamManager::FindPlayerTeam();
    game_->m_OpposingTeam = TeamManager::FindOpposingTeam();
    game_->m_StadiumID = 14;
    game_->m_LeagueName = "Friendly";
    game_->ResetMatch();
    // The second-half flag tells the two PlayHalf calls apart. It is then turned back, with the
    // cut-scene index at 0, so that the showing starts from the first half.
    game_->PlayHalf();
    game_->m_Is2ndHalf = true;
    game_->PlayHalf();
    game_->m_Is2ndHalf = false;
    game_->m_IsReplay = true;
    game_->m_CutSceneIndex = 0;
    TeamManager::ReadyForCutScene();
    CutScene::isGoalScene = false;
    co_await LoadMotionScene::PlayTheScene();
    PlayerAvatar::AvatarGenerator::Instance()->ForceGenerateAll();
  }

  Ref<TheGame> game_;

  COMPONENT(MatchStage)
};

REGISTER_COMPONENT(MatchStage);

// Every cut scene in turn, with outcomes and wings that vary from one to the next: `first` to `last` of the list.
class CutSceneGallery : public MatchStage {
  // Computes a real match once, then overwrites its chances for each case and waits for the skip
  // button before going on.
  Task Play() override {
    co_await SetUpMatch();
    using Result = FinishPattern::Result;
    using enum SceneChanger::SceneName;
    struct Case {
      SceneName scene;
      int pattern;
      Result outcome;
    };
    std::vector<Case> cases;
    const Result outcomes[] = {Result::Goaled, Result::ShotSaved, Result::ShotFailed};
    const int patterns[] = {0, 1, 2, 3, 4, 5, 8, 9, 11, 13, 15, 18, 19, 21, 24, 26, 27, 30, 31, 33, 36, 37, 39, 41, 44};
    // Outcomes go round by position: pattern 0 is a goal, 1 a save, 2 a miss, 3 a goal again.
    for (size_t i = 0; i < std::size(patterns); ++i) {
      const Result outcome = patterns[i] == 3 && i % 3 == 2 ? Result::Goaled : outcomes[i % 3];
      cases.push_back({CutScene::GetSceneName(patterns[i]), patterns[i], outcome});
    }
    for (const auto scene : {L_FREEKICK, SHORTRANGE_FREEKICK, PENALTYKICK, L_INDIRECT_FREEKICK})
      cases.push_back({scene,
                       scene == PENALTYKICK           ? 11
                       : scene == L_INDIRECT_FREEKICK ? 27
                       : scene == L_FREEKICK          ? 101
                                                      : 102,
                       Result::Goaled});
    cases.push_back({FOUL, 101, Result::Goaled});
    cases.push_back({FOULNEARPENALTYAREA, 102, Result::Goaled});
    for (const auto scene : {PERFORMANCE_COLLECTBALL, PERFORMANCE_HEAD_SLIDING, PERFORMANCE_KNEE_SLIDING,
                             PERFORMANCE_OVERLAP, PERFORMANCE_VICTORY_POSE})
      cases.push_back({scene, 5, Result::Goaled});
    for (const auto scene : {RESULT_WIN, RESULT_DRAW, RESULT_LOSE}) cases.push_back({scene, 0, Result::ShotSaved});

    // This refers to the array slot, which `fill` below replaces. From the second round on, the
    // copy is therefore made from the previous chance, so a field that varies by case must be set
    // each time.
    const auto& template_chance = game_->m_GameResult->FirstHalfResults[0];
    for (int index = first; index <= last && index < static_cast<int>(cases.size()); ++index) {
      const Case& shown = cases[index];
      co_await platform::While([] { return SceneChanger::Instance()->IsSceneChanging(); });
      SceneChanger::Instance()->DeleteScene(CutScene::mScene);
      auto chance = std::make_shared<FinishPattern>(*template_chance);
      chance->m_FinishPatternID = shown.pattern;
      // Penalties and indirect free kicks count as fouled here; how the kick itself ended goes
      // into the two result fields set next.
      chance->m_LevelOfSuccess =
          shown.scene == PENALTYKICK || shown.scene == L_INDIRECT_FREEKICK ? Result::Fouled : shown.outcome;
      chance->m_Result_PK = chance->m_Result_IndirectFK = shown.outcome;
      // The short-range free kick has a run-up for each of its two kicks, and plays nothing for a header.
      chance->m_WhichTypeOfShot =
          shown.scene == SHORTRANGE_FREEKICK ? FinishPattern::ShotType::ShortRangeFK : FinishPattern::ShotType::Head;
      chance->m_IsPlayerTeamOffence = index % 2 == 0;
      chance->m_SkillEmitData = {};
      if (!chance->Shooter_PK()) chance->m_Shooter_PKID = chance->GetPlayerRoleID(FinishPattern::PlayerRole::Shooter);
      // Each slot of both halves holds the same chance, so the half and index chosen below find it
      // wherever they point.
      game_->m_GameResult->FirstHalfResults.fill(chance);
      game_->m_GameResult->SecondHalfResults.fill(chance);
      // Depends on the order of the enum: whatever lies from RESULT_DRAW to RESULT_WIN is a result
      // scene, shown from index 5 of the second half.
      const bool result_scene = shown.scene >= RESULT_DRAW && shown.scene <= RESULT_WIN;
      game_->m_Is2ndHalf = result_scene;
      game_->m_CutSceneIndex = result_scene ? 5 : 0;
      game_->m_GameResult->result = shown.scene == RESULT_WIN    ? GameResult::Result::WIN
                                    : shown.scene == RESULT_DRAW ? GameResult::Result::Draw
                                                                 : GameResult::Result::Loss;
      CutScene::isGoalScene = shown.scene >= PERFORMANCE_COLLECTBALL;
      if (CutScene::isGoalScene) {
        // The goal that the celebration follows, counted as the goal scene counts it.
        GameResult& result = *game_->m_GameResult;
        // Even indexes attack for the user's team. PERFORMANCE_COLLECTBALL is case 31, so there
        // the opponents lead 1-0 and their first scorer is this chance's shooter.
        const bool users = chance->m_IsPlayerTeamOffence;
        (users ? result.playerTeamScoreInCutScenes : result.opposingTeamScoreInCutScenes) = 1;
        (users ? result.opposingTeamScoreInCutScenes : result.playerTeamScoreInCutScenes) = 0;
        (users ? result.playerTeamScoredPlayer : result.opposingTeamScoredPlayer)[0] = chance->m_ShooterID;
      }
      // Also read by the DeleteScene call at the top of the next round.
      CutScene::mScene = shown.scene;
      CutScene::sceneChange(shown.scene);
      StadiumManager::SetActive(true);
      co_await platform::Seconds(1);
      co_await platform::Until([] { return SceneSkipButton::pushed; });
      co_await platform::Seconds(0.3f);
    }
  }

  // Indexes into the case list, both inclusive. The list has 39 entries: 0-24 patterns, 25-28 free
  // kicks and the penalty, 29-30 fouls, 31-35 celebrations, 36-38 results. The default `last` lies
  // past the end and so means all the rest.
  int first = 0;
  int last = 99;

  COMPONENT(CutSceneGallery, OPTIONAL(first, last))
};

REGISTER_COMPONENT(CutSceneGallery);

}  // namespace
