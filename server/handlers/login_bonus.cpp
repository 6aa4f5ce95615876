// The login bonus: a five-day cycle, with extras for a streak of days and for coming back after a break.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/command.h"
#include "api/login_bonus_records.h"
#include "masterdata/language_data.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "server/content.h"
#include "server/handler.h"

namespace server {
namespace {

SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS login_specials (
    user_id INTEGER, campaign INTEGER, login_day INTEGER NOT NULL, PRIMARY KEY (user_id, campaign)))");

SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS login_bonuses (
    user_id INTEGER PRIMARY KEY, last_day INTEGER NOT NULL, received INTEGER NOT NULL, streak INTEGER NOT NULL))");

// What the day's log-in granted, kept until the club has gone on past the log-in's own requests: a game closed before
// it showed the bonuses hears of them again at its next log-in of the day, granted once.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS login_bonus_untold (
    user_id INTEGER PRIMARY KEY, login_day INTEGER NOT NULL, told TEXT NOT NULL))");

constexpr int kCycleDays = 5;
constexpr int kRewardsPerBonus = 2;

struct Progress {
  int64_t last_day = 0;
  int received = 0;
  int streak = 0;
};

Progress ProgressOf(Club& club) {
  return {club.db.Value("SELECT last_day FROM login_bonuses WHERE user_id = ?", club.id()).Long(),
          club.db.Value("SELECT received FROM login_bonuses WHERE user_id = ?", club.id()).Int(),
          club.db.Value("SELECT streak FROM login_bonuses WHERE user_id = ?", club.id()).Int()};
}

void Store(Club& club, const Progress& progress) {
  club.db.Run("INSERT OR REPLACE INTO login_bonuses VALUES (?, ?, ?, ?)", club.id(), progress.last_day,
              progress.received, progress.streak);
}

bool IsDue(Club& club) {
  return club.HasReached("V260_TUTORIAL_STATUS_COMPLETE") && ProgressOf(club).last_day < club.LoginDay(Now());
}

// The constants LOGIN_BONUS_<bonus>_ITEM_<n> and LOGIN_BONUS_<bonus>_COUNT_<n> say what a bonus holds.
std::vector<LoginItem> Rewards(const std::string& bonus) {
  std::vector<LoginItem> items;
  for (int n = 1; n <= kRewardsPerBonus; ++n) {
    const auto value = [&](const char* part) {
      const std::string name = "LOGIN_BONUS_" + bonus + part + std::to_string(n);
      return Constant(name);
    };
    items.push_back({{Constant("TARGET_TYPE_ITEM"), value("_ITEM_"), value("_COUNT_")}});
  }
  return items;
}

std::vector<LoginItem> Grant(Club& club, std::vector<LoginItem> items) {
  for (const LoginItem& item : items) club.Grant(item);
  return items;
}

// The special campaigns of consecutive login days, from the content's own list: each day of play during a campaign
// moves the club on by one of its days. Their dates count from the content's start, so they stay put day after day.
std::vector<LoginBonusSpecial> SpecialBonuses(Club& club) {
  std::vector<LoginBonusSpecial> specials;
  const auto file = platform::SourceFolder() / "content/login_specials.json";
  const auto campaigns = platform::Json::Parse(platform::ReadFile(file));
  if (!campaigns || !campaigns->IsArray()) return specials;
  int index = 0;
  for (const platform::Json& campaign : campaigns->items()) {
    ++index;
    const platform::DateTime start = Content().Started().Date().AddDays(-campaign.At("started_days_ago").AsInt());
    const platform::DateTime end = start.AddDays(campaign.At("days_running").AsInt()).AddSeconds(-1);
    if (Now() < start || Now() > end) continue;
    LoginBonusSpecial special;
    for (const platform::Json& day : campaign.At("days").items()) {
      std::vector<LoginItem>& items = special.login_items_all_days.emplace_back();
      for (const platform::Json& reward : day.items()) {
        const bool footballer = reward.Has("footballer");
        items.push_back({{Constant(footballer ? "TARGET_TYPE_PC_FOOTBALLER" : "TARGET_TYPE_ITEM"),
                          reward.At(footballer ? "footballer" : "item").AsInt(), reward.At("cnt").AsInt()}});
      }
    }
    const int days = static_cast<int>(special.login_items_all_days.size());
    const int before =
        club.db.Value("SELECT login_day FROM login_specials WHERE user_id = ? AND campaign = ?", club.id(), index)
            .Int();
    if (before >= days) continue;
    special.login_day = before + 1;
    club.db.Run("INSERT OR REPLACE INTO login_specials VALUES (?, ?, ?)", club.id(), index, special.login_day);
    for (const LoginItem& item : special.login_items_all_days[special.login_day - 1]) club.Grant(item);
    special.next_day = special.login_day < days ? special.login_day + 1 : 0;
    special.feature_bonus_day = campaign.At("feature_bonus_day").AsInt();
    // The campaign's texts in the club's language, where it has them.
    const auto language = LanguageDataManager::Get(club.user.language_id);
    const platform::Json& texts =
        language && campaign.Has(language->language_code) ? campaign.At(language->language_code) : campaign;
    special.name = texts.At("name").AsString();
    special.description = texts.At("description").AsString();
    special.background_color_code = campaign.At("background_color_code").AsString();
    special.campaign_assetbundle = campaign.At("campaign_assetbundle").AsString();
    special.campaign_image = campaign.At("campaign_image").AsString();
    special.start_at = start.ToString("yyyy-MM-dd HH:mm:ss");
    special.end_at = end.ToString("yyyy-MM-dd HH:mm:ss");
    specials.push_back(std::move(special));
  }
  return specials;
}

constexpr std::string_view kToldKeys[] = {"login_bonuses", "login_continues", "login_comebacks", "login_specials"};

// A log-in of the day whose bonuses were granted but never shown: the reply tells them again, as they were.
void TellUntold(Request& request) {
  Club& club = request.club();
  const SqlValue kept = club.db.Value("SELECT told FROM login_bonus_untold WHERE user_id = ? AND login_day = ?",
                                      club.id(), club.LoginDay(Now()));
  if (kept.IsNull()) return;
  const std::optional<platform::Json> told = platform::Json::Parse(kept.Text());
  if (!told || !told->IsObject()) return;
  for (const auto& [key, value] : told->members()) request.reply[key] = value;
}

void KeepUntold(Request& request) {
  platform::Json told = platform::Json::Object();
  for (const std::string_view key : kToldKeys) {
    if (request.reply.Has(key)) told[key] = request.reply[key];
  }
  Club& club = request.club();
  club.db.Run("INSERT OR REPLACE INTO login_bonus_untold VALUES (?, ?, ?)", club.id(), club.LoginDay(Now()),
              told.Dump());
}

// The requests that a log-in's own sequence sends before its bonuses are shown: none of them says they were seen. Among
// them, those that deliver a coin purchase the store held and read the club's records of the deals whose answers never
// came, which the log-in tells before the first screen.
bool IsPartOfTheLogIn(Network::Command command) {
  using enum Network::Command;
  return command == Login || command == SocialLogin || command == GetUserItemStacks || command == GetMasterVersions ||
         command == GetMasterPacks || command == GetApplicationStatus || command == GetURLRedirect ||
         command == PurchaseMoneyGoogleplay || command == PurchaseMoneyAppstore || command == GetGachaHistories ||
         command == GetShopHistories || command == GetExchangeHistories || command == GetTrade;
}

HOOK(OnLogin, Request& request) {
  Club& club = request.club();
  // A log-in made again in play, for a session that ran out, resends what the game was doing: the game that runs has
  // its bonuses or shows them, and only a start tells them again. Nor does it grant a day that began meanwhile: the
  // request it resends would count as the game going on from bonuses it never showed, and a game closed before the
  // home showed them would never tell them. The reply's envelope sends the game home for them, whose own log-in grants
  // them as a start's does.
  if (request.OptionalArg("is_relogin").has_value()) return;
  if (!IsDue(club)) return TellUntold(request);
  const Progress before = ProgressOf(club);
  const int64_t today = club.LoginDay(Now());
  const Progress now{today, before.received + 1, today == before.last_day + 1 ? before.streak + 1 : 1};
  Store(club, now);

  LoginBonuses normal;
  normal.get_login_bonus_day = before.received % kCycleDays + 1;
  for (int day = 1; day <= kCycleDays; ++day) {
    normal.login_bonus_five_days.push_back({day, Rewards("DAY" + std::to_string(day))});
  }
  Grant(club, normal.login_bonus_five_days.at(normal.get_login_bonus_day - 1).login_bonus_items);
  request.Reply("login_bonuses", normal);

  if (now.streak % Constant("LOGIN_BONUS_STREAK_DAYS") == 0) {
    request.Reply("login_continues", std::vector<LoginBonusContinue>{{now.streak, Grant(club, Rewards("STREAK"))}});
  }
  if (before.received > 0 && today - before.last_day >= Constant("LOGIN_BONUS_COMEBACK_DAYS")) {
    request.Reply("login_comebacks", LoginComebacks{0, Grant(club, Rewards("COMEBACK"))});
  }
  if (auto specials = SpecialBonuses(club); !specials.empty()) request.Reply("login_specials", specials);
  KeepUntold(request);
}

// A day that begins during play sends the client back for its bonus. A request past the log-in's own shows that the
// game went on from its bonuses.
HOOK(OnReply, Request& request) {
  if (!request.HasClub()) return;
  if (IsDue(request.club())) request.common["unreceived_loginbonus"] = 1;
  if (request.status == StatusCode::SUCCESS && !IsPartOfTheLogIn(request.command))
    request.club().db.Run("DELETE FROM login_bonus_untold WHERE user_id = ?", request.club().id());
}

HOOK(OnSeasonedClub, Club& club) { Store(club, {club.LoginDay(Now()), 41, 6}); }

}  // namespace
}  // namespace server
