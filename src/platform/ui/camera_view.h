#pragma once

#include "platform/ui/graphic.h"

namespace platform {

class Camera;

// Shows what a camera sees. It gives the camera a smoothed target with as many pixels as its rectangle covers, which
// shares its drawing buffers with the other views when the camera clears its picture. A view put away with its camera,
// as a stage that another follows or a parked screen is, gives that picture back, and makes it again when it shows.
class CameraView final : public Graphic {
 public:
  Ref<Camera> camera;

  void Draw(Painter& painter) const override;
  void OnEnable() override { FitTarget(); }
  void OnDisable() override;
  void OnLateStep() override { FitTarget(); }

 private:
  void FitTarget();

  COMPONENT(CameraView, FIELDS(camera))
};

}  // namespace platform
