#include "avatar/assistant_image.h"

#include <optional>
#include <utility>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(AssistantImage);

namespace {

std::optional<int> AssistantOfRegion(int region_id) {
  const auto region = RegionDataManager::Get(region_id);
  return region ? std::optional(region->assistant_item_id) : std::nullopt;
}

// Without a save there is nobody to show, and before a user is loaded the saved region decides.
// After that a campaign guest goes before the user's own assistant, but only while the save's flag
// is on.
std::optional<int> AssistantToShow() {
  const auto save = SaveDataManager::Data();
  if (!save) return std::nullopt;
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return AssistantOfRegion(save->region_id);
  const auto guest =
      save->m_IsCampaignSecretary ? CampaignSchedulesDataManager::GetDataOpeningAssistant(user->division_id) : nullptr;
  // A target_value of 0 means that the campaign names no guest.
  return guest && guest->target_value != 0 ? guest->target_value : user->assistant_item_id;
}

// The assistant's picture, with the assistant whom it shows: until her bundle is on the device, the region's own. No
// assistant without a row.
std::pair<std::shared_ptr<platform::Texture>, std::optional<int>> PictureOf(int item_id) {
  auto assistant = AssistantDataManager::GetFromItemId(item_id);
  if (assistant && assistant->assetbundle_no != 0) {
    const std::string bundle =
        Utility::StringFormat(std::string(AssistantDataManager::IMAGE_AST_FILE_NAME), assistant->assetbundle_no);
    if (!AssetBundleLoader::IsExistFile(bundle)) {
      const std::optional<int> stand_in = AssistantOfRegion(SaveDataManager::Data()->region_id);
      // Without a region assistant the row stays as it was, so her own image from the resource
      // folder is used.
      if (stand_in) assistant = AssistantDataManager::GetFromItemId(*stand_in);
    } else if (auto picture = AssistantDataManager::GetTextureFromItemId(item_id)) {
      return {std::move(picture), item_id};
    }
  }
  if (!assistant) return {nullptr, std::nullopt};
  return {platform::Texture::Load(AssistantImage::RES_FOLDER + assistant->image), assistant->item_id};
}

}  // namespace

void AssistantImage::SetAssistantId(const std::shared_ptr<UserData>& user, int region_id) {
  if (!user) return;
  // A region without a row leaves the current id unchanged.
  m_currentAssistantId =
      region_id == 0 ? user->assistant_item_id : AssistantOfRegion(region_id).value_or(m_currentAssistantId);
}

std::shared_ptr<platform::Texture> AssistantImage::GetAssistantTexture(int item_id) {
  auto [picture, shown] = PictureOf(item_id);
  if (shown) m_currentAssistantId = *shown;
  return std::move(picture);
}

std::shared_ptr<platform::Texture> AssistantImage::PictureToShow() {
  const std::optional<int> item_id = AssistantToShow();
  return item_id ? PictureOf(*item_id).first : nullptr;
}

std::shared_ptr<platform::Texture> AssistantImage::LoadPicture(int item_id) {
  const auto assistant = AssistantDataManager::GetFromItemId(item_id);
  if (!assistant) return nullptr;
  return assistant->assetbundle_no != 0 ? AssistantDataManager::GetTextureFromItemId(item_id)
                                        : platform::Texture::Load(RES_FOLDER + assistant->image);
}

void AssistantImage::SetImage() {
  const Ref<platform::RawImage> image = Get<platform::RawImage>();
  const std::optional<int> item_id = AssistantToShow();
  if (!image || !item_id || (*item_id == m_assistant_id && image->texture)) return;
  m_assistant_id = *item_id;
  image->texture = GetAssistantTexture(*item_id);
}
