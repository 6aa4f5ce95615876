#pragma once

#include <string>

#include "platform/scene/component.h"

// The header and footer that the menu scenes share.
class MenuCommon : public platform::Component {
 public:
  MEMBER_ENUM(FOOTER_MENUS, TOP, GAME, TRAINING, SCOUT, SHOP, TEAM, OTHERS, COMMUNITY, NUM);

  MEMBER_ENUM(MENU_TYPE, HIDE, TOP, FORMATION, OTHER, OTHER_NOFOOTER, NORETURN_NOFOOTER, NUM);

  bool m_isUpdateParam = false;

  static bool IsInstance();
  static Ref<MenuCommon> Instance();
  static void InstanceClear();
  void StartMenu();
  void StartMenuAfterInit();
  void ExitMenu();
  void ChangeMenuType(MENU_TYPE type);
  void OnButtonClickReturn();
  void OnButtonClickTeam(int index);
  void SetNoticesTelopMessage(const std::string& message);
  void SetCurrentFooterMenu(FOOTER_MENUS menu);
};
