/*
 * Declares the scenes and panels around the end of a league, along with the league table.
 * LeagueResultWait and LeagueDropItem each hold a reference to LeagueResultScene, which holds
 * both, so control can pass either way between panel and scene. Each of these three keeps its
 * progress in its own m_state, and both panels have separate states for a league and for its area.
 * CareerRankingScene stands apart: its static setData gives the rows as plain values, and
 * CareerRankingPanel takes one of them at a time. Members that a COMPONENT list names have to be
 * renamed there as well.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/scene_base.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AnimationControler;
class ChampionshipController;
class LeagueResultScene;
class RaidBossPlayer;
namespace platform {
class Animator;
class ParticleEmitter;
}  // namespace platform

// The result panel: the three missions of a league or an area, with the stars of this result lighting up.
class LeagueResultWait : public platform::Component {
 public:
  // The league steps come first and the area steps repeat them in the same order, so OK_WAIT is
  // the league's counterpart of AREA_OK_WAIT.
  enum class State {
    NONE,
    LEAGUE_IN_INIT,
    LEAGUE_IN_WAIT,
    LEAGUE_STAR_WAIT,
    LEAGUE_COMPLETE_WAIT,
    OK_WAIT,
    AREA_IN_INIT,
    AREA_IN_WAIT,
    AREA_STAR_WAIT,
    AREA_COMPLETE_WAIT,
    AREA_OK_WAIT
  };
  static constexpr int STAR_NUM = 3;
  // With one bit for each star, the way LeagueSituationScene reads mClear, three stars give 1 + 2
  // + 4 = 7. It is written out rather than derived, so a change of STAR_NUM has to be carried over
  // by hand.
  static constexpr int COMPLETE_CLEAR_NUM = 7;
  static constexpr const char* RESUL_BASE_IN = "Result_BaseIn";
  static constexpr const char* RESUL_STAR_IN = "Result_StarIn";
  static constexpr const char* RESUL_COMPLETE = "Complete";
  // The keys run downwards: index 0 holds the text that ends in 3 and index 2 the one that ends in
  // 1. An index is therefore not the number in the key.
  static constexpr std::array AREA_AWARD_CONDITION = {"MSG_AREA_T_AWARDCONDITIONS3", "MSG_AREA_T_AWARDCONDITIONS2",
                                                      "MSG_AREA_T_AWARDCONDITIONS1"};

  // Resets the state alone; m_oldClear and m_newClear keep the values of the last run.
  void Init() { m_state = State::NONE; }
  void StartAnimationLeague();
  void StartAnimationArea();
  void OnButtonClick();
  void OnStarAnimeStart(int no);
  void OnStarSoundPlay(int no);
  void OnStarParticleLPlay(int no);
  void OnStarParticleSPlay(int no);
  void SetTextColorOn(int no);

  void OnStep() override;

 private:
  void Start(bool is_area);
  bool IsNew(int no) const;
  platform::Task Finish();

  Ref<LeagueResultScene> eLeagueResultScene;
  Ref<Node> eLeagueResult, eLeagueBaseObject, eLeagueStarObject, eButton;
  Ref<platform::Text> eTextTitle;
  std::vector<Ref<platform::Text>> eCheckText;
  Ref<platform::Animator> eLeagueBaseAnim, eLeagueStarAnim, eLeagueCompleteAnim;
  Ref<AnimationControler> eLeagueBaseAnimCtrl, eLeagueStarAnimCtrl, eLeagueCompleteAnimCtrl;
  std::vector<Ref<Node>> eLeagueBaseCheckObject, eLeagueBaseCheckStarObject, eLeagueStarCheckObject;
  std::vector<Ref<platform::ParticleEmitter>> eParticleL, eParticleS;

  State m_state = State::NONE;
  int m_oldClear = 0;
  int m_newClear = 0;

  COMPONENT(LeagueResultWait,
            FIELDS(eLeagueResultScene, eLeagueResult, eLeagueBaseObject, eLeagueStarObject, eButton, eTextTitle,
                   eCheckText, eLeagueBaseAnim, eLeagueStarAnim, eLeagueBaseAnimCtrl, eLeagueStarAnimCtrl,
                   eLeagueCompleteAnim, eLeagueCompleteAnimCtrl, eLeagueBaseCheckObject, eLeagueBaseCheckStarObject,
                   eLeagueStarCheckObject, eParticleL, eParticleS),
            HANDLERS(OnButtonClick, OnStarAnimeStart, OnStarSoundPlay, OnStarParticleLPlay, OnStarParticleSPlay,
                     SetTextColorOn))
};

// The award panel: the secretary hands out the result's prizes, the entry prizes and new formations, then comments.
class LeagueDropItem : public platform::Component {
 public:
  // The order counts here: IsArea() takes AREA_WAIT and whatever follows it as an area step. A new
  // league step has to go before AREA_WAIT, a new area step after it.
  enum class State {
    NONE,
    WAIT,
    ITEM_IN,
    SECRETARY,
    BUTTON_WAIT,
    AREA_WAIT,
    AREA_ITEM_IN,
    AREA_SECRETARY,
    AREA_BUTTON_WAIT
  };
  static constexpr float START_WAIT_TIME = 1.0f;
  // Laid out for a star count as index: 2 gives the two-star text, and 0 gives the plain prize
  // text, which names no stars.
  static constexpr std::array RESULT_LEAGUE_MESSAGE = {"MSG_RESULT_S_LEAGUEAWARD_PRIZE",
                                                       "MSG_RESULT_S_LEAGUEAWARD1STAR", "MSG_RESULT_S_LEAGUEAWARD2STAR",
                                                       "MSG_RESULT_S_LEAGUEAWARD3STAR"};
  // Four entries as in the league's list, so that the same index fits both. There is no text of
  // its own for 0 stars, so index 0 repeats the one-star key and index 3 still gives three stars.
  static constexpr std::array RESULT_AREA_MESSAGE = {"MSG_RESULT_S_AREAAWARD1STAR", "MSG_RESULT_S_AREAAWARD1STAR",
                                                     "MSG_RESULT_S_AREAAWARD2STAR", "MSG_RESULT_S_AREAAWARD3STAR"};

  void Init();
  void StartAnimationLeague();
  void StartAnimationArea();
  void OnButtonClick();

  void OnStep() override;

 private:
  void setData(bool is_area);
  void entryAwardDialog();
  void onButtonClickFeature();
  void onButtonClickSecretary();
  // Compares positions in the enum: BUTTON_WAIT is 4 and gives false, AREA_WAIT is 5 and gives
  // true. In NONE the answer is false too, so it says nothing about an area until an area state
  // has been set.
  bool IsArea() const { return m_state >= State::AREA_WAIT; }
  void showWayOn(bool on);

  Ref<LeagueResultScene> eLeagueResultScene;
  Ref<platform::Text> eTitleText;
  Ref<Node> eItemFrame, eButton;

  std::vector<AwardItem> m_awards, m_entryAwards, m_featureAwards;
  State m_state = State::NONE;
  float m_waitTime = 0;
  bool m_secretaryDone = false;  // Her dialogs are closed, so the title and the way on may show.

  // eItemFrame stands under OPTIONAL and not under FIELDS, so code that uses it has to expect it
  // to be unset.
  COMPONENT(LeagueDropItem, FIELDS(eLeagueResultScene, eTitleText, eButton), OPTIONAL(eItemFrame),
            HANDLERS(OnButtonClick))
};

// After a league: the ceremony for a winner, the stars, the prizes, the area's stars, and a raid boss's arrival.
class LeagueResultScene : public SceneBaseInMenuCommon {
 public:
  enum class State { WAIT, CHAMPION_WAIT, FADE_WAIT, RAID_IN_WAIT, RAID_TELOP_START_WAIT, RAID_TELOP_WAIT, RAID_WAIT };
  // START, WAIT and END are the steps of the ceremony; MAX comes after them and stands for no
  // step. A new step belongs before MAX.
  enum class ChampionshipState { START, WAIT, END, MAX };
  static constexpr float RAID_TELOP_WAIT_TIME = 5.0f;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  void OnButtonClickLeagueResult();
  void OnButtonClickAreaResult();
  void OnButtonClickLeagueDropItem();
  void OnButtonClickAreaDropItem();
  void OnButtonClickCareerRaid();
  void OnButtonClickChampionShip();
  void championshipEndCallback();

  // The conditions of the steps.
  static bool isLeagueEnd();
  // Static, like the other conditions here, so they can be asked without a scene object and cannot
  // depend on the state of one.
  static bool isChampionship();
  static bool isLeagueDrop();
  static bool isAreaUpdate();
  static bool isCareerRaid();

 private:
  void setRaidBossStatus();
  void startRaidArrival(bool from_fade);
  void raidUpdate();
  void updateChampionship();
  void fadeToRaid();
  void goToCareer();
  bool changeToCareer();

  Ref<Node> eBackGround, eCareerRaid, eCareerRaidPanel, eCareerRaidEmblem, eCareerRaidButton, eRaidBossIn, eNoStep;
  Ref<LeagueDropItem> eLeagueDropItem;
  Ref<LeagueResultWait> eLeagueResultWait;
  Ref<platform::Text> eCareerRaidText, eCareerRaidLevelText, eTitleText, e_SkipText;
  Ref<RaidBossPlayer> eRaidModel;
  Ref<platform::Animator> eRaidBossInAnim, eRaidAnim, eRaidBossNameAnim;
  Ref<AnimationControler> eRaidBossInAnimCtrl, eRaidAnimCtrl, eRaidBossNameAnimCtrl;

  State m_state = State::WAIT;
  // Begins at MAX and not at START, which has the value 0, so a new scene is in none of the
  // ceremony's steps until one is set.
  ChampionshipState m_championshipState = ChampionshipState::MAX;
  // The one reference of this class that the COMPONENT list leaves out. It begins empty, so test
  // it before use.
  Ref<ChampionshipController> m_championshipCtrl;
  float m_timer = 0;
  bool m_isRaidSkip = false;
  bool m_isNoStep = false;

  // Just two methods are listed as handlers, and goToCareer can be one although it is private,
  // because the list stands inside the class. The other OnButtonClick methods are public and have
  // to be called from code.
  COMPONENT(LeagueResultScene,
            FIELDS(eBackGround, eCareerRaid, eCareerRaidPanel, eCareerRaidEmblem, eCareerRaidButton, eRaidBossIn,
                   eNoStep, eLeagueDropItem, eLeagueResultWait, eCareerRaidText, eCareerRaidLevelText, eTitleText,
                   e_SkipText, eRaidModel, eRaidBossInAnim, eRaidAnim, eRaidBossNameAnim, eRaidBossInAnimCtrl,
                   eRaidAnimCtrl, eRaidBossNameAnimCtrl),
            HANDLERS(OnButtonClickCareerRaid, goToCareer))
};

// One row of the league table.
class CareerRankingPanel : public platform::Component {
 public:
  // The values of a row kept apart from its view, so that the whole table can be built and ranked
  // before any panel exists. The numbers default to 0 and mGoalDiff may be negative.
  struct RankingParam {
    int mId = 0;
    int mRank = 0;
    int mEmblemId = 0;
    std::string mName;
    int mNationalityId = 0;
    int mWin = 0;
    int mDraw = 0;
    int mLose = 0;
    int mGoalDiff = 0;
    int mPts = 0;
  };
  void SetParam(const RankingParam& param);
  // Wakes the row's animator and plays that state.
  void SetAnimation(const std::string& name);

 private:
  Ref<platform::Text> eRankText, eUserName, eWin, eDraw, eLose, eScore, ePts;
  Ref<Node> eEmblem, eNationality, eRankingIcon;
  std::vector<Ref<Node>> eRankingIconTexture;
  // Optional in the list below: a row can do without an animator, so test it before playing a
  // state.
  Ref<platform::Animator> e_Anim;

  COMPONENT(CareerRankingPanel,
            FIELDS(eRankText, eUserName, eWin, eDraw, eLose, eScore, ePts, eEmblem, eNationality, eRankingIcon,
                   eRankingIconTexture),
            OPTIONAL(e_Anim))
};

// The league table: after a finished league with an OK button, or to look at with the return button.
class CareerRankingScene : public SceneBaseInMenuCommon {
 public:
  enum class State { NONE, INIT, WAIT };

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void OnButtonClickBack();
  void OnButtonClickOk();

  // The rows, ranked when the league has a table already.
  static std::vector<CareerRankingPanel::RankingParam> setData(int& my_id);

 private:
  void Reset();
  void setParam();

  Ref<platform::Text> eLeftTitle, eRankingText, eNationalityText, eTeamText, eWinText, eDrawText, eLoseText, ePointText,
      eWinPointText;
  Ref<Node> eContent, eViewport, eButton, eOwnTemplate, eOtherTemplate, eScrollBar, eTapHere;
  Ref<CareerRankingPanel> mPlayerScorePanelRanking;
  std::vector<Ref<Node>> m_objectList;
  std::vector<CareerRankingPanel::RankingParam> m_rankingParamList;
  State m_state = State::NONE;
  bool m_isBackKeyEnable = false;
  int m_myId = 0;

  // The scroll bar, eTapHere and mPlayerScorePanelRanking are optional here, while both row
  // templates are not. Both buttons are handlers, since the table can be left by either of them.
  COMPONENT(CareerRankingScene,
            FIELDS(eLeftTitle, eRankingText, eNationalityText, eTeamText, eWinText, eDrawText, eLoseText, ePointText,
                   eWinPointText, eContent, eViewport, eButton, eOwnTemplate, eOtherTemplate),
            OPTIONAL(eScrollBar, eTapHere, mPlayerScorePanelRanking), HANDLERS(OnButtonClickBack, OnButtonClickOk))
};
