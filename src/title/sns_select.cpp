#include "title/sns_select.h"

#include "core/not_built.h"

bool SNSSelect::IsInstance() {
  NotBuilt("account transfer");
  return false;
}

void SNSSelect::DeleteInstance() { NotBuilt("account transfer"); }
