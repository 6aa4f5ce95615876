#include "match/presentation/cut_scene.h"

#include "core/not_built.h"

SceneName CutScene::GetSceneName(int) {
  NotBuilt("match presentation");
  return SceneName::CTOC_COUNTER;
}

void CutScene::LoadScene(int) { NotBuilt("match presentation"); }

void CutScene::PlayLoadedScene(int) { NotBuilt("match presentation"); }

void CutScene::DeleteLoadScene() {}
