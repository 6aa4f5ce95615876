#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

// Swaps an image's picture for one from a downloaded bundle, so that it can differ by language or campaign.
class ImageLocalize : public platform::Component {
 public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

  // Without a name: that of the present picture, or else `e_AssetTextureFileName`. False when nothing was changed.
  bool LoadTexture(const std::optional<std::string>& name = {}, std::optional<int> bundle_no = {});
  void OnStart() override;

  std::string eLocalizeImageAssetBundleFileName = "campaign";
  std::string e_AssetTextureFileName;
  bool e_IsStartLoadTexture = true;

  COMPONENT(ImageLocalize, FIELDS(eLocalizeImageAssetBundleFileName, e_AssetTextureFileName, e_IsStartLoadTexture))
};
