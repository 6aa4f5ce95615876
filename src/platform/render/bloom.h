#pragma once

#include <array>
#include <memory>

#include "platform/scene/component.h"

namespace platform {

class Camera;
class RenderTexture;

// On a camera's node: adds a glow around what is bright. It costs nothing while the intensity is 0.
class Bloom final : public Component {
 public:
  float intensity = 0;
  float threshold = 0.25f;

  // Over what the camera has just drawn.
  void Draw(const Camera& camera);

 private:
  std::array<std::shared_ptr<RenderTexture>, 2> buffers_;

  COMPONENT(Bloom, FIELDS(intensity, threshold))
};

}  // namespace platform
