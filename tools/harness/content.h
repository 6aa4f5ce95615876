#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Reads content/ straight from the checkout, for tests that run without the server.
namespace harness {

// Its rows, the header first. Quoted cells may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file);
// The files with that extension anywhere under a folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, const std::string& extension);
// The English texts by key, built-in ones too.
const std::map<std::string, std::string>& ContentTexts();

}  // namespace harness
