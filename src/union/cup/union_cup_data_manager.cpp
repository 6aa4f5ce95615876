#include "union/cup/union_cup_data_manager.h"

#include "core/not_built.h"

int UnionCupDataManager::GetNextGuildCupDay() {
  NotBuilt("union cup");
  return 0;
}

void UnionCupDataManager::GoToUnionCupSceneFromMenu() { NotBuilt("union cup", kShowNotice); }
