#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/memory.h"
#include "platform/scene/node.h"

namespace platform {

class ReadOnlyFile;
class SoundClip;
class SoundFile;
class Texture;
struct AnimationClip;
struct AnimatorController;
struct Sprite;

// A downloadable archive of assets. An asset is a file, asked for by its name without the extension, in any case.
// What has been loaded from a bundle outlives it. A missing or damaged asset loads as null.
class Bundle : public Counted<Bundle> {
 public:
  // Every bundle file begins with it.
  static constexpr std::string_view kSignature = "KELOPAK";
  static constexpr std::string_view kUrlExtension = ".kelopak";

  // File name, with its extension, to contents.
  using Files = std::map<std::string, std::string>;
  static std::string Pack(const Files& files);
  // The files under a bundle's source folder.
  static Files ReadFolder(const std::filesystem::path& folder);

  // Checks the signature and the checksum without unpacking anything.
  static bool IsWhole(std::string_view bytes);
  // Null for anything but a whole, undamaged bundle. Safe on any thread.
  static std::shared_ptr<Bundle> FromBytes(std::string_view bytes);
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
  explicit Bundle(Files files);
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view name) const;
  // What its files take, and the name of the first of them, for reports of memory.
  std::size_t bytes() const;
  std::string Describe() const;

  // ".png", ".svg" or ".jpg". The bundle keeps what it decoded, for the next who asks.
  std::shared_ptr<Texture> LoadTexture(std::string_view name);
  // Lets go of the decoded pictures that nobody else holds: for a bundle kept open when the scenes that used them go.
  void ForgetUnusedTextures();
  std::shared_ptr<Sprite> LoadSprite(std::string_view name);
  // ".xml" or ".glb". A layout's resource paths also find the files of this bundle. The template is built once and
  // kept, for every bundle that holds the same file, until it is forgotten.
  Ref<Node> LoadTemplate(std::string_view name);
  // Lets go of that template, for one of which only a copy is ever shown at a time: what the copies share with it stays
  // theirs, and the rest goes with it.
  void ForgetTemplate(std::string_view name);
  // The clip of that name in any of its ".glb" files.
  std::shared_ptr<const AnimationClip> LoadClip(std::string_view name);
  // ".anim". Its motions are looked up with LoadClip.
  std::shared_ptr<AnimatorController> LoadController(std::string_view name);
  // ".wav" or ".ogg".
  std::shared_ptr<SoundClip> LoadSound(std::string_view name);
  // The same sound, to be read from the bundle's file and decoded when it is wanted, so that nothing of it is held
  // until then. Only for a bundle opened from a file, which it keeps open; none for one made from bytes.
  std::optional<SoundFile> SoundFileOf(std::string_view name) const;
  // The contents of a file of any kind.
  std::optional<std::string> LoadText(std::string_view name) const;

 private:
  // Without extensions, a file of any kind.
  const Files::value_type* Find(std::string_view name, std::initializer_list<std::string_view> extensions) const;

  Ref<Node> TemplateOf(const Files::value_type& file) const;

  Files files_;
  // Where each file's contents lie in the bundle's file, for those opened from one.
  std::shared_ptr<const ReadOnlyFile> file_;
  std::map<std::string, std::uint64_t> offsets_;
  std::multimap<std::string, const Files::value_type*> by_name_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace platform
