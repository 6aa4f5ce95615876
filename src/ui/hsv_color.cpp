/*
 * Splits a colour into hue, value and chroma, and builds it again from the six 60-degree sectors
 * of the colour circle.
 */
#include "ui/hsv_color.h"

#include <algorithm>
#include <array>
#include <cmath>

void HSVColor::GetHSV(const ::Color& color, float& H, float& S, float& V) {
  const std::array<float, 3> channels = {color.r, color.g, color.b};
  const auto smallest = std::ranges::min_element(channels) - channels.begin();
  V = std::ranges::max(channels);
  S = V - channels[smallest];
  // The hue lies within 60 degrees of the opposite of the smallest channel.
  constexpr std::array<float, 3> kOpposite = {180, 300, 60};
  // Orange (1, 0.5, 0) has blue smallest: 60 + 60 * (0.5 - 1) / 1 = 30 degrees.
  H = S == 0 ? NAN : kOpposite[smallest] + 60 * (channels[(smallest + 2) % 3] - channels[(smallest + 1) % 3]) / S;
}

Color HSVColor::ToColor() const {
  const float least = m_V - m_S;
  const auto ramp = [&](float degrees) { return least + m_S * degrees / 60; };
  // This test comes first: every comparison with NaN is false, so a grey would reach the last
  // sector.
  if (std::isnan(m_H)) return {m_V, m_V, m_V};
  if (m_H < 60) return {m_V, ramp(m_H), least};
  if (m_H < 120) return {ramp(120 - m_H), m_V, least};
  if (m_H < 180) return {least, m_V, ramp(m_H - 120)};
  if (m_H < 240) return {least, ramp(240 - m_H), m_V};
  if (m_H < 300) return {ramp(m_H - 240), least, m_V};
  return {m_V, least, ramp(360 - m_H)};
}
