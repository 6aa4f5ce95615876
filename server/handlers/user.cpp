// The club's own record and its small companions: notices, nicknames, badges and advert rewards.

#include <algorithm>
#include <utility>

#include "api/nickname.h"
#include "core/reply_records.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/base/text.h"
#include "server/club/club_profile.h"
#include "server/club/starter_club.h"
#include "server/club/stored_record.h"
#include "server/handler.h"

namespace server {
namespace {

// Answers the game's requests to change or read the caller's club: its profile, kit, tutorial
// progress, notices, nickname, adverts and badges. Each handler checks its arguments with Require,
// changes the club or its SQLite rows, and puts the result in the reply. Nickname changes from two
// handlers share WearNickname, and advert counts reach both advert replies through ViewsOf and
// AdStatuses. The script runs at every server start on a kept database, hence IF NOT EXISTS.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS advert_views (
  user_id INTEGER, ad_type INTEGER, cnt INTEGER NOT NULL, viewed_at INTEGER NOT NULL, PRIMARY KEY (user_id, ad_type));
  CREATE TABLE IF NOT EXISTS best_team_powers (user_id INTEGER PRIMARY KEY, power INTEGER NOT NULL))");

// Advert types run from 1 to this number, both when a view is accepted and when statuses are
// listed.
constexpr int kAdKinds = 4;
constexpr int kLastContentStage = 6;
// Pairs each kit field with the avatar part that an item must have to be worn there.
constexpr std::pair<int UniformItems::*, ItemAvatarPartType> kKitSlots[] = {
    {&UniformItems::shirt_item_id, ItemAvatarPartType::SHIRT},
    {&UniformItems::pants_item_id, ItemAvatarPartType::TROUSERS},
    {&UniformItems::socks_item_id, ItemAvatarPartType::SOCKS},
    {&UniformItems::shoes_item_id, ItemAvatarPartType::SHOES},
    {&UniformItems::gloves_item_id, ItemAvatarPartType::GLOVE}};

// Hands the id back so that callers can check and assign in one statement. An avatar item is
// recognised by IsAvatar, other kinds by an exact category match.
int OwnedItem(const Club& club, int item_id, ItemCategoryId category) {
  const auto item = ItemDataManager::Get(item_id);
  const bool fits = item && (category == ItemCategoryId::AVATAR ? item->IsAvatar() : item->category == category);
  Require(fits && club.ItemCount(item_id) > 0, StatusCode::USER_ITEM_NOT_FOUND);
  return item_id;
}

// Changes only the slots that differ from what is worn; a request without this kit leaves it
// alone.
void TakeKit(Request& request, std::string_view key, UniformItemSet& worn) {
  const auto kit = request.OptionalArg<UniformItemSet>(key);
  if (!kit) return;
  for (const auto& [slot, part] : kKitSlots) {
    const int item_id = (*kit).*slot;
    // An unchanged slot skips the ownership and part checks.
    if (item_id == worn.*slot) continue;
    worn.*slot = OwnedItem(request.club(), item_id, ItemCategoryId::AVATAR);
    // The item can be read without a null test because OwnedItem has already required it to exist.
    Require(ItemDataManager::Get(item_id)->avatar_part_type == part, StatusCode::USER_ITEM_NOT_FOUND);
  }
}

// An id of 0 takes the nickname off and is stored as no value; another id must belong to the club.
void WearNickname(Club& club, int nickname_id) {
  Require(nickname_id == 0 || club.HasNickname(nickname_id), StatusCode::NICKNAME_NOT_FOUND);
  club.user.nickname_id = nickname_id == 0 ? std::nullopt : std::optional(nickname_id);
}

// The rewards of each step that the new status passes.
std::vector<AwardItem> AdvanceTutorial(Club& club, int status) {
  std::vector<AwardItem> awards;
  // Kept before the status is overwritten, since the loop needs both ends: going from 2 to 5
  // collects steps 3, 4 and 5.
  const int before = club.user.v260_tutorial_status;
  // A repeated or older status yields no awards, so a step is not rewarded twice.
  if (status <= before) return awards;
  Require(TutorialsDataManager::Get(status) && !club.Decks().empty(), StatusCode::INVALID_TUTORIAL_STATUS);
  club.user.v260_tutorial_status = status;
  for (const auto& step : TutorialsDataManager::AllData()) {
    const auto rewards = step->id > before && step->id <= status ? step->GetAwardList() : std::nullopt;
    if (!rewards) continue;
    for (const auto& reward : *rewards) awards.push_back({reward.target_type, reward.target_value, reward.cnt});
  }
  return awards;
}

// Every argument read here is optional, and a missing one leaves its field as it was.
API_HANDLER(SaveUser) {
  Club& club = request.club();
  UserData& user = club.user;
  UpdateProfile(request);
  if (const auto id = request.OptionalArg("emblem_item_id"))
    user.emblem_item_id = OwnedItem(club, *id, ItemCategoryId::EMBLEM);
  if (const auto id = request.OptionalArg("assistant_item_id")) {
    user.assistant_item_id = OwnedItem(club, *id, ItemCategoryId::ASSISTANT);
  }
  if (const auto id = request.OptionalArg("club_phrase_id")) {
    Require(ClubPhraseDataManager::Get(*id));
    user.club_phrase_id = id;
  }
  if (const auto id = request.OptionalArg("nickname_id")) WearNickname(club, *id);
  TakeKit(request, "field_uniform_items", *user.field_uniform_items);
  TakeKit(request, "keeper_uniform_items", *user.keeper_uniform_items);
  user.game_status = request.OptionalArg<int64_t>("game_status").value_or(user.game_status);
  if (const auto language = request.OptionalArg("language_id")) SpeakLanguage(club, *language);

  // A missing status counts as 0, which does not pass a stored status of 0 or more.
  const std::vector<AwardItem> awards = AdvanceTutorial(club, request.OptionalArg("v260_tutorial_status").value_or(0));
  request.Reply("get_items", club.Grant(awards));
  request.Reply("get_awards", awards);
  // Decks and footballers are read after the grant, and sent only when a tutorial step gave
  // something.
  request.Reply("user_teams", awards.empty() ? Json() : platform::ToJson(club.Decks()));
  request.Reply("user_footballers", awards.empty() ? Json() : platform::ToJson(club.Footballers()));
}

API_HANDLER(SaveUserContentStatus) {
  int stage = 0;
  // The stage arrives as text and must be a whole number from 0 to 6.
  Require(platform::TryParse(request.Arg<std::string>("content_status"), stage) && stage >= 0 &&
          stage <= kLastContentStage);
  int& reached = request.club().user.content_status;
  // Progress never goes back: with 4 reached, a request for 2 leaves 4.
  reached = std::max(reached, stage);
}

API_HANDLER(GetUserItemStacks) { request.Reply("items", request.club().Items(request.OptionalArg("category"))); }

API_HANDLER(GetUserNotices) {
  const int user_id = request.club().id();
  // Runs before the query, so that notices added by its hooks are in the list and the count.
  OnInboxRead::Run(request.club());
  std::vector<UserNotice> notices;
  // Newest first. In SQLite a limit of -1 means no limit, so a request without one gets the whole
  // inbox.
  for (const SqlRow& row :
       request.db.Rows("SELECT * FROM notices WHERE user_id = ? ORDER BY id DESC LIMIT ? OFFSET ?", user_id,
                       request.OptionalArg("limit").value_or(-1), request.OptionalArg("offset").value_or(0))) {
    UserNotice& notice = notices.emplace_back(LoadRecord<UserNotice>(row["record"]));
    // The id and read flag come from the row's columns and replace whatever the stored record
    // holds.
    notice.id = row["id"].Int();
    notice.read_flag = row["is_read"].Int();
  }
  request.Reply("user_notices", notices);
  // Ignores the limit and offset: with 45 notices and a limit of 20, the list has at most 20 and
  // the total is 45.
  request.Reply("total_count", request.db.Value("SELECT COUNT(*) FROM notices WHERE user_id = ?", user_id).Int());
}

API_HANDLER(SaveUserNotices) {
  // Matching the user as well as the id keeps a caller from marking another club's notice.
  Require(request.db.Run("UPDATE notices SET is_read = 1 WHERE user_id = ? AND id = ?", request.club().id(),
                         request.Arg("id")));
}

API_HANDLER(GetUserNicknames) {
  std::vector<Nickname> nicknames;
  for (const SqlRow& row : request.db.Rows("SELECT * FROM nicknames WHERE user_id = ?", request.club().id())) {
    nicknames.push_back({row["nickname_id"].Int(), row["created_at"].Text()});
  }
  request.Reply("nicknames", nicknames);
}

API_HANDLER(SaveUserNicknames) { WearNickname(request.club(), request.Arg("id")); }

struct AdvertViews {
  int today = 0;
  // Empty until the first view of that advert type.
  std::optional<platform::DateTime> last = {};
};

// Nothing resets the stored count at a day change; a count from an earlier login day simply reads
// as 0. The time is still returned, so a waiting period carries over into the new day.
AdvertViews ViewsOf(const Club& club, int ad_type) {
  const auto row = club.db.Row("SELECT * FROM advert_views WHERE user_id = ? AND ad_type = ?", club.id(), ad_type);
  if (!row) return {};
  const auto last = platform::DateTime::FromUnixSeconds((*row)["viewed_at"].Long());
  return {club.LoginDay(last) == club.LoginDay(Now()) ? (*row)["cnt"].Int() : 0, last};
}

Json AdStatuses(const Club& club) {
  Json statuses = Json::Object();
  for (int ad_type = 1; ad_type <= kAdKinds; ++ad_type) {
    const AdvertViews views = ViewsOf(club, ad_type);
    // A type never watched is shown with a date in 2000, as the reply needs some date.
    const platform::DateTime last = views.last.value_or(platform::DateTime(2000, 1, 1));
    statuses[std::to_string(ad_type)] =
        platform::ToJson(AdStatus{ad_type, views.today, DateText(club.NationalTime(last))});
  }
  return statuses;
}

API_HANDLER(SaveUserAdStatus) {
  Club& club = request.club();
  const int ad_type = request.Arg("ad_type");
  // Checked before the cast, so that only types 1 to 4 reach the master data.
  Require(ad_type >= 1 && ad_type <= kAdKinds, StatusCode::AD_UNDEFINED_TYPE);
  const auto offer = AdRewardsDataManager::GetAdRewardData(static_cast<AD_TYPE>(ad_type));
  Require(offer && offer->publisher_flag >= 2, StatusCode::AD_NOT_OPEN_TYPE);
  const AdvertViews views = ViewsOf(club, ad_type);
  // A limit of 0 means no limit; a limit of 3 lets a view through at counts 0, 1 and 2.
  Require(offer->reward_limit == 0 || views.today < offer->reward_limit, StatusCode::AD_REWARD_UPPER_REMIT);
  // With an interval of 30 minutes, a view at 12:00 allows the next from 12:30.
  Require(!views.last || Now() >= views.last->AddMinutes(offer->interval), StatusCode::AD_NOT_COOL_TIME);

  OnAdvertWatched::Run(club, ad_type);
  // Replaces the one row for this user and type. The first view of a new login day writes 1,
  // because ViewsOf gave 0.
  request.db.Run("REPLACE INTO advert_views VALUES (?, ?, ?, ?)", club.id(), ad_type, views.today + 1, UnixNow());
  const std::vector<AwardItem> rewards(offer->award_item_list.begin(), offer->award_item_list.end());
  club.Grant(rewards);
  request.Reply("rewards", rewards);
  // Built after the row is written, so it already counts this view.
  request.Reply("ad_statuses", AdStatuses(club));
}

API_HANDLER(GetBadge) {
  // A power that does not parse as a number stores nothing, and the badges are still sent.
  if (int power = 0; platform::TryParse(request.OptionalArg<std::string>("max_team_power").value_or(""), power)) {
    // Keeps the highest power reported: with 5000 stored, 4200 changes nothing and 5300 replaces
    // it.
    request.db.Run("INSERT INTO best_team_powers VALUES (?1, ?2) ON CONFLICT DO UPDATE SET power = MAX(power, ?2)",
                   request.club().id(), power);
  }
  request.Reply("user_badges", request.club().Badges());
  request.Reply("ad_statuses", AdStatuses(request.club()));
}

}  // namespace
}  // namespace server
