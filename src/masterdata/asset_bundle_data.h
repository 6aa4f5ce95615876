#pragma once

#include <memory>
#include <string>

#include "masterdata/language.h"
#include "masterdata/manager_base.h"

// A row of "assetbundles": one bundle, with the server's file name of its current version in each language folder.
struct AssetBundleData : DataBase::DataBasis {
  MEMBER_ENUM(FOLDER_NAME, COMMON, JA, EN, ZH_HK, FR, DE, IT, ES, PT, ZH_CN);
  MEMBER_ENUM(MODEL_TYPE, HAIR_TEXTURE, FACEALL_TEXTURE, SKIN_TEXTURE, BODY_MODEL, HAIR_MODEL, HEAD_MODEL, MAX);
  MEMBER_ENUM(ASSET_TYPE, SOUND, CAMPAIGN, LOADING_BG);
  MEMBER_ENUM(SCOUT, LANGUAGE, BACK_GROUND, PREFAB, ANIMATOR, PANEL, HISTORY_PANEL);
  MEMBER_ENUM(LOGIN_BONUS, LANGUAGE, CAMPAIGN);
  MEMBER_ENUM(MINI_GAME, ANIMATOR_FREEKICK);

  // Some are formats, for the caller to fill a number in.
  static std::string GetAssetFileName(ASSET_TYPE type);
  static std::string GetScoutAssetFileName(SCOUT type);
  static std::string GetLoginBonusAssetFileName(LOGIN_BONUS type);
  static std::string GetMiniGameAssetFileName(MINI_GAME type);

  // The Japanese column decides for all languages.
  bool IsCommonLanguage() const { return download_file_ja.empty(); }
  std::string GetLanguageFolderName(DataBase::Language language) const;
  std::string GetDownloadFileName(DataBase::Language language, bool force_common) const;

  int id = 0;
  std::string file_name;
  int appli_version = 0;  // -1 has the local copy deleted.
  std::string download_file_common;
  std::string download_file_ja;
  std::string download_file_en;
  std::string download_file_zh_hk;
  std::string download_file_fr;
  std::string download_file_de;
  std::string download_file_it;
  std::string download_file_es;
  std::string download_file_pt;
  std::string download_file_zh_cn;

  RECORD(AssetBundleData, FIELDS(id, file_name, appli_version, download_file_common, download_file_ja, download_file_en,
                                 download_file_zh_hk, download_file_fr, download_file_de, download_file_it,
                                 download_file_es, download_file_pt, download_file_zh_cn))
};

class AssetBundleDataManager : public DataBase::ManagerBase<AssetBundleDataManager, AssetBundleData> {
 public:
  // By position in the table.
  static Row GetData(int index);
  static Row GetDataById(int id) { return Get(id); }
  static Row debugGetData(int id) { return GetDataById(id); }
  // The bundle whose server name, kind_first_last_version, covers the id. Empty when there is none. Throws for a range
  // that is not made of numbers.
  static std::string GetAssetModelName(AssetBundleData::MODEL_TYPE model_type, int id);
};
