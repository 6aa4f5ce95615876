#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Line {
  // "file:number".
  std::string place;
  std::string source;
  // Never empty.
  std::vector<Word> words;

  const std::string& verb() const { return words.front().text; }
};

// The lines of a journey file ("-" for standard input), with its includes in place and without comments.
// Throws std::runtime_error with the place of the fault.
std::vector<Line> ReadJourney(const std::filesystem::path& file);

}  // namespace drive
