#include "masterdata/data_base_check.h"

#include "core/not_built.h"

void DataBaseCheck::Failed() { NotBuilt("missing-key guard"); }

bool DataBaseCheck::IsFailed() {
  NotBuilt("missing-key guard");
  return false;
}
