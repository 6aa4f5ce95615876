/*
 * Turns CSV text into keyed rows and answers lookups on them, for every registered table. A
 * Builder parses the text and fills a RowSet off to the side; only when the last line has been
 * read does FinishSetup swap the set in under the mutex. Readers copy the shared pointer under
 * that mutex and then search without it, which relies on an installed set not being changed again.
 * A null dictionary means "load from the cache on the next lookup", while an empty one means "no
 * rows, do not load".
 */
#include "masterdata/manager_base.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_common_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/csv_mapper.h"
#include "masterdata/data_define.h"
#include "masterdata/language_data.h"
#include "masterdata/manager_state.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/message_pack.h"
#include "platform/base/resources.h"
#include "platform/scene/task.h"

namespace DataBase {
namespace {

// Created on first use, so tables can register from static initialisers of different .cpp files in
// whatever order those run.
std::map<std::string, IManagerBase*, std::less<>>& Registry() {
  // Never destroyed: a worker may still be using a table while the program ends.
  static auto* const tables = new std::map<std::string, IManagerBase*, std::less<>>;
  return *tables;
}

CsvGrid ParseGrid(std::string text) {
  std::optional<CsvGrid> grid = CsvReader::Analyze(std::move(text));
  if (!grid) throw std::runtime_error("malformed csv");
  return std::move(*grid);
}

// The language suffix of a file name: a saved EN (2) whose code is "en" gives "_en". No save
// record, an id below 1 or a language without a code gives "_all".
std::string LanguagePart() {
  const std::shared_ptr<SaveData> save = SaveDataManager::Data();
  int id = save ? static_cast<int>(save->m_LanguageID()) : 0;
  if (id == static_cast<int>(Language::Kind)) id = static_cast<int>(GameCommonManager::OTHER_LANGUAGE);
  if (id < 1) return "_all";
  // CodeOf may read the built-in languages table, which asks for that table's file name in turn.
  // This ends only because "languages" is not registered per_language; otherwise the call would
  // come back here and wait on its own call_once.
  const std::string code = LanguageDataManager::CodeOf(id);
  return code.empty() ? "_all" : "_" + code;
}

}  // namespace

// Sizes the index once for a known row count: 100 rows give bit_ceil(200) = 256 slots, so adding
// them causes no rehash.
void RowSet::Reserve(size_t count) {
  m_keys.reserve(count);
  m_rows.reserve(count);
  if (2 * count > m_slots.size()) Rehash(std::bit_ceil(2 * count));
}

// Linear probing from the key's hash; returns the key's slot, or the free slot where it would go.
// The slot count must be a power of two for the mask to work, and at least one slot must be free
// or a missing key would loop forever.
size_t RowSet::SlotOf(std::string_view key) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = m_slots[slot];
    if (entry == 0 || m_keys[entry - 1] == key) return slot;
  }
}

// Slots hold the row's position plus one, with 0 for free. Positions in m_keys do not move, so the
// index can be rebuilt from them alone.
void RowSet::Rehash(size_t slot_count) {
  m_slots.assign(slot_count, 0);
  for (size_t i = 0; i < m_keys.size(); ++i) m_slots[SlotOf(m_keys[i])] = static_cast<uint32_t>(i + 1);
}

bool RowSet::Add(std::string key, std::shared_ptr<void> row) {
  if (m_rows.size() >= std::numeric_limits<uint32_t>::max() - 1) throw std::length_error("too many rows");
  // Keeps the index at most half full, and must run before SlotOf, which cannot work on zero
  // slots. The first row makes 16 slots; the ninth (2 * 9 > 16) makes 32.
  if (2 * (m_rows.size() + 1) > m_slots.size()) Rehash(std::max<size_t>(16, 2 * m_slots.size()));
  const size_t slot = SlotOf(key);
  // A duplicate is refused before either vector grows, so keys and rows stay the same length and
  // the first row wins.
  if (m_slots[slot] != 0) return false;
  m_keys.push_back(std::move(key));
  m_rows.push_back(std::move(row));
  m_slots[slot] = static_cast<uint32_t>(m_rows.size());
  return true;
}

std::shared_ptr<void> RowSet::Find(std::string_view key) const {
  if (m_slots.empty()) return nullptr;
  const uint32_t entry = m_slots[SlotOf(key)];
  return entry == 0 ? nullptr : m_rows[entry - 1];
}

// Turns a CSV text into rows one line at a time, so that the work can be spread over frames. Throws for bad data.
class IManagerBase::Builder {
 public:
  Builder(IManagerBase& table, std::string text) : m_table(table), m_grid(ParseGrid(std::move(text))), m_csv(m_grid) {
    m_rows->Reserve(m_grid.Rows());
    // A table without a key column leaves m_keyField null, and KeyOf then numbers the rows.
    if (const char* key = table.m_state->info.key) m_keyField = table.m_state->row_type->record().Find(key);
  }

  bool IsDone() const { return m_line == m_grid.Rows(); }
  std::shared_ptr<const RowSet> Rows() const { return m_rows; }

  void ReadLine() {
    const size_t line = m_line++;
    const std::string_view first_cell = m_grid.Cell(line, 0);
    if (first_cell.empty()) throw std::runtime_error("empty first cell in row " + std::to_string(line));
    // A comment row still uses up its line number, so the header has to be the very first row,
    // with no comment above it. The empty check before this also makes front() valid.
    if (first_cell.front() == kCommentMark) return;
    if (line == kHeaderLine) {
      m_csv.ReadHeader(line);
    } else {
      Add(m_table.MakeData(m_csv, line));
    }
  }

 private:
  static constexpr char kCommentMark = '@';
  static constexpr size_t kHeaderLine = 0;

  std::string KeyOf(platform::Value record) const {
    // Counts the rows added so far, not the lines: with a header, a comment row and then a data
    // row, the data row gets key "0".
    if (!m_keyField) return std::to_string(m_rows->rows().size());
    const platform::Value key = record[*m_keyField];
    return key.kind() == platform::Kind::String ? key.As<std::string>() : std::to_string(key.GetInt());
  }

  void Add(const AnyRow& row) {
    if (!row) throw std::runtime_error("empty data");
    const platform::Value record = m_table.m_state->View(row);
    const std::string key = KeyOf(record);
    if (key.empty()) throw std::runtime_error("empty idnt");
    if (!m_rows->Add(key, row)) throw std::runtime_error("exist idnt=[" + key + "] data=" + record.Print());
  }

  IManagerBase& m_table;
  // Members are initialised in declaration order, and m_csv is built from m_grid, so m_grid must
  // stay above it.
  const CsvGrid m_grid;
  CsvMapper m_csv;
  const platform::Field* m_keyField = nullptr;
  std::shared_ptr<RowSet> m_rows = std::make_shared<RowSet>();
  size_t m_line = 0;
};

IManagerBase::IManagerBase() : m_state(std::make_unique<State>()) { Clear(); }

// Defined here because destroying the unique_ptr needs the complete State type, which the header
// only declares.
IManagerBase::~IManagerBase() = default;

void IManagerBase::Register(const char* manager_name, const TableInfo& info, const platform::ValueType& row_type,
                            AnyRow (*make)()) {
  m_state->managerName = manager_name;
  m_state->databaseName = info.name;
  // Copies the pointers to the name and key, not their text, so both must live as long as the
  // table; string literals do.
  m_state->info = info;
  m_state->row_type = &row_type;
  m_state->make_row = make;
  if (!Registry().emplace(info.name, this).second) throw std::logic_error("two tables are named " + DatabaseName());
}

IManagerBase* IManagerBase::Find(std::string_view database_name) {
  const auto found = Registry().find(database_name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<IManagerBase*> IManagerBase::All() {
  std::vector<IManagerBase*> tables;
  for (const auto& [name, table] : Registry()) tables.push_back(table);
  return tables;
}

const std::string& IManagerBase::DatabaseName() const { return m_state->databaseName; }
int IManagerBase::MasterVersion() const { return m_state->masterVersion; }
bool IManagerBase::IsReady() const { return m_state->isReady; }
bool IManagerBase::IsDefineLanguage() const { return m_state->info.per_language; }

const char* IManagerBase::KeyColumn() const { return m_state->info.key; }
void IManagerBase::SetReady(bool ready) { m_state->isReady = ready; }

// Derived fields are computed after reading, so a CSV text is not asked for them: LanguageData
// lists language_code but not m_publisherList.
std::vector<std::string> IManagerBase::Columns() const {
  std::vector<std::string> columns;
  for (const platform::Field& field : m_state->row_type->record().fields) {
    if (field.use != platform::FieldUse::Derived) columns.push_back(field.name);
  }
  return columns;
}

std::string IManagerBase::LastError() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->last_error;
}

void IManagerBase::NoteError(const std::exception& error) {
  platform::LogInfo(m_state->managerName + ": " + error.what());
  const std::lock_guard lock(m_state->mutex);
  m_state->last_error = error.what();
}

std::string IManagerBase::GetBaseNamePlus(bool force_use_region) const {
  return GetBaseNamePlus(DatabaseName(), force_use_region);
}

// The server keeps one file for all systems and regions, so both digits are always 0.
std::string IManagerBase::GetBaseNamePlus(std::string_view base_name, bool /*force_use_region*/) const {
  return std::string(base_name) + "_o0_r0" + (IsDefineLanguage() ? LanguagePart() : "_all");
}

auto IManagerBase::MakeData(CsvMapper& csv, size_t line) -> AnyRow {
  AnyRow row = m_state->make_row();
  csv.SetupData(m_state->View(row), line);
  return row;
}

// The order matters: AfterSetup works on the new rows, so they go in first, and the table is
// marked ready only once it has returned without throwing.
void IManagerBase::FinishSetup(std::shared_ptr<const RowSet> rows, int version) {
  Install(std::move(rows));
  m_state->masterVersion = version;
  AfterSetup();
  if (DataDefine::IsDumpAfterSetup) DumpLog();
  SetReady(true);
}

bool IManagerBase::Setup(std::string text, int version) {
  try {
    Builder builder(*this, std::move(text));
    while (!builder.IsDone()) builder.ReadLine();
    // Nothing in the table has been replaced up to here, so a parse error, an empty key or a
    // duplicate leaves the old rows answering lookups.
    FinishSetup(builder.Rows(), version);
    return true;
  } catch (const std::exception& error) {
    NoteError(error);
    SetReady(false);
    return false;
  }
}

// The text is taken by value because the coroutine goes on after the caller's statement has ended.
// Lookups see the old rows until FinishSetup, however many frames the build takes.
platform::Task IManagerBase::SetupAsync(std::string text, int version, std::function<void(bool)> callback) {
  bool success = true;
  try {
    // Such a table ignores the text and version passed in.
    if (m_state->info.api_download_local_data) {
      LocalSetup();
    } else {
      FrameBudget budget;
      Builder builder(*this, std::move(text));
      while (!builder.IsDone()) {
        builder.ReadLine();
        if (!budget.IsSpent()) continue;
        co_await platform::NextFrame();
        budget.Restart();
      }
      FinishSetup(builder.Rows(), version);
    }
  } catch (const std::exception& error) {
    NoteError(error);
    success = false;
  }
  if (callback) callback(success);
}

std::optional<std::string> IManagerBase::UnpackCsv(std::string_view payload) {
  if (payload.size() < kMinPayloadSize) return std::nullopt;
  return platform::MessagePackReader(payload).ReadString();
}

bool IManagerBase::SetupFromEnc(const std::string& storage_path, const std::string& file_name, int version) {
  std::optional<std::string> text;
  Utility::LoadMasterData(storage_path, file_name, true, [&](std::string& payload) {
    text = UnpackCsv(payload);
    return text.has_value();
  });
  // Runs left to right and stops at the first failure: the cache is written only from rows that
  // were set up successfully.
  return text && Setup(std::move(*text), version) && Save(storage_path);
}

void IManagerBase::LocalSetup() {
  localDataSetup(platform::Format(DataDefine::RESOURCE_NAME, GetBaseNamePlus()));
  SetReady(true);
}

std::optional<std::string> IManagerBase::ReadBuiltIn(const std::string& resource) {
  const std::optional<std::string> container = platform::Resources::Read(resource);
  return container ? UnpackCsv(Utility::DecodeMasterData(*container)) : std::nullopt;
}

bool IManagerBase::localDataSetup(const std::string& resource) {
  try {
    std::optional<std::string> text = ReadBuiltIn(resource);
    // Version 0 is never the server's, so the first download replaces the built-in rows.
    return text && Setup(std::move(*text), 0);
  } catch (const std::exception& error) {
    throw std::runtime_error(m_state->managerName + " setup data fail. " + error.what());
  }
}

// Installs an empty set rather than null, so lookups on a cleared table find nothing and do not go
// to the cache.
void IManagerBase::Clear() {
  Install(std::make_shared<RowSet>());
  m_state->masterVersion = 0;
  SetReady(false);
}

// Null makes the next CheckDictionary call Load. Version and ready flag are left as they are.
void IManagerBase::Reset() { Install(nullptr); }

void IManagerBase::DumpLog() const {
  const auto rows = Dictionary();
  if (!rows) return;
  for (const AnyRow& row : rows->rows()) platform::LogInfo(m_state->View(row).Print());
}

void IManagerBase::Install(std::shared_ptr<const RowSet> rows) {
  // The old rows go with the argument, after the lock.
  const std::lock_guard lock(m_state->mutex);
  m_state->dictionary.swap(rows);
}

std::shared_ptr<const RowSet> IManagerBase::Dictionary() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->dictionary;
}

std::shared_ptr<const RowSet> IManagerBase::CheckDictionary() {
  if (auto rows = Dictionary()) return rows;
  // Called without the mutex, because Install locks that same mutex.
  Load();
  // Without a cache the table reads as empty, and the next lookup does not try the file again.
  const std::lock_guard lock(m_state->mutex);
  // Checked again under the lock: Load or another thread may have installed rows meanwhile, and
  // they must not be replaced by an empty set. The result is therefore never null.
  if (!m_state->dictionary) m_state->dictionary = std::make_shared<RowSet>();
  return m_state->dictionary;
}

// The decimal text matches what KeyOf makes of a numeric key column: 7 is found under "7".
auto IManagerBase::FindRow(int key) -> AnyRow { return FindRow(std::to_string(key)); }

auto IManagerBase::FindRow(std::string_view key) -> AnyRow { return CheckDictionary()->Find(key); }

auto IManagerBase::FindLoadedRow(std::string_view key) const -> AnyRow {
  const auto rows = Dictionary();
  return rows ? rows->Find(key) : nullptr;
}

auto IManagerBase::FindRowWithoutLoading(std::string_view key) -> AnyRow {
  if (const auto rows = Dictionary(); rows && !rows->rows().empty()) return rows->Find(key);
  // Threads that arrive during the first read wait for it, and afterwards built_in is not written
  // here again, so the lookup below needs no lock.
  std::call_once(m_state->built_in_read, [this] {
    // Set before anything can fail, so that a missing or damaged copy still leaves a set to
    // search. Errors are caught inside the lambda because an exception leaving call_once would
    // make the next lookup read again.
    m_state->built_in = std::make_shared<RowSet>();
    try {
      std::optional<std::string> text = ReadBuiltIn(platform::Format(DataDefine::RESOURCE_NAME, GetBaseNamePlus()));
      if (!text) return;
      Builder builder(*this, std::move(*text));
      while (!builder.IsDone()) builder.ReadLine();
      m_state->built_in = builder.Rows();
    } catch (const std::exception& error) {
      NoteError(error);
    }
  });
  return m_state->built_in->Find(key);
}

// Before the save record is loaded, the cache's name is not known.
bool IManagerBase::HasKey(std::string_view key) {
  return (SaveDataManager::Data() ? FindRow(key) : FindLoadedRow(key)) != nullptr;
}

auto IManagerBase::AllRows() -> AnyRows {
  const auto rows = CheckDictionary();
  // An aliasing pointer: it points at the row vector but owns the whole RowSet, so a scan can go
  // on while new rows are installed.
  return {rows, &rows->rows()};
}

std::vector<std::string> IManagerBase::AllKeys() { return CheckDictionary()->keys(); }

// Counts only what is in memory, so after Reset it is 0 even if a cache could bring the rows back.
int64_t IManagerBase::LoadedCount() const {
  const auto rows = Dictionary();
  return rows ? std::ssize(rows->rows()) : 0;
}

}  // namespace DataBase
