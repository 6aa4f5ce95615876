#pragma once

#include "platform/ui/graphic.h"

namespace platform {

class Camera;

// Shows what a camera sees. It gives the camera a smoothed target with as many pixels as its rectangle covers, which
// shares its drawing buffers with the other views when the camera clears its picture.
class CameraView final : public Graphic {
 public:
  Ref<Camera> camera;

  void Draw(Painter& painter) const override;
  void OnEnable() override { FitTarget(); }
  void OnLateStep() override { FitTarget(); }

 private:
  void FitTarget();

  COMPONENT(CameraView, FIELDS(camera))
};

}  // namespace platform
