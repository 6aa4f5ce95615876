#include "masterdata/async_asset_bundle_download.h"

#include "core/not_built.h"

void AsyncAssetBundleDownload::DLStart(TUTORIAL_DOWNLOAD_PROGRESS, ItemStackList) { NotBuilt("bundle download"); }
