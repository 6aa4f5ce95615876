#include "masterdata/asset_bundle_data.h"

#include <array>
#include <vector>

#include "masterdata/asset_bundle_loader.h"
#include "masterdata/language_data.h"
#include "platform/base/text.h"

namespace {

constexpr std::array FOLDER_NAME_STR = {"common", "ja", "en", "zh_hk", "fr", "de", "it", "es", "pt", "zh_cn"};
constexpr std::array MODEL_TYPE_STR = {"tex_hair", "tex_faceall", "tex_skin", "model_body", "model_hair", "model_head"};
constexpr std::array ASSET_TYPE_STR = {"sound", "campaign", "loading_bg"};
constexpr std::array SCOUT_ASSET_STR = {"language_scout",  "gacha_background_image{0}",
                                        "scout_prefab{0}", "animator_scout",
                                        "panel_gacha{0}",  "panel_scout"};
constexpr std::array LOGIN_BONUS_ASSET_STR = {"language_login", "campaign"};
constexpr std::array MINI_GAME_ASSET_STR = {"animator_freekick"};

// In the order of FOLDER_NAME_STR.
constexpr std::array kFolderColumns = {&AssetBundleData::download_file_common, &AssetBundleData::download_file_ja,
                                       &AssetBundleData::download_file_en,     &AssetBundleData::download_file_zh_hk,
                                       &AssetBundleData::download_file_fr,     &AssetBundleData::download_file_de,
                                       &AssetBundleData::download_file_it,     &AssetBundleData::download_file_es,
                                       &AssetBundleData::download_file_pt,     &AssetBundleData::download_file_zh_cn};

std::string At(const auto& names, auto member) { return names.at(static_cast<size_t>(member)); }

}  // namespace

REGISTER_TABLE(AssetBundleDataManager, .name = "assetbundles");

std::string AssetBundleData::GetAssetFileName(ASSET_TYPE type) { return At(ASSET_TYPE_STR, type); }

std::string AssetBundleData::GetScoutAssetFileName(SCOUT type) { return At(SCOUT_ASSET_STR, type); }

std::string AssetBundleData::GetLoginBonusAssetFileName(LOGIN_BONUS type) { return At(LOGIN_BONUS_ASSET_STR, type); }

std::string AssetBundleData::GetMiniGameAssetFileName(MINI_GAME type) { return At(MINI_GAME_ASSET_STR, type); }

std::string AssetBundleData::GetLanguageFolderName(DataBase::Language language) const {
  const auto row = IsCommonLanguage() ? nullptr : LanguageDataManager::Get(language);
  return row ? row->asset_language_group : At(FOLDER_NAME_STR, FOLDER_NAME::COMMON);
}

std::string AssetBundleData::GetDownloadFileName(DataBase::Language language, bool force_common) const {
  if (force_common || IsCommonLanguage()) return download_file_common;
  const std::string folder = GetLanguageFolderName(language);
  for (size_t i = 0; i < kFolderColumns.size(); ++i) {
    if (folder == FOLDER_NAME_STR[i]) return this->*kFolderColumns[i];
  }
  return download_file_common;
}

AssetBundleDataManager::Row AssetBundleDataManager::GetData(int index) {
  const Rows rows = AllData();
  return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

std::string AssetBundleDataManager::GetAssetModelName(AssetBundleData::MODEL_TYPE model_type, int id) {
  const std::string kind = At(MODEL_TYPE_STR, model_type);
  for (const Row& row : AllData()) {
    const std::string name = AssetBundleLoader::GetDownloadFileName(row);
    if (name.find(kind) == std::string::npos) continue;
    const std::vector<std::string> parts = platform::Split(platform::Replace(name, kind, ""), '_');
    if (parts.size() > 2 && platform::ParseInt(parts[1]) <= id && id <= platform::ParseInt(parts[2]))
      return row->file_name;
  }
  return {};
}
