#pragma once

#include "platform/scene/component.h"

// A rectangle's width over its height, worked out again only when it has changed.
class CachedAspectRatio {
 public:
  float Get(const platform::Rect& rect);
  bool IsExpired(const platform::Rect& rect) const { return rect != m_cachedRect; }

 private:
  float m_cache = 1;
  platform::Rect m_cachedRect;
};

// Stretches its node once, by as much as the screen is wider than the canvas's reference shape.
class RectExpander : public platform::Component {
 public:
  MEMBER_ENUM(EXPANDS_IN, SIZE, SCALE);

  static void ExpandRect(const Ref<Node>& element, float factor, EXPANDS_IN mode, bool apply_to_x, bool apply_to_y);
  void OnWake() override;

  bool EnableOnlyIfWiderThanCanvasSize = true;
  EXPANDS_IN ExpandsIn = EXPANDS_IN::SIZE;
  bool ApplyToX = false;
  bool ApplyToY = false;

  COMPONENT(RectExpander, FIELDS(EnableOnlyIfWiderThanCanvasSize, ExpandsIn, ApplyToX, ApplyToY))
};

// Makes its canvas's reference screen cover the whole screen, cropping it, where a canvas would otherwise fit it in.
class CanvasScaleFitter : public platform::Component {
 public:
  void SetUpCanvasScale();
  void OnStep() override { SetUpCanvasScale(); }

  COMPONENT(CanvasScaleFitter)
};

// Scales its node evenly, so that it just fits into a frame.
class ScalingAspectRatioFitter : public platform::Component {
 public:
  float MyAspectRatio() { return m_myAspectRatio.Get(node()->LocalRect()); }
  float FrameAspectRatio() { return m_frameAspectRatio.Get(e_Frame->LocalRect()); }

  void OnEnable() override { fit(); }
  void OnLateStep() override { fit(); }

  Ref<Node> e_Frame;  // The parent when empty.

 private:
  void fit();

  CachedAspectRatio m_myAspectRatio, m_frameAspectRatio;

  COMPONENT(ScalingAspectRatioFitter, OPTIONAL(e_Frame))
};

// On a camera that was framed for 16:9: keeps about the same width in view on other screens.
class HorizontalFOV : public platform::Component {
 public:
  static constexpr float DEFAULT_RESOLUTION = 1.7777778f;

  void OnStart() override;

  COMPONENT(HorizontalFOV)
};

namespace Common::Scene {

struct Range {
  float Min = 0;
  float Max = 0;

  RECORD(Range, FIELDS(Min, Max))
};

// Keeps a stretched node's width and height within limits.
class LimitedStretch : public platform::Component {
 public:
  void OnLateStep() override;

  bool IsWidthUnderLimit = true;
  bool IsWidthOverLimit = true;
  bool IsHeightUnderLimit = true;
  bool IsHeightOverLimit = true;
  Range WidthRange, HeightRange;

  COMPONENT(LimitedStretch,
            FIELDS(IsWidthUnderLimit, IsWidthOverLimit, IsHeightUnderLimit, IsHeightOverLimit, WidthRange, HeightRange))
};

}  // namespace Common::Scene
