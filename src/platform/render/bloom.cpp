/*
 * Draws the camera's scene again into a small buffer, blurs what exceeds the threshold sideways
 * and then vertically, and adds the glow over the picture. The two buffers take turns, because a
 * pass must not sample the texture it draws into: the scene goes into 0, the sideways blur into 1
 * and the finished glow back into 0.
 */
#include "platform/render/bloom.h"

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/scene_pass.h"

namespace platform {
namespace {

constexpr float kReduction = 8;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
out vec2 v_uv;
void main() {
  v_uv = position.xy + 0.5;
  gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
}
)";

// The blur's weights sum to 1 (0.2 + 0.36 + 0.28 + 0.16), so an even area keeps its brightness.
// The threshold comes off each tap before weighting, clamped at 0 so that dark neighbours cannot
// take light away.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D source;
uniform vec2 stride;
uniform float threshold, gain;
in vec2 v_uv;
out vec4 result;
vec3 Tap(float steps) { return max(texture(source, v_uv + stride * steps).rgb - threshold, 0.0); }
void main() {
#ifdef BLUR
  vec3 glow = Tap(0.0) * 0.2 + (Tap(-1.0) + Tap(1.0)) * 0.18 + (Tap(-2.0) + Tap(2.0)) * 0.14 + (Tap(-3.0) + Tap(3.0)) * 0.08;
#else
  vec3 glow = Tap(0.0);
#endif
  glow *= gain;
  result = vec4(glow, max(glow.r, max(glow.g, glow.b)));
}
)";

void Cover(gl::Program& program, const Texture& source, Vec2 stride, float threshold, float gain) {
  program.Use();
  source.Bind(0);
  program.Set("source", 0);
  program.Set("stride", stride / source.size());
  program.Set("threshold", threshold);
  program.Set("gain", gain);
  const auto quad = Mesh::Load("quad");
  quad->geometry().Draw(0, quad->data().indices.size());
}

}  // namespace

REGISTER_COMPONENT(Bloom);

void Bloom::Draw(const Camera& camera) {
  if (intensity <= 0) return;
  static auto* blur = new gl::Program(kVertexShader, kFragmentShader, "#define BLUR");
  static auto* copy = new gl::Program(kVertexShader, kFragmentShader);
  const Vec2 size = glm::ceil(camera.PixelRect().size() / kReduction);
  for (auto& buffer : buffers_) {
    if (!buffer || buffer->size() != size) buffer = std::make_shared<RenderTexture>(int(size.x), int(size.y));
  }
  // Drawing the scene again, small, is cheaper than reading the frame back, and works on any kind of framebuffer.
  {
    const RenderTexture::Scope scope(*buffers_[0]);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene(camera);
  }
  // The blur passes must replace what their buffers hold, not mix with it.
  glDisable(GL_BLEND);
  {
    const RenderTexture::Scope scope(*buffers_[1]);
    Cover(*blur, *buffers_[0], {1.5f, 0}, threshold, 1);
  }
  {
    const RenderTexture::Scope scope(*buffers_[0]);
    // The threshold is 0 because the first pass has already taken it off; a second time would dim
    // the glow.
    Cover(*blur, *buffers_[1], {0, 1.5f}, 0, 1);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  Cover(*copy, *buffers_[0], {0, 0}, 0, intensity * 2);
  glDisable(GL_BLEND);
}

}  // namespace platform
