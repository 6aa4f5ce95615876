// The web pages, and the table that tells the game where they are.
#include "server/handlers/pages.h"

#include <algorithm>
#include <filesystem>

#include "api/web_view_url_data.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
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
                                                          {"URL_WEBVIEW_TYPE_SURVEY", "survey"}};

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
  std::vector<Network::WebViewUrlData> rows;
  for (const auto& [type, page] : kPages) {
    Network::WebViewUrlData& row = rows.emplace_back();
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
  return {.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Kelo</title></head><body>" +
                  Filled(platform::ReadFile(file)) + "</body></html>",
          .content_type = "text/html; charset=utf-8"};
}

}  // namespace server
