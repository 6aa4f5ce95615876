/*
 * Turns text into colours and implements the easing, angle and rotation arithmetic. A colour text
 * goes through Color::Parse, which peels off an opacity, then reads hex digits or looks the name
 * up in a palette that is built once, at the first lookup of a name. The angle helpers wrap
 * through Repeat, and the vector and angle forms of SmoothDamp reduce to the scalar one, whose
 * only state between steps is the caller's velocity.
 */
#include "platform/base/math.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/base/resources.h"

namespace platform {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), bits, 16);
  // The whole text must be hex digits: an empty text, a stray character or a value beyond 32 bits
  // gives nullopt.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  // Multiplying by 17 doubles a hex digit, so "F80" becomes 255, 136, 0, the same as "FF8800".
  if (digits.size() == 3) return Color::FromBytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
  if (digits.size() == 6) return Color::FromBytes(bits >> 16, bits >> 8 & 255, bits & 255);
  if (digits.size() == 8) return Color::FromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
  return std::nullopt;
}

using Palette = std::map<std::string, Color, std::less<>>;

Palette LoadPalette() {
  Palette palette = {{"white", {1, 1, 1}},   {"black", {0, 0, 0}},     {"clear", Color::Clear()}, {"red", {1, 0, 0}},
                     {"green", {0, .5f, 0}}, {"blue", {0, 0, 1}},      {"yellow", {1, 1, 0}},     {"cyan", {0, 1, 1}},
                     {"magenta", {1, 0, 1}}, {"orange", {1, .65f, 0}}, {"grey", {.5f, .5f, .5f}}, {"lime", {0, 1, 0}}};
  for (const std::string& path : Resources::List("theme")) {
    pugi::xml_document file;
    if (!path.ends_with(".xml") || !file.load_file(Resources::Find(path)->c_str())) continue;
    for (pugi::xml_node entry : file.document_element().children("color")) {
      const std::string_view value = entry.attribute("value").value();
      const auto color = value.starts_with('#') ? ParseHex(value.substr(1)) : std::nullopt;
      // Throwing here leaves the static palette in Color::Parse unset, so the next lookup of a
      // name loads it again.
      if (!color) throw std::runtime_error(fmt::format("{}: '{}' is not a hex colour", path, value));
      // Assignment lets a theme entry replace a built-in name or an entry read earlier.
      palette[entry.attribute("name").value()] = *color;
    }
  }
  return palette;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  // Splits at the last slash and parses what precedes it recursively, so hex takes an opacity too.
  // The opacity replaces the colour's own alpha instead of multiplying it.
  if (const size_t slash = text.rfind('/'); slash != text.npos) {
    float alpha = 0;
    const auto color = Parse(text.substr(0, slash));
    if (!color || std::from_chars(text.begin() + slash + 1, text.end(), alpha).ec != std::errc()) return std::nullopt;
    return color->WithAlpha(alpha);
  }
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  static const Palette palette = LoadPalette();
  const auto found = palette.find(text);
  return found == palette.end() ? std::nullopt : std::optional(found->second);
}

Color Color::Named(std::string_view name) {
  if (const auto color = Parse(name)) return *color;
  throw std::runtime_error(fmt::format("unknown colour '{}'", name));
}

std::string Color::ToHex() const {
  // Clamping loses channels above 1, which come out as FF; 0.5 becomes 127.5 and rounds to 128, or
  // 80 in hex.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

// Equal ends would divide by zero, so they give 0. Descending ranges work: from 10 to 0, the value
// 2.5 gives 0.75.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float step) {
  // Within one step it lands exactly on the target, so repeated calls neither overshoot nor
  // oscillate.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

float Repeat(float value, float length) {
  // Rounding down, not towards zero, brings negatives into range: -30 with length 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to length itself, and a zero length gives NaN; both become
  // 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float seconds, float delta_time) {
  // The lower bound on seconds keeps the division finite. The steps below evaluate the spring's
  // exact solution over delta_time, so a long frame does not make it blow up.
  const float omega = 2 / std::max(seconds, 0.0001f);
  const float decay = std::exp(-omega * delta_time);
  const float distance = current - target;
  const float travel = (velocity + omega * distance) * delta_time;
  velocity = (velocity - omega * travel) * decay;
  return target + (distance + travel) * decay;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The matrix is indexed by column, then row. Rounding can push the sine slightly past 1, where
  // asin would give NaN, hence the clamp.
  Vec3 angles(std::asin(glm::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z turn about the same axis.
  if (std::abs(m[2][1]) > 0.99999f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
  angles = glm::degrees(angles);
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {1, 0, 0, 0};
  Vec3 right = Normalized(glm::cross(up, forward));
  // An up parallel to forward leaves no right axis, so another vector takes its place: forward (0,
  // 1, 0) uses (1, 0, 0), and right becomes (0, 0, 1).
  if (right == Vec3(0)) right = Normalized(glm::cross(Vec3(forward.y, forward.z, -forward.x), forward));
  // The up axis is computed anew because the given one need not be perpendicular to forward, and
  // quat_cast needs a pure rotation.
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace platform

namespace platform {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time) {
  return {SmoothDamp(current.x, target.x, velocity.x, seconds, delta_time),
          SmoothDamp(current.y, target.y, velocity.y, seconds, delta_time),
          SmoothDamp(current.z, target.z, velocity.z, seconds, delta_time)};
}

float SmoothDampAngle(float current, float target, float& velocity, float seconds, float delta_time) {
  // Moves the target to within half a turn of current. The result is not wrapped: from 350 towards
  // 10 it approaches 370.
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, seconds, delta_time);
}

Vec3 SmoothDampAngles(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time) {
  return {SmoothDampAngle(current.x, target.x, velocity.x, seconds, delta_time),
          SmoothDampAngle(current.y, target.y, velocity.y, seconds, delta_time),
          SmoothDampAngle(current.z, target.z, velocity.z, seconds, delta_time)};
}

}  // namespace platform
