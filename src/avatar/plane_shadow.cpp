/*
 * Clones one shared template into a shadow for each caster and moves it under that caster on every
 * late step. A player's shadow is his child and finds him through its parent; the ball's stands
 * alone and is told apart by its name. The template and the ball are static, held until terminate
 * clears them.
 */
#include "avatar/plane_shadow.h"

#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"

using platform::World;

REGISTER_COMPONENT(PlaneShadow);

bool PlaneShadow::m_isUseHardShadow() { return platform::Environment::Current().real_time_shadows; }

void PlaneShadow::changeLight() {
  if (m_isUseHardShadow()) return;
  for (const auto& light : World::FindAll<platform::Light>()) light->per_vertex = true;
}

void PlaneShadow::setReceiver(std::string_view name) {
  if (m_isUseHardShadow()) return;
  for (const Ref<Node>& receiver : World::FindAllNamed(name)) {
    const auto renderer = receiver->Get<platform::Renderer>();
    // At 1990 the ground comes before ordinary geometry at 2000, so the shadow can be drawn over
    // it.
    if (renderer && !renderer->materials.empty()) renderer->OwnMaterial()->order = GROUND_RENDER_QUEUE;
  }
}

Ref<Node> PlaneShadow::loadPrefab() {
  if (!sPlaneShadowPrefab && !m_isUseHardShadow()) sPlaneShadowPrefab = platform::FindTemplate(PREFAB_PATH);
  return sPlaneShadowPrefab;
}

void PlaneShadow::setBallCaster(std::string_view name) {
  const Ref<Node> ball = World::Find(name);
  if (m_isUseHardShadow() || !ball || !loadPrefab()) return;
  const Ref<Node> shadow = sPlaneShadowPrefab->Clone();
  // IsBallShadow goes by this name, which makes the shadow follow sBallTransform instead of a
  // parent.
  shadow->name = BALL_SHADOW_NAME;
  shadow->SetLocalScale(shadow->local_scale() * BALL_SCALE_FACTOR);
  sBallTransform = ball;
}

void PlaneShadow::setCaster(const Ref<Node>& player) {
  if (m_isUseHardShadow() || !player || !loadPrefab()) return;
  sPlaneShadowPrefab->Clone()->SetParent(player, platform::Keep::WorldPose);
}

void PlaneShadow::terminate() {
  if (m_isUseHardShadow() || !sPlaneShadowPrefab) return;
  // Includes inactive ones, so shadows under hidden players go too.
  for (const auto& shadow : World::FindAll<PlaneShadow>(platform::Include::Inactive)) shadow->node()->Destroy();
  sPlaneShadowPrefab = sBallTransform = nullptr;
}

void PlaneShadow::OnStart() {
  const Ref<Node> player = node()->parent();
  if (IsBallShadow() || !player) return;
  // The root is followed because clips can move it away from the player's own node. If neither
  // path exists, OnLateStep uses the parent.
  m_playerRoot = player->Find("PlayerAvatar/root");
  if (!m_playerRoot) m_playerRoot = player->Find("root");
}

void PlaneShadow::OnLateStep() {
  const Ref<Node> caster = IsBallShadow() ? sBallTransform : m_playerRoot ? m_playerRoot : node()->parent();
  // Height is fixed: a caster at (3, 1.2, 5) has its shadow at (3, 0, 5), so a jump leaves it on
  // the ground.
  if (sPlaneShadowPrefab && caster) node()->SetPosition({caster->Position().x, DROP_COORD_Y, caster->Position().z});
}
