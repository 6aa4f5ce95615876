/*
 * Puts icons and short labels on nodes, with textures that come from built-in files, from table
 * rows or from the divisions bundle. A plain setter finds its texture and hands it to ChangeImage,
 * which fills the node's Image or RawImage and whose false, for a missing node or texture, becomes
 * the setter's own result. The overloads with a cache go through SetImageByDict, which runs the
 * plain setter on a miss and reads the texture back from the node. A cache is keyed by the bare
 * id, so each kind of picture needs one of its own.
 */
#include <fmt/format.h>

#include "core/game_common_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "model/footballer_position_type.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

using platform::Image;
using platform::RawImage;
using platform::Texture;

namespace {

constexpr int kMaxRarity = 7;
constexpr const char* DIVITION_BUNDLE_NAME = "divisions";
constexpr const char* DIVISION_PATH = "Common/Window/";
// The number is padded to two digits: division 3 gives divbase03.
constexpr const char* DIVISION_FILE_NAME = "divbase{0:D2}";

bool SetBuiltIn(const Ref<Node>& target, std::string_view path) {
  return GameCommonManager::ChangeImage(target, Texture::Load(path));
}

// A built-in picture with words has a copy for each other language in a folder of its code beside it.
bool SetBuiltInWithWords(const Ref<Node>& target, std::string_view path) {
  const auto save = SaveDataManager::Data();
  // Without a save record or a row for its language, the picture at the plain path is shown.
  const auto language = save ? LanguageDataManager::Get(save->m_LanguageID()) : nullptr;
  // For a path without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path counts
  // as the file name. With the code "fr", "a/b" is looked for as "a/fr/b", and "b" as "fr/b".
  const size_t folder = path.rfind('/') + 1;
  if (language) {
    const std::string translated =
        fmt::format("{}{}/{}", path.substr(0, folder), language->language_code, path.substr(folder));
    // A picture that has no copy for this language falls through to the plain one.
    if (auto texture = Texture::Load(translated)) return GameCommonManager::ChangeImage(target, std::move(texture));
  }
  return SetBuiltIn(target, path);
}

template <class Row>
GameCommonManager::TexturePtr IconOf(const Row& row) {
  // An unknown id has no row; the null texture returned here makes ChangeImage refuse and leave
  // the node as it was.
  if (!row) return nullptr;
  // The shared loader holds one bundle at a time.
  AssetBundleLoader::UnLoadCurrentAssetBundle();
  return row->LoadIcon();
}

// This only switches the node off. Activating it again for a later badge is left to the caller.
bool SetOrDeactivate(const Ref<Node>& target, const GameCommonManager::TexturePtr& texture) {
  const bool shown = GameCommonManager::ChangeImage(target, texture);
  if (!shown && target) target->SetActive(false);
  return shown;
}

// Hands back `enabled`, so that a setter's result can be passed in, applied to the graphics and
// returned in one expression.
bool EnablePicture(const Ref<Node>& target, bool enabled) {
  if (const auto image = Utility::SetObj<Image>(target)) image->SetEnabled(enabled);
  if (const auto image = Utility::SetObj<RawImage>(target)) image->SetEnabled(enabled);
  return enabled;
}

bool SetText(const Ref<Node>& target, std::string text) {
  const auto label = Utility::SetObj<platform::Text>(target);
  if (label) label->SetText(std::move(text));
  return static_cast<bool>(label);
}

}  // namespace

// Both components are looked for, so a node that has an Image and a RawImage gets the texture on
// both. An early refusal changes nothing: the old picture stays.
bool GameCommonManager::ChangeImage(const Ref<Node>& target, const TexturePtr& texture, bool /*is_delete*/) {
  if (!target || !texture) return false;
  const Ref<Image> image = target->Get<Image>();
  if (image) {
    // The scale of the sprite being replaced is carried over; the default serves an Image that had
    // no sprite yet.
    const float pixels_per_unit = image->sprite ? image->sprite->pixels_per_unit : DEFAULT_PIXELS_PER_UNIT;
    // The sprite covers the whole texture and turns about the node's own pivot.
    image->sprite = platform::Sprite::Create(texture, platform::Rect::FromCorners(Vec2(0), texture->size()),
                                             target->pivot(), pixels_per_unit);
    image->sprite->name = CREATE_OBJECT_NAME;
  }
  const Ref<RawImage> raw_image = target->Get<RawImage>();
  if (raw_image) raw_image->texture = texture;
  return image || raw_image;
}

GameCommonManager::TexturePtr GameCommonManager::GetTexture(const Ref<Node>& target) {
  // A RawImage decides the answer even when its texture is null; the Image is asked only when
  // there is no RawImage.
  if (const auto image = Utility::SetObj<RawImage>(target)) return image->texture;
  const auto image = Utility::SetObj<Image>(target);
  return image && image->sprite ? image->sprite->texture : nullptr;
}

GameCommonManager::TexturePtr GameCommonManager::ItemPicture(int item_id) {
  return IconOf(ItemDataManager::Get(item_id));
}

GameCommonManager::TexturePtr GameCommonManager::NationalityPicture(int nationality_id) {
  return IconOf(NationalityDataManager::Get(nationality_id));
}

bool GameCommonManager::SetItemImage(const Ref<Node>& target, int item_id, bool is_delete) {
  return ChangeImage(target, ItemPicture(item_id), is_delete);
}

bool GameCommonManager::SetEmblemItemImage(const Ref<Node>& target, int item_id, bool is_delete) {
  // On failure the old texture is still on the node, so the graphics are switched off to keep a
  // former emblem from showing.
  return EnablePicture(target, SetItemImage(target, item_id, is_delete));
}

bool GameCommonManager::SetNationalityImage(const Ref<Node>& target, int nationality_id, bool is_delete) {
  return ChangeImage(target, NationalityPicture(nationality_id), is_delete);
}

bool GameCommonManager::SetRarityShortImage(const Ref<Node>& target, int speciality_id) {
  const auto speciality = PcFootballerSpecialtiesDataManager::Get(speciality_id);
  return SetOrDeactivate(target, speciality ? speciality->LoadShortIcon() : nullptr);
}

bool GameCommonManager::SetRarityFullImage(const Ref<Node>& target, int speciality_id) {
  const auto speciality = PcFootballerSpecialtiesDataManager::Get(speciality_id);
  return SetOrDeactivate(target, speciality ? speciality->LoadFullIcon() : nullptr);
}

bool GameCommonManager::SetPositionImage(const Ref<Node>& target, FootballerPositionType position) {
  // Also guards the overload below, which casts a number to the type without a check of its own.
  return position >= FootballerPositionType::FW && position <= FootballerPositionType::GK &&
         SetBuiltInWithWords(target, platform::EnumLabel(position));
}

bool GameCommonManager::SetPositionImage(const Ref<Node>& target, int position) {
  return SetPositionImage(target, FootballerPositionType{position});
}

bool GameCommonManager::SetRareStarImage(const Ref<Node>& target, int rarity) {
  // A rarity outside 1 to 7 is refused before a path is built, and the node keeps its picture.
  return rarity >= 1 && rarity <= kMaxRarity &&
         SetBuiltIn(target, platform::Format("Common/GUI/Icon/IconRare/IconRare_{0}", rarity));
}

// The star pictures' tiers: one and two stars bronze, three silver, four and five gold, six and seven violet.
const char* GameCommonManager::RarityColour(int rarity) {
  // The tests run from the top down, so each needs only its lower bound: 5 fails this one and
  // stops at the next. Zero and negative numbers end as bronze.
  if (rarity >= 6) return "violet";
  if (rarity >= 4) return "gold";
  if (rarity >= 3) return "silver";
  return "bronze";
}

bool GameCommonManager::SetRankingIconImage(const Ref<Node>& target, int ranking) {
  // The plain ring of a later place carries the place in words, where the picture has a text of its own for it.
  const bool plain = ranking < 1 || ranking > RANKING_ICON_BASE_BORDER;
  // The text is written for the first three places too, as an empty string, so that a reused row
  // does not keep the number of a later place.
  if (target) SetText(target->Find("Text"), plain && ranking >= 1 ? GetRankString(ranking) : std::string());
  return ChangeImage(target, RankingIconPicture(ranking));
}

GameCommonManager::TexturePtr GameCommonManager::RankingIconPicture(int ranking) {
  if (ranking < 1 || ranking > RANKING_ICON_BASE_BORDER) return Texture::Load("Common/Window/RankingIconBase");
  // File names count from zero: ranking 1 loads RankingIcon00 and ranking 3 loads RankingIcon02.
  return Texture::Load(platform::Format("Common/Window/RankingIcon{0:D2}", ranking - 1));
}

bool GameCommonManager::SetProtectButtonImage(const Ref<Node>& target, bool is_protect) {
  return SetBuiltIn(target, is_protect ? "Common/Player/Sprite/star_on" : "Common/Player/Sprite/star_off");
}

bool GameCommonManager::SetDivisionImage(const Ref<Node>& target, int division_id) {
  if (!target) return false;
  const std::string name = platform::Format(DIVISION_FILE_NAME, division_id);
  TexturePtr plate = DataBase::LoadPicture(DIVITION_BUNDLE_NAME, name);
  // The bundle's plate comes first; the built-in one of the same name stands in when the bundle
  // gives none.
  if (!plate) plate = Texture::Load(DIVISION_PATH + name);
  // Written whether or not a plate was found, so a false result can still leave a new label.
  SetText(target->Find("Text"), Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_DIVISION"), division_id));
  return ChangeImage(target, plate);
}

bool GameCommonManager::SetImageByDict(TextureCache& cache, const Ref<Node>& target, int id,
                                       const std::function<bool()>& setter) {
  // A hit skips the setter, so whatever a setter does beyond the texture must be repeated by the
  // caller.
  if (const auto cached = cache.find(id); cached != cache.end()) return ChangeImage(target, cached->second);
  if (!setter || !setter()) return false;
  // The setter reports only success, so the texture is read back from the node. A failure stores
  // nothing, and the next call for that id tries again.
  if (TexturePtr texture = GetTexture(target)) cache[id] = std::move(texture);
  return true;
}

bool GameCommonManager::SetItemImage(TextureCache& cache, const Ref<Node>& target, int item_id) {
  // Capturing by reference is enough, because SetImageByDict runs the setter before it returns and
  // does not keep it.
  return SetImageByDict(cache, target, item_id, [&] { return SetItemImage(target, item_id); });
}

bool GameCommonManager::SetEmblemItemImage(TextureCache& cache, const Ref<Node>& target, int item_id) {
  // Also on a cache hit: a recycled row may last have shown a club without an emblem.
  return EnablePicture(target, SetItemImage(cache, target, item_id));
}

bool GameCommonManager::SetNationalityImage(TextureCache& cache, const Ref<Node>& target, int nationality_id) {
  return SetImageByDict(cache, target, nationality_id, [&] { return SetNationalityImage(target, nationality_id); });
}

bool GameCommonManager::SetRarityShortImage(TextureCache& cache, const Ref<Node>& target, int speciality_id) {
  return SetImageByDict(cache, target, speciality_id, [&] { return SetRarityShortImage(target, speciality_id); });
}

bool GameCommonManager::SetPositionImage(TextureCache& cache, const Ref<Node>& target,
                                         FootballerPositionType position) {
  // Both overloads end up with the same integer key, so they can share one cache.
  return SetPositionImage(cache, target, static_cast<int>(position));
}

bool GameCommonManager::SetPositionImage(TextureCache& cache, const Ref<Node>& target, int position) {
  return SetImageByDict(cache, target, position, [&] { return SetPositionImage(target, position); });
}

bool GameCommonManager::SetRareStarImage(TextureCache& cache, const Ref<Node>& target, int rarity) {
  return SetImageByDict(cache, target, rarity, [&] { return SetRareStarImage(target, rarity); });
}

std::string GameCommonManager::GetItemName(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->name : "";
}

bool GameCommonManager::SetItemNumText(const Ref<Node>& target, int count) {
  return SetText(target, Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_ITEMNUM"), count));
}
