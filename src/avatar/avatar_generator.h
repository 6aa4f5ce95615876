#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/avatar_define.h"
#include "avatar/avatar_infomation.h"
#include "avatar/object_holder.h"
#include "platform/scene/component.h"

namespace platform {
class Material;
class SkinnedRenderer;
class Texture;
struct Shader;
}  // namespace platform

namespace PlayerAvatar {

class AvatarObject;

// The builder of footballer models: the queue of builds, and everything that their steps load and compose.
class AvatarGenerator : public platform::Component {
 public:
  using TexturePtr = std::shared_ptr<platform::Texture>;
  // The eyes, then the mouth.
  using FaceLookTextures = std::array<TexturePtr, 2>;

  struct ModelId {
    ModelId() = default;
    explicit ModelId(const AvatarInfomation& info)
        : hair(info.hairMesh), head(info.headMesh), body(info.bodyMesh), playerType(info.playerType) {}
    bool operator==(const ModelId&) const = default;

    int hair = 0;
    int head = 0;
    int body = 0;
    PlayerType playerType = PlayerType::FieldPlayer;
  };

  // The first material of each part in the merged renderer.
  struct MergeResult {
    int bodyMaterialTop = 0;
    int headMaterialTop = 0;
    int hairMaterialTop = 0;
  };

  static constexpr std::string_view NAME_PACK = "pack";
  static constexpr std::string_view HAIR_TEXTURE_NAME = "hair_{0:d3}_{1:d3}";
  static constexpr std::string_view BUNDLE_HAIR_FBX_NAME = "hair_{0:d4}";
  static constexpr std::string_view BUNDLE_HEAD_FBX_NAME = "head_{0:d4}";
  static constexpr std::string_view BUNDLE_BODY_TYPED_NAME = "body_{0:d4}_{1}";
  static constexpr std::string_view BUNDLE_BODY_OLD_NAME = "body_{0:d4}";
  // Of the skin and of the number, from the atlas's top left.
  static constexpr std::array<int, 2> TEX_POS_X = {192, AvatarDefine::NUMBER_TEX_POS_X};
  static constexpr std::array<int, 2> TEX_POS_Y = {0, AvatarDefine::NUMBER_TEX_POS_Y};
  static constexpr int KEEPER_NUMBER_COLLECT_X = -18;
  static constexpr int HALF_UNIFORM_NUMBER_SIZE_WIDTH = 12;
  static constexpr std::string_view LEGACY_COMMON_ASSETBUNDLE = "motion_legacy_common";
  static constexpr std::string_view PLAYER_PREFAB = "Player";
  static constexpr std::string_view HAIR_DUMMY_MODEL_PATH = "Common/Player/NothingDummy/hair_99999";
  static constexpr std::string_view HEAD_DUMMY_MODEL_PATH = "Common/Player/NothingDummy/head_99999";
  static constexpr int NORMAL_BODY_MODEL_ID = 0;

  static Ref<AvatarGenerator> Instance();

  // The object shares the description. Empty when the player template cannot be loaded.
  Ref<AvatarObject> Generate(const std::shared_ptr<AvatarInfomation>& avatarInfo, bool isAsync);
  void ForceGenerateAll();
  bool IsCompleted() const { return m_buildAsyncOrder.empty() && !m_buildAsyncObject; }
  // While it is off, the current build rests and no other starts.
  bool GenerateEnable() const { return enabled(); }
  void GenerateEnable(bool enable) { SetEnabled(enable); }
  platform::TaskHandle StartAsyncCoroutine(Task task) { return StartTask(std::move(task)); }
  void StopAsyncCoroutine(const platform::TaskHandle& task) { task.Stop(); }

  // Every loader gives nothing for what is missing.
  Ref<Node> LoadHairModel(int id);
  Ref<Node> LoadHeadModel(int id);
  Ref<Node> LoadBodyModel(int id, PlayerType type);
  TexturePtr LoadSkinTexture(const AvatarInfomation& info);
  TexturePtr LoadFaceTexture(const AvatarInfomation& info);
  TexturePtr LoadHairTexture(const AvatarInfomation& info);
  // Only 1 to 11 have whole textures.
  static TexturePtr LoadNumberTexture(const AvatarInfomation& info, bool useDigit);
  static TexturePtr LoadTexture(std::string_view name);
  // Lays the others over the first. Null when one is missing or of another size.
  static TexturePtr mergeTexture(const std::vector<TexturePtr>& layers);

  // The kit's atlas with the skin and the number stamped on it; without a number texture, the number is made of
  // digits. Avatars in one kit with one skin and number, such as a footballer on a ceremony's two stages and in the
  // match team beside them, wear one atlas while any of them is shown; a change of kit or number takes another, and
  // no atlas is changed once made.
  TexturePtr CreateAtlasBodyTexture(const TexturePtr& skin, const TexturePtr& number, const AvatarInfomation& info);
  MergeResult MergeMesh(const Ref<platform::SkinnedRenderer>& pack, const Ref<platform::SkinnedRenderer>& body,
                        const Ref<platform::SkinnedRenderer>& head, const Ref<platform::SkinnedRenderer>& hair,
                        bool useOriginalBody);

  // The engine loads each of these once and keeps it.
  static const platform::Shader& HeadShader();
  static const platform::Shader& BodyShader();
  static std::shared_ptr<platform::Material> HairMaterial();
  static std::shared_ptr<platform::Material> FaceLookMaterial();
  static Ref<Node> HairDummyModel();
  static Ref<Node> HeadDummyModel();
  static TexturePtr HairDummyTexture();
  static TexturePtr FaceDummyTexture() { return HairDummyTexture(); }
  const FaceLookTextures& FaceLookTextureSmile();
  const FaceLookTextures& FaceLookTextureSad();

  // Six names, each empty when no bundle covers its id. None for an unknown footballer.
  static std::vector<std::string> AssetBundlesForAvatar(int64_t footballer_id);
  static std::vector<std::string> AssetBundlesForInitialClubCustomization();

  void OnEnable() override;
  void OnLateStep() override;
  void OnDisable() override { StopAllTasks(); }

 private:
  static constexpr Color m_defaultMaterialColor = Color::FromBytes(128, 128, 128);
  static inline Ref<AvatarGenerator> s_instance;

  std::deque<Ref<AvatarObject>> m_buildAsyncOrder;
  Ref<AvatarObject> m_buildAsyncObject;
  ObjectHolder m_bodyAssetHolder{2};
  Ref<Node> m_playerPrefab;
  FaceLookTextures m_faceLookTextureSmile;
  FaceLookTextures m_faceLookTextureSad;
  // The faces that some avatar wears, by the names of their layers.
  std::map<std::string, std::weak_ptr<platform::Texture>> m_mergedFaces;
  // The atlases that some avatar wears, with what each was composed of. A picture is known by its owner, so that
  // one made where another was is not taken for it.
  struct ComposedAtlas {
    BodyPixels kit;
    std::weak_ptr<platform::Texture> skin;
    std::vector<std::weak_ptr<platform::Texture>> figures;
    PlayerType playerType = PlayerType::FieldPlayer;
    std::weak_ptr<platform::Texture> atlas;
  };
  std::vector<ComposedAtlas> m_atlases;
  // The skins and figures that atlases are stamped with, enlarged to the atlas's scale, by what they were made of.
  // Its pixels are read on worker threads as an atlas is composed again, so no texture holds them.
  struct StampPixels {
    int width = 0, height = 0;
    std::vector<platform::Pixel> pixels;
  };
  struct Stamp {
    std::weak_ptr<platform::Texture> source;
    std::shared_ptr<const StampPixels> enlarged;
  };
  std::vector<Stamp> m_stamps;
  // The copy of `picture` at `scale` that atlases are stamped with, shared while any atlas holds it.
  std::shared_ptr<const StampPixels> EnlargedStamp(const TexturePtr& picture, int scale);
};

}  // namespace PlayerAvatar
