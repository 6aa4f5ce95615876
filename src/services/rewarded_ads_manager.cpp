/*
 * Takes a rewarded video from offer to reward. ShowAd tests the offer with IsActive, stores the
 * callbacks, type and time, and plays the video; ReportWatch then sends the view to the server,
 * and OnReported shows the result and ends the request. The members hold a single watch, so a
 * caller should start the next one after a callback of the last has run.
 */
#include "services/rewarded_ads_manager.h"

#include "api/user_messages.h"
#include "core/award_item.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/reply_records.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/settings.h"
#include "platform/device/adverts.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

namespace {

using platform::Adverts;
using platform::DateTime;

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
// IsActive accepts a row whose publisher_flag is one of these two values and turns down the rest.
constexpr int kThisPublisher = 2;
constexpr int kEveryPublisher = 3;

// Both the reported watch time and the interval test read this clock. Taking one of them from
// another time zone would shift the wait by the difference between the zones.
DateTime NationalNow() { return GameStateManager::GetTimeZoneTypeTime(GameStateManager::NATIONAL); }

// Works for the row of any table that has a name; a missing row gives an empty string.
std::string NameOf(const auto& row) { return row ? row->name : ""; }

std::string RewardName(const AwardItem& reward) {
  const int id = reward.target_value;
  switch (TargetTypeOf(reward)) {
    case TARGET_TYPE::FOOTBALLER:
      return NameOf(PcFootballerDataManager::Get(GameCommonManager::GetSubsutituteID(reward.target_type, id)));
    case TARGET_TYPE::STATUS_FOOTBALLER: {
      MaxFootballerDataManager::LoadIfEmpty();
      const auto row = MaxFootballerDataManager::Get(id);
      // Looks the row's pc_footballer_id up again as a plain FOOTBALLER, so the recursion goes one
      // level deep.
      return row ? RewardName({static_cast<int>(TARGET_TYPE::FOOTBALLER), row->pc_footballer_id}) : "";
    }
    case TARGET_TYPE::ITEM:
      return GameCommonManager::GetItemName(id);
    case TARGET_TYPE::NICKNAMES: {
      const auto row = NickNameDataManager::Get(id);
      return row ? row->text : "";
    }
    case TARGET_TYPE::FORMATIONS:
      return NameOf(FormationDataManager::Get(id));
    default:
      return "";
  }
}

std::string ResultText(AD_TYPE type, const Network::MessageSaveUserAdStatus& reply) {
  if (type == AD_TYPE::STAMINA) return TextDataManager::Change("MSG_AD_T_RESULT_02");
  if (type == AD_TYPE::DAILY_TRAINING) return TextDataManager::Change("MSG_AD_T_RESULT_03");
  if (type == AD_TYPE::ABROAD) return TextDataManager::Change("MSG_AD_T_RESULT_04");
  std::string text;
  if (type != AD_TYPE::SHOP) return text;
  // The pieces are joined with nothing between them, so any separator has to come from the text
  // itself.
  for (const auto& reward : reply.mRewards)
    text += Utility::StringFormat(TextDataManager::Change("MSG_AD_T_RESULT_01"), RewardName(*reward), reward->cnt);
  return text;
}

// What the video brings, said on its sheet before the player chooses to watch it.
std::string OfferText(AD_TYPE type) {
  switch (type) {
    case AD_TYPE::SHOP: {
      // The shop's video gives what its row of the table holds, as the server grants it.
      const auto offer = AdRewardsDataManager::GetAdRewardData(type);
      std::string rewards;
      // A missing row counts as an empty list, which leads to the general text below.
      for (const AwardItem& reward : offer ? offer->award_item_list : std::vector<AwardItem>()) {
        // The separator goes in front of the second and later rewards: A and B give "A, B".
        rewards +=
            (rewards.empty() ? "" : ", ") +
            Utility::StringFormat(TextDataManager::Change("MSG_AD_T_OFFER_REWARD"), RewardName(reward), reward.cnt);
      }
      return rewards.empty() ? TextDataManager::Change("MSG_AD_T_OFFER_01")
                             : Utility::StringFormat(TextDataManager::Change("MSG_AD_T_OFFER_05"), rewards);
    }
    case AD_TYPE::STAMINA:
      return TextDataManager::Change("MSG_AD_T_OFFER_02");
    case AD_TYPE::DAILY_TRAINING:
      return TextDataManager::Change("MSG_AD_T_OFFER_03");
    case AD_TYPE::ABROAD:
      return TextDataManager::Change("MSG_AD_T_OFFER_04");
    default:
      return {};
  }
}

// Runs `then` whatever the dialog's result and without testing it, so it must not be empty.
void Tell(const std::string& text, std::function<void()> then) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::Ok, [then](Ref<Dialog>, int) { then(); }, true, {}, false,
      platform::TextAlign::Top);
}

}  // namespace

Ref<RewardedAdsManager> RewardedAdsManager::mInstance() {
  if (!m_instance) Node::Create("RewardedAdsManager")->Add<RewardedAdsManager>();
  return m_instance;
}

void RewardedAdsManager::OnWake() {
  // A second copy removes its own node and leaves the first one in charge.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  node()->KeepAcrossScenes();
  Adverts::Initialize(platform::Settings::Get("advert_game_id", ""), TEST_MODE);
}

bool RewardedAdsManager::IsActive(AD_TYPE type) const {
  const auto offer = AdRewardsDataManager::GetAdRewardData(type);
  if (!offer || (offer->publisher_flag != kThisPublisher && offer->publisher_flag != kEveryPublisher)) return false;
  // Type 1 uses slot 0. A type of 0 would wrap round to the largest size_t, fail the range test
  // below and count as having no status.
  const size_t position = static_cast<size_t>(type) - 1;
  const auto status =
      position < GameStateManager::mAdStatuses.size() ? GameStateManager::mAdStatuses[position] : nullptr;
  // With no recorded view there is nothing to hold against the limit or the interval.
  if (!status) return true;
  // A limit of 0 means no limit. With a limit of 3, a count of 2 passes and a count of 3 is
  // refused.
  if (offer->reward_limit != 0 && status->cnt >= offer->reward_limit) return false;
  DateTime last_watch;
  // An interval of 0, or a last time that cannot be parsed, imposes no wait.
  if (offer->interval == 0 || !DateTime::TryParse(status->last_watch_time, last_watch)) return true;
  // The comparison is strict: with an interval of 30, exactly 30 minutes is still too early.
  return (NationalNow() - last_watch).TotalMinutes() > offer->interval;
}

void RewardedAdsManager::ShowAd(AD_TYPE type, Callback callback, Callback failed) {
  // Tested again here, because the limit or interval may have changed the answer since the button
  // was drawn. Nothing is stored yet, so a refusal leaves the members as they were.
  if (!IsActive(type)) {
    if (failed) failed();
    return;
  }
  m_callback = std::move(callback);
  m_failed = std::move(failed);
  m_adType = type;
  // Taken before the video starts, so the time reported is that of the request and not of the
  // video's end.
  m_watchTime = NationalNow().ToString(kTimeFormat);
  // It is not the player's fault that there is no video, so the reward follows all the same.
  if (!Adverts::IsReady(PLACEMENT_ID))
    return Tell(TextDataManager::Change("MSG_AD_T_ERROR"), Bind(&RewardedAdsManager::ReportWatch));
  Adverts::Show(PLACEMENT_ID, Bind([this](Adverts::Result result) {
                  if (result != Adverts::Result::Failed) return ReportWatch();
                  // Both members are emptied before `failed` runs, so it may call ShowAd again
                  // without losing the callbacks which that call stores.
                  m_callback = nullptr;
                  if (const Callback failed = std::exchange(m_failed, nullptr)) failed();
                }),
                OfferText(type));
}

void RewardedAdsManager::ReportWatch() {
  Network::Send<Network::MessageSaveUserAdStatus>(static_cast<int>(m_adType), m_watchTime,
                                                  Bind(&RewardedAdsManager::OnReported));
}

bool RewardedAdsManager::OnReported(Network::Message& message) {
  const auto reply = message.As<Network::MessageSaveUserAdStatus>();
  // A failed request and a reply of another type end the same way: the success callback is dropped
  // and the failure one runs.
  if (!message.mIsSuccess || !reply) {
    m_callback = nullptr;
    if (const Callback failed = std::exchange(m_failed, nullptr)) failed();
    return false;
  }
  // From here the failure path is closed, while m_callback waits for the player to close the
  // result dialog.
  m_failed = nullptr;
  Tell(ResultText(m_adType, *reply), Bind([this] {
         if (const Callback callback = std::exchange(m_callback, nullptr)) callback();
       }));
  return true;
}
