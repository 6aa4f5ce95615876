#include "social/club_info_panels.h"

#include "home/assistant_image.h"
#include "masterdata/tables/item_tables.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ClubBasicInfoPanel);
REGISTER_COMPONENT(ClubMyInfoPanel);

namespace {

std::shared_ptr<platform::Texture> IconOf(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->LoadIcon() : nullptr;
}

}  // namespace

void ClubBasicInfoPanel::SetClubName(const std::string& name) { eClubName->SetText(name); }

void ClubBasicInfoPanel::SetEmblem(int item_id) { eEmblem->texture = IconOf(item_id); }

void ClubBasicInfoPanel::SetEmblemButtonEnabled(bool enabled) { eEmblemButton->SetEnabled(enabled); }

void ClubMyInfoPanel::SetSecretary(int item_id) { eSecretary->texture = AssistantImage::GetAssistantTexture(item_id); }

void ClubMyInfoPanel::ShowIcon(const Ref<platform::RawImage>& image, int item_id) { image->texture = IconOf(item_id); }
