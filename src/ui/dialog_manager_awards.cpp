/*
 * Opens the dialogs that show rewards, and for lists of rewards shows them in turn. An opener
 * creates the dialog for its CallType, fills it in, then gives it to StartDialog together with the
 * callback and returns the node. The coroutines sit on top of the openers: they wait in
 * WaitForNoDialog until nothing is open, then build the text and call an opener. The coroutines
 * that take lists take them by value, because they still read them after a suspension, when a
 * caller's temporaries may be gone.
 */
#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_match_point_dialog.h"
#include "modes/cup/cup_records.h"
#include "modes/cup/cup_scene.h"
#include "platform/base/format.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_dialog.h"
#include "ui/dialogs/award_view.h"
#include "union/week_total_point_award.h"

using platform::Format;

namespace {

// `previous` stays for a campaign of an unknown type.
std::string CampaignMessage(const GetCampaignItem& campaign, const std::string& previous) {
  const auto type = static_cast<CUP_CAMPAIGN_TYPE>(campaign.cup_campaign_type);
  if (type == CUP_CAMPAIGN_TYPE::ENTRY) return TextDataManager::Change("MSG_FORMATION_D_MATCH_PRESENT_01");
  // Type and hurdle together pick the name. When it is empty, the text of the campaign before is
  // reused; for the first campaign in a list that is the empty string.
  const std::string name = CupScene::GetCampaignName(type, campaign.achieve_hurdle);
  return name.empty() ? previous : Format(TextDataManager::Change("MSG_RESULT_S_CAMPAIGNAWARD_02"), name);
}

std::string WeekAwardMessage(const AwardItem& award) {
  const auto line = &GameStateManager::GetAssistantMessage;
  // A footballer award whose id has no row leaves `row` null and goes on to the item lookup below,
  // just as an award that is no footballer does.
  if (const auto row = IsFootballerAward(award) ? PcFootballerDataManager::Get(AwardFootballerId(award)) : nullptr) {
    // The specialty only decides the wording: when it is missing or has no name, the line with
    // just the name and playing year is used.
    const auto specialty = PcFootballerSpecialtiesDataManager::Get(row->other_pc_footballers_specialty_id);
    return specialty && !specialty->name.empty()
               ? Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER_SP"), specialty->name, row->name, row->playing_year)
               : Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER"), row->name, row->playing_year);
  }
  const auto item = ItemDataManager::Get(award.target_value);
  // An unknown item gives an empty text; the caller does not test for that and still opens the
  // window.
  return item ? Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"), item->name, award.cnt) : "";
}

}  // namespace

Ref<Node> DialogManager::CallAwardDialog(const std::string& title, const std::string& message,
                                         const std::vector<AwardParam>& param, Dialog::Callback callback,
                                         std::shared_ptr<AwardSubInfo> sub_info) {
  const Ref<AwardDialog> dialog = CreateDialog<AwardDialog>(CallType::Award, e_TemplateDialogAward);
  dialog->SetButtonType(AwardDialog::ButtonType::Ok);
  dialog->SetTitle(title);
  // Only stored here. AwardDialog::OnStart copies it to the label, so it has to be set before the
  // dialog starts.
  dialog->mTitleText = message;
  for (const AwardParam& award : param) dialog->AddParam(award, sub_info);
  return StartDialog(CallType::Award, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSecretaryWindowDialog(const std::string& title, const std::string& message,
                                                   SecretaryWindow::ButtonType buttonType,
                                                   const std::vector<AwardItem>& list, Dialog::Callback callback) {
  const auto dialog = CreateDialog<SecretaryWindow>(CallType::SecretaryWindow, "Common/Dialog/SecretaryWindow");
  dialog->SetButtonType(buttonType);
  dialog->SetAwardItemData(list);
  dialog->SetTitle(title);
  dialog->SetMessage(message);
  dialog->StartAnimation();
  return StartDialog(CallType::SecretaryWindow, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallArenaMatchPointDialog(int maxPoint, int getPoint, int currentPoint, int streakCount,
                                                   int result, Dialog::Callback callback) {
  // A result of 0 opens nothing: the caller gets a null node and the callback is not called.
  if (result == 0) return nullptr;
  const auto dialog =
      CreateDialog<Arena::ArenaMatchPointDialog>(CallType::ArenaMatchPoint, "Common/Dialog/ArenaMatchPoint");
  dialog->Init(maxPoint, getPoint, currentPoint, streakCount, static_cast<GameResult::Result>(result));
  return StartDialog(CallType::ArenaMatchPoint, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallItemUseSell(const ItemStack&, Dialog::Callback, std::shared_ptr<AwardSubInfo>) {
  NotBuilt("shop", kShowNotice);
  return nullptr;
}

// The test comes before the wait, so with no dialog open this ends without passing a frame.
Task DialogManager::WaitForNoDialog() const {
  while (IsExistDialogAll()) co_await platform::NextFrame();
}

Task DialogManager::CallCampaignItemDialog(std::vector<std::shared_ptr<GetCampaignItem>> campaignItems,
                                           Dialog::Callback callback, std::string msg, Callback endCallback) {
  std::string message;
  for (const auto& campaign : campaignItems) {
    co_await WaitForNoDialog();
    if (!campaign) continue;
    // Set before the check for items, so a campaign without items opens no dialog but still hands
    // its message on to a following one of unknown type.
    message = CampaignMessage(*campaign, message);
    if (campaign->award_items.empty()) continue;
    std::vector<AwardParam> entries;
    for (const AwardItem& award : campaign->award_items) entries.push_back({award});
    // The callback belongs to the last position in the list: of three campaigns, only the third
    // dialog gets it. The test compares addresses, so `campaign` must stay a reference; a copy
    // would never match. The loop below then holds the next campaign back until the returned Ref
    // tests false.
    const Ref<Node> dialog = CallAwardDialog(TextDataManager::Change(msg), message, entries,
                                             &campaign == &campaignItems.back() ? callback : nullptr);
    while (dialog) co_await platform::NextFrame();
  }
  // Runs once after the whole list, even if no dialog was opened.
  if (endCallback) endCallback();
}

Task DialogManager::CallWeekTotalPointAwardDialog(std::vector<std::shared_ptr<WeekTotalPointAward>> getAwards,
                                                  Dialog::Callback callback) {
  if (getAwards.empty()) co_return;
  // Nulls go first so that back() is an award that will be shown. With {a, null} the list becomes
  // {a}, and a's window carries the callback; otherwise the callback would be tied to an entry
  // without a window.
  std::erase(getAwards, nullptr);
  // A list of nothing but nulls has no window to carry the callback, so it is called directly and
  // the loop has nothing to do.
  if (getAwards.empty() && callback) callback(nullptr, 0);
  for (const auto& award : getAwards) {
    co_await WaitForNoDialog();
    const AwardItem item = *award;
    CallSecretaryWindowDialog(TextDataManager::Change("MSG_GUILDCUP_T_RESULT_TITLE_INDIVIDUAL_ACHIEVEMENT"),
                              WeekAwardMessage(item), SecretaryWindow::ButtonType::OK, {item},
                              &award == &getAwards.back() ? callback : nullptr);
  }
  while (IsExistSecretaryWindowDialog()) co_await platform::NextFrame();
}

Task DialogManager::CallGetItemDialog(std::vector<std::shared_ptr<GetItem>> getItems, Dialog::Callback callback) {
  std::vector<AwardParam> entries;
  for (const auto& item : getItems) {
    if (item) entries.push_back({{item->target_type, item->target_value, item->cnt}});
  }
  // With no entries left after skipping nulls, no dialog opens and the callback is not called.
  if (entries.empty()) co_return;
  co_await WaitForNoDialog();
  CallAwardDialog(TextDataManager::Change("MSG_RESULT_T_TITLE"), TextDataManager::Change("MSG_RESULT_D_GETAWARD1"),
                  entries, std::move(callback));
}
