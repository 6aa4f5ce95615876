#pragma once

#include <array>

#include "model/footballer_position_type.h"
#include "platform/scene/component.h"

struct UniformItems;
namespace PlayerAvatar {
class AvatarController;
}

namespace ClubInfoClient {

// One footballer of the club in 3D, in a kit that is being chosen.
class Footballer : public platform::Component {
 public:
  // By FootballerPositionType.
  static constexpr std::array<int, 5> UNIFORM_NUMBER = {0, 11, 7, 2, 1};

  static int UniformNumber(FootballerPositionType position) { return UNIFORM_NUMBER.at(static_cast<size_t>(position)); }

  // Builds him anew, at once. A footballer id of -1 keeps the previous one; an unknown one gives a faceless figure.
  void Init(const UniformItems& field, const UniformItems& keeper, int footballer_id, bool isFieldPlayer);
  void OnEnable() override;

 private:
  int m_footballerId = -1;
  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(Footballer)
};

}  // namespace ClubInfoClient

namespace UnionClient {

class Footballer {
 public:
  static constexpr std::array<int, 5> UNIFORM_NUMBER = ClubInfoClient::Footballer::UNIFORM_NUMBER;
};

}  // namespace UnionClient
