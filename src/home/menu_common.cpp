#include "home/menu_common.h"

#include "core/not_built.h"

bool MenuCommon::IsInstance() {
  NotBuilt("home");
  return false;
}

Ref<MenuCommon> MenuCommon::Instance() {
  NotBuilt("home");
  return nullptr;
}

void MenuCommon::InstanceClear() { NotBuilt("home"); }

void MenuCommon::SetNoticesTelopMessage(const std::string&) { NotBuilt("home"); }

void MenuCommon::SetCurrentFooterMenu(FOOTER_MENUS) { NotBuilt("home"); }
