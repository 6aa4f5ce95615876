/*
 * Lets the player move between the item shop, the medal exchange and the ticket exchange, and
 * shows a picture banner. On start, the tab of the present screen is hidden and the other two take
 * two mirrored places, each with a badge if there is news. A tap looks up the tab's scene in the
 * same table that gave the places, and setLock stops taps while the shop is busy. The banner
 * component works by itself and stays hidden unless a current row and its picture are found.
 */
#include "shop/shop_scene_tab.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "home/menu/footer_sub_menu.h"
#include "home/menu_common.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "services/kelo_flurry_manager.h"
#include "ui/controls/press_panel.h"

REGISTER_COMPONENT(ShopSceneTab);
REGISTER_COMPONENT(ShopBannerManager);

ShopSceneTab::ShopSceneTab() {
  // The order of each list matters: its first tab takes the shop tab's place and its second the
  // mirrored one. A screen's own tab is absent from its list, which is what hides it.
  m_sceneTabDescs = {
      {TabKind::SHOP, {SceneName::ITEM_SHOP, {TabKind::EXCHANGE_MEDAL, TabKind::EXCHANGE_TICKET}}},
      {TabKind::EXCHANGE_MEDAL, {SceneName::MEDAL_TRADE, {TabKind::SHOP, TabKind::EXCHANGE_TICKET}}},
      {TabKind::EXCHANGE_TICKET, {SceneName::EXCHANGE_TICKETS, {TabKind::SHOP, TabKind::EXCHANGE_MEDAL}}},
  };
}

void ShopSceneTab::OpenShopScreen(SceneName scene) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Goes back when the wanted screen is the one just left, so switching to and fro between two
  // tabs doesn't open it anew each time.
  if (changer->CanGoBack() && changer->PrevSceneName() == scene) return changer->GotoPrevScene();
  changer->SceneChange(scene, true);
}

void ShopSceneTab::LeadBackToTheShopScreenBefore() {
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([] {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    const SceneName before = changer->PrevSceneName();
    // Other screens before this one get the menu's usual return. The scenes are read at the moment
    // of the tap, not when the callback is set.
    if (changer->CanGoBack() &&
        (before == SceneName::ITEM_SHOP || before == SceneName::MEDAL_TRADE || before == SceneName::EXCHANGE_TICKETS))
      return changer->GotoPrevScene();
    MenuCommon::Instance()->DefaultOnButtonClickReturn();
  });
}

std::optional<std::string> ShopSceneTab::BadgeText(TabKind kind) {
  switch (kind) {
    case TabKind::EXCHANGE_MEDAL:
      if (ExchangeMedalDataManager::IsNewProductExists()) return "MSG_BADGE_B_NEW";
      return std::nullopt;
    case TabKind::EXCHANGE_TICKET:
      if (ExchangeTicketsDataManager::IsNewProductExists()) return "MSG_BADGE_B_NEW";
      return std::nullopt;
    case TabKind::SHOP:
      // The order is the precedence, as a tab has one badge: with both a level offer and a timed
      // offer running, the level badge shows. A sale comes last.
      if (ShopItemDataManager::IsLimitLevel()) return "MSG_BADGE_LIMITED_LV";
      if (ShopItemDataManager::IsLimitTime()) return "MSG_BADGE_B_LIMIT";
      if (ShopItemDataManager::IsLimitNumber()) return "MSG_BADGE_LIMITED_QUANTITY";
      if (CampaignSchedulesDataManager::GetSchduleData(
              GameConstantDataManager::Get("CAMPAIGN_TYPE_SHOP_SALE")->intValue)) {
        return "MSG_SCOUT_MENU_T_003";
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void ShopSceneTab::OnStart() {
  // The tabs are indexed by their kind below, so a layout with any other number is left untouched.
  if (eTabObjects.size() != 3) return;
  // Noted before the loads, so that the end of this method drops just the tables that it loaded
  // itself.
  const bool medals_loaded = ExchangeMedalDataManager::IsSetup(),
             tickets_loaded = ExchangeTicketsDataManager::IsSetup();
  ExchangeMedalDataManager::LoadIfEmpty();
  ExchangeTicketsDataManager::LoadIfEmpty();
  const Ref<Node>& shop_tab = eTabObjects[static_cast<size_t>(TabKind::SHOP)];
  // Both places are copied before the loop moves any tab, the shop tab included. From (-200, 50)
  // the second becomes (200, 50).
  const Vec3 slots[2] = {shop_tab->local_position(), shop_tab->local_position() * Vec3(-1, 1, 1)};
  // Throws if the present kind has no entry in the table.
  const TabDesc& desc = m_sceneTabDescs.at(eCurrentTabKind);
  for (int kind = 0; kind < 3; ++kind) {
    const auto found = std::ranges::find(desc.m_activeTabKinds, static_cast<TabKind>(kind));
    const Ref<Node>& tab = eTabObjects[kind];
    const bool has_slot = found != desc.m_activeTabKinds.end();
    if (has_slot) {
      // On the medal screen the shop tab is first in the list and takes slot 0, and the ticket tab
      // takes slot 1.
      tab->SetLocalPosition(slots[found - desc.m_activeTabKinds.begin()]);
      if (const Ref<FooterSubMenuBadge> badge = tab->GetInChildren<FooterSubMenuBadge>(platform::Include::Inactive)) {
        if (const auto text = BadgeText(static_cast<TabKind>(kind))) {
          StartTask(ShowBadge(badge->node(), *text));
        } else {
          badge->node()->SetActive(false);
        }
      }
    }
    tab->SetActive(has_slot);
  }
  // The tables were wanted for the badges alone.
  if (!medals_loaded) ExchangeMedalDataManager::Instance()->Reset();
  if (!tickets_loaded) ExchangeTicketsDataManager::Instance()->Reset();
}

// Takes the node and the key by value, because the task outlives the call that started it and
// references would be left dangling.
Task ShopSceneTab::ShowBadge(Ref<Node> badge, std::string key) {
  for (int frame = 0; frame < BADGE_SHOW_DELAY_FRAME; ++frame) co_await platform::NextFrame();
  // The node may have gone during the wait, for example when the scene was left.
  if (badge) badge->Get<FooterSubMenuBadge>()->Show(TextDataManager::Change(key));
}

void ShopSceneTab::OnClickSceneTab(int tab_kind) {
  // Disabling the component doesn't by itself keep a button's handler from being called, so the
  // lock is checked here.
  if (!enabled()) return;
  const auto desc = m_sceneTabDescs.find(static_cast<TabKind>(tab_kind));
  // A number from the layout that matches no tab is ignored, before any sound or log entry.
  if (desc == m_sceneTabDescs.end()) return;
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventShopSubMenu(tab_kind);
  OpenShopScreen(desc->second.m_sceneName);
}

// A locked tab is held with the shop's other controls while a purchase runs, and looks it with them: drawn live beside
// them, it read as the one thing still to tap, and a tap showed its press and did nothing.
void ShopSceneTab::setLock(bool setEnable) {
  // True frees the tabs and false holds them, whatever the method's name suggests. This flag is
  // the one that OnClickSceneTab checks.
  SetEnabled(setEnable);
  for (const Ref<Node>& tab : eTabObjects) {
    if (!tab) continue;
    for (const Ref<ButtonFilter>& filter : tab->GetAllInChildren<ButtonFilter>(platform::Include::Inactive))
      filter->SetEnabled(setEnable);
    // The button's flag has the opposite sense, hence the negation.
    if (const Ref<platform::Button> button = tab->Get<platform::Button>()) button->SetHeld(!setEnable);
  }
}

void ShopBannerManager::OnStart() {
  // Hidden first, so that each early return below leaves no empty frame on the screen.
  e_BackgroundImage->node()->SetActive(false);
  if (!ShopBannerDataManager::LoadIfEmpty()) return;
  const auto banner = ShopBannerDataManager::First([this](const ShopBannerData& row) {
    // A displayType of 0 matches no row, even one whose own type is 0. The time is checked once,
    // at the start, so a banner that ends later stays up.
    return row.IsOkRegionGroup() && static_cast<int>(row.display_type) == displayType && displayType != 0 &&
           GameStateManager::IsWithinTheTime(row.time_zone_type, row.start_at, row.end_at);
  });
  if (!banner) return;
  const auto texture = DataBase::LoadPicture(banner->assetbundle, banner->image);
  if (!texture) return;
  // Kept only once the picture has loaded, so the stored row belongs to a banner that is really
  // shown.
  m_shopBannerData = banner;
  e_BackgroundImage->texture = texture;
  e_BackgroundImage->node()->SetActive(true);
}
