#pragma once

namespace platform {

class Camera;

// Draws the renderers that a camera sees into the bound framebuffer and viewport. It leaves depth testing, culling and
// blending off.
void DrawScene(const Camera& camera);

}  // namespace platform
