#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_changer.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct ShopBannerData;

// The three tabs that switch between the item shop, the medal exchange and the ticket exchange, each with its badge.
// The screen's own tab is hidden; the other two take the places of the shop tab and of its mirror image.
class ShopSceneTab : public platform::Component {
 public:
  MEMBER_ENUM(TabKind, EXCHANGE_MEDAL, EXCHANGE_TICKET, SHOP, COUNT);
  struct TabDesc {
    SceneName m_sceneName;
    std::vector<TabKind> m_activeTabKinds;
  };
  static constexpr int BADGE_SHOW_DELAY_FRAME = 10;

  ShopSceneTab();
  void OnStart() override;
  void OnClickSceneTab(int tab_kind);
  // The item shop locks them while a purchase runs.
  void setLock(bool setEnable);
  // The badge of a tab, if it has one now.
  static std::optional<std::string> BadgeText(TabKind kind);
  // Opens one of the three screens from another. The one that this screen was opened from is gone back to, so that
  // Back never leads round in a circle between them.
  static void OpenShopScreen(SceneName scene);
  // Called as one of the three screens comes in: opened from another of them, its Back goes back there, as a screen
  // opened over another is closed, where it went home; opened from the menu, it goes home as every menu screen does.
  static void LeadBackToTheShopScreenBefore();

  TabKind eCurrentTabKind = TabKind::SHOP;
  std::vector<Ref<Node>> eTabObjects;

 private:
  Task ShowBadge(Ref<Node> badge, std::string key);

  std::map<TabKind, TabDesc> m_sceneTabDescs;

  COMPONENT(ShopSceneTab, FIELDS(eTabObjects), OPTIONAL(eCurrentTabKind), HANDLERS(OnClickSceneTab))
};

// A banner picture from the "shop_banners" table, for the screens of one display type. Hidden when none runs.
class ShopBannerManager : public platform::Component {
 public:
  void OnStart() override;

  Ref<platform::RawImage> e_BackgroundImage;
  int displayType = 0;

 private:
  std::shared_ptr<const ShopBannerData> m_shopBannerData;

  COMPONENT(ShopBannerManager, FIELDS(e_BackgroundImage), OPTIONAL(displayType))
};
