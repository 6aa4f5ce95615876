/*
 * Declares the cup menu panel and the smaller component that writes its grade lines. The panel is
 * driven through Init, which takes the cup, its result and the current phase, and passes the grade
 * part on to the second component through a reference set in the scene. Clicks arrive through the
 * registered handlers and rely on the award that Init stored.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "modes/cup/cup_scene.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/dialogs/award_image.h"

class LockButton;
class Player;
class ProfileWindow;
struct CupPhaseData;
struct CupResult;
struct CupScheduleData;
struct CurrentCup;

// The lines under the ranking that say which ranks go on, move up or move down a grade.
class CupMenuPanelGradeInfo : public platform::Component {
 public:
  // A phase number equal to the number of phase panels marks the last phase and selects other
  // texts.
  void SetNormalCupInfo(const std::shared_ptr<CupScheduleData>& now_schedule_data, int phase_num, int phase_panel_num,
                        const std::shared_ptr<CupPhaseData>& phase_data, int current_rank, int current_grade);
  void SetRegulationAndBeginnerCupInfo(int phase_num, int phase_panel_num, const std::string& cup_name, int upper_rank);
  void SetChallengeCupInfo();
  void setBaseActive(bool active);

 private:
  void clearLines();
  void hideEmptyPlate();

 public:
  // Scene references, listed as optional below, so a scene may lack some of them.
  Ref<Node> e_TextBase1, e_TextBase2;
  Ref<platform::Text> e_InfoText1, e_InfoText2, e_InfoText3;

  COMPONENT(CupMenuPanelGradeInfo, OPTIONAL(e_TextBase1, e_TextBase2, e_InfoText1, e_InfoText2, e_InfoText3))
};

// The menu of the phase being played: standing, award, time left, grade lines and the buttons that start a match.
class CupMenuPanel : public platform::Component {
 public:
  // Each value is a position in e_TextObjAll. The order has to match the list filled in the scene:
  // a value inserted in the middle would shift all texts after it to the wrong labels.
  MEMBER_ENUM(TEXT, GAME_NUM, SCORE_SUB_TITLE, SCORE_RANKING, SCORE_SCORE, SCORE_GD_PTS, INFO_SUB_TITLE, INFO_INFO1,
              INFO_INFO2, INFO_INFO3, AWARD_SUB_TITLE, AWARD_PLAYER_NAME, AWARD_SKILL1_BASE, AWARD_SKILL1,
              AWARD_SKILL2_BASE, AWARD_SKILL2, AWARD_SKILL3_BASE, AWARD_SKILL3, AWARD_SKILL4_BASE, AWARD_SKILL4,
              AWARD_PASSIVE_SKILL_BASE, AWARD_PASSIVE_SKILL, AWARD_ITEM_NAME, TIME_PANEL);

  void OnWake() override { initText(); }

  // The last parameter is written, not read. It receives the closing time, or becomes empty if
  // none was found.
  void Init(CUP_TYPE cup_type, int cup_id, int phase_panel_num, std::shared_ptr<CurrentCup> current_cup,
            std::shared_ptr<CupResult> cup_result, std::optional<CupScene::CupClosingTime>& cup_closing_time);
  void SetRank(int rank);
  void SetGradeIcon(int grade);
  bool IsAdwordEnable() const { return m_AwardProfileOpenEnabled; }
  // Switches the click on the award footballer on or off, without changing what is drawn.
  void IsAdwordEnable(bool enabled) { m_AwardProfileOpenEnabled = enabled; }
  void ClickPlayerStatusButton();
  // The cup's guide, whatever was seen of it.
  void ClickHelpButton();
  // The other buttons, by CupScene::MENU_BTN, for the hub that holds the panel.
  void ClickMenuButton(int button);

  // Indexed by TEXT. It may be shorter than the enum, and the missing labels are then treated as
  // null.
  std::vector<Ref<platform::Text>> e_TextObjAll;
  Ref<Node> e_AwardPlayer, e_AwardItem, e_TimePanel;
  Ref<Node> e_BtnAwardList, e_BtnStartersSet, e_BtnGetReady, e_BtnFriend, e_BtnHelp;
  Ref<Node> e_ItemImage, e_PlayerImage;
  Ref<Node> e_PlayerNationality, e_PlayerRareIcon, e_PlayerPositionIcon, e_PlayerSpecialityIcon;
  Ref<Node> e_ScorePanelRankingIcon;
  Ref<platform::Image> e_GradeIcon;
  Ref<LockButton> e_LockBtnGetReady;
  Ref<CupMenuPanelGradeInfo> e_CupMenuPanelGradeInfo;

 private:
  void initText();
  Ref<platform::Text> text(TEXT index) const;
  void setText(TEXT index, std::string value) const;
  void initNormalCup();
  void initRegulationCup();
  void initBeginnerCup();
  void initChallengeCup();
  // The time left, the stadium and the experience of the phase's (or challenge cup's) matches, and the helper buttons.
  template <class Row>
  void useMatchColumns(const Row& row, bool with_helpers);
  void lockGetReady(int max_games, int phase_num);
  void setMainAwardData(const std::string& cup_award_items, int rank_min, int rank_max);
  void setAwardBlock();
  void setRemainTime(int time_zone_type, const std::string& start_at, const std::string& end_at);
  // Static, like the next one, because the value goes to the shared current cup data and not into
  // the panel.
  static void setStadiumType(int stadium_type);
  static void setAwardFootballerExp(int win, int lose, int draw);
  static std::string getPhaseSubTitle(int phase_num, int hometown_id);
  void onCloseProfileWindow(const Ref<Player>& player);

  int m_cupId = 0;
  CUP_TYPE m_cupType = CUP_TYPE::INVALID;
  std::shared_ptr<CurrentCup> m_currentCup;
  // Null until Init has run and set afterwards, if need be to an empty result. The private methods
  // count on that.
  std::shared_ptr<CupResult> m_cupResult;
  // Starts at 1, which is also the number under which a challenge cup's games are stored.
  int m_phaseNum = 1;
  int m_phasePanelNum = 0;
  // The range of ranks that win the main award; both are equal when a single rank wins it.
  int m_awardMinRank = 0;
  int m_awardMaxRank = 0;
  // Empty when there is no award to show. Once setAwardBlock has run, the target value in it is
  // the substituted id.
  std::optional<AwardImage::ITEM_PARAM> m_awardImageItemParam;
  std::optional<CupScene::CupClosingTime> m_cupClosingTime;
  // Set only while the profile is open, and so doubles as the guard against a second window.
  Ref<ProfileWindow> m_AwardProfileWindow;
  bool m_AwardProfileOpenEnabled = true;

  COMPONENT(CupMenuPanel,
            OPTIONAL(e_TextObjAll, e_AwardPlayer, e_AwardItem, e_TimePanel, e_BtnAwardList, e_BtnStartersSet,
                     e_BtnGetReady, e_BtnFriend, e_BtnHelp, e_ItemImage, e_PlayerImage, e_PlayerNationality,
                     e_PlayerRareIcon, e_PlayerPositionIcon, e_PlayerSpecialityIcon, e_ScorePanelRankingIcon,
                     e_GradeIcon, e_LockBtnGetReady, e_CupMenuPanelGradeInfo),
            HANDLERS(ClickPlayerStatusButton, ClickHelpButton, ClickMenuButton))
};
