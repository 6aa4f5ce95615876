#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Undoes what animations did to its node, each time that is shown again.
class ParamCache : public platform::Component {
 public:
  void Revert();
  void OnWake() override;
  void OnEnable() override { Revert(); }

  bool e_IsScale = false;
  bool e_IsPosition = false;
  bool e_IsColor = false;

 private:
  Vec3 m_cachedScale{1};
  // Anchored, so that it stays right when the screen changes its shape.
  Vec3 m_cachedPosition{0};
  Color m_cachedColor;

  COMPONENT(ParamCache, FIELDS(e_IsScale, e_IsPosition, e_IsColor), HANDLERS(Revert))
};
