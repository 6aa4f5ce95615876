// What the game unpacks from a download: the first byte picks the form of the rest. Gzip: a reply's compressed body,
// which must come back whole from a stream made of what it holds. Zip: a pack of master files, unpacked into a folder
// of its own as the game unpacks it, where every file that it writes must lie inside that folder, and whose entries
// must come back whole from an archive made of them.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/compression.h"
#include "platform/base/files.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

// Well above the largest pack, and small enough that one input keeps to its time limit.
constexpr size_t kMostInflated = size_t{16} << 20;

}  // namespace

std::map<std::string, std::string> Seeds() {
  return {
      {"gzip", "g" + platform::GzipCompress(R"({"result_code": 0, "time": "20300515 120000", "common": {}})")},
      {"gzip-empty", "g" + platform::GzipCompress("")},
      {"pack", "z" + platform::WriteZip({{"items.enc", std::string(300, 'i')}, {"skills.enc", "abc"}})},
      {"pack-folders", "z" + platform::WriteZip({{"tables/", ""}, {"tables/a.enc", "a"}, {"b.enc", "b"}})},
      {"pack-empty", "z" + platform::WriteZip({})},
  };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    std::string inflated;
    try {
      inflated = platform::GzipDecompress(rest, fuzz::kMostInflated);
    } catch (const std::runtime_error&) {
      return 0;
    }
    if (platform::GzipDecompress(platform::GzipCompress(inflated)) != inflated) std::abort();
    return 0;
  }
  std::vector<platform::ZipEntry> entries;
  try {
    entries = platform::ReadZip(rest);
  } catch (const std::runtime_error&) {
  }
  // Names that an archive holds twice cannot be written again.
  std::vector<std::string> names;
  for (const platform::ZipEntry& entry : entries) names.push_back(entry.name);
  std::ranges::sort(names);
  if (!entries.empty() && std::ranges::adjacent_find(names) == names.end()) {
    const std::vector<platform::ZipEntry> again = platform::ReadZip(platform::WriteZip(entries));
    if (again.size() != entries.size()) std::abort();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (again[i].name != entries[i].name || again[i].bytes != entries[i].bytes) std::abort();
    }
  }
  // The pack lies beside the folder that it is unpacked into, as the download lies in the game's storage.
  const platform::TemporaryFolder storage;
  const std::string folder = storage.Path() + "packs/";
  platform::CreateFolder(folder);
  platform::WriteFile(storage.Path() + "pack.zip", rest);
  try {
    platform::ExtractZip(storage.Path() + "pack.zip", folder);
  } catch (const std::exception&) {
  }
  const fs::path inside = fs::weakly_canonical(storage.Path() + "packs");
  for (const auto& entry : fs::recursive_directory_iterator(storage.Path())) {
    const fs::path path = fs::weakly_canonical(entry.path());
    if (path == fs::weakly_canonical(storage.Path() + "pack.zip")) continue;
    const auto [end, ignored] = std::mismatch(inside.begin(), inside.end(), path.begin(), path.end());
    if (end != inside.end()) std::abort();
  }
  return 0;
}
