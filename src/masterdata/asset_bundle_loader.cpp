#include "masterdata/asset_bundle_loader.h"

#include "core/not_built.h"

void AssetBundleLoader::UnLoadCurrentAssetBundle() { NotBuilt("asset bundles"); }
