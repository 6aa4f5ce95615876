/*
 * Looks files up by relative path in an ordered list of folders, where the first folder that has
 * the file wins. Read falls back to the thread's extra files, while Find and List see only the
 * folders.
 */
#include "platform/base/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

thread_local const std::map<std::string, std::string>* extra_files = nullptr;

// Two levels above the executable: /b/bin/game gives /b.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::vector<fs::path>& Folders() {
  static std::vector<fs::path> folders = {SourceFolder() / "assets", GeneratedFolder() / "assets"};
  return folders;
}

// An absolute path must be refused because `folder / path` would drop the folder and yield that
// path alone. Any ".." is refused, even in "a/../b", which would stay inside.
bool StaysInside(const fs::path& path) {
  return path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

const fs::path& SourceFolder() {
  static const fs::path folder = fs::weakly_canonical(BuildFolder() / "source");
  return folder;
}

const fs::path& GeneratedFolder() {
  static const fs::path folder = BuildFolder() / "generated";
  return folder;
}

// Holds only a pointer, so `files` must outlive this object. Nested ones hide the outer files
// rather than adding to them, and must end in reverse order for the right pointer to come back.
Resources::Extra::Extra(const std::map<std::string, std::string>& files) : previous_(extra_files) {
  extra_files = &files;
}

Resources::Extra::~Extra() { extra_files = previous_; }

void Resources::AddFolder(const fs::path& folder) {
  // Removed first, so adding a known folder again moves it to the front instead of listing it
  // twice.
  std::erase(Folders(), folder);
  Folders().insert(Folders().begin(), folder);
}

std::optional<fs::path> Resources::Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& folder : Folders()) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
  const auto file = Find(path);
  if (!file && extra_files && extra_files->contains(std::string(path))) return extra_files->at(std::string(path));
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Resources::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and merges one that exists in several folders.
  std::set<std::string> paths;
  for (const fs::path& root : Folders()) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace platform
