#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_changer.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_result.h"
#include "model/team.h"
#include "platform/scene/component.h"

class TheGame;
class Player;
class ScreenFadeInOut;
class ShowingParameter;
class SuccessRateController;
namespace platform {
class Text;
class Image;
class RawImage;
}  // namespace platform

// The director of one chance's scene, and the base of every pattern, set-piece, celebration and result script. It binds
// the scene to the running match, casts and places the footballers, keeps what the triggers read and write, and chains
// the scenes of a match (cut_scene_sequence.cpp). It only ever shows what the match engine decided.
class CutScene : public platform::Component {
 public:
  using CutSceneType = ::CutSceneType;
  using PlayerRole = FinishPattern::PlayerRole;
  MEMBER_ENUM(Progress, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10);
  MEMBER_ENUM(Commentary, Initiate, Intercept, Receive1stPass, LastPass, LastPassCut, ReceiveLastPass, Shot, ShotFailed,
              Fauled, ShotSaved, ShotCleared, Get2ndBall, Goaled);
  MEMBER_ENUM(SE, BALL_KICK_HIGH, BALL_KICK_MIDDLE, BALL_KICK_LOW, PUNCHING, SAVE, WHISTLE, BOOING_OR_CHEERING_FOR_GOAL,
              BOOING_OR_CHEERING_FOR_SAVING, CHEERING_FOR_PROMOTION);

  // One extra footballer that a scene asks for.
  struct OutherPlayerSelection {
    PlayerRole playerRole = PlayerRole::Dummy;
    Team::Roles positionRole = Team::Roles::All;
    Team::Roles revPositionRole = Team::Roles::All;
    int order = 0;  // 0 random, 1 in the team's order, 2 in reverse order.
    int revOrder = 0;
    bool isOffenceTeam = true;

    RECORD(OutherPlayerSelection, FIELDS(playerRole),
           OPTIONAL(positionRole, revPositionRole, order, revOrder, isOffenceTeam))
  };

  static constexpr const char* DEFAULT_FIELD_PLAYER_LAYER = "Field Player";
  static constexpr float PARAM_BOARD_ACTIVE_TIME = 1.4f;
  static constexpr float PARAM_BOARD_MOVE_SPEED = 20;
  static constexpr float PARAM_BOARD_ELAPSED_TIME_THRESHOLD = 0.6f;
  static constexpr int MATCH_TIME = 90;
  static constexpr int kCommentaries = 13;
  static constexpr int kParameterKinds = 18;
  // What the sequence and the boards need to know of a script.
  MEMBER_ENUM(Script, Other, Foul, FoulNearPenaltyArea, FarSideVolley, ShortRangeFreeKick);

  // The scene of a pattern id, and the cut scenes' range of scene names.
  static SceneName GetSceneName(int scene_id);
  // The director of the scene that holds that node.
  static Ref<CutScene> Of(const Ref<Node>& inside);
  static bool IsCutScene(SceneName scene);

  // Sequence (cut_scene_sequence.cpp).
  static void LoadScene(int sceneID);
  static void DeleteLoadScene();
  static void PlayLoadedScene(int sceneID);
  static void sceneChange(SceneName name);
  static Task PlayTheScene(int sceneID);
  static Task HideAllPlayers();
  // The wait that HideAllPlayers gives the cleared pitch before the scene changes.
  static constexpr float kClearedPitchWait = 0.25f;
  // HideAllPlayers' first step: every footballer parked above the pitch, hidden and cleaned, and no shadows.
  static void ParkAllPlayers();
  // A transition's HideAllPlayers: the pitch is cleared at once, and the transition goes on to the next scene at once,
  // which starts behind the black through the pitch's wait and takes its marks once that is over (WaitForThePitch).
  static Task ClearThePitch();
  // Whether the pitch that the last transition cleared is still in its wait.
  static bool ThePitchWaits();
  // The rest of the pitch's wait, then a frame, as HideAllPlayers ends.
  static Task PitchWait();
  // Deletes the scene now shown and switches to `scene` once the pitch is cleared, then waits for the pitch.
  static Task SwitchToAfterThePitch(SceneName scene);
  static Task DestroyEffect();
  static void CleanAvatarComponent(const Ref<Player>& player);

  Task GoToNextScene();
  Task SkipAllScenes();
  Task Replay();
  Task RunningAfterGoal();
  Task StartPK();
  Task StartIndirectFreeKick();
  Task ShortRangeFK();
  Task LongRangeFK();
  Task StartResultScene();
  Task EndCutScene();
  Task EndGame();
  bool CanTransitToPenaltyKickScene() const;
  bool CanTransitToIndirectFreeKickScene() const;
  SceneName getGoalPerformanceSceneName();
  // The celebration of this scene's goal, chosen once for its chance as if the goal had counted: the exit makes it
  // ready behind the curtain, and the goal is celebrated with it.
  SceneName CelebrationAhead() const;
  // The one transition that the end of this scene starts, by its script and its outcome.
  Task NextSceneByOutcome();
  // The scene that NextSceneByOutcome, or with `skip_all` SkipAllScenes, switches to, for it to be made ready behind
  // the black before: for a goal, the celebration that it will have.
  SceneName SceneAfterThis(bool skip_all) const;

  // The director's own virtual operations, in their order.
  virtual int GetCutSceneID();
  virtual bool GetReverseFlag();
  virtual Script ScriptKind() const { return Script::Other; }
  bool IsFoulScript() const { return ScriptKind() == Script::Foul || ScriptKind() == Script::FoulNearPenaltyArea; }
  bool IsFarSideVolleyScript() const { return ScriptKind() == Script::FarSideVolley; }

  void GetTheResult(int index);
  void SetStadium();
  void GetParameterName();
  void ShowWhenItHappend();
  std::shared_ptr<::GameResult> GameResult() const;
  Task PrecacheFont();
  void SetBallEffectObj(const Ref<Node>& effect) { m_ballEffect = effect; }
  Ref<Node> GetBallEffect() const { return m_ballEffect; }
  void DestroyBallEffect();
  Ref<Node> SceneCamera() const { return sceneCamera; }
  // The name that boards give a footballer: his own name only where the viewer can read it.
  std::string ShownNameOf(const Ref<Node>& footballer) const;
  // The commentary line, of a slot of the script.
  void ShowCommentaryText(Commentary slot);

  // Success rate (success_rate.cpp).
  void UpdateSuccessRate(FinishPattern::SuccessRateType type, int attack_step);
  void UpdateSuccessRate(int rate);

  // Boards (parameter_board.cpp).
  bool AddParamBoard(const Ref<ShowingParameter>& board);
  static bool equalParamBoards(const Ref<ShowingParameter>& board_a, const Ref<ShowingParameter>& board_b);
  void RemoveParamBoard(const Ref<ShowingParameter>& board);
  void ClearParamBoardsAtCameraChange();
  void ClearParamBoards();

  // Casting and placing (cut_scene_casting.cpp).
  void SelectMobPlayer(CutSceneType type);
  Ref<Node> SelectAttacker(int role_ID, int order);
  Ref<Node> SelectDefender(int role_ID, int order);
  void SetMobPlayer(PlayerRole role, const Ref<Node>& player);
  Ref<Node> GetMobPlayer(PlayerRole role) const;
  void SelectResultMobPlayer();
  void Positioning(bool rotate);
  void makeFaceLookTeamPlayers(const Ref<Team>& team, PlayerAvatar::AvatarDefine::FaceLookType look);
  void makeFaceLookByOffenseOrDefense(PlayerAvatar::AvatarDefine::FaceLookType offense,
                                      PlayerAvatar::AvatarDefine::FaceLookType defense);
  void makeFaceLookByWinOrLose(::GameResult::Result result);
  void makeFaceLookToNormal();
  void AddScore();
  Ref<Node> GetScoredPlayer() const;
  void SetScoredShooterAndSwapRole();
  // The slot of a role, or null for Dummy and Max.
  Ref<Node>* RoleSlot(PlayerRole role);
  // Whether `team` is the user's: the side for scores, sounds and boards.
  bool IsPlayerTeamAttacking() const { return team && team == playerTeam; }

  void OnWake() override;
  void OnStart() override;
  // The script's start has cast and placed everybody.
  bool StartDone() const { return m_startDone; }
  // The script has done its start but for the places, and waits for the pitch's wait to end before everybody takes
  // his mark, which sets the scene going.
  bool WaitsForThePitch() const { return m_waitsForThePitch; }

  // Set at creation.
  bool reverseFlag = false;
  Ref<ScreenFadeInOut> blackScreen;
  std::shared_ptr<FinishPattern> theResult;
  Ref<Team> team;
  bool isDebug = false;
  Ref<Team> playerTeam;
  Ref<Team> opposingTeam;
  Ref<Node> theBall;
  Ref<Node> startPosBall;
  Ref<Node> sceneCamera;

  Ref<Node> initiator, initiatorOpponent, lastPasser, lastPasserOpponent, shooter, shooter_PK, secondFreeKicker,
      shooterOpponent, theKeeper, otherAttackerA, otherAttackerB, otherAttackerC, otherAttackerD, otherDefenderA,
      otherDefenderB, otherDefenderC, otherDefenderD;
  Ref<Node> startPosInitiator, startPosInitiatorOpponent, startPosLastPasser, startPosLastPasserOpponent,
      startPosSecondFreeKicker, startPosShooter, startPosShooterOpponent, startPosKeeper, startPosAttackerA,
      startPosAttackerB, startPosAttackerC, startPosAttackerD, startPosDefenderA, startPosDefenderB, startPosDefenderC,
      startPosDefenderD;

  bool secondFreeKickersShot = false;
  FinishPattern::Result levelOfSuccess = FinishPattern::Result::InitiateFailed;
  FinishPattern::ShotType shotType = FinishPattern::ShotType::Kick;
  Progress progress = Progress::Level1;
  Ref<platform::Text> commentary;
  Ref<platform::Text> commentaryCache;
  std::array<std::string, kCommentaries> commentaryTexts;
  std::array<std::string, kParameterKinds> paramTypeLabels;
  Ref<platform::Text> whenItHappend, playerTeamName, opposingTeamName, score, leagueNameLabel;
  Ref<platform::Text> e_OpposingPlayerNamesCache, e_OpposingParameterTypesCache, e_OpposingParametersCache,
      e_PlayerNamesCache, e_PlayerParameterTypesCache, e_PlayerParametersCache;
  Ref<SuccessRateController> e_PlayerSuccessRate, e_OpponentSuccessRate;
  Ref<TheGame> gameMaster;
  Ref<platform::RawImage> playerTeamEmblem, opposingTeamEmblem;
  bool is2ndHalf = false;
  std::vector<Ref<Node>> existingAttackers, existingDefenders;
  bool canNotSkip = true;
  std::vector<OutherPlayerSelection> eOutherPlayerSelection;
  Ref<platform::Image> eTimeGageImage;

  std::string GOAL_KEEPER_LAYER = "Goal Keeper";
  std::string INITIATOR_PLAYER_LAYER = "(Cut Scene) Initiator";
  std::string INITIATOR_OPPONENT_PLAYER_LAYER = "(Cut Scene) Initiator Opponent";
  std::string LAST_PASSER_PLAYER_LAYER = "(Cut Scene) Last Passer";
  std::string LAST_PASSER_OPPONENT_PLAYER_LAYER = "(Cut Scene) Last Passer Opponent";
  std::string SHOOTER_PLAYER_LAYER = "(Cut Scene) Shooter";
  std::string SHOOTER_OPPONENT_PLAYER_LAYER = "(Cut Scene) Shooter Opponent";
  std::string ATTACKER_A_PLAYER_LAYER = "(Cut Scene) Attacker A";
  std::string DEFENDER_A_PLAYER_LAYER = "(Cut Scene) Defender A";
  std::string ATTACKER_B_PLAYER_LAYER = "(Cut Scene) Attacker B";
  std::string DEFENDER_B_PLAYER_LAYER = "(Cut Scene) Defender B";
  std::string ATTACKER_C_PLAYER_LAYER = "(Cut Scene) Attacker C";
  std::string DEFENDER_C_PLAYER_LAYER = "(Cut Scene) Defender C";
  std::string ATTACKER_D_PLAYER_LAYER = "(Cut Scene) Attacker D";
  std::string DEFENDER_D_PLAYER_LAYER = "(Cut Scene) Defender D";

  std::vector<Ref<ShowingParameter>> mPlayerParamBoards, mOpponentParamBoards;
  int eParamBoardValidCount = 1;
  std::array<bool, FinishPattern::kAttackSteps> m_isUpdateAttackParam{}, m_isUpdateAttackSkill{},
      m_isUpdateDifenseParam{};
  int m_nowSuccessRate = 0;
  // What the success gauge measures the running total against: the farthest that the chance's duels take it either
  // way, so that the gauge's ends are as far as the number goes.
  int SuccessGaugeReach() const;
  Ref<Node> m_ballEffect;

  static inline SceneName mScene = SceneName::INVALID;
  // Set while the game switches from a cut-scene to a scene that is none.
  static inline bool mChangeOutOfGame = false;
  static inline bool isGoalScene = false;

 protected:
  // The script's part of the start: its own cast, its lines, the extras and the places.
  virtual Task StartScript();

  Task SelectDefendersOf(std::vector<Ref<Node>> players);
  Task SelectAttackersOf(std::vector<Ref<Node>> players);
  // Each pair is a slot and a text key.
  Task SetDialoguesOf(std::vector<std::pair<Commentary, std::string>> lines);
  // A pattern's usual start: its cast, its lines, the fonts, the extras of that kind and the places.
  Task StandardStart(std::vector<Ref<Node>> defenders, std::vector<Ref<Node>> attackers,
                     std::vector<std::pair<Commentary, std::string>> lines, CutSceneType type);
  // Until the pitch's wait is over: a script calls it right before Positioning.
  Task WaitForThePitch();

 private:
  // The goals ahead of the counted score: 1 before the goal of the scene counts, 0 after.
  SceneName ChooseCelebration(int goals_ahead) const;
  mutable std::shared_ptr<FinishPattern> m_celebrationOf;
  mutable SceneName m_celebration = SceneName::INVALID;
  Task RunStart();
  void SetUp();
  void DebugSetUp();
  void Mirror();
  Ref<Node> StartMarker(PlayerRole role) const;
  std::string LayerFor(PlayerRole role) const;

  bool m_startDone = false;
  bool m_waitsForThePitch = false;
  // When the pitch's wait ends, in the game's scaled seconds.
  static inline double s_pitchWaitsUntil = 0;
  void PlacePlayer(const Ref<Node>& player, const Ref<Node>& marker, const std::string& layer, bool rotate);

  COMPONENT(CutScene,
            OPTIONAL(blackScreen, theBall, startPosBall, sceneCamera, startPosInitiator, startPosInitiatorOpponent,
                     startPosLastPasser, startPosLastPasserOpponent, startPosSecondFreeKicker, startPosShooter,
                     startPosShooterOpponent, startPosKeeper, startPosAttackerA, startPosAttackerB, startPosAttackerC,
                     startPosAttackerD, startPosDefenderA, startPosDefenderB, startPosDefenderC, startPosDefenderD,
                     commentary, commentaryCache, whenItHappend, playerTeamName, opposingTeamName, score,
                     leagueNameLabel, e_OpposingPlayerNamesCache, e_OpposingParameterTypesCache,
                     e_OpposingParametersCache, e_PlayerNamesCache, e_PlayerParameterTypesCache,
                     e_PlayerParametersCache, e_PlayerSuccessRate, e_OpponentSuccessRate, playerTeamEmblem,
                     opposingTeamEmblem, eOutherPlayerSelection, eTimeGageImage, eParamBoardValidCount))
};

// Runs the transitions between cut scenes on a node that outlives them: each deletes the scene that started it.
class CutSceneRunner : public platform::Component {
 public:
  static void Run(Task transition);
};
