#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masterdata/data_basis.h"
#include "masterdata/master_version.h"

namespace platform {
class MessagePackWriter;
class Task;
}  // namespace platform

namespace DataBase {

class CsvMapper;
class RowSet;

struct TableInfo {
  const char* name = "";
  // The key column. Without one, rows are keyed by their running number.
  const char* key = "id";
  bool per_os = false;
  bool per_region = false;
  // The only one of the three that changes the table's file names.
  bool per_language = false;
  int manager_version = 1;
  // The rows come from LocalSetup alone, never from a master file or a cache.
  bool api_download_local_data = false;
};

// One table, whatever its rows are: the whole implementation, and the face that the pipeline sees. Tables live as long
// as the program. Rows are installed as a whole, so lookups are safe while a worker sets the table up; a holder's rows
// outlive Clear and Reset.
class IManagerBase {
 public:
  static constexpr std::string_view SAVE_MAGIC = "ManagerBase";
  static constexpr int FRAME_NEXT_MSEC = 20;
  static constexpr size_t kMinPayloadSize = 256;

  // Null for a name that no table has.
  static IManagerBase* Find(std::string_view database_name);
  static std::vector<IManagerBase*> All();
  // The CSV text in a master file's decrypted payload; nothing when the payload is too short. Throws for other data.
  static std::optional<std::string> UnpackCsv(std::string_view payload);

  IManagerBase(const IManagerBase&) = delete;
  IManagerBase& operator=(const IManagerBase&) = delete;

  const std::string& DatabaseName() const;
  int MasterVersion() const;
  bool IsReady() const;
  bool IsDefineLanguage() const;
  // The column that keys the rows, or null when they are keyed by their running number.
  const char* KeyColumn() const;
  // The columns that a CSV text must have.
  virtual std::vector<std::string> Columns() const;
  // Why the last set-up failed.
  std::string LastError() const;

  // "items_o0_r0_en", or "..._all" for a table that all languages share.
  std::string GetBaseNamePlus(bool force_use_region = false) const;
  std::string GetBaseNamePlus(std::string_view base_name, bool force_use_region) const;
  std::string GetBaseNamePlus(const char*) const = delete;

  // Builds the table from CSV text. Touches no file and no save record. On bad text the old rows stay.
  bool Setup(std::string text, int version = 0);
  platform::Task SetupAsync(std::string text, int version, std::function<void(bool)> callback);
  // Sets the table up from a downloaded file and writes its cache.
  bool SetupFromEnc(const std::string& storage_path, const std::string& file_name, int version);
  // From the built-in copy. Reports ready even when there is none.
  virtual void LocalSetup();

  // Empty, version 0 and not ready.
  void Clear();
  // Frees the rows. The next lookup reads them back from the cache.
  void Reset();
  void DumpLog() const;

  // The cache. A failed write leaves the table at version 0 and not ready, so that it is fetched again.
  bool Save(const std::string& storage_path = {});
  platform::Task SaveAsync(std::function<void(bool)> callback);
  // With a registry position, a table that does not stay in memory reads only its version.
  bool Load(int id = -1);
  // The two halves of a background load: the first on the main thread, the second on a worker.
  bool LoadBinary();
  bool Decode(bool isNeed, int id);
  bool FileExists() const;
  void DeleteFile() const;

 protected:
  using AnyRow = std::shared_ptr<void>;
  using AnyRows = std::shared_ptr<const std::vector<AnyRow>>;

  IManagerBase();
  virtual ~IManagerBase();

  // Makes the record of one CSV row.
  virtual AnyRow MakeData(CsvMapper& csv, size_t line);
  // Runs when new rows are in place, from CSV or from the cache, possibly on a worker.
  virtual void AfterSetup() {}
  bool localDataSetup(const std::string& resource);
  // The CSV text of a built-in copy; nothing when there is none. Throws for a damaged one.
  static std::optional<std::string> ReadBuiltIn(const std::string& resource);
  void SetReady(bool ready);

  void Register(const char* manager_name, const TableInfo& info, const platform::ValueType& row_type, AnyRow (*make)());
  AnyRow FindRow(int key);
  AnyRow FindRow(std::string_view key);
  AnyRow FindLoadedRow(std::string_view key) const;
  // From the rows in memory, or from the built-in copy while there are none. Neither loads nor changes the table, so
  // any thread may ask. The built-in copy is read on the first such lookup and kept apart from the table's rows.
  AnyRow FindRowWithoutLoading(std::string_view key);
  bool HasKey(std::string_view key);
  AnyRows AllRows();
  std::vector<std::string> AllKeys();
  int64_t LoadedCount() const;

 private:
  struct State;
  class Builder;

  std::shared_ptr<const RowSet> Dictionary() const;
  std::shared_ptr<const RowSet> CheckDictionary();
  void Install(std::shared_ptr<const RowSet> rows);
  void FinishSetup(std::shared_ptr<const RowSet> rows, int version);
  void NoteError(const std::exception& error);

  std::string CacheName() const;
  void PackHeader(platform::MessagePackWriter& writer, const RowSet& rows) const;
  void PackRow(platform::MessagePackWriter& writer, const RowSet& rows, size_t index) const;
  platform::Task CallbackSaveAsync(std::string* payload, std::function<void(bool)> callback);
  bool CallbackDecode(bool isNeed, int id, std::string_view payload, const std::function<bool()>& sealed);
  // Keeps what it read only once `sealed` holds.
  bool ReadCache(std::string_view payload, bool rows_wanted, const std::function<bool()>& sealed);
  void ForgetVersion();

  std::unique_ptr<State> m_state;
};

// The typed front of a table. Single rows are null when missing, and lists keep the table's order.
template <class TManager, class TData>
class ManagerBase : public IManagerBase {
 public:
  using Row = std::shared_ptr<TData>;
  using Rows = std::vector<Row>;

  static TManager* Instance() { return instance; }
  static TManager* GetInstance() { return instance; }

  static Row Get(int idnt) { return Typed(Table().FindRow(idnt)); }
  static Row Get(std::string_view idnt) { return Typed(Table().FindRow(idnt)); }
  static bool ContainsId(std::string_view idnt) { return Table().HasKey(idnt); }
  static std::vector<std::string> AllIdnt() { return Table().AllKeys(); }
  static Rows AllData() {
    return Where([](const TData&) { return true; });
  }
  static Rows AllDataToArray() { return AllData(); }
  static Rows FailSafeAllData() {
    LoadIfEmpty();
    return AllData();
  }

  // Scans with a test that takes `const TData&`.
  template <class Test>
  static Row First(Test test) {
    const AnyRows rows = Table().AllRows();
    for (const AnyRow& row : *rows) {
      if (test(*static_cast<const TData*>(row.get()))) return Typed(row);
    }
    return nullptr;
  }
  template <class Test>
  static bool Any(Test test) {
    return First(test) != nullptr;
  }
  template <class Test>
  static Rows Where(Test test) {
    const AnyRows rows = Table().AllRows();
    Rows found;
    for (const AnyRow& row : *rows) {
      if (test(*static_cast<const TData*>(row.get()))) found.push_back(Typed(row));
    }
    return found;
  }

  // These two never read the cache.
  static int64_t Count() { return Table().LoadedCount(); }
  static bool IsSetup() { return Count() > 0; }
  static bool LoadIfEmpty(int id = -1) { return IsSetup() || Table().IManagerBase::Load(id); }

  static const std::string& GetDatabaseName() { return Table().DatabaseName(); }
  static int GetMasterVersion() { return Table().MasterVersion(); }
  static ::MasterVersion GetMasterVersionData() { return {GetDatabaseName(), GetMasterVersion()}; }
  static std::string GetSaveDataName() { return Table().GetBaseNamePlus(); }

  // For REGISTER_TABLE.
  static bool Create(const char* manager_name, const TableInfo& info) {
    instance = new TManager;
    Table().Register(manager_name, info, platform::kValueType<TData>,
                     []() -> AnyRow { return std::make_shared<TData>(); });
    return true;
  }

 protected:
  static Row Typed(AnyRow row) { return std::static_pointer_cast<TData>(std::move(row)); }

 private:
  static ManagerBase& Table() { return *instance; }

  static inline TManager* instance = nullptr;
};

}  // namespace DataBase

// In the table's .cpp file: REGISTER_TABLE(ItemDataManager, .name = "items", .per_language = true);
#define REGISTER_TABLE(Manager, ...) \
  [[maybe_unused]] static const bool kRegistered##Manager = Manager::Create(#Manager, {__VA_ARGS__})
