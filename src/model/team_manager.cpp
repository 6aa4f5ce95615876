#include "model/team_manager.h"

#include "core/not_built.h"

void TeamManager::DestroyManager() { NotBuilt("teams"); }

void TeamManager::ReadyForNormalScene() { NotBuilt("teams"); }

bool TeamManager::IsTeamManagerSettingFinishWithModel() const {
  NotBuilt("teams");
  return true;
}
