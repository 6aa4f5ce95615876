#include "title/title_scene.h"

#include "core/not_built.h"

REGISTER_COMPONENT(TitleScene);

void TitleScene::OnWake() { RegisterScene(SceneName::TITLE); }

void TitleScene::init() { NotBuilt("title"); }

void TitleScene::ResetState(State, bool) { NotBuilt("title"); }
