#include "title/tutorial_manager.h"

#include "core/not_built.h"
#include "core/singleton.h"

bool TutorialManager::IsExistInstance() {
  NotBuilt("tutorial");
  return false;
}

Ref<TutorialManager> TutorialManager::GetInstance() {
  return CommonObject::Instance()->node()->GetOrAdd<TutorialManager>();
}

void TutorialManager::EndButton() { NotBuilt("tutorial"); }

void TutorialManager::EndMask() { NotBuilt("tutorial"); }

TutorialManager::ButtonMask TutorialManager::GetButtonDisableValue() const {
  NotBuilt("tutorial");
  return {};
}

bool TutorialManager::IsButtonDisable() const { return GetButtonDisableValue() != ButtonMask{}; }

void TutorialManager::SetMask(const Ref<Node>&) { NotBuilt("tutorial"); }

void TutorialManager::SetMaskClear(const Ref<Node>&) { NotBuilt("tutorial"); }

Ref<Node> TutorialManager::SetMaskObject(const Ref<Node>&) {
  NotBuilt("tutorial");
  return nullptr;
}

Ref<Node> TutorialManager::SetButton(const Ref<Node>&, bool) {
  NotBuilt("tutorial");
  return nullptr;
}
