/*
 * Turns avatar descriptions into footballer models and supplies the meshes, textures and materials
 * their build steps ask for. Generate clones one player template and builds it at once or queues
 * it, and OnLateStep then starts queued builds one at a time. Loaders turn an id into a bundle
 * name and an asset name, and a missing piece travels back as null. Merged faces, body atlases and
 * enlarged stamps are remembered so that avatars that look alike share them; faces and atlases are
 * held weakly, so they last as long as something else holds them.
 */
#include "avatar/avatar_generator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "avatar/avatar_object.h"
#include "avatar/club_info_client.h"
#include "avatar/club_info_design_select_window.h"
#include "core/common_object.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "platform/base/format.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/bundle.h"
#include "platform/scene/layout.h"

namespace PlayerAvatar {
namespace {

using platform::Format;
using platform::SkinnedRenderer;
using platform::Texture;
using ModelType = AssetBundleData::MODEL_TYPE;
using TexturePtr = AvatarGenerator::TexturePtr;

constexpr int kLargestWholeNumber = 11;

// Empty when there is none; a registry row with a broken range counts as none.
std::string BundleName(ModelType type, int id) {
  try {
    return AssetBundleDataManager::GetAssetModelName(type, id);
  } catch (const std::exception&) {
    return {};
  }
}

// An empty name, which is what BundleName gives for an id without a bundle, ends here as null, so
// the loader is never asked for it.
std::shared_ptr<platform::Bundle> OpenBundle(const std::string& name) {
  return name.empty() ? nullptr : AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(name);
}

Ref<Node> BundledModel(const std::string& bundle_name, std::string_view asset) {
  const auto bundle = OpenBundle(bundle_name);
  return bundle ? bundle->LoadTemplate(asset) : nullptr;
}

TexturePtr BundledTexture(ModelType type, int id, std::string_view asset) {
  const auto bundle = OpenBundle(BundleName(type, id));
  return bundle ? bundle->LoadTexture(asset) : nullptr;
}

// The arguments have fixed places: 0 is the design, 1 the colour, 2 the uniform number. Each
// format picks the ones it needs.
std::string PartName(std::string_view format, BodyPart part, const AvatarInfomation& info) {
  return Format(format, info.Design(part), info.ColorOf(part), info.uniformNumber);
}

// The units first.
std::vector<TexturePtr> DigitTextures(AvatarInfomation info) {
  std::vector<TexturePtr> digits;
  // For 23 this loads digit 3, then digit 2. The check comes after the push, so 0 still gives one
  // digit. The description was taken by value because its number is overwritten with each digit in
  // turn.
  for (int rest = info.uniformNumber;; rest /= 10) {
    info.uniformNumber = rest % 10;
    digits.push_back(AvatarGenerator::LoadNumberTexture(info, true));
    if (rest <= 9) return digits;
  }
}

// Loads each texture at first use. A slot whose load failed stays empty and is tried again at the
// next call.
const AvatarGenerator::FaceLookTextures& Filled(AvatarGenerator::FaceLookTextures& pair, std::string_view eye,
                                                std::string_view mouth) {
  if (!pair[0]) pair[0] = Texture::Load(eye);
  if (!pair[1]) pair[1] = Texture::Load(mouth);
  return pair;
}

}  // namespace

Ref<AvatarGenerator> AvatarGenerator::Instance() {
  if (!s_instance) {
    s_instance = Node::Create("AvatarGenerator")->Add<AvatarGenerator>();
    CommonObject::Attach(s_instance->node());
  }
  return s_instance;
}

Ref<AvatarObject> AvatarGenerator::Generate(const std::shared_ptr<AvatarInfomation>& avatarInfo, bool isAsync) {
  // The template is kept once it has loaded. After a failed load the member stays empty, so the
  // next call tries again.
  if (!m_playerPrefab) m_playerPrefab = BundledModel(std::string(LEGACY_COMMON_ASSETBUNDLE), PLAYER_PREFAB);
  if (!m_playerPrefab || !avatarInfo) return nullptr;
  const Ref<AvatarObject> object = m_playerPrefab->Clone()->Add<AvatarObject>();
  // The description is handed over before the object is queued or built, since both ways of
  // building start from an object that is set up.
  object->Setup(avatarInfo);
  if (isAsync) {
    m_buildAsyncOrder.push_back(object);
  } else {
    object->BuildModel();
  }
  return object;
}

// Disabling stops every task of this component, the running build's among them, so that build has
// to ask for its coroutine again when the component comes back.
void AvatarGenerator::OnEnable() {
  if (m_buildAsyncObject) m_buildAsyncObject->RequestStartAsyncCoroutine(this);
}

// A finished build is let go first, so the next one can start in the same step. The loop ends as
// soon as one build has been started.
void AvatarGenerator::OnLateStep() {
  if (m_buildAsyncObject && m_buildAsyncObject->IsBuilt()) m_buildAsyncObject = nullptr;
  while (!m_buildAsyncObject && !m_buildAsyncOrder.empty()) {
    const Ref<AvatarObject> next = m_buildAsyncOrder.front();
    m_buildAsyncOrder.pop_front();
    // An object may have gone, or been built by another route, while it waited; it is dropped and
    // the next one gets its turn.
    if (!next || next->IsBuilt()) continue;
    m_buildAsyncObject = next;
    next->BuildModelAsync();
  }
}

// Builds everything that is still waiting before it returns, the interrupted build first.
void AvatarGenerator::ForceGenerateAll() {
  // With no build running this puts an empty reference at the front, which the check in the loop
  // passes over.
  m_buildAsyncOrder.push_front(std::exchange(m_buildAsyncObject, nullptr));
  // The queue is emptied before the first build, so the loop walks a list of its own and anything
  // queued meanwhile goes into the member without disturbing it.
  for (const Ref<AvatarObject>& object : std::exchange(m_buildAsyncOrder, {})) {
    if (object) object->BuildModel();
  }
}

Ref<Node> AvatarGenerator::LoadHairModel(int id) {
  return BundledModel(BundleName(ModelType::HAIR_MODEL, id), Format(BUNDLE_HAIR_FBX_NAME, id));
}

Ref<Node> AvatarGenerator::LoadHeadModel(int id) {
  return BundledModel(BundleName(ModelType::HEAD_MODEL, id), Format(BUNDLE_HEAD_FBX_NAME, id));
}

Ref<Node> AvatarGenerator::LoadBodyModel(int id, PlayerType type) {
  const int type_number = static_cast<int>(type);
  // Only the normal body is put into the holder below, so other ids are loaded again at each call.
  Ref<Node> model = m_bodyAssetHolder.GetObject(id, type_number, 0);
  if (model) return model;
  const std::string bundle = BundleName(ModelType::BODY_MODEL, id);
  model = BundledModel(bundle, Format(BUNDLE_BODY_TYPED_NAME, id, type_number));
  // The older asset name carries the type alone; the id has already chosen the bundle. For id 3
  // and type 1 the names tried are body_0003_1 and then body_0001.
  if (!model) model = BundledModel(bundle, Format(BUNDLE_BODY_OLD_NAME, type_number));
  if (model && id == NORMAL_BODY_MODEL_ID) m_bodyAssetHolder.AddObject(model, id, type_number, 0);
  return model;
}

// Skin bundles are ranged by number design, not by skin.
TexturePtr AvatarGenerator::LoadSkinTexture(const AvatarInfomation& info) {
  // Two ids are at work: the number design picks the bundle, while the asset name inside it comes
  // from the skin's own design and colour.
  const std::string_view format = PlayerAttributeExtensions::GetNameFormat(BodyPart::Skin, info.playerType);
  return BundledTexture(ModelType::SKIN_TEXTURE, info.Design(BodyPart::Number), PartName(format, BodyPart::Skin, info));
}

TexturePtr AvatarGenerator::LoadFaceTexture(const AvatarInfomation& info) {
  // Any id but 0 names one finished picture of the whole face, and the ids of the single face
  // parts are then ignored.
  if (info.face_all_id != 0) {
    return BundledTexture(ModelType::FACEALL_TEXTURE, info.face_all_id, Format("face_all_{0:d4}", info.face_all_id));
  }
  std::vector<std::string> names;
  std::string key;
  for (size_t i = 0; i < AvatarInfomation::kFaceParts; ++i) {
    const auto part = static_cast<FacePart>(i);
    names.push_back(Format(NameFormatAttributeExtensions::GetNameFormat(part), info.Face(part)));
    // The line break keeps neighbouring names apart, so that two different lists of layers cannot
    // join into the same key.
    key.append(names.back()).push_back('\n');
  }
  // A face that is shown already is shown again: a footballer standing in two places at once wears one texture, and
  // his layers are not read again.
  std::erase_if(m_mergedFaces, [](const auto& entry) { return entry.second.expired(); });
  // Looking up an unknown key adds an empty entry. If the merge then fails, that entry counts as
  // expired and is swept out by the next call.
  if (TexturePtr shown = m_mergedFaces[key].lock()) return shown;
  std::vector<TexturePtr> layers;
  for (const std::string& name : names) layers.push_back(LoadTexture(name));
  TexturePtr merged = mergeTexture(layers);
  // Only a weak reference is stored, so the map never keeps a face alive after the last avatar has
  // dropped it.
  if (merged) m_mergedFaces[key] = merged;
  return merged;
}

TexturePtr AvatarGenerator::LoadHairTexture(const AvatarInfomation& info) {
  return BundledTexture(ModelType::HAIR_TEXTURE, info.hairTexture,
                        Format(HAIR_TEXTURE_NAME, info.hairTexture, info.hairColor));
}

TexturePtr AvatarGenerator::LoadNumberTexture(const AvatarInfomation& info, bool useDigit) {
  // 0 is refused as a whole number but needed as a digit, as in 10. Above 11 the answer is null,
  // which makes CreateAtlasBodyTexture put the number together from digits.
  if ((info.uniformNumber == 0 && !useDigit) || info.uniformNumber > kLargestWholeNumber) return nullptr;
  std::string format(PlayerAttributeExtensions::GetNameFormat(BodyPart::Number, info.playerType));
  // The last "number" in the format becomes "digit_number". The format must contain that word, or
  // the insert throws std::out_of_range.
  if (useDigit) format.insert(format.rfind("number"), "digit_");
  return LoadTexture(PartName(format, BodyPart::Number, info));
}

TexturePtr AvatarGenerator::LoadTexture(std::string_view name) {
  return Texture::Load(std::string(AvatarDefine::RESOURCE_TEXTURE_PATH).append(name));
}

TexturePtr AvatarGenerator::mergeTexture(const std::vector<TexturePtr>& layers) {
  const auto unfit = [&](const TexturePtr& layer) { return !layer || layer->size() != layers[0]->size(); };
  // The order of the checks matters: an empty list is caught before layers[0] is touched, and a
  // null first layer stops the search before any other layer is compared with its size.
  if (layers.empty() || std::ranges::any_of(layers, unfit)) return nullptr;
  // The first layer's pixels are copied into a new texture, so the loaded layer stays as it was
  // for other faces that use it. Later layers cover earlier ones.
  const auto merged = std::make_shared<Texture>(layers[0]->width(), layers[0]->height(), layers[0]->pixels());
  for (size_t i = 1; i < layers.size(); ++i) merged->Overlay(*layers[i], 0, 0, Texture::Mix::Blend);
  return merged;
}

TexturePtr AvatarGenerator::CreateAtlasBodyTexture(const TexturePtr& skin, const TexturePtr& number,
                                                   const AvatarInfomation& info) {
  const std::vector<TexturePtr> figures = number ? std::vector{number} : DigitTextures(info);
  // Compares ownership, not addresses. Two empty pointers count as the same, so an atlas made
  // without a skin, or with a digit missing, is found again too.
  const auto same = [](const std::weak_ptr<Texture>& known, const TexturePtr& picture) {
    return !known.owner_before(picture) && !picture.owner_before(known);
  };
  std::erase_if(m_atlases, [](const ComposedAtlas& composed) { return composed.atlas.expired(); });
  for (const ComposedAtlas& composed : m_atlases) {
    // Kits are compared by address, which works because BodyPixels keeps equal pixels in one
    // shared vector. The player type counts as well, since a keeper's number sits elsewhere.
    if (&*composed.kit == &*info.bodyTextureArray && same(composed.skin, skin) &&
        std::ranges::equal(composed.figures, figures, same) && composed.playerType == info.playerType) {
      return composed.atlas.lock();
    }
  }
  // Positions count in the places of the body pixels, each of them `kScale` pixels across. The skin and the figures
  // are stamped as copies at that scale, shared by the atlases that wear them, so that an atlas that gave back its
  // pixels while no frame drew it is composed again the same, on a worker thread.
  constexpr int kScale = GameStateManager::BODY_ATLAS_SCALE;
  constexpr int kSide = AvatarDefine::ATLAS_PIX_LENGTH * kScale;
  struct Stamped {
    std::shared_ptr<const StampPixels> picture;
    int x = 0, y = 0;
  };
  std::vector<Stamped> stamps;
  // Turns a place measured from the top into a lowest row counted from the bottom. At scale 2, a
  // picture 10 high placed at y 5 is 20 high when enlarged and starts at row kSide - 10 - 20.
  const auto stamp = [&](const TexturePtr& texture, int x, int y) {
    if (!texture) return;
    std::shared_ptr<const StampPixels> enlarged = EnlargedStamp(texture, kScale);
    const int top = kSide - y * kScale - enlarged->height;
    stamps.push_back({std::move(enlarged), x * kScale, top});
  };
  // The skin goes first, so the figures cover it wherever the two overlap.
  stamp(skin, TEX_POS_X[0], TEX_POS_Y[0]);
  // The units land left of the tens: the bodies show this part of the atlas mirrored.
  int x = TEX_POS_X[1] + (info.playerType == PlayerType::GoalKeeper ? KEEPER_NUMBER_COLLECT_X : 0);
  // For 23 on a field player, the 3 lands at TEX_POS_X[1] and the 2 twelve places to its right; a
  // keeper's figures start 18 places further left. A missing digit stamps nothing but still takes
  // up its width.
  for (const TexturePtr& figure : figures) {
    stamp(figure, x, TEX_POS_Y[1]);
    x += HALF_UNIFORM_NUMBER_SIZE_WIDTH;
  }
  // Each pixel of a stamp with any alpha is copied, rows from the bottom, and what falls outside is cut off.
  const auto compose = [kit = info.bodyTextureArray, stamps = std::move(stamps)] {
    // Works on a copy, because the kit's vector is shared with other avatars. The function
    // captures the kit and the stamps by value and nothing of this object, so it can run again
    // after this call has returned.
    std::vector<platform::Pixel> pixels = *kit;
    // Brings a kit of any other length, an empty one included, to the full size, so that the
    // indexes below stay in range.
    pixels.resize(kSide * kSide);
    for (const auto& [picture, left, bottom] : stamps) {
      // With a bottom of -3 the first row read is 3, which lands on atlas row 0; the columns are
      // clipped the same way.
      for (int row = std::max(0, -bottom); row < std::min(picture->height, kSide - bottom); ++row) {
        for (int column = std::max(0, -left); column < std::min(picture->width, kSide - left); ++column) {
          const platform::Pixel from = picture->pixels[static_cast<size_t>(row) * picture->width + column];
          if (from.a != 0) pixels[static_cast<size_t>(bottom + row) * kSide + left + column] = from;
        }
      }
    }
    return pixels;
  };
  const auto atlas = Texture::Composed(kSide, kSide, compose);
  atlas->mipmaps = true;  // So that a kit far from the camera does not shimmer.
  // Skin, figures and atlas are held weakly. The kit is held fully, until a later call finds the
  // atlas expired and drops the entry. Once the skin texture is freed, a reloaded one has a new
  // owner and gets a new atlas.
  m_atlases.push_back({info.bodyTextureArray, skin, {figures.begin(), figures.end()}, info.playerType, atlas});
  return atlas;
}

std::shared_ptr<const AvatarGenerator::StampPixels> AvatarGenerator::EnlargedStamp(const TexturePtr& picture,
                                                                                   int scale) {
  // A count of 1 means that only this list still holds the copy. A copy just handed out is held by
  // its caller too, so stamping the figures does not drop the skin stamped before them.
  std::erase_if(m_stamps, [](const Stamp& known) { return known.source.expired() || known.enlarged.use_count() == 1; });
  for (const Stamp& known : m_stamps) {
    if (!known.source.owner_before(picture) && !picture.owner_before(known.source)) return known.enlarged;
  }
  std::shared_ptr<Texture> made;
  const Texture& enlarged = GameStateManager::Enlarged(*picture, scale, made);
  // The pixels are copied out while `picture` and `made` are both alive, so the result depends on
  // neither texture.
  auto copied = std::make_shared<const StampPixels>(enlarged.width(), enlarged.height(), enlarged.pixels());
  m_stamps.push_back({picture, copied});
  return copied;
}

AvatarGenerator::MergeResult AvatarGenerator::MergeMesh(const Ref<SkinnedRenderer>& pack,
                                                        const Ref<SkinnedRenderer>& body,
                                                        const Ref<SkinnedRenderer>& head,
                                                        const Ref<SkinnedRenderer>& hair, bool useOriginalBody) {
  // Materials lie in the order body, head, hair. With two for the body and one for the head, the
  // tops are 0, 2 and 3.
  const auto head_top = static_cast<int>(body->materials.size());
  const MergeResult result{0, head_top, head_top + static_cast<int>(head->materials.size())};
  std::vector<platform::Mesh::PartOf> entries;
  // The lists are filled by appending, so what an earlier merge left has to go first.
  pack->bones.clear();
  pack->materials.clear();
  // This order has to match the tops computed above.
  for (const Ref<SkinnedRenderer>& part : {body, head, hair}) {
    // Each bone is looked up by name under the pack's root, so the merged mesh follows the pack's
    // skeleton and not the one its part came with.
    std::vector<Ref<Node>> bones;
    for (const Ref<Node>& bone : part->bones)
      bones.push_back(Utility::SearchTransformInChildren(pack->root_bone, bone->name));
    pack->materials.insert(pack->materials.end(), part->materials.begin(), part->materials.end());
    // A part without a mesh adds no entries and no bones, but its materials are already in the
    // list, so the tops stay right.
    for (size_t i = 0; part->mesh && i < part->mesh->data().parts.size(); ++i) {
      entries.push_back({part->mesh, i});
      // The bones are added once for each entry, to keep both lists in step: a mesh of two parts
      // with 20 bones adds 40.
      pack->bones.insert(pack->bones.end(), bones.begin(), bones.end());
    }
  }
  pack->mesh = platform::Mesh::Combine("MergeMesh", entries);
  // The hair must have brought at least one material; without it this index is the list's size and
  // at() throws.
  pack->materials.at(result.hairMaterialTop) = HairMaterial();
  pack->node()->name = NAME_PACK;
  if (platform::Environment::Current().real_time_shadows) {
    pack->casts_shadows = true;
    pack->receives_shadows = false;
  }
  const auto restyle = [&](int slot, const platform::Shader& shader) {
    pack->OwnMaterial(slot)->SetShader(shader);
    pack->OwnMaterial(slot)->SetColor(m_defaultMaterialColor);
  };
  // With the original body, its material keeps the shader and colour it came with. The head is
  // restyled in both cases.
  if (!useOriginalBody) restyle(result.bodyMaterialTop, BodyShader());
  restyle(result.headMaterialTop, HeadShader());
  return result;
}

const platform::Shader& AvatarGenerator::HeadShader() {
  return *platform::Shader::Find(AvatarDefine::HEAD_SHADER_NAME);
}

const platform::Shader& AvatarGenerator::BodyShader() {
  return *platform::Shader::Find(AvatarDefine::BODY_SHADER_NAME);
}

std::shared_ptr<platform::Material> AvatarGenerator::HairMaterial() {
  return platform::Material::Load(AvatarDefine::HAIR_MATERIAL_PATH);
}

std::shared_ptr<platform::Material> AvatarGenerator::FaceLookMaterial() {
  return platform::Material::Load(AvatarDefine::FACE_LOOK_MATERIAL_PATH);
}

Ref<Node> AvatarGenerator::HairDummyModel() { return platform::FindTemplate(HAIR_DUMMY_MODEL_PATH); }

Ref<Node> AvatarGenerator::HeadDummyModel() { return platform::FindTemplate(HEAD_DUMMY_MODEL_PATH); }

TexturePtr AvatarGenerator::HairDummyTexture() {
  // One black pixel, made at the first call and shared by everything that asks for it, the face
  // dummy included, so callers must not draw on it.
  static const auto black = std::make_shared<Texture>(1, 1, platform::Pixel::From(Color::Black()));
  return black;
}

const AvatarGenerator::FaceLookTextures& AvatarGenerator::FaceLookTextureSmile() {
  return Filled(m_faceLookTextureSmile, AvatarDefine::FACE_LOOK_TEX_SMILE_EYE_NAME,
                AvatarDefine::FACE_LOOK_TEX_SMILE_MOUTH_NAME);
}

const AvatarGenerator::FaceLookTextures& AvatarGenerator::FaceLookTextureSad() {
  return Filled(m_faceLookTextureSad, AvatarDefine::FACE_LOOK_TEX_SAD_EYE_NAME,
                AvatarDefine::FACE_LOOK_TEX_SAD_MOUTH_NAME);
}

// Describes the footballer as he would be dressed for the current user and collects the bundle
// names of that description, without loading a model.
std::vector<std::string> AvatarGenerator::AssetBundlesForAvatar(int64_t footballer_id) {
  PcFootballerDataManager::LoadIfEmpty();
  const auto row = PcFootballerDataManager::GetPcFootBaller(static_cast<int>(footballer_id));
  if (!row) return {};
  const auto player = std::make_shared<PlayerAvatarInfomation>();
  if (const auto user = GameStateManager::mUserData.mValue()) {
    // The user's uniform is copied into the new description before the items are laid over it, so
    // the user's own data is not changed. Without user data the default uniform stays.
    player->uniform->CopyFrom(user->UniformFor(row->position_id));
    if (const auto items = user->UniformItemSetFor(row->position_id)) player->uniform->SetItem(*items);
  }
  player->number = ClubInfoClient::Footballer::UniformNumber(row->position_id);
  player->person = row->GetPersonAvatarInfomation();
  AvatarInfomation info;
  // The kit's pixels play no part in bundle names, so none are passed.
  info.SetInfomation(player, nullptr);
  // The ids must be the ones the loaders use; the skin's bundle, for one, goes by the number
  // design, as in LoadSkinTexture.
  return {BundleName(ModelType::HAIR_MODEL, info.hairMesh),
          BundleName(ModelType::HEAD_MODEL, info.headMesh),
          BundleName(ModelType::BODY_MODEL, info.bodyMesh),
          BundleName(ModelType::SKIN_TEXTURE, info.Design(BodyPart::Number)),
          BundleName(ModelType::FACEALL_TEXTURE, info.face_all_id),
          BundleName(ModelType::HAIR_TEXTURE, info.hairTexture)};
}

std::vector<std::string> AvatarGenerator::AssetBundlesForInitialClubCustomization() {
  // The common bundle holds the player template that Generate needs before anything else. At most
  // 13 names come out: this one and six for each of the two previews.
  std::vector<std::string> names = {std::string(LEGACY_COMMON_ASSETBUNDLE)};
  for (bool field_player : {true, false}) {
    for (const std::string& name :
         AssetBundlesForAvatar(ClubInfoDesignSelectWindow::GetPreviewFootballerID(field_player))) {
      // A name that no bundle has would end the downloader's run early.
      if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
  }
  return names;
}

}  // namespace PlayerAvatar
