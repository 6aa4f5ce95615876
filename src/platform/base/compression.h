// Gzip streams and zip archives. Damaged or oversized input throws std::runtime_error.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Keeps a small hostile input from filling the memory.
inline constexpr size_t kMaxInflatedSize = size_t{512} << 20;

std::string GzipCompress(std::string_view bytes);
std::string GzipDecompress(std::string_view gzip, size_t max_size = kMaxInflatedSize);

struct ZipEntry {
  std::string name;
  std::string bytes;
};

// The same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);
// The files in the archive's order, without its folder entries.
std::vector<ZipEntry> ReadZip(std::string_view archive);
// Overwrites silently. If any name would lead outside `folder`, it throws before writing anything. Once `stop` is
// requested it writes no further file, and returns false if some were left; each file is either whole or not there.
bool ExtractZip(const std::string& archive_path, const std::string& folder, std::stop_token stop = {});

}  // namespace platform
