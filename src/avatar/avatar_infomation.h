#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "avatar/avatar_parts.h"
#include "avatar/person_avatar_infomation.h"
#include "avatar/uniform_item_set.h"
#include "model/footballer_position_type.h"

namespace platform {
struct Pixel;
}

// A person in a kit. Callers often put shared records in.
struct PlayerAvatarInfomation {
  std::shared_ptr<PlayerAvatarInfomation> Clone() const;
  // Copies into its own person and uniform.
  void CopyFrom(const std::shared_ptr<PlayerAvatarInfomation>& src);
  std::string ToString() const;

  std::shared_ptr<PersonAvatarInfomation> person = std::make_shared<PersonAvatarInfomation>();
  std::shared_ptr<UniformAvatarInfomation> uniform = std::make_shared<UniformAvatarInfomation>();
  int number = 1;
  int footballer_id = 0;

  RECORD(PlayerAvatarInfomation, FIELDS(person, uniform, number, footballer_id))
};

namespace PlayerAvatar {

// The pixels of a kit's atlas, or none. It converts from an atlas, and everybody who wears equal pixels shares them.
class BodyPixels {
 public:
  BodyPixels(std::nullptr_t = nullptr) {}                 // NOLINT
  BodyPixels(const std::vector<platform::Pixel>& atlas);  // NOLINT

  explicit operator bool() const { return pixels_ != nullptr; }
  // Empty for none.
  const std::vector<platform::Pixel>& operator*() const;

 private:
  std::shared_ptr<const std::vector<platform::Pixel>> pixels_;
};

// What an avatar is built from.
struct AvatarInfomation {
  static constexpr size_t kBodyParts = static_cast<size_t>(BodyPart::Kind);
  static constexpr size_t kFaceParts = static_cast<size_t>(FacePart::Kind);

  AvatarInfomation() = default;
  explicit AvatarInfomation(const std::shared_ptr<AvatarInfomation>& src) { CopyFrom(src); }

  // Whether the three arrays have their lengths. Without that, nothing below copies, sets or gives anything.
  bool IsValidStruct() const;
  bool IsValid() const;
  bool IsUniqueBodyModel() const { return bodyMesh % 10 == 1; }

  void CopyFrom(const std::shared_ptr<AvatarInfomation>& src);
  void SetInfomation(const std::shared_ptr<PersonAvatarInfomation>& person);
  void SetInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform, BodyPixels body_pixels);
  // In the club's own kit. The position decides between keeper and field player.
  void SetInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform, FootballerPositionType position);
  void SetInfomation(const std::shared_ptr<PlayerAvatarInfomation>& player, BodyPixels body_pixels);
  void SetInfomationDummy() { m_dummyPlayer = true; }

  std::shared_ptr<PersonAvatarInfomation> GetPersonAvatarInfomation() const;
  std::shared_ptr<UniformAvatarInfomation> GetUniformAvatarInfomation() const;
  std::shared_ptr<PlayerAvatarInfomation> GetPlayerAvatarInfomation() const;

  int Design(BodyPart part) const { return bodyPartTextureDesign.at(static_cast<size_t>(part)); }
  int ColorOf(BodyPart part) const { return bodyPartTextureColor.at(static_cast<size_t>(part)); }
  int Face(FacePart part) const { return facePartTexture.at(static_cast<size_t>(part)); }

  PlayerType playerType = PlayerType::FieldPlayer;
  std::vector<int> bodyPartTextureDesign = std::vector<int>(kBodyParts);
  std::vector<int> bodyPartTextureColor = std::vector<int>(kBodyParts);
  BodyPixels bodyTextureArray;
  int headMesh = 0;
  int noseMesh = 0;
  std::vector<int> facePartTexture = std::vector<int>(kFaceParts);
  int hairMesh = 0;
  int hairTexture = 0;
  int hairColor = 0;
  int uniformNumber = 1;
  int footballer_id = 0;
  int face_all_id = 0;  // 0 composes the face from its parts.
  int bodyMesh = 0;
  int mBodySize = 1;  // An AvatarDefine::ModelSize.
  bool m_dummyPlayer = false;

 private:
  void SetPart(BodyPart part, int design, int color);
};

}  // namespace PlayerAvatar
