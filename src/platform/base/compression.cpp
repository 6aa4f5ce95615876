/*
 * Packs and unpacks gzip streams with zlib and zip archives with libzip, wholly in memory. Both
 * gzip directions set up a stream and let Pump run it; the zip functions wrap strings as libzip
 * sources and collect output through ReadAll. Each failure goes through Check and becomes an
 * exception, so library handles sit in owning pointers that release them on the way out. Where
 * libzip takes a handle over, the pointer lets go only after the call has succeeded.
 */
#include "platform/base/compression.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <memory>
#include <stdexcept>

#include "platform/base/files.h"

namespace platform {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr size_t kChunkSize = 64 * 1024;

void Check(bool succeeded, const char* failure) {
  if (!succeeded) throw std::runtime_error(failure);
}

// Runs a started zlib stream over the whole input.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush, size_t max_size) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  std::string output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    // Growing the string may move it, so the output pointer is worked out again for each chunk
    // from `total_out`.
    output.resize(stream.total_out + kChunkSize);
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = kChunkSize;
    status = step(&stream, flush);
    // Input that breaks off early also ends here: inflate can make no progress and returns
    // Z_BUF_ERROR.
    Check(status == Z_OK || status == Z_STREAM_END, "The gzip data is damaged");
    // Checked after each chunk, so the output passes the limit by at most 64 KiB before this
    // throws.
    Check(stream.total_out <= max_size, "The gzip data is too large");
  }
  output.resize(stream.total_out);
  return output;
}

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source refers to `bytes` without copying or freeing them, so they must stay alive as long as
// it is read.
ZipSource MemorySource(std::string_view bytes) {
  ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Check(source != nullptr, "Out of memory");
  return source;
}

// Afterwards the archive and the caller each hold a reference. ReadZip can therefore drop its
// temporary source at once, and WriteZip can read its target after the archive has closed.
ZipArchive OpenArchive(const ZipSource& source, int flags) {
  ZipArchive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Check(archive != nullptr, "The zip archive is damaged");
  zip_source_keep(source.get());  // The archive took over one reference.
  return archive;
}

// Archives hold local times, so the same local time is what makes the same bytes everywhere.
std::time_t FixedEntryTime() {
  // Noon on 1 January 2000; -1 leaves it to mktime whether summer time applies.
  std::tm noon = {.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

// Reads to the very end, which is when the library verifies a checksum.
template <typename Read>
std::string ReadAll(size_t max_size, Read read) {
  std::string bytes;
  char buffer[kChunkSize];
  // Zero ends the loop. A negative count, which means failure, enters it and is caught by the
  // check before the append.
  while (const zip_int64_t count = read(buffer, sizeof buffer)) {
    Check(count > 0, "The zip archive is damaged");
    bytes.append(buffer, count);
    Check(bytes.size() <= max_size, "The zip archive is too large");
  }
  return bytes;
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
  z_stream stream{};
  Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK,
        "Out of memory");
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
  // All the input is there from the start, so every step may already ask to finish. The size has
  // no limit here.
  return Pump(stream, bytes, deflate, Z_FINISH, std::string::npos);
}

std::string GzipDecompress(std::string_view gzip, size_t max_size) {
  z_stream stream{};
  Check(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "Out of memory");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
  return Pump(stream, gzip, inflate, Z_NO_FLUSH, max_size);
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  // The library writes nothing for an archive without entries; this is the bare end record.
  if (entries.empty()) return "PK\5\6" + std::string(18, 0);

  constexpr const char* kFailure = "Cannot write a zip archive";
  constexpr int kLevel = 6;
  const ZipSource target = MemorySource({});
  ZipArchive archive = OpenArchive(target, ZIP_TRUNCATE);
  for (const ZipEntry& entry : entries) {
    ZipSource content = MemorySource(entry.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, kFailure);
    // The archive owns the source once it was added; until then a failure must still free it here.
    content.release();
    Check(zip_file_set_mtime(archive.get(), index, FixedEntryTime(), 0) == 0 &&
              zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kLevel) == 0,
          kFailure);
  }
  // The entries are read and compressed only now, so their bytes must last until this call.
  // Success frees the archive, hence the release; after a failure it is still ours to discard.
  Check(zip_close(archive.get()) == 0, kFailure);
  archive.release();
  Check(zip_source_open(target.get()) == 0, kFailure);
  return ReadAll(std::string::npos, [&](char* out, size_t size) { return zip_source_read(target.get(), out, size); });
}

std::vector<ZipEntry> ReadZip(std::string_view bytes) {
  Check(!bytes.empty(), "The zip archive is empty");
  const ZipArchive archive = OpenArchive(MemorySource(bytes), ZIP_RDONLY);
  std::vector<ZipEntry> entries;
  // One allowance for the whole archive, not for each entry: after a first file of 200 MiB, 312 of
  // the 512 are left for the rest.
  size_t room = kMaxInflatedSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
    Check(name && file, "The zip archive is damaged");
    if (std::string_view(name).ends_with('/')) continue;
    entries.push_back({name, ReadAll(room, [&](char* out, size_t size) { return zip_fread(file.get(), out, size); })});
    room -= entries.back().bytes.size();
  }
  return entries;
}

bool ExtractZip(const std::string& archive_path, const std::string& folder, std::stop_token stop) {
  // Everything is unpacked before the first write, so a damaged archive leaves the folder
  // untouched. A stop is noticed between files.
  std::vector<ZipEntry> entries = ReadZip(ReadFile(archive_path));
  for (ZipEntry& entry : entries) entry.name = JoinUnder(folder, entry.name);
  for (const ZipEntry& entry : entries) {
    if (stop.stop_requested()) return false;
    WriteFile(entry.name, entry.bytes);
  }
  return true;
}

}  // namespace platform
