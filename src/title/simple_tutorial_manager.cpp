#include "title/simple_tutorial_manager.h"

#include "core/not_built.h"

void SimpleTutorialManager::Show(Mode mode, std::function<void(Mode)> callback) {
  NotBuilt("guides", kShowNotice);
  if (callback) callback(mode);
}
