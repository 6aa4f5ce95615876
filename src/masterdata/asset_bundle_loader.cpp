#include "masterdata/asset_bundle_loader.h"

#include "core/not_built.h"

void AssetBundleLoader::UnLoadCurrentAssetBundle() { NotBuilt("asset bundles"); }

bool AssetBundleLoader::IsExistFile(const std::string&) {
  NotBuilt("asset bundles");
  return false;
}
