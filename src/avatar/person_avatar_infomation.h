/*
 * Describes a look as plain numbers, so that copying the struct gives a fully independent look.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/base/fields.h"

// How a person looks, whatever the kit.
struct PersonAvatarInfomation {
  std::shared_ptr<PersonAvatarInfomation> Clone() const { return std::make_shared<PersonAvatarInfomation>(*this); }
  // A null source leaves the present look unchanged.
  void CopyFrom(const std::shared_ptr<PersonAvatarInfomation>& src) {
    if (src) *this = *src;
  }
  std::string ToString() const;

  int skin_id = 0;
  int hair_shape_id = 0;
  int hair_color_id = 0;
  int hair_texture_id = 0;
  int face_shape_id = 0;
  int face_all_id = 0;
  int nose_shape_id = 0;
  int wrinkle_id = 0;
  int eye_id = 0;
  int eyebrow_id = 0;
  int mouth_id = 0;
  int beard_id = 0;
  int body_id = 0;
  int body_size = 1;  // 0 small, 1 normal, 2 large.

  // Clone and CopyFrom take in a new member by themselves, but this list names each one by hand
  // and has to be extended with it.
  RECORD(PersonAvatarInfomation,
         FIELDS(skin_id, hair_shape_id, hair_color_id, hair_texture_id, face_shape_id, face_all_id, nose_shape_id,
                wrinkle_id, eye_id, eyebrow_id, mouth_id, beard_id, body_id, body_size))
};
