// Shortcuts over nodes, cameras and animators.
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"

using platform::Animator;

namespace {

// Accepts a node or an animator and finds the animator either way. The tiny Advance after the
// change is what makes it show at once rather than at the next regular update.
bool ChangeAnimator(const platform::RefBase& target, const std::function<void(Animator&)>& change) {
  const auto* node = dynamic_cast<const Node*>(target.object());
  const Ref<Animator> animator = node ? node->Get<Animator>() : dynamic_cast<Animator*>(target.object());
  if (!animator) return false;
  change(*animator);
  animator->Advance(Utility::ANIMATOR_UPDATE_DELTA_TIME);
  return true;
}

}  // namespace

Ref<Node> Utility::SearchTransformInChildren(const Ref<Node>& root, std::string_view name) {
  return SearchObjectInChildren(root, name);
}

// A generation of 0 compares the root alone and 1 adds its children; a negative value is passed
// down unchanged, so it never runs out. A null root gives null.
Ref<Node> Utility::SearchObjectInChildren(const Ref<Node>& root, std::string_view name, int generation) {
  if (!root || root->name == name) return root;
  if (generation == 0) return nullptr;
  for (const Ref<Node>& child : root->Children()) {
    if (Ref<Node> found = SearchObjectInChildren(child, name, generation > 0 ? generation - 1 : generation)) {
      return found;
    }
  }
  return nullptr;
}

void Utility::SetLayerRecursively(const Ref<Node>& root, int layer) { root->SetLayerOfTree(layer); }

void Utility::SetParent(const Ref<Node>& parent, const Ref<Node>& child) {
  child->SetParent(parent, platform::Keep::LocalPose);
}

platform::Rect Utility::calcAspect(float width, float height) {
  const Vec2 screen = platform::Screen::Size();
  // The ratio of the two aspects. A 1:1 picture on a 2000 by 1000 screen gives 2, hence {0.25, 0,
  // 0.5, 1} with bars at the sides; on 1000 by 2000 it gives 0.5, hence {0, 0.25, 1, 0.5}.
  const float wider = screen.x / screen.y / (width / height);
  if (wider < 1) return {0, (1 - wider) / 2, 1, wider};
  return {(1 - 1 / wider) / 2, 0, 1 / wider, 1};
}

bool Utility::AnimatorSetTrigger(const platform::RefBase& target, std::string_view name) {
  return ChangeAnimator(target, [&](Animator& animator) { animator.SetTrigger(name); });
}
