#pragma once

#include "platform/scene/component.h"

// Downloads bundles, and holds one of them open at a time.
class AssetBundleLoader : public platform::Component {
 public:
  static void UnLoadCurrentAssetBundle();
};
