#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_changer.h"
#include "match/engine/match_simulation.h"
#include "match/engine/player_game_back_up_data.h"
#include "platform/base/hooks.h"
#include "platform/scene/component.h"

struct CupHelper;
struct MatchRequestData;
class Player;
namespace Network {
class Message;
enum class StatusCode;
}  // namespace Network

// The running match. It lives across scenes from the pre-match screen to the result, and takes each half through
// computing, reporting and showing. The rules are MatchSimulation's; the requests are in match/session/.
// How a match shows its chances, which the cut-scenes add: the scene of a chance is loaded, then the halves' motions
// play, and the first chance's scene plays once it is loaded. The cut-scenes also hear when a half's scenes begin.
namespace MatchHooks {
using LoadChanceScene = Answer<struct ChanceSceneLoad, void, int>;
using OnChanceScenesReady = Hook<struct ChanceScenesReady>;
using PlayHalfMotions = Answer<struct HalfMotions, Task>;
using ChanceSceneName = Answer<struct ChanceScene, SceneChanger::SceneName, int>;
using PlayChanceScene = Answer<struct ChanceScenePlay, void, int>;
}  // namespace MatchHooks

class TheGame : public platform::Component, public MatchSimulation {
 public:
  MEMBER_ENUM(MatchType, FriendlyMatch, RepresentationGame, RegulationRepresentationGame, CareerMatch, CareerRaidMatch,
              GuildMatch, ArenaMatch);

  // The message is null when there is no reply to pass on. What they return, the request's completion returns.
  using StartGameCallback = std::function<bool(bool result, Network::Message* message)>;
  using GiveUpAfterCallback = std::function<bool(Network::Message* message)>;

  static bool DestroyFinishPatternObjects();
  static void DestroyMotion();

  // Starts the match or its second half. Ignored while `m_IsStarting` is set, which a successful start leaves set.
  void StartingGame(StartGameCallback callback);
  // False without a callback.
  bool GiveUp(GiveUpAfterCallback callback);
  bool isUseClientLogic() const;

  // The user's line-up for a request: the plain one leaves helpers out, the cup one keeps them.
  static MatchRequestData getMatchRequest(const Ref<Team>& team);
  static MatchRequestData getCupMatchRequest(const Ref<Team>& team);

  void OnWake() override;
  void OnDestroy() override;

  // Set by the match screen.
  MatchType m_MatchType = MatchType::FriendlyMatch;
  int m_StadiumID = 0;
  std::string m_LeagueName;
  std::vector<std::shared_ptr<CupHelper>> m_CupHelpers;

  // The cut-scene director's.
  bool m_IsReplay = false;
  int m_CutSceneIndex = 0;
  // The result scene was reached by skipping every scene before it: the player asked to get on.
  bool m_IsResultSkippedTo = false;
  std::array<Ref<Node>, 17> m_ResultSceneMemberArray;

  std::string m_TransactionKey;
  bool m_IsStarting = false;
  bool m_messageErrorFlag = false;  // The save failed: the next start sends the same report again.

 private:
  bool TakeTeams();
  void SetUpOpponentRoles();
  Task playTheGame();
  Task playTheGameUseClientLogic();
  void SendStartRequest();
  void SendSaveRequest();
  void startDummyFirstHalfScene();
  Task PlayAgain();
  void GiveUpClient();
  void GiveUpServer();
  static void PrepareCutScenes();
  Task playTheGameFirstHalf();
  Task playTheGameSecondHalf();
  Task ShowHalf(int first_pattern_id);
  // The footballers learn the half's motions while the half's report is on its way to the server, so that its answer
  // finds them ready and the half is shown at once.
  void LearnHalfMotions();

  // The requests.
  Task playTheGameUseServerLogic();
  void startCareerMatch(const Ref<Team>& team);
  void startCupMatch(const Ref<Team>& team);
  void startGuildCupMatch(const Ref<Team>& team);
  void startFriendlyMatch();
  void startArenaMatch(const Ref<Team>& team);
  void saveDummyCareerMatch(const Ref<Team>& team);
  void saveCupMatch(const Ref<Team>& team);
  void saveGuildCupMatch(const Ref<Team>& team);
  void saveFriendlyMatch();
  void saveArenaMatch(const Ref<Team>& team);
  void giveUpCareerClient();
  void giveUpCareerRaidClient();
  void giveUpCupClient();
  void giveUpGuildClient();
  void giveUpArenaClient();
  void giveUpCareerServer();
  void giveUpCareerRaidServer();
  void giveUpCupServer();
  void giveUpGuildServer();

  // Completions of the requests.
  bool startTheGameCallback(Network::Message& message);
  bool startTheGameErrorCallback(Network::Message& message, Network::StatusCode status);
  bool saveTheGameCallbackMessage(Network::Message& message);
  bool startTheGameCallback_UseServerLogic(Network::Message& message);
  bool saveTheGameCallback_UseServerLogic(Network::Message& message);
  bool FailedRequest(Network::Message& message, bool is_save) { return FailedRequest(&message, is_save); }
  // Without a reply: the request could not be sent.
  bool FailedRequest(Network::Message* message, bool is_save);
  bool CallbackMessageGiveUpCareer(Network::Message& message);
  bool CallbackMessageGiveUpCareerRaid(Network::Message& message);
  bool CallbackMessageGiveUpCupClient(Network::Message& message);
  bool CallbackMessageGiveUpCupServer(Network::Message& message);
  bool CallbackMessageGiveUpGuildClient(Network::Message& message);
  bool CallbackMessageGiveUpArenaClient(Network::Message& message);
  bool CallbackMessage(Network::Message& message);
  bool AfterGiveUp(Network::Message& message);

  StartGameCallback m_startGame;
  GiveUpAfterCallback m_giveupAfter;
  bool m_inGame = false;
  bool m_motionsLearnt = false;

  COMPONENT(TheGame, OPTIONAL(mIsHalfGame, mIsNoneSkill, mIsEmitShotAndGoal))
};
