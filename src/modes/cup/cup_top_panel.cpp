/*
 * Switches the parts of one hub panel on and off and fills its schedule line and grade icon. A
 * change of pattern first hides the parts and then shows the few that the pattern starts with;
 * what else the panel needs is shown afterwards from outside, so the pattern has to be set first.
 * Parts missing from a layout are skipped.
 */
#include "modes/cup/cup_top_panel.h"

#include "api/cup_define.h"
#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(CupTopPanel);

namespace {

template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}
void Show(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void CupTopPanel::initText() {
  for (const auto& text : e_TextObjAll) {
    if (text) text->SetText("");
  }
}

void CupTopPanel::SetPattern(PATTERN ptn) {
  m_currentPattern = ptn;
  // A repeated pattern must not reach InitObj, which would hide the parts shown since. Both fields
  // start as INVALID, so asking for INVALID first does nothing either.
  if (m_currentPattern == m_oldPattern) return;
  InitObj();
  m_oldPattern = m_currentPattern;
}

void CupTopPanel::InitObj() {
  notActiveAllObj();
  // Only TITLE_BIG has its own pair of texts; the other patterns all begin with the normal title
  // and main text.
  const bool big = m_currentPattern == PATTERN::TITLE_BIG;
  Show(e_Text_Title, !big);
  Show(e_Text_Main_Info, !big);
  Show(e_Text_Title_Big, big);
  Show(e_Text_Main_Info_4, big);
  Show(e_MoodEf, true);
}

// e_GradeObject is not hidden here, only the icon. SetGradeIcon turns both on again.
void CupTopPanel::notActiveAllObj() {
  Show(e_Text_Title, false);
  Show(e_Text_Main_Info, false);
  Show(e_Text_Title_Big, false);
  Show(e_Text_Main_Info_4, false);
  Show(e_PicBlack, false);
  Show(e_Text_Info_Center, false);
  Show(e_TimeBase, false);
  Show(e_TextSchedule, false);
  Show(e_MoodEf, false);
  Show(e_AwardPlayer, false);
  Show(e_AwardInfoBase, false);
  Show(e_AwardItem, false);
  Show(e_Black, false);
  Show(e_Button_Info, false);
  Show(e_Ranking, false);
  Show(e_ResultRanking, false);
  Show(e_Badge_Notice, false);
  Show(e_Tutorial, false);
  Show(e_GradeIcon, false);
}

void CupTopPanel::SetSchedule(platform::DateTime start, platform::DateTime end) {
  if (!e_TextSchedule) return;
  const std::string day = GameCommonManager::GetYMD(GameCommonManager::YMDType::ADD_DAY_OF_WEEK);
  const std::string time = GameCommonManager::GetHMS(true);
  e_TextSchedule->SetText(Utility::StringFormat(TextDataManager::Change("MSG_CUPMENU_T_07_SCHEDULE"),
                                                start.ToString(day), start.ToString(time), end.ToString(day),
                                                end.ToString(time)));
}

void CupTopPanel::SetVisibleSchedule(bool is_visible) { Show(e_TextSchedule, is_visible); }

void CupTopPanel::SetGradeIcon(int cup_step, int cup_grade) {
  if (cup_step == static_cast<int>(CUP_STEP::IN_COUNTRY)) {
    Show(e_GradeObject, false);
    return;
  }
  // A cup without a grade takes one from its step: GRADE_F for a continent, GRADE_G for the world,
  // and 0 for any other step.
  if (cup_grade == static_cast<int>(CUP_GRADE::INVALID)) {
    cup_grade = cup_step == static_cast<int>(CUP_STEP::CONTINENT) ? static_cast<int>(CUP_GRADE::GRADE_F)
                : cup_step == static_cast<int>(CUP_STEP::WORLD)   ? static_cast<int>(CUP_GRADE::GRADE_G)
                                                                  : 0;
  }
  if (e_GradeIcon) e_GradeIcon->sprite = CupScene::LoadGradeSprite(cup_grade);
  Show(e_GradeIcon, true);
  Show(e_GradeObject, true);
}

void CupTopPanel::SetGradeIconActive(bool active) { Show(e_GradeObject, active); }
