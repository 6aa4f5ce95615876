#pragma once

#include "ui/dialog.h"

class SkillDialog : public Dialog {
 public:
  // As the list of all skills.
  static Ref<SkillDialog> Open();
};
