#include "training/allocate_window.h"

#include "core/game_hooks.h"
#include "core/not_built.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

REGISTER_COMPONENT(AllocateWindow);

Ref<AllocateWindow> AllocateWindow::InstantiateAllocateWindow() {
  NotBuilt("training", kShowNotice);
  return nullptr;
}

void AllocateWindow::DeleteAllocateWindow() {
  for (const Ref<AllocateWindow>& window : platform::World::FindAll<AllocateWindow>(platform::Include::Inactive))
    window->node()->Destroy();
}

void AllocateWindow::Init(const Ref<Player>& player, EndCallback callback, bool is_auto) {
  mPlayer = player;
  mEndCallback = std::move(callback);
  mIsAuto = is_auto;
}

void AllocateWindow::Close() {
  if (const EndCallback done = std::exchange(mEndCallback, nullptr)) done(nullptr);
  node()->Destroy();
}

HOOK(GameHooks::OnCloseSessionWindows) { AllocateWindow::DeleteAllocateWindow(); }
