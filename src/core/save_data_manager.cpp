/*
 * Keeps the player's save record in memory and moves it to and from an encrypted file. Save turns
 * the record into JSON inside a MessagePack string and queues it for the shared file writer, which
 * encrypts it; ReadSaveFile reads it back for Load and MigrateStorage. LastHanded remembers what
 * was queued last, so Load and DeleteFile wait for the writer and then forget it. The campaign,
 * career and master version methods work on the held record, while the bundle methods work on two
 * parallel static lists.
 */
#include "core/save_data_manager.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/native_utility.h"
#include "core/singleton.h"
#include "core/tutorial_data.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "model/sort/player_sort_setting.h"
#include "platform/base/files.h"
#include "platform/base/json_mapper.h"
#include "platform/base/message_pack.h"
#include "platform/base/text.h"
#include "platform/device/device.h"

using platform::Json;

namespace {

// For methods that cannot work without a record: it throws while none is held, whereas the master
// version methods quietly do nothing or return 0.
SaveData& Held() {
  if (!SaveDataManager::Data()) throw std::runtime_error("the save record is not loaded");
  return *SaveDataManager::Data();
}

bool SaveFileExists() { return platform::FileExists(Utility::GetDocumentPath() + SaveDataManager::SAVE_FILENAME); }

// The save as it was handed to the writer last, before its encryption. Most saves change nothing: the same contents
// are not written again, unless their write failed or the file has gone since.
enum class WriteOutcome { Pending, Written, Failed };
struct HandedSave {
  std::string path;
  std::string bytes;
  // Shared with the writer's callback, which can still set it after a later save has replaced this
  // entry.
  std::shared_ptr<std::atomic<WriteOutcome>> outcome;
};
HandedSave& LastHanded() {
  static HandedSave& handed = *new HandedSave;
  return handed;
}

// A pending write counts as held. Should it fail later, its outcome turns to Failed and the next
// Save queues the same contents again.
bool HoldsAlready(const std::string& path, const std::string& bytes) {
  const HandedSave& last = LastHanded();
  if (path != last.path || bytes != last.bytes || !last.outcome) return false;
  const WriteOutcome outcome = *last.outcome;
  return outcome == WriteOutcome::Pending || (outcome == WriteOutcome::Written && platform::FileExists(path));
}

// Points the storage folders somewhere else for as long as it lives.
class StorageBaseScope {
 public:
  // Each exchange keeps the old value while setting the new one, so the destructor can put both
  // back. The override is switched off so that the given base is the path in force.
  explicit StorageBaseScope(std::string base)
      : override_(std::exchange(Utility::sOverrideDataPath, false)),
        path_(std::exchange(Utility::sDataPath, std::move(base))) {}
  StorageBaseScope(const StorageBaseScope&) = delete;
  ~StorageBaseScope() {
    Utility::sOverrideDataPath = override_;
    Utility::sDataPath = path_;
  }

 private:
  bool override_;
  std::string path_;
};

// Takes numbers written either plainly or as strings: [3,"7"] gives 3 and 7. Empty text gives an
// empty list, but malformed JSON makes value() throw.
std::vector<int> ParseNumbers(const std::string& text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  const Json list = Json::Parse(text).value();
  for (const Json& item : list.items()) {
    numbers.push_back(item.IsString() ? platform::ParseInt(item.AsString()) : item.AsInt());
  }
  return numbers;
}

// Lists that no longer pair up cannot be trusted, so every bundle is fetched again.
size_t FindBundle(int id) {
  const std::vector<int>& ids = SaveDataManager::assetbundle_id;
  if (ids.size() != SaveDataManager::assetbundle_ver.size()) SaveDataManager::ClearBundleVersion();
  // An unknown id gives the list's size: with ids {10, 20}, 20 gives 1 and 30 gives 2. After a
  // clearing, the reference sees an empty list and the result is 0, which callers also read as not
  // found.
  return std::ranges::find(ids, id) - ids.begin();
}

int ElementOrNone(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : -1;
}

}  // namespace

Ref<SaveDataManager> SaveDataManager::GetInstance() {
  if (!m_instance) Node::Create("SaveDataManager")->Add<SaveDataManager>();
  return m_instance;
}

void SaveDataManager::OnWake() {
  // A second component removes its own node and leaves the first in charge.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  CommonObject::Attach(node());
}

void SaveDataManager::OnDestroy() {
  // A duplicate being destroyed must not drop the record that the real instance holds.
  if (m_instance == this) saveData = nullptr;
}

void SaveDataManager::Data(std::shared_ptr<SaveData> data) {
  GetInstance();
  saveData = std::move(data);
}

// True means that the contents were queued or are already held, not that they are on the disk;
// FinishWriting tells that.
bool SaveDataManager::Save() {
  GetInstance();
  if (!saveData) return false;
  saveData->Serialize();
  platform::MessagePackWriter writer;
  writer.WriteString(platform::ToJson(*saveData).Dump());
  std::string path = Utility::GetDocumentPath() + SAVE_FILENAME, bytes = writer.Take();
  if (HoldsAlready(path, bytes)) return true;
  // The disk's wait, and the encryption, are the writer's.
  auto outcome = std::make_shared<std::atomic<WriteOutcome>>(WriteOutcome::Pending);
  // The callback works on its own copy of the bytes, since the originals are moved into LastHanded
  // below while the write may still be pending.
  platform::FileWriter::Shared().Write(
      path,
      [bytes, passphrase = Utility::getEncryptPassphrase(Utility::PhraseType::LOCALSAVE)] {
        return Utility::EncryptData(bytes, passphrase);
      },
      platform::FileAccess::Shared,
      [outcome](bool written) { *outcome = written ? WriteOutcome::Written : WriteOutcome::Failed; });
  LastHanded() = {std::move(path), std::move(bytes), std::move(outcome)};
  return true;
}

bool SaveDataManager::FinishWriting() { return platform::FileWriter::Shared().Finish(); }

bool SaveDataManager::Load() {
  GetInstance();
  // A save still queued must reach the disk first, or an older file would be read.
  FinishWriting();
  LastHanded() = {};
  MigrateStorage();
  if (SaveFileExists()) return ReadSaveFile();
  // The fresh record exists only in memory until Save is called.
  saveData = std::make_shared<SaveData>();
  saveData->InitialSetup();
  return true;
}

bool SaveDataManager::ReadSaveFile() {
  return Utility::EasyLoad(Utility::GetDocumentPath(), SAVE_FILENAME, true, [](std::string& bytes) {
    const std::optional<Json> json = Json::Parse(platform::MessagePackReader(bytes).ReadString());
    if (!json) return false;
    // The record is filled aside and swapped in when complete, so whoever still holds the old one
    // keeps a whole record.
    auto record = std::make_shared<SaveData>();
    platform::ReadJson(*json, platform::ValueOf(*record), platform::JsonKeys::MayBeMissing);
    record->AlignArrayElementCount();
    saveData = std::move(record);
    // Only now, since the rate may be the one that was just read.
    GameCommonManager::SetFrameRateScene(SceneChanger::Instance()->GetNowScene());
    return true;
  });
}

// Old versions kept their files in the internal folder. The save moves; the caches are fetched again.
void SaveDataManager::MigrateStorage() {
  const std::string old_base = NativeUtility::GetPlayerActivity().GetFilesDir();
  // The same folder may be written with or without its last slash, as /a/files and /a/files/.
  // Going on would delete the folder in use.
  if (old_base == platform::Device::Home() || old_base + "/" == platform::Device::Home()) return;
  {
    // This scope covers the reading only, so that the Save after it writes to the new folder.
    const StorageBaseScope scope(old_base);
    if (!ReadSaveFile()) return;
  }
  // The old file goes only once the new one is on the disk.
  if (!Save() || !FinishWriting()) return;
  const StorageBaseScope scope(old_base);
  platform::DeleteFolder(Utility::GetCachePath());
  platform::DeleteFolder(Utility::GetTemporaryPath());
  // This also drops the held record, so Load goes on to read the moved file from its new place.
  DeleteFile();
  platform::DeleteFolder(Utility::GetDocumentPath());
}

void SaveDataManager::DeleteFile() {
  // A write still queued could otherwise bring the file back after its deletion.
  FinishWriting();
  LastHanded() = {};
  if (!SaveFileExists()) return;
  Utility::EasyDeleteFile(SAVE_FILENAME);
  saveData = nullptr;
}

void SaveDataManager::SetMasterVersion(const std::string& name, int version) {
  if (saveData) saveData->SetMasterVersion(name, version);
}

int SaveDataManager::GetMasterVersion(const std::string& name) {
  return saveData ? saveData->GetMasterVersion(name) : 0;
}

bool SaveDataManager::IsCampaignDisplayed(int schedule_id) {
  return std::ranges::count(Held().m_CampaignDisplayedList, schedule_id) > 0;
}

void SaveDataManager::SetCampaignDisplayed(int schedule_id) {
  if (!IsCampaignDisplayed(schedule_id)) Held().m_CampaignDisplayedList.push_back(schedule_id);
}

// An id whose schedule is not in the master data stays listed. The file is saved only if something
// was removed.
void SaveDataManager::RemoveCampaignOutOfPeriod() {
  const size_t removed = std::erase_if(Held().m_CampaignDisplayedList, [](int id) {
    const auto schedule = CampaignSchedulesDataManager::Get(id);
    return schedule &&
           !GameStateManager::IsWithinTheTime(schedule->time_zone_type, schedule->start_at, schedule->end_at);
  });
  if (removed > 0) Save();
}

std::vector<SaveData::CareerNewLeague>& SaveDataManager::CareerNewLeagueList() { return Held().m_CareerNewLeageList; }

// An area without a slot takes the last one that is empty or whose id is no longer a career area:
// for slots {3, 0, 0}, id 7 goes to the third. With no spare slot, nothing is recorded. A clear,
// once set, is not undone by a later play without one.
void SaveDataManager::SetCareerClearInfo(int id, bool is_clear, bool is_play) {
  auto& slots = Held().m_CareerClearData;
  auto slot = std::ranges::find(slots, id, &SaveData::CareerClearInfo::id);
  if (slot == slots.end()) {
    const auto spare = std::find_if(slots.rbegin(), slots.rend(), [](const SaveData::CareerClearInfo& info) {
      return info.id == 0 || !CareerAreasDataManager::IsCareerAreas(info.id);
    });
    if (spare == slots.rend()) return;
    // base() points one past the element found, so a spare at index 2 has its base at 3 and prev
    // leads back to 2.
    slot = std::prev(spare.base());
    *slot = {.id = id};
  }
  if (is_play) slot->date_str = Utility::ToDateText(GameStateManager::GetCurrentTime());
  if (is_clear) slot->is_clear_1 = true;
}

// Both lists change together, since an id and its version share one index.
bool SaveDataManager::UpdateBundleVersion(int id, int version) {
  const size_t index = FindBundle(id);
  if (index < assetbundle_id.size()) {
    assetbundle_ver[index] = version;
  } else {
    assetbundle_id.push_back(id);
    assetbundle_ver.push_back(version);
  }
  return true;
}

int SaveDataManager::GetBundleVersion(int id) {
  const size_t index = FindBundle(id);
  return index < assetbundle_ver.size() ? assetbundle_ver[index] : 0;
}

int SaveDataManager::GetAssetBundleNum() { return static_cast<int>(assetbundle_ver.size()); }

int SaveDataManager::GetAssetBundleVersion(int index) { return ElementOrNone(assetbundle_ver, index); }

int SaveDataManager::GetAssetBundleId(int index) { return ElementOrNone(assetbundle_id, index); }

void SaveDataManager::ClearBundleVersion() {
  assetbundle_ver.clear();
  assetbundle_id.clear();
}

std::string SaveDataManager::GetAssetbundleVersion() { return Json(assetbundle_ver).Dump(); }

std::string SaveDataManager::GetAssetbundleId() { return Json(assetbundle_id).Dump(); }

void SaveDataManager::SetupAssetbundle(const std::string& versions, const std::string& ids) {
  // Both texts are parsed before either list changes, so a parse that throws leaves the old pair.
  // Lists of unequal length are accepted here and cleared by the next FindBundle.
  std::vector<int> parsed_ids = ParseNumbers(ids);
  assetbundle_ver = ParseNumbers(versions);
  assetbundle_id = std::move(parsed_ids);
}
