#include "training/skill_ball_dialog.h"

#include "core/not_built.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SkillBallDialog);

Ref<Node> DialogManager::CallSkillBallUseSkill(SkillBallDialog::ButtonType, const std::shared_ptr<OwnedFootballerData>&,
                                               int, Dialog::Callback) {
  NotBuilt("training", kShowNotice);
  return nullptr;
}

Ref<Node> DialogManager::CallSkillBallUseFootballer(SkillBallDialog::ButtonType, const std::string&,
                                                    const std::vector<std::shared_ptr<OwnedFootballerData>>&, int,
                                                    Dialog::Callback) {
  NotBuilt("training", kShowNotice);
  return nullptr;
}
