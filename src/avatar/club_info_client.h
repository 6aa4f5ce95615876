#pragma once

#include <array>

#include "model/footballer_position_type.h"

namespace ClubInfoClient {

class Footballer {
 public:
  // By FootballerPositionType.
  static constexpr std::array<int, 5> UNIFORM_NUMBER = {0, 11, 7, 2, 1};

  static int UniformNumber(FootballerPositionType position) { return UNIFORM_NUMBER.at(static_cast<size_t>(position)); }
};

}  // namespace ClubInfoClient

namespace UnionClient {

class Footballer {
 public:
  static constexpr std::array<int, 5> UNIFORM_NUMBER = ClubInfoClient::Footballer::UNIFORM_NUMBER;
};

}  // namespace UnionClient
