#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/language.h"
#include "platform/scene/bundle.h"
#include "platform/scene/component.h"

struct AssetBundleData;

namespace platform {
class HttpTransfer;
}

// Keeps the bundles on the device up to date, and holds one of them open at a time.
class AssetBundleLoader : public platform::Component {
 public:
  MEMBER_ENUM(DownloadResult, SUCCESS LABEL("SUCCESS"), FAIL_NETWORK LABEL("FAIL_NETWORK"),
              FAIL_WRITE LABEL("FAIL_WRITE"));
  using DownloadCallback = std::function<void(DownloadResult)>;
  using SetupCallback = std::function<void(DownloadResult)>;
  using NameList = std::optional<std::vector<std::string>>;

  static constexpr const char* RES_FOLDER = "resources/";
  static constexpr const char* AST_FOLDER = "ast/";
  static constexpr const char* PLATFORM_URL = "android/";
  static constexpr const char* COMMON_FOLDER = "common/";
  static constexpr const char* NORMAL_FOLDER = "normal/";
  static constexpr const char* HIGH_FOLDER = "high/";
  static constexpr std::string_view EXTENSION_URL = platform::Bundle::kUrlExtension;
  static constexpr const char* EXTENSION_SAVE = ".ast";
  static constexpr int FILE_FORBIDDEN_ERROR_CODE = 403;
  static constexpr int ASSET_BUNDLE_DELETE_ID = -1;
  static constexpr int ASSET_BUNDLE_VERSION_ERROR = -2;

  static Ref<AssetBundleLoader> mInstance();
  // A private loader, for a bundle that must stay open beside the shared one's.
  static Ref<AssetBundleLoader> Clone();

  // Call it once with `is_start`, then every frame without, until the callback has the result. A list limits the run to
  // those bundles.
  void CheckAssetBundles(SetupCallback callback, bool is_start, NameList list = std::nullopt);
  int GetDownloadPercent();
  void ResetDownloadPercent() { m_dlPercent = 0; }
  bool IsAllAssetDl() const { return m_bundleData && Index == std::ssize(*m_bundleData); }
  bool mIsDownload() const { return m_www != nullptr; }
  // A held run stops before its next download; the file under way still arrives.
  void Suspend();
  void Resume();
  bool IsSuspend() const { return m_suspendFlag; }
  void Abort();

  static int GetVersionId(const AssetBundleData& record);
  static std::string GetURL(DataBase::Language language, const AssetBundleData& record, bool force_common);
  static std::string GetResolutionPattern();
  static std::string GetDownloadFileName(const AssetBundleData* record);
  static bool IsExistFile(const std::string& file_name);
  static void DeleteFile(const std::string& file_name_with_extension);

  // Null when the bundle is missing or damaged. What has been taken out of a bundle outlives its unloading.
  std::shared_ptr<platform::Bundle> LoadAssetBundleFromLocal(const std::string& file_name);
  // The same, with the file read on a worker thread: for a large bundle, which would hold a frame up.
  Task LoadAssetBundleOffThread(std::string file_name, std::shared_ptr<platform::Bundle>* bundle);
  void UnLoadAssetBundle();
  static void UnLoadCurrentAssetBundle();
  // The last bundles read stay open; the pictures decoded from them that nobody holds any longer go. For a scene
  // change.
  static void ForgetUnusedTextures();

  void OnWake() override;
  void OnLateStep() override;
  void OnDestroy() override;

  int Index = 0;
  int DownloadNum = 0;
  bool mIsDownloadSound = false;
  bool mIsDownloadLoadingBg = false;

 private:
  void DownloadData();
  bool SelectListedRecord();
  bool NeedsDownload(const AssetBundleData& record);
  void StartDownload(const AssetBundleData& record);
  void DownloadFile(const std::string& url, const std::string& save_name, DownloadCallback callback);
  Task ReceiveFile(std::shared_ptr<platform::HttpTransfer> transfer, std::string save_name);
  void CallbackDownloadFile(DownloadResult result);
  void Advance();
  void Report(DownloadCallback callback, DownloadResult result);
  bool IsRunUnderWay() const { return m_bundleData && Index < std::ssize(*m_bundleData); }

  static inline Ref<AssetBundleLoader> m_instance;

  std::shared_ptr<platform::HttpTransfer> m_www;
  DownloadCallback m_dcallback;
  SetupCallback m_scallback;
  DownloadResult m_result = DownloadResult::SUCCESS;
  std::optional<std::vector<std::shared_ptr<AssetBundleData>>> m_bundleData;
  NameList m_downloadList;
  int m_downloadListNo = 0;
  float m_progressOld = 0;
  float WAIT_LIMIT = 30;
  float m_waitTime = 0;
  float m_dlPercent = 0;
  std::string m_commonRetryDlUrl;
  bool m_suspendFlag = false;
  std::string m_currentBundleName;
  std::shared_ptr<platform::Bundle> m_currentBundle;

  COMPONENT(AssetBundleLoader)
};
