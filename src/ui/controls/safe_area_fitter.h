#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "ui/controls/screen_fitters.h"

// Gives its node the size of the screen's safe area, in the canvas's units. Layouts call that node "SafeArea".
class SafeAreaFitter : public platform::Component {
 public:
  // In pixels.
  static platform::Rect WholeScreen();
  static float screenAspectRatio();
  // The game takes no insets from the device.
  platform::Rect SafeArea() const { return WholeScreen(); }

  void OnWake() override { fitToSafeArea(); }
  void OnLateStep() override;

  bool FitWidth = true;
  bool FitHeight = true;
  bool ForceTopCenterAnchorAndPivot = true;

 private:
  void fitToSafeArea();

  CachedAspectRatio m_safeAreaAspectRatio;

  COMPONENT(SafeAreaFitter, FIELDS(FitWidth, FitHeight, ForceTopCenterAnchorAndPivot))
};

namespace Common::Scene {

// The base of components that work from the safe area's share of the screen.
class SafeAreaScaler : public platform::Component {
 public:
  // Each axis its own value; the length of x and y; or that one value on all axes.
  MEMBER_ENUM(UseScale, Axis, Norm, X, Y, Z);

  void OnWake() override;

  UseScale m_UseScale = UseScale::Axis;
  Vec3 m_ScaleLimitMax{1};
  Vec3 m_ScaleLimitMin{0};
  // Maps the range between the limits onto 0 to 1.
  bool m_IsLimitMapping = false;

 protected:
  static Ref<::SafeAreaFitter> SafeAreaFitter();
  static platform::Rect SafeAreaRect();
  static Vec3 SafeAreaScale();
  Vec3 BaseScale() const;

 private:
  static inline Ref<::SafeAreaFitter> m_SafeAreaFitter;

  COMPONENT(SafeAreaScaler, FIELDS(m_UseScale, m_ScaleLimitMax, m_ScaleLimitMin, m_IsLimitMapping))
};

// Applies the base scale once after each change of its node's scale.
class AttachSafeAreaScale : public SafeAreaScaler {
 public:
  MEMBER_ENUM(Mode, ReplaceScale, MultScale);

  void OnLateStep() override;

  Mode m_Mode = Mode::ReplaceScale;

 private:
  Vec3 m_LastSettedScale{0};

  COMPONENT(AttachSafeAreaScale, FIELDS(m_Mode))
};

// Adds an offset that depends on the base scale once after each change of its node's position.
class StretchSafeAreaOffset : public SafeAreaScaler {
 public:
  MEMBER_ENUM(Function, Constant, Zero, MultScale, DivScale, MultOneMinusScale, DivOneMinusScale, MultScaleMinusOne,
              DivScaleMinusOne);

  void OnLateStep() override;

  Vec3 m_Offset{0};
  Function m_Function = Function::Constant;

 private:
  Vec3 Position() const;
  float Factor(float scale) const;

  std::optional<Vec3> m_LastSettingPosition;

  COMPONENT(StretchSafeAreaOffset, FIELDS(m_Offset, m_Function))
};

}  // namespace Common::Scene
