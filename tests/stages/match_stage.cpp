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
  void OnWake() override {
    earlier_home_ = platform::Device::Home();
    platform::Device::SetHome(home_.emplace().Path());
    harness::LoadSampleTables();
    InstallAvatarBundles();
    Game::RegisterScenes();
    StartTask(Play());
  }

  void OnDestroy() override {
    platform::Device::SetHome(earlier_home_);
    home_.reset();
  }

  static void Lend(const Team& from, const Ref<Team>& to, int kit) {
    harness::LendTeam(from, to);
    int look = kit * 5;
    for (const auto& player : to->Players()) {
      const Ref<Node> object = player->node();
      if (!object->Get<platform::BoxCollider>()) TeamManager::AddCollider(object);
      const int number = player->node() == to->mGoalKeeper ? 1 : 2 + look % 9;
      const auto avatar = PlayerAvatar::AvatarController::Create(SampleAvatar(look++, number, kit), true, false);
      avatar->node()->SetParent(object);
      avatar->node()->SetLocalPosition({0, 0, 0});
      player->AvatarCtrl(avatar);
    }
  }

  Task Play() {
    GameStateManager::mInstance();
    TeamManager::GetInstance();
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    const Ref<Team> users = BuildTeam(NpcClubDataManager::Get(25), TeamDefine::TEAM::PLAYER);
    const Ref<Team> opponents = BuildTeam(NpcClubDataManager::Get(18), TeamDefine::TEAM::OPPOSE);
    Lend(*users, TeamManager::FindPlayerTeam(), 0);
    Lend(*opponents, TeamManager::InstantiateNPCTeam(NpcClubDataManager::Get(18), opponents->mFormationID), 1);
    const Ref<TheGame> game = Node::Create("TheGame")->Add<TheGame>();
    game->m_PlayerTeam = TeamManager::FindPlayerTeam();
    game->m_OpposingTeam = TeamManager::FindOpposingTeam();
    game->m_StadiumID = 14;
    game->m_LeagueName = "Friendly";
    game->ResetMatch();
    game->PlayHalf();
    game->m_Is2ndHalf = true;
    game->PlayHalf();
    game->m_Is2ndHalf = false;
    game->m_IsReplay = true;
    game->m_CutSceneIndex = 0;
    TeamManager::ReadyForCutScene();
    CutScene::isGoalScene = false;
    const int first = game->m_GameResult->FirstHalfResults[0]->m_FinishPatternID;
    CutScene::LoadScene(first);
    co_await LoadMotionScene::PlayTheScene();
    const SceneName scene = CutScene::GetSceneName(first);
    co_await platform::Until([scene] { return SceneChanger::Instance()->IsLoaded(scene); });
    PlayerAvatar::AvatarGenerator::Instance()->ForceGenerateAll();
    StadiumManager::SetActive(true);
    CutScene::PlayLoadedScene(first);
  }

  std::string earlier_home_;
  std::optional<platform::TemporaryFolder> home_;

  COMPONENT(MatchStage)
};

REGISTER_COMPONENT(MatchStage);

}  // namespace
