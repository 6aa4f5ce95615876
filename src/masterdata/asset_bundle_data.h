/*
 * Defines the rows of the bundle registry and the table manager that looks them up. A row pairs
 * one local name with a server file name per language, and its methods pick the folder and file
 * for the language asked for. The enums are turned into bundle names by using their values as
 * positions in the string arrays, so each enum and its array must keep the same order.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "masterdata/language.h"
#include "masterdata/manager_base.h"

// A row of the bundle registry. A server file name ends in "_" and the bundle's version.
struct AssetBundleData : DataBase::DataBasis {
  enum class FOLDER_NAME { COMMON, JA, EN, ZH_HK, FR, DE, IT, ES, PT, ZH_CN };
  // MAX has no entry in MODEL_TYPE_STR, so looking its name up with at() throws std::out_of_range.
  enum class MODEL_TYPE { HAIR_TEXTURE, FACEALL_TEXTURE, SKIN_TEXTURE, BODY_MODEL, HAIR_MODEL, HEAD_MODEL, MAX };
  enum class ASSET_TYPE { SOUND, CAMPAIGN, LOADING_BG };
  enum class SCOUT { LANGUAGE, BACK_GROUND, PREFAB, ANIMATOR, PANEL, HISTORY_PANEL };
  enum class LOGIN_BONUS { LANGUAGE, CAMPAIGN };
  enum class MINI_GAME { ANIMATOR_FREEKICK, ANIMATOR_HARDCHASER, ANIMATOR_JUSTMEET };

  // A further folder needs the same position here, in FOLDER_NAME and in the column list of
  // GetDownloadFileName.
  static constexpr std::array FOLDER_NAME_STR = {"common", "ja", "en", "zh_hk", "fr", "de", "it", "es", "pt", "zh_cn"};
  static constexpr std::array MODEL_TYPE_STR = {"tex_hair",   "tex_faceall", "tex_skin",
                                                "model_body", "model_hair",  "model_head"};
  static constexpr std::array ASSET_TYPE_STR = {"sound", "campaign", "loading_bg"};
  static constexpr std::array SCOUT_ASSET_STR = {"language_scout",  "gacha_background_image{0}",
                                                 "scout_prefab{0}", "animator_scout",
                                                 "panel_gacha{0}",  "panel_scout"};
  static constexpr std::array LOGIN_BONUS_ASSET_STR = {"language_login", "campaign"};
  static constexpr std::array MINI_GAME_ASSET_STR = {"animator_freekick", "animator_hardchaser", "animator_justmeet"};

  static std::string GetAssetFileName(ASSET_TYPE type) { return ASSET_TYPE_STR.at(static_cast<int>(type)); }
  // Some of these names come back with "{0}" still in them, for the caller to fill in: PREFAB
  // gives "scout_prefab{0}", while ANIMATOR gives the finished "animator_scout".
  static std::string GetScoutAssetFileName(SCOUT type) { return SCOUT_ASSET_STR.at(static_cast<int>(type)); }
  static std::string GetMiniGameAssetFileName(MINI_GAME type) { return MINI_GAME_ASSET_STR.at(static_cast<int>(type)); }
  static std::string GetLoginBonusAssetFileName(LOGIN_BONUS type) {
    return LOGIN_BONUS_ASSET_STR.at(static_cast<int>(type));
  }

  // The Japanese column decides for all languages.
  bool IsCommonLanguage() const { return download_file_ja.empty(); }
  std::string GetLanguageFolderName(DataBase::Language language) const;
  // With `force_common` the common column is returned whatever the language, which gives the
  // loader its second address to try.
  std::string GetDownloadFileName(DataBase::Language language, bool force_common) const;

  int id = 0;
  // The local name without its extension: the loader saves "sound" as "sound.ast". Download lists
  // refer to a bundle by this name too.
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
  // Takes a position in the table, not an id; null when it is out of range.
  static Row GetData(int index);
  static Row GetDataById(int id) { return Get(id); }
  static Row debugGetData(int id) { return Get(id); }
  // The bundle whose server name, kind_first_last_version, covers that id. Empty when there is none; throws for a range
  // that is no number.
  static std::string GetAssetModelName(AssetBundleData::MODEL_TYPE model_type, int id);
};
