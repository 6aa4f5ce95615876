#include "union/cup/union_cup_data_manager.h"

#include "core/not_built.h"

int UnionCupDataManager::GetNextGuildCupDay() {
  NotBuilt("union cup");
  return 0;
}

void UnionCupDataManager::GoToUnionCupSceneFromMenu() { NotBuilt("union cup", kShowNotice); }

int UnionCupDataManager::GetWinLvBonus(int, int) const {
  NotBuilt("union cup");
  return 0;
}

int UnionCup::Messanger::GetGuildCupDay(int) const {
  NotBuilt("union cup");
  return 0;
}

bool UnionCup::Messanger::GetGuildCupInterval(int) const {
  NotBuilt("union cup");
  return false;
}
