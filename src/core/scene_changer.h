#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class SceneBase;
namespace platform {
struct SceneLoad;
class Texture;
}  // namespace platform

// Loads scenes side by side, switches between them behind a fade, and decides which stay loaded once they are left.
class SceneChanger : public platform::Component {
 public:
  // The value is the scene's index. The label names it in links and tables, and its layout is "Scenes/<label>".
  MEMBER_ENUM(SceneName, INVALID = -1, APP_ROOT LABEL("AppRoot"), TITLE LABEL("Title"), TOP LABEL("Top"),
              CUP LABEL("Cup"), FRIENDLY_MATCH LABEL("FriendlyMatch"), DAILY_TRAINING LABEL("DailyTraining"),
              COACHING LABEL("Coaching"), STUDY_ABROAD LABEL("StudyAbroad"), FORMATION LABEL("Formation"),
              STOCKYARD LABEL("Stockyard"), PLAYER_SELL_LIST LABEL("PlayerSellList"), PLAYER_LIST LABEL("PlayerList"),
              SCOUT LABEL("Scout"), ITEM_SHOP LABEL("ItemShop"), MEDAL_TRADE LABEL("MedalTrade"),
              FRIEND LABEL("Friend"), INVITE LABEL("Invite"), TRADE LABEL("Trade"), OTHERS LABEL("Others"),
              JUST_MEET LABEL("JustMeet"), FREE_KICK LABEL("FreeKick"), HARD_CHASER LABEL("HardChaser"),
              CAREER LABEL("Career"), LEAGUE_SITUATION LABEL("LeagueSituation"), CAREER_RAID LABEL("CareerRaid"),
              LEAGUE_RESULT LABEL("LeagueResult"), LEAGUE_RANKING LABEL("LeagueRanking"),
              ADVERTISE01 LABEL("AdvertiseScene01"), ADVERTISE02 LABEL("AdvertiseScene02"),
              ADVERTISE03 LABEL("AdvertiseScene03"), ADVERTISE04 LABEL("AdvertiseScene04"),
              ADVERTISE05 LABEL("AdvertiseScene05"), ADVERTISE06 LABEL("AdvertiseScene06"),
              ADVERTISE07 LABEL("AdvertiseScene07"), MATCH LABEL("Match"), CTOC_COUNTER LABEL("CtoC_Counter"),
              CTOC_THROUGH LABEL("CtoC_Through"), CTOC_DRIBBLE LABEL("CtoC_Dribble"), CTOC_MIDDLE LABEL("CtoC_Middle"),
              CTOC_POSTPLAY LABEL("CtoC_PostPlay"), LTOC_CROSS LABEL("LtoC_Cross"),
              LTOC_CROSS_BACKPASS LABEL("LtoC_Cross_backpass"), LTOC_EARLYCROSS LABEL("LtoC_EarlyCross"),
              LTOL_SHORTPASS LABEL("LtoL_ShortPass"), CTOL_ONETWO LABEL("CtoL_OneTwo"),
              CTOL_POSTPLAY LABEL("CtoL_PostPlay"), LTOC_CUTINDRIBBLE LABEL("LtoC_CutInDribble"),
              LTOC_CUTINSHOT LABEL("LtoC_CutInShot"), LTOL_SIDEBACKATTACK LABEL("LtoL_SideBackAttack"),
              R_CORNERKICK LABEL("R_CornerKick"), R_SHORTCORNER LABEL("R_ShortCorner"),
              LTOR_FARSIDE_VOLLEY LABEL("LtoR_FarSideVolley"), LTOC_GROUNDER_CROSS LABEL("LtoC_GrounderCross"),
              LTOC_VOLLEY LABEL("LtoC_Volley"), LTOL_ONETWOTHREE LABEL("LtoL_OneTwoThree"),
              CTOL_TWOTOP_COUNTER LABEL("CtoL_TwoTopCounter"), LTOC_TIKITAKA LABEL("LtoC_TikiTaka"),
              LTOC_DECOY LABEL("LtoC_Decoy"), RTOC_FOUR_PLAYERS_COUNTER LABEL("RtoC_FourPlayersCounter"),
              LTOR_SIDE_CHANGE_ATTACK LABEL("LtoR_SideChangeAttack"), L_FREEKICK LABEL("L_FreeKick"),
              SHORTRANGE_FREEKICK LABEL("ShortRange_FreeKick"), PENALTYKICK LABEL("PenaltyKick"),
              L_INDIRECT_FREEKICK LABEL("L_IndirectFreeKick"), FOUL LABEL("Foul"),
              FOULNEARPENALTYAREA LABEL("FoulNearPenaltyArea"), RESULT_DRAW LABEL("Result_Draw"),
              RESULT_LOSE LABEL("Result_Lose"), RESULT_WIN LABEL("Result_Win"),
              PERFORMANCE_COLLECTBALL LABEL("PerformanceCollectBalls"),
              PERFORMANCE_HEAD_SLIDING LABEL("PerformanceHeadSliding"),
              PERFORMANCE_KNEE_SLIDING LABEL("PerformanceKneeSliding"), PERFORMANCE_OVERLAP LABEL("PerformanceOverlap"),
              PERFORMANCE_VICTORY_POSE LABEL("PerformanceVictoryPose"), USER_BOX LABEL("UserBox"), ITEM LABEL("Item"),
              RENTAL_PLAYER LABEL("FriendRental"), INITIAL_REGISTRATION LABEL("InitialRegistration"),
              CHAMPIONSHIP_CONTROLLER LABEL("ChampionshipController"), CHAMPIONSHIP_00 LABEL("Championship_00"),
              CHAMPIONSHIP_01 LABEL("Championship_01"), LOGIN_BONUS LABEL("LoginBonus"),
              SCOUT_DIRECTOR_CONTROLLER LABEL("ScoutDirectorController"), SCOUT_DIRECTOR_A LABEL("ScoutDirectorPartA"),
              SCOUT_DIRECTOR_B_01_01 LABEL("ScoutDirectorPartB_01_01"),
              SCOUT_DIRECTOR_B_01_02 LABEL("ScoutDirectorPartB_01_02"),
              SCOUT_DIRECTOR_B_01_03 LABEL("ScoutDirectorPartB_01_03"),
              SCOUT_DIRECTOR_B_01_04 LABEL("ScoutDirectorPartB_01_04"),
              SCOUT_DIRECTOR_B_02_01 LABEL("ScoutDirectorPartB_02_01"),
              SCOUT_DIRECTOR_C_01_01 LABEL("ScoutDirectorPartC_01_01"),
              SCOUT_DIRECTOR_C_02_01 LABEL("ScoutDirectorPartC_02_01"), SCOUT_DIRECTOR_2D LABEL("ScoutDirector2D"),
              ADVERTISE_2D LABEL("Advertise2DScene"), RETURN_TO_TITLE LABEL("ReturnToTitle"), UNION LABEL("Guild"),
              UNION_CUP_TOP_MENU LABEL("GuildCupTopMenu"), UNION_CUP_USER_MENU LABEL("GuildCupUserMenu"),
              UNION_CUP_REWARD LABEL("GuildCupReward"), EXCHANGE_TICKETS LABEL("ExchangeTickets"),
              ARENA_LEAGUE LABEL("ArenaLeague"), ARENA_OPPONENT_LIST LABEL("ArenaOpponentList"),
              ARENA_RANKING LABEL("ArenaRanking"), ARENA_REWARD LABEL("ArenaReward"), ARENA_SCOUT LABEL("ArenaScout"),
              ARENA_MATCH_HISTORY LABEL("ArenaMatchHistory"), CAREER_BLANK LABEL("CareerBlank"), _TERM);

  static constexpr int SCENE_NAME_MAX = static_cast<int>(SceneName::_TERM);
  static constexpr size_t PREV_SCENE_LIST_NUM = 10;
  static constexpr size_t KEEP_SCENE_LIST_NUM = 4;
  static constexpr float LOAD_END_PROGRESS = 0.9f;

  static Ref<SceneChanger> Instance();
  static bool IsInstance() { return static_cast<bool>(s_instance); }
  static const std::vector<std::string>& SCENE_NAME_TBL();
  static SceneName SceneNameIndexOf(std::string_view text);
  static const std::string& GetSceneString(SceneName scene);

  void Initialize();
  // Deletes every scene from TOP on, then initialises.
  void SceneReset();
  // Throws when another live controller holds that scene.
  void SetSceneObject(SceneName scene, const Ref<SceneBase>& controller);
  Ref<Node> GetScene(SceneName scene) const;
  // The controller of the screen shown, when no change of screen is under way; null otherwise.
  Ref<SceneBase> ShownController() const;

  // Starts a background load. False when the scene is there already, or on its way, or cannot be loaded.
  bool SceneLoad(SceneName scene);
  // A switch to the scene is coming, behind a black that is already there or from the screen shown: its load starts,
  // and once it is in, the pictures that it shows and those that it names ahead are made on worker threads, for the
  // switch to find them made. Those named ahead are held until its init has set them, or the scene goes.
  void GetReady(SceneName scene);
  // A screen that hides the current one whole with no switch, such as a ceremony, is on its way behind a black or a
  // loading sign: the current one is no longer drawn beneath it, and the match's team, which stands out of sight
  // meanwhile, gives back its pictures. Again before OnCoverGone does nothing.
  void OnCoverComing();
  // It shows alone: the current one is hidden if it was not, and what it drew up to now goes a few frames later, as
  // after a switch, such as its backdrop's size, as does what lay over the cover meanwhile, such as the loading sign's
  // same backdrop.
  void OnCoverShown();
  // The cover begins to fade out: the pictures that the screen beneath shows are made on worker threads meanwhile, so
  // that the black after the fade waits for little or nothing. Does nothing when no cover hides it.
  void OnCoverGoing();
  // The cover goes, behind a black that hides the screen beneath: that screen is drawn again, and the pictures that it
  // shows are made on worker threads. Does nothing when no cover hides it.
  void OnCoverGone();
  // Whether the screen uncovered can show: its pictures are made, or a second has gone by since the cover went.
  bool IsUncovered() const;
  bool IsLoading(SceneName scene) const;
  bool IsLoaded(SceneName scene) const;
  bool IsLoadingCancel(SceneName scene) const;
  bool LoadingCancel(SceneName scene);
  bool IsActive(SceneName scene) const;
  void SceneSetActive(SceneName scene, bool active);

  // False during another switch. `is_prev_set` remembers the scene left for GotoPrevScene.
  bool SceneChange(SceneName scene, bool is_prev_set);
  bool SceneChange(SceneName scene, bool is_prev_set, float fade_out_time, float fade_in_time, bool is_fade);
  // Goes back to the scene last remembered. The scene left is not remembered in its turn: two scenes never lead back
  // to each other.
  void GotoPrevScene();
  // Whether the current scene was come to from the scene last remembered, by the switch that remembered it or by a
  // way back to a scene that had been come to so: GotoPrevScene then leads to the scene that it was opened from, and
  // not to one remembered by an older switch.
  bool CanGoBack() const { return m_nowCameFromPrev && !m_prevSceneList.empty(); }
  // Is never refused: a switch under way is cut short, and the return follows it. False when the title is, or is
  // about to be, the current scene anyway. The controllers of the scenes on the screen stop stepping at once.
  bool ReturnToTitle();
  SceneName PrevSceneName() const;
  // How many scenes are remembered: a way back is used up once this drops below what it was when it was made.
  size_t PrevSceneCount() const { return m_prevSceneList.size(); }
  SceneName GetNowScene() const { return m_nowScene; }
  // Where the last switch asked for goes: during a switch, the scene that is coming.
  SceneName GetNextScene() const { return m_nextScene; }
  bool IsSceneChanging() const { return m_isSceneChanging; }

  bool DeleteScene(SceneName scene);
  bool IsDeleteScene(SceneName next, SceneName current) const;
  void KeepSceneInit();
  void KeepSceneCheck(SceneName scene);
  void ResetPositionPlayerObject();

  void OnWake() override;

 private:
  struct SceneObject {
    void Reset() { *this = {}; }
    bool IsLoadSceneEnd() const;

    std::shared_ptr<platform::SceneLoad> Async;
    bool IsLoading = false;
    bool IsLoadingCancel = false;
    Ref<::SceneBase> SceneBase;
    bool IsLoaded = false;
    std::vector<std::shared_ptr<platform::Texture>> PicturesAhead;
  };

  struct Switch {
    SceneName scene;
    bool is_prev_set;
    float fade_out_time;
    float fade_in_time;
    bool is_fade;
    // A way back: whether the scene that it goes back to had itself been come to from the one remembered before it.
    std::optional<bool> back_to_came_from_prev = std::nullopt;
  };
  bool StartSwitch(const Switch& request);

  // A value that names no scene reads as an empty slot.
  const SceneObject& Peek(SceneName scene) const;
  SceneObject& Slot(SceneName scene);
  Task LoadTask(SceneName scene);
  Task SwitchTask(Switch request);
  Task AwaitLoad(SceneName scene);
  // Under `mode`, the kind of match that the scene will show, where it is given.
  Task ReadyItsPictures(SceneName scene, std::optional<int> mode = std::nullopt);
  void ReadyTheWayOn(SceneName from);
  void ForgetTheWayOnNotTaken(SceneName taken);
  Task StartController(SceneName scene);
  void ExitActiveScenes();
  void HoldActiveScenes();
  void MakeCurrent(const Switch& request);
  Task LetGoOfWhatTheLeftScreenDrew();
  Task LetGoOfWhatTheCoveredScreenDrew();
  void Uncover();

  static inline Ref<SceneChanger> s_instance;

  std::array<SceneObject, SCENE_NAME_MAX> m_sceneObject;
  std::vector<SceneName> m_prevSceneList;
  // For each scene remembered, whether it had been come to from the one remembered before it.
  std::vector<bool> m_prevCameFromPrev;
  bool m_nowCameFromPrev = false;
  std::vector<SceneName> m_keepSceneList;
  SceneName m_nowScene = SceneName::APP_ROOT;
  SceneName m_nextScene = SceneName::INVALID;
  bool m_isSceneChanging = false;
  bool m_isReturnPending = false;
  // The scene that the screen shown leads to, loaded ahead for it.
  SceneName m_wayOn = SceneName::INVALID;
  // The canvases of the screen that a cover hides, switched off under it; and when the last cover went.
  std::vector<Ref<platform::Component>> m_covered;
  bool m_isCovered = false;
  double m_uncoveredAt = -1;
};

using SceneName = SceneChanger::SceneName;
