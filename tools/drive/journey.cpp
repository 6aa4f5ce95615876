/*
 * Turns a journey file into one flat list of lines, each split into words and tagged with its
 * place. Append reads line by line, lets SplitWords cut the words, and calls itself at an include,
 * so that the included lines land where the include stood. A fault throws, so no partial list is
 * returned.
 */
#include "tools/drive/journey.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/base/resources.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr char kBlanks[] = " \t\r";

// Reads the text that opens at `at` and leaves `at` behind its closing quote.
std::string ReadQuoted(const Line& line, size_t& at) {
  const std::string& source = line.source;
  std::string text;
  for (++at; at < source.size(); ++at) {
    if (source[at] == '"') {
      ++at;
      return text;
    }
    // A backslash keeps the next character from closing the text, so \" gives a quote and \n a
    // line break; one at the very end of the line stands for itself.
    const bool escaped = source[at] == '\\' && at + 1 < source.size();
    if (escaped) ++at;
    text += escaped && source[at] == 'n' ? '\n' : source[at];
  }
  throw std::runtime_error(line.place + ": a quote is not closed");
}

void SplitWords(Line& line) {
  size_t at = 0;
  while ((at = line.source.find_first_not_of(kBlanks, at)) != std::string::npos) {
    // A # opens a comment only where a word would start: a#b stays one word.
    if (line.source[at] == '#') {
      line.source.erase(at);
    } else if (line.source[at] == '"') {
      line.words.push_back({ReadQuoted(line, at), true});
    } else {
      const size_t end = std::min(line.source.find_first_of(kBlanks, at), line.source.size());
      line.words.push_back({line.source.substr(at, end - at), false});
      at = end;
    }
  }
}

// "include FILE without shots" plays another journey's road and leaves its pictures to it.
bool LeavesShots(const Line& line) {
  const bool leaves = line.words.size() == 4 && line.words[2].text == "without" && line.words[3].text == "shots";
  if (line.words.size() != 2 && !leaves) throw std::runtime_error(line.place + ": include takes one file");
  return leaves;
}

// An include is looked for beside the file that names it, then among the project's journeys.
fs::path FindInclude(const Line& line, const fs::path& from) {
  // The empty path comes last and means the working directory.
  for (const fs::path& folder : {from.parent_path(), platform::SourceFolder() / "tests/journeys", fs::path()}) {
    if (fs::is_regular_file(folder / line.words[1].text)) return folder / line.words[1].text;
  }
  throw std::runtime_error(line.place + ": cannot find " + line.words[1].text);
}

// Each call has its own copy of the chain of including files, so a file may be included twice side
// by side, but not from within itself.
void Append(const fs::path& file, std::vector<fs::path> including, std::vector<Line>& lines, bool leave_shots) {
  std::ifstream opened;
  if (file != "-") {
    opened.open(file);
    if (!opened || fs::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
    including.push_back(fs::canonical(file));
  }
  std::istream& stream = file == "-" ? std::cin : opened;
  int number = 0;
  for (std::string source; std::getline(stream, source);) {
    // Blank and comment lines count too, so that the number matches the file.
    Line line{file.string() + ":" + std::to_string(++number), source, {}};
    SplitWords(line);
    if (line.words.empty()) continue;
    if (line.verb() != "include") {
      if (!leave_shots || line.verb() != "shot") lines.push_back(std::move(line));
      continue;
    }
    const bool leaves = LeavesShots(line);
    const fs::path included = FindInclude(line, file);
    if (std::ranges::count(including, fs::canonical(included)) > 0) {
      throw std::runtime_error(line.place + ": " + included.string() + " includes itself");
    }
    // Once shots are left out, they stay out in all deeper includes.
    Append(included, including, lines, leave_shots || leaves);
  }
}

}  // namespace

std::vector<Line> ReadJourney(const std::filesystem::path& file) {
  std::vector<Line> lines;
  Append(file, {}, lines, false);
  return lines;
}

}  // namespace drive
