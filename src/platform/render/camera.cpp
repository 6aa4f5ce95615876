/*
 * Turns a camera's settings and its node's pose into matrices, point conversions and a drawn
 * picture. PixelRect gives the shape in whole pixels, Aspect follows from it, and HalfExtent and
 * CentreHeight turn that into what is seen at a distance. The projection and the conversions both
 * build on these two, so what is drawn and what is picked on screen agree only while they share
 * them.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/bloom.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/scene_pass.h"
#include "platform/render/screen.h"
#include "platform/scene/live_list.h"

namespace platform {

REGISTER_COMPONENT(Camera);

// Empty text gives no target. "512 256 4 shared" has its suffix cut off first and then reads as
// 512 by 256 with 4 samples; without a third number, samples are 1.
std::shared_ptr<RenderTexture> TextValue<std::shared_ptr<RenderTexture>>::Parse(std::string_view text) {
  if (text.empty()) return nullptr;
  const bool shared = text.ends_with(" shared");
  if (shared) text.remove_suffix(std::string_view(" shared").size());
  std::vector<int> numbers;
  ValueOf(numbers).Parse(text);
  if (numbers.size() != 2 && numbers.size() != 3) throw std::runtime_error("expected a width, a height and samples");
  return std::make_shared<RenderTexture>(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1, shared);
}

void Camera::OnEnable() { LiveList<Camera>().push_back(this); }

void Camera::OnDisable() { std::erase(LiveList<Camera>(), this); }

std::vector<Camera*> Camera::Live() { return LiveList<Camera>(); }

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  for (Camera* camera : Live()) {
    // The tag wins at once, even for a camera with a target or one listed after an untagged
    // candidate.
    if (camera->node()->tag == "MainCamera") return camera;
    if (!first && !camera->target) first = camera;
  }
  return first;
}

void Camera::CopyFrom(const Camera& other) {
  if (&other == this) return;
  depth = other.depth;
  clear = other.clear;
  background = other.background;
  layers = other.layers;
  field_of_view = other.field_of_view;
  framed_aspect = other.framed_aspect;
  framed_top = other.framed_top;
  orthographic = other.orthographic;
  orthographic_size = other.orthographic_size;
  near_plane = other.near_plane;
  far_plane = other.far_plane;
  viewport = other.viewport;
  target = other.target;
  node()->SetPosition(other.node()->Position());
  node()->SetRotation(other.node()->Rotation());
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->size() : Screen::Size();
  // Edges are rounded, not sizes, so that neighbouring viewports meet without a gap: halves of a
  // 1335 pixel width both put their shared edge at 668. The minimum of one pixel keeps later
  // divisions by the size from dividing by zero.
  const Vec2 min = glm::round(viewport.min() * size);
  return Rect::FromCorners(min, glm::max(glm::round(viewport.max() * size), min + 1.f));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

// With a 60 degree field framed for 1.779, a 1.333 wide picture at distance 1 gets a half height
// of 0.577 * 1.334 = 0.770, and so a half width of 1.027, the same as at the framed shape.
// Orthographic views ignore both distance and framing.
Vec2 Camera::HalfExtent(float distance) const {
  const float aspect = Aspect();
  const float half_height =
      orthographic ? orthographic_size
                   : distance * std::tan(glm::radians(field_of_view / 2)) * std::max(1.f, framed_aspect / aspect);
  return Vec2(aspect, 1) * half_height;
}

// In that example this is 0.577 - 0.770 = -0.193, which puts the top edge back at 0.577.
float Camera::CentreHeight(float distance) const {
  if (!framed_top || orthographic) return 0;
  return distance * std::tan(glm::radians(field_of_view / 2)) - HalfExtent(distance).y;
}

// The node's scale is left out, so that a camera under a mirrored or scaled parent sees the world as it is.
Mat4 Camera::View() const {
  Mat4 view = glm::mat4_cast(glm::conjugate(node()->Rotation()));
  // The matrix holds only the inverse rotation at this point, so the product is the negated
  // position turned into the camera's axes.
  view[3] = view * Vec4(-node()->Position(), 1);
  return view;
}

// Looks along +z, so w is z itself in perspective, and the near and far planes land at -1 and 1.
// The vertical shift sits in the z column because it grows with distance, and dividing by w makes
// it constant.
Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(1);
  const float range = far_plane - near_plane;
  Mat4 projection(0);
  projection[0][0] = 1 / half.x;
  projection[1][1] = 1 / half.y;
  projection[2][1] = -CentreHeight(1) / half.y;
  projection[2][2] = (orthographic ? 2 : far_plane + near_plane) / range;
  projection[3][2] = -(orthographic ? far_plane + near_plane : 2 * far_plane * near_plane) / range;
  projection[orthographic ? 3 : 2][3] = 1;
  return projection;
}

// In perspective the extent is 0 at the camera's own plane, where the centre is returned instead
// of dividing by it. Behind the camera the extent turns negative and mirrors the result, so
// callers must check z.
Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = View() * Vec4(point, 1);
  const Vec2 half = HalfExtent(seen.z);
  const Vec2 centred = Vec2(seen) - Vec2(0, CentreHeight(seen.z));
  return {half.y == 0 ? Vec2(0.5f) : 0.5f + centred / half * 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 local = (Vec2(point) * 2.f - 1.f) * HalfExtent(point.z) + Vec2(0, CentreHeight(point.z));
  return node()->Position() + node()->Rotation() * Vec3(local, point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.min() + Vec2(point) * pixels.size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.min()) / pixels.size(), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }

// Taking the direction between two depths serves both projections: perspective rays spread out,
// orthographic ones stay parallel. The origin lies on the near plane, not at the camera.
Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, near_plane});
  return {origin, Normalized(ScreenToWorld({point, near_plane + 10}) - origin)};
}

void Camera::Render() {
  if (!target) throw std::runtime_error("The camera " + node()->Path() + " has no target to render into");
  {
    const RenderTexture::Scope scope(*target);
    Draw();
  }
  // A picture taken at once that the next drawing clears keeps nothing of what it was smoothed in.
  if (clear == Clear::Solid) target->LetGoOfSmoothing();
}

bool Camera::Warm(double budget_seconds) {
  const SceneWarming warming(budget_seconds);
  // Its picture is not finished, and what would clear or resolve it all is spared.
  const OnePixelDrawing one_pixel;
  if (target) {
    const RenderTexture::Scope scope(*target);
    Draw();
  } else {
    Draw();
  }
  return warming.drew() || warming.left();
}

void Camera::Draw() {
  gl::EnsureContext();
  const glm::ivec2 corner = PixelRect().min(), size = PixelRect().size();
  glViewport(corner.x, corner.y, size.x, size.y);
  // A clear ignores the viewport but obeys the scissor and the depth mask, so both are set first.
  // Clear::Depth keeps the colours already drawn, which lets one camera draw over another.
  if (clear != Clear::Nothing) {
    glEnable(GL_SCISSOR_TEST);
    if (!OnePixelDrawing::On()) glScissor(corner.x, corner.y, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (clear == Clear::Solid ? GL_COLOR_BUFFER_BIT : 0));
  }
  OnePixelDrawing::Scissor();
  DrawScene(*this);
  if (const Ref<Bloom> bloom = Get<Bloom>(); bloom && bloom->enabled()) bloom->Draw(*this);
}

}  // namespace platform
