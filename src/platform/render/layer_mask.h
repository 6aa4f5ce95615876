#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/fields.h"

namespace platform {

// A set of node layers. Layouts write "all", "none", "UI, Field Player" or "-UI" (all but that one).
struct LayerMask {
  uint64_t bits = UINT64_MAX;

  static LayerMask Only(int layer) { return {uint64_t{1} << (layer & 63)}; }
  bool Has(int layer) const { return bits >> (layer & 63) & 1; }
};

template <>
struct TextValue<LayerMask> {
  static LayerMask Parse(std::string_view text);
};

}  // namespace platform
