#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

// The world is left-handed with y up and z forward, in metres. UI rectangles have y up too. Angles are in degrees.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Not clamped: materials use channels above 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA", a name of the theme or of HTML, or a name with an opacity ("ground/0.6").
  static std::optional<Color> Parse(std::string_view text);
  // A colour of the theme. Throws for an unknown name.
  static Color Named(std::string_view name);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  std::string ToHex() const;  // "#RRGGBBAA"

  bool operator==(const Color&) const = default;
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
};

// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  t = Clamp01(t);
  return from * (1 - t) + to * t;
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float step);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// Follows `target` like a critically damped spring that takes about `seconds`.
float SmoothDamp(float current, float target, float& velocity, float seconds, float delta_time);
// Each axis as above.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time);
// As above for an angle in degrees, the shortest way round.
float SmoothDampAngle(float current, float target, float& velocity, float seconds, float delta_time);
// Euler angles in degrees, each axis the shortest way round.
Vec3 SmoothDampAngles(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time);
// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  // Each in [0, 360).
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace platform

using platform::Color;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;
