#include "masterdata/asset_bundle_loader.h"

#include <algorithm>
#include <deque>

#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/save_data_manager.h"
#include "core/singleton.h"
#include "core/thread_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/scene/layout.h"
#include "platform/scene/task.h"

REGISTER_COMPONENT(AssetBundleLoader);

namespace {

using platform::Bundle;

// A list shows icons of several bundles in turn, so the last few stay read. The file would be read for every icon.
// They are kept up to a total size, so that a large bundle whose assets have been taken out, such as the sounds', does
// not stay in memory beside them: it is read again when asked for once more.
constexpr size_t kBundlesKept = 12;
constexpr size_t kBytesKept = size_t{4} << 20;
std::deque<std::pair<std::string, std::shared_ptr<Bundle>>>& recent = *new std::remove_reference_t<decltype(recent)>;

void Forget(const std::string& path) {
  std::erase_if(recent, [&](const auto& entry) { return entry.first == path; });
}

// The name comes from the server. Empty when it would leave the cache folder.
std::string LocalPath(const std::string& name) {
  try {
    return platform::JoinUnder(Utility::GetCachePath(), name);
  } catch (const std::exception&) {
    return {};
  }
}

std::shared_ptr<Bundle> Recent(const std::string& path) {
  const auto known = std::ranges::find(recent, path, [](const auto& entry) { return entry.first; });
  return known == recent.end() ? nullptr : known->second;
}

// The bundle read from that file, or null when it is missing or damaged.
std::shared_ptr<Bundle> Remember(const std::string& path, const std::shared_ptr<Bundle>& bundle) {
  Forget(path);
  if (!bundle) {
    // The next check run then fetches it again.
    platform::DeleteFile(path);
    return nullptr;
  }
  recent.emplace_front(path, bundle);
  // The newest first, as long as they fit; one that would not is let go alone.
  size_t bytes = 0, kept = 0;
  std::erase_if(recent, [&](const auto& entry) {
    const size_t size = entry.second->bytes();
    if (kept == kBundlesKept || bytes + size > kBytesKept) return true;
    bytes += size;
    ++kept;
    return false;
  });
  return bundle;
}

std::shared_ptr<Bundle> OpenBundle(const std::string& path) {
  const std::shared_ptr<Bundle> known = Recent(path);
  return Remember(path, known ? known : Bundle::Open(path));
}

// Thread-safe.
bool StoreBundle(const std::string& path, std::string_view bytes) {
  try {
    platform::WriteFile(path, bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

DataBase::Language SavedLanguage() {
  const auto save = SaveDataManager::Data();
  return save ? save->m_LanguageID() : DataBase::Language::EN;
}

}  // namespace

Ref<AssetBundleLoader> AssetBundleLoader::mInstance() {
  if (!m_instance) platform::Instantiate("Common/AssetBundleLoader/AssetBundleLoader");
  return m_instance;
}

Ref<AssetBundleLoader> AssetBundleLoader::Clone() { return mInstance()->node()->Clone()->Get<AssetBundleLoader>(); }

void AssetBundleLoader::OnWake() {
  if (m_instance) return;
  m_instance = this;
  CommonObject::Attach(node());
}

void AssetBundleLoader::OnDestroy() {
  if (m_instance != this) return;
  Abort();
  UnLoadAssetBundle();
  recent.clear();
  m_scallback = m_dcallback = nullptr;
}

int AssetBundleLoader::GetVersionId(const AssetBundleData& record) {
  if (record.appli_version == ASSET_BUNDLE_DELETE_ID) return ASSET_BUNDLE_DELETE_ID;
  const std::string name = GetDownloadFileName(&record);
  const size_t mark = name.rfind('_');
  int version = 0;
  return mark != name.npos && platform::TryParse(name.substr(mark + 1), version) ? version : ASSET_BUNDLE_VERSION_ERROR;
}

std::string AssetBundleLoader::GetURL(DataBase::Language language, const AssetBundleData& record, bool force_common) {
  return NetworkManager::mInstance()->mAssetURL + RES_FOLDER + AST_FOLDER + PLATFORM_URL +
         (force_common ? COMMON_FOLDER : record.GetLanguageFolderName(language) + "/") + GetResolutionPattern();
}

std::string AssetBundleLoader::GetResolutionPattern() {
  return SaveDataManager::Data()->m_Resolution == CommonParam::RESOLUTION::HIGH_SPEC ? HIGH_FOLDER : NORMAL_FOLDER;
}

std::string AssetBundleLoader::GetDownloadFileName(const AssetBundleData* record) {
  return record ? record->GetDownloadFileName(SavedLanguage(), false) : "";
}

bool AssetBundleLoader::IsExistFile(const std::string& file_name) {
  return platform::FileExists(LocalPath(file_name + EXTENSION_SAVE));
}

void AssetBundleLoader::DeleteFile(const std::string& file_name_with_extension) {
  const std::string path = LocalPath(file_name_with_extension);
  Forget(path);
  platform::DeleteFile(path);
}

void AssetBundleLoader::CheckAssetBundles(SetupCallback callback, bool is_start, NameList list) {
  if (mIsDownload()) return;
  m_scallback = std::move(callback);
  m_downloadList = std::move(list);
  if (is_start) {
    m_downloadListNo = Index = 0;
    m_bundleData = AssetBundleDataManager::AllDataToArray();
    UnLoadAssetBundle();
  }
  if (!m_bundleData) return Report(m_scallback, DownloadResult::FAIL_NETWORK);
  DownloadNum = static_cast<int>(m_bundleData->size());
  DownloadData();
}

// Entries that name no record are passed over. False at the end of the list.
bool AssetBundleLoader::SelectListedRecord() {
  for (Index = DownloadNum; m_downloadListNo < std::ssize(*m_downloadList); ++m_downloadListNo) {
    const auto record =
        std::ranges::find(*m_bundleData, (*m_downloadList)[m_downloadListNo], &AssetBundleData::file_name);
    Index = static_cast<int>(record - m_bundleData->begin());
    if (IsRunUnderWay()) return true;
  }
  return false;
}

void AssetBundleLoader::DownloadData() {
  for (; m_downloadList ? SelectListedRecord() : IsRunUnderWay(); Advance()) {
    if (m_suspendFlag) return;
    const AssetBundleData& record = *(*m_bundleData)[Index];
    if (NeedsDownload(record)) return StartDownload(record);
  }
  Report(m_scallback, DownloadResult::SUCCESS);
}

// Also deletes a bundle that is marked so.
bool AssetBundleLoader::NeedsDownload(const AssetBundleData& record) {
  const int version = GetVersionId(record);
  if (!IsExistFile(record.file_name)) return version != ASSET_BUNDLE_DELETE_ID;
  if (version == ASSET_BUNDLE_DELETE_ID) {
    DeleteFile(record.file_name + EXTENSION_SAVE);
    SaveDataManager::UpdateBundleVersion(record.id, version);
    SaveDataManager::Save();
    return false;
  }
  return version != SaveDataManager::GetBundleVersion(record.id) ||
         (SaveDataManager::Data()->m_ChangeLanguage && !record.IsCommonLanguage());
}

void AssetBundleLoader::StartDownload(const AssetBundleData& record) {
  using enum AssetBundleData::ASSET_TYPE;
  const std::string save_name = record.file_name + EXTENSION_SAVE;
  if (LocalPath(save_name).empty()) return Report(m_scallback, DownloadResult::FAIL_NETWORK);
  const auto url = [&](bool common) {
    return GetURL(SavedLanguage(), record, common) + record.GetDownloadFileName(SavedLanguage(), common) +
           std::string(EXTENSION_URL);
  };
  m_commonRetryDlUrl = record.GetLanguageFolderName(SavedLanguage()) + "/" == COMMON_FOLDER ? "" : url(true);
  mIsDownloadSound |= record.file_name == AssetBundleData::GetAssetFileName(SOUND);
  mIsDownloadLoadingBg |= record.file_name == AssetBundleData::GetAssetFileName(LOADING_BG);
  if (record.file_name.starts_with(AssetBundleData::GetAssetFileName(CAMPAIGN))) {
    SaveDataManager::Data()->m_CampaignAssetUpdate = true;
    SaveDataManager::Save();
  }
  DownloadFile(url(false), save_name, Bind(&AssetBundleLoader::CallbackDownloadFile));
}

void AssetBundleLoader::DownloadFile(const std::string& url, const std::string& save_name, DownloadCallback callback) {
  m_dcallback = std::move(callback);
  m_waitTime = WAIT_LIMIT = static_cast<float>(Network::NetworkDefine::GetTimeOutReadWriteTime()) / 1000;
  m_www = std::make_shared<platform::HttpTransfer>(platform::HttpRequest{platform::EscapeUri(url)});
  StartTask(ReceiveFile(m_www, save_name));
}

Task AssetBundleLoader::ReceiveFile(std::shared_ptr<platform::HttpTransfer> transfer, std::string save_name) {
  // At least one frame, so that the result never arrives inside the call that asked for the file.
  do co_await platform::NextFrame();
  while (!transfer->IsDone());
  // Whoever called Abort wants no result.
  if (m_www != transfer) co_return;
  const platform::HttpResponse& response = transfer->Response();
  // The signature alone would let a cut-off file replace a good one and pass for current. On a worker thread, while
  // the download is still under way: the file is written through to the disk, which the frames would wait for.
  bool whole = false, stored = false;
  if (response.Ok()) {
    const std::string path = LocalPath(save_name);
    co_await platform::OffThread([&](std::stop_token) {
      whole = Bundle::IsWhole(response.body);
      stored = whole && StoreBundle(path, response.body);
    });
    if (stored) Forget(path);
    if (m_www != transfer) co_return;
  }
  m_www = nullptr;
  if (!response.Ok() && response.status != FILE_FORBIDDEN_ERROR_CODE)
    co_return Report(m_dcallback, DownloadResult::FAIL_NETWORK);
  if (whole) co_return Report(m_dcallback, stored ? DownloadResult::SUCCESS : DownloadResult::FAIL_WRITE);
  if (m_commonRetryDlUrl.empty()) co_return Report(m_dcallback, DownloadResult::FAIL_NETWORK);
  DownloadFile(std::exchange(m_commonRetryDlUrl, {}), save_name, m_dcallback);
}

// The stall watch. The waiting task reports the failure.
void AssetBundleLoader::OnLateStep() {
  if (!m_www) return;
  const float progress = m_www->Progress();
  if (std::exchange(m_progressOld, progress) != progress || m_www->IsDone()) {
    m_waitTime = WAIT_LIMIT;
  } else if ((m_waitTime -= platform::Time::Delta()) <= 0) {
    m_www->Abort();
  }
}

void AssetBundleLoader::CallbackDownloadFile(DownloadResult result) {
  if (result != DownloadResult::SUCCESS) return Report(m_scallback, result);
  const AssetBundleData& record = *m_bundleData->at(Index);
  SaveDataManager::UpdateBundleVersion(record.id, GetVersionId(record));
  SaveDataManager::Save();
  Advance();
}

void AssetBundleLoader::Advance() { ++(m_downloadList ? m_downloadListNo : Index); }

// The callback is a copy, since it may start a new run that replaces it.
void AssetBundleLoader::Report(DownloadCallback callback, DownloadResult result) {
  if (callback) callback(m_result = result);
}

int AssetBundleLoader::GetDownloadPercent() {
  if (m_downloadList) {
    const int length = static_cast<int>(m_downloadList->size());
    return m_downloadListNo < length ? m_downloadListNo * 100 / length : 100;
  }
  m_dlPercent = Index < DownloadNum ? static_cast<float>(Index) / static_cast<float>(DownloadNum) : 1;
  return platform::ToInt(m_dlPercent * 100);
}

void AssetBundleLoader::Suspend() {
  if (IsRunUnderWay()) m_suspendFlag = true;
}

void AssetBundleLoader::Resume() {
  if (!IsRunUnderWay()) return;
  m_suspendFlag = false;
  if (!mIsDownload()) DownloadData();
}

void AssetBundleLoader::Abort() {
  if (m_www) std::exchange(m_www, nullptr)->Abort();
}

std::shared_ptr<Bundle> AssetBundleLoader::LoadAssetBundleFromLocal(const std::string& file_name) {
  if (!IsExistFile(file_name)) return nullptr;
  if (m_currentBundle && m_currentBundleName == file_name) return m_currentBundle;
  UnLoadCurrentAssetBundle();
  m_currentBundleName = file_name;
  return m_currentBundle = OpenBundle(LocalPath(file_name + EXTENSION_SAVE));
}

Task AssetBundleLoader::LoadAssetBundleOffThread(std::string file_name, std::shared_ptr<Bundle>* bundle) {
  *bundle = nullptr;
  if (!IsExistFile(file_name)) co_return;
  if (!m_currentBundle || m_currentBundleName != file_name) {
    const std::string path = LocalPath(file_name + EXTENSION_SAVE);
    std::shared_ptr<Bundle> opened = Recent(path);
    const Ref<AssetBundleLoader> self = this;
    if (!opened) co_await platform::OffThread([&opened, path](std::stop_token) { opened = Bundle::Open(path); });
    if (!self) co_return;
    UnLoadCurrentAssetBundle();
    m_currentBundleName = file_name;
    m_currentBundle = Remember(path, opened);
  }
  *bundle = m_currentBundle;
}

void AssetBundleLoader::UnLoadAssetBundle() {
  m_currentBundleName.clear();
  m_currentBundle = nullptr;
}

void AssetBundleLoader::ForgetUnusedTextures() {
  for (const auto& [path, bundle] : recent) bundle->ForgetUnusedTextures();
}

void AssetBundleLoader::UnLoadCurrentAssetBundle() {
  if (m_instance) m_instance->UnLoadAssetBundle();
}
