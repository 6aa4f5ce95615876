// The layers of src/layers.txt only look down: a file that includes a header of a higher layer, a feature's header that
// includes another feature's, or a .cpp that implements a header of a lower layer (it bears the header's name) fails
// with its file and line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  std::string path;  // Under src/, such as "modes/cup".
  size_t layer = 0;
};

struct Layers {
  std::vector<std::string> names;
  std::vector<Folder> folders;

  // The longest folder that holds the file, or null for a file at the top of src/.
  const Folder* FolderOf(const std::string& file) const {
    const Folder* found = nullptr;
    for (const Folder& folder : folders) {
      if (file.starts_with(folder.path + "/") && (!found || folder.path.size() > found->path.size())) found = &folder;
    }
    return found;
  }
  bool IsFeature(const Folder& folder) const { return folder.layer + 1 == names.size(); }
};

Layers ReadLayers() {
  Layers layers;
  std::ifstream in("src/layers.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("#")) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) throw std::runtime_error("src/layers.txt: a line without a layer's name: " + line);
    layers.names.push_back(line.substr(0, colon));
    for (const std::string& folder : platform::Split(line.substr(colon + 1), ' ', false))
      layers.folders.push_back({folder, layers.names.size() - 1});
  }
  return layers;
}

// The header of `#include "header"`, or empty.
std::string IncludedHeader(const std::string& line) {
  constexpr std::string_view kInclude = "#include \"";
  if (!line.starts_with(kInclude)) return {};
  const auto end = line.find('"', kInclude.size());
  return end == std::string::npos ? std::string() : line.substr(kInclude.size(), end - kInclude.size());
}

TEST(Layers, NoFileIncludesAHeaderOfAHigherLayerOrAFeatureHeaderAnotherFeatures) {
  const Layers layers = ReadLayers();
  ASSERT_GE(layers.names.size(), 2u);
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator("src")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string file = entry.path().lexically_relative("src").generic_string();
    const Folder* from = layers.FolderOf(file);
    if (!from) {
      if (file.find('/') != std::string::npos) faults.push_back("src/" + file + ": its folder is in no layer");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string header = IncludedHeader(line);
      if (header.empty()) continue;
      const Folder* to = layers.FolderOf(header);
      if (!to || !fs::exists("src/" + header)) continue;
      std::string fault;
      if (to->layer > from->layer) {
        fault = "a header of the layer " + layers.names[to->layer];
      } else if (extension == ".cpp" && to->layer < from->layer && fs::path(header).stem() == entry.path().stem()) {
        // A .cpp named after its header is that header's implementation, which belongs in the header's own layer.
        fault = "a header of the layer " + layers.names[to->layer] + " that this file implements, outside that layer";
      } else if (extension == ".h" && layers.IsFeature(*from) && layers.IsFeature(*to) && to != from) {
        fault = "a header of another feature, which only a .cpp may include";
      }
      if (fault.empty()) continue;
      faults.push_back("src/" + file + ":" + std::to_string(number) + " includes " + header + ", " + fault);
    }
  }
  EXPECT_TRUE(faults.empty()) << platform::Join(faults, "\n");
}

}  // namespace
