#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/catalog/csv_files.h"

// Reads content/ straight from the checkout, for tests that run without the server.
namespace harness {

using catalog::FilesUnder;
using catalog::ReadCsv;

// Sets every master table up with the English sample rows, as a finished download would.
void LoadSampleTables();
// The English texts by key, built-in ones too.
const std::map<std::string, std::string>& ContentTexts();

}  // namespace harness
