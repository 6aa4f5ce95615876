/*
 * Converts between the separate person, uniform and player descriptions and the one flat
 * description that avatars are built from, and checks that description's ranges. Setters leave the
 * target as it was when their input is null or the part lists have the wrong length; getters
 * answer null for wrong lengths. Kit pixels travel beside the ids as BodyPixels, which keeps a
 * single copy of equal atlases for all the avatars that wear them.
 */
#include "avatar/avatar_infomation.h"

#include <cstring>
#include <utility>

#include "avatar/avatar_define.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "platform/render/texture.h"

std::string PersonAvatarInfomation::ToString() const { return Utility::ToDefaultString(*this); }

std::string PlayerAvatarInfomation::ToString() const { return Utility::ToDefaultString(*this); }

// Makes a deep copy. The temporary still shares its person and uniform with this object, but
// CopyFrom copies their values into the parts that the new object owns.
std::shared_ptr<PlayerAvatarInfomation> PlayerAvatarInfomation::Clone() const {
  const auto copy = std::make_shared<PlayerAvatarInfomation>();
  copy->CopyFrom(std::make_shared<PlayerAvatarInfomation>(*this));
  return copy;
}

// Values go into the existing person and uniform, so whoever else holds those parts sees the
// change. A part that is null here stays null.
void PlayerAvatarInfomation::CopyFrom(const std::shared_ptr<PlayerAvatarInfomation>& src) {
  if (!src) return;
  if (person) person->CopyFrom(src->person);
  if (uniform) uniform->CopyFrom(src->uniform);
  number = src->number;
  footballer_id = src->footballer_id;
}

namespace PlayerAvatar {
namespace {

using Pixels = std::vector<platform::Pixel>;

// Ties a body part to the two uniform fields that describe it. One table serves both directions,
// so setting and reading back cannot drift apart. The number is handled separately, as it has no
// colour field here.
struct KitField {
  BodyPart part;
  int UniformAvatarInfomation::* id;
  int UniformAvatarInfomation::* color;
};

constexpr KitField kKitFields[] = {
    {BodyPart::Shirt, &UniformAvatarInfomation::shirt_id, &UniformAvatarInfomation::shirt_color_id},
    {BodyPart::Pants, &UniformAvatarInfomation::pants_id, &UniformAvatarInfomation::pants_color_id},
    {BodyPart::Socks, &UniformAvatarInfomation::socks_id, &UniformAvatarInfomation::socks_color_id},
    {BodyPart::Shoes, &UniformAvatarInfomation::shoes_id, &UniformAvatarInfomation::shoes_color_id},
    {BodyPart::Gloves, &UniformAvatarInfomation::gloves_id, &UniformAvatarInfomation::gloves_color_id}};

// The limit itself is out: with a limit of 5, the ids 0 to 4 pass.
bool Below(int id, int limit) { return id >= 0 && id < limit; }

}  // namespace

// A club has hundreds of footballers and a handful of kits, each a megabyte.
BodyPixels::BodyPixels(const Pixels& atlas) {
  static std::vector<std::weak_ptr<const Pixels>> worn;
  // An empty atlas leaves the pointer null, and reading it then gives the shared empty vector.
  if (atlas.empty()) return;
  // Expired kits must go before the search, which uses each locked pointer without testing it.
  std::erase_if(worn, [](const auto& kit) { return kit.expired(); });
  for (const auto& kit : worn) {
    // The candidate is stored straight away. If it does not match, the next candidate or the new
    // copy replaces it, so a wrong kit never remains.
    pixels_ = kit.lock();
    // Sizes are compared first, so that memcmp does not read past the end of the shorter vector.
    if (pixels_->size() == atlas.size() &&
        std::memcmp(pixels_->data(), atlas.data(), atlas.size() * sizeof(platform::Pixel)) == 0) {
      return;
    }
  }
  worn.push_back(pixels_ = std::make_shared<const Pixels>(atlas));
}

const Pixels& BodyPixels::operator*() const {
  // Being static, this has one address for all empty kits, so CreateAtlasBodyTexture, which
  // compares addresses, takes them for the same kit.
  static const Pixels none;
  return pixels_ ? *pixels_ : none;
}

bool AvatarInfomation::IsValidStruct() const {
  return bodyPartTextureDesign.size() == kBodyParts && bodyPartTextureColor.size() == kBodyParts &&
         facePartTexture.size() == kFaceParts;
}

bool AvatarInfomation::IsValid() const {
  // The lengths come first because the loop below indexes the face list by part.
  if (!IsValidStruct()) return false;
  for (size_t part = 0; part < kFaceParts; ++part) {
    if (!Below(facePartTexture[part], AvatarDefine::FACE_PART_TEXTURE_KIND[part])) return false;
  }
  // The skin is stored twice, as the base of the face and as a body part, and both must agree.
  // Setting a person writes the same id to both.
  return (playerType == PlayerType::FieldPlayer || playerType == PlayerType::GoalKeeper) &&
         Below(headMesh, AvatarDefine::HEAD_MESH_KIND) && Below(noseMesh, AvatarDefine::NOSE_MESH_KIND) &&
         Below(hairMesh, AvatarDefine::HAIR_MESH_KIND) && uniformNumber >= AvatarDefine::UNIFORM_NUMBER_MIN &&
         uniformNumber <= AvatarDefine::UNIFORM_NUMBER_MAX && Face(FacePart::Base) == Design(BodyPart::Skin);
}

void AvatarInfomation::CopyFrom(const std::shared_ptr<AvatarInfomation>& src) {
  // Both sides must have full part lists, or nothing is copied. The kit's pixels are shared with
  // the source, not duplicated.
  if (src && src->IsValidStruct() && IsValidStruct()) *this = *src;
}

// Writes design and colour together; a part beyond the lists throws std::out_of_range.
void AvatarInfomation::SetPart(BodyPart part, int design, int color) {
  bodyPartTextureDesign.at(static_cast<size_t>(part)) = design;
  bodyPartTextureColor.at(static_cast<size_t>(part)) = color;
}

void AvatarInfomation::SetInfomation(const std::shared_ptr<PersonAvatarInfomation>& person) {
  if (!person || !IsValidStruct()) return;
  SetPart(BodyPart::Skin, person->skin_id, 0);
  bodyMesh = person->body_id;
  headMesh = person->face_shape_id;
  noseMesh = person->nose_shape_id;
  // The order has to follow FacePart, because Face reads this list by part: base, wrinkle, eye,
  // eyebrow, mouth, beard.
  facePartTexture = {person->skin_id,    person->wrinkle_id, person->eye_id,
                     person->eyebrow_id, person->mouth_id,   person->beard_id};
  hairMesh = person->hair_shape_id;
  hairTexture = person->hair_texture_id;
  hairColor = person->hair_color_id;
  face_all_id = person->face_all_id;
  mBodySize = person->body_size;
}

void AvatarInfomation::SetInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform, BodyPixels body_pixels) {
  if (!uniform || !IsValidStruct()) return;
  playerType = static_cast<PlayerType>(uniform->player_type);
  for (const KitField& field : kKitFields) SetPart(field.part, (*uniform).*field.id, (*uniform).*field.color);
  // This is the design of the figures. The number itself comes with the player, in uniformNumber.
  SetPart(BodyPart::Number, uniform->number_id, 0);
  bodyTextureArray = std::move(body_pixels);
}

// Takes the kit's pixels from the game state, a keeper's or a field player's according to the
// position.
void AvatarInfomation::SetInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform,
                                     FootballerPositionType position) {
  if (!uniform || !IsValidStruct()) return;
  const bool keeper = position == FootballerPositionType::GK;
  const Ref<GameStateManager> state = GameStateManager::GetInstance();
  SetInfomation(uniform, keeper ? state->GetGoalKeeperBodyTexture(false) : state->GetFeildPlayerBodyTexture(false));
  // Has to come after the call above, which sets the type from the uniform; here the position has
  // the last word.
  playerType = keeper ? PlayerType::GoalKeeper : PlayerType::FieldPlayer;
}

// Person and uniform are applied separately, so if one of them is null its fields keep their old
// values while the rest is still set.
void AvatarInfomation::SetInfomation(const std::shared_ptr<PlayerAvatarInfomation>& player, BodyPixels body_pixels) {
  if (!player || !IsValidStruct()) return;
  SetInfomation(player->person);
  SetInfomation(player->uniform, std::move(body_pixels));
  uniformNumber = player->number;
  footballer_id = player->footballer_id;
}

// The reverse of setting a person. The skin is read from the face's base, not from the body part.
std::shared_ptr<PersonAvatarInfomation> AvatarInfomation::GetPersonAvatarInfomation() const {
  if (!IsValidStruct()) return nullptr;
  return std::make_shared<PersonAvatarInfomation>(PersonAvatarInfomation{.skin_id = Face(FacePart::Base),
                                                                         .hair_shape_id = hairMesh,
                                                                         .hair_color_id = hairColor,
                                                                         .hair_texture_id = hairTexture,
                                                                         .face_shape_id = headMesh,
                                                                         .face_all_id = face_all_id,
                                                                         .nose_shape_id = noseMesh,
                                                                         .wrinkle_id = Face(FacePart::Wrinkle),
                                                                         .eye_id = Face(FacePart::Eye),
                                                                         .eyebrow_id = Face(FacePart::Eyebrow),
                                                                         .mouth_id = Face(FacePart::Mouth),
                                                                         .beard_id = Face(FacePart::Beard),
                                                                         .body_id = bodyMesh,
                                                                         .body_size = mBodySize});
}

std::shared_ptr<UniformAvatarInfomation> AvatarInfomation::GetUniformAvatarInfomation() const {
  if (!IsValidStruct()) return nullptr;
  const auto uniform = std::make_shared<UniformAvatarInfomation>(static_cast<PlayerAvatarType>(playerType));
  // Walks the same table that SetInfomation uses, so each id returns to the field it came from.
  // The kit's pixels have no place in a uniform and are left out.
  for (const KitField& field : kKitFields) {
    (*uniform).*field.id = Design(field.part);
    (*uniform).*field.color = ColorOf(field.part);
  }
  uniform->number_id = Design(BodyPart::Number);
  return uniform;
}

std::shared_ptr<PlayerAvatarInfomation> AvatarInfomation::GetPlayerAvatarInfomation() const {
  if (!IsValidStruct()) return nullptr;
  // Person and uniform are new objects, so changing the result does not touch this avatar. The
  // footballer id is not filled in and keeps its default.
  return std::make_shared<PlayerAvatarInfomation>(PlayerAvatarInfomation{
      .person = GetPersonAvatarInfomation(), .uniform = GetUniformAvatarInfomation(), .number = uniformNumber});
}

}  // namespace PlayerAvatar
