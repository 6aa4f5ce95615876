/*
 * Gathers table rows from CSV files under the content and generated folders, formats them as the
 * game's CSV and encrypts that into master files. Rows reads the sources, lays a translation over
 * them, fills in dates and applies overrides; Csv formats the result, and Version and File both
 * work from Csv's text. Csv and File cache by file name, and OverrideCell empties both caches.
 * Asset bundles take a separate path: their folders are scanned once per process and become the
 * rows of a table.
 */
#include "tools/catalog/catalog.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/text_data.h"
#include "platform/base/files.h"
#include "platform/base/message_pack.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/scene/bundle.h"
#include "tools/catalog/csv_files.h"

namespace catalog {
namespace {

namespace fs = std::filesystem;
using DataBase::IManagerBase;

std::vector<fs::path> Roots() { return {platform::SourceFolder() / "content", platform::GeneratedFolder()}; }

// `before` is the checksum of the bytes that come earlier, so chained calls give the same result
// as one call over all of them joined.
uLong Checksum(std::string_view bytes, uLong before = 0) {
  return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Maps a checksum into 1 to 999,999,999, which fits an int and is never 0: 0 gives 1, 999,999,998
// gives 999,999,999, and 999,999,999 gives 1 again.
int Positive(uLong checksum) { return static_cast<int>(checksum % 999'999'999) + 1; }

// The in-app texts are looked up as "text_resources", whose columns and language setting they
// share.
IManagerBase& TableNamed(const std::string& name) {
  IManagerBase* table = IManagerBase::Find(name == TextDataManager::NAME_IN_APP ? "text_resources" : name);
  if (!table) throw std::runtime_error(fmt::format("content: there is no table '{}'", name));
  return *table;
}

// "{day+3}" is the date three days from `today`; "{start+1h}" is the moment an hour after `started`, date and time;
// "{start+3h|23:00}" is that moment, but no later than the given time of the start's day.
std::string WithDates(std::string cell, platform::DateTime today, platform::DateTime started) {
  for (size_t open; (open = cell.find("{start")) != cell.npos;) {
    const size_t close = cell.find('}', open);
    const size_t bar = close == cell.npos ? cell.npos : cell.find('|', open);
    // For "{start+3h|23:00}" at position 0, the bar and span_end are at 9 and close is at 15, so
    // the hours are "+3" and the time is "23:00". A bar after the closing brace is ordinary text.
    const size_t span_end = bar != cell.npos && bar < close ? bar : close;
    if (close == cell.npos || span_end < open + 8 || cell[span_end - 1] != 'h')
      throw std::runtime_error(fmt::format("content: the moment in '{}' is not a count of hours", cell));
    const std::string hours = cell.substr(open + 6, span_end - 1 - (open + 6));
    platform::DateTime moment = started.AddHours(platform::ParseInt(hours));
    if (span_end != close) {
      platform::DateTime latest;
      const std::string time = cell.substr(span_end + 1, close - span_end - 1);
      if (!platform::DateTime::TryParse(started.ToString("yyyy-MM-dd") + " " + time + ":00", latest))
        throw std::runtime_error(fmt::format("content: the latest time in '{}' is not a time of day", cell));
      // A start at 21:30 plus three hours is 00:30 on the next day, so a limit of 23:00 pulls it
      // back to 23:00 on the start's day.
      if (latest < moment) moment = latest;
    }
    cell.replace(open, close - open + 1, moment.ToString("yyyy-MM-dd HH:mm:ss"));
  }
  for (size_t open; (open = cell.find("{day")) != cell.npos;) {
    const size_t close = cell.find('}', open);
    if (close == cell.npos) throw std::runtime_error(fmt::format("content: the date in '{}' is not closed", cell));
    const size_t length = close - open;
    // "{day+3}" has a length of 6 here and gives "+3"; a bare "{day}" gives an empty string, which
    // counts as today.
    const std::string days = cell.substr(open + 4, length - 4);
    cell.replace(open, length + 1, today.AddDays(days.empty() ? 0 : platform::ParseInt(days)).ToString("yyyy-MM-dd"));
  }
  return cell;
}

// A row shorter than the header lacks the later columns in its map, rather than holding them
// empty. Translate relies on that difference.
std::vector<Row> ReadRows(const fs::path& file, const std::vector<std::string>& columns) {
  const auto lines = ReadCsv(file);
  if (lines.empty()) return {};
  for (const std::string& column : lines[0]) {
    if (!std::ranges::count(columns, column))
      throw std::runtime_error(fmt::format("{}: unknown column '{}'", file.string(), column));
  }
  std::vector<Row> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    // ReadCsv drops blank lines, so this number counts the rows that remain, with the header as 1.
    if (lines[line].size() > lines[0].size())
      throw std::runtime_error(fmt::format("{}: row {} has too many cells", file.string(), line + 1));
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < lines[line].size(); ++i) row[lines[0][i]] = lines[line][i];
  }
  return rows;
}

// A key that two features both wrote keeps its first text; the asset check reports those that differ.
std::vector<Row> TextRows(bool built_in_only, const std::string& language) {
  std::map<std::string, std::string> texts;
  // The language comes before English and emplace keeps the first text, so English only fills the
  // keys that the language lacks.
  for (const std::string& code : {language, std::string(Catalog::kEnglish)}) {
    for (const std::string_view folder : {"built_in_texts", "texts"}) {
      if (built_in_only && folder == "texts") continue;
      for (const fs::path& file : FilesUnder(Roots()[0] / folder / code, ".csv")) {
        for (Row& row : ReadRows(file, {"key", "text"})) texts.emplace(row["key"], row["text"]);
      }
    }
  }
  std::vector<Row> rows;
  for (const auto& [key, text] : texts) rows.push_back({{"text_key", key}, {"text", text}});
  return rows;
}

std::vector<Row> BundleRows() {
  std::vector<Row> rows;
  for (const BundleSource& bundle : Catalog::Bundles()) {
    rows.push_back(
        {{"id", std::to_string(bundle.id)}, {"file_name", bundle.name}, {"download_file_common", bundle.ServerName()}});
  }
  return rows;
}

// The order matters, because rows may be counted or translated by position: content before
// generated, and within each the whole file before the sorted files of its folder.
std::vector<fs::path> SourcesOf(const std::string& name) {
  std::vector<fs::path> files;
  for (const fs::path& root : Roots()) {
    if (const fs::path whole = root / "tables" / (name + ".csv"); fs::exists(whole)) files.push_back(whole);
    std::ranges::copy(FilesUnder(root / "tables" / name, ".csv"), std::back_inserter(files));
  }
  return files;
}

// A row without an id is counted, as the served table counts it.
std::string KeyOf(const std::vector<Row>& rows, const Row& row, const std::string& key) {
  const auto cell = row.find(key);
  if (cell != row.end() && !cell->second.empty()) return cell->second;
  // `row` must be an element of `rows` and not a copy, since its position comes from its address:
  // the third row gives "3".
  return key == "id" ? std::to_string(&row - rows.data() + 1) : "";
}

// A translation names each row by the table's key and gives the columns that it translates; the other columns come
// from the English row. A table keyed by running number is translated row by row, in the same order. Gives the rows
// that it translated.
std::vector<bool> Translate(const std::string& table, const std::string& language, std::vector<Row>& rows) {
  const IManagerBase& manager = TableNamed(table);
  std::vector<bool> translated_rows(rows.size());
  const std::string key = manager.KeyColumn() ? manager.KeyColumn() : "";
  // Runs on across files, so a second file continues after the last row that the first one matched
  // by position.
  size_t next = 0;
  for (const fs::path& file : SourcesOf(table + "." + language)) {
    for (Row& translated : ReadRows(file, manager.Columns())) {
      const bool keyed = !key.empty() && translated.contains(key);
      // Rows that do not give the key are matched by position. The min holds a surplus row at
      // end(), where the check below reports it.
      const auto row =
          keyed ? std::ranges::find_if(rows, [&](Row& row) { return KeyOf(rows, row, key) == translated[key]; })
                : rows.begin() + static_cast<std::ptrdiff_t>(std::min(next++, rows.size()));
      if (row == rows.end()) {
        throw std::runtime_error(
            keyed ? fmt::format("{}: there is no row {} to translate", file.string(), translated[key])
                  : fmt::format("{}: has more rows than the table", file.string()));
      }
      translated_rows[row - rows.begin()] = true;
      // Only the columns present in the translated row are replaced, but an empty cell there does
      // replace the English one.
      for (auto& [column, cell] : translated) (*row)[column] = std::move(cell);
    }
  }
  return translated_rows;
}

// Sources are looked up by table name, so the rows of a misspelt file would otherwise just be missing.
void CheckSourceNames() {
  for (const fs::path& root : Roots()) {
    // With an error code, a missing folder gives an empty iteration instead of an exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "tables", ignored)) {
      if (!entry.is_directory() && entry.path().extension() != ".csv") continue;
      const std::string name = entry.path().filename();
      // The table name ends at the first dot, so "regions.fr.csv" is looked up as "regions".
      const IManagerBase* table = IManagerBase::Find(name.substr(0, name.find('.')));
      if (!table) throw std::runtime_error(fmt::format("{}: there is no such table", entry.path().string()));
      // A language shows as a dot in a folder's name, "regions.fr", or as a second extension on a
      // file, "regions.fr.csv".
      const bool translated =
          entry.is_directory() ? name.find('.') != name.npos : fs::path(name).stem().has_extension();
      if (translated && !table->IsDefineLanguage())
        throw std::runtime_error(fmt::format("{}: all languages share this table", entry.path().string()));
    }
  }
}

std::string Quoted(const std::string& text) {
  // A line break becomes a backslash and an n, which keeps each row on one line.
  const std::string cell = platform::Replace(text, "\n", "\\n");
  return cell.find_first_of(",\"") == cell.npos ? cell : '"' + platform::Replace(cell, "\"", "\"\"") + '"';
}

// The game refuses a row whose first cell is empty, so the id comes first and is counted where a source has none.
std::string ToCsv(std::vector<std::string> columns, std::vector<Row> rows) {
  std::ranges::stable_partition(columns, [](const std::string& column) { return column == "id"; });
  std::string body;
  for (size_t i = 0; i < rows.size(); ++i) {
    // With an id column the third row gets "3"; in a table without one, an empty first cell
    // becomes "0".
    if (std::string& first = rows[i][columns[0]]; first.empty()) first = std::to_string(columns[0] == "id" ? i + 1 : 0);
    for (const std::string& column : columns)
      body.append(&column == &columns[0] ? "\n" : ",").append(Quoted(rows[i][column]));
  }
  const std::string header = fmt::to_string(fmt::join(columns, ","));
  // The dashes alone are as long as the minimum, so one padding line is enough however short the
  // text is.
  const bool too_short = header.size() + body.size() < IManagerBase::kMinPayloadSize;
  return header + (too_short ? "\n@" + std::string(IManagerBase::kMinPayloadSize, '-') : "") + body;
}

platform::Bundle::Files FilesOf(const BundleSource& bundle) {
  platform::Bundle::Files files;
  for (const fs::path& folder : bundle.folders) files.merge(platform::Bundle::ReadFolder(folder));
  return files;
}

std::vector<BundleSource> FindBundles() {
  // Folders of the same name under both roots make up one bundle, and the map puts the bundles in
  // order of name.
  std::map<std::string, std::vector<fs::path>> folders;
  for (const fs::path& root : Roots()) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / "bundles", ignored))
      folders[entry.path().filename()].push_back(entry);
  }
  std::vector<BundleSource> bundles;
  for (const auto& [name, sources] : folders) {
    // The id comes from the name alone, so it stays the same when the files change.
    BundleSource& bundle = bundles.emplace_back(Positive(Checksum(name)), 0, name, sources, 0);
    uLong checksum = 0;
    for (const auto& [file, bytes] : FilesOf(bundle)) {
      // File names go into the checksum along with the bytes, so the version follows renames as
      // well as edits.
      checksum = Checksum(bytes, Checksum(file, checksum));
      bundle.size += std::ssize(bytes);
    }
    bundle.version = Positive(checksum);
  }
  return bundles;
}

}  // namespace

// Reads the folders again on each call, while version and size keep the values of the scan, so the
// files must not change in between.
std::string BundleSource::Pack() const { return platform::Bundle::Pack(FilesOf(*this)); }

const std::vector<BundleSource>& Catalog::Bundles() {
  static const std::vector<BundleSource> bundles = FindBundles();
  return bundles;
}

// Translates a local copy just for the flags that Translate returns; dates and overrides play no
// part. A row without a key is reported by position, as "row 3".
std::vector<std::string> Catalog::Untranslated(const std::string& table, const std::string& language) const {
  std::vector<Row> rows;
  for (const fs::path& file : SourcesOf(table))
    std::ranges::move(ReadRows(file, TableNamed(table).Columns()), std::back_inserter(rows));
  const std::vector<bool> translated = Translate(table, language, rows);
  const char* key = TableNamed(table).KeyColumn();
  std::vector<std::string> keys;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (translated[i]) continue;
    const std::string name = key ? KeyOf(rows, rows[i], key) : "";
    keys.push_back(name.empty() ? "row " + std::to_string(i + 1) : name);
  }
  return keys;
}

std::vector<Row> Catalog::Rows(const std::string& table, const std::string& language) const {
  // Texts and bundles have sources of their own and return before the translation, dates and
  // overrides below.
  if (table.starts_with("text_resources")) return TextRows(table == TextDataManager::NAME_IN_APP, language);
  if (table == "assetbundles") return BundleRows();
  std::vector<Row> rows;
  for (const fs::path& file : SourcesOf(table))
    std::ranges::move(ReadRows(file, TableNamed(table).Columns()), std::back_inserter(rows));
  // Runs before the dates, so that markers in translated cells are filled in too.
  if (language != kEnglish && TableNamed(table).IsDefineLanguage()) Translate(table, language, rows);
  for (Row& row : rows) {
    for (auto& [column, cell] : row) cell = WithDates(std::move(cell), today_, started_);
    for (const Override& change : overrides_) {
      // The value goes in after the dates and is kept as given. Overrides run in the order they
      // were added, so the last one for a cell wins.
      if (change.table == table && row[change.key_column] == change.key) row[change.column] = change.value;
    }
  }
  return rows;
}

// Clearing the caches makes later calls build from the new value. It also ends the life of the
// strings that Csv and File returned by reference before.
void Catalog::OverrideCell(const std::string& table, const std::string& key_column, const std::string& key,
                           const std::string& column, const std::string& value) {
  overrides_.push_back({table, key_column, key, column, value});
  csv_.clear();
  files_.clear();
}

// A shared table gets "all" whatever the language, so it also has a single entry in the caches,
// which use this name as their key.
std::string Catalog::FileName(const std::string& table, const std::string& language) {
  return fmt::format("{}_o0_r0_{}.enc", table, TableNamed(table).IsDefineLanguage() ? language : "all");
}

// An empty entry means not built yet, as finished text has at least its header. If building
// throws, the entry stays empty and the next call tries again.
const std::string& Catalog::Csv(const std::string& table, const std::string& language) {
  std::string& csv = csv_[FileName(table, language)];
  if (csv.empty()) csv = ToCsv(TableNamed(table).Columns(), Rows(table, language));
  return csv;
}

int Catalog::Version(const std::string& table, const std::string& language) {
  // Taken from the plain CSV, so encryption has no part in the version.
  return Positive(Checksum(Csv(table, language)));
}

const std::string& Catalog::File(const std::string& table, const std::string& language, std::string_view passphrase) {
  std::string& file = files_[FileName(table, language)];
  if (file.empty()) {
    platform::MessagePackWriter writer;
    // The whole CSV is one MessagePack string, encrypted as a unit.
    writer.WriteString(Csv(table, language));
    file = Utility::EncryptData(writer.Take(), passphrase);
  }
  return file;
}

void Catalog::SetUpTables() {
  CheckSourceNames();
  for (const DataBase::DataDefine::Entry& entry : DataBase::DataDefine::AllManager()) {
    const std::string name(entry.name);
    IManagerBase& table = TableNamed(name);
    // Fills the tables that IManagerBase::Find hands out, not this Catalog, and stops at the first
    // one that refuses its text.
    if (!table.Setup(Csv(name), Version(name, kEnglish)))
      throw std::runtime_error(fmt::format("content: table '{}': {}", name, table.LastError()));
  }
}

}  // namespace catalog
