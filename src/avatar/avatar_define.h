/*
 * Holds the limits, sizes, shader names and resource paths for building an avatar and its face
 * looks. AvatarController takes its body scales and look types from here.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/base/enum.h"

namespace PlayerAvatar {

struct AvatarDefine {
  // Body sizes arrive as plain integers and are cast to this enum, so the order of the members is
  // part of the data's meaning.
  MEMBER_ENUM(ModelSize, Small, Medium, Large);
  MEMBER_ENUM(BodyModelType, NORMAL, UNIQUE);
  // The smile and the sad look each have an eye and a mouth texture below; the normal one has
  // none.
  MEMBER_ENUM(FaceLookType, NORMAL, SMILE, SAD);

  static constexpr std::string_view RESOURCE_TEXTURE_PATH = "Common/Player/Texture/";

  // Ids lie below these.
  static constexpr int DUMMY_MAX = 99999;
  static constexpr int HAIR_MESH_KIND = DUMMY_MAX;
  static constexpr int HEAD_MESH_KIND = DUMMY_MAX;
  static constexpr int NOSE_MESH_KIND = 1;
  // One limit for each of six face parts: the first takes ids up to 99, the others up to 99998.
  static constexpr std::array<int, 6> FACE_PART_TEXTURE_KIND = {100,       DUMMY_MAX, DUMMY_MAX,
                                                                DUMMY_MAX, DUMMY_MAX, DUMMY_MAX};

  static constexpr int UNIFORM_NUMBER_MIN = 1;
  static constexpr int UNIFORM_NUMBER_MAX = 99;
  static constexpr int NUMBER_TEX_POS_X = 45;
  static constexpr int NUMBER_TEX_POS_Y = 142;
  static constexpr int ATLAS_PIX_LENGTH = 256;
  // Factors on the model's local scale, 5 percent above and below the medium size of 1.
  static constexpr float LARGE_PLAYER_SIZE = 1.05f;
  static constexpr float SMALL_PLAYER_SIZE = 0.95f;

  static constexpr std::string_view HEAD_SHADER_NAME = "SelfLit";
  static constexpr std::string_view BODY_SHADER_NAME = "SelfLit";
  static constexpr std::string_view HAIR_MATERIAL_PATH = "Materials/Player/hair";

  static constexpr std::string_view FACE_LOOK_MATERIAL_PATH = "Common/Player/FaceLook/PlayerFaceLookMat";
  static constexpr std::string_view FACE_LOOK_TEX_SMILE_EYE_NAME = "Common/Player/FaceLook/face_look_tex_smile_eye";
  static constexpr std::string_view FACE_LOOK_TEX_SMILE_MOUTH_NAME = "Common/Player/FaceLook/face_look_tex_smile_mouth";
  static constexpr std::string_view FACE_LOOK_TEX_SAD_EYE_NAME = "Common/Player/FaceLook/face_look_tex_sad_eye";
  static constexpr std::string_view FACE_LOOK_TEX_SAD_MOUTH_NAME = "Common/Player/FaceLook/face_look_tex_sad_mouth";
  static constexpr float FACE_LOOK_ANIM_DURATION_SCOUT = 0.2f;
};

}  // namespace PlayerAvatar
