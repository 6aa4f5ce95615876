// A footballer wears a kit as one atlas, into which the textures of its five parts are copied.
#include <algorithm>

#include "core/game_state_manager.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/render/texture.h"

using BodyAtlas = GameStateManager::BodyAtlas;
using TexturePtr = std::shared_ptr<platform::Texture>;

namespace {

constexpr int kSize = GameStateManager::BODY_ATLAS_SIZE;

// `x` and `y` are the part's top left corner, from the atlas's top left. What reaches past the atlas is clipped.
void CopyPart(const platform::Texture& part, int x, int y, BodyAtlas& atlas) {
  const int width = std::min(part.width(), kSize - x);
  const int height = std::min(part.height(), kSize - y);
  for (int row = 0; row < height; ++row) {
    std::copy_n(part.pixels().begin() + (part.height() - 1 - row) * part.width(), width,
                atlas.begin() + (kSize - 1 - y - row) * kSize + x);
  }
}

BodyAtlas AtlasOf(const std::shared_ptr<UniformItemSet>& kit) {
  if (!kit) return GameStateManager::AtlasBodyTex(std::vector<int>());
  return GameStateManager::AtlasBodyTex(
      std::vector{kit->pants_item_id, kit->shirt_item_id, kit->socks_item_id, kit->shoes_item_id, kit->gloves_item_id});
}

}  // namespace

BodyAtlas GameStateManager::AtlasBodyTex(const std::vector<TexturePtr>& tex, const BodyAtlas* baseImage) {
  BodyAtlas atlas = baseImage ? *baseImage : BodyAtlas();
  atlas.resize(kSize * kSize);
  for (size_t part = 0; part < std::min<size_t>(tex.size(), NUM); ++part) {
    if (tex[part]) CopyPart(*tex[part], TEX_POS_X[part], TEX_POS_Y[part], atlas);
  }
  return atlas;
}

BodyAtlas GameStateManager::AtlasBodyTex(const std::vector<int>& partsId, const BodyAtlas* baseImage) {
  std::vector<TexturePtr> textures;
  for (const int id : partsId) textures.push_back(id >= 0 ? LoadBodyTexture(id) : nullptr);
  return AtlasBodyTex(textures, baseImage);
}

TexturePtr GameStateManager::LoadBodyTexture(int itemID) {
  const auto item = ItemDataManager::Get(itemID);
  return item ? item->LoadTexture() : nullptr;
}

TexturePtr GameStateManager::LoadGuildBodyTexture(int guild_item_id) {
  const auto item = GuildItemsDataManager::Get(guild_item_id);
  return item ? item->LoadTexture() : nullptr;
}

void GameStateManager::UpdateUserUniform(std::shared_ptr<UserData> user) {
  const UserData& club = user ? *user : HeldUser();
  m_fieldBodyTextures = AtlasOf(club.field_uniform_items);
  m_keeperBodyTextures = AtlasOf(club.keeper_uniform_items);
}

BodyAtlas GameStateManager::GenerateGuildUniform(const std::shared_ptr<UniformItemSet>& item,
                                                 const std::shared_ptr<const GuildUniformItems>& uniform) {
  if (!item || !uniform) return {};
  return AtlasBodyTex(std::vector{LoadGuildBodyTexture(uniform->pants_guild_item_id),
                                  LoadGuildBodyTexture(uniform->shirt_guild_item_id),
                                  LoadGuildBodyTexture(uniform->socks_guild_item_id),
                                  LoadBodyTexture(item->shoes_item_id), LoadBodyTexture(item->gloves_item_id)});
}

void GameStateManager::UpdateGuildUniform(const std::shared_ptr<FieldGuildUniformItems>& uniform) {
  if (!uniform || (m_field_guild_uniform && *m_field_guild_uniform == *uniform)) return;
  m_guildFieldBodyTextures = GenerateGuildUniform(HeldUser().field_uniform_items, uniform);
  m_field_guild_uniform = uniform;
}

void GameStateManager::UpdateGuildUniform(const std::shared_ptr<KeeperGuildUniformItems>& uniform) {
  if (!uniform || (m_keeper_guild_uniform && *m_keeper_guild_uniform == *uniform)) return;
  m_guildKeeperBodyTextures = GenerateGuildUniform(HeldUser().keeper_uniform_items, uniform);
  m_keeper_guild_uniform = uniform;
}

const BodyAtlas& GameStateManager::GetFeildPlayerBodyTexture(bool guild_uniform) const {
  return guild_uniform ? m_guildFieldBodyTextures : m_fieldBodyTextures;
}

const BodyAtlas& GameStateManager::GetGoalKeeperBodyTexture(bool guild_uniform) const {
  return guild_uniform ? m_guildKeeperBodyTextures : m_keeperBodyTextures;
}

void GameStateManager::ClearGuildUniform() {
  m_field_guild_uniform = nullptr;
  m_keeper_guild_uniform = nullptr;
}
