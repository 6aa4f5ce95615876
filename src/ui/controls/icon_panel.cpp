/*
 * Moves the icon without animation, and plays the shrinking copy of a dropped panel. ObjAnim keeps
 * each copy in m_animObjectList while it shrinks, and OnDisable destroys those still listed.
 */
#include "ui/controls/icon_panel.h"

#include <algorithm>

#include "platform/scene/animator.h"

REGISTER_COMPONENT(IconPanel);

void IconPanel::SetPos(Vec2 position, bool) {
  node()->SetLocalPosition({position.x, position.y, node()->local_position().z});
  MoveEnd();
}

Ref<Node> IconPanel::Clone(const Ref<Node>& obj) { return obj ? obj->Clone() : nullptr; }

Task IconPanel::ObjAnim(Ref<Node> obj, Ref<Node> drag) {
  if (!obj) co_return;
  const Ref<Node> reference = drag && drag->has_rect() ? drag : obj;
  const Ref<Node> copy = Clone(obj);
  if (!copy) co_return;
  m_animObjectList.push_back(copy);
  // An animator left running could write over the scale that the tween sets.
  if (const auto animator = copy->Get<platform::Animator>()) animator->SetEnabled(false);
  copy->SetParent(node()->parent());
  copy->SetAnchoredPosition(reference->anchored_position());
  copy->SetLocalScale(reference->local_scale());
  copy->SetPosition(reference->Position());
  co_await platform::NextFrame();
  platform::Tween::ScaleBy(copy, e_EraseAnimeEndScale, {.seconds = e_EraseAnimTime, .ease = e_EraseAnimEase});
  co_await platform::Seconds(e_EraseAnimTime);
  std::erase(m_animObjectList, copy);
  // OnDisable may have destroyed the copy during the wait, so it is tested again.
  if (copy) copy->Destroy();
}

void IconPanel::OnDisable() {
  for (const Ref<Node>& copy : m_animObjectList) {
    if (copy) copy->Destroy();
  }
  m_animObjectList.clear();
}
