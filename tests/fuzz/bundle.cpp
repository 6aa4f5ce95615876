// Downloaded bundles: the bytes after the header, whose checksum is made to fit, so that the files and every kind of
// asset in them are read. A first byte of 0 keeps the checksum that the bytes bring.

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/scene/world.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

constexpr size_t kHeaderSize = platform::Bundle::kSignature.size() + 1 + 4;

void AppendNumber(std::string& bytes, uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void AppendFloats(std::string& bytes, std::initializer_list<float> numbers) {
  for (const float number : numbers) AppendNumber(bytes, std::bit_cast<uint32_t>(number));
}

// A binary glTF file with one node and a clip "Nod" that turns it between two keys.
std::string MotionFile() {
  std::string json =
      R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Head"}],)"
      R"( "buffers": [{"byteLength": 40}], "bufferViews": [{"buffer": 0, "byteLength": 8},)"
      R"( {"buffer": 0, "byteOffset": 8, "byteLength": 32}], "accessors": [{"bufferView": 0,)"
      R"( "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},)"
      R"( {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC4"}], "animations": [{)"
      R"("name": "Nod", "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],)"
      R"( "samplers": [{"input": 0, "output": 1}]}]})";
  json.resize((json.size() + 3) / 4 * 4, ' ');
  std::string keys;
  AppendFloats(keys, {0, 1, 0, 0, 0, 1, 0.6f, 0, 0, 0.8f});
  std::string file = "glTF";
  AppendNumber(file, 2);
  AppendNumber(file, static_cast<uint32_t>(12 + 8 + json.size() + 8 + keys.size()));
  AppendNumber(file, static_cast<uint32_t>(json.size()));
  file += "JSON" + json;
  AppendNumber(file, static_cast<uint32_t>(keys.size()));
  return file + "BIN" + '\0' + keys;
}

}  // namespace

std::map<std::string, std::string> Seeds() {
  namespace fs = std::filesystem;
  constexpr size_t kLargestSeed = 1 << 16;
  const auto seed = [](const platform::Bundle::Files& files) {
    return "\1" + platform::Bundle::Pack(files).substr(kHeaderSize);
  };
  std::map<std::string, std::string> seeds;
  for (const auto& entry : fs::directory_iterator(platform::SourceFolder() / "content/bundles")) {
    if (!entry.is_directory()) continue;
    const platform::Bundle::Files files = platform::Bundle::ReadFolder(entry.path());
    if (platform::Bundle::Pack(files).size() <= kLargestSeed) seeds[entry.path().filename()] = seed(files);
  }
  seeds["layout"] = seed({{"Sign.xml", R"(<node><style name="wide" width="40"/><define tag="dot" params="size=4">)"
                                       R"(<node style="wide" height="$size"><Image sprite="Dot"/></node></define>)"
                                       R"(<dot repeat="3" name="dot{i}" size="8"/><include src="Sign2"/></node>)"},
                          {"Sign2.xml", R"(<node><node name="inner"><Image sprite="Dot"/></node></node>)"},
                          {"Dot.svg", R"(<svg width="4" height="2"/>)"}});

  // The shipped sources are drawings; the generated bundles hold the other kinds: the smallest file of each.
  std::map<std::string, fs::path> smallest;
  for (const auto& entry : fs::recursive_directory_iterator(platform::GeneratedFolder() / "bundles")) {
    if (!entry.is_regular_file()) continue;
    fs::path& known = smallest[entry.path().extension().string()];
    if (known.empty() || entry.file_size() < fs::file_size(known)) known = entry.path();
  }
  platform::Bundle::Files kinds;
  for (const char* extension : {".png", ".jpg", ".glb", ".wav", ".ogg"}) {
    if (smallest.contains(extension)) kinds[smallest[extension].filename()] = platform::ReadFile(smallest[extension]);
  }
  seeds["kinds"] = seed(kinds);
  // The generated motions are large, so a controller comes with a motion of one key pair of its own.
  seeds["controller"] = seed({{"Pose.anim", R"(<animator default="Pose"><state name="Pose" motion="Nod"/></animator>)"},
                              {"Motions.glb", MotionFile()}});
  return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(fuzz::Bytes(data + 1, size - 1));
  if (data[0] != 0) {
    // Pack writes the header of an empty bundle; its checksum is replaced by that of these bytes.
    std::string header = platform::Bundle::Pack({}).substr(0, fuzz::kHeaderSize - 4);
    const uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(checksum >> shift);
    bytes = header + bytes;
  }
  if (const std::shared_ptr<platform::Bundle> bundle = platform::Bundle::FromBytes(bytes)) {
    for (const std::string& name : bundle->AssetNames()) {
      if (const auto text = bundle->LoadText(name)) fuzz::Touch(*text);
      // A picture decoded in the background is waited for, so that its decoding belongs to this input.
      if (const auto texture = bundle->LoadTexture(name)) texture->pixels();
      bundle->LoadSprite(name);
      bundle->LoadTemplate(name);
      bundle->LoadClip(name);
      bundle->LoadController(name);
      bundle->LoadSound(name);
    }
  }
  platform::World::Reset();
  return 0;
}
