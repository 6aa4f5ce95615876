/*
 * Builds the figures of a scout reveal (footballer, mob player, coach, trainer) under their own
 * nodes and gives each an animator controller. An Init drops the figure's previous model, makes a
 * new one from master data or a scout bundle, and ends in LoadAnimator; the Copy methods do the
 * same from another figure's model. The controller is looked up by eAnimationName, so that field,
 * and eAssetName for a footballer, must be set before Init or a copy. Hiding a figure destroys its
 * model and empties its animator, so a hidden figure holds nothing to show again.
 */
#include "scout/reveal/scout_figures.h"

#include <cmath>

#include "avatar/avatar_define.h"
#include "avatar/avatar_generator.h"
#include "avatar/avatar_infomation.h"
#include "avatar/avatar_parts.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_define.h"
#include "model/team_manager.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/clip_player.h"

namespace Scout {
namespace {

using platform::Texture;
using PlayerAvatar::AvatarController;
using TexturePtr = std::shared_ptr<Texture>;

// Null for an empty name or a bundle that is not on the device; callers take null as a reason to
// fall back or to go without.
std::shared_ptr<platform::Bundle> OpenBundle(const std::string& name) {
  if (name.empty() || !AssetBundleLoader::IsExistFile(name)) return nullptr;
  return AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(name);
}

std::string ModelBundleName(int number) {
  return Utility::StringFormat(AssetBundleData::GetScoutAssetFileName(AssetBundleData::SCOUT::PREFAB), number);
}

std::string AnimatorBundleName() { return AssetBundleData::GetScoutAssetFileName(AssetBundleData::SCOUT::ANIMATOR); }

// The footballer's master record, set up for the user's club at level 1, as the lottery shows him.
std::shared_ptr<OwnedFootballerData> ShownRecord(int footballer_id) {
  const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, footballer_id);
  record->SetupMyTeam(OwnedFootballerData::LEVEL_1);
  return record;
}

// The level repeats the one ShownRecord set the record up with, so the player and its record
// agree.
void FillPlayer(Player& player, const std::shared_ptr<OwnedFootballerData>& record, int footballer_id) {
  player.SetParameter(record);
  player.mFootballerType = OwnedFootballerType::Pc;
  player.m_PcFootballerID = footballer_id;
  player.mCurrentLevel = 1;
}

}  // namespace

void FigureBase::OnWake() {
  if (!eAnimator) eAnimator = node()->GetOrAdd<platform::Animator>();
}

void FigureBase::LoadAnimator(const std::string& asset) {
  // Without a name the animator keeps whatever controller it had; a caller that wants it empty
  // calls ClearAnimator itself.
  if (eAnimationName.empty()) return;
  // A figure built before its node first woke has no animator yet.
  if (!eAnimator) eAnimator = node()->GetOrAdd<platform::Animator>();
  auto bundle = OpenBundle(asset);
  // The default empty `asset` also lands here, because OpenBundle returns null for an empty name.
  if (!bundle) bundle = OpenBundle(AnimatorBundleName());

  if (!bundle) return;
  if (auto controller = bundle->LoadController(eAnimationName)) eAnimator->SetController(std::move(controller));
}

void FigureBase::ClearAnimator() {
  if (eAnimator) eAnimator->SetController(nullptr);
}

// Works on a clone, so the bundle's template or the other figure's model stays untouched and this
// figure may destroy its copy freely. Null in gives null out, which lets callers pass on a failed
// lookup.
Ref<Node> FigureBase::Adopt(const Ref<Node>& model) {
  if (!model) return nullptr;
  const Ref<Node> copy = model->Clone();
  copy->SetParent(node());
  Utility::SetLayerRecursively(copy, node()->layer);
  return copy;
}

// ---- Footballer

void Footballer::DiscardAvatar() {
  // The player component sits on the avatar's node and goes with it, so its reference is dropped
  // as well.
  m_player = nullptr;
  if (!m_avatar) return;
  m_avatar->CleanAvatar();
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}

void Footballer::Init(int index, bool rarity_shoes, int _number, std::shared_ptr<UniformItemSet> uniform_set,
                      SHOES_TEX shoes, bool isAsync, int body_size) {
  if (index != -1) m_footballer_id = index;
  // Must come before the build: the dummy branch further down tests m_avatar, and an old avatar
  // left here would pass for the new one.
  DiscardAvatar();

  const auto record = ShownRecord(m_footballer_id);
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  auto uniform = std::make_shared<UniformAvatarInfomation>();
  bool keeper = false;
  // A full avatar needs both the master data and a logged user; lacking either, the figure becomes
  // a dummy field player.
  if (record->commonData && user) {
    const CommonFootballerData& master = *record->commonData;
    keeper = master.position_id == FootballerPositionType::GK;
    uniform->CopyFrom(keeper ? user->keeper_uniform : user->field_uniform);
    // Cloned in each case, because the boots may be replaced below and neither the caller's set
    // nor the user's own kit may change with them.
    auto items = uniform_set ? uniform_set->Clone()
                 : keeper    ? (user->keeper_uniform_items ? user->keeper_uniform_items->Clone() : nullptr)
                             : (user->field_uniform_items ? user->field_uniform_items->Clone() : nullptr);
    if (!items) items = std::make_shared<UniformItemSet>();
    // Replaces the kit's boots even for the plain look: NORMAL gives item 131, SPECIAL gives 133.
    // The NUM value is past the array and makes at() throw.
    if (rarity_shoes) items->shoes_item_id = UNIFORM_SHOES_ITEM_ID.at(static_cast<size_t>(shoes));
    uniform->SetItem(*items);

    // The position's number stands unless `_number` lies between 1 and UNIFORM_NUMBER_MAX; a
    // number above the maximum is ignored, not clamped.
    int number = UNIFORM_NUMBER.at(static_cast<size_t>(master.position_id));
    if (_number > 0 && _number <= PlayerAvatar::AvatarDefine::UNIFORM_NUMBER_MAX) number = _number;
    auto pixels = TeamManager::FastCreateUserUniformTexture(items, !keeper);
    auto person = master.GetPersonAvatarInfomation();
    if (person && body_size >= 0) {
      // The size is written to a copy, so the object obtained from the master data keeps its own.
      // A size of 0 counts as an override; only negative values keep the footballer's.
      person = std::make_shared<PersonAvatarInfomation>(*person);
      person->body_size = body_size;
    }
    m_avatar = TeamManager::CreateAvatarCommon(number, person, uniform, std::move(pixels), node(), false, isAsync);
    if (m_avatar) m_avatar->node()->name = master.name;
  } else if (uniform_set) {
    uniform->SetItem(*uniform_set);
  }

  // Reached without master data or user, but also when CreateAvatarCommon gave nothing. In that
  // second case `uniform` already holds the chosen kit, so the dummy still wears it.
  if (!m_avatar) {
    const auto items = uniform->ToItemSet();
    m_avatar = AvatarController::CreateDummy(uniform, TeamManager::FastCreateUserUniformTexture(items, !keeper));
    if (!m_avatar) return;
    m_avatar->node()->SetParent(node());
    m_avatar->node()->name = "DummyPlayer";
  }

  const Ref<Node> object = m_avatar->node();
  // The tag and the component type must agree. `keeper` stays false when there was no master data,
  // so such a dummy is a field player.
  if (keeper) {
    object->tag = TeamDefine::GOALKEEPER_TAG;
    m_player = object->GetOrAdd<GoalKeeper>();
  } else {
    object->tag = TeamDefine::FIELD_PLAYER_TAG;
    m_player = object->GetOrAdd<FieldPlayer>();
  }
  m_player->AvatarCtrl(m_avatar);
  FillPlayer(*m_player, record, m_footballer_id);
  FinishAvatar(true);
}

// The common end of Init and CopyAvatar: it puts the avatar at the figure's origin, on its layer,
// and hands its motion to the figure's animator. Only Init asks for generation, as a copy comes
// from an avatar that has been through this already.
void Footballer::FinishAvatar(bool generate) {
  if (!m_avatar) return;
  if (generate && m_avatar->IsClean()) m_avatar->Generate(false);
  const Ref<Node> object = m_avatar->node();
  // With a neutral local transform, the figure's own node alone decides where the avatar stands
  // and which way it faces.
  object->SetLocalPosition(Vec3(0));
  object->SetLocalRotation(Quat(1, 0, 0, 0));
  object->SetLocalScale(Vec3(1));
  Utility::SetLayerRecursively(object, node()->layer);
  LoadAnimator(eAssetName);
  if (!eAnimator) return;
  // Done even when no controller was found, because the avatar below the animator is a new one
  // either way.
  eAnimator->Rebind();
  // The figure's motion is the animator's: the avatar's own standing clip would cover it every frame, also when the
  // figure is shown again.
  if (!eAnimator->controller()) return;
  m_avatar->StopAnimation();
  if (const auto clips = m_avatar->GetAnimation()) clips->auto_play = false;
}

// `avatar` must belong to another figure, since this figure's own is destroyed before the copy is
// made. The footballer id is not taken over: a later Init with -1 builds the footballer this
// figure had before.
void Footballer::CopyAvatar(const Ref<AvatarController>& avatar) {
  DiscardAvatar();
  if (!avatar) return;
  const Ref<Node> copy = AvatarController::CopyAvatar(avatar->node());
  if (!copy) return;
  copy->SetParent(node());
  // Both references are taken from the copy, so discarding it later leaves the source figure
  // whole.
  m_avatar = copy->Get<AvatarController>();
  m_player = copy->Get<Player>();
  FinishAvatar(false);
}

// Scales the model child, not the avatar's root, which FinishAvatar sets to 1. The value is
// absolute: calling it twice with 1.2 leaves 1.2, not 1.44.
void Footballer::ChangeScale(float scale) {
  if (!m_avatar) return;
  if (const Ref<Node> model = m_avatar->node()->Find(AvatarController::NAME_AVATAR)) model->SetLocalScale(Vec3(scale));
}

void Footballer::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  // Showing the node again brings no avatar back; that takes another Init or CopyAvatar.
  DiscardAvatar();
  ClearAnimator();
}

// ---- MobPlayer

void MobPlayer::Init(bool rarity_shoes, SHOES_TEX shoes, bool avatar_create) {
  Clear();
  // Stored before building, since BuildModel reads them. They also outlive Clear, so a model built
  // later by OnEnable gets the same boots.
  m_rarityShoes = rarity_shoes;
  m_shoesTexture = shoes;
  if (avatar_create) BuildModel();
}

void MobPlayer::Clear() {
  if (m_model) m_model->Destroy();
  m_model = nullptr;
  ClearAnimator();
}

// Builds only when there is no model, so one made by Init or CopyModel is neither doubled nor
// replaced.
void MobPlayer::OnEnable() {
  if (!m_model) BuildModel();
}

void MobPlayer::SetActive(bool active) {
  node()->SetActive(active);
  if (!active) Clear();
}

TexturePtr MobPlayer::createAtlasBodyTexture(const std::vector<platform::Pixel>* body, const TexturePtr& skin,
                                             const TexturePtr& number) {
  constexpr int kPlaces = TEX_LENGTH[TEXTURE_INDEX_BODY];
  // The body pixels are the kit's atlas, some pixels to each place of the positions.
  const int scale = body ? static_cast<int>(std::lround(std::sqrt(static_cast<double>(body->size())))) / kPlaces : 0;
  const int side = kPlaces * scale;
  // The size check catches atlases that are not a whole multiple of 256 a side: 90000 pixels (300
  // a side) give scale 1 and side 256, but 65536 is not 90000. The skin's width must divide the
  // side, as it is enlarged by a whole factor: 128 into 512 is 4, while 1024 is refused.
  if (!body || !skin || !number || scale < 1 || body->size() != static_cast<size_t>(side) * side ||
      skin->width() <= 0 || side % skin->width() != 0) {
    return nullptr;
  }
  const auto result = std::make_shared<Texture>(side, side);
  std::shared_ptr<Texture> made_skin, made_number;
  // The layers go on from the bottom up: skin, then kit, then number. In another order the kit
  // would cover the number.
  result->Overlay(GameStateManager::Enlarged(*skin, side / skin->width(), made_skin), 0, 0, Texture::Mix::Stamp);
  const Texture colours(side, side, *body);
  // Positions count from the top left; the texture's own rows count from the bottom.
  const auto lay = [&](const Texture& layer, int index) {
    // At scale 2 (side 512), a number 64 pixels high is enlarged to 128 and lands at x = 45 * 2 =
    // 90 and y = 512 - 284 - 128 = 100.
    result->Overlay(layer, TEX_POS_X[index] * scale, side - TEX_POS_Y[index] * scale - layer.height(),
                    Texture::Mix::Stamp);
  };
  lay(colours, TEXTURE_INDEX_BODY);
  lay(GameStateManager::Enlarged(*number, scale, made_number), TEXTURE_INDEX_NUMBER);
  return result;
}

// Expects m_model to be null, which Init ensures through Clear and OnEnable by its test; an old
// model would be overwritten without being destroyed. Without a user the model still appears, in
// the texture its bundle gave it.
void MobPlayer::BuildModel() {
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  std::optional<std::vector<platform::Pixel>> body;
  TexturePtr number;
  if (user) {
    auto uniform = std::make_shared<UniformAvatarInfomation>();
    uniform->CopyFrom(user->field_uniform);
    auto items = user->field_uniform_items ? user->field_uniform_items->Clone() : std::make_shared<UniformItemSet>();
    if (m_rarityShoes) items->shoes_item_id = UNIFORM_SHOES_ITEM_ID.at(static_cast<size_t>(m_shoesTexture));
    uniform->SetItem(*items);
    body = GameStateManager::AtlasBodyTex(
        std::vector{items->pants_item_id, items->shirt_item_id, items->socks_item_id, items->shoes_item_id, -1});
    GameStateManager::WearEmblem(*body, user->emblem_item_id);
    const std::string format(PlayerAvatar::PlayerAttributeExtensions::GetNameFormat(
        PlayerAvatar::BodyPart::Number, PlayerAvatar::PlayerType::FieldPlayer));
    number = Texture::Load(std::string(PlayerAvatar::AvatarDefine::RESOURCE_TEXTURE_PATH) +
                           Utility::StringFormat(format, uniform->number_id, uniform->number_id, UNIFORM_NUMBER));
  }

  if (const auto bundle = OpenBundle(ModelBundleName(MODEL_BUNDLE_NO)))
    if (const Ref<Node> source = bundle->LoadTemplate(MODEL_NAME)) m_model = Adopt(source);

  if (m_model && number) {
    if (const auto skinned = m_model->GetInChildren<platform::SkinnedRenderer>();
        skinned && !skinned->materials.empty()) {
      // The texture already on slot 0 serves as the skin layer, so it is read before being
      // replaced by the composed one.
      const auto material = skinned->OwnMaterial(0);
      material->SetMainTexture(createAtlasBodyTexture(body ? &*body : nullptr, material->MainTexture(), number));
    }
  }
  DrawFace();
  LoadAnimator();
}

// Nobody in particular still has a face: the plainest features, over a skin of the body's own shade.
void MobPlayer::DrawFace() {
  const auto skinned = m_model ? m_model->GetInChildren<platform::SkinnedRenderer>() : nullptr;
  const Ref<PlayerAvatar::AvatarGenerator> generator = PlayerAvatar::AvatarGenerator::Instance();
  if (!skinned || !generator) return;
  // The head is found by its material's name, so its slot may vary; the first match is drawn and
  // ends the search.
  for (int slot = 0; slot < std::ssize(skinned->materials); ++slot) {
    if (!skinned->materials[size_t(slot)] || skinned->materials[size_t(slot)]->name != HEAD_MATERIAL) continue;
    PlayerAvatar::AvatarInfomation face;
    face.facePartTexture[static_cast<size_t>(PlayerAvatar::FacePart::Base)] = FACE_SKIN;
    const TexturePtr picture = generator->LoadFaceTexture(face);
    if (!picture) return;
    const auto head = skinned->OwnMaterial(slot);
    head->SetMainTexture(picture);
    // White, so that a tint left on the material does not shade the picture.
    head->SetColor(Color::White());
    return;
  }
}

// The copy brings its kit and face along, so neither is drawn again. `model` must not be this
// figure's own, which is destroyed first.
void MobPlayer::CopyModel(const Ref<Node>& model) {
  if (m_model) m_model->Destroy();
  m_model = Adopt(model);
  LoadAnimator();
}

// ---- Coach and Trainer

void ItemFigure::DropModel() {
  if (m_model) m_model->Destroy();
  m_model = nullptr;
}

// Does not remove an earlier model; both Init methods call DropModel beforehand.
void ItemFigure::LoadModel(int bundle_no, const std::string& name) {
  if (name.empty()) return;
  if (const auto bundle = OpenBundle(ModelBundleName(bundle_no)))
    if (const Ref<Node> source = bundle->LoadTemplate(name)) m_model = Adopt(source);
}

void ItemFigure::CopyModel(const Ref<Node>& model) {
  DropModel();
  m_model = Adopt(model);
  LoadAnimator();
}

// Unlike the mob player, an item figure does not rebuild itself when shown; it needs Init or
// CopyModel again.
void ItemFigure::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  DropModel();
  ClearAnimator();
}

void Coach::Init(int item_id) {
  DropModel();
  // Emptied first, as LoadAnimator leaves the old controller in place when it finds no new one. An
  // unknown item id gives a coach without a model, though the animator is still loaded.
  ClearAnimator();
  if (const auto row = ItemDataManager::Get(item_id)) LoadModel(row->coach_assetbundle_no, row->coach_model_name);
  LoadAnimator();
}

// Unlike a coach, a trainer without its row gets no animator either.
void Trainer::Init(int item_id) {
  DropModel();
  // Until both tables are set up the trainer only loses its previous model.
  if (!GameConstantDataManager::IsSetup() || !ItemDataManager::IsSetup()) return;
  const auto row = ItemDataManager::Get(item_id);
  if (!row) return;
  LoadModel(row->mental_trainer_assetbundle_no, row->mental_trainer_model_name);
  LoadAnimator();
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::FigureBase);
REGISTER_COMPONENT(Scout::Footballer);
REGISTER_COMPONENT(Scout::MobPlayer);
REGISTER_COMPONENT(Scout::ItemFigure);
REGISTER_COMPONENT(Scout::Coach);
REGISTER_COMPONENT(Scout::Trainer);
