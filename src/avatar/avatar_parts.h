// The parts of an avatar, and the names of their textures and materials.
#pragma once

#include <string_view>

#include "platform/base/enum.h"

namespace platform {
struct MaterialList;
}

namespace PlayerAvatar {

ENUM(PlayerType, FieldPlayer, GoalKeeper, Kind);
ENUM(BodyPart, Skin, Shirt, Pants, Socks, Shoes, Gloves, Number, Kind);
ENUM(FacePart, Base, Wrinkle, Eye, Eyebrow, Mouth, Beard, Kind);
ENUM(MainPart, Body, Head, Hair, Kind);
ENUM(ColorType, Red, Blue, Green, Yellow, White, Black, Purple, Orange, Aquamarine, Pink, NavyBlue, Gray, Gold,
     EtcStart = 30, Kind = 40);

// All of these throw for a value that is no part.
struct NameFormatAttributeExtensions {
  // {0} is the id.
  static std::string_view GetNameFormat(FacePart part);
  static std::string_view GetNameFormat(MainPart part);
};

struct PlayerAttributeExtensions {
  // {0} is the design, {1} the colour and {2} the shirt number.
  static std::string_view GetNameFormat(BodyPart part, PlayerType type);
};

}  // namespace PlayerAvatar
