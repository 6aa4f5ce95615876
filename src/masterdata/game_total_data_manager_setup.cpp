// Downloading changed tables: one by one on the main thread, or as zip packs set up by the workers.
#include "api/network_define.h"
#include "api/status_code.h"
#include "api/versions.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/data_define.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/base/compression.h"
#include "platform/base/files.h"
#include "platform/base/scope_end.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"
#include "ui/dialog_manager.h"

namespace {

using ProgressState = GameTotalDataManager::ProgressState;
using platform::NextFrame;

// Indexed by ProgressState, so both must keep the same order and length. The pack download fills 0
// to 30, the boot tables 30 to 50 and the others 50 to 100.
constexpr int PROGRESS_TABLE[] = {0, 30, 40, 50, 100, 100};
constexpr int kTitleDownloadCode = 22000;
constexpr int kMenuDownloadCode = 23000;
constexpr int kUnreadableCode = 24000;
constexpr const char* kMasterFile = ".enc";

int Percent(ProgressState state) { return PROGRESS_TABLE[static_cast<int>(state)]; }

void setProgress(int offset, int max, float progress) {
  GameStateManager::GetInstance()->SetProgress(
      offset + platform::ToInt(static_cast<float>(max - offset) * platform::Clamp01(progress)));
}

float Share(int done, int total) { return static_cast<float>(done) / static_cast<float>(total); }

// Pack names and language codes come from the server. Empty when the name would leave the folder.
std::string PathIn(const std::string& folder, const std::string& name) {
  try {
    return platform::JoinUnder(folder, name);
  } catch (const std::exception&) {
    return {};
  }
}

void ShowFailure(const char* key, int code, void (*then)()) {
  DialogManager::mInstance()->CallAppliDialogBase(Utility::StringFormat(TextDataManager::Change(key), code),
                                                  BaseDialog::ButtonType::Ok, [then](Ref<Dialog>, int) { then(); });
}

void BackToTitle() { GameStateManager::GotoTitle(false, false); }

}  // namespace

bool GameTotalDataManager::SetupChanged(const VersionList& versions) {
  if (versions.empty() || !CheckUpdate(versions)) return false;
  // The list may name only some tables, so the others have to be ignored rather than treated as
  // missing.
  SetupAll(versions, true);
  return true;
}

void GameTotalDataManager::SetupAll(VersionList versions, bool is_ignore, std::vector<std::string> pack_dl_list) {
  PreCheckAll();
  mIsDlAstMaster = false;
  // Set before the task starts, so Preparation is true at once and a second call throws.
  m_isSetuping = true;
  m_setupState = SETUP_STATE::INVALID;
  m_dlState = DL_STATE::INVALID;
  bool& pack_saved = SaveDataManager::Data()->first_packboot_saved;
  // Packs are used only when a list is given, the last LoadAll did not succeed, and the packs were
  // not saved before with all cache files still present. Otherwise tables are updated singly.
  if (pack_dl_list.empty() || m_isSuccessLoad || (pack_saved && FileExists())) {
    StartTask(SetupAllProcess(std::move(versions), is_ignore));
  } else {
    // Dropped until FetchPacks has succeeded, so a run that is cut short does not count as a saved
    // install.
    pack_saved = false;
    StartTask(SetupAllProcessUseThread(std::move(versions), std::move(pack_dl_list)));
  }
}

void GameTotalDataManager::BeginProgress() {
  platform::Device::SetKeepAwake(true);
  m_setupCount = 0;
  const Ref<GameStateManager> state = GameStateManager::GetInstance();
  state->SetProgress(Percent(ProgressState::START));
  state->SetProgressActive(true);
  state->SetLoadingCircle(true, true);
}

void GameTotalDataManager::EndProgress() {
  // Clearing m_isSetuping is what lets Preparation turn false. The result must be in m_setupState
  // by then, as callers read it next.
  m_isSetuping = m_is_download_progress_on = false;
  GameStateManager::GetInstance()->SetLoadingCircle(false, true);
  GameStateManager::GetInstance()->SetProgressActive(false);
  platform::Device::SetKeepAwake(false);
}

Task GameTotalDataManager::SetupAllProcess(VersionList versions, bool is_ignore) {
  BeginProgress();
  m_setupNum = static_cast<int>(versions.size());
  bool success = true;
  // The loop works on a copy because it is suspended during UpdateTable, while the member list can
  // be rebuilt by InitAllManager.
  for (Table* table : std::vector(m_totalList)) {
    const auto entry = EntryOf(versions, *table);
    if (!entry && is_ignore) continue;
    // Without is_ignore, a registered table that the list does not name fails the whole run.
    success = entry != nullptr;
    if (success && CheckUpdate(table->MasterVersion(), entry->version)) {
      co_await UpdateTable(table, *entry, &success);
      // Set once the bundle registry itself was replaced and cached in this run; a registry that
      // was already current leaves it false.
      mIsDlAstMaster |= success && is_ignore && table == AssetBundleDataManager::Instance();
    }
    if (!success) break;
    setProgress(Percent(ProgressState::START), Percent(ProgressState::NON_BOOT_MASTER_SETUP),
                Share(++m_setupCount, m_setupNum));
  }
  // Also reached after a failure, when earlier tables of the run may already be updated.
  SaveDataManager::Save();
  if (success) m_setupState = SETUP_STATE::SUCCESS;
  if (!success) ReportFailure();
  co_await NextFrame();
  // The step count can fall short of the list's size when the list names unregistered tables, so
  // the bar is filled explicitly.
  GameStateManager::GetInstance()->SetProgress(Percent(ProgressState::END));
  co_await NextFrame();
  co_await NextFrame();
  EndProgress();
}

Task GameTotalDataManager::UpdateTable(Table* table, Network::Versions entry, bool* success) {
  *success = false;
  const std::string name = table->GetBaseNamePlus() + kMasterFile;
  const std::string path = PathIn(m_storagePath, name);
  // The old texts stay until the new ones are in: the retry and failure dialogs are written with them.
  if (table != TextDataManager::Instance()) table->Clear();
  // Reset for each table, so the check below sees only this table's download. It also lets
  // ReportFailure tell an unreadable file from a failed download.
  m_dlState = DL_STATE::INVALID;
  // A file that already lies in the folder is used in place of a download.
  if (!platform::FileExists(path)) co_await Download(entry.file_url, name, false);
  if (m_dlState == DL_STATE::FAIL) co_return;

  std::optional<std::string> csv;
  // csv stays empty when the payload cannot be unpacked; the set-up is then skipped and success
  // remains false.
  Utility::LoadMasterData(m_storagePath, name, true,
                          [&](std::string& payload) { return (csv = Table::UnpackCsv(payload)).has_value(); });
  const auto note = [success](bool result) { *success = result; };
  if (csv) co_await table->SetupAsync(std::move(*csv), entry.version, note);
  // Deleted whether or not the set-up worked, so a bad file is not picked up again by the next
  // attempt.
  platform::DeleteFile(path);
  // The save overwrites the result, so success means that the table was set up and its cache
  // written.
  if (*success) co_await table->SaveAsync(note);
}

Task GameTotalDataManager::SetupAllProcessUseThread(VersionList versions, std::vector<std::string> pack_dl_list) {
  // However the run ends, also when its task does, the packs' files go: they carry no version, and one left behind
  // would pass for current at a later start.
  const platform::ScopeEnd remove_unpacked(
      [folder = m_storagePath] { platform::DeleteFilesByExtension(folder, kMasterFile); });
  BeginProgress();
  bool fetched = false;
  co_await FetchPacks(std::move(pack_dl_list), &fetched);
  // The workers only ever lower this flag, so it has to be raised before they start.
  m_isSuccessSetup = fetched;
  if (fetched) {
    for (Threads* threads : {&m_bootListThreads, &m_notBootListThreads}) {
      for (Thread& thread : *threads) {
        for (ThreadData& data : thread.dataList) {
          // Written before any worker starts, because SetupOf reads it on another thread. A table
          // without an entry keeps its former number, which is -1 after InitAllManager.
          if (const auto entry = EntryOf(versions, *data.body)) data.enc_version = entry->version;
        }
      }
    }
    // Marks the packs as unpacked, not the tables as set up. SetupAll therefore checks the cache
    // files as well before it gives up the packs.
    SaveDataManager::Data()->first_packboot_saved = true;
    SaveDataManager::Save();
    co_await SetupOfMulti(&m_bootListThreads, static_cast<int>(m_bootList.size()), ProgressState::DOWNLOAD,
                          ProgressState::BOOT_MASTER_SETUP);
  }
  // The second group starts only after the boot tables have all succeeded.
  if (m_isSuccessSetup) {
    co_await SetupOfMulti(&m_notBootListThreads, static_cast<int>(m_notBootList.size()),
                          ProgressState::BOOT_MASTER_SETUP, ProgressState::NON_BOOT_MASTER_SETUP);
  }
  SaveDataManager::Save();
  if (m_isSuccessSetup) {
    co_await NextFrame();
    co_await NextFrame();
    m_setupState = SETUP_STATE::SUCCESS;
  } else {
    ReportFailure();
  }
  EndProgress();
}

Task GameTotalDataManager::FetchPacks(std::vector<std::string> pack_dl_list, bool* success) {
  m_zipDownLoadCount = 0;
  m_zipDownLoadMaxCount = static_cast<int>(pack_dl_list.size());
  for (const std::string& url : pack_dl_list) {
    // Counted before the download, as OnStep takes this number as the pack in progress, starting
    // from 1.
    ++m_zipDownLoadCount;
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole string becomes the
    // name.
    const std::string zip_name = url.substr(url.rfind('/') + 1);
    co_await Download(url, zip_name, true);
    // Leaving early keeps the caller's flag false, and one failed pack stops the remaining ones.
    if (m_dlState == DL_STATE::FAIL) co_return;
    bool extracted = false;
    co_await unzipFile(zip_name, &extracted);
    if (!extracted) co_return;
  }
  *success = true;
}

// On a worker thread: a pack writes many files, which would hold the progress bar's frames up. The end of the task
// stops it between two files.
Task GameTotalDataManager::unzipFile(std::string zip_name, bool* extracted) const {
  // The name is joined directly because Download has already put it through PathIn and ends in
  // FAIL when that refuses it.
  const std::string archive = m_storagePath + zip_name;
  // Removes the archive on each way out, including a failed extraction and the end of the task.
  const platform::ScopeEnd remove_archive([archive] { platform::DeleteFile(archive); });
  *extracted = false;
  try {
    // The paths are captured by value, so the worker does not depend on this coroutine's frame. An
    // exception leaves extracted false.
    co_await platform::OffThread(
        [archive, folder = m_storagePath](std::stop_token stop) { platform::ExtractZip(archive, folder, stop); });
    *extracted = true;
  } catch (const std::exception&) {
  }
}

// After a failure the other workers are cancelled, and waited for: their files are about to be deleted.
Task GameTotalDataManager::SetupOfMulti(Threads* threads, int count, ProgressState from, ProgressState to) {
  StartWorkers(*threads, &GameTotalDataManager::SetupOf);
  m_setupNum = count;
  do {
    co_await NextFrame();
    // Repeated each frame until the workers stop; tables that are already being set up still run
    // to their end.
    if (!m_isSuccessSetup) Cancel(*threads);
    m_setupCount = m_decodeCount;
    setProgress(Percent(from), Percent(to), Share(m_setupCount, count));
  } while (IsWorking(*threads));
  // The last workers may finish between reading the count and testing IsWorking, which would leave
  // the bar just short of this phase's end.
  if (m_isSuccessSetup) setProgress(Percent(from), Percent(to), 1);
}

// A version is recorded only once its cache is written, so a kill or a failure leaves nothing that passes for current.
void GameTotalDataManager::SetupOf(const ThreadData& data) {
  Table& table = *data.body;
  const std::string name = table.GetBaseNamePlus() + kMasterFile;
  const std::string path = PathIn(m_storagePath, name);
  // A table that already has the wanted version and its cache is not set up again, but its version
  // is still recorded and its file deleted.
  if (table.MasterVersion() != data.enc_version || !table.FileExists()) {
    if (path.empty() || !table.SetupFromEnc(m_storagePath, name, data.enc_version)) {
      m_isSuccessSetup = false;
      // Returns before the version is recorded. The unpacked file is left to the clean-up of
      // SetupAllProcessUseThread.
      return;
    }
    // The registry's flag is read here because data.isNeed is true for every boot table.
    if (!DataBase::DataDefine::AllManager()[data.id].IsStayDB) table.Reset();
  }
  SaveDataManager::SetMasterVersion(table.DatabaseName(), data.enc_version);
  platform::DeleteFile(path);
}

// Ends in SUCCESS or FAIL. A stall waits for the player's retry.
Task GameTotalDataManager::Download(std::string url, std::string file_name, bool progress_on) {
  // A name that PathIn refuses fails at once, without a request.
  m_dlState = PathIn(m_storagePath, file_name).empty() ? DL_STATE::FAIL : DL_STATE::INVALID;
  while (m_dlState != DL_STATE::SUCCESS && m_dlState != DL_STATE::FAIL) {
    // INVALID means that a transfer is due: at the start, and again after the player's retry. The
    // call comes back with SUCCESS, FAIL or a TIMEOUT set by OnStep.
    if (m_dlState == DL_STATE::INVALID) co_await StartDownloadFile(url, file_name, progress_on);
    if (m_dlState != DL_STATE::TIMEOUT) continue;
    // Called each frame while the state is TIMEOUT, so a dialog that could not open yet is tried
    // again.
    retryDownloadFromTimeout();
    co_await NextFrame();
  }
}

Task GameTotalDataManager::StartDownloadFile(std::string url, std::string file_name, bool progress_on) {
  m_dlState = DL_STATE::START;
  // The setting is divided by 1000, so 15000 gives 15, which OnStep counts down by the frame time.
  m_waitTime = WAIT_LIMIT = static_cast<float>(Network::NetworkDefine::GetTimeOutReadWriteTime()) / 1000;
  m_isProgressUpdate = false;
  m_is_download_progress_on = progress_on;
  // The local pointer keeps the transfer alive after OnStep has let go of m_www.
  const auto transfer = m_www =
      std::make_shared<platform::HttpTransfer>(platform::HttpRequest{platform::EscapeUri(url)});
  co_await platform::Until([&] { return transfer->IsDone(); });
  // An empty m_www means that the transfer was aborted elsewhere. The state is left alone, so a
  // TIMEOUT reaches Download's loop.
  if (!std::exchange(m_www, nullptr)) co_return;
  m_is_download_progress_on = false;
  bool saved = false;
  if (transfer->Response().Ok()) {
    co_await Utility::EasySaveOffThread(m_storagePath, file_name, false, transfer->Response().body, &saved);
  }
  // A bad response and a failed write both end as FAIL.
  m_dlState = saved ? DL_STATE::SUCCESS : DL_STATE::FAIL;
}

// The progress of a pack, and the stall watch.
void GameTotalDataManager::OnStep() {
  if (!m_www || m_dlState != DL_STATE::START) return;
  const float progress = m_www->Progress();
  // Nothing is drawn until this transfer has reported a value other than 0.5; from then on 0.5 is
  // shown too.
  m_isProgressUpdate |= progress != 0.5f;
  if (m_is_download_progress_on && m_isProgressUpdate) {
    // Each pack gets an equal whole part of the 30: with 3 packs the span is 10 and the second
    // runs from 10 to 20. With 4 it is 7, so the last ends at 28.
    const int span = Percent(ProgressState::DOWNLOAD) / m_zipDownLoadMaxCount;
    setProgress(span * (m_zipDownLoadCount - 1), span * m_zipDownLoadCount, progress);
  }
  // Any change of progress restarts the countdown, so the limit applies to a standstill and not to
  // the whole transfer.
  if (std::exchange(m_progressOld, progress) != progress || m_www->IsDone()) {
    m_waitTime = WAIT_LIMIT;
  } else if ((m_waitTime -= platform::Time::Delta()) <= 0) {
    m_dlState = DL_STATE::TIMEOUT;
    // Emptied before the abort, so StartDownloadFile finds no m_www when it resumes and does not
    // overwrite TIMEOUT.
    std::exchange(m_www, nullptr)->Abort();
    GameStateManager::GetInstance()->SetLoadingCircle(false, true);
  }
}

void GameTotalDataManager::retryDownloadFromTimeout() {
  // While any dialog is open no other is added, which also keeps the repeated calls from stacking
  // up.
  if (DialogManager::mInstance()->IsExistDialogAll()) return;
  const auto retry = Bind([this](Ref<Dialog>, int) {
    m_is_download_progress_on = false;
    // Download sees INVALID at its next pass and requests the same file from the beginning.
    m_dlState = DL_STATE::INVALID;
    GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  });
  DialogManager::mInstance()->CallAppliDialogError(
      TextDataManager::Change("MSG_TIMEOUT_D_AGAIN"), BaseDialog::ButtonType::Ok, true, retry,
      Network::StatusCode::REQUEST_TIMEOUT, true, TextDataManager::Change("MSG_COMMON_B_RETRY"));
}

void GameTotalDataManager::ReportFailure() {
  // FAIL covers the download and the writing of its file; other causes, such as a table that
  // cannot be set up, get the unreadable message.
  if (m_dlState == DL_STATE::FAIL) return sceneChangeAfterDlFail();
  ShowFailure("MSG_MASTERGET_D_ERROR_UNREADABLE", kUnreadableCode, BackToTitle);
}

void GameTotalDataManager::sceneChangeAfterDlFail() {
  // On the title scene the player goes back to the title; from any other scene the dialog leads to
  // TOP.
  if (SceneChanger::Instance()->GetNowScene() == SceneName::TITLE)
    return ShowFailure("MSG_MASTERGET_D_ERROR_TITLE", kTitleDownloadCode, BackToTitle);
  ShowFailure("MSG_MASTERGET_D_ERROR_BASIC", kMenuDownloadCode,
              [] { SceneChanger::Instance()->SceneChange(SceneName::TOP, true); });
}
