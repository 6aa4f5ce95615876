/*
 * Runs a match half by half as coroutines. StartingGame finds the teams, resets or carries over
 * the result and starts playTheGame, which waits for the team manager, begins the half and hands
 * over to the client or the server routine. The client routine computes the half, has its motions
 * learnt and sends the start or save request of the game mode. ShowHalf later waits for the first
 * chance's scene and plays it. Giving up takes its own path, split by the same choice between
 * client and server. The steps share m_GameResult, m_Chances and the flags m_IsStarting, m_inGame
 * and m_messageErrorFlag.
 */
#include "match/engine/the_game.h"

#include <utility>
#include <vector>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_generator.h"
#include "avatar/render_player.h"
#include "avatar/stadium_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/finish_pattern.h"
#include "model/opponent_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

REGISTER_COMPONENT(TheGame);

namespace {

using GameMode = GameStateManager::GameMode;

bool IsRaid() { return GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Raid; }

// A zero turns the server's logic off for that match type, so the client computes it.
bool IsGameConstantOff(std::string_view name) { return GameConstantDataManager::Get(name)->intValue == 0; }

}  // namespace

bool TheGame::DestroyFinishPatternObjects() {
  for (const Ref<TheGame>& game : platform::World::FindAll<TheGame>()) {
    game->m_Chances = game->m_GameResult->FirstHalfResults = game->m_GameResult->SecondHalfResults = {};
  }
  return true;
}

void TheGame::DestroyMotion() { PlayerAvatar::AvatarController::DestroyMotion(); }

void TheGame::OnWake() { node()->KeepAcrossScenes(); }

void TheGame::OnDestroy() {
  m_ResultSceneMemberArray = {};
  removePlayersEvaluationLog();
}

// A half game is computed here whatever the mode. Four modes follow a constant, with one of its
// own for raids, and Arena needs none. Other modes go to the server routine, so Opening gets
// client logic only with mIsHalfGame set.
bool TheGame::isUseClientLogic() const {
  if (mIsHalfGame) return true;
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      return IsRaid() ? IsGameConstantOff("MATCH_TYPE_CAREER_RAID_ON_SERVER")
                      : IsGameConstantOff("MATCH_TYPE_CAREER_ON_SERVER");
    case GameMode::Cup:
      return IsGameConstantOff("MATCH_TYPE_CUP_ON_SERVER");
    case GameMode::Guild:
      return IsGameConstantOff("MATCH_TYPE_GUILD_ON_SERVER");
    case GameMode::FriendlyMatch:
      return IsGameConstantOff("MATCH_TYPE_FRIEND_ON_SERVER");
    case GameMode::Arena:
      return true;
    default:
      return false;
  }
}

void TheGame::StartingGame(StartGameCallback callback) {
  if (!TakeTeams()) return;
  SetUpOpponentRoles();
  // Sets the flag and reads its old value in one step, so a repeated call stops here and the first
  // callback stays in place.
  if (std::exchange(m_IsStarting, true)) return;
  m_startGame = std::move(callback);

  if (const auto& user = GameStateManager::mUserData.mValue()) m_GameResult->userLanguageID = user->language_id;
  if (!m_Is2ndHalf) {
    ResetMatch();
  } else if (!m_messageErrorFlag) {
    // After a failed save the scores are already the final ones, and the board keeps those of half time.
    m_GameResult->playerTeamScoreInCutScenes = m_GameResult->playerTeamScore;
    m_GameResult->opposingTeamScoreInCutScenes = m_GameResult->opposingTeamScore;
  }
  m_ResultSceneMemberArray = {};
  // After a failed save the half already played must be kept for the new report, so no chances are
  // set up. playTheGame and the client routine skip their computing on the same flag.
  if (!m_messageErrorFlag) SetUpChances();
  StartTask(playTheGame());
}

bool TheGame::TakeTeams() {
  m_PlayerTeam = TeamManager::FindPlayerTeam();
  m_OpposingTeam = TeamManager::FindOpposingTeam();
  return m_PlayerTeam && m_OpposingTeam;
}

// Needs the team that TakeTeams found. An NPC club brings its roles in its own source, a user's
// team in its user_team, and a team with neither gets ROLE_NONE for all six.
void TheGame::SetUpOpponentRoles() {
  Team& team = *m_OpposingTeam;
  if (team.mUserOrNPC == OpponentType::NpcTeam && team.mNpcTeamSource) {
    team.SetupRole(team.mNpcTeamSource);
  } else if (team.mTeamSource && team.mTeamSource->user_team) {
    team.SetupRole(team.mTeamSource->user_team);
  } else {
    constexpr int kNobody = TeamDefine::ROLE_NONE;
    team.SetupRole(kNobody, kNobody, kNobody, kNobody, kNobody, kNobody);
  }
}

Task TheGame::playTheGame() {
  m_inGame = true;
  platform::Device::SetKeepAwake(true);
  GameStateManager::mInstance()->SetProgressActive(false);
  GameStateManager::mInstance()->SetLoadingCircle(true);
  co_await platform::Until([] { return TeamManager::GetInstance()->IsTeamManagerSettingFinishWithModel(); });
  if (RenderPlayer::IsExistInstance()) RenderPlayer::mInstance()->ClearRequest();

  if (!m_messageErrorFlag) BeginHalf();
  // The flag drops only after the chosen routine has ended, which is what PlayAgain waits for.
  co_await (isUseClientLogic() ? playTheGameUseClientLogic() : playTheGameUseServerLogic());
  m_inGame = false;
  co_await platform::NextFrame();
  GameStateManager::mInstance()->SetLoadingCircle(false);
}

Task TheGame::playTheGameUseClientLogic() {
  if (!m_messageErrorFlag) {
    if (!mIsHalfGame) co_await platform::NextFrame();
    ComputeHalf();
  }
  // Only the first chance's scene is requested, early, so that it loads while the report is under
  // way. ShowHalf waits for it.
  MatchHooks::LoadChanceScene::Ask(m_Chances[0]->m_FinishPatternID);
  // The first half readies the cut-scenes before its request. For the second,
  // playTheGameSecondHalf does so when it is shown.
  if (m_Is2ndHalf) {
    m_GameResult->SetStatsData();
    LearnHalfMotions();
    SendSaveRequest();
  } else {
    PrepareCutScenes();
    LearnHalfMotions();
    SendStartRequest();
  }
  co_await platform::NextFrame();
}

void TheGame::SendStartRequest() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      return startCareerMatch(m_PlayerTeam);
    case GameMode::Cup:
      return startCupMatch(m_PlayerTeam);
    case GameMode::Guild:
      return startGuildCupMatch(m_PlayerTeam);
    case GameMode::FriendlyMatch:
      return startFriendlyMatch();
    case GameMode::Arena:
      return startArenaMatch(m_PlayerTeam);
    default:
      return;
  }
}

// Opening sends nothing and shows its second half straight away. A mode outside the list starts
// over through PlayAgain.
void TheGame::SendSaveRequest() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      return saveDummyCareerMatch(m_PlayerTeam);
    case GameMode::Cup:
      return saveCupMatch(m_PlayerTeam);
    case GameMode::Guild:
      return saveGuildCupMatch(m_PlayerTeam);
    case GameMode::FriendlyMatch:
      return saveFriendlyMatch();
    case GameMode::Arena:
      return saveArenaMatch(m_PlayerTeam);
    case GameMode::Opening:
      StartTask(playTheGameSecondHalf());
      return;
    default:
      return startDummyFirstHalfScene();
  }
}

// A mode that has nobody to report to plays again. The running routine must end first.
void TheGame::startDummyFirstHalfScene() { StartTask(PlayAgain()); }

// Starts playTheGame directly, as StartingGame would return at once while m_IsStarting is set.
Task TheGame::PlayAgain() {
  co_await platform::While([this] { return m_inGame; });
  if (!TakeTeams()) co_return;
  ResetMatch();
  SetUpChances();
  StartTask(playTheGame());
}

// The callback must be stored before the request is made, since a mode without a give-up request
// calls it straight away with null.
bool TheGame::GiveUp(GiveUpAfterCallback callback) {
  if (!callback) return false;
  m_giveupAfter = std::move(callback);
  SetGiveUpData();
  if (GameStateManager::mGameMode == GameMode::Guild)
    m_sendParam_PlayerPossessionCnt = m_sendParam_OpponentPossessionCnt = 0;
  isUseClientLogic() ? GiveUpClient() : GiveUpServer();
  return true;
}

void TheGame::GiveUpClient() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      return IsRaid() ? giveUpCareerRaidClient() : giveUpCareerClient();
    case GameMode::Cup:
      return giveUpCupClient();
    case GameMode::Guild:
      return giveUpGuildClient();
    case GameMode::Arena:
      return giveUpArenaClient();
    default:
      m_giveupAfter(nullptr);
  }
}

// Arena has no case here because isUseClientLogic is true for it, which leads to GiveUpClient.
void TheGame::GiveUpServer() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      return IsRaid() ? giveUpCareerRaidServer() : giveUpCareerServer();
    case GameMode::Cup:
      return giveUpCupServer();
    case GameMode::Guild:
      return giveUpGuildServer();
    default:
      m_giveupAfter(nullptr);
  }
}

void TheGame::PrepareCutScenes() {
  TeamManager::ResetAnimationState();
  TeamManager::ReadyForCutScene();
  MatchHooks::OnChanceScenesReady::Run();
  Sound::Play(Sound::BGM::ID_003, true);
  GameStateManager::mIsStartGame = false;
}

// Unlike the second half, this one does not ready the cut-scenes itself: the client routine has
// done so before its request.
Task TheGame::playTheGameFirstHalf() { co_await ShowHalf(m_GameResult->FirstHalfResults[0]->m_FinishPatternID); }

Task TheGame::playTheGameSecondHalf() {
  PrepareCutScenes();
  co_await ShowHalf(m_GameResult->SecondHalfResults[0]->m_FinishPatternID);
}

void TheGame::LearnHalfMotions() {
  PlayerAvatar::AvatarController::LoadMotion2();
  m_motionsLearnt = true;
}

// The cut-scene director plays the other four chances.
Task TheGame::ShowHalf(int first_pattern_id) {
  // Reads and clears the flag, so motions learnt early count for one half only. Otherwise the
  // motion scene has to play to its end first.
  if (!std::exchange(m_motionsLearnt, false)) co_await MatchHooks::PlayHalfMotions::Ask();
  const SceneName scene = MatchHooks::ChanceSceneName::Ask(first_pattern_id);
  co_await platform::Until([scene] { return SceneChanger::Instance()->IsLoaded(scene); });
  // Avatars and stadium have to be there before the scene plays, as its set-up turns the stadium
  // to suit the chance.
  PlayerAvatar::AvatarGenerator::Instance()->ForceGenerateAll();
  StadiumManager::SetActive(true);
  MatchHooks::PlayChanceScene::Ask(first_pattern_id);
}
