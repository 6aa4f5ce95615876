#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

namespace DataBase {
class IManagerBase;
}
namespace Network {
struct Versions;
}
namespace platform {
class HttpTransfer;
}

// The owner of the client's copy of the master data: reads the caches at start-up, and downloads what has changed.
//
//   GameTotalDataManager::mInstance()->SetupAll(reply.mVersionsList, true);
//   co_await platform::While([masters] { return masters->Preparation(); });  // Then read IsSetupSuccess.
class GameTotalDataManager : public platform::Component {
 public:
  enum class DL_STATE { INVALID, START, SUCCESS, FAIL, TIMEOUT };
  enum class SETUP_STATE { INVALID, SUCCESS };
  enum class ProgressState { START, DOWNLOAD, UNZIP, BOOT_MASTER_SETUP, NON_BOOT_MASTER_SETUP, END };
  using VersionList = std::vector<std::shared_ptr<Network::Versions>>;
  using VersionSizes = platform::OrderedMap<std::shared_ptr<Network::Versions>, int>;

  static Ref<GameTotalDataManager> GetInstance();
  static Ref<GameTotalDataManager> mInstance() { return GetInstance(); }

  // Start-up. Whatever starts work throws while Preparation is true.
  void InitAllManager();
  void LoadBinaryBoot() { LoadBinary(m_bootList); }
  void LoadBinaryNotBoot() { LoadBinary(m_notBootList); }
  void DecodeBootOfMulti();
  void DecodeNotBootOfMulti();
  bool Preparation() const { return m_isSetuping || PreparationSetupOther(); }
  bool PreparationSetupOther() const;
  bool IsWorkngBootOfMulti() const { return IsWorking(m_bootListThreads); }
  bool IsWorkngNotBootOfMulti() const { return IsWorking(m_notBootListThreads); }
  void PreCheckAll() const;
  void PreCheckSetupOther() const;
  bool IsLoginStart() const;
  void WorkngCancelNotBootOfMulti();

  // Any difference is an update, up or down.
  static bool CheckUpdate(int managerVersion, int newestVersion);
  bool CheckUpdate(const VersionList& versions) const;
  // The entries that must be downloaded.
  VersionSizes CheckUpdateAll(const VersionSizes& versions_sizes, bool useSavedata) const;
  bool FileExists() const;
  bool FileExists(const std::string& db_name) const;
  bool AnyFileExists() const;

  // With `is_ignore`, the list may name only some tables. Packs are for a first install. A failure shows its own
  // dialog.
  void SetupAll(VersionList versions, bool is_ignore, std::vector<std::string> pack_dl_list = {});
  // Starts the set-up of the tables of the list that this device holds at another version; false when there are none.
  bool SetupChanged(const VersionList& versions);
  bool IsSetupSuccess() const { return !m_isSetuping && m_setupState == SETUP_STATE::SUCCESS; }

  void ClearAll();
  void LoadAll();

  void OnWake() override;
  void OnStep() override;
  void OnQuit() override;
  void OnDestroy() override;

  bool mIsLoading = false;
  bool mIsReady = false;
  // The last set-up with `is_ignore` rebuilt the bundle registry.
  bool mIsDlAstMaster = false;

 private:
  using Table = DataBase::IManagerBase;
  static constexpr int m_numThread = 8;

  struct ThreadData {
    Table* body;
    bool isNeed;  // Its rows stay in memory after decoding.
    int id;       // Its registry position.
    int enc_version = -1;
  };
  struct Thread {
    std::vector<ThreadData> dataList;
    std::atomic<bool> working = false;
    std::atomic<bool> cancel = false;
  };
  using Threads = std::array<Thread, m_numThread>;
  using Work = void (GameTotalDataManager::*)(const ThreadData&);

  static bool IsWorking(const Threads& threads);
  static void Cancel(Threads& threads);
  static int LocalVersion(const Table& table, bool useSavedata);
  static std::shared_ptr<Network::Versions> EntryOf(const VersionList& versions, const Table& table);
  Table* Registered(const std::string& name) const;
  void LoadBinary(const std::vector<Table*>& tables);
  void StartWorkers(Threads& threads, Work work);
  void DecodeOf(const ThreadData& data);
  void SetupOf(const ThreadData& data);
  Task LoadAllProcess();

  Task SetupAllProcess(VersionList versions, bool is_ignore);
  Task UpdateTable(Table* table, Network::Versions entry, bool* success);
  Task SetupAllProcessUseThread(VersionList versions, std::vector<std::string> pack_dl_list);
  Task FetchPacks(std::vector<std::string> pack_dl_list, bool* success);
  Task SetupOfMulti(Threads* threads, int count, ProgressState from, ProgressState to);
  Task Download(std::string url, std::string file_name, bool progress_on);
  Task StartDownloadFile(std::string url, std::string file_name, bool progress_on);
  Task unzipFile(std::string zip_name, bool* extracted) const;
  void BeginProgress();
  void EndProgress();
  void ReportFailure();
  void retryDownloadFromTimeout();
  void sceneChangeAfterDlFail();

  static inline Ref<GameTotalDataManager> m_instance;

  std::vector<Table*> m_totalList;
  std::vector<Table*> m_bootList;
  std::vector<Table*> m_notBootList;
  Threads m_bootListThreads;
  Threads m_notBootListThreads;
  Table* m_pcFootBaller = nullptr;
  std::string m_storagePath;

  bool m_isSetuping = false;
  bool m_isSuccessLoad = false;
  bool m_isNotBootDecodeStarted = false;
  std::atomic<bool> m_isSuccessSetup = false;
  std::atomic<int> m_decodeCount = 0;
  int m_loadCount = 0;
  int m_readyCount = 0;
  int m_setupCount = 0;
  int m_setupNum = 0;
  SETUP_STATE m_setupState = SETUP_STATE::INVALID;

  std::shared_ptr<platform::HttpTransfer> m_www;
  DL_STATE m_dlState = DL_STATE::INVALID;
  float WAIT_LIMIT = 30;
  float m_waitTime = 0;
  float m_progressOld = 0;
  bool m_is_download_progress_on = false;
  bool m_isProgressUpdate = false;
  int m_zipDownLoadCount = 0;
  int m_zipDownLoadMaxCount = 0;
};
