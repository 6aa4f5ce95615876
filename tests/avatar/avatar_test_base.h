/*
 * Gives avatar tests a temporary home with the bundles in place, and short ways to build an avatar
 * or take a bundle away.
 */
#pragma once

#include <string>

#include "avatar/avatar_controller.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/files.h"
#include "platform/device/device.h"
#include "tests/stages/sample_avatars.h"
#include "tests/support/world_test.h"

// A home of its own, with the generated bundles downloaded.
class AvatarTestBase : public WorldTest {
 protected:
  using AvatarController = PlayerAvatar::AvatarController;

  AvatarTestBase() {
    // Set before the bundles are installed, so that they land in the temporary folder.
    platform::Device::SetHome(home_.Path());
    InstallAvatarBundles();
  }

  static void RemoveBundle(const std::string& name) {
    // A failed assertion here leaves only this function, not the calling test.
    ASSERT_TRUE(platform::DeleteFile(Utility::GetCachePath() + name + AssetBundleLoader::EXTENSION_SAVE));
  }
  static Ref<AvatarController> Built(int number = 7, int look = 1) {
    return AvatarController::Create(SampleAvatar(look, number, 0), true, false);
  }

 private:
  platform::TemporaryFolder home_;
};
