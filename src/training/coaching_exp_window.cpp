/*
 * Shows an experience preview together with its price in club money; CoachExpSet takes in new
 * values and redraws the price line through CoachExpDisp.
 */
#include "training/coaching_exp_window.h"

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"

REGISTER_COMPONENT(CoachingExpWindow);

void CoachingExpWindow::OnWake() {
  TrainingExpWindow::OnWake();
  platform::SetText(e_ExpLabelText, TextDataManager::Change("MSG_COMMON_T_GETEXP"));
}

void CoachingExpWindow::CoachExpSet(int64_t playerid, int money, int expval) {
  SetExpWindowValue(playerid, expval);
  m_UseCoach_Money = money;
  CoachExpDisp();
}

void CoachingExpWindow::CoachExpDisp() {
  if (!e_ClubMoneyText) return;
  if (e_PlayerId == 0) {
    e_ClubMoneyText->SetText(TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4"));
    return;
  }
  std::string format = TextDataManager::Change("MSG_COACHING_T_USECLUBMONEY");
  const auto& user = GameStateManager::mUserData.mValue();
  // The colour tags go round the format before the number is filled in, so they enclose the whole
  // line. A cost equal to game_point stays plain, as does the line while there is no user.
  if (user && user->game_point < m_UseCoach_Money) format = "<color=red>" + format + "</color>";
  e_ClubMoneyText->SetText(Utility::StringFormat(format, m_UseCoach_Money));
}
