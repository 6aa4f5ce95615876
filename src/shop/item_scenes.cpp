/*
 * Registers the item box and the shop as scenes and ties the start and end of each to the view it
 * holds. Both start the common menu scene first, set the menu type and then open their view. The
 * item box closes its view before the base terminates, while the shop runs the base exit first and
 * then ExitProc.
 */
#include "shop/item_scenes.h"

#include "home/menu_common.h"
#include "shop/item_base_scene.h"
#include "shop/item_shop_dialog.h"
#include "shop/shop_scene_tab.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemScene);
REGISTER_COMPONENT(ItemShopScene);

void ItemScene::OnWake() { RegisterScene(SceneName::ITEM); }

void ItemScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  eItemBaseScene->Init(ItemCategoryId::NONE);
}

void ItemScene::terminate() {
  if (eItemBaseScene) eItemBaseScene->Exit();
  SceneBaseInMenuCommon::terminate();
}

void ItemShopScene::OnWake() { RegisterScene(SceneName::ITEM_SHOP); }

void ItemShopScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  ShopSceneTab::LeadBackToTheShopScreenBefore();
  // ITEM is a fallback: Init opens the tab left in GameStateManager when there is one.
  if (eItemShopDialog) eItemShopDialog->Init(ItemShopDialog::DrawType::ITEM, 0);
  if (eCanvasBuyItem) eCanvasBuyItem->SetActive(false);
}

void ItemShopScene::exit() {
  SceneBaseInMenuCommon::exit();
  if (eItemShopDialog) eItemShopDialog->ExitProc();
}

// On its own screen the shop is left by the back key as by the header's return button, unless a window is open over it.
void ItemShopScene::OnStep() {
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node());
}
