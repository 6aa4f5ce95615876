/*
 * Packs files into one checksummed string of bytes, opens such bytes again and turns the files in
 * them into textures, templates, clips, controllers and sounds. FromBytes checks and splits the
 * bytes, the constructor indexes the files by folded name without extension, and Find leads from
 * an asset's name to its file. Textures are kept per bundle and also tracked weakly across
 * bundles, while templates sit in one map that all bundles share. Both shared maps are keyed by
 * the file's name and the CRC of its contents, so the same file in another bundle finds what was
 * already made.
 */
#include "platform/scene/bundle.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/audio/sound_clip.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/render/gltf.h"
#include "platform/render/sprite.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/layout.h"

// The file: the signature, a version byte, the CRC-32 of the rest, and then each file's name and contents. Both come
// after their length. Numbers have 32 bits, the lowest byte first.
namespace platform {
namespace {

// It is part of what TakeHeader compares, so bytes with another version are refused just as
// damaged ones are.
constexpr char kVersion = 1;

// The number 300 becomes the bytes 44, 1, 0, 0.
void AppendNumber(std::string& bytes, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

std::optional<uint32_t> TakeNumber(std::string_view& bytes) {
  if (bytes.size() < 4) return std::nullopt;
  uint32_t number = 0;
  // Without the step through uint8_t, a byte above 127 could be widened as a negative char and set
  // all the higher bits.
  for (int i = 0; i < 4; ++i) number |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  bytes.remove_prefix(4);
  return number;
}

// The length is compared with what is left after it, so a block that claims more than there is
// gives nothing instead of reading past the end.
std::optional<std::string> TakeBlock(std::string_view& bytes) {
  const auto length = TakeNumber(bytes);
  if (!length || *length > bytes.size()) return std::nullopt;
  std::string block(bytes.substr(0, *length));
  bytes.remove_prefix(*length);
  return block;
}

uint32_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string Header() { return std::string(Bundle::kSignature) + kVersion; }

std::string AssetName(const std::string& file) { return std::filesystem::path(file).replace_extension().string(); }

// Changes only A to Z, whatever the locale, and leaves the bytes of other characters as they are.
// The index and the lookups must both use it, or names would not meet.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return folded;
}

// Downloaded data that makes no sense costs the asset, not the screen that asked for it.
template <class F>
std::invoke_result_t<F> OrNull(const std::string& file, F load) {
  try {
    return load();
  } catch (const std::exception& error) {
    LogError("The bundled file " + file + " cannot be loaded: " + error.what());
    return nullptr;
  }
}

// False unless the checksum in the header fits all that follows it.
bool TakeHeader(std::string_view& bytes) {
  if (!bytes.starts_with(Header())) return false;
  bytes.remove_prefix(Header().size());
  const auto checksum = TakeNumber(bytes);
  // TakeNumber has already removed the checksum, so the sum covers just the body. If fewer than
  // four bytes were left, the empty optional equals no number and the header is refused.
  return checksum == Checksum(bytes);
}

}  // namespace

// The map is walked in order of name, so equal files give equal bytes. A file "a" that contains
// "hi" adds 4 + 1 + 4 + 2 = 11 bytes to the body.
std::string Bundle::Pack(const Files& files) {
  std::string body;
  for (const auto& [name, contents] : files) {
    for (const std::string* block : {&name, &contents}) {
      AppendNumber(body, block->size());
      body += *block;
    }
  }
  std::string bytes = Header();
  AppendNumber(bytes, Checksum(body));
  return bytes + body;
}

Bundle::Files Bundle::ReadFolder(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
  }
  return files;
}

bool Bundle::IsWhole(std::string_view bytes) { return TakeHeader(bytes); }

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view bytes) {
  const std::string_view whole = bytes;
  if (!TakeHeader(bytes)) return nullptr;
  Files files;
  std::map<std::string, std::uint64_t> offsets;
  while (!bytes.empty()) {
    const auto name = TakeBlock(bytes);
    // Its contents follow their length.
    const std::uint64_t offset = static_cast<std::uint64_t>(bytes.data() - whole.data()) + 4;
    auto contents = TakeBlock(bytes);
    if (!name || !contents) return nullptr;
    // When a name occurs twice, the later file replaces the earlier one in both maps, so offset
    // and contents stay a pair.
    offsets[*name] = offset;
    files[*name] = std::move(*contents);
  }
  auto bundle = std::make_shared<Bundle>(std::move(files));
  bundle->offsets_ = std::move(offsets);
  return bundle;
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  try {
    auto opened = std::make_shared<const ReadOnlyFile>(file.string());
    std::shared_ptr<Bundle> bundle = FromBytes(opened->ReadAll());
    // Only here does a bundle get its file, which SoundFileOf needs. The offsets count from the
    // start of the same bytes.
    if (bundle) bundle->file_ = std::move(opened);
    return bundle;
  } catch (const FileError&) {
    return nullptr;
  }
}

// The index points into the entries of files_, whose places in a map do not change. Copying is
// forbidden because a copied index would point into the other bundle.
Bundle::Bundle(Files files) : files_(std::move(files)) {
  for (const auto& file : files_) by_name_.emplace(Folded(AssetName(file.first)), &file);
}

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& file : files_) names.push_back(AssetName(file.first));
  // Removes neighbours only, which relies on the map's order: "a.png" and "a.xml" stand side by
  // side and give "a" once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Files that share a name come in order of their full file names, not in the order of the
// extensions asked for: with "logo.jpg" and "logo.png", a texture is made from the first.
// Extensions are compared in their exact case.
const Bundle::Files::value_type* Bundle::Find(std::string_view name,
                                              std::initializer_list<std::string_view> extensions) const {
  for (auto [entry, end] = by_name_.equal_range(Folded(name)); entry != end; ++entry) {
    const auto fits = [&file = entry->second->first](std::string_view extension) { return file.ends_with(extension); };
    if (extensions.size() == 0 || std::ranges::any_of(extensions, fits)) return entry->second;
  }
  return nullptr;
}

std::size_t Bundle::bytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, contents] : files_) bytes += contents.size();
  return bytes;
}

std::string Bundle::Describe() const {
  return files_.empty() ? "empty" : files_.begin()->first + (files_.size() > 1 ? " and more" : "");
}

bool Bundle::Contains(std::string_view name) const { return Find(name, {}) != nullptr; }

std::optional<std::string> Bundle::LoadText(std::string_view name) const {
  const auto* file = Find(name, {});
  return file ? std::optional(file->second) : std::nullopt;
}

namespace {

// The pictures decoded from bundles that someone still holds, by file and contents: a bundle is opened again after
// others took its place, and a screen that named ahead a picture that it still showed, as the home its stadium on its
// way back, had a second one decoded beside it, which nothing showed and the black of the change waited for.
std::map<std::pair<std::string, uint32_t>, std::weak_ptr<Texture>>& LiveTextures() {
  static auto* live = new std::map<std::pair<std::string, uint32_t>, std::weak_ptr<Texture>>;
  return *live;
}
// Those let go of are forgotten once the list has doubled since.
std::size_t live_textures_pruned_at = 64;

}  // namespace

// Looks in this bundle, then among the textures still held elsewhere, and decodes only when both
// fail. `texture` refers to the slot in textures_, so assigning it also fills the cache; a null
// result leaves the slot empty and the next call tries again.
std::shared_ptr<Texture> Bundle::LoadTexture(std::string_view name) {
  const auto* file = Find(name, {".png", ".svg", ".jpg"});
  if (!file) return nullptr;
  std::shared_ptr<Texture>& texture = textures_[file->first];
  if (texture) return texture;
  auto& live = LiveTextures();
  std::weak_ptr<Texture>& held = live[{file->first, Checksum(file->second)}];
  if ((texture = held.lock())) return texture;
  if ((texture = Texture::DecodeInBackground(file->second))) {
    texture->name = AssetName(file->first);
    held = texture;
  }
  // Comes after the last use of `held`, whose entry may be erased here. The first sweep runs above
  // 128 entries; if 100 survive it, the next runs above 200.
  if (live.size() > 2 * live_textures_pruned_at) {
    std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
    live_textures_pruned_at = std::max<std::size_t>(live.size(), 64);
  }
  return texture;
}

void Bundle::ForgetUnusedTextures() {
  // A count of one is the bundle's own hold, and zero is a slot that was never filled. The weak
  // entries in LiveTextures do not count as holders.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<Sprite> Bundle::LoadSprite(std::string_view name) { return Sprite::Create(LoadTexture(name)); }

namespace {

// Bundles are opened over and over, and templates belong to the world: each distinct file is built only once.
std::map<std::pair<std::string, uint32_t>, Ref<Node>>& BuiltTemplates() {
  static auto* built = new std::map<std::pair<std::string, uint32_t>, Ref<Node>>;
  return *built;
}

// The variable exists so that its initializer registers the counter at start-up; the comma makes
// its value true. Templates are listed with a size of 0, and entries whose build failed are left
// out.
[[maybe_unused]] const bool bundles_counted =
    (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) {
       Memory::Holding bundles{.kind = "bundles"};
       Bundle::ForEachLive([&](const Bundle& bundle) { bundles.Add(bundle.Describe(), bundle.bytes()); });
       Memory::Holding templates{.kind = "bundled templates"};
       for (const auto& [file, root] : BuiltTemplates()) {
         if (root) templates.Add(file.first, 0);
       }
       holdings.push_back(std::move(bundles));
       holdings.push_back(std::move(templates));
     }),
     true);

}  // namespace

// A failed build leaves a null entry, so the next request builds again. The reference stays valid
// even if other entries are added meanwhile, as a map does not move its entries.
Ref<Node> Bundle::TemplateOf(const Files::value_type& file) const {
  Ref<Node>& root = BuiltTemplates()[{file.first, Checksum(file.second)}];
  if (root) return root;
  // Must live until the build is over, since it offers this bundle's files to the paths that a
  // layout names.
  const Resources::Extra neighbours(files_);
  const auto build = file.first.ends_with(".glb") ? LoadGltf : BuildTemplate;
  return root = OrNull(file.first, [&] { return build(file.second, file.first); });
}

Ref<Node> Bundle::LoadTemplate(std::string_view name) {
  const auto* file = Find(name, {".xml"});
  // Two searches, because a single one with both extensions would prefer "a.glb" to "a.xml" by
  // file name.
  if (!file) file = Find(name, {".glb"});
  return file ? TemplateOf(*file) : nullptr;
}

void Bundle::ForgetTemplate(std::string_view name) {
  const auto* file = Find(name, {".xml"});
  if (!file) file = Find(name, {".glb"});
  if (!file) return;
  const auto built = BuiltTemplates().find({file->first, Checksum(file->second)});
  if (built == BuiltTemplates().end()) return;
  // Holds the root past the erase, so that the shared map no longer lists the template while it is
  // destroyed.
  const Ref<Node> root = built->second;
  BuiltTemplates().erase(built);
  if (root) root->DestroyNow();
}

// Goes through the models in order of file name and builds those not built yet until one has the
// clip, so a name that none has builds them all. The clip's name must match exactly, unlike an
// asset's.
std::shared_ptr<const AnimationClip> Bundle::LoadClip(std::string_view name) {
  for (const auto& file : files_) {
    const Ref<Node> model = file.first.ends_with(".glb") ? TemplateOf(file) : nullptr;
    const Ref<ClipPlayer> player = model ? model->Get<ClipPlayer>() : nullptr;
    if (auto clip = player ? player->Clip(name) : nullptr) return clip;
  }
  return nullptr;
}

std::shared_ptr<AnimatorController> Bundle::LoadController(std::string_view name) {
  const auto* file = Find(name, {".anim"});
  if (!file) return nullptr;
  return OrNull(file->first, [&] {
    const auto clips = [this](std::string_view motion) { return LoadClip(motion); };
    auto controller = AnimatorController::Parse(file->second, file->first, {}, clips);
    controller->name = AssetName(file->first);
    return controller;
  });
}

std::shared_ptr<SoundClip> Bundle::LoadSound(std::string_view name) {
  const auto* file = Find(name, {".wav", ".ogg"});
  return file ? OrNull(file->first, [&] { return SoundClip::FromBytes(file->second, AssetName(file->first)); })
              : nullptr;
}

std::optional<SoundFile> Bundle::SoundFileOf(std::string_view name) const {
  const auto* file = Find(name, {".wav", ".ogg"});
  const auto offset = file ? offsets_.find(file->first) : offsets_.end();
  // A name without a file gives the end of offsets_ above, so this also keeps `file` from being
  // used when it is null.
  if (!file_ || offset == offsets_.end()) return std::nullopt;
  return SoundFile(file_, offset->second, file->second.size(), AssetName(file->first));
}

}  // namespace platform
