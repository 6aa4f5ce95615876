#include "title/sns_next.h"

#include "core/not_built.h"

bool SNSNext::IsInstance() {
  NotBuilt("account transfer");
  return false;
}

void SNSNext::DeleteInstance() { NotBuilt("account transfer"); }
