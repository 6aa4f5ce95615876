// The web pages, and the table that tells the game where they are.
#include "server/handlers/pages.h"

#include <algorithm>
#include <filesystem>

#include "api/career_records.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "server/handler.h"

namespace server {
namespace {

using platform::DateTime;
using platform::Replace;

// The game appends "&user_id=..." to some addresses, so they have a query already.
constexpr std::pair<const char*, const char*> kPages[] = {{"URL_WEBVIEW_TYPE_NEWS", "news"},
                                                          {"URL_WEBVIEW_TYPE_EVENT", "events"},
                                                          {"URL_WEBVIEW_TYPE_SCHEDULE", "schedule"},
                                                          {"URL_WEBVIEW_TYPE_BASIS", "basics"},
                                                          {"URL_WEBVIEW_TYPE_FORUM", "forum"},
                                                          {"URL_WEBVIEW_TYPE_DATABASE", "database"},
                                                          {"URL_WEBVIEW_TYPE_FAQ", "support"},
                                                          {"URL_WEBVIEW_TYPE_WEB_CONTACT", "support/"},
                                                          {"URL_WEBVIEW_TYPE_PARENT_CONTACT", "support"},
                                                          {"URL_WEBVIEW_TYPE_SURVEY", "survey"},
                                                          {"URL_WEBVIEW_TYPE_RAID_AWARD", "raid_awards/<arg_0>"}};

std::string Escaped(const std::string& text) { return Replace(Replace(text, "&", "&amp;"), "<", "&lt;"); }

std::string Campaigns(bool running_only) {
  std::string rows;
  for (const auto& campaign : CampaignSchedulesDataManager::AllData()) {
    DateTime start, end;
    if (campaign->text.empty() || !DateTime::TryParse(campaign->start_at, start) ||
        !DateTime::TryParse(campaign->end_at, end) || end < Now() || (running_only && start > Now())) {
      continue;
    }
    rows += "<tr><td>" + Escaped(campaign->text) + "</td><td>" + start.ToString("d MMM") + "</td><td>" +
            end.ToString("d MMM") + "</td></tr>";
  }
  if (rows.empty()) return "<p>There are no campaigns just now. The career is always open.</p>";
  return "<table><tr><th>Campaign</th><th>From</th><th>Until</th></tr>" + rows + "</table>";
}

std::string Footballers() {
  std::string rows;
  for (const auto& footballer : PcFootballerDataManager::AllData())
    rows += "<tr><td>" + Escaped(footballer->name) + "</td><td>" + std::to_string(footballer->rarity_id) + "</td></tr>";
  return "<table><tr><th>Footballer</th><th>Stars</th></tr>" + rows + "</table>";
}

std::string PrizeName(int target_type, int target_value, int cnt) {
  std::string name;
  if (target_type == GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue) {
    if (const auto item = ItemDataManager::Get(target_value)) name = item->name;
  } else if (const auto footballer = PcFootballerDataManager::Get(target_value)) {
    name = footballer->name;
  }
  return Escaped(name.empty() ? "?" : name) + " ×" + std::to_string(cnt);
}

// What a raid's boss gives: for a number of wins, for beating a level, and as drops.
std::string RaidAwards(int raid_id) {
  const auto raid = CareerRaidsDataManager::Get(raid_id);
  if (!raid) return "<p>This raid is over.</p>";
  std::string page = "<h2>" + Escaped(raid->club_name) + "</h2>";
  // A table of one list of the raid's cell, each prize beside its number (`Number` of the record).
  const auto table = [&]<class T>(const std::string& cell, const char* title, const char* head, auto number) {
    std::vector<T> list;
    DataBase::ReadList(cell, list, {.skip_null = true, .skip_broken = true});
    if (list.empty()) return;
    page += std::string("<h3>") + title + "</h3><table><tr><th>" + head + "</th><th>Prize</th></tr>";
    for (const T& award : list) {
      page += "<tr><td>" + std::to_string(award.*number) + "</td><td>" +
              PrizeName(award.target_type, award.target_value, award.cnt) + "</td></tr>";
    }
    page += "</table>";
  };
  table.operator()<CareerRaidWinCountAward>(raid->win_count_award_items, "For wins against him", "Wins",
                                            &CareerRaidWinCountAward::win_count);
  table.operator()<CareerRaidLevelCountAward>(raid->level_count_award_items, "For beating a level", "Level",
                                              &CareerRaidLevelCountAward::level_count);
  table.operator()<CareerDropAwardItems>(raid->drop_award_items, "What a win may drop", "Chance (%)",
                                         &CareerDropAwardItems::weight);
  return page;
}

std::string Filled(std::string page) {
  const std::filesystem::path settings = platform::SourceFolder() / "content/settings.json";
  const std::string scheme = Json::Parse(platform::ReadFile(settings))->At("app_url_scheme_1").AsString();
  page = Replace(page, "{app}", scheme + "://");
  page = Replace(page, "{today}", Now().ToString("d MMMM yyyy"));
  page = Replace(page, "{running}", Campaigns(true));
  page = Replace(page, "{schedule}", Campaigns(false));
  return Replace(page, "{footballers}", Footballers());
}

}  // namespace

Json WebViewUrls() {
  std::vector<WebViewUrlData> rows;
  for (const auto& [type, page] : kPages) {
    WebViewUrlData& row = rows.emplace_back();
    row.id = static_cast<int>(rows.size());
    row.url_type = GameConstantDataManager::Get(type)->intValue;
    row.url = std::string("<url>/pages/") + page + "?language_id=<language_id>";
    row.start_at = "2000-01-01 00:00:00";
    row.end_at = "2999-12-31 23:59:59";
  }
  return platform::ToJson(rows);
}

GET_ROUTE("pages/") {
  // The game puts the contact form's code after the page's name.
  const std::string name = rest.substr(0, rest.find('/'));
  const std::filesystem::path file = platform::SourceFolder() / "content/pages" / (name + ".html");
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
    page = Replace(page, "{raid_awards}", RaidAwards(raid_id));
  }
  return {.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Kelo</title></head><body>" + Filled(page) +
                  "</body></html>",
          .content_type = "text/html; charset=utf-8"};
}

}  // namespace server
