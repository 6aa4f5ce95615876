#include "squad/profile/skill_dialog.h"

#include "core/not_built.h"

Ref<SkillDialog> SkillDialog::Open() {
  NotBuilt("skill list", kShowNotice);
  return nullptr;
}
