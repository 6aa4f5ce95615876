#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include "platform/render/sprite.h"

namespace platform {
namespace {

TEST(Texture, RowsRunFromTheBottomAndSurvivePng) {
  const auto loaded = Texture::Load("Drawing/Stripes");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel(8, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(loaded->GetPixel(8, 99), (Color{1, 0, 0, 1}));

  const auto edited = loaded->Copy();
  edited->SetPixel(1, 2, {255, 0.5f, -1, 0.25f});
  EXPECT_EQ(edited->pixels()[2 * 16 + 1], (Pixel{255, 128, 0, 64}));
  EXPECT_EQ(Texture::Decode(edited->EncodePng())->pixels(), edited->pixels());
  EXPECT_NE(loaded->pixels(), edited->pixels());
}

TEST(Texture, AnSvgIsRasterisedAgainUntilItsPixelsAreEdited) {
  const auto texture = Texture::Load("Drawing/Stripes")->Copy();
  EXPECT_EQ(texture->AtScale(4).width(), 64);
  texture->SetPixel(0, 0, Color::Black());
  EXPECT_EQ(&texture->AtScale(4), texture.get());
}

TEST(Texture, WhatIsNoPictureGivesNull) {
  for (const std::string& bytes : {std::string(), std::string("text"), Texture::White()->EncodePng().substr(0, 30)}) {
    EXPECT_FALSE(Texture::Decode(bytes));
  }
  EXPECT_FALSE(Sprite::Load("Drawing/Missing"));
  EXPECT_FALSE(Sprite::Load("icon:missing"));
  EXPECT_EQ(Sprite::Load("icon:close")->icon, Sprite::Load("icon:times")->icon);
  EXPECT_EQ(Texture::LoadAll("Drawing").size(), 1u);
}

}  // namespace
}  // namespace platform
