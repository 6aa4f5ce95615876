/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, reporting
 * failures as FileError or in the result. WriteFile replaces a file by way of a draft: it fills
 * and syncs a sibling file, then renames it over the target. FileWriter keeps the waiting contents
 * by path and hands their turns to a pool of one thread, which calls WriteFile for them one at a
 * time. Before bytes go to the disk they are claimed from a process-wide budget, which is how
 * FullDiskScope makes the disk look full.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/thread_pool.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::mutex g_disk_mutex;
std::optional<int64_t> g_free_bytes;  // Set only while a FullDiskScope lives.

// How many of `wanted` bytes the disk has room for.
size_t ClaimSpace(size_t wanted) {
  const std::lock_guard lock(g_disk_mutex);
  if (!g_free_bytes) return wanted;
  // With 10 bytes free, a claim for 16 is granted 10 and the next, for the remaining 6, gets 0, so
  // a write stops part-way. The clamp also turns a negative budget into 0.
  const int64_t granted = std::clamp<int64_t>(*g_free_bytes, 0, wanted);
  *g_free_bytes -= granted;
  return granted;
}

// The default for `error` is evaluated at the call, so errno is read before the strings built here
// can change it. Callers whose failure did not set errno pass a code.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw FileError("Cannot " + std::string(action) + " " + path + ": " + std::generic_category().message(error));
}

// Owns one descriptor for the length of a whole read or write. `path_` must stay declared before
// `descriptor_`, because opening uses it. When the constructor throws, the destructor does not
// run, so no negative descriptor is closed.
class OpenFile {
 public:
  OpenFile(std::string path, int flags, mode_t mode = 0666)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, mode)) {
    if (descriptor_ < 0) Fail("open", path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() {
    std::string bytes;
    // The size is only a hint, and -1 for an unknown one becomes 0. The loop reads until the end,
    // whatever the size said.
    bytes.reserve(std::max<int64_t>(0, FileSize(path_)));
    char buffer[64 * 1024];
    // Zero means the end of the file. A negative count keeps the loop going, so a read broken off
    // by a signal is tried again.
    while (const ssize_t count = read(descriptor_, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const size_t room = ClaimSpace(bytes.size());
      if (room == 0) Fail("write", path_, ENOSPC);
      const ssize_t count = write(descriptor_, bytes.data(), room);
      if (count < 0 && errno != EINTR) Fail("write", path_);
      // write may take fewer bytes than it was given; the next round claims room for the rest and
      // goes on from there.
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Flush() {
    if (fdatasync(descriptor_) != 0) Fail("write", path_);
  }

 private:
  std::string path_;
  int descriptor_;
};

void CreateFolderOf(const std::string& path) {
  // A bare name such as "a.txt" has no parent and belongs to the current folder, which needs no
  // creating.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) CreateFolder(folder);
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

int64_t FileSize(const std::string& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  return error ? -1 : static_cast<int64_t>(size);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened yields an empty range here, and so an empty list, not an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(extension) && entry.is_regular_file(error)) names.push_back(name);
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> TryReadFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  try {
    return ReadFile(path);
  } catch (const FileError&) {
    // The file can vanish or refuse to open after the check above, so a failed read also counts as
    // no file.
    return std::nullopt;
  }
}

std::string ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

ReadOnlyFile::ReadOnlyFile(std::string path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (descriptor_ < 0) Fail("open", path_);
}

ReadOnlyFile::~ReadOnlyFile() { close(descriptor_); }

std::string ReadOnlyFile::ReadAt(std::uint64_t offset, std::size_t size) const {
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    // pread takes its own offset and leaves the descriptor's position alone, so several threads
    // can read through one object.
    const ssize_t count = pread(descriptor_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", path_);
    // The file ended too early, which sets no errno, hence the explicit code. Reading 4 bytes at
    // offset 8 of a 10-byte file gets 2, then 0, and throws.
    if (count == 0) Fail("read", path_, EIO);
    done += static_cast<std::size_t>(count);
  }
  return bytes;
}

std::uint64_t ReadOnlyFile::Size() const {
  struct stat status{};
  if (fstat(descriptor_, &status) != 0) Fail("read", path_);
  return static_cast<std::uint64_t>(status.st_size);
}

void WriteFile(const std::string& path, std::string_view bytes, FileAccess access) {
  static std::atomic<int> serial;
  CreateFolderOf(path);
  // The draft lies beside its target, since rename cannot cross file systems. The process id and
  // the serial keep simultaneous writers, even of the same path, on separate drafts.
  const std::string draft = path + "." + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".tmp";
  DeleteFile(draft);  // A killed process with the same id may have left one.
  try {
    // The mode is given at creation, so an owner-only file is at no moment open to others. The
    // target takes on the draft's mode, not that of the file it replaces.
    OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    file.Write(bytes);
    // The bytes must be on the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    file.Flush();
    if (rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const FileError&) {
    DeleteFile(draft);
    throw;
  }
  // The new name is on the disk only once its folder is: a power cut right after could otherwise leave the old file,
  // or none, under it. The file itself is written by then, so a folder that cannot be synced fails nothing.
  const fs::path folder = fs::path(path).parent_path();
  if (const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

struct FileWriter::State {
  struct Pending {
    std::function<std::string()> contents;
    FileAccess access;
    // Those of replaced contents too, which the file's next write carries.
    std::vector<std::function<void(bool)>> written;
  };

  void WriteNext(const std::string& path) {
    std::optional<Pending> next;
    {
      // The lock covers only taking the entry out. Contents handed over while this write runs then
      // find no entry, make a fresh one and get a turn of their own.
      const std::lock_guard lock(mutex);
      const auto found = pending.find(path);
      if (found == pending.end()) return;  // An earlier turn wrote its latest contents.
      next = std::move(found->second);
      pending.erase(found);
    }
    bool done = false;
    try {
      WriteFile(path, next->contents(), next->access);
      done = true;
    } catch (const std::exception& error) {
      LogWarning(path + ": " + error.what());
      const std::lock_guard lock(mutex);
      // Set for contents that throw while being made as well as for failed writes; Finish reports
      // and clears it.
      failed = true;
    }
    // The mutex is free again here, so a callback may hand over another write.
    for (const auto& told : next->written) told(done);
  }

  std::mutex mutex;
  std::map<std::string, Pending> pending;  // By path: the contents not yet begun.
  bool failed = false;
  // The last member, so that its threads end before the rest goes.
  ThreadPool thread{1};
};

FileWriter::FileWriter() : state_(std::make_unique<State>()) {}

FileWriter::~FileWriter() = default;

FileWriter& FileWriter::Shared() {
  static FileWriter& writer = []() -> FileWriter& {
    // A forked process has no writer's thread: it starts with a writer of its own, and leaves the parent's writes to
    // the parent.
    pthread_atfork(nullptr, nullptr, [] {
      // The parent's state is kept for good: destroying it would wait for a thread that does not
      // exist in the child. The vector is on the heap so that no exit destructor does it either.
      static std::vector<std::unique_ptr<State>>& inherited = *new std::vector<std::unique_ptr<State>>;
      inherited.push_back(std::exchange(Shared().state_, std::make_unique<State>()));
    });
    return *new FileWriter;
  }();
  return writer;
}

void FileWriter::Write(std::string path, std::function<std::string()> contents, FileAccess access,
                       std::function<void(bool)> written) {
  {
    const std::lock_guard lock(state_->mutex);
    // A write still waiting for its turn takes the new contents.
    const auto [place, fresh] = state_->pending.try_emplace(path);
    place->second.contents = std::move(contents);
    place->second.access = access;
    if (written) place->second.written.push_back(std::move(written));
    // The entry already has a turn queued, and that turn will pick up these contents.
    if (!fresh) return;
  }
  // The job holds the state itself, not the writer, whose `state_` is exchanged after a fork.
  // Moving `path` is fine, as the map has its own copy as key.
  state_->thread.Run([state = state_.get(), path = std::move(path)] { state->WriteNext(path); });
}

bool FileWriter::Finish() {
  // Waits without the mutex, which the remaining turns need in order to finish.
  state_->thread.WaitUntilIdle();
  const std::lock_guard lock(state_->mutex);
  return !std::exchange(state_->failed, false);
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("create", path, error.value());
}

std::string JoinUnder(const std::string& folder, std::string_view name) {
  // The added slashes let one search find ".." as the first, middle or last step, while "a..b"
  // passes. An absolute name must go because `folder / name` would drop the folder. The length 2
  // keeps the null character in the searched set.
  if (name.empty() || name.starts_with('/') || Contains("/" + std::string(name) + "/", "/../") ||
      name.find_first_of(std::string_view("\\\0", 2)) != name.npos) {
    throw FileError("\"" + EscapeUri(name) + "\" is not a safe file name");
  }
  return fs::path(folder) / name;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool DeleteFolder(const std::string& path) {
  std::error_code error;
  // On an error remove_all returns the largest count, which is above 0, so the error needs its own
  // test.
  return FolderExists(path) && fs::remove_all(path, error) > 0 && !error;
}

int DeleteFilesByExtension(const std::string& folder, std::string_view extension) {
  int count = 0;
  for (const std::string& name : ListFiles(folder, extension)) count += DeleteFile(fs::path(folder) / name);
  return count;
}

FullDiskScope::FullDiskScope(int64_t free_bytes) {
  const std::lock_guard lock(g_disk_mutex);
  g_free_bytes = free_bytes;
}

FullDiskScope::~FullDiskScope() {
  const std::lock_guard lock(g_disk_mutex);
  // There is one budget for the process, so scopes must not overlap: the first to end lifts the
  // limit for both.
  g_free_bytes.reset();
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "kelo-XXXXXX") {
  // mkdtemp replaces the X's in place and needs them at the very end, so the slash is added
  // afterwards.
  if (!mkdtemp(path_.data())) Fail("create", path_);
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() { DeleteFolder(path_); }

}  // namespace platform
