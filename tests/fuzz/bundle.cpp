// Downloaded bundles: the bytes after the header, whose checksum is made to fit, so that the files and every kind of
// asset in them are read. A first byte of 0 keeps the checksum that the bytes bring.

#include <zlib.h>

#include <string>

#include "platform/scene/bundle.h"
#include "platform/scene/world.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

constexpr size_t kHeaderSize = platform::Bundle::kSignature.size() + 1 + 4;

}  // namespace

std::map<std::string, std::string> Seeds() {
  namespace fs = std::filesystem;
  constexpr size_t kLargestSeed = 1 << 16;
  std::map<std::string, std::string> seeds;
  for (const auto& entry : fs::directory_iterator(platform::SourceFolder() / "content/bundles")) {
    if (!entry.is_directory()) continue;
    const std::string bytes = platform::Bundle::Pack(platform::Bundle::ReadFolder(entry.path()));
    if (bytes.size() <= kLargestSeed) seeds[entry.path().filename()] = "\1" + bytes.substr(kHeaderSize);
  }
  seeds["layout"] = "\1" + platform::Bundle::Pack({{"Sign.xml", R"(<node><Image sprite="Dot"/></node>)"},
                                                   {"Dot.svg", R"(<svg width="4" height="2"/>)"}})
                               .substr(kHeaderSize);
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
      bundle->LoadTexture(name);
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
