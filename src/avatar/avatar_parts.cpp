/*
 * Holds the name patterns of avatar parts in constant tables and looks them up by enum value. Body
 * parts are looked up twice, first by part and then by player type, because keeper and field
 * player differ in some of them. The views returned point at string literals, so they stay valid
 * for the whole run.
 */
#include "avatar/avatar_parts.h"

#include <array>

#include "platform/render/material.h"

namespace PlayerAvatar {
namespace {

// Each is indexed by PlayerType.
using PlayerNameFormatAttribute = std::array<std::string_view, 2>;
using PlayerMaterialIndexAttribute = std::array<int, 2>;
using PlayerMaterialNameAttribute = std::array<std::string_view, 2>;

struct BodyPartNames {
  PlayerNameFormatAttribute format;
  PlayerMaterialIndexAttribute slot;
  PlayerMaterialNameAttribute material;
};

// Rows follow the order of BodyPart. Design 3 in colour 12 gives a field player
// "FieldShirt/field_shirt_03_12"; number 7 in design 3 gives "Number/number_07_03". A field player
// has no gloves, hence "dummy" and -1.
constexpr std::array<BodyPartNames, 7> kBodyParts = {{
    {{"skin_{0:d2}", "skin_{0:d2}"}, {0, 2}, {"body_skin", "body_skin"}},
    {{"FieldShirt/field_shirt_{0:d2}_{1:d2}", "KeeperShirt/keeper_shirt_{0:d2}_{1:d2}"},
     {4, 0},
     {"body_top", "body_keeper_top"}},
    {{"Pants/pants_{0:d2}_{1:d2}", "Pants/pants_{0:d2}_{1:d2}"}, {3, 4}, {"body_bottom", "body_bottom"}},
    {{"Socks/socks_{0:d2}_{1:d2}", "Socks/socks_{0:d2}_{1:d2}"}, {2, 3}, {"body_sox", "body_sox"}},
    {{"Shoes/shoes_{0:d2}_{1:d2}", "Shoes/shoes_{0:d2}_{1:d2}"}, {1, 1}, {"body_shoes", "body_shoes"}},
    {{"dummy", "KeeperGlove/keeper_glove_{0:d2}_{1:d2}"}, {-1, 5}, {"dummy", "body_keeper_glove"}},
    {{"Number/number_{2:d2}_{0:d2}", "Number/number_{2:d2}_{0:d2}"}, {5, 6}, {"body_number", "body_number"}},
}};

constexpr std::array<std::string_view, 6> kFaceFormats = {
    "FaceBase/face_base_{0:d3}",       "FaceWrinkle/face_wrinkle_{0:d3}", "FaceEye/face_eye_{0:d3}",
    "FaceEyebrow/face_eyebrow_{0:d3}", "FaceMouth/face_mouth_{0:d3}",     "FaceBeard/face_beard_{0:d3}"};
constexpr std::array<std::string_view, 3> kMainFormats = {"body{0:d2}", "head{0:d3}", "hair{0:d3}"};

// at() does the range check: Kind is one past the last entry, and a negative value turns into a
// huge index, so both throw.
const auto& At(const auto& table, auto member) { return table.at(static_cast<size_t>(member)); }

}  // namespace

std::string_view NameFormatAttributeExtensions::GetNameFormat(FacePart part) { return At(kFaceFormats, part); }

std::string_view NameFormatAttributeExtensions::GetNameFormat(MainPart part) { return At(kMainFormats, part); }

std::string_view PlayerAttributeExtensions::GetNameFormat(BodyPart part, PlayerType type) {
  return At(At(kBodyParts, part).format, type);
}

}  // namespace PlayerAvatar
