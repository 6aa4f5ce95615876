#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace catalog {

// Its rows, the header first. Quoted cells may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file);
// The files with that extension anywhere under a folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, const std::string& extension);

}  // namespace catalog
