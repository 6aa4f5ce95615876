#include "title/pass_setting.h"

#include "core/not_built.h"

bool PassSetting::IsInstance() {
  NotBuilt("account transfer");
  return false;
}

void PassSetting::DeleteInstance() { NotBuilt("account transfer"); }
