/*
 * Lays out items by hand, hanging them from the content's top edge, and resizes the content to
 * match. The first item's height becomes the row height that placing, resizing, centring and
 * snapping share. OnStep notes the item at the view's centre while the list moves fast enough, and
 * once the list has slowed down it can hand over to StepSnap, which glides to a whole item over a
 * fixed number of frames.
 */
#include "ui/controls/scroll_view_control.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/base/text.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

using platform::ScrollView;

REGISTER_COMPONENT(ScrollViewControl);

namespace {

constexpr int kSnapFrames = 20;

void Discard(const Ref<Node>& object) {
  if (!object) return;
  object->SetActive(false);
  object->Destroy();
}

}  // namespace

// The first items are placed by their centres, and later ones by their tops.
void ScrollViewControl::OnWake() {
  eContetsColum = std::max(eContetsColum, 1);
  if (!ContentsPrefab || ContentsNum <= 0) return;
  for (int i = 0; i < ContentsNum; ++i)
    Append(ContentsPrefab->Clone(Content), 0.5f + static_cast<float>(i / eContetsColum));
  Resize(oneObjectHeight * (0.5f + static_cast<float>(ContentsNum / eContetsColum)) + 2 * Margin());
}

void ScrollViewControl::OnDestroy() {
  ClearList();
  node()->DestroyChildren();
}

Ref<Node> ScrollViewControl::AddObjectPrefab(const Ref<Node>& prefab) {
  if (!prefab) return nullptr;
  const Ref<Node> object = prefab->Clone(Content);
  AddObject(object);
  return object;
}

void ScrollViewControl::AddObject(const Ref<Node>& object) {
  if (!object) return;
  eContetsColum = std::max(eContetsColum, 1);
  // Read before Append raises the count. In one column of items 100 high, the third hangs 200 down
  // and the content becomes 300 high without margins.
  const float rows_down = static_cast<float>(Count()) / static_cast<float>(eContetsColum);
  Append(object, rows_down);
  const float height = oneObjectHeight * (rows_down + 1) + 2 * Margin();
  Resize(ScrollAreaAutoScale ? std::max(height, node()->size().y) : height);
}

void ScrollViewControl::Append(const Ref<Node>& object, float rows_down) {
  const int index = Count();
  objectList.push_back(object);
  object->SetParent(Content);
  // So that it stays in place when the content grows.
  const Vec2 size = object->size();
  object->SetAnchors({0.5f, 1}, {0.5f, 1});
  object->SetSize(size);
  object->SetActive(true);
  // Has to come before the position, which uses it directly and through Margin().
  if (oneObjectHeight == 0) oneObjectHeight = object->size().y;
  // Three columns give -1, 0 and 1 item widths from the middle, two give -0.5 and 0.5.
  const float from_middle = static_cast<float>(index % eContetsColum) - static_cast<float>(eContetsColum - 1) / 2;
  object->SetLocalPosition({object->size().x * from_middle, -(Margin() + oneObjectHeight * rows_down), 0});
  const Ref<Node> caption = object->Find("Text");
  if (const auto label = caption ? caption->Get<platform::Text>() : nullptr)
    label->SetText("Object" + std::to_string(index));
}

void ScrollViewControl::DeleteObject(const Ref<Node>& object) {
  const Ref<Node> doomed = object;
  if (std::erase(objectList, doomed) == 0) return;
  Resize(Content->size().y - oneObjectHeight);
  for (int i = 0; i < Count(); ++i)
    objectList[i]->SetLocalPosition({0, -(Margin() + oneObjectHeight * static_cast<float>(i)), 0});
  Discard(doomed);
}

void ScrollViewControl::ClearList() {
  for (const Ref<Node>& object : std::exchange(objectList, {})) Discard(object);
  if (!Content) return;
  Resize(0);
  Content->SetAnchoredPosition({Content->anchored_position().x, 0});
}

void ScrollViewControl::Resize(float height) const { Content->SetSize({node()->size().x, height}); }

float ScrollViewControl::GetTotalHeight() const {
  return objectList.empty() ? 0 : Content->size().y - node()->size().y;
}

float ScrollViewControl::SnapTarget() const {
  // Leaves room for one item above the centre one: for item 3 of height 100 that is 200, or 300
  // with the margin.
  return oneObjectHeight * static_cast<float>(centerItemNo - 1) + Margin();
}

void ScrollViewControl::OnStep() {
  const Ref<ScrollView> view = Get<ScrollView>();
  if (!view) return;
  const float speed = view->inertia ? std::abs(view->velocity.y) : 0;
  if (speed >= minVelocity && !objectList.empty()) {
    // Turns the position into a distance from the top. With 700 to scroll, a position of 0.5 and a
    // view 300 high, the centre lies 350 + 150 = 500 down, which is item 5 of height 100, or item
    // 4 with a header.
    const float center = GetTotalHeight() * (1 - view->NormalizedPosition().y) + node()->size().y / 2;
    centerItemNo = std::clamp(platform::ToInt(center / oneObjectHeight) - (AddHeaderFooter ? 1 : 0), 0, Count() - 1);
    centerItemObj = objectList[centerItemNo];
  }
  if (!ObjectSizeScroll) return;
  // Waits until the pointer is released, and needs a speed above 0, so that a list at rest is left
  // alone.
  if (!sizeScrollFlg && speed > 0 && speed <= minVelocitySizeScroll && !platform::Input::PointerHeld()) {
    sizeScrollFlg = true;
    autoAddScroll = (SnapTarget() - Content->anchored_position().y) / kSnapFrames;
    autoAddCnt = 0;
  }
  if (sizeScrollFlg) StepSnap();
}

void ScrollViewControl::StepSnap() {
  Get<ScrollView>()->StopMovement();
  // True for the first 20 calls, each of which moves by a twentieth of the way; the next one sets
  // the exact target, so that no rounding error remains.
  sizeScrollFlg = autoAddCnt++ < kSnapFrames;
  Content->SetAnchoredPosition(sizeScrollFlg ? Content->anchored_position() + Vec2(0, autoAddScroll)
                                             : Vec2(0, SnapTarget()));
}
