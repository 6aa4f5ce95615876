#pragma once

#include "platform/base/math.h"

// A colour as hue in degrees (not a number for a grey), value (the largest channel) and chroma S (the largest less the
// smallest). A value below the chroma gives negative channels.
class HSVColor {
 public:
  explicit HSVColor(const ::Color& color) { GetHSV(color, m_H, m_S, m_V); }
  static void GetHSV(const ::Color& color, float& H, float& S, float& V);

  float H() const { return m_H; }
  float S() const { return m_S; }
  float V() const { return m_V; }
  void H(float degrees) { m_H = platform::Repeat(degrees, 360); }
  void S(float chroma) { m_S = platform::Clamp01(chroma); }
  void V(float value) { m_V = platform::Clamp01(value); }

  // Opaque.
  ::Color ToColor() const;
  ::Color Color() const { return ToColor(); }

 private:
  float m_H = 0;
  float m_V = 0;
  float m_S = 0;
};
