#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/encrypted_container.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/manager_base.h"
#include "masterdata/manager_state.h"
#include "masterdata/master_save_load_async.h"
#include "platform/base/files.h"
#include "platform/base/message_pack.h"
#include "platform/base/message_pack_mapper.h"
#include "platform/base/text.h"
#include "platform/scene/task.h"

// A cache is an encrypted run of MessagePack values: the magic, the format, the description of a row, the version and
// the row count as texts, then each row's key and its fields in the description's order, derived ones included. A cache
// of another format or description reads as none, and the table is fetched again.
namespace DataBase {
namespace {

// The cache's layout: each row's fields in the order of its description, which the file holds first.
constexpr std::string_view kSaveFormat = "rows in field order 2";

bool StaysInMemory(int id) { return id == -1 || DataDefine::AllManager().at(id).IsStayDB; }

}  // namespace

std::string IManagerBase::CacheName() const { return platform::Format(DataDefine::SAVE_NAME, GetBaseNamePlus()); }

bool IManagerBase::FileExists() const { return platform::FileExists(Utility::GetCachePath() + CacheName()); }

void IManagerBase::DeleteFile() const { Utility::EasyDeleteFile(Utility::GetCachePath(), CacheName()); }

void IManagerBase::ForgetVersion() {
  m_state->masterVersion = 0;
  SetReady(false);
  SaveDataManager::SetMasterVersion(DatabaseName(), 0);
}

void IManagerBase::PackHeader(platform::MessagePackWriter& writer, const RowSet& rows) const {
  writer.WriteString(SAVE_MAGIC);
  writer.WriteString(kSaveFormat);
  writer.WriteString(platform::SchemaOf(*m_state->row_type));
  writer.WriteString(std::to_string(MasterVersion()));
  writer.WriteString(std::to_string(rows.rows().size()));
}

void IManagerBase::PackRow(platform::MessagePackWriter& writer, const RowSet& rows, size_t index) const {
  writer.WriteString(rows.keys()[index]);
  platform::PackValue(writer, m_state->View(rows.rows()[index]));
}

bool IManagerBase::Save(const std::string& storage_path) {
  const auto rows = CheckDictionary();
  const std::string folder = storage_path.empty() ? Utility::GetCachePath() : storage_path;
  const bool saved = Utility::EasySave(folder, CacheName(), true, [&](std::string& payload) {
    platform::MessagePackWriter writer;
    PackHeader(writer, *rows);
    for (size_t i = 0; i < rows->rows().size(); ++i) PackRow(writer, *rows, i);
    payload = writer.Take();
    return true;
  });
  if (!saved) ForgetVersion();
  return saved;
}

platform::Task IManagerBase::CallbackSaveAsync(std::string* payload, std::function<void(bool)> callback) {
  const auto rows = CheckDictionary();
  platform::MessagePackWriter writer;
  PackHeader(writer, *rows);
  FrameBudget budget;
  for (size_t i = 0; i < rows->rows().size(); ++i) {
    PackRow(writer, *rows, i);
    if (!budget.IsSpent()) continue;
    co_await platform::NextFrame();
    budget.Restart();
  }
  *payload = writer.Take();
  callback(true);
}

platform::Task IManagerBase::SaveAsync(std::function<void(bool)> callback) {
  bool saved = false;
  co_await MasterSaveLoadAsync::GetInstance()->EasySaveAsync(Utility::GetCachePath(), CacheName(), true,
                                                             std::bind_front(&IManagerBase::CallbackSaveAsync, this),
                                                             [&](bool result) { saved = result; });
  if (saved) {
    SaveDataManager::SetMasterVersion(DatabaseName(), MasterVersion());
  } else {
    ForgetVersion();
  }
  if (callback) callback(saved);
}

bool IManagerBase::ReadCache(std::string_view payload, bool rows_wanted, const std::function<bool()>& sealed) {
  try {
    // A cache whose digest fails is damaged, as one that cannot be read is.
    const auto keep = [&sealed] {
      if (!sealed()) throw std::runtime_error("the digest does not match");
    };
    platform::MessagePackReader reader(payload);
    if (reader.ReadString() != SAVE_MAGIC || reader.ReadString() != kSaveFormat) return false;
    if (reader.ReadString() != platform::SchemaOf(*m_state->row_type)) return false;
    const int version = platform::ParseInt(reader.ReadString());
    if (!rows_wanted) {
      keep();
      m_state->masterVersion = version;
      // Reset rather than empty, so that the first lookup fetches the rows.
      if (LoadedCount() == 0) Reset();
      return true;
    }

    const int64_t count = platform::ParseLong(reader.ReadString());
    if (count < 0 || count > std::ssize(payload)) throw std::runtime_error("bad row count");
    auto rows = std::make_shared<RowSet>();
    rows->Reserve(count);
    const platform::RecordUnpacker unpacker(*m_state->row_type);
    for (int64_t i = 0; i < count; ++i) {
      std::string key = reader.ReadString();
      AnyRow row = m_state->make_row();
      unpacker.Unpack(reader, row.get());
      if (!rows->Add(std::move(key), std::move(row))) throw std::runtime_error("exist idnt");
    }
    keep();
    FinishSetup(std::move(rows), version);
    return true;
  } catch (const std::exception& error) {
    NoteError(error);
    // A file that opens but cannot be read would otherwise pass for current for ever.
    ForgetVersion();
    return false;
  }
}

bool IManagerBase::Load(int id) {
  SetReady(false);
  const bool loaded = LoadContainerChecking(Utility::GetCachePath() + CacheName(),
                                            [&](std::string_view payload, const std::function<bool()>& sealed) {
                                              return ReadCache(payload, StaysInMemory(id), sealed);
                                            });
  // The start-up check only asks whether the file is there, so a damaged one must lose its version.
  if (!loaded && FileExists()) ForgetVersion();
  SetReady(loaded);
  return loaded;
}

bool IManagerBase::LoadBinary() {
  SetReady(false);
  return MasterSaveLoadAsync::GetInstance()->EasyLoadBinary(Utility::GetCachePath(), CacheName());
}

bool IManagerBase::CallbackDecode(bool isNeed, int id, std::string_view payload, const std::function<bool()>& sealed) {
  if (m_state->info.api_download_local_data) {
    LocalSetup();
    return true;
  }
  if (!ReadCache(payload, isNeed || id == -1, sealed)) {
    Reset();
    return false;
  }
  SaveDataManager::SetMasterVersion(DatabaseName(), MasterVersion());
  return true;
}

bool IManagerBase::Decode(bool isNeed, int id) {
  SetReady(false);
  const bool decoded = MasterSaveLoadAsync::GetInstance()->EasyDecode(
      CacheName(), true, std::bind_front(&IManagerBase::CallbackDecode, this), isNeed, id);
  if (!decoded) ForgetVersion();
  SetReady(decoded);
  return decoded;
}

}  // namespace DataBase
