/*
 * Declares the footer's sub-menus, which build on FooterSubMenu by overriding its lock and badge
 * updates where they have some of their own. OnClickSubMenu is private in each and is listed under
 * HANDLERS, with the index of the tapped button as its argument. The indices follow the SUBMENU
 * enums of MenuCommon, so the buttons must stay in the order of those enums.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/menu/footer_sub_menu.h"

class GameSubMenu : public FooterSubMenu {
 public:
  void UpdateLockInfo() override;
  void UpdateBadgeInfo() override;
  // Unlocked, even while the tutorial keeps the button off.
  bool IsFree(size_t index) const override { return !IsLocked(index); }

 private:
  void OnClickSubMenu(int index);
  void ShowKey(size_t index, const std::string& key);

  // By SUBMENU_GAME_PANELS. Only the one at CAREER is ever shown, and the list may be empty.
  std::vector<Ref<Node>> e_TutorialTapHeres;
  // Text keys, not texts. e_CupBadgeOpenKey serves the ordinary, the regulation and the challenge
  // cup alike.
  std::string e_CareerBadgeKey, e_CupBadgeRegisterKey, e_CupBadgeOpenKey, e_UnionBadgeOpenKey;

  COMPONENT(GameSubMenu,
            FIELDS(e_TutorialTapHeres, e_CareerBadgeKey, e_CupBadgeRegisterKey, e_CupBadgeOpenKey, e_UnionBadgeOpenKey),
            HANDLERS(OnClickSubMenu))
};

class TrainingSubMenu : public FooterSubMenu {
 public:
  void UpdateLockInfo() override;
  void UpdateBadgeInfo() override;

 private:
  void OnClickSubMenu(int index);
  void UpdateDailyBadge();

  std::string e_DailyBadgeNormalKey, e_DailyBadgeBeginnerKey, e_AbroadBadgeKey;
  // e_BadgeDailyIcon takes the place of either campaign icon while a daily training is due.
  std::shared_ptr<platform::Sprite> e_BadgeNormalIcon, e_BadgeBeginnerIcon, e_BadgeDailyIcon;
  Color e_BadgeNormalBackground, e_BadgeBeginnerBackground;

  COMPONENT(TrainingSubMenu,
            FIELDS(e_DailyBadgeNormalKey, e_DailyBadgeBeginnerKey, e_AbroadBadgeKey, e_BadgeNormalIcon,
                   e_BadgeBeginnerIcon, e_BadgeDailyIcon, e_BadgeNormalBackground, e_BadgeBeginnerBackground),
            HANDLERS(OnClickSubMenu))
};

class TeamSubMenu : public FooterSubMenu {
 private:
  void OnClickSubMenu(int index);

  COMPONENT(TeamSubMenu, HANDLERS(OnClickSubMenu))
};

class CommunitySubMenu : public FooterSubMenu {
 public:
  void UpdateLockInfo() override;
  void UpdateBadgeInfo() override;
  // Whenever its button takes taps.
  bool IsFree(size_t index) const override;

 private:
  void OnClickSubMenu(int index);

  // By button: the game constant of its web page's type, or "-" for a screen of the game.
  std::vector<std::string> e_UrlKeys;
  std::string e_WebViewConfirmTextKey;
  std::shared_ptr<platform::Sprite> e_BadgeIcon;

  COMPONENT(CommunitySubMenu, FIELDS(e_UrlKeys, e_WebViewConfirmTextKey, e_BadgeIcon), HANDLERS(OnClickSubMenu))
};

// Adds no locks or badges to those of the base class.
class OthersSubMemu : public FooterSubMenu {
 private:
  void OnClickSubMenu(int index);

  COMPONENT(OthersSubMemu, HANDLERS(OnClickSubMenu))
};
