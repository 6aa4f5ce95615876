/*
 * Previews what a planned training would do for one owned footballer. SetExpWindowValue stores his
 * id and the experience, works out the level he would reach and hands over to UpdateExpWindow,
 * which redraws from those stored values and his current owned record. Id 0 stands for nobody
 * picked and gives an empty panel.
 */
#include "training/training_exp_window.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/scene/node.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "training/training_texts.h"

REGISTER_COMPONENT(TrainingExpWindow);

namespace {

void SetFill(const Ref<platform::Image>& gauge, float amount) {
  if (gauge) gauge->fill_amount = amount;
}

}  // namespace

void TrainingExpWindow::OnWake() {
  platform::SetText(e_SubTitle, TextDataManager::Change("MSG_COMMON_T_TRAININGGEFFECT"));
  platform::SetText(e_LevelArrow, TextDataManager::Change("MSG_COMMON_T_LV_BEFORE_AFTER"));
}

// The predicted level is worked out here and kept, so calling UpdateExpWindow alone redraws with
// the prediction of the last call.
void TrainingExpWindow::SetExpWindowValue(int64_t playerid, int expval) {
  e_PlayerId = playerid;
  m_GetExp = expval;
  const auto owned = GameStateManager::mOwnedFootballerData.mValue().get(playerid);
  m_UpLevel = owned ? TrainingTexts::PredictLevel(*owned, expval) : 0;
  UpdateExpWindow();
}

void TrainingExpWindow::UpdateExpWindow() {
  using platform::SetShown;
  if (e_PlayerId == 0) {
    platform::SetText(e_ExpText, TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4"));
    SetShown(e_LevelText, false);
    SetShown(e_LevelUpText, false);
    SetShown(e_LevelArrow, false);
    SetShown(e_ExpGuageBase, true);
    SetFill(e_ExpGuageNow, 0);
    SetFill(e_ExpGuageUp, 0);
    return;
  }
  const auto owned = GameStateManager::mOwnedFootballerData.mValue().get(e_PlayerId);
  // An id without an owned record leaves the panel as it was last drawn.
  if (!owned) return;
  platform::SetText(e_ExpText, Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_GETEXP_NUM"), m_GetExp));
  platform::SetText(e_LevelText, TrainingTexts::LevelText(owned->level));
  SetShown(e_LevelText, true);
  // A stored level of 0 means there is no prediction, so the arrow and the second level stay
  // hidden.
  const bool rises = m_UpLevel >= 1;
  SetShown(e_LevelArrow, rises);
  SetShown(e_LevelUpText, rises);
  if (rises) platform::SetText(e_LevelUpText, TrainingTexts::LevelText(m_UpLevel));
  SetShown(e_ExpGuageBase, true);
  const int need = TrainingTexts::LevelNeed(*owned, owned->level);
  // A need of 0 would make the divisions below divide by zero, so both gauges are emptied instead.
  if (need == 0) {
    SetFill(e_ExpGuageNow, 0);
    SetFill(e_ExpGuageUp, 0);
    return;
  }
  const float have = static_cast<float>(owned->level_experience);
  SetFill(e_ExpGuageNow, have / static_cast<float>(need));
  // With 30 of 100 gathered, a gain of 50 fills the gauges to 0.3 and 0.8; a gain of 90 would give
  // 1.2 and is capped at 1.
  SetFill(e_ExpGuageUp, std::min(1.f, (have + static_cast<float>(m_GetExp)) / static_cast<float>(need)));
}
