/*
 * Adapts rects, canvases, cameras and images to screens of differing shape. Some parts act once,
 * at wake or start, and others correct their node again when sizes change. CachedAspectRatio holds
 * the last rect with its ratio, so that a caller can tell whether there is anything to do.
 */
#include "ui/controls/screen_fitters.h"

#include <algorithm>

#include "core/common_param.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

using platform::Canvas;

REGISTER_COMPONENT(RectExpander);
REGISTER_COMPONENT(CanvasScaleFitter);
REGISTER_COMPONENT(ScalingAspectRatioFitter);
REGISTER_COMPONENT(HorizontalFOV);
REGISTER_COMPONENT(Common::Scene::LimitedStretch);

float CachedAspectRatio::Get(const platform::Rect& rect) {
  if (IsExpired(rect)) {
    m_cachedRect = rect;
    m_cache = rect.width / rect.height;
  }
  return m_cache;
}

void RectExpander::OnWake() {
  const Ref<Canvas> canvas = Canvas::RootOf(*node());
  if (!canvas || canvas->reference.x <= 0) return;
  const platform::Rect view = canvas->Viewport();
  // This is the view's aspect ratio over the reference's. A reference of 1000 by 2000 in a view of
  // 1500 by 2000 gives 1.5; above 1 the view is the wider one.
  const float factor = canvas->reference.y * view.width / (canvas->reference.x * view.height);
  if (factor > 1 || !EnableOnlyIfWiderThanCanvasSize) ExpandRect(node(), factor, ExpandsIn, ApplyToX, ApplyToY);
}

void RectExpander::ExpandRect(const Ref<Node>& element, float factor, EXPANDS_IN mode, bool apply_to_x,
                              bool apply_to_y) {
  const Vec2 factors(apply_to_x ? factor : 1, apply_to_y ? factor : 1);
  if (mode == EXPANDS_IN::SIZE) element->SetSize(element->size() * factors);
  if (mode == EXPANDS_IN::SCALE) element->SetLocalScale(element->local_scale() * Vec3(factors, 1));
}

void CanvasScaleFitter::SetUpCanvasScale() {
  const Vec2 screen = platform::Screen::Size();
  // Dividing by the larger ratio keeps the reference within the game's size. For a game of 1000 by
  // 2000, a screen of 1500 by 2000 gives 1.5 and a reference of 1000 by about 1333.
  const float factor = std::max(screen.x / CommonParam::GAME_SCREEN_WIDTH, screen.y / CommonParam::GAME_SCREEN_HEIGHT);
  if (const Ref<Canvas> canvas = Get<Canvas>(); canvas && factor > 0) canvas->reference = screen / factor;
}

void ScalingAspectRatioFitter::fit() {
  if (!e_Frame) e_Frame = node()->parent();
  if (!e_Frame) return;
  const platform::Rect own = node()->LocalRect(), frame = e_Frame->LocalRect();
  if (own.width <= 0 || own.height <= 0) return;
  if (!m_myAspectRatio.IsExpired(own) && !m_frameAspectRatio.IsExpired(frame)) return;
  // Matches the side that fills the frame first, so the node fits inside undistorted: 100 by 100
  // in a frame of 300 by 200 is scaled by 2.
  const float scale = MyAspectRatio() < FrameAspectRatio() ? frame.height / own.height : frame.width / own.width;
  node()->SetLocalScale({scale, scale, 1});
}

void HorizontalFOV::OnStart() {
  // Multiplies the present angle, so it must run once only; twice the default aspect halves the
  // angle.
  if (const auto camera = Get<platform::Camera>()) camera->field_of_view *= DEFAULT_RESOLUTION / camera->Aspect();
}

void Common::Scene::LimitedStretch::OnLateStep() {
  // Each limit counts only while its switch is on. With a range of 100 to 200, a length of 250
  // becomes 200 if `over` is set and otherwise stays.
  const auto limited = [](float length, const Range& range, bool under, bool over) {
    return over && length > range.Max ? range.Max : under && length < range.Min ? range.Min : length;
  };
  const Vec2 size = node()->size();
  const Vec2 target(limited(size.x, WidthRange, IsWidthUnderLimit, IsWidthOverLimit),
                    limited(size.y, HeightRange, IsHeightUnderLimit, IsHeightOverLimit));
  // A size that already fits is not written again on each step.
  if (target != size) node()->SetSize(target);
}
