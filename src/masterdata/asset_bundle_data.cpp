#include "masterdata/asset_bundle_data.h"

#include "core/not_built.h"

std::shared_ptr<AssetBundleData> AssetBundleDataManager::GetDataById(int) {
  NotBuilt("asset bundles");
  return nullptr;
}
