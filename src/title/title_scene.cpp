#include "title/title_scene.h"

#include "core/not_built.h"

void TitleScene::ResetState(State, bool) { NotBuilt("title"); }
