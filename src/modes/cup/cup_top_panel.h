#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// One panel of the cup hub's strips: a cup to choose, a phase, or a past cup. Its display pattern says which of its
// parts are shown; the hub fills them.
class CupTopPanel : public platform::Component {
 public:
  MEMBER_ENUM(PATTERN, TITLE_NORMAL, TITLE_BIG, PHASE_NOW, PHASE_OLD, INVALID);
  MEMBER_ENUM(TEXT, TITLE, MAIN_INFO, INFO_CENTER, TITLE_BIG, MAIN_INFO_4, DATE, INFO_TEXT, AWARD, AWARD_NAME,
              AWARD_NAME_LONG, RESULT, RESULT_RANKING, BADGE);

  void OnWake() override { initText(); }

  // Asking again for the pattern applied last changes nothing.
  void SetPattern(PATTERN ptn);
  void InitObj();
  void SetSchedule(platform::DateTime start, platform::DateTime end);
  void SetVisibleSchedule(bool is_visible);
  void SetGradeIcon(int cup_step, int cup_grade);
  void SetGradeIconActive(bool active);

  Ref<Node> e_PicBlack;
  Ref<platform::Text> e_Text_Title, e_Text_Main_Info, e_Text_Info_Center, e_Text_Title_Big, e_Text_Main_Info_4;
  Ref<Node> e_TimeBase;
  Ref<platform::Text> e_TextSchedule;
  Ref<Node> e_MoodEf, e_AwardPlayer, e_AwardInfoBase, e_AwardItem, e_Black, e_Button_Info, e_Ranking, e_ResultRanking,
      e_Badge_Notice, e_Tutorial;
  std::vector<Ref<platform::Text>> e_TextObjAll;
  Ref<Node> e_GradeObject;
  Ref<platform::Image> e_GradeIcon;
  Ref<platform::RawImage> e_Picture;  // The panel's background.

 private:
  void initText();
  void notActiveAllObj();

  PATTERN m_currentPattern = PATTERN::INVALID;
  PATTERN m_oldPattern = PATTERN::INVALID;

  COMPONENT(CupTopPanel, OPTIONAL(e_PicBlack, e_Text_Title, e_Text_Main_Info, e_Text_Info_Center, e_Text_Title_Big,
                                  e_Text_Main_Info_4, e_TimeBase, e_TextSchedule, e_MoodEf, e_AwardPlayer,
                                  e_AwardInfoBase, e_AwardItem, e_Black, e_Button_Info, e_Ranking, e_ResultRanking,
                                  e_Badge_Notice, e_Tutorial, e_TextObjAll, e_GradeObject, e_GradeIcon, e_Picture))
};
