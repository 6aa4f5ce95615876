/*
 * Runs each table writer in turn on the folder given on the command line, and holds the CSV table
 * that they share as well as the writer of the flag images. A Table gathers finished lines of
 * text: NewRow opens a row, SetText appends cells to it, and Translated also fills a second table
 * with the French text. Write then saves one or both. Errors travel as exceptions up to main,
 * which prints the message and returns 1.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/base/fields.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/render/texture.h"
#include "tools/world/world.h"

namespace world {
namespace {

// The flags are drawn at 48 x 32 at most, on a screen up to twice the size of the layouts: the package's 320 x 240
// would hold forty times the pixels that a flag shows.
constexpr int kFlagWidth = 96, kFlagHeight = 72;

// Each pixel the average of the source's pixels under it, weighted by the share of each that it covers.
std::vector<platform::Pixel> Shrunk(const platform::Texture& source, int width, int height) {
  const auto& from = source.pixels();
  const double across = static_cast<double>(source.width()) / width,
               down = static_cast<double>(source.height()) / height;
  std::vector<platform::Pixel> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum[4] = {}, weight = 0;
      // From 320 columns to 96, a pixel spans 3.33 of the source: the first takes columns 0 to 2
      // whole and a third of column 3, and the next takes the other two thirds. The min keeps a
      // rounded-up end inside the image.
      for (int sy = static_cast<int>(y * down);
           sy < std::min(source.height(), static_cast<int>(std::ceil((y + 1) * down))); ++sy) {
        const double wy = std::min<double>(sy + 1, (y + 1) * down) - std::max<double>(sy, y * down);
        for (int sx = static_cast<int>(x * across);
             sx < std::min(source.width(), static_cast<int>(std::ceil((x + 1) * across))); ++sx) {
          const double w = wy * (std::min<double>(sx + 1, (x + 1) * across) - std::max<double>(sx, x * across));
          const platform::Pixel& p = from[static_cast<size_t>(sy) * source.width() + sx];
          // Colours count in proportion to their alpha and are divided by the alpha sum later, so
          // that see-through pixels do not tint the edges.
          const double a = p.a / 255.0;
          sum[0] += w * p.r * a, sum[1] += w * p.g * a, sum[2] += w * p.b * a, sum[3] += w * a;
          weight += w;
        }
      }
      const double alpha = sum[3] / weight;
      const auto channel = [&](double value) {
        // A pixel with no alpha at all becomes black instead of dividing by zero. Adding 0.5 makes
        // the cast round to the nearest value.
        return static_cast<std::uint8_t>(std::clamp(alpha > 0 ? value / sum[3] : 0.0, 0.0, 255.0) + 0.5);
      };
      pixels[static_cast<size_t>(y) * width + x] = {channel(sum[0]), channel(sum[1]), channel(sum[2]),
                                                    static_cast<std::uint8_t>(alpha * 255 + 0.5)};
    }
  }
  return pixels;
}

// The flags come from Debian's package, under the names in the `image` column, at the size they are drawn.
void WriteFlags(const std::string& folder) {
  std::ifstream table(platform::SourceFolder() / "content/tables/nationalities.csv");
  std::string line;
  std::getline(table, line);
  const auto columns = platform::SplitList(line);
  const size_t image = std::ranges::find(columns, "image") - columns.begin();
  platform::CreateFolder(folder + "/bundles/flag1");
  while (std::getline(table, line)) {
    const std::string file = fmt::format("/{}.png", platform::SplitList(line).at(image));
    const auto flag = platform::Texture::Decode(platform::ReadFile("/usr/share/iso-flags-png-320x240" + file));
    if (!flag) throw std::runtime_error("The flag " + file + " cannot be read");
    platform::Texture::SavePng(folder + "/bundles/flag1" + file, kFlagWidth, kFlagHeight,
                               Shrunk(*flag, kFlagWidth, kFlagHeight));
  }
}

}  // namespace

Table& Table::NewRow() {
  // Keys left from the row before would be copied into this row's French twin.
  keys_.clear();
  return rows_.emplace_back(), *this;
}

Table& Table::SetText(std::string_view column, const std::string& text) {
  if (column == "id" || column == "seq") keys_.emplace_back(column, text);
  // The header grows during the first row alone, so later rows must set the same columns in the
  // same order. The first cell of a row must have text, since an empty row is taken as one without
  // cells and gets no comma.
  if (rows_.size() == 1) header_.append(header_.empty() ? "" : ",").append(column);
  std::string cell;
  // CSV quoting: a quote is doubled, and a cell with a comma or a quote is wrapped, so 5" becomes
  // "5""". CellsOf undoes this.
  for (const char c : text) cell.append(c == '"' ? 2 : 1, c);
  if (cell.find_first_of(",\"") != cell.npos) cell = '"' + cell + '"';
  rows_.back().append(rows_.back().empty() ? "" : ",").append(cell);
  return *this;
}

std::vector<std::string> CellsOf(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // A doubled quote inside a quoted cell has to be tested first, or it would close the cell and
    // open it again and the quote would be lost.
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
  // The id is compared with the first column, whatever its name. A change for a column that the
  // source lacks has no effect, and no French text is copied.
  const auto row =
      std::ranges::find_if(from.rows_, [&](const std::string& cells) { return CellsOf(cells).front() == id; });
  if (row == from.rows_.end()) throw std::runtime_error(fmt::format("no row {} to copy", id));
  // The cells are copied before NewRow, which may move the rows in memory when a table copies from
  // itself.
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
  // The first translated column of a row opens its French twin with the keys set up to then, so
  // the id has to be set earlier. Rows with no translated column get no twin.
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
  // The French rows go to a folder of their own, such as items.fr beside items, under the same
  // file name.
  if (french_) french_->Write(folder, fmt::format("{}.fr", table), file);
}

}  // namespace world

int main(int argc, char** argv) try {
  if (argc != 2 || argv[1][0] == '-') throw std::runtime_error("usage: generate-world FOLDER");
  using namespace world;
  // The first writer that throws ends the run, and the files written before it stay in the folder.
  for (auto write : {WriteFootballers, WriteFormations, WriteSkills, WriteTeamSkills, WritePatterns, WriteLevels,
                     WriteClubs, WriteRivals, WriteCountryClubs, WriteKits, WriteEmblems, WriteAssistants, WriteFlags})
    write(argv[1]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
