#include "ui/controls/glow_effect_emitter.h"

#include "match/engine/the_game.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

REGISTER_COMPONENT(GlowEffectEmitter);

void GlowEffectEmitter::OnStep() {
  if (m_targetObj) return;
  m_targetObj = node()->parent();
  Paint(1);
}

// The body, the head and the hair are the materials of one merged mesh in a match, and three meshes elsewhere.
void GlowEffectEmitter::Paint(float level) const {
  if (!m_targetObj) return;
  constexpr int kParts = 3;
  const bool merged = static_cast<bool>(platform::World::Find<TheGame>());
  const auto meshes = m_targetObj->GetAllInChildren<platform::SkinnedRenderer>();
  for (int part = 0; part < kParts; ++part) {
    const int mesh = merged ? 0 : part, slot = merged ? part : 0;
    if (mesh >= std::ssize(meshes) || slot >= std::ssize(meshes[mesh]->materials)) continue;
    meshes[mesh]->OwnMaterial(slot)->SetColor({level, level, level, 1});
  }
}
