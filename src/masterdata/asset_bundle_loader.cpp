#include "masterdata/asset_bundle_loader.h"

#include "core/common_object.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "platform/base/files.h"
#include "platform/scene/bundle.h"

namespace {

// Empty for a name that would leave the cache folder.
std::string LocalPath(const std::string& file_name) {
  try {
    return platform::JoinUnder(Utility::GetCachePath(), file_name + AssetBundleLoader::EXTENSION_SAVE);
  } catch (const platform::FileError&) {
    return {};
  }
}

}  // namespace

Ref<AssetBundleLoader> AssetBundleLoader::mInstance() {
  if (!m_instance) {
    m_instance = Node::Create("AssetBundleLoader")->Add<AssetBundleLoader>();
    CommonObject::Attach(m_instance->node());
  }
  return m_instance;
}

std::string AssetBundleLoader::GetDownloadFileName(const std::shared_ptr<AssetBundleData>& record) {
  if (!record) return {};
  if (record->IsCommonLanguage()) return record->download_file_common;
  return record->GetDownloadFileName(SaveDataManager::Data()->m_LanguageID(), false);
}

bool AssetBundleLoader::IsExistFile(const std::string& file_name) { return platform::FileExists(LocalPath(file_name)); }

std::shared_ptr<platform::Bundle> AssetBundleLoader::LoadAssetBundleFromLocal(const std::string& file_name) {
  if (!IsExistFile(file_name)) return nullptr;
  if (m_currentBundle && m_currentBundleName == file_name) return m_currentBundle;
  UnLoadCurrentAssetBundle();
  m_currentBundleName = file_name;
  return m_currentBundle = platform::Bundle::Open(LocalPath(file_name));
}

void AssetBundleLoader::UnLoadAssetBundle() {
  m_currentBundleName.clear();
  m_currentBundle = nullptr;
}

void AssetBundleLoader::UnLoadCurrentAssetBundle() {
  if (m_instance) m_instance->UnLoadAssetBundle();
}
