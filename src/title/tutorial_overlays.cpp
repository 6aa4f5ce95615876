/*
 * Copies scene objects onto a dark layer and lays four dark panels around one open rectangle,
 * matching places through world space so that both work for objects on other canvases. A copy goes
 * through Place, which sets its size and position and makes its buttons press the originals.
 * SpotSquare first stores a rectangle in whole numbers, and SetSpotPanel then turns it into panel
 * sizes. Both overlays share the fade in TutorialFade, which reads and writes the darkness through
 * their CurrentAlpha and SetAlpha and moves on with their OnStep.
 */
#include "title/tutorial_overlays.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/controls/player_panel_base.h"

REGISTER_COMPONENT(ButtonPanel);
REGISTER_COMPONENT(SpotSquare);

namespace {

constexpr Color kPanelColours[] = {{0, 0, 0, 0.6f}, {1, 0, 0, 0.6f}, {0, 1, 0, 0.6f}, {0, 0, 1, 0.6f}, {1, 1, 1, 0.6f}};

// The centre of an object's rectangle, in the local space of a node on another canvas.
Vec2 CentreIn(const Ref<Node>& object, const Node& space) {
  const Vec2 centre = object->has_rect() ? object->LocalRect().center() : Vec2(0);
  return Vec2(space.ToLocal(object->ToWorld(Vec3(centre, 0))));
}

// The ratio of the world scales keeps the size on screen: 100 wide at scale 2, seen from a space
// at scale 1, gives 200. An object without a rectangle has size zero, so a mask around it closes
// completely.
Vec2 SizeIn(const Ref<Node>& object, const Node& space) {
  if (!object->has_rect()) return Vec2(0);
  return object->size() * Vec2(object->WorldScale()) / Vec2(space.WorldScale());
}

// Code-added listeners are not copied with a tree: each copied button presses the original.
void PressTheOriginals(const Ref<Node>& object, const Ref<Node>& copy) {
  // Originals and copies are paired by their position in the two lists, so inactive buttons are
  // included on both sides; leaving them out of one would shift the pairs.
  const auto originals = object->GetAllInChildren<platform::Button>(platform::Include::Inactive);
  const auto copies = copy->GetAllInChildren<platform::Button>(platform::Include::Inactive);
  for (size_t i = 0; i < std::min(originals.size(), copies.size()); ++i) {
    // Handlers that did come with the copy go first, or a press would run them beside the
    // original's.
    copies[i]->on_click.named_handlers.clear();
    copies[i]->on_click.RemoveListeners();
    copies[i]->on_click.Add([original = originals[i]] {
      if (original) original->on_click.Invoke();
    });
  }
}

Ref<Node> Place(const Ref<Node>& object, const Ref<Node>& copy, const Ref<Node>& parent) {
  const Vec2 size = SizeIn(object, *parent);
  const Vec2 centre = CentreIn(object, *parent);
  copy->SetParent(parent, platform::Keep::LocalPose);
  if (copy->has_rect()) {
    copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy->SetPivot(Vec2(0.5f));
    copy->SetSize(size);
    // The size from SizeIn already carries the scale, so any scale but one would count twice.
    copy->SetLocalScale(Vec3(1));
    // Anchored positions count from the parent's centre, but CentreIn counts from its origin: with
    // that centre at x 100, a place of 130 becomes 30.
    copy->SetAnchoredPosition(centre - Vec2(parent->has_rect() ? parent->LocalRect().center() : Vec2(0)));
  } else {
    copy->SetLocalPosition(Vec3(centre, 0));
  }
  PressTheOriginals(object, copy);
  return copy;
}

}  // namespace

Ref<Node> CopyOnto(const Ref<Node>& object, const Ref<Node>& parent) {
  if (!object || !parent) return nullptr;
  return Place(object, object->Clone(parent), parent);
}

void TutorialFade::StartAlphaFade(float alpha) {
  // The comparison is exact, so a caller gets the fade by passing FADEBLACK_VAL itself.
  if (alpha != FADEBLACK_VAL) return SetAlpha(alpha);
  if (m_fadeType != FadeType::NONE) return;
  SetAlpha(0);
  SetAlphaFade(FadeType::BLACK);
}

void TutorialFade::SetAlphaFade(FadeType type) {
  m_fadeType = type;
  m_fadeAlpha = CurrentAlpha();
}

void TutorialFade::StepFade() {
  if (m_fadeType == FadeType::BLACK) {
    // From 0 the layer reaches 0.6 in about twelve frames of 0.05, and the clamp stops it exactly
    // on the limit.
    m_fadeAlpha = std::min(m_fadeAlpha + FADESPEED, FADEBLACK_VAL);
    if (m_fadeAlpha >= FADEBLACK_VAL) m_fadeType = FadeType::NONE;
  } else if (m_fadeType == FadeType::CLEAR) {
    m_fadeAlpha = std::max(m_fadeAlpha - FADESPEED, 0.f);
    if (m_fadeAlpha <= 0) m_fadeType = FadeType::NONE;
  } else {
    return;
  }
  SetAlpha(m_fadeAlpha);
}

// Button overlay

void ButtonPanel::OnWake() {
  if (!e_ParentObj) e_ParentObj = node()->FindDeep("Panel");
}

Ref<platform::Image> ButtonPanel::PanelImage() const {
  return e_ParentObj ? e_ParentObj->Get<platform::Image>() : nullptr;
}

float ButtonPanel::CurrentAlpha() const {
  const auto image = PanelImage();
  return image ? image->color.a : 0;
}

void ButtonPanel::SetAlpha(float alpha) {
  if (const auto image = PanelImage()) image->SetAlpha(alpha);
}

Ref<Node> ButtonPanel::SetButton(const Ref<Node>& object, bool is_clear) { return SetObject(object, is_clear); }

Ref<Node> ButtonPanel::SetDragButton(const Ref<Node>& object, bool is_clear) {
  const auto panel = object ? object->Get<PlayerPanelBase>() : nullptr;
  if (!panel || !e_ParentObj) return SetObject(object, is_clear);
  SetAlpha(is_clear ? 0 : FADEBLACK_VAL);
  const Ref<PlayerPanelBase> copy = panel->Clone();
  return copy ? Place(object, copy->node(), e_ParentObj) : nullptr;
}

Ref<Node> ButtonPanel::SetObject(const Ref<Node>& object, bool is_clear) {
  if (!e_ParentObj) return nullptr;
  // The darkness is set before the object is looked at, so a null object still darkens or clears
  // the layer.
  SetAlpha(is_clear ? 0 : FADEBLACK_VAL);
  return CopyOnto(object, e_ParentObj);
}

void ButtonPanel::DeleteButton() {
  if (e_ParentObj) e_ParentObj->DestroyChildren();
}

// Spotlight mask

void SpotSquare::OnWake() {
  if (!e_ParentObj) e_ParentObj = node()->FindDeep("Panel");
  for (const auto& panel : e_Panel) {
    if (panel) panel->color = kPanelColours[0];
  }
  e_DebugColor = false;
}

void SpotSquare::OnStep() {
  StepFade();
  if (e_DebugColor != m_ColorType) {
    m_ColorType = e_DebugColor;
    for (int i = 0; i < PANEL_INDEX_NUM; ++i) {
      if (!e_Panel[i]) continue;
      const float alpha = e_Panel[i]->color.a;
      e_Panel[i]->color = kPanelColours[e_DebugColor ? i + 1 : 0].WithAlpha(alpha);
    }
  }
  // The flag stays on after the first spot, so the layout runs each frame from then on. It comes
  // after the fade, which lets a clear spot end the frame at zero darkness.
  if (e_SetSizeFlag) SetSpotPanel();
}

float SpotSquare::CurrentAlpha() const { return e_Panel[0] ? e_Panel[0]->color.a : 0; }

void SpotSquare::SetAlpha(float alpha) {
  for (const auto& panel : e_Panel) {
    if (panel) panel->SetAlpha(alpha);
  }
}

void SpotSquare::SetSpotPosition(int x, int y, int width, int height, bool is_clear) {
  e_Xpos = x;
  e_Ypos = y;
  e_Width = width;
  e_Height = height;
  e_SetSizeFlag = true;
  e_SetClearFlag = is_clear;
}

void SpotSquare::SetSpot(Vec2 centre, Vec2 size, bool is_clear) {
  SetSpotPosition(int(centre.x), int(centre.y), int(size.x), int(size.y), is_clear);
  SetSpotPanel();
  SetAlpha(is_clear ? 0 : FADEBLACK_VAL);
}

Vec2 SpotSquare::ScreenPlace(const Ref<Node>& object) const {
  const Node& space = e_ParentObj ? *e_ParentObj : *node();
  return CentreIn(object, space);
}

void SpotSquare::SetSpotObject(const Ref<Node>& object, Vec2 scale, bool is_clear) {
  if (!object) return;
  const Node& space = e_ParentObj ? *e_ParentObj : *node();
  SetSpot(ScreenPlace(object), SizeIn(object, space) * scale, is_clear);
}

void SpotSquare::SetSpotBetween(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale, bool to_right_edge) {
  if (!left || !right) return;
  const Node& space = e_ParentObj ? *e_ParentObj : *node();
  const Vec2 left_place = ScreenPlace(left), right_place = ScreenPlace(right);
  const Vec2 left_size = SizeIn(left, space), right_size = SizeIn(right, space);
  // With the left object at x -300 and 100 wide, and the right one at 200 and 80 wide, the start
  // is -350. The span is 590 up to the right edge and 510 up to the left edge. Height and y come
  // from the left object alone.
  const float start = left_place.x - left_size.x / 2;
  const float span = right_place.x + (to_right_edge ? right_size.x : -right_size.x) / 2 - start;
  SetSpot({start + span / 2, left_place.y}, {span * scale.x, left_size.y * scale.y}, false);
}

void SpotSquare::SetSpotObject2Object(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale) {
  SetSpotBetween(left, right, scale, true);
}

void SpotSquare::SetSpotLLObject2RLObject(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale) {
  SetSpotBetween(left, right, scale, false);
}

void SpotSquare::SetSpotPanel() {
  constexpr float hx = SCREEN_WIDTH / 2, hy = SCREEN_HEIGHT / 2;
  const float x = float(e_Xpos), y = float(e_Ypos), w = float(e_Width), h = float(e_Height);
  const float left = x - w / 2, right = x + w / 2, top = y + h / 2, bottom = y - h / 2;
  // A side where the opening reaches or passes the screen edge gets a panel of size zero instead
  // of a negative one.
  const float l = left <= -hx ? 0 : left + hx;
  const float r = right >= hx ? 0 : hx - right;
  const float u = top >= hy ? 0 : hy - top;
  const float d = bottom <= -hy ? 0 : bottom + hy;
  // The side panels take the full height and the other two only the opening's width, so none
  // overlap and darken twice. For an opening 200 by 100 at (100, 50), the left panel is 800 wide
  // at x -400, the right one 600 at x 500, the top one 400 high at y 300 and the bottom one 500
  // high at y -250.
  const struct {
    Vec2 size, place;
  } layout[PANEL_INDEX_NUM] = {{{l, SCREEN_HEIGHT}, {l / 2 - hx, 0}},
                               {{r, SCREEN_HEIGHT}, {hx - r / 2, 0}},
                               {{w, u}, {x, hy - u / 2}},
                               {{w, d}, {x, d / 2 - hy}}};
  for (int i = 0; i < PANEL_INDEX_NUM; ++i) {
    if (!e_Panel[i]) continue;
    const Ref<Node> panel = e_Panel[i]->node();
    panel->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    panel->SetPivot(Vec2(0.5f));
    panel->SetSize(layout[i].size);
    panel->SetAnchoredPosition(layout[i].place);
  }
  if (e_SetClearFlag) SetAlpha(0);
}

Ref<Node> SpotSquare::SetObject(const Ref<Node>& object) {
  return e_ParentObj ? CopyOnto(object, e_ParentObj) : nullptr;
}

void SpotSquare::DeleteObject() {
  // Every child of the parent goes, not just the copies made here.
  if (e_ParentObj) e_ParentObj->DestroyChildren();
}
