#include "scout/scout_director_controller.h"

#include "core/not_built.h"

void ScoutDirectorController::Init(int, int, Callback, Part) { NotBuilt("scout"); }

bool ScoutDirectorController::IsEnd() const {
  NotBuilt("scout");
  return true;
}
