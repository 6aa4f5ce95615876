#pragma once

#include <string>

#include "platform/scene/component.h"

// Downloads bundles, and holds one of them open at a time.
class AssetBundleLoader : public platform::Component {
 public:
  static bool IsExistFile(const std::string& file_name);
  static void UnLoadCurrentAssetBundle();
};
