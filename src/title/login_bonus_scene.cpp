#include "title/login_bonus_scene.h"

#include "core/not_built.h"

void LoginBonusScene::SetSceneNameFromWebview(SceneName) { NotBuilt("login bonus"); }
