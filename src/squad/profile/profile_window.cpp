#include "squad/profile/profile_window.h"

#include "core/not_built.h"

Ref<ProfileWindow> ProfileWindow::InstantiateProfileWindow() {
  NotBuilt("profile", kShowNotice);
  return nullptr;
}

void ProfileWindow::DeleteProfileWindow(const Ref<ProfileWindow>&) { NotBuilt("profile"); }

void ProfileWindow::Init(int, int, int, PlayerCallback, Type, bool, std::shared_ptr<UserBox>,
                         std::shared_ptr<AwardSubInfo>) {
  NotBuilt("profile");
}

void ProfileWindow::Init(const Ref<Player>&, PlayerCallback, Type) { NotBuilt("profile"); }
