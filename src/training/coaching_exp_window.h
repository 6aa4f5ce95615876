#pragma once

#include <cstdint>

#include "training/training_exp_window.h"

// The coaching's preview: the experience the chosen coaches give, with the club money they cost, red while the club
// has less.
class CoachingExpWindow : public TrainingExpWindow {
 public:
  void CoachExpSet(int64_t playerid, int money, int expval);
  void CoachExpDisp();

  void OnWake() override;

  Ref<platform::Text> e_ClubMoneyText, e_ExpLabelText;

 private:
  int m_UseCoach_Money = 0;

  COMPONENT(CoachingExpWindow, OPTIONAL(e_ClubMoneyText, e_ExpLabelText))
};
