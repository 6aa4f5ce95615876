#include "home/top_scene.h"

#include "core/not_built.h"

REGISTER_COMPONENT(TopScene);

Ref<TopScene> TopScene::Instance() {
  NotBuilt("home");
  return nullptr;
}

void TopScene::RemoveBodyButton() { NotBuilt("home"); }

void TopScene::LoadAndBindBodyButton() { NotBuilt("home"); }

void TopScene::ResetSecretaryArrow() { NotBuilt("home"); }
