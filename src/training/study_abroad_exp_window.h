#pragma once

#include "training/training_exp_window.h"

// The expected figures of a stay abroad: besides the experience and the levels, its ticket cost, its time and the
// experience rate, each blinking when a campaign changed it, and the cost in red when the tickets held fall short.
class StudyAbroadExpWindow : public TrainingExpWindow {
 public:
  void SetParam(int64_t playerid, int expval, int cost, int time, int rate, bool isEnoughCost, bool isSpecialCost,
                bool isSpecialTime, bool isSpecialRate);
  void ResetParam() { SetParam(0, 0, -1, 0, 0, false, false, false, false); }
  void SetDispParam();
  void OnWake() override;

  int64_t m_PlayerId = 0;
  int m_Cost = -1;
  int m_TimeMin = 0;
  int m_Rate = 0;
  bool m_IsEnoughCost = false;  // Set when the tickets held are fewer than the cost.
  bool m_IsSpecialCost = false, m_IsSpecialTime = false, m_IsSpecialRate = false;

  Ref<platform::Text> e_CostText, e_TimeText, e_RateText, e_RateCaption, e_RateCaptionAnim, e_ExpCaption;
  Ref<Node> e_CostBlink, e_TimeBlink, e_RateBlink;
  Ref<platform::Text> e_CostBlinkText, e_TimeBlinkText, e_RateBlinkText;

  COMPONENT(StudyAbroadExpWindow,
            OPTIONAL(e_CostText, e_TimeText, e_RateText, e_RateCaption, e_RateCaptionAnim, e_ExpCaption, e_CostBlink,
                     e_TimeBlink, e_RateBlink, e_CostBlinkText, e_TimeBlinkText, e_RateBlinkText))
};
