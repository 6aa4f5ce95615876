// The web pages, and the table that tells the game where they are.
#include "server/handlers/pages.h"
#include "server/club/computer_clubs.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "api/career_records.h"
#include "api/cup_define.h"
#include "core/game_state_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/union_cup.h"

namespace server {
namespace {

using platform::DateTime;
using platform::Replace;

// The game appends "&user_id=..." to some addresses, so they have a query already.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"URL_WEBVIEW_TYPE_NEWS", "news"},
    {"URL_WEBVIEW_TYPE_EVENT", "events"},
    {"URL_WEBVIEW_TYPE_SCHEDULE", "schedule"},
    {"URL_WEBVIEW_TYPE_BASIS", "basics"},
    {"URL_WEBVIEW_TYPE_FORUM", "forum"},
    {"URL_WEBVIEW_TYPE_DATABASE", "database"},
    {"URL_WEBVIEW_TYPE_FAQ", "support"},
    {"URL_WEBVIEW_TYPE_WEB_CONTACT", "support/"},
    {"URL_WEBVIEW_TYPE_PARENT_CONTACT", "support"},
    {"URL_WEBVIEW_TYPE_SURVEY", "survey"},
    {"URL_WEBVIEW_TYPE_RAID_AWARD", "raid_awards/<arg_0>"},
    {"URL_WEBVIEW_TYPE_FREQUEST_LINK", "invite"},
    {"URL_WEBVIEW_TYPE_FREQUEST_GRAPH", "invite_picture"},
    {"URL_WEBVIEW_TYPE_DISCIPLE_AWARD", "disciple_awards"},
    {"URL_WEBVIEW_TYPE_TEACHER_AWARD", "teacher_awards"},
    {"URL_WEBVIEW_TYPE_SPREAD_FACEBOOK_LINK", "mentor_invite"},
    {"URL_WEBVIEW_TYPE_SPREAD_FACEBOOK_GRAPH", "invite_picture"},
    {"URL_WEBVIEW_TYPE_CUP_INFO", "cup_info/<arg_0>/<arg_1>/<arg_2>/<arg_3>"},
    {"URL_WEBVIEW_TYPE_CUP_AWARD", "cup_awards/<arg_0>/<arg_1>/<arg_2>/<arg_3>"},
    {"URL_WEBVIEW_TYPE_CUP_CAMPAIGN", "cup_campaigns"},
    {"URL_WEBVIEW_TYPE_GUILD_CUP_INFO", "guild_cup_info/<arg_0>"},
    {"URL_WEBVIEW_TYPE_GUILD_CUP_AWARD", "guild_cup_prizes/<arg_0>"},
    {"URL_WEBVIEW_TYPE_GUILD_CUP_INDIVIDUAL_AWARD", "guild_cup_awards/<arg_0>"}};

std::string Escaped(const std::string& text) { return Replace(Replace(text, "&", "&amp;"), "<", "&lt;"); }

// The words that the server writes into a page, in the page's language.
struct Words {
  const char* code;
  const char* no_campaigns;
  const char* campaign;
  const char* from;
  const char* until;
  const char* footballer;
  const char* stars;
  const char* raid_over;
  const char* prize;
  const char* for_wins;
  const char* wins;
  const char* for_levels;
  const char* level;
  const char* drops;
  const char* chance;
  const char* cup_over;
  const char* entries;
  const char* phase;
  const char* matches;
  const char* going_on;
  const char* places;
  const char* grade;
};
constexpr Words kWords[] = {
    {"en",         "There are no campaigns just now. The career is always open.",
     "Campaign",   "From",
     "Until",      "Footballer",
     "Stars",      "This raid is over.",
     "Prize",      "For wins against him",
     "Wins",       "For beating a level",
     "Level",      "What a win may drop",
     "Chance (%)", "This cup is over.",
     "Entries",    "Phase",
     "Matches",    "Places that go on",
     "Places",     "Grade"},
    {"fr",           "Aucune campagne pour le moment. La carrière est toujours ouverte.",
     "Campagne",     "Du",
     "Au",           "Footballeur",
     "Étoiles",      "Ce raid est terminé.",
     "Prix",         "Pour les victoires contre lui",
     "Victoires",    "Pour avoir battu un niveau",
     "Niveau",       "Ce qu'une victoire peut rapporter",
     "Chance (%)",   "Cette coupe est terminée.",
     "Inscriptions", "Phase",
     "Matchs",       "Places qualificatives",
     "Places",       "Niveau"},
};

// A page in the language of the game that asks for it; English when the server has no words in it.
struct Page {
  const Words& words;
  // Minutes east of UTC of the region of the game that asks: its dates are shown in that time, as the game shows them.
  int minutes = 0;
  // A time of a table, written in its zone type, in the region's time.
  DateTime Local(DateTime written, int time_zone_type) const {
    return time_zone_type == GameStateManager::UTC ? written.AddMinutes(minutes) : written;
  }
  // A day ("13 May"), or a day and its hour ("13 May 06:00"), written as one word, so that a narrow column of a table
  // never breaks it over two lines. Days and dates take the forms of the game's own texts in the page's language, so
  // that a page dates as the screens around it do ("4 Jan 2027", "04/01/2027").
  std::string Day(DateTime time, bool with_hour = false) const {
    return Unbroken(time.ToString(GameText("MSG_COMMON_DAYS_02")) + (with_hour ? " " + time.ToString("HH:mm") : ""));
  }
  std::string Date(DateTime time) const { return Unbroken(time.ToString(GameText("MSG_COMMON_DAYS_01"))); }
  std::string GameText(const std::string& key) const {
    for (const catalog::Row& row : Content().Rows("text_resources", words.code)) {
      if (row.at("text_key") == key) return row.at("text");
    }
    return TextIn(0, key);
  }
  static std::string Unbroken(const std::string& text) { return Replace(text, " ", "\u00A0"); }
  // The texts of the rows of a per-language table in that language, by the rows' ids.
  std::string Text(const std::string& table, int id, const std::string& column, const std::string& english) const {
    if (words.code == std::string_view(catalog::Catalog::kEnglish)) return english;
    for (const catalog::Row& row : Content().Rows(table, words.code)) {
      if (row.contains("id") && row.at("id") == std::to_string(id)) return row.at(column);
    }
    return english;
  }
};

// A game that knows no language for its address yet, such as a new player's before he has a region, asks in its page
// view's first language. Its dates are in the time of the region that its sign-up offers it, so that the day it reads
// before the sign-up is the day that its club keeps after it.
Page PageFor(const server::HttpRequest& http) {
  int language_id = 0;
  const auto language =
      platform::TryParse(http.Query("language_id"), language_id) ? LanguageDataManager::Get(language_id) : nullptr;
  const std::string asked = language ? language->language_code
                                     : platform::Trim(http.languages.substr(0, http.languages.find_first_of(",;-")));
  int region_id = 0;
  auto region = platform::TryParse(http.Query("region_id"), region_id) ? RegionDataManager::Get(region_id) : nullptr;
  if (!region) region = AddressRegion();
  const int minutes = region ? region->time_correction : 0;
  for (const Words& words : kWords) {
    if (asked == words.code) return {words, minutes};
  }
  return {kWords[0], minutes};
}

// The families of campaign types (the hundreds of `campaign_type`) of the cups, the unions and the union cup: modes
// that open at a club level. Their campaigns are told in those modes' own screens, so that the pages that every club
// reads advertise only what every club can play.
constexpr int kLevelledFamilies[] = {5, 10, 11};

// The campaigns of one family of types, or of every family that is open to every club for 0. A notice of the log-in
// window over the same days as a campaign listed with it announces that campaign, which is told once, by its own row.
std::string Campaigns(const Page& page, bool running_only, int family = 0) {
  struct Row {
    std::string text, from, until;
    bool notice;
  };
  std::vector<Row> rows;
  const int notices = Constant("CAMPAIGN_TYPE_VIEW_LOGIN_VALUE") / 100;
  for (const auto& campaign : CampaignSchedulesDataManager::AllData()) {
    const int own = campaign->campaign_type / 100;
    if (family != 0 ? own != family : std::ranges::count(kLevelledFamilies, own) > 0) continue;
    // A notice that announces its campaign's own period shows that period, as its window does.
    const bool announced = campaign->is_display != 0 && !campaign->display_start_at.empty();
    DateTime start, end;
    if (campaign->text.empty() ||
        !DateTime::TryParse(announced ? campaign->display_start_at : campaign->start_at, start) ||
        !DateTime::TryParse(announced ? campaign->display_end_at : campaign->end_at, end)) {
      continue;
    }
    start = page.Local(start, campaign->time_zone_type);
    end = page.Local(end, campaign->time_zone_type);
    const DateTime now = page.Local(Now(), GameStateManager::UTC);
    if (end < now || (running_only && start > now)) continue;
    // The game's days begin at the log-in hour: a campaign that ends before it ended on the day before.
    const auto day = [&](DateTime time) { return page.Day(time.AddHours(-GameStateManager::LOGIN_HOUR)); };
    rows.push_back(
        {page.Text("campaign_schedules", campaign->id, "text", campaign->text), day(start), day(end), own == notices});
  }
  std::string table;
  for (const Row& row : rows) {
    const bool told = row.notice && std::ranges::any_of(rows, [&](const Row& other) {
                        return !other.notice && other.from == row.from && other.until == row.until;
                      });
    if (told) continue;
    table += "<tr><td>" + Escaped(row.text) + "</td><td>" + row.from + "</td><td>" + row.until + "</td></tr>";
  }
  if (table.empty()) return std::string("<p>") + page.words.no_campaigns + "</p>";
  return fmt::format("<table><tr><th>{}</th><th>{}</th><th>{}</th></tr>{}</table>", page.words.campaign,
                     page.words.from, page.words.until, table);
}

std::string Footballers(const Page& page) {
  std::string rows;
  for (const auto& footballer : ComputerClubs::ClubsFootballers())
    rows += "<tr><td>" + Escaped(footballer->name) + "</td><td>" + std::to_string(footballer->rarity_id) + "</td></tr>";
  return fmt::format("<table><tr><th>{}</th><th>{}</th></tr>{}</table>", page.words.footballer, page.words.stars, rows);
}

// A sum of money with its thousands grouped as the page's language writes them, as the game shows money.
std::string Grouped(const Page& page, int amount) {
  std::string text = std::to_string(amount);
  const std::string group = std::string_view(page.words.code) == "fr" ? "\u202f" : ",";
  for (int i = static_cast<int>(text.size()) - 3; i > (amount < 0 ? 1 : 0); i -= 3) text.insert(i, group);
  return text;
}

std::string PrizeName(const Page& page, int target_type, int target_value, int cnt) {
  std::string name;
  if (target_type == GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue) {
    if (const auto item = ItemDataManager::Get(target_value)) name = page.Text("items", item->id, "name", item->name);
  } else if (const auto footballer = PcFootballerDataManager::Get(target_value)) {
    name = footballer->name;
  }
  return Escaped(name.empty() ? "?" : name) + " ×" + std::to_string(cnt);
}

// What a raid's boss gives: for a number of wins, for beating a level, and as drops.
std::string RaidAwards(const Page& prizes, int raid_id) {
  const auto raid = CareerRaidsDataManager::Get(raid_id);
  if (!raid) return std::string("<p>") + prizes.words.raid_over + "</p>";
  std::string page = "<h2>" + Escaped(prizes.Text("career_raids", raid->id, "club_name", raid->club_name)) + "</h2>";
  // A table of one list of the raid's cell, each prize beside its number (`Number` of the record).
  const auto table = [&]<class T>(const std::string& cell, const char* title, const char* head, auto number) {
    std::vector<T> list;
    DataBase::ReadList(cell, list, {.skip_null = true, .skip_broken = true});
    if (list.empty()) return;
    page += fmt::format("<h3>{}</h3><table><tr><th>{}</th><th>{}</th></tr>", title, head, prizes.words.prize);
    for (const T& award : list) {
      page += "<tr><td>" + std::to_string(award.*number) + "</td><td>" +
              PrizeName(prizes, award.target_type, award.target_value, award.cnt) + "</td></tr>";
    }
    page += "</table>";
  };
  const Words& words = prizes.words;
  table.operator()<CareerRaidWinCountAward>(raid->win_count_award_items, words.for_wins, words.wins,
                                            &CareerRaidWinCountAward::win_count);
  table.operator()<CareerRaidLevelCountAward>(raid->level_count_award_items, words.for_levels, words.level,
                                              &CareerRaidLevelCountAward::level_count);
  table.operator()<CareerDropAwardItems>(raid->drop_award_items, words.drops, words.chance,
                                         &CareerDropAwardItems::weight);
  return page;
}

// The numbers that follow a page's name: "cup_info/1/3/6/1" gives 1, 3, 6 and 1; a missing one is 0.
std::vector<int> PathNumbers(const std::string& rest) {
  std::vector<int> numbers;
  for (const std::string& part : platform::Split(rest, '/')) {
    int number = 0;
    for (const char c : part) {
      if (c < '0' || c > '9' || number > 1'000'000) break;
      number = number * 10 + (c - '0');
    }
    numbers.push_back(number);
  }
  numbers.erase(numbers.begin());
  numbers.resize(4);
  return numbers;
}

// A cup's name, entry window and phases, for the cup's kind (`type`) and schedule.
std::string CupSchedule(const Page& page, int type, int schedule_id) {
  const Words& words = page.words;
  int zone = GameStateManager::UTC;  // The zone type of the cup's dates.
  const auto when = [&](const std::string& start, const std::string& end) {
    DateTime from, until;
    if (!DateTime::TryParse(start, from) || !DateTime::TryParse(end, until)) return std::string();
    from = page.Local(from, zone);
    until = page.Local(until, zone);
    return page.Day(from, true) + " – " + page.Day(until, true);
  };
  std::string html;
  std::string rows;
  const auto phase_row = [&](const std::string& name, const std::string& start, const std::string& end, int games,
                             int upper) {
    rows += "<tr><td>" + Escaped(name) + "</td><td>" + when(start, end) + "</td><td>" + std::to_string(games) +
            "</td><td>" + (upper > 0 ? std::to_string(upper) : "–") + "</td></tr>";
  };
  if (type == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    const auto cup = CupScheduleDataManager::Get(schedule_id);
    if (!cup) return std::string("<p>") + words.cup_over + "</p>";
    zone = cup->time_zone_type;
    html = "<h2>" + Escaped(page.Text("cup_schedules", cup->id, "name", cup->name)) + "</h2><p>" + words.entries +
           ": " + when(cup->entry_start_at, cup->entry_end_at) + "</p>";
    for (const auto& phase :
         DataBase::SortedBy(CupPhaseDataManager::Where([&](const auto& row) { return row.cup_schedule_id == cup->id; }),
                            [](const auto& row) { return row->phase_number; })) {
      phase_row(page.Text("cup_phases", phase->id, "name", phase->name), phase->start_at, phase->end_at,
                phase->max_games, phase->upper_user_count);
    }
  } else if (type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto cup = RegulationCupScheduleDataManager::Get(schedule_id);
    if (!cup) return std::string("<p>") + words.cup_over + "</p>";
    zone = cup->time_zone_type;
    html = "<h2>" + Escaped(page.Text("regulation_cup_schedules", cup->id, "name", cup->name)) + "</h2><p>" +
           words.entries + ": " + when(cup->entry_start_at, cup->entry_end_at) + "</p>";
    for (const auto& phase : DataBase::SortedBy(RegulationCupPhaseDataManager::Where([&](const auto& row) {
                                                  return row.regulation_cup_schedule_id == cup->id;
                                                }),
                                                [](const auto& row) { return row->phase_number; })) {
      phase_row(page.Text("regulation_cup_phases", phase->id, "name", phase->name), phase->start_at, phase->end_at,
                phase->max_games, phase->upper_user_count);
    }
  } else if (type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    // Entries all through its period; each round is played in its hours of the day, today's shown.
    const auto cup = BeginnerCupScheduleDataManager::Get(schedule_id);
    if (!cup) return std::string("<p>") + words.cup_over + "</p>";
    zone = cup->time_zone_type;
    html = "<h2>" + Escaped(page.Text("beginner_cup_schedules", cup->id, "name", cup->name)) + "</h2><p>" +
           words.entries + ": " + when(cup->start_at, cup->end_at) + "</p>";
    for (const auto& phase : DataBase::SortedBy(BeginnerCupPhaseDataManager::Where([&](const auto& row) {
                                                  return row.beginner_cup_schedule_id == cup->id;
                                                }),
                                                [](const auto& row) { return row->phase_number; })) {
      std::string start, end;
      phase->GetBeginnerCupStartEndTime(start, end);
      phase_row(page.Text("beginner_cup_phases", phase->id, "name", phase->name), start, end, phase->max_games,
                phase->upper_user_count);
    }
  } else if (type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    const auto cup = ChallengeCupScheduleDataManager::Get(schedule_id);
    if (!cup) return std::string("<p>") + words.cup_over + "</p>";
    zone = cup->time_zone_type;
    html = "<h2>" + Escaped(page.Text("challenge_cup_schedules", cup->id, "name", cup->name)) + "</h2>";
    phase_row(page.Text("challenge_cup_schedules", cup->id, "name", cup->name), cup->start_at, cup->end_at,
              cup->max_games, 0);
  } else {
    return std::string("<p>") + words.cup_over + "</p>";
  }
  return html + fmt::format("<table><tr><th>{}</th><th></th><th>{}</th><th>{}</th></tr>{}</table>", words.phase,
                            words.matches, words.going_on, rows);
}

// What a cup gives by place: a normal cup for the grade group and phase that the game asks for.
std::string CupAwards(const Page& page, int type, int schedule_id, int grade, int phase) {
  const Words& words = page.words;
  int group = -1;
  std::string name;
  std::vector<std::shared_ptr<CupAwardRow>> awards;
  const auto take = [&]<class Manager>(int award_group) {
    for (const auto& row : Manager::Where([&](const auto& award) { return award.group == award_group; }))
      awards.push_back(row);
  };
  if (type == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    if (const auto cup = CupScheduleDataManager::Get(schedule_id)) {
      name = page.Text("cup_schedules", cup->id, "name", cup->name);
      group = cup->GetDispAwardGroupId(grade, phase);
      take.operator()<CupAwardDataManager>(group);
    }
  } else if (type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    if (const auto cup = RegulationCupScheduleDataManager::Get(schedule_id)) {
      name = page.Text("regulation_cup_schedules", cup->id, "name", cup->name);
      take.operator()<RegulationCupAwardDataManager>(cup->regulation_cup_award_group);
    }
  } else if (type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    if (const auto cup = ChallengeCupScheduleDataManager::Get(schedule_id)) {
      name = page.Text("challenge_cup_schedules", cup->id, "name", cup->name);
      take.operator()<ChallengeCupAwardsDataManager>(cup->challenge_cup_award_group);
    }
  } else if (type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    if (const auto cup = BeginnerCupScheduleDataManager::Get(schedule_id)) {
      name = page.Text("beginner_cup_schedules", cup->id, "name", cup->name);
      take.operator()<BeginnerCupAwardDataManager>(cup->beginner_cup_award_group);
    }
  }
  if (name.empty()) return std::string("<p>") + words.cup_over + "</p>";
  std::string html = "<h2>" + Escaped(name) + "</h2>";
  const auto normal =
      type == static_cast<int>(CUP_TYPE::NORMAL_CUP) ? CupScheduleDataManager::Get(schedule_id) : nullptr;
  if (normal && normal->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY) && grade > 0) {
    static constexpr const char* kLetters[] = {"", "S", "A", "B", "C", "D", "E", "F", "G"};
    if (grade < 9) html += std::string("<p>") + words.grade + " " + kLetters[grade] + "</p>";
  }
  std::string rows;
  for (const auto& award : awards) {
    std::vector<AwardItem> prizes;
    DataBase::ReadList(award->cup_award_items, prizes, {.skip_null = true, .skip_broken = true});
    std::string names;
    for (const AwardItem& prize : prizes)
      names += (names.empty() ? "" : ", ") + PrizeName(page, prize.target_type, prize.target_value, prize.cnt);
    // The last row of a table reaches every place below.
    const std::string places = award->rank_min == award->rank_max ? std::to_string(award->rank_min)
                               : award->rank_max >= 99999
                                   ? std::to_string(award->rank_min) + "+"
                                   : std::to_string(award->rank_min) + "–" + std::to_string(award->rank_max);
    rows += "<tr><td>" + places + "</td><td>" + names + "</td></tr>";
  }
  return html + fmt::format("<table><tr><th>{}</th><th>{}</th></tr>{}</table>", words.places, words.prize, rows);
}

std::string PrizeOf(const Page& page, const AwardItem& award) {
  return PrizeName(page, award.target_type, award.target_value, award.cnt);
}

// A union item for the union's stock.
std::string PrizeOf(const Page& page, const AwardGuildItem& prize) {
  const auto item = GuildItemsDataManager::Get(prize.guild_item_id);
  const std::string name = item ? page.Text("guild_items", item->id, "name", item->name) : std::string("?");
  return Escaped(name) + " ×" + std::to_string(prize.cnt);
}

// A union cup's pages fill the rows of their tables, whose headings are the page's own: the cup's name, its play days,
// what a match costs and brings, and how many a day counts; the union's participation award; the week-total awards.
std::string UnionCupPage(const Page& page, int schedule_id, std::string html) {
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!cup) return std::string("<p>") + page.words.cup_over + "</p>";
  const auto constant = [](const char* key) {
    const auto row = GameConstantDataManager::GetConstantData(key);
    return row ? row->intValue : 0;
  };
  std::string days;
  for (int day = 1; day <= GuildCupSchedulesData::kDays; ++day) {
    const DateTime start = page.Local(cup->GetDateTime(day, true, false), cup->time_zone_type);
    const DateTime end = page.Local(cup->GetDateTime(day, false, false), cup->time_zone_type);
    days += "<tr><td>" + std::to_string(day) + "</td><td>" + page.Day(start, true) + "</td><td>" + page.Day(end, true) +
            "</td></tr>";
  }
  std::string join;
  for (const GuildCupItemData& award : cup->mJoinAwads)
    join += "<tr><td>" + std::to_string(cup->condition_join_award) + "</td><td>" +
            PrizeName(page, award.target_type, award.target_value, award.cnt) + "</td></tr>";
  const auto places = [&page](auto prizes_of) {
    std::string rows;
    for (int place = 1; place <= 3; ++place) {
      std::string names;
      for (const auto& prize : prizes_of(place)) names += (names.empty() ? "" : ", ") + PrizeOf(page, prize);
      if (!names.empty()) rows += "<tr><td>" + std::to_string(place) + "</td><td>" + names + "</td></tr>";
    }
    return rows;
  };
  std::string week;
  for (const GuildWeekTotalPointItemData& award : cup->mWeekTotalPointAwardItems)
    week += "<tr><td>" + std::to_string(award.week_total_point) + "</td><td>" +
            PrizeName(page, award.target_type, award.target_value, award.cnt) + "</td></tr>";
  html = Replace(html, "{guild_cup_name}", Escaped(page.Text("guild_cup_schedules", cup->id, "name", cup->name)));
  html = Replace(html, "{guild_cup_days}", days);
  html = Replace(html, "{guild_cup_games}", std::to_string(constant("GUILD_CUP_DAY_MAX_GAME")));
  html = Replace(html, "{guild_cup_cost}", std::to_string(cup->guild_point_cost));
  html = Replace(html, "{guild_cup_change_cost}", std::to_string(constant("GUILD_CUP_CHANGE_COST")));
  html = Replace(html, "{guild_cup_money_win}", Grouped(page, cup->award_win_club_money));
  html = Replace(html, "{guild_cup_money_draw}", Grouped(page, cup->award_draw_club_money));
  html = Replace(html, "{guild_cup_money_lose}", Grouped(page, cup->award_lose_club_money));
  html = Replace(html, "{guild_cup_join}", join);
  html = Replace(html, "{guild_cup_week}", week);
  html = Replace(html, "{guild_cup_places}", places(UnionPrizes));
  html = Replace(html, "{guild_cup_member_places}", places(IndividualAwards));
  return html;
}

// Keeps what is between `{open}` and `{close}` and drops the markers, or drops the whole stretch.
std::string Stretches(std::string page, const std::string& open, const std::string& close, bool kept) {
  for (size_t start = page.find(open); start != std::string::npos; start = page.find(open, start)) {
    const size_t end = page.find(close, start + open.size());
    if (end == std::string::npos) break;
    if (kept) {
      page.erase(end, close.size());
      page.erase(start, open.size());
    } else {
      page.erase(start, end + close.size() - start);
    }
  }
  return page;
}

std::string Filled(const Page& words, const server::HttpRequest& http, std::string page) {
  // A visitor who has no club yet, as on the title before the sign-up, is offered nothing that needs one; nor is a club
  // that the first hour's lesson leads, which goes on along the lesson's road. Each is told what comes first instead,
  // and both are offered what needs no club.
  const bool visitor = http.Query("visitor") == "1";
  const bool lesson = http.Query("lesson") == "1";
  page = Stretches(page, "{club}", "{/club}", !visitor && !lesson);
  page = Stretches(page, "{visitor}", "{/visitor}", visitor);
  page = Stretches(page, "{lesson}", "{/lesson}", lesson);
  page = Stretches(page, "{newcomer}", "{/newcomer}", visitor || lesson);
  const std::filesystem::path settings = platform::SourceFolder() / "content/settings.json";
  const std::string scheme = Json::Parse(platform::ReadFile(settings))->At("app_url_scheme_1").AsString();
  page = Replace(page, "{app}", scheme + "://");
  // Today is the game's day, which begins at the log-in hour, as the day of the log-in bonus and of the campaigns'
  // days.
  page = Replace(page, "{today}",
                 words.Date(words.Local(Now(), GameStateManager::UTC).AddHours(-GameStateManager::LOGIN_HOUR)));
  // A link to another page keeps the language and the region.
  std::string query;
  for (const char* key : {"language_id", "region_id"}) {
    const std::string value = http.Query(key);
    if (!value.empty()) query += (query.empty() ? "?" : "&") + std::string(key) + "=" + value;
  }
  page = Replace(page, "{query}", query);
  if (platform::Contains(page, "{running}")) page = Replace(page, "{running}", Campaigns(words, true));
  if (platform::Contains(page, "{schedule}")) page = Replace(page, "{schedule}", Campaigns(words, false));
  // The cups' campaigns are the family of types 501 and up.
  if (platform::Contains(page, "{cup_running}")) page = Replace(page, "{cup_running}", Campaigns(words, true, 5));
  if (platform::Contains(page, "{footballers}")) page = Replace(page, "{footballers}", Footballers(words));
  return page;
}

}  // namespace

Json WebViewUrls() {
  std::vector<WebViewUrlData> rows;
  for (const auto& [type, page] : kPages) {
    WebViewUrlData& row = rows.emplace_back();
    row.id = static_cast<int>(rows.size());
    row.url_type = GameConstantDataManager::Get(type)->intValue;
    row.url = std::string("<url>/pages/") + page + "?language_id=<language_id>&region_id=<region_id>";
    row.start_at = "2000-01-01 00:00:00";
    row.end_at = "2999-12-31 23:59:59";
  }
  return platform::ToJson(rows);
}

GET_ROUTE("pages/") {
  // The game puts the contact form's code after the page's name.
  const std::string name = rest.substr(0, rest.find('/'));
  const Page words = PageFor(http);
  const std::filesystem::path pages = platform::SourceFolder() / "content/pages";
  const std::filesystem::path translated = pages / words.words.code / (name + ".html");
  const std::filesystem::path file =
      std::filesystem::is_regular_file(translated) ? translated : pages / (name + ".html");
  const bool is_name = std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
  if (!is_name || !std::filesystem::is_regular_file(file)) return HttpReply::NotFound();
  std::string page = platform::ReadFile(file);
  if (name == "raid_awards") {
    // The raid's id follows the page's name.
    const std::string id = rest.substr(std::min(rest.size(), name.size() + 1));
    int raid_id = 0;
    for (const char c : id) {
      if (c < '0' || c > '9' || raid_id > 1'000'000) break;
      raid_id = raid_id * 10 + (c - '0');
    }
    page = Replace(page, "{raid_awards}", RaidAwards(words, raid_id));
  }
  if (name == "cup_info" || name == "cup_awards") {
    // The cup's kind, its schedule, the grade group and the phase follow the page's name.
    const std::vector<int> cup = PathNumbers(rest);
    page = Replace(page, "{cup_schedule}", CupSchedule(words, cup[0], cup[1]));
    page = Replace(page, "{cup_awards}", CupAwards(words, cup[0], cup[1], cup[2], cup[3]));
  }
  if (name == "guild_cup_info" || name == "guild_cup_prizes" || name == "guild_cup_awards")
    page = UnionCupPage(words, PathNumbers(rest)[0], page);
  return {.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Kelo</title></head><body>" +
                  Filled(words, http, page) + "</body></html>",
          .content_type = "text/html; charset=utf-8"};
}

}  // namespace server
