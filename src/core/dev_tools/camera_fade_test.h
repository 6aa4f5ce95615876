#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

// Hangs a transparent overlay under its node, for trying out fades.
class cameraFadeTest : public platform::Component {
 public:
  void OnWake() override;

 private:
  std::shared_ptr<platform::Texture> fadeTexture;

  COMPONENT(cameraFadeTest, FIELDS(fadeTexture))
};
