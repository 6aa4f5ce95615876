#include "match/engine/the_game.h"

#include "core/not_built.h"

bool TheGame::DestroyFinishPatternObjects() {
  NotBuilt("match");
  return true;
}

void TheGame::DestroyMotion() { NotBuilt("match"); }

void TheGame::OnWake() { node()->KeepAcrossScenes(); }

void TheGame::OnDestroy() { m_ResultSceneMemberArray = {}; }
