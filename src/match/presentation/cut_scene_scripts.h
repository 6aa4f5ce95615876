#pragma once

#include "core/scene_base.h"
#include "match/presentation/cut_scene.h"

// The scripts of the cut scenes: what each pattern, set piece, celebration and result adds to the director. Each scene
// holds one of them on its director object, and one scene controller on its root.

#define CUT_SCENE_SCRIPT(Name, ...) \
  class Name : public CutScene {    \
   public:                          \
    __VA_ARGS__                     \
                                    \
   protected:                       \
    Task StartScript() override;    \
  }

// Open play and corners.
CUT_SCENE_SCRIPT(CS_CtoC_Counter);
CUT_SCENE_SCRIPT(CS_CtoC_Through);
CUT_SCENE_SCRIPT(CS_CtoC_Dribble);
CUT_SCENE_SCRIPT(CS_CtoC_Middle);
CUT_SCENE_SCRIPT(CS_CtoC_PostPlay);
CUT_SCENE_SCRIPT(CS_LtoC_Cross);
CUT_SCENE_SCRIPT(CS_LtoC_Cross_backpass);
CUT_SCENE_SCRIPT(CS_LtoC_EarlyCross);
CUT_SCENE_SCRIPT(CS_CtoL_OneTwo);
CUT_SCENE_SCRIPT(CtoL_PostPlay);
CUT_SCENE_SCRIPT(CS_LtoC_CutInDribble);
CUT_SCENE_SCRIPT(CS_LtoC_CutInShot);
CUT_SCENE_SCRIPT(CS_LtoL_SideBackAttack);
CUT_SCENE_SCRIPT(CS_R_CornerKick);
CUT_SCENE_SCRIPT(CS_R_ShortCorner);
CUT_SCENE_SCRIPT(CS_LtoR_FarSideVolley, Script ScriptKind() const override { return Script::FarSideVolley; });
CUT_SCENE_SCRIPT(CS_LtoC_GrounderCross);
CUT_SCENE_SCRIPT(CS_LtoC_Volley);
CUT_SCENE_SCRIPT(CS_LtoL_OneTwoThree);
CUT_SCENE_SCRIPT(CS_CtoL_TwoTopCounter);
CUT_SCENE_SCRIPT(CS_LtoC_TikiTaka);
CUT_SCENE_SCRIPT(CS_LtoC_Decoy);
CUT_SCENE_SCRIPT(CS_RtoC_FourPlayersCounter);
CUT_SCENE_SCRIPT(CS_LtoR_SideChangeAttack);

// The short pass, the free kicks and the fouls.
CUT_SCENE_SCRIPT(LtoL_ShortPass);
CUT_SCENE_SCRIPT(L_FreeKick);
CUT_SCENE_SCRIPT(ShortRange_FreeKick, Script ScriptKind() const override { return Script::ShortRangeFreeKick; });
CUT_SCENE_SCRIPT(Foul, int GetCutSceneID() override; Script ScriptKind() const override { return Script::Foul; });
CUT_SCENE_SCRIPT(
    FoulNearPenaltyArea, int GetCutSceneID() override;
    Script ScriptKind() const override { return Script::FoulNearPenaltyArea; });

// The kicks that follow a foul: they show the kick's result, not the attack's.
CUT_SCENE_SCRIPT(CS_L_IndirectFreeKick, int GetCutSceneID() override;);
CUT_SCENE_SCRIPT(CS_PenaltyKick, int GetCutSceneID() override; bool GetReverseFlag() override;);

// Goal celebrations: they put the scorer in the shooter's place and cast the rest around him.
#define CELEBRATION_SCRIPT(Name)    \
  class Name : public CutScene {    \
   public:                          \
    bool GetReverseFlag() override; \
    void OnDestroy() override;      \
    Task SelectDefenders();         \
    Task SelectMembers();           \
                                    \
   protected:                       \
    Task StartScript() override;    \
  }

CELEBRATION_SCRIPT(CS_PerformanceCollectBalls);
CELEBRATION_SCRIPT(CS_PerformanceHeadSliding);
CELEBRATION_SCRIPT(CS_PerformanceKneeSliding);
CELEBRATION_SCRIPT(CS_PerformanceOverlap);
CELEBRATION_SCRIPT(CS_PerformanceVictoryPose);

// The final whistle: a win, a draw or a loss.
class ResultScript : public CutScene {
 public:
  void OnDestroy() override;
  // Locks the controls for a moment.
  Task ChangeFlag();
};

class Result_Win : public ResultScript {
 public:
  Task SelectMembers();

 protected:
  Task StartScript() override;
};

class Result_Draw : public ResultScript {
 public:
  void SelectMembers();

 protected:
  Task StartScript() override;
};

class Result_Lose : public ResultScript {
 public:
  void SelectMembers();

 protected:
  Task StartScript() override;
};

// The scene controllers: each registers its scene and keeps it hidden until the director shows it.
#define CUT_SCENE_SHELL(Name, Scene)                            \
  class Name : public SceneBaseForCut {                         \
   public:                                                      \
    void OnWake() override { RegisterScene(SceneName::Scene); } \
  }

CUT_SCENE_SHELL(CtoC_CounterScene, CTOC_COUNTER);
CUT_SCENE_SHELL(CtoC_ThroughScene, CTOC_THROUGH);
CUT_SCENE_SHELL(CtoC_DribbleScene, CTOC_DRIBBLE);
CUT_SCENE_SHELL(CtoC_MiddleScene, CTOC_MIDDLE);
CUT_SCENE_SHELL(CtoC_PostPlayScene, CTOC_POSTPLAY);
CUT_SCENE_SHELL(LtoC_CrossScene, LTOC_CROSS);
CUT_SCENE_SHELL(LtoC_Cross_backpassScene, LTOC_CROSS_BACKPASS);
CUT_SCENE_SHELL(LtoC_EarlyCrossScene, LTOC_EARLYCROSS);
CUT_SCENE_SHELL(LtoL_ShortPassScene, LTOL_SHORTPASS);
CUT_SCENE_SHELL(CtoL_OneTwoScene, CTOL_ONETWO);
CUT_SCENE_SHELL(CtoL_PostPlayScene, CTOL_POSTPLAY);
CUT_SCENE_SHELL(LtoC_CutInDribbleScene, LTOC_CUTINDRIBBLE);
CUT_SCENE_SHELL(LtoC_CutInShotScene, LTOC_CUTINSHOT);
CUT_SCENE_SHELL(LtoL_SideBackAttackScene, LTOL_SIDEBACKATTACK);
CUT_SCENE_SHELL(R_CornerKickScene, R_CORNERKICK);
CUT_SCENE_SHELL(R_ShortCornerScene, R_SHORTCORNER);
CUT_SCENE_SHELL(LtoR_FarSideVolleyScene, LTOR_FARSIDE_VOLLEY);
CUT_SCENE_SHELL(LtoC_GrounderCrossScene, LTOC_GROUNDER_CROSS);
CUT_SCENE_SHELL(LtoC_VolleyScene, LTOC_VOLLEY);
CUT_SCENE_SHELL(LtoL_OneTwoThreeScene, LTOL_ONETWOTHREE);
CUT_SCENE_SHELL(CtoL_TwoTopCounterScene, CTOL_TWOTOP_COUNTER);
CUT_SCENE_SHELL(LtoC_TikiTakaScene, LTOC_TIKITAKA);
CUT_SCENE_SHELL(LtoC_DecoyScene, LTOC_DECOY);
CUT_SCENE_SHELL(RtoC_FourPlayersCounter, RTOC_FOUR_PLAYERS_COUNTER);
CUT_SCENE_SHELL(LtoR_SideChangeAttackScene, LTOR_SIDE_CHANGE_ATTACK);
CUT_SCENE_SHELL(L_FreeKickScene, L_FREEKICK);
CUT_SCENE_SHELL(ShortRange_FreeKickScene, SHORTRANGE_FREEKICK);
CUT_SCENE_SHELL(PenaltyKickScene, PENALTYKICK);
CUT_SCENE_SHELL(L_IndirectFreeKickScene, L_INDIRECT_FREEKICK);
CUT_SCENE_SHELL(FoulScene, FOUL);
CUT_SCENE_SHELL(FoulNearPenaltyAreaScene, FOULNEARPENALTYAREA);
CUT_SCENE_SHELL(ResultDrawScene, RESULT_DRAW);
CUT_SCENE_SHELL(ResultLoseScene, RESULT_LOSE);
CUT_SCENE_SHELL(ResultWinScene, RESULT_WIN);
CUT_SCENE_SHELL(PerformanceCollectBallsScene, PERFORMANCE_COLLECTBALL);
CUT_SCENE_SHELL(PerformanceHeadSlidingScene, PERFORMANCE_HEAD_SLIDING);
CUT_SCENE_SHELL(PerformanceKneeSlidingScene, PERFORMANCE_KNEE_SLIDING);
CUT_SCENE_SHELL(PerformanceOverlapScene, PERFORMANCE_OVERLAP);
CUT_SCENE_SHELL(PerformanceVictoryPoseScene, PERFORMANCE_VICTORY_POSE);
