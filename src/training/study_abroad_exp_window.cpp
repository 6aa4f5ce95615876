/*
 * Shows the expected ticket cost, time and experience rate of a stay. SetParam stores the figures,
 * passes the experience to the base window and calls SetDispParam, which draws from the stored
 * fields. A footballer id of 0 means that nobody is chosen and turns the figures into
 * placeholders. Figure decides for each value whether its plain label or its blinking one is seen.
 */
#include "training/study_abroad_exp_window.h"

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "training/training_texts.h"

REGISTER_COMPONENT(StudyAbroadExpWindow);

namespace {

void Show(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Show(const Ref<platform::Text>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}

// A figure in its plain label, or in its blinking one in a colour.
void Figure(const Ref<platform::Text>& plain, const Ref<Node>& blink, const Ref<platform::Text>& blink_text,
            const std::string& text, const platform::Color* color) {
  // A figure without a plain label is skipped altogether, so its blinking part keeps whatever
  // state it had.
  if (!plain) return;
  if (color) {
    Show(blink, true);
    Show(plain, false);
    if (blink_text) {
      blink_text->SetText(text);
      blink_text->color = *color;
    }
  } else {
    Show(blink, false);
    Show(plain, true);
    plain->SetText(text);
  }
}

}  // namespace

void StudyAbroadExpWindow::OnWake() {
  TrainingExpWindow::OnWake();
  for (const Ref<platform::Text>& caption : {e_RateCaption, e_RateCaptionAnim})
    platform::SetText(caption, TextDataManager::Change("MSG_STUDYABROAD_T_RATE"));
  platform::SetText(e_ExpCaption, TextDataManager::Change("MSG_COMMON_T_GETEXP"));
}

void StudyAbroadExpWindow::SetParam(int64_t playerid, int expval, int cost, int time, int rate, bool isEnoughCost,
                                    bool isSpecialCost, bool isSpecialTime, bool isSpecialRate) {
  m_PlayerId = playerid;
  m_Cost = cost;
  m_TimeMin = time;
  m_Rate = rate;
  m_IsEnoughCost = isEnoughCost;
  m_IsSpecialCost = isSpecialCost;
  m_IsSpecialTime = isSpecialTime;
  m_IsSpecialRate = isSpecialRate;
  // SetDispParam begins with UpdateExpWindow, so the experience has to be handed over before it.
  SetExpWindowValue(playerid, expval);
  SetDispParam();
}

void StudyAbroadExpWindow::SetDispParam() {
  UpdateExpWindow();
  // ResetParam comes this way with id 0 and a cost of -1; the early return keeps that -1 out of
  // the cost text.
  if (m_PlayerId == 0) {
    const std::string none = TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4");
    for (const Ref<platform::Text>& text : {e_CostText, e_TimeText, e_RateText, e_ExpText}) {
      platform::SetText(text, none);
      // A figure that blinked before has its plain label hidden, so it must be shown again here.
      Show(text, true);
    }
    for (const Ref<Node>& blink : {e_CostBlink, e_TimeBlink, e_RateBlink}) Show(blink, false);
    return;
  }
  const platform::Color red = GameCommonManager::TRAINING_TEXT_COLOR_RED;
  const platform::Color yellow = GameCommonManager::TRAINING_TEXT_COLOR_YELLOW;
  const std::string cost = Utility::StringFormat(TextDataManager::Change("MSG_STUDYABROAD_T_USETICKET_NUM"), m_Cost);
  // Red is tested before yellow: with 2 tickets held and a campaign cost of 3, the cost is red
  // although the campaign changed it.
  Figure(e_CostText, e_CostBlink, e_CostBlinkText, cost, m_IsEnoughCost ? &red : m_IsSpecialCost ? &yellow : nullptr);
  const std::string duration = TrainingTexts::Duration(m_TimeMin);
  Figure(e_TimeText, e_TimeBlink, e_TimeBlinkText,
         Utility::StringFormat(TextDataManager::Change("MSG_STUDYABROAD_T_TIMELIMIT_NUM"), duration),
         m_IsSpecialTime ? &yellow : nullptr);
  Figure(e_RateText, e_RateBlink, e_RateBlinkText,
         Utility::StringFormat(TextDataManager::Change("MSG_STUDYABROAD_T_RATENUM"), m_Rate),
         m_IsSpecialRate ? &yellow : nullptr);
}
