// A footballer wears a kit as one atlas, into which the textures of its five parts are copied.
#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/render/texture.h"

using BodyAtlas = GameStateManager::BodyAtlas;
using TexturePtr = std::shared_ptr<platform::Texture>;

namespace {

constexpr int kSize = GameStateManager::BODY_ATLAS_SIZE;
constexpr int kScale = GameStateManager::BODY_ATLAS_SCALE;
constexpr int kTexels = GameStateManager::BODY_ATLAS_TEXELS;

// `x` and `y` are the part's top left corner in places, from the atlas's top left. What reaches past the atlas is
// clipped.
void CopyPart(const platform::Texture& picture, int x, int y, BodyAtlas& atlas) {
  // Owns the enlarged copy when Enlarged has to make one. It has to outlive `part`, which may then
  // refer to it.
  std::shared_ptr<platform::Texture> made;
  const platform::Texture& part = GameStateManager::Enlarged(picture, kScale, made);
  x *= kScale;
  y *= kScale;
  // A part that starts beyond the right or bottom edge gets a width or height of zero or less, and
  // nothing is copied.
  const int width = std::min(part.width(), kTexels - x);
  const int height = std::min(part.height(), kTexels - y);
  for (int row = 0; row < height; ++row) {
    // Pictures and atlas both store their bottom row first, while `row` counts from the top. Row 0
    // of a part 4 texels high is therefore stored row 3. Texels are replaced, not blended, so
    // clear ones also overwrite what was there.
    std::copy_n(part.pixels().begin() + (part.height() - 1 - row) * part.width(), width,
                atlas.begin() + (kTexels - 1 - y - row) * kTexels + x);
  }
}

// The colour of `picture` over the rectangle `from` of its texels (from its top left; fractions count in part), its
// alpha premultiplied into it.
glm::vec4 Average(const platform::Texture& picture, glm::vec2 low, glm::vec2 high) {
  const std::vector<platform::Pixel>& pixels = picture.pixels();
  glm::vec4 sum(0);
  float area = 0;
  // The bounds are widened to whole texels and the shares then trim them. From 0.5 to 2.25,
  // columns 0, 1 and 2 are read, with shares of 0.5, 1 and 0.25.
  for (int row = static_cast<int>(low.y); row < static_cast<int>(std::ceil(high.y)); ++row) {
    for (int column = static_cast<int>(low.x); column < static_cast<int>(std::ceil(high.x)); ++column) {
      const float share = (std::min<float>(column + 1, high.x) - std::max<float>(column, low.x)) *
                          (std::min<float>(row + 1, high.y) - std::max<float>(row, low.y));
      const platform::Pixel& pixel = pixels[static_cast<size_t>(picture.height() - 1 - row) * picture.width() + column];
      // Weighting the colour by alpha keeps the hidden colour of clear texels out of the result.
      // An opaque red and a clear texel in equal shares give (0.5, 0, 0, 0.5).
      const float alpha = pixel.a / 255.f * share;
      sum += glm::vec4(pixel.r / 255.f * alpha, pixel.g / 255.f * alpha, pixel.b / 255.f * alpha, alpha);
      area += share;
    }
  }
  return area > 0 ? sum / area : sum;
}

// The ids must stand in the order of the places in TEX_POS_X and TEX_POS_Y: pants, shirt, socks,
// shoes, gloves. Without a kit the atlas still has its full size, with no part copied into it.
BodyAtlas AtlasOf(const std::shared_ptr<UniformItemSet>& kit) {
  if (!kit) return GameStateManager::AtlasBodyTex(std::vector<int>());
  return GameStateManager::AtlasBodyTex(
      std::vector{kit->pants_item_id, kit->shirt_item_id, kit->socks_item_id, kit->shoes_item_id, kit->gloves_item_id});
}

}  // namespace

// The result refers to `picture` itself, to what AtScale returned or to the copy held by `made`,
// so the caller must keep both `picture` and `made` while using it.
const platform::Texture& GameStateManager::Enlarged(const platform::Texture& picture, int scale,
                                                    std::shared_ptr<platform::Texture>& made) {
  if (scale == 1) return picture;
  const int width = picture.width() * scale, height = picture.height() * scale;
  const platform::Texture& drawn = picture.AtScale(static_cast<float>(scale));
  // A drawing of exactly the wanted size is preferred. Otherwise the picture's own texels are
  // repeated: at scale 2, columns 0 and 1 read column 0, and columns 2 and 3 read column 1.
  if (drawn.width() == width && drawn.height() == height) return drawn;
  std::vector<platform::Pixel> pixels(static_cast<size_t>(width) * height);
  const std::vector<platform::Pixel>& own = picture.pixels();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column)
      pixels[static_cast<size_t>(row) * width + column] = own[(row / scale) * picture.width() + column / scale];
  }
  made = std::make_shared<platform::Texture>(width, height, std::move(pixels));
  return *made;
}

// The index in `tex` decides where a part goes. A null entry leaves its place as the base had it,
// and entries from NUM on are ignored. The base is copied, so the caller's atlas stays unchanged.
BodyAtlas GameStateManager::AtlasBodyTex(const std::vector<TexturePtr>& tex, const BodyAtlas* baseImage) {
  BodyAtlas atlas = baseImage ? *baseImage : BodyAtlas();
  atlas.resize(kTexels * kTexels);
  for (size_t part = 0; part < std::min<size_t>(tex.size(), NUM); ++part) {
    if (tex[part]) CopyPart(*tex[part], TEX_POS_X[part], TEX_POS_Y[part], atlas);
  }
  return atlas;
}

BodyAtlas GameStateManager::AtlasBodyTex(const std::vector<int>& partsId, const BodyAtlas* baseImage) {
  std::vector<TexturePtr> textures;
  // A negative id still adds a null entry, because dropping it would shift the later parts into
  // the wrong places. With {5, -1, 7}, item 7 stays at index 2.
  for (const int id : partsId) textures.push_back(id >= 0 ? LoadBodyTexture(id) : nullptr);
  return AtlasBodyTex(textures, baseImage);
}

TexturePtr GameStateManager::LoadBodyTexture(int itemID) {
  const auto item = ItemDataManager::Get(itemID);
  return item ? item->LoadTexture() : nullptr;
}

// Guild items have their own table, so these ids can't be swapped with those of LoadBodyTexture.
TexturePtr GameStateManager::LoadGuildBodyTexture(int guild_item_id) {
  const auto item = GuildItemsDataManager::Get(guild_item_id);
  return item ? item->LoadTexture() : nullptr;
}

// Blends the emblem into the badge's rectangle in place. The atlas is left alone when there is no
// id, item or icon.
void GameStateManager::WearEmblem(BodyAtlas& atlas, std::optional<int> emblem_item_id) {
  const auto item = emblem_item_id ? ItemDataManager::Get(*emblem_item_id) : nullptr;
  const auto emblem = item ? item->LoadIcon() : nullptr;
  // The side is worked out from the number of texels, since the atlas is a flat list. A list that
  // isn't square is refused below.
  const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(atlas.size()))));
  if (!emblem || emblem->width() <= 0 || side * side != static_cast<int>(atlas.size())) return;
  const int scale = side / kSize;
  const auto [x, y, width, height] = BADGE_POS;
  // An SVG emblem is drawn again at the badge's width, so that it is as sharp as the shirt around it.
  const platform::Texture& picture = emblem->AtScale(static_cast<float>(width * scale) / emblem->width());
  // Picture texels for one atlas texel. With a picture 64 wide over 32 atlas texels the step is 2,
  // so atlas column 3 averages picture columns 6 and 7.
  const glm::vec2 step(static_cast<float>(picture.width()) / (width * scale),
                       static_cast<float>(picture.height()) / (height * scale));
  for (int row = 0; row < height * scale; ++row) {
    for (int column = 0; column < width * scale; ++column) {
      const glm::vec4 ink = Average(picture, glm::vec2(column, row) * step, glm::vec2(column + 1, row + 1) * step);
      platform::Pixel& cloth = atlas[static_cast<size_t>(side - 1 - y * scale - row) * side + x * scale + column];
      // `over` already has its alpha multiplied in, so just the cloth is weakened. White ink at
      // half alpha over a cloth value of 100 gives 127.5 + 50, rounded to 178.
      const auto mix = [&](std::uint8_t under, float over) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(over * 255 + under * (1 - ink.a), 0.f, 255.f)));
      };
      // The cloth keeps its own alpha, so an emblem can't change the atlas's outline.
      cloth = {mix(cloth.r, ink.r), mix(cloth.g, ink.g), mix(cloth.b, ink.b), cloth.a};
    }
  }
}

// Rebuilds both of the club's own atlases, from the held user when `user` is null. The guild
// atlases are not touched.
void GameStateManager::UpdateUserUniform(std::shared_ptr<UserData> user) {
  const UserData& club = user ? *user : HeldUser();
  m_fieldBodyTextures = AtlasOf(club.field_uniform_items);
  m_keeperBodyTextures = AtlasOf(club.keeper_uniform_items);
  // The emblem must come after the parts, as copying the shirt would cover it. Both atlases were
  // just rebuilt, so a former emblem doesn't show through.
  for (BodyAtlas* atlas : {&m_fieldBodyTextures, &m_keeperBodyTextures}) WearEmblem(*atlas, club.emblem_item_id);
}

// Pants, shirt and socks come from the guild, shoes and gloves from the club's own kit. If either
// is missing the atlas has no texels at all, unlike the full-sized one of AtlasOf.
BodyAtlas GameStateManager::GenerateGuildUniform(const std::shared_ptr<UniformItemSet>& item,
                                                 const std::shared_ptr<const GuildUniformItems>& uniform) {
  if (!item || !uniform) return {};
  return AtlasBodyTex(std::vector{LoadGuildBodyTexture(uniform->pants_guild_item_id),
                                  LoadGuildBodyTexture(uniform->shirt_guild_item_id),
                                  LoadGuildBodyTexture(uniform->socks_guild_item_id),
                                  LoadBodyTexture(item->shoes_item_id), LoadBodyTexture(item->gloves_item_id)});
}

void GameStateManager::UpdateGuildUniform(const std::shared_ptr<FieldGuildUniformItems>& uniform) {
  // Uniforms are compared by content, so an equal one in another object builds nothing. The club's
  // shoes and gloves take no part in this; ClearGuildUniform makes the next call build again.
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

// Forgets which uniforms were built but keeps their atlases, which the getters go on returning
// until the next UpdateGuildUniform.
void GameStateManager::ClearGuildUniform() {
  m_field_guild_uniform = nullptr;
  m_keeper_guild_uniform = nullptr;
}
