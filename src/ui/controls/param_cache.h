#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
struct Sprite;
}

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

// Puts its image's picture and colour back each time it is hidden.
class ParamBackUpper : public platform::Component {
 public:
  // Takes the image as it is now for what to go back to.
  void UpdateData();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color m_ImageColor;
  Ref<platform::Image> m_Image;
  std::shared_ptr<platform::Sprite> m_Sprite;
  bool m_isInit = false;

  COMPONENT(ParamBackUpper)
};
