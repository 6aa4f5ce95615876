#include "platform/ui/camera_view.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/render_texture.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr float kLargestSide = 2048;

}  // namespace

REGISTER_COMPONENT(CameraView);

void CameraView::FitTarget() {
  if (!camera) return;
  const Ref<Canvas> canvas = Canvas::RootOf(*node());
  const Vec2 size = glm::clamp(glm::round(rect().size() * (canvas ? canvas->ScaleFactor() : 1)), 1.f, kLargestSide);
  if (camera->target && camera->target->size() == size) return;
  // Views share the buffers that smoothing draws into, unless their camera builds on what it drew before.
  camera->target = std::make_shared<RenderTexture>(int(size.x), int(size.y), RenderTexture::kViewSamples,
                                                   camera->clear == Camera::Clear::Solid);
  camera->target->name = node()->name + " view";
}

void CameraView::OnDisable() {
  // A camera that still draws keeps its target: without one it would draw onto the screen. One that builds on what it
  // drew before would lose that.
  if (!camera || camera->node()->IsActiveInTree() || camera->clear != Camera::Clear::Solid) return;
  camera->target = nullptr;
}

void CameraView::Draw(Painter& painter) const {
  if (camera && camera->target) painter.Picture(rect(), *camera->target, {0, 0, 1, 1}, color * Tint());
}

}  // namespace platform
