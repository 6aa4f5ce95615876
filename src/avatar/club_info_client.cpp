/*
 * Shows a single footballer dressed in the user's club kit or in a union's kit, through two
 * components that share one set of helpers. Each first settles a uniform and composes its atlas,
 * with ClubAtlas or UnionAtlas, then has Display::Build create the avatar and Display::Finish
 * place and animate it. Where the footballer or needed user data is missing, a dummy figure wears
 * the kit instead. UpdateUniform redresses the avatar already standing there, so it has an effect
 * only after Init.
 */
#include "avatar/club_info_client.h"

#include <memory>
#include <vector>

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/uniform_items.h"
#include "core/user_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_define.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"

REGISTER_COMPONENT(ClubInfoClient::Footballer);
REGISTER_COMPONENT(UnionClient::Footballer);

namespace FootballerDisplay {
namespace {

using PlayerAvatar::AvatarController;
using TexturePtr = std::shared_ptr<platform::Texture>;

// The atlas's slots: 0 pants, 1 shirt, 2 socks, 3 shoes, 4 gloves.
struct Part {
  ItemAvatarPartType type;
  size_t slot;
  // Member pointers let one loop serve all parts: uniform.*part.id is the shirt's id in one round
  // and the pants' in the next.
  int UniformAvatarInfomation::* id;
  int UniformAvatarInfomation::* color;
  int UniformItems::* item;
  int GuildUniformItems::* union_item;  // Shirt, pants and socks only.
  // Null exactly where union_item is null, so a check of that one covers both.
  int GuildItemsData::* union_color;
};

// The slot field, not the row, decides the place in the atlas: the shirt is row 0 but goes to slot
// 1. The slot list is sized by the number of rows, so every slot must stay below it.
constexpr std::array<Part, 5> kParts = {{
    {ItemAvatarPartType::SHIRT, 1, &UniformAvatarInfomation::shirt_id, &UniformAvatarInfomation::shirt_color_id,
     &UniformItems::shirt_item_id, &GuildUniformItems::shirt_guild_item_id, &GuildItemsData::avatar_shirt_color_id},
    {ItemAvatarPartType::TROUSERS, 0, &UniformAvatarInfomation::pants_id, &UniformAvatarInfomation::pants_color_id,
     &UniformItems::pants_item_id, &GuildUniformItems::pants_guild_item_id, &GuildItemsData::avatar_pants_color_id},
    {ItemAvatarPartType::SOCKS, 2, &UniformAvatarInfomation::socks_id, &UniformAvatarInfomation::socks_color_id,
     &UniformItems::socks_item_id, &GuildUniformItems::socks_guild_item_id, &GuildItemsData::avatar_socks_color_id},
    {ItemAvatarPartType::SHOES, 3, &UniformAvatarInfomation::shoes_id, &UniformAvatarInfomation::shoes_color_id,
     &UniformItems::shoes_item_id, nullptr, nullptr},
    {ItemAvatarPartType::GLOVE, 4, &UniformAvatarInfomation::gloves_id, &UniformAvatarInfomation::gloves_color_id,
     &UniformItems::gloves_item_id, nullptr, nullptr},
}};

PlayerAvatarType Side(bool is_field_player) {
  return is_field_player ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
}

// A field player's gloves slot stays blank.
bool Worn(const Part& part, bool is_field_player) { return part.type != ItemAvatarPartType::GLOVE || !is_field_player; }

// Id 0 means no item. That and an unknown id both give null, which leaves the slot blank.
TexturePtr ItemTexture(int item_id) {
  const auto item = item_id != 0 ? ItemDataManager::Get(item_id) : nullptr;
  return item ? item->LoadTexture() : nullptr;
}

// Null for a file that is not on the device, so that Finish leaves the animation out instead of
// asking for a load.
std::shared_ptr<platform::Bundle> LocalBundle(const std::string& name) {
  if (name.empty() || !AssetBundleLoader::IsExistFile(name)) return nullptr;
  return AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(name);
}

}  // namespace

// Besides composing the atlas, this lets the worn items write themselves into the uniform, so
// callers pass a kit of their own and use it afterwards. Null items means that each part comes
// from the uniform's own ids.
BodyAtlas ClubAtlas(UniformAvatarInfomation& uniform, const UniformItems* items, bool is_field_player) {
  std::vector<TexturePtr> slots(kParts.size());
  for (const Part& part : kParts) {
    if (!Worn(part, is_field_player)) continue;
    // Design and colour are read before SetupUniform gets the uniform, so the choices below rest
    // on the values the caller passed in.
    const int design = uniform.*part.id;
    const int colour = uniform.*part.color;
    const int item_id = items ? (*items).*part.item : 0;
    const auto item = item_id != 0 ? ItemDataManager::Get(item_id) : nullptr;
    if (item && item->category == ItemCategoryId::AVATAR) item->SetupUniform(uniform);
    // A negative design keeps the slot blank, even when an item is set for the part.
    if (design < 0) continue;
    // An item id that finds no item leaves the slot blank; the lookup by design is only for parts
    // without an item id. Design 12 in colour 3 with item id 0 is first sought as that avatar
    // item, and failing that as item 12.
    if (item_id != 0) {
      slots[part.slot] = item ? item->LoadTexture() : nullptr;
    } else if (const auto fallback =
                   ItemDataManager::GetAvatarItemData(part.type, Side(is_field_player), design, colour)) {
      slots[part.slot] = fallback->LoadTexture();
    } else {
      // The kit records of this game name their parts by item.
      slots[part.slot] = ItemTexture(design);
    }
  }
  BodyAtlas atlas = GameStateManager::AtlasBodyTex(slots);
  // The club's own kit, so its own emblem.
  if (const auto user = GameStateManager::mUserData.mValue()) GameStateManager::WearEmblem(atlas, user->emblem_item_id);
  return atlas;
}

// Unlike ClubAtlas it adds no emblem, and it writes the union item's id and colour straight into
// the uniform. A shirt id of 12 with union item 40 becomes 40 and is drawn from item 40; if 40 is
// unknown, the uniform keeps 12 and item 12 is drawn.
BodyAtlas UnionAtlas(UniformAvatarInfomation& uniform, const GuildUniformItems* items, bool is_field_player) {
  std::vector<TexturePtr> slots(kParts.size());
  for (const Part& part : kParts) {
    if (!Worn(part, is_field_player)) continue;
    const int design = uniform.*part.id;
    // The pointer is tested first because shoes and gloves have none, and reading through a null
    // member pointer is undefined. Those two always come from the uniform's own id.
    const int union_id = items && part.union_item ? (*items).*part.union_item : 0;
    const auto union_item = union_id != 0 ? GuildItemsDataManager::Get(union_id) : nullptr;
    if (union_item) {
      uniform.*part.id = union_id;
      uniform.*part.color = (*union_item).*part.union_color;
    }
    // Tests the design as it was before the union item was written in, so a part that began
    // negative stays blank in the atlas.
    if (design < 0) continue;
    slots[part.slot] = union_item ? union_item->LoadTexture() : ItemTexture(design);
  }
  return GameStateManager::AtlasBodyTex(slots);
}

void Display::Discard() {
  // The player component sits on the avatar's node and goes with it, so this reference must not
  // outlive the node.
  player = nullptr;
  if (!avatar) return;
  avatar->CleanAvatar(AvatarController::AccessFlag::Normal);
  avatar->node()->DestroyNow();
  avatar = nullptr;
}

// Replaces whatever was shown before. Needs a uniform that is not null, since the dummy path
// writes to it. Without a master the number goes unused.
void Display::Build(const Ref<Node>& owner, const std::shared_ptr<CommonFootballerData>& master,
                    std::shared_ptr<UniformAvatarInfomation> uniform, PlayerAvatar::BodyPixels atlas, int number,
                    bool is_field_player) {
  Discard();
  if (master) {
    const auto person = std::make_shared<PlayerAvatarInfomation>();
    person->number = number;
    person->person = master->GetPersonAvatarInfomation();
    person->uniform = uniform;
    const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
    info->SetInfomation(person, atlas);
    avatar = AvatarController::Create(info, false, false);
    if (avatar) {
      avatar->node()->SetParent(owner);
      avatar->node()->name = master->name;
    }
  }
  // Reached without a master and also when Create gave nothing. The side is written into the
  // caller's uniform, as the dummy has no footballer to take it from.
  if (!avatar) {
    uniform->player_type = Side(is_field_player);
    avatar = AvatarController::CreateDummy(uniform, atlas);
    if (!avatar) return;
    avatar->node()->SetParent(owner);
    avatar->node()->name = "DummyPlayer";
  }
  const Ref<Node> object = avatar->node();
  object->tag = is_field_player ? TeamDefine::FIELD_PLAYER_TAG : TeamDefine::GOALKEEPER_TAG;
  if (is_field_player) {
    player = object->GetOrAdd<FieldPlayer>();
  } else {
    player = object->GetOrAdd<GoalKeeper>();
  }
  player->AvatarCtrl(avatar);
  // A dummy without a master keeps its player component but gets no parameters or footballer type.
  if (!master) return;
  // The player's own record is preferred, and the master data fill in when there is none. The type
  // becomes Pc either way.
  if (const auto owned = player->GetOwnedFootballer()) {
    player->SetParameter(owned);
  } else {
    player->SetParameter(master);
  }
  player->mFootballerType = OwnedFootballerType::Pc;
}

void Display::Finish(const Ref<Node>& owner, const std::string& animation, const std::string& asset,
                     const Ref<platform::Animator>& animator) {
  if (!avatar) return;
  // Generates only an avatar that is still clean, so one that already has its model is not
  // generated again.
  if (avatar->IsClean(AvatarController::AccessFlag::Normal)) avatar->Generate(false);
  const Ref<Node> object = avatar->node();
  // Set after Build has attached the avatar to its owner, so it stands at the owner's origin in
  // its own size.
  object->SetLocalPosition(Vec3(0));
  object->SetLocalRotation(Quat(1, 0, 0, 0));
  object->SetLocalScale(Vec3(1));
  // Name, animator, bundle and controller must all be there; if one is missing, the animator keeps
  // the controller it has.
  if (!animation.empty() && animator) {
    if (const auto bundle = LocalBundle(asset)) {
      if (auto controller = bundle->LoadController(animation)) {
        animator->SetController(std::move(controller));
        animator->Rebind();
      }
    }
  }
  // The owner has new nodes below it, so its own animator is rebound even when no controller was
  // loaded.
  if (const auto own = owner->Get<platform::Animator>()) own->Rebind();
}

}  // namespace FootballerDisplay

namespace ClubInfoClient {

namespace {

// Returns a new kit each time, so what ClubAtlas writes stays out of the user's record. Without a
// user it is a plain kit for the given side.
std::shared_ptr<UniformAvatarInfomation> UsersKit(bool is_field_player) {
  auto kit = std::make_shared<UniformAvatarInfomation>(FootballerDisplay::Side(is_field_player));
  const auto user = GameStateManager::mUserData.mValue();
  if (!user) return kit;
  if (const auto& own = is_field_player ? user->field_uniform : user->keeper_uniform) kit->CopyFrom(own);
  if (const auto& items = is_field_player ? user->field_uniform_items : user->keeper_uniform_items) {
    // Comes after CopyFrom, so that the items are laid over the copied uniform and not overwritten
    // by it.
    kit->SetItem(*items);
  }
  return kit;
}

}  // namespace

void Footballer::Init(const UniformItems& field, const UniformItems& keeper, int footballer_id, bool isFieldPlayer) {
  m_isFieldPlayer = isFieldPlayer;
  // -1 keeps the footballer of the last call.
  if (footballer_id != -1) m_footballerId = footballer_id;
  m_display.Discard();
  m_bodyTextures = nullptr;

  const auto row = PcFootballerDataManager::GetPcFootBaller(m_footballerId);
  const bool has_user = GameStateManager::mUserData.mValue() != nullptr;
  const auto kit = UsersKit(isFieldPlayer);
  // Composed before Build, because this also completes the kit that Build passes on.
  m_bodyTextures = FootballerDisplay::ClubAtlas(*kit, isFieldPlayer ? &field : &keeper, isFieldPlayer);
  const int number = row ? UniformNumber(row->position_id) : -1;
  // A real footballer needs both his row and the user's data; with either missing, null asks for
  // the dummy.
  m_display.Build(node(), row && has_user ? row : nullptr, kit, m_bodyTextures, number, isFieldPlayer);
  if (!m_display.avatar) return;
  if (row && has_user && m_display.player) m_display.player->m_PcFootballerID = m_footballerId;
  // The avatar's nodes are new, so they take over the layer of the node they hang on.
  m_display.avatar->node()->SetLayerOfTree(node()->layer);
  m_display.Finish(node(), eAnimationName, eAssetName, eAnimator);
}

void Footballer::UpdateUniform(const UniformItems& field, const UniformItems& keeper) {
  if (m_footballerId == -1 || !m_display.avatar || !m_bodyTextures) return;
  // Hidden while the kit changes, and shown again once the animators are rebound.
  m_display.avatar->SetVisible(false);
  auto kit = std::make_shared<UniformAvatarInfomation>();
  // Without a row or a user, the atlas from the last Init or update is put on again with a blank
  // kit.
  if (PcFootballerDataManager::GetPcFootBaller(m_footballerId) && GameStateManager::mUserData.mValue()) {
    kit = UsersKit(m_isFieldPlayer);
    m_bodyTextures = FootballerDisplay::ClubAtlas(*kit, m_isFieldPlayer ? &field : &keeper, m_isFieldPlayer);
  }
  m_display.avatar->UpdateUniform(kit, m_bodyTextures);
  if (const auto own = node()->Get<platform::Animator>()) own->Rebind();
  m_display.avatar->SetVisible(true);
}

void Footballer::OnEnable() {
  // With an animator set, the controller chosen in Finish does the moving, so the stand is played
  // only without one.
  if (m_display.avatar && !eAnimator) m_display.avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Stand);
}

}  // namespace ClubInfoClient

namespace UnionClient {

namespace {

// The footballer as the club would have him at level 1.
std::shared_ptr<OwnedFootballerData> ShownRecord(int footballer_id) {
  const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, footballer_id);
  record->SetupMyTeam(OwnedFootballerData::LEVEL_1);
  return record;
}

}  // namespace

// Copies the chosen uniform, because Build writes union items into it. If the footballer is not
// found, the dummy still wears the uniform with those items.
void Footballer::Init(const UniformAvatarInfomation& field_uniform, const UniformAvatarInfomation& keeper_uniform,
                      int footballer_id, int edit_number, bool isFieldPlayer, const GuildUniformItems* field_items,
                      const GuildUniformItems* keeper_items) {
  m_is_field_player = isFieldPlayer;
  if (footballer_id != -1) m_footballer_id = footballer_id;
  // The uniform is given, so the footballer's data alone dress him: the editing scenes have no club.
  Build(std::make_shared<UniformAvatarInfomation>(isFieldPlayer ? field_uniform : keeper_uniform),
        isFieldPlayer ? field_items : keeper_items, edit_number, true, false);
}

// useUserData does two things: it takes the user's own kit as the base, and it makes his data a
// condition for showing the real footballer. Without it the base is a blank uniform.
void Footballer::Init(const GuildUniformItems* field_items, const GuildUniformItems* keeper_items, int footballer_id,
                      bool isFieldPlayer, int edit_number, bool useUserData) {
  m_is_field_player = isFieldPlayer;
  if (footballer_id != -1) m_footballer_id = footballer_id;
  const auto user = GameStateManager::mUserData.mValue();
  auto base = std::make_shared<UniformAvatarInfomation>();
  if (useUserData && user) {
    if (const auto& own = isFieldPlayer ? user->field_uniform : user->keeper_uniform) base->CopyFrom(own);
  }
  // Told to wear the club's uniform but without a club record, only the faceless figure comes.
  Build(base, isFieldPlayer ? field_items : keeper_items, edit_number, false, useUserData);
}

void Footballer::Build(std::shared_ptr<UniformAvatarInfomation> base, const GuildUniformItems* items, int edit_number,
                       bool keep_base_on_failure, bool needs_user) {
  m_display.Discard();
  m_bodyTextures = nullptr;
  const auto record = ShownRecord(m_footballer_id);
  const auto master = record->commonData;
  const bool dressed = master && (!needs_user || GameStateManager::mUserData.mValue());
  // Cloned before UnionAtlas writes the union's ids into base, since the fallback below needs the
  // uniform without them.
  const auto unchanged = base->Clone();
  m_bodyTextures = FootballerDisplay::UnionAtlas(*base, items, m_is_field_player);
  // An edited number wins, then the one for the footballer's position. With edit_number 10 he
  // wears 10; with -1 he wears his position's entry. -1 is left only without master data, when the
  // dummy ignores it.
  const int number = edit_number != -1 ? edit_number
                     : master          ? UNIFORM_NUMBER.at(static_cast<size_t>(master->position_id))
                                       : -1;
  // The atlas is composed again without items, so the dummy's kit and its pixels both leave out
  // the union's parts.
  if (!dressed && !keep_base_on_failure) {
    base = unchanged;
    base->player_type = m_is_field_player ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
    m_bodyTextures = FootballerDisplay::UnionAtlas(*base, nullptr, m_is_field_player);
  }
  m_display.Build(node(), dressed ? master : nullptr, base, m_bodyTextures, number, m_is_field_player);
  if (dressed && m_display.player) {
    // Display::Build has already set parameters of its own choice; the level 1 record must come
    // after it to replace them.
    m_display.player->SetParameter(record);
    m_display.player->m_PcFootballerID = m_footballer_id;
  }
  m_display.Finish(node(), eAnimationName, eAssetName, eAnimator);
}

void Footballer::UpdateUniform(const GuildUniformItems* field_items, const GuildUniformItems* keeper_items) {
  if (m_footballer_id == -1 || !m_display.avatar) return;
  m_display.avatar->SetVisible(false);
  // Starts from the user's own kit, or from a blank one without a user, whichever Init was called
  // before.
  auto kit = std::make_shared<UniformAvatarInfomation>();
  if (const auto user = GameStateManager::mUserData.mValue()) {
    if (const auto& own = m_is_field_player ? user->field_uniform : user->keeper_uniform) kit->CopyFrom(own);
  }
  m_bodyTextures =
      FootballerDisplay::UnionAtlas(*kit, m_is_field_player ? field_items : keeper_items, m_is_field_player);
  m_display.avatar->UpdateUniform(kit, m_bodyTextures);
  if (const auto own = node()->Get<platform::Animator>()) own->Rebind();
  m_display.avatar->SetVisible(true);
}

// The footballer's id is kept, so a later Init with -1 brings the same one back. Until then
// UpdateUniform finds no avatar and returns.
void Footballer::Clear() {
  m_display.Discard();
  if (eAnimator) eAnimator->SetController(nullptr);
}

}  // namespace UnionClient
