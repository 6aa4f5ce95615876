#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "platform/scene/component.h"

// Owns the one SaveData and its file. Nothing is saved by itself: change a field, then call Save.
class SaveDataManager : public platform::Component {
 public:
  static constexpr const char* SAVE_FILENAME = "game.sav";

  static Ref<SaveDataManager> GetInstance();
  static Ref<SaveDataManager> mInstance() { return GetInstance(); }
  static bool IsExistInstance() { return static_cast<bool>(m_instance); }

  // Null before the title has loaded it and after DeleteFile. Load replaces it, so do not keep it. Workers may read it.
  static std::shared_ptr<SaveData> Data() { return saveData; }
  static void Data(std::shared_ptr<SaveData> data);

  // Hands the record to the file writer, so that the frame does not wait for the disk. False without a record.
  static bool Save();
  // Waits until the disk holds every save handed over. False when a write failed since the last call.
  static bool FinishWriting();
  // Without a file it starts a fresh record. False for a damaged file, which leaves the held record alone.
  static bool Load();
  static void DeleteFile();

  // Safe on any thread.
  static void SetMasterVersion(const std::string& name, int version);
  static int GetMasterVersion(const std::string& name);

  static bool IsCampaignDisplayed(int schedule_id);
  static void SetCampaignDisplayed(int schedule_id);
  static void RemoveCampaignOutOfPeriod();
  static std::vector<SaveData::CareerNewLeague>& CareerNewLeagueList();
  static void SetCareerClearInfo(int id, bool is_clear, bool is_play);

  // The versions of the downloaded bundles.
  static bool UpdateBundleVersion(int id, int version);
  static int GetBundleVersion(int id);  // 0 when unknown.
  static int GetAssetBundleNum();
  static int GetAssetBundleVersion(int index);  // -1 when out of range.
  static int GetAssetBundleId(int index);
  static void ClearBundleVersion();
  // As JSON arrays.
  static std::string GetAssetbundleVersion();
  static std::string GetAssetbundleId();
  static void SetupAssetbundle(const std::string& versions, const std::string& ids);

  void OnWake() override;
  void OnDestroy() override;

  static inline std::vector<int> assetbundle_ver;
  static inline std::vector<int> assetbundle_id;

 private:
  static bool ReadSaveFile();
  static void MigrateStorage();

  static inline Ref<SaveDataManager> m_instance;
  static inline std::shared_ptr<SaveData> saveData;
};
