/*
 * Chooses the folder and the server file name of a bundle for a language, and finds the bundle of
 * a model by its id range. A row without a Japanese file resolves to the common folder, and the
 * folder name then selects the file column.
 */
#include "masterdata/asset_bundle_data.h"

#include <algorithm>

#include "masterdata/asset_bundle_loader.h"
#include "masterdata/language_data.h"
#include "platform/base/text.h"

REGISTER_TABLE(AssetBundleDataManager, .name = "assetbundles");

std::string AssetBundleData::GetLanguageFolderName(DataBase::Language language) const {
  // A language without a row of its own also ends up in the common folder.
  const auto row = IsCommonLanguage() ? nullptr : LanguageDataManager::Get(language);
  return row ? row->asset_language_group : FOLDER_NAME_STR[static_cast<int>(FOLDER_NAME::COMMON)];
}

std::string AssetBundleData::GetDownloadFileName(DataBase::Language language, bool force_common) const {
  // The order must match FOLDER_NAME_STR, because a position found there indexes this array: "fr"
  // is at 4, which is download_file_fr here.
  const std::array by_folder = {&download_file_common, &download_file_ja,   &download_file_en, &download_file_zh_hk,
                                &download_file_fr,     &download_file_de,   &download_file_it, &download_file_es,
                                &download_file_pt,     &download_file_zh_cn};
  const auto folder = std::find(FOLDER_NAME_STR.begin(), FOLDER_NAME_STR.end(), GetLanguageFolderName(language));
  return force_common || folder == FOLDER_NAME_STR.end() ? download_file_common
                                                         : *by_folder[folder - FOLDER_NAME_STR.begin()];
}

auto AssetBundleDataManager::GetData(int index) -> Row {
  const Rows rows = AllData();
  return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

std::string AssetBundleDataManager::GetAssetModelName(AssetBundleData::MODEL_TYPE model_type, int id) {
  const std::string_view kind = AssetBundleData::MODEL_TYPE_STR.at(static_cast<int>(model_type));
  const Row found = First([&](const AssetBundleData& row) {
    const std::string name = AssetBundleLoader::GetDownloadFileName(&row);
    if (name.find(kind) == name.npos) return false;
    // For "model_hair_100_199_3" the rest is "_100_199_3", so part 0 is empty and parts 1 and 2
    // hold the range. Both ends count: 100 and 199 match, 200 does not.
    const auto parts = platform::Split(platform::Replace(name, kind, ""), '_');
    return parts.size() > 2 && platform::ParseInt(parts[1]) <= id && id <= platform::ParseInt(parts[2]);
  });
  return found ? found->file_name : "";
}
