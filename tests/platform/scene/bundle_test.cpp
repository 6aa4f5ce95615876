#include "platform/scene/bundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using BundleTest = WorldTest;

const Bundle::Files kFiles = {
    {"Dot.svg", R"(<svg width="4" height="2"><rect width="4" height="2" fill="#f00"/></svg>)"},
    {"Sign.xml", R"(<node><MeshRenderer mesh="quad" materials="Unlit _MainTex=Dot"/></node>)"},
    {"Broken.glb", "glTF"},
    {"notes/empty.txt", ""}};

TEST_F(BundleTest, LoadsAssetsByNameAndKind) {
  auto bundle = Bundle::FromBytes(Bundle::Pack(kFiles));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadTexture("dot")->size(), Vec2(4, 2));
  EXPECT_EQ(bundle->LoadText("notes/empty"), "");
  EXPECT_FALSE(bundle->LoadTexture("Sign"));
  EXPECT_FALSE(bundle->LoadTemplate("Missing"));
  const ExpectedError broken("Broken.glb");
  EXPECT_FALSE(bundle->LoadTemplate("Broken"));

  const Ref<Node> sign = bundle->LoadTemplate("Sign");
  bundle = Bundle::FromBytes(Bundle::Pack(kFiles));
  EXPECT_EQ(bundle->LoadTemplate("Sign"), sign) << "opening a bundle again must not pile up templates";
  EXPECT_EQ(sign->Get<Renderer>()->materials.at(0)->MainTexture()->width(), 4);
}

// A bundle opened again gives the picture of a file that is still held from an earlier opening, and decodes it again
// only once nobody holds it; another file of the same name is another picture.
TEST_F(BundleTest, OpenedAgainItGivesThePictureStillHeldAndDecodesNoSecond) {
  std::shared_ptr<Texture> shown = Bundle::FromBytes(Bundle::Pack(kFiles))->LoadTexture("Dot");
  ASSERT_TRUE(shown);
  EXPECT_EQ(Bundle::FromBytes(Bundle::Pack(kFiles))->LoadTexture("Dot").get(), shown.get());
  Bundle::Files changed = kFiles;
  changed["Dot.svg"] = R"(<svg width="6" height="2"><rect width="6" height="2" fill="#0f0"/></svg>)";
  EXPECT_EQ(Bundle::FromBytes(Bundle::Pack(changed))->LoadTexture("Dot")->size(), Vec2(6, 2));
  const std::weak_ptr<Texture> was = shown;
  shown = nullptr;
  EXPECT_TRUE(was.expired()) << "nothing holds it on";
  shown = Bundle::FromBytes(Bundle::Pack(kFiles))->LoadTexture("Dot");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->size(), Vec2(4, 2));
}

// A bundle kept open keeps the pictures that a scene still shows, and lets the others go with their scenes.
TEST_F(BundleTest, ForgetsOnlyThePicturesThatNobodyHolds) {
  const auto bundle = Bundle::FromBytes(Bundle::Pack(kFiles));
  std::shared_ptr<Texture> shown = bundle->LoadTexture("Dot");
  bundle->ForgetUnusedTextures();
  EXPECT_EQ(bundle->LoadTexture("dot"), shown);
  const std::weak_ptr<Texture> gone = std::exchange(shown, nullptr);
  bundle->ForgetUnusedTextures();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(bundle->LoadTexture("Dot")->size(), Vec2(4, 2));
}

TEST_F(BundleTest, RefusesEveryTruncationAndEveryChangedByte) {
  const std::string bytes = Bundle::Pack(kFiles);
  ASSERT_TRUE(bytes.starts_with(Bundle::kSignature));
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    changed[i] ^= 0x10;
    EXPECT_FALSE(Bundle::FromBytes(changed)) << i;
    EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, i))) << i;
  }
}

}  // namespace
}  // namespace platform
