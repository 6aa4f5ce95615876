#pragma once

#include "platform/base/math.h"
#include "platform/render/layer_mask.h"
#include "platform/scene/component.h"

namespace platform {

// A directional light that shines along its node's z axis. One light reaches each renderer: of those that have its
// layer, the one nearest to the camera in the tree. Where there is none, a white one shines over the camera's shoulder.
class Light final : public Component {
 public:
  Color color;
  float intensity = 1;
  LayerMask layers;
  // Cheaper, and as good from a distance.
  bool per_vertex = false;

  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(Light, FIELDS(color, intensity, layers, per_vertex))
};

ENUM(FogMode, Linear, Exponential, ExponentialSquared);

// The light and the air of everything that cameras draw.
struct Environment {
  static Environment& Current();

  Color ambient{0.5f, 0.5f, 0.5f, 1};
  // The flat ambient colour is used as it stands: whoever sets it has multiplied this in.
  float ambient_intensity = 1;
  bool fog = false;
  FogMode fog_mode = FogMode::Linear;
  Color fog_color{0.5f, 0.5f, 0.5f, 1};
  float fog_density = 0.01f;
  float fog_start = 0;
  float fog_end = 300;
  // Whether the device can draw real-time shadows. This renderer has no shadow pass.
  bool real_time_shadows = false;
};

}  // namespace platform
