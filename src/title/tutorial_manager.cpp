#include "title/tutorial_manager.h"

#include "core/not_built.h"

bool TutorialManager::IsExistInstance() {
  NotBuilt("tutorial");
  return false;
}

Ref<TutorialManager> TutorialManager::GetInstance() {
  NotBuilt("tutorial");
  return nullptr;
}

void TutorialManager::EndButton() { NotBuilt("tutorial"); }

void TutorialManager::EndMask() { NotBuilt("tutorial"); }
