/*
 * Shows the awards of a list of campaigns as a chain of dialogs, one campaign at a time. The
 * coroutine waits until no dialog is open, builds the message from the campaign's type and hurdle,
 * opens the dialog and waits frame by frame until it is gone, then runs the end callback.
 */
#include "api/cup_records.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "platform/base/format.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

using platform::Format;

namespace {

// `previous` stays for a campaign of an unknown type.
std::string CampaignMessage(const GetCampaignItem& campaign, const std::string& previous) {
  const auto type = static_cast<CUP_CAMPAIGN_TYPE>(campaign.cup_campaign_type);
  if (type == CUP_CAMPAIGN_TYPE::ENTRY) return TextDataManager::Change("MSG_FORMATION_D_MATCH_PRESENT_01");
  const std::string name = CupScene::GetCampaignName(type, campaign.achieve_hurdle);
  return name.empty() ? previous : Format(TextDataManager::Change("MSG_RESULT_S_CAMPAIGNAWARD_02"), name);
}

}  // namespace

Task DialogManager::CallCampaignItemDialog(std::vector<std::shared_ptr<GetCampaignItem>> campaignItems,
                                           Dialog::Callback callback, std::string msg, Callback endCallback) {
  std::string message;
  for (const auto& campaign : campaignItems) {
    co_await WaitForNoDialog();
    if (!campaign) continue;
    // The message is taken before the check for awards, so a campaign without awards can still
    // supply the text that a later one of unknown type keeps.
    message = CampaignMessage(*campaign, message);
    if (campaign->award_items.empty()) continue;
    std::vector<AwardParam> entries;
    for (const AwardItem& award : campaign->award_items) entries.push_back({award});
    const Ref<Node> dialog = CallAwardDialog(TextDataManager::Change(msg), message, entries,
                                             &campaign == &campaignItems.back() ? callback : nullptr);
    while (dialog) co_await platform::NextFrame();
  }
  if (endCallback) endCallback();
}
