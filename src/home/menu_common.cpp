/*
 * Each body here passes the name of its part, "home" or "menu", to NotBuilt and changes no menu
 * state itself.
 */
#include "home/menu_common.h"

#include "core/not_built.h"
#include "core/singleton.h"

bool MenuCommon::IsInstance() {
  NotBuilt("home");
  return false;
}

Ref<MenuCommon> MenuCommon::Instance() {
  NotBuilt("home");
  // GetOrAdd puts the component on the common object's node if it is not there yet, so repeated
  // calls share one.
  return CommonObject::Instance()->node()->GetOrAdd<MenuCommon>();
}

void MenuCommon::InstanceClear() { NotBuilt("home"); }

void MenuCommon::SetNoticesTelopMessage(const std::string&) { NotBuilt("home"); }

void MenuCommon::SetCurrentFooterMenu(FOOTER_MENUS) { NotBuilt("home"); }

void MenuCommon::StartMenu() { NotBuilt("home"); }

void MenuCommon::StartMenuAfterInit() { NotBuilt("home"); }

void MenuCommon::ExitMenu() { NotBuilt("home"); }

void MenuCommon::OnButtonClickReturn() { NotBuilt("menu"); }
void MenuCommon::OnButtonClickTeam(int) { NotBuilt("menu"); }

void MenuCommon::ChangeMenuType(MENU_TYPE) { NotBuilt("home"); }
