#pragma once

#include "platform/scene/component.h"

// Brightens the footballer model that it is put under, for as long as it exists.
class GlowEffectEmitter : public platform::Component {
 public:
  void OnStep() override;
  void OnDestroy() override { Paint(eDefaultColor / 255); }

  float eDefaultColor = 128;  // The grey that is put back, out of 255.

 private:
  void Paint(float level) const;

  Ref<Node> m_targetObj;

  COMPONENT(GlowEffectEmitter, FIELDS(eDefaultColor))
};
