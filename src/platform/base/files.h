// Files by path. Bytes travel in std::string throughout the engine layer. Safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FileAccess { Shared, OwnerOnly };

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
int64_t FileSize(const std::string& path);  // -1 when there is no such file.
// The names of the files directly in `folder`, sorted. `extension` includes its point.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension = {});

std::optional<std::string> TryReadFile(const std::string& path);

// These throw FileError.
std::string ReadFile(const std::string& path);
// A file kept open for reading parts of it later. It reads what the file held when it was opened, even once a write
// has put another file in its place, as WriteFile does.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path);
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile();

  std::string ReadAll() const { return ReadAt(0, Size()); }
  // Throws unless all of those bytes are there.
  std::string ReadAt(std::uint64_t offset, std::size_t size) const;
  std::uint64_t Size() const;

 private:
  std::string path_;
  int descriptor_;
};
// Creates missing folders. Whatever happens, the file holds either its old content or all of the new.
void WriteFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Shared);
void CreateFolder(const std::string& path);
// The path of `name` inside `folder`, for names that come from outside. Refuses those that are empty or absolute, or
// that hold a ".." step, a backslash or a null character.
std::string JoinUnder(const std::string& folder, std::string_view name);

// Writes files one after another on a thread of its own, each as WriteFile does, so that whoever hands one over does
// not wait for the disk. A file handed over again before its write has begun is written once, with the latest
// contents. Virtual time stands still until every write has ended.
class FileWriter {
 public:
  FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();  // Finishes first.

  // Never destroyed: finish it before the process ends.
  static FileWriter& Shared();

  // `contents` runs on the writer's thread, just before the file is written; `written`, when given, runs there after
  // it, with whether the file now holds them. Contents that later ones replaced are never made, and their `written`
  // runs after the write that replaced them, with its outcome.
  void Write(std::string path, std::function<std::string()> contents, FileAccess access = FileAccess::Shared,
             std::function<void(bool)> written = {});
  // Waits until every file handed over has been written. False when a write failed since the last call; each failure
  // is also logged as a warning.
  bool Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// These tell whether, or how many, files went.
bool DeleteFile(const std::string& path);
bool DeleteFolder(const std::string& path);  // With all that it holds.
int DeleteFilesByExtension(const std::string& folder, std::string_view extension);

// While one lives, writes run out of space after `free_bytes`, part-way through a file as on a real disk.
class FullDiskScope {
 public:
  explicit FullDiskScope(int64_t free_bytes = 0);
  FullDiskScope(const FullDiskScope&) = delete;
  FullDiskScope& operator=(const FullDiskScope&) = delete;
  ~FullDiskScope();
};

// A fresh folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }  // Ends with "/".

 private:
  std::string path_;
};

}  // namespace platform
