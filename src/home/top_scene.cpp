#include "home/top_scene.h"

#include "core/not_built.h"

Ref<TopScene> TopScene::Instance() {
  NotBuilt("home");
  return nullptr;
}

void TopScene::RemoveBodyButton() { NotBuilt("home"); }
