// Study abroad: a footballer away on a course for a time, paid in tickets, who comes back with experience.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/reply_records.h"
#include "masterdata/master_version.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/training_tables.h"
#include "server/content.h"
#include "server/handler.h"

namespace server {
namespace {

// A stay's experience multiplier is fixed when he leaves, as the screen showed it then.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS abroad_stays (
  user_id INTEGER NOT NULL, abroad_slot INTEGER NOT NULL, user_footballer_id INTEGER NOT NULL,
  abroad_training_id INTEGER NOT NULL, end_at INTEGER NOT NULL, ad_available INTEGER NOT NULL,
  exp_coefficient INTEGER NOT NULL, PRIMARY KEY (user_id, abroad_slot)))");
// The last return from each slot, with the footballer as that answer gave him. A take-back whose answer never reached
// the game (it was closed) is asked for again at the next visit, and answered as it was, with nothing given twice,
// however he has grown since.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS abroad_returns (
  user_id INTEGER NOT NULL, abroad_slot INTEGER NOT NULL, user_footballer_id INTEGER NOT NULL,
  exp_coefficient INTEGER NOT NULL, answered TEXT, PRIMARY KEY (user_id, abroad_slot)))");
// Adverts watched to cut a stay short, each good for one early return.
SCHEMA("CREATE TABLE IF NOT EXISTS abroad_advert_credits (user_id INTEGER PRIMARY KEY, credits INTEGER NOT NULL)");

constexpr const char* kUnlockLevels[] = {"ABROAD_RELEASE_LEVEL_SLOT_1", "ABROAD_RELEASE_LEVEL_SLOT_2",
                                         "ABROAD_RELEASE_LEVEL_SLOT_3"};

int TicketItem() { return UserAbroad::ABROAD_PASS_ID; }

// The target value of the running campaign of that type, if one runs.
std::optional<int> Campaign(const char* type) {
  const auto schedule = CampaignSchedulesDataManager::GetSchduleData(Constant(type));
  if (!schedule) return std::nullopt;
  return schedule->target_value;
}

std::vector<UserAbroad> Stays(const Club& club) {
  std::vector<UserAbroad> stays;
  for (const SqlRow& row :
       club.db.Rows("SELECT * FROM abroad_stays WHERE user_id = ? ORDER BY abroad_slot", club.id())) {
    stays.push_back({row["abroad_slot"].Int(), row["user_footballer_id"].Int(), row["abroad_training_id"].Int(),
                     DateText(platform::DateTime::FromUnixSeconds(row["end_at"].Long())),
                     row["ad_available"].Int() != 0});
  }
  return stays;
}

void ReplyState(Request& request) {
  Club& club = request.club();
  request.Reply("user_abroads", Stays(club));
  std::vector<UserItemStack> tickets;
  for (const UserItemStack& stack : club.Items()) {
    if (stack.item_id == TicketItem()) tickets.push_back(stack);
  }
  request.Reply("user_item_stacks", tickets);
}

int AdvertCredits(const Club& club) {
  const SqlValue credits = club.db.Value("SELECT credits FROM abroad_advert_credits WHERE user_id = ?", club.id());
  return credits.IsNull() ? 0 : credits.Int();
}

void SetAdvertCredits(Club& club, int credits) {
  club.db.Run("REPLACE INTO abroad_advert_credits VALUES (?, ?)", club.id(), credits);
}

bool HasStayForAdvert(const Club& club) {
  return club.db
      .Row("SELECT 1 FROM abroad_stays WHERE user_id = ? AND ad_available != 0 AND end_at > ?", club.id(), UnixNow())
      .has_value();
}

// Slots beyond the three with a level of their own are always open.
bool IsSlotOpen(const Club& club, int slot) {
  if (slot < 1 || slot > Constant("ABROAD_RELEASE_LEVEL_SLOT_NUM")) return false;
  return slot > static_cast<int>(std::size(kUnlockLevels)) || club.user.level >= Constant(kUnlockLevels[slot - 1]);
}

}  // namespace

API_HANDLER(GetAbroadTraining) { ReplyState(request); }

API_HANDLER(UseAbroadTicket) {
  Club& club = request.club();
  RequireMasterVersions(request, StatusCode::ABROAD_MASTER_NOT_MATCH);
  request.OptionalArg<std::vector<int>>("campaign_schedule_ids");
  Require(club.HasOpened(UnlockContentStageManager::UnlockStage::STAGE_3), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  const int slot = request.Arg("abroad_slot");
  Require(IsSlotOpen(club, slot), StatusCode::INVALID_REQUEST_BODY);
  Require(!club.db.Row("SELECT 1 FROM abroad_stays WHERE user_id = ? AND abroad_slot = ?", club.id(), slot),
          StatusCode::INVALID_REQUEST_BODY);
  const auto course = AbroadTrainingDataManager::Get(request.Arg("abroad_training_id"));
  Require(course != nullptr, StatusCode::INVALID_REQUEST_BODY);

  OwnedFootballerData footballer = club.Footballer(request.Arg<int64_t>("user_footballer_id"));
  Require(footballer.commonData != nullptr, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Require(!footballer.IsTrade(), StatusCode::CANNOT_ABROAD_ON_TRADE);
  Require(!footballer.IsAbroad(), StatusCode::CANNOT_ABROAD_ON_ABROAD);
  Require(footballer.level < footballer.LimitedLevelMax(), StatusCode::TRAINING_FOOTBALLER_MAX_LEVEL);

  int cost = course->ticket_cnt;
  if (const auto campaign = Campaign("CAMPAIGN_TYPE_ABROAD_TICKET_CNT_CHANGE");
      campaign && *campaign > 0 && course->id == Constant("ABROAD_CAMPAIGN_TARGET_TRAINING_ID")) {
    cost = *campaign;
  }
  Require(club.ItemCount(TicketItem()) >= cost, StatusCode::NOT_ENOUGH_ABROAD_TICKET);
  if (cost > 0) club.Spend(TicketItem(), cost);

  const int minutes =
      std::max(course->time - std::max(Campaign("CAMPAIGN_TYPE_ABROAD_TIME_REDUCTION").value_or(0), 0), 0);
  const int coefficient = std::max(Campaign("CAMPAIGN_TYPE_ABROAD_EXP_UP").value_or(1), 1);
  const auto advert = AdRewardsDataManager::GetAdRewardData(AD_TYPE::ABROAD);
  const bool ad_available = advert && advert->publisher_flag >= 2 && minutes > 0;
  club.db.Run("INSERT INTO abroad_stays VALUES (?, ?, ?, ?, ?, ?, ?)", club.id(), slot, footballer.id, course->id,
              Now().AddMinutes(minutes).ToUnixSeconds(), ad_available ? 1 : 0, coefficient);
  footballer.other_abroad = 1;
  club.Store(footballer);
  request.Reply("user_footballer", footballer);
  ReplyState(request);
}

// A stay comes to its end on the clock, or earlier for a watched advert while the stay allows one.
API_HANDLER(GetAbroadFootballer) {
  Club& club = request.club();
  const int slot = request.Arg("abroad_slot");
  const auto stay = club.db.Row("SELECT * FROM abroad_stays WHERE user_id = ? AND abroad_slot = ?", club.id(), slot);
  if (!stay) {
    const auto last =
        club.db.Row("SELECT * FROM abroad_returns WHERE user_id = ? AND abroad_slot = ?", club.id(), slot);
    Require(last.has_value(), StatusCode::INVALID_REQUEST_BODY);
    const OwnedFootballerData footballer = club.Footballer((*last)["user_footballer_id"].Long());
    Require(footballer.commonData != nullptr, StatusCode::INVALID_REQUEST_BODY);
    // A home kept from before the answers were stored has only the footballer as he is now to give.
    const auto answered = (*last)["answered"].IsNull() ? std::nullopt : Json::Parse((*last)["answered"].Text());
    if (answered) {
      request.Reply("user_footballer", *answered);
    } else {
      request.Reply("user_footballer", footballer);
    }
    ReplyState(request);
    request.Reply("footballer_exp_campaign_coefficient", (*last)["exp_coefficient"].Int());
    return;
  }
  if ((*stay)["end_at"].Long() > UnixNow()) {
    const int credits = AdvertCredits(club);
    Require((*stay)["ad_available"].Int() != 0 && credits > 0, StatusCode::INVALID_REQUEST_BODY);
    SetAdvertCredits(club, credits - 1);
  }
  const auto course = AbroadTrainingDataManager::Get((*stay)["abroad_training_id"].Int());
  const int coefficient = (*stay)["exp_coefficient"].Int();
  club.db.Run("DELETE FROM abroad_stays WHERE user_id = ? AND abroad_slot = ?", club.id(), slot);

  OwnedFootballerData footballer = club.Footballer((*stay)["user_footballer_id"].Long());
  footballer.other_abroad = 0;
  club.AddExperience(footballer, course ? course->footballer_exp * coefficient : 0);
  club.db.Run("REPLACE INTO abroad_returns VALUES (?, ?, ?, ?, ?)", club.id(), slot, footballer.id, coefficient,
              platform::ToJson(footballer).Dump());
  request.Reply("user_footballer", footballer);
  ReplyState(request);
  request.Reply("footballer_exp_campaign_coefficient", coefficient);
}

// A home kept from before the returns' answers were stored gets their column.
HOOK(OnLoadContent, Database& db) {
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('abroad_returns') WHERE name = 'answered'").Int() == 0)
    db.Script("ALTER TABLE abroad_returns ADD COLUMN answered TEXT");
}

// The study-abroad advert ends one running stay that allows it; without such a stay there is nothing to reward.
HOOK(OnAdvertWatched, Club& club, int ad_type) {
  if (ad_type != static_cast<int>(AD_TYPE::ABROAD)) return;
  Require(HasStayForAdvert(club), StatusCode::AD_ABROAD_NO_PLAYER);
  SetAdvertCredits(club, AdvertCredits(club) + 1);
}

// A new club may send its first footballers abroad on the trial course at once.
HOOK(OnSignUp, Request& request) { request.club().GrantItem(TicketItem(), Constant("ABROAD_INITIAL_TICKET_NUM")); }

}  // namespace server
