#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"

// Turns content/ and the generators' output into what the game downloads. See content/README.md.
namespace catalog {

using Row = std::map<std::string, std::string>;

struct BundleSource {
  int id;
  int version;
  std::string name;
  std::vector<std::filesystem::path> folders;
  int64_t size;

  std::string ServerName() const { return name + "_" + std::to_string(version); }
  std::string Pack() const;
};

// Everything throws, with the file and the reason, for bad content.
class Catalog {
 public:
  static constexpr const char* kEnglish = "en";

  // `today` is what "{day+3}" in a cell counts from, and `started` what "{start+1h}" counts from: the moment that the
  // content was first made, which later clocks leave where it is.
  explicit Catalog(platform::DateTime today) : today_(today), started_(today) {}
  Catalog(platform::DateTime today, platform::DateTime started) : today_(today), started_(started) {}

  platform::DateTime Started() const { return started_; }

  std::vector<Row> Rows(const std::string& table, const std::string& language = kEnglish) const;
  // The keys of the rows that no translation into `language` names: all of them when it has none.
  std::vector<std::string> Untranslated(const std::string& table, const std::string& language) const;
  // With every column of the table's record. "text_resources_in_app" is the built-in texts.
  const std::string& Csv(const std::string& table, const std::string& language = kEnglish);
  // Follows the table's text, and is never 0.
  int Version(const std::string& table, const std::string& language);
  // The encrypted master file, and its name.
  const std::string& File(const std::string& table, const std::string& language, std::string_view passphrase);
  static std::string FileName(const std::string& table, const std::string& language);

  // Fills the game's own tables, in English.
  void SetUpTables();
  // From now on, the row whose `key_column` holds `key` has `value` in `column`, in every language.
  void OverrideCell(const std::string& table, const std::string& key_column, const std::string& key,
                    const std::string& column, const std::string& value);

  static const std::vector<BundleSource>& Bundles();

 private:
  platform::DateTime today_;
  platform::DateTime started_;
  std::map<std::string, std::string> csv_;  // Both by file name.
  std::map<std::string, std::string> files_;
  struct Override {
    std::string table, key_column, key, column, value;
  };
  std::vector<Override> overrides_;
};

}  // namespace catalog
