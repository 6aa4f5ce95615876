#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/base/fields.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "tools/world/world.h"

namespace world {
namespace {

// The flags come from Debian's package, under the names in the `image` column.
void WriteFlags(const std::string& folder) {
  std::ifstream table(platform::SourceFolder() / "content/tables/nationalities.csv");
  std::string line;
  std::getline(table, line);
  const auto columns = platform::SplitList(line);
  const size_t image = std::ranges::find(columns, "image") - columns.begin();
  platform::CreateFolder(folder + "/bundles/flag1");
  while (std::getline(table, line)) {
    const std::string file = fmt::format("/{}.png", platform::SplitList(line).at(image));
    std::filesystem::copy_file("/usr/share/iso-flags-png-320x240" + file, folder + "/bundles/flag1" + file,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace

Table& Table::NewRow() {
  keys_.clear();
  return rows_.emplace_back(), *this;
}

Table& Table::SetText(std::string_view column, const std::string& text) {
  if (column == "id" || column == "seq") keys_.emplace_back(column, text);
  if (rows_.size() == 1) header_.append(header_.empty() ? "" : ",").append(column);
  std::string cell;
  for (const char c : text) cell.append(c == '"' ? 2 : 1, c);
  if (cell.find_first_of(",\"") != cell.npos) cell = '"' + cell + '"';
  rows_.back().append(rows_.back().empty() ? "" : ",").append(cell);
  return *this;
}

std::vector<std::string> CellsOf(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += line[++i];
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

Table& Table::NewRowLike(const Table& from, std::string_view id,
                         const std::vector<std::pair<std::string, std::string>>& changes) {
  const std::vector<std::string> columns = CellsOf(from.header_);
  const auto row =
      std::ranges::find_if(from.rows_, [&](const std::string& cells) { return CellsOf(cells).front() == id; });
  if (row == from.rows_.end()) throw std::runtime_error(fmt::format("no row {} to copy", id));
  const std::vector<std::string> cells = CellsOf(*row);
  NewRow();
  for (size_t i = 0; i < columns.size(); ++i) {
    const auto change = std::ranges::find(changes, columns[i], &std::pair<std::string, std::string>::first);
    SetText(columns[i], change == changes.end() ? cells.at(i) : change->second);
  }
  return *this;
}

Table& Table::Translated(std::string_view column, const std::string& english, const std::string& french) {
  SetText(column, english);
  if (!french_) french_ = std::make_shared<Table>();
  if (translated_rows_ < rows_.size()) {
    translated_rows_ = rows_.size();
    french_->NewRow();
    for (const auto& [key, value] : keys_) french_->SetText(key, value);
  }
  french_->SetText(column, french);
  return *this;
}

void Table::Write(const std::string& folder, std::string_view table, std::string_view file) const {
  platform::WriteFile(fmt::format("{}/tables/{}/{}.csv", folder, table, file),
                      fmt::format("{}\n{}\n", header_, fmt::join(rows_, "\n")));
  if (french_) french_->Write(folder, fmt::format("{}.fr", table), file);
}

}  // namespace world

int main(int argc, char** argv) try {
  if (argc != 2 || argv[1][0] == '-') throw std::runtime_error("usage: generate-world FOLDER");
  using namespace world;
  for (auto write : {WriteFootballers, WriteFormations, WriteSkills, WriteTeamSkills, WritePatterns, WriteLevels,
                     WriteClubs, WriteRivals, WriteCountryClubs, WriteKits, WriteEmblems, WriteAssistants, WriteFlags})
    write(argv[1]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
