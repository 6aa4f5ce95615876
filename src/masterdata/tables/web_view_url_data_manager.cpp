/*
 * Chooses the web page row that fits a player and turns its address template into a finished link.
 * Rows are matched by division, region group, client type, page type and, on request, running
 * time. The placeholders are then filled from the logged-in user, or from the save data when there
 * is no user. The rows themselves can be set up from a copy in the save data, which UrlForUser
 * falls back on when the table is not yet set up.
 */
#include "masterdata/tables/web_view_url_data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/text.h"
#include "services/vexmo_manager.h"

REGISTER_TABLE(WebViewUrlDataManager, .name = "web_view_urls", .per_os = true, .per_region = true, .per_language = true,
               .api_download_local_data = true);

namespace {

using Network::NetworkDefine;
using platform::Replace;

// Goes into the address as a word wherever a number or an argument is not known.
constexpr const char* kMissing = "null";

// An empty value differs from 0: TextOf writes the first as null and the second as 0.
struct Audience {
  std::optional<int> region, language, hometown;
};

Audience UserAudience() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? Audience{user->region_id, user->language_id, user->hometown_id} : Audience{};
}

std::string TextOf(std::optional<int> number) { return number ? std::to_string(*number) : kMissing; }

// Values go in as they are: the pages expect them unescaped.
std::string FillSession(std::string url, const Audience& audience) {
  const auto network = NetworkManager::GetInstance();
  // Comes first, so that a placeholder within the base address is filled by the lines below.
  url = Replace(url, "<url>", network->mWebviewURL);
  url = Replace(url, "<region_id>", TextOf(audience.region));
  url = Replace(url, "<language_id>", TextOf(audience.language));
  url = Replace(url, "<client_type>", TextOf(NetworkDefine::CLIENT_TYPE()));
  url = Replace(url, "<hometown_id>", TextOf(audience.hometown));
  // The user id is encrypted just for addresses that ask for it.
  if (url.find("<xxxasd>") != std::string::npos) url = Replace(url, "<xxxasd>", network->GetEncryptUserId());
  return Replace(url, "<session_id>", network->mSessionId);
}

std::string AddBasicPath(const std::string& url) {
  for (const std::string scheme : {"http://", "https://"}) {
    if (url.find(scheme) != std::string::npos) return Replace(url, scheme, scheme + NetworkDefine::BASIC_PATH());
  }
  return url;
}

// Joins five values with colons before encoding them. The order is part of the format; the
// publisher, last, is empty when the region is unknown.
std::string getSurveyQuery() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return {};
  const auto region = RegionDataManager::Get(user->region_id);
  return VexmoManager::EncodeVintrel(platform::Join(
      {NetworkManager::GetInstance()->mUUID, std::to_string(user->user_id), std::to_string(user->invitation_id),
       std::to_string(SaveDataManager::Data()->division_id), region ? std::to_string(region->publisher) : ""},
      ":"));
}

std::string Expand(const WebViewUrlData& row, const Audience& audience, const WebViewUrlData::Arguments& args) {
  const auto support = GameConstantDataManager::GetConstantData("URL_WEBVIEW_TYPE_SUPPORT");
  // The support page leaves early, so its address gets neither placeholders nor BASIC_PATH.
  if (support && row.url_type == support->intValue) return NetworkDefine::IS_TEST_SERVER() ? row.sta_url : row.url;
  std::string url = FillSession(row.url, audience);
  if (url.find("<survey>") != std::string::npos) url = Replace(url, "<survey>", getSurveyQuery());
  // Arguments are numbered from 0: the values 7 and nothing turn arg_0 into 7 and arg_1 into null.
  // A placeholder numbered beyond the list stays as it is.
  for (size_t i = 0; i < args.size(); ++i)
    url = Replace(url, "<arg_" + std::to_string(i) + ">", args[i].value_or(kMissing));
  return AddBasicPath(url);
}

}  // namespace

// Has no row at hand, so survey and argument placeholders are not filled here.
std::string WebViewUrlData::ExpandLink(const std::string& link) {
  return AddBasicPath(FillSession(link, UserAudience()));
}

std::string WebViewUrlData::ToCsv(const std::vector<WebViewUrlData>& rows) {
  // Doubles the quotes inside a cell and wraps it in quotes, so a comma or line break in an
  // address does not split the row.
  const auto quoted = [](const std::string& cell) { return '"' + Replace(cell, "\"", "\"\"") + '"'; };
  std::string csv = "id,url_type,region_group,division_id,client_type,url,sta_url,time_zone_type,start_at,end_at";
  for (const WebViewUrlData& row : rows) {
    // The values must keep the column order of the heading above. The line break leads each row,
    // so the text ends without one.
    csv += fmt::format("\n{},{},{},{},{},{},{},{},{},{}", row.id, row.url_type, row.region_group, row.division_id,
                       row.client_type, quoted(row.url), quoted(row.sta_url), row.time_zone_type, quoted(row.start_at),
                       quoted(row.end_at));
  }
  return csv;
}

WebViewUrlData::Reader WebViewUrlData::ReaderNow(const SaveData* save_data) {
  using Flag = TutorialData::Define::EventFlag;
  // A logged-in user decides alone; the save data counts only when there is none.
  if (const auto& user = GameStateManager::mUserData.mValue())
    return user->CompletedTutorial() ? Reader::Club : Reader::Lesson;
  // Without a save, or with no hometown chosen in it, the reader counts as a visitor.
  if (!save_data || save_data->m_HometownId <= 0) return Reader::Visitor;
  const auto& progress = save_data->m_TutorialEventData;
  return progress && progress->GetEventFlag(Flag::V260_TUTORIAL_STATUS_COMPLETE) ? Reader::Club : Reader::Lesson;
}

std::string WebViewUrlData::ForReader(std::string url, Reader reader) const {
  // Tests the row's own template, which the parameter of the same name hides, because the filled
  // address no longer begins with the placeholder. For a visitor, page becomes page?visitor=1 and
  // page?x=1 becomes page?x=1&visitor=1.
  if (url.empty() || reader == Reader::Club || !this->url.starts_with("<url>")) return url;
  return url + (url.find('?') == std::string::npos ? "?" : "&") +
         (reader == Reader::Visitor ? "visitor=1" : "lesson=1");
}

bool WebViewUrlData::IsOkRegionGroup(const std::vector<int>& region_group_array) const {
  // Group 0 fits any region, even when the given list is empty.
  return region_group == 0 || std::ranges::count(region_group_array, region_group) > 0;
}

std::string WebViewUrlData::GetURL(const Arguments& args) const { return Expand(*this, UserAudience(), args); }

std::string WebViewUrlData::GetURLbyReferenceSaveData(const SaveData* save_data, bool is_maintenance,
                                                      const Arguments& args) const {
  Audience audience;
  if (save_data)
    audience = {save_data->region_id, static_cast<int>(save_data->m_LanguageID()), save_data->m_HometownId};
  // Region and language count only as a pair. An empty optional compares as less than 1, so a call
  // without save data lands here too. Region 3 with language 0 gives null for both, or -1 for both
  // during maintenance; the hometown is kept.
  if (audience.region < 1 || audience.language < 1)
    audience.region = audience.language = is_maintenance ? std::optional(-1) : std::nullopt;
  return Expand(*this, audience, args);
}

std::string WebViewUrlData::GetURLForUserOrSave(const Arguments& args) const {
  if (GameStateManager::mUserData.mValue()) return GetURL(args);
  return GetURLbyReferenceSaveData(SaveDataManager::Data().get(), false, args);
}

void WebViewUrlDataManager::LocalSetup() {
  const auto save = SaveDataManager::Data();
  // An empty copy is not set up, so it cannot replace rows that are already there.
  if (save && !save->m_WebViewUrls.empty()) Setup(save->m_WebViewUrls);
}

// Reports success even when the save data held no rows, so callers still have to expect an empty
// table.
bool WebViewUrlDataManager::Load() {
  Instance()->LocalSetup();
  return true;
}

WebViewUrlDataManager::Rows WebViewUrlDataManager::MakeList(int division_id, const std::vector<int>& region_group_array,
                                                            int url_type, bool time_check) {
  return Where([&](const WebViewUrlData& row) {
    // A 0 in the row's division or client type stands for any.
    return (row.division_id == 0 || row.division_id == division_id) && row.IsOkRegionGroup(region_group_array) &&
           (row.client_type == 0 || row.client_type == NetworkDefine::CLIENT_TYPE()) && row.url_type == url_type &&
           (!time_check || GameStateManager::IsWithinTheTime(row.time_zone_type, row.start_at, row.end_at));
  });
}

WebViewUrlDataManager::Row WebViewUrlDataManager::GetUrlFromUrlType(int division_id,
                                                                    const std::vector<int>& region_group_array,
                                                                    int url_type, bool time_check) {
  const Rows rows = MakeList(division_id, region_group_array, url_type, time_check);
  // When several rows fit, the first one wins.
  return rows.empty() ? nullptr : rows.front();
}

// Gives an empty string when there is no user, the type constant is unknown or no running row
// fits, so callers have one case to check.
std::string WebViewUrlDataManager::UrlForUser(const std::string& type_constant, const WebViewUrlData::Arguments& args) {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return {};
  const auto type = GameConstantDataManager::Get(type_constant);
  if (!type) return {};
  if (!IsSetup()) Load();
  const Row row = GetUrlFromUrlType(user->division_id, GameStateManager::mUserRegionGroup, type->intValue, true);
  if (!row) return {};
  // The news and Today's events are the pages that offer links into the game: "Go to the career", "Play a match".
  if (type_constant != "URL_WEBVIEW_TYPE_NEWS" && type_constant != "URL_WEBVIEW_TYPE_EVENT") return row->GetURL(args);
  // The user was checked above, so ReaderNow decides from the user and needs no save data.
  return row->ForReader(row->GetURL(args), WebViewUrlData::ReaderNow(nullptr));
}
