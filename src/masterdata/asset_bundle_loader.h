#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

struct AssetBundleData;
namespace platform {
class Bundle;
}

// Downloads bundles, and holds one of them open at a time.
class AssetBundleLoader : public platform::Component {
 public:
  static constexpr const char* EXTENSION_SAVE = ".ast";

  static Ref<AssetBundleLoader> mInstance();
  // For the saved language. Empty for no record.
  static std::string GetDownloadFileName(const std::shared_ptr<AssetBundleData>& record);
  static bool IsExistFile(const std::string& file_name);

  // Null without a local file, which leaves the open bundle open, and for a damaged one.
  std::shared_ptr<platform::Bundle> LoadAssetBundleFromLocal(const std::string& file_name);
  void UnLoadAssetBundle();
  static void UnLoadCurrentAssetBundle();
  std::shared_ptr<platform::Bundle> GetcurrentBundle() const { return m_currentBundle; }

 private:
  static inline Ref<AssetBundleLoader> m_instance;

  std::string m_currentBundleName;
  std::shared_ptr<platform::Bundle> m_currentBundle;
};
