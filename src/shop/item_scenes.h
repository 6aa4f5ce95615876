// The two screens of the items: the item box and the shop.
#pragma once

#include "core/scene_base.h"

class ItemBaseScene;
class ItemShopDialog;

// Shows the item box through eItemBaseScene, which init uses without a check, so the scene must
// supply it.
class ItemScene : public SceneBaseInMenuCommon {
 public:
  void OnWake() override;
  void init() override;
  void terminate() override;

 private:
  Ref<ItemBaseScene> eItemBaseScene;

  COMPONENT(ItemScene, FIELDS(eItemBaseScene))
};

// Hosts ItemShopDialog as a full screen and answers the back key while no dialog is open.
class ItemShopScene : public SceneBaseInMenuCommon {
 public:
  void OnWake() override;
  void init() override;
  void exit() override;
  void OnStep() override;

 private:
  Ref<ItemShopDialog> eItemShopDialog;
  Ref<Node> eCanvasBuyItem;

  COMPONENT(ItemShopScene, FIELDS(eItemShopDialog), OPTIONAL(eCanvasBuyItem))
};
