#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "api/user_ticket.h"
#include "core/award_item.h"
#include "core/item_stack.h"
#include "core/reply_records.h"
#include "masterdata/master_version.h"

struct OwnedFootballerData;

// One scoring event of a mini-game, as the save request reports it.
struct DailyTrainingResult {
  int earn_point = 0;
  int combo_count = 0;
  int evaluation = 0;   // 1 a miss, 2 a miss that went in, 3 good, 4 great, 5 excellent.
  int chance_ball = 0;  // 1 a normal ball, 2 a gold one.
  int chance_ball_rate = 0;

  RECORD(DailyTrainingResult, FIELDS(earn_point, combo_count, evaluation, chance_ball, chance_ball_rate))
};

// An award of the day's schedule that a play has newly cleared, with what it gave.
struct ResultBonus {
  int daily_training_award_type = 0;
  std::vector<AwardItem> result_bonus_items;

  RECORD(ResultBonus, FIELDS(daily_training_award_type, result_bonus_items))
};

namespace Network {

class MessageGetDailyTraining : public Message {
 public:
  explicit MessageGetDailyTraining(Callback callback, std::vector<std::string> version_list = {});

  int mDailyTrainingGameType = 0;
  int mDailyTotalPoint = 0;
  int mDailyMaxPoint = 0;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "daily_training_game_type", mDailyTrainingGameType) &&
           GetData(data, "daily_total_point", mDailyTotalPoint) && GetData(data, "daily_max_point", mDailyMaxPoint);
  }
};

// Opens one play of the day's mini-game.
class MessageStartDailyTraining : public Message {
 public:
  MessageStartDailyTraining(Callback callback, int daily_training_game_type, const std::vector<MasterVersion>& versions,
                            const std::vector<int>& campaign_schedule_ids, std::vector<std::string> version_list = {});

  std::string mTransactionKey;

 private:
  bool Read(const Json& data) override { return GetData(data, "transaction_key", mTransactionKey); }
};

// Reports a play's scoring events; the reply carries the day's new total and best and what the play cleared.
class MessageSaveDailyTraining : public Message {
 public:
  MessageSaveDailyTraining(Callback callback, const std::string& transaction_key, int daily_training_game_type,
                           const std::vector<DailyTrainingResult>& results, const Json& check_master_versions);

  std::vector<ResultBonus> mResultBonuses;
  int mNowDailyTotalPoint = 0;
  int mNowDailyMaxPoint = 0;
  std::vector<GetItem> mResultDropItems;
  int mEarnPointCampaignCoefficient = 0;
  int mEarnPointRookieCampaignCoefficient = 0;

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "result_bonuses", mResultBonuses) &&
           GetData(data, "now_daily_total_point", mNowDailyTotalPoint) &&
           GetData(data, "now_daily_max_point", mNowDailyMaxPoint) &&
           GetListData(data, "result_drop_items", mResultDropItems) &&
           GetData(data, "earn_point_campaign_coefficient", mEarnPointCampaignCoefficient) &&
           GetData(data, "earn_point_rookie_campaign_coefficient", mEarnPointRookieCampaignCoefficient);
  }
};

class MessageGetAbroadTraining : public Message {
 public:
  explicit MessageGetAbroadTraining(Callback callback, std::vector<std::string> version_list = {});

  std::vector<std::shared_ptr<UserAbroad>> mUserAbroads;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;  // The study-abroad tickets.

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "user_abroads", mUserAbroads) && GetListData(data, "user_item_stacks", mUserItemStacks);
  }
};

// Sends a footballer abroad on a course, paying its tickets.
class MessageUseAbroadTicket : public Message {
 public:
  MessageUseAbroadTicket(Callback callback, int user_footballer_id, int abroad_slot, int abroad_training_id,
                         const std::vector<MasterVersion>& master_versions,
                         const std::optional<std::vector<int>>& campaign_schedule_ids);

  std::shared_ptr<OwnedFootballerData> mUserFootballer;  // Now abroad.
  std::vector<std::shared_ptr<UserAbroad>> mUserAbroads;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;

 private:
  bool Read(const Json& data) override;
};

// Takes back the footballer of a slot whose stay is over, with the experience he gained.
class MessageGetAbroadFootballer : public Message {
 public:
  MessageGetAbroadFootballer(Callback callback, int abroad_slot);

  std::shared_ptr<OwnedFootballerData> mUserFootballer;
  std::vector<std::shared_ptr<UserAbroad>> mUserAbroads;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;
  int mFootballerExpCampaignCoefficient = 1;

 private:
  bool Read(const Json& data) override;
};

// Spends a footballer's unspent points: every ability with the points added now, 0 for those left alone.
class MessageAssignBonusPoints : public Message {
 public:
  static constexpr int kAbilities = 17;
  // The body's keys, in the order of the abilities.
  static constexpr std::array<const char*, kAbilities> kKeys = {
      "ability_finish",    "ability_heading", "ability_control",    "ability_assist",        "ability_vision",
      "ability_deffense",  "ability_tackle",  "ability_kick_power", "ability_kick_accuracy", "ability_speed",
      "ability_toughness", "ability_stamina", "ability_saving",     "ability_jump",          "ability_positioning",
      "ability_reaction",  "ability_coaching"};

  MessageAssignBonusPoints(Callback callback, int user_footballer_id,
                           const std::array<std::optional<int>, kAbilities>& points);

  int m_userFootballerId = 0;
  std::shared_ptr<OwnedFootballerData> mOwnedFootballer;

 private:
  bool Read(const Json& data) override;
};

// Coaches a footballer with coach items; the reply is his record after the experience, and the club money spent.
class MessageUseCoach : public Message {
 public:
  // The items go as the text of a JSON array: empty for no items, null for no list.
  MessageUseCoach(Callback callback, int user_footballer_id, const std::optional<std::vector<UserTicket>>& item_ids,
                  const std::vector<MasterVersion>& master_versions);

  int m_userFootballerId = 0;
  std::optional<std::vector<UserTicket>> m_itemIds;
  std::vector<MasterVersion> m_masterVersions;
  std::shared_ptr<OwnedFootballerData> mUserFootballer;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
