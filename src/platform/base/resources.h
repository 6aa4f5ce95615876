#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The checkout that this program was built from, and the folder that the build's generators write to.
const std::filesystem::path& SourceFolder();
const std::filesystem::path& GeneratedFolder();

// The files that ship inside the game, by path ("Common/Fader.xml"): assets/ and the generated assets.
class Resources {
 public:
  // Tests add tests/assets. Later folders win.
  static void AddFolder(const std::filesystem::path& folder);

  // Empty for a missing file, and for a path that would leave the folders.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  // The paths of all files under a folder ("" for all), sorted.
  static std::vector<std::string> List(std::string_view folder);

  // While one lives, Read on this thread also finds these files (path to contents), after the built-in ones.
  class Extra {
   public:
    explicit Extra(const std::map<std::string, std::string>& files);
    Extra(const Extra&) = delete;
    Extra& operator=(const Extra&) = delete;
    ~Extra();

   private:
    const std::map<std::string, std::string>* previous_;
  };
};

}  // namespace platform
