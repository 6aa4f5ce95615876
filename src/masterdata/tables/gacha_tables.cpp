/*
 * Prepares lottery offers and their steps for use: list cells are turned into vectors after
 * loading, texts get their line breaks, and pictures are looked up with a fallback. Steps are
 * found by offer and step number, prizes by group. The picture methods all go through
 * LoadScoutPicture and differ in the bundle, number and name they pass.
 */
#include "masterdata/tables/gacha_tables.h"

#include <memory>
#include <optional>
#include <string>

#include "masterdata/asset_bundle_data.h"
#include "masterdata/tables/table_support.h"
#include "platform/render/texture.h"

// Offers and steps carry text for display and so are kept per language, while the prize rows below
// hold numbers alone.
REGISTER_TABLE(GachaSchedulesDataManager, .name = "gacha_schedules", .per_language = true);
REGISTER_TABLE(GachaStepsDataManager, .name = "gacha_steps", .per_language = true);
REGISTER_TABLE(GachaUnitsDataManager, .name = "gacha_units");

namespace {

using Scout = AssetBundleData::SCOUT;

std::shared_ptr<platform::Texture> LoadScoutPicture(Scout bundle, int number, const std::string& asset) {
  // The bundle is tried first, so a picture delivered there takes the place of the built-in one.
  // The fallback uses the name alone, without the number: "PanelScoutHistory" becomes
  // "Scene/Scout/Sprite/PanelScoutHistory".
  auto picture = DataBase::LoadPicture(AssetBundleData::GetScoutAssetFileName(bundle), number, asset);
  return picture ? picture : platform::Texture::Load(std::string(GachaSchedulesData::GACHA_RESOURCE_PATH) + asset);
}

}  // namespace

void GachaSchedulesData::AfterSetup() { DataBase::TakeList(pickup_units, pickup_units_data); }

std::string GachaSchedulesData::GetDescription() const { return DataBase::WithLineBreaks(description); }

std::shared_ptr<platform::Texture> GachaSchedulesData::LoadTexture() const {
  return LoadScoutPicture(Scout::PANEL, image_assetbundle_no, image);
}

std::shared_ptr<platform::Texture> GachaSchedulesData::LoadBackGround() const {
  return LoadScoutPicture(Scout::BACK_GROUND, background_image_assetbundle_no, background_image);
}

std::shared_ptr<platform::Texture> GachaSchedulesData::LoadHistoryTexture() {
  // History and language pictures belong to no single offer, so they pass a fixed 0 where an offer
  // passes its own bundle number.
  return LoadScoutPicture(Scout::HISTORY_PANEL, 0, HISTORY_IMAGE_NAME);
}

std::shared_ptr<platform::Texture> GachaSchedulesData::LoadLanguageTexture(const std::string& filename) {
  return LoadScoutPicture(Scout::LANGUAGE, 0, filename);
}

void GachaStepsData::AfterSetup() {
  // When the cell yields no value the loop is skipped and the group list stays empty.
  if (const std::optional<platform::Json> groups = DataBase::ParseCell(specified_gacha_groups)) {
    for (const platform::Json& group : groups->items()) {
      if (group.IsNull()) return;
      specified_gacha_groups_Data.push_back(DataBase::ElementToInt(group));
    }
  }
  specified_gacha_groups.clear();
  DataBase::TakeList(addition_items, addition_item_data);
}

// Converts on each call and leaves the stored text as it was.
std::string GachaStepsData::GetStepText() const { return DataBase::WithLineBreaks(text); }

auto GachaStepsDataManager::GetGachaStepsDataWithGroupId(int gacha_schedule_id, int step) -> Row {
  // Despite the method's name, gacha_group plays no part: the offer's id and the step number
  // select the row.
  return First([&](const auto& row) { return row.gacha_schedule_id == gacha_schedule_id && row.step == step; });
}

auto GachaUnitsDataManager::MakeList(int group) -> Rows {
  return Where([&](const auto& row) { return row.gacha_group == group; });
}
