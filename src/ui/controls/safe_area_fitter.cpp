/*
 * Sizes a node to the safe area in canvas units, and lets other components scale or shift their
 * nodes by the safe area's share of the screen. SafeAreaFitter works on wake and again when the
 * area changes. The scalers share one fitter, found on demand, and derive a limited base scale
 * from it. Their late steps compare the node with the value they last wrote, so a change from
 * elsewhere is adjusted once instead of piling up each frame.
 */
#include "ui/controls/safe_area_fitter.h"

#include <stdexcept>

#include "core/utility.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

using platform::Rect;

REGISTER_COMPONENT(SafeAreaFitter);
REGISTER_COMPONENT(Common::Scene::AttachSafeAreaScale);
REGISTER_COMPONENT(Common::Scene::StretchSafeAreaOffset);

Rect SafeAreaFitter::WholeScreen() { return Rect::FromCorners(Vec2(0), platform::Screen::Size()); }

float SafeAreaFitter::screenAspectRatio() {
  static CachedAspectRatio s_screenAspectRatio;
  return s_screenAspectRatio.Get(WholeScreen());
}

void SafeAreaFitter::OnLateStep() {
  // fitToSafeArea stores the current area in the cache through Get, which is what ends the expiry.
  if (m_safeAreaAspectRatio.IsExpired(SafeArea())) fitToSafeArea();
}

void SafeAreaFitter::fitToSafeArea() {
  const float safe_ratio = m_safeAreaAspectRatio.Get(SafeArea());
  const auto canvas = platform::Canvas::RootOf(*node());
  if (!canvas) throw std::runtime_error("SafeAreaFitter needs a canvas: " + node()->Path());
  const Rect screen = WholeScreen(), reference = Rect::FromCorners(Vec2(0), canvas->reference);
  const float reference_ratio = reference.width / reference.height;
  // The axis in which the screen is relatively smaller sets the unit, so the whole screen measures
  // at least the reference both ways. With a reference of 1000 by 2000, a screen of 800 by 2000
  // gives 1000 / 800 = 1.25 and measures 1000 by 2500; one of 1500 by 2000 gives 1 and measures
  // 1500 by 2000.
  const float units_per_pixel =
      screenAspectRatio() < reference_ratio ? reference.width / screen.width : reference.height / screen.height;

  Node& panel = *node();
  // Read before the anchors, pivot and size change, and written back after them, so that the node
  // stays where it was.
  const Vec3 position = panel.local_position();
  if (ForceTopCenterAnchorAndPivot) {
    constexpr Vec2 kTopCenter(0.5f, 1);
    panel.SetAnchors(kTopCenter, kTopCenter);
    panel.SetPivot(kTopCenter);
  }
  panel.SetSize(units_per_pixel *
                Vec2((FitWidth ? SafeArea() : screen).width, (FitHeight ? SafeArea() : screen).height));
  panel.SetLocalPosition(position);

  const auto print = [](const auto& value) { return Utility::ToDefaultString(value); };
  platform::LogInfo(Utility::StringFormat(
      "screen = {0}, referenceScreen = {1}, reference_aspect_ratio = {2}, safe_area_aspect_ratio = {3}, "
      "rect_trans = {4}, safe area = {5}, anchor = {6}-{7}, offset = {8}-{9}",
      print(screen), print(reference), reference_ratio, safe_ratio, print(panel.LocalRect()), print(SafeArea()),
      print(panel.anchor_min()), print(panel.anchor_max()), print(panel.OffsetMin()), print(panel.OffsetMax())));
}

namespace Common::Scene {
namespace {

// What cannot be divided by gives nothing.
float Inverse(float value) { return value == 0 ? 0 : 1 / value; }

}  // namespace

void SafeAreaScaler::OnWake() {
  // Sorts the limits on each axis, in case they were entered the wrong way round. The lower one
  // waits in a local because the next line still needs the old minimum.
  const Vec3 lower = glm::min(m_ScaleLimitMin, m_ScaleLimitMax);
  m_ScaleLimitMax = glm::max(m_ScaleLimitMin, m_ScaleLimitMax);
  m_ScaleLimitMin = lower;
}

Ref<::SafeAreaFitter> SafeAreaScaler::SafeAreaFitter() {
  // The reference is static, so one search serves all scalers, and it is repeated only while the
  // reference is empty.
  if (!m_SafeAreaFitter) m_SafeAreaFitter = platform::World::Find<::SafeAreaFitter>();
  return m_SafeAreaFitter;
}

Rect SafeAreaScaler::SafeAreaRect() {
  return SafeAreaFitter() ? SafeAreaFitter()->SafeArea() : ::SafeAreaFitter::WholeScreen();
}

Vec3 SafeAreaScaler::SafeAreaScale() { return {SafeAreaRect().size() / platform::Screen::Size(), 1}; }

// The choice of axis comes before the limits, so Norm on a full screen gives about 1.41 and the
// default maximum brings it back to 1.
Vec3 SafeAreaScaler::BaseScale() const {
  Vec3 scale = SafeAreaScale();
  if (m_UseScale == UseScale::Norm) scale = Vec3(glm::length(Vec2(scale)));
  if (m_UseScale == UseScale::X) scale = Vec3(scale.x);
  if (m_UseScale == UseScale::Y) scale = Vec3(scale.y);
  if (m_UseScale == UseScale::Z) scale = Vec3(scale.z);
  scale = glm::min(glm::max(scale, m_ScaleLimitMin), m_ScaleLimitMax);
  // With limits of 0.5 and 1, a scale of 0.8 becomes 0.3 * 2 = 0.6. Where both limits are equal
  // the result is 0, through Inverse.
  for (int axis = 0; m_IsLimitMapping && axis < 3; ++axis)
    scale[axis] = (scale - m_ScaleLimitMin)[axis] * Inverse((m_ScaleLimitMax - m_ScaleLimitMin)[axis]);
  return scale;
}

void AttachSafeAreaScale::OnLateStep() {
  const Vec3 scale = node()->local_scale();
  // Without this comparison MultScale would multiply its own result again on each step. While
  // there is no fitter nothing is recorded, so the next step tries again.
  if (scale == m_LastSettedScale || !SafeAreaFitter()) return;
  m_LastSettedScale = m_Mode == Mode::MultScale ? scale * BaseScale() : BaseScale();
  node()->SetLocalScale(m_LastSettedScale);
}

Vec3 StretchSafeAreaOffset::Position() const {
  return node()->has_rect() ? Vec3(node()->anchored_position(), 0) : node()->local_position();
}

void StretchSafeAreaOffset::OnLateStep() {
  // The record is empty at first, so the first step always applies the offset.
  if (m_LastSettingPosition == Position()) return;
  const Vec3 scale = BaseScale();
  const Vec3 moved = Position() + m_Offset * Vec3(Factor(scale.x), Factor(scale.y), Factor(scale.z));
  node()->has_rect() ? node()->SetAnchoredPosition(moved) : node()->SetLocalPosition(moved);
  // Read back from the node instead of taken from `moved`, so the comparison uses what the node
  // reports; a node with a rect has no z here.
  m_LastSettingPosition = Position();
}

// The forms with one minus scale, or scale minus one, vanish on a full screen, where the scale is
// 1. With a scale of 0.75, MultOneMinusScale turns an offset of 40 into 10. The dividing forms
// give 0 where the divisor is 0.
float StretchSafeAreaOffset::Factor(float scale) const {
  switch (m_Function) {
    case Function::Constant:
      return 1;
    case Function::MultScale:
      return scale;
    case Function::DivScale:
      return Inverse(scale);
    case Function::MultOneMinusScale:
      return 1 - scale;
    case Function::DivOneMinusScale:
      return Inverse(1 - scale);
    case Function::MultScaleMinusOne:
      return scale - 1;
    case Function::DivScaleMinusOne:
      return Inverse(scale - 1);
    case Function::Zero:
      break;
  }
  return 0;
}

}  // namespace Common::Scene
