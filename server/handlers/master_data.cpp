// Master tables, their zip packs and the asset bundles.
#include <algorithm>

#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/data_define.h"
#include "masterdata/language_data.h"
#include "masterdata/master_version.h"
#include "platform/base/compression.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "server/club/accounts.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/pages.h"

namespace server {
namespace {

using catalog::Catalog;
using DataBase::DataDefine;

// The pack list and the download route both count up to this number, and Pack uses it as its
// stride, so every table lands in exactly one pack.
constexpr size_t kPackCount = 2;

// Empty until OnLoadContent fills it; Content() throws before that.
std::optional<Catalog> content;
// Added to the catalog's version both where versions are told and where they are checked, so the
// two agree. A table never stepped reads as 0, and the steps are gone after a restart.
std::map<std::string, int> version_steps;  // Set by journeys, to make a table look changed.

// The order matters: a table's index here decides which pack it goes into.
std::vector<std::string> AllTables() {
  std::vector<std::string> names;
  for (const DataDefine::Entry& entry : DataDefine::AllManager()) names.emplace_back(entry.name);
  return names;
}

// The passphrase is read on the first call and kept, so a change in the settings file takes effect
// only after a restart.
const std::string& TableFile(const std::string& table, const std::string& language) {
  static const std::string passphrase =
      Json::Parse(platform::ReadFile(platform::SourceFolder() / "content/settings.json"))
          ->At("master_passphrase")
          .AsString();
  return Content().File(table, language, passphrase);
}

// Deals the tables out in turn: pack 0 takes tables 0, 2, 4 and so on, pack 1 takes 1, 3, 5. The
// zip is built anew on each call, once for the size that is announced and again for the download.
std::string Pack(size_t number, const std::string& language) {
  std::vector<platform::ZipEntry> entries;
  const std::vector<std::string> tables = AllTables();
  for (size_t i = number; i < tables.size(); i += kPackCount)
    entries.push_back({Catalog::FileName(tables[i], language), TableFile(tables[i], language)});
  return platform::WriteZip(entries);
}

// Numbers count from 0 inside and from 1 in the name, so number 0 is "pack1.zip".
std::string PackName(size_t number) { return "pack" + std::to_string(number + 1) + ".zip"; }

// The request's own language_id wins, then the club's language. An id without a language row, as
// when neither is there, falls back to English.
std::string LanguageOf(Request& request) {
  const int id = request.body["language_id"].IsInt() ? request.Arg("language_id")
                 : request.HasClub()                 ? request.club().user.language_id
                                                     : 0;
  const auto language = LanguageDataManager::Get(id);
  return language ? language->language_code : Catalog::kEnglish;
}

// Names that are no downloaded table are left out.
Json VersionList(const std::vector<std::string>& wanted, const std::string& language, bool with_sizes) {
  // Walks the known tables rather than the wanted names, so the answer follows the table order and
  // a name asked for twice is listed once.
  Json list = Json::Array();
  for (const std::string& table : AllTables()) {
    if (!std::ranges::count(wanted, table)) continue;
    Json& entry = list.Add(Json::Object(
        {{"data_name", table},
         {"version", Content().Version(table, language) + version_steps[table]},
         {"file_url", Environment::base_url + "master/" + language + "/" + Catalog::FileName(table, language)}}));
    // The size is that of the very file the "master/" route serves; it is taken only on demand
    // because it needs the whole file.
    if (with_sizes) entry["size"] = TableFile(table, language).size();
  }
  return list;
}

}  // namespace

Catalog& Content() { return content.value(); }

std::string TextIn(int language_id, const std::string& key) {
  const auto language = LanguageDataManager::Get(language_id);
  for (const catalog::Row& row : Content().Rows("text_resources", language ? language->language_code : "en")) {
    if (row.at("text_key") == key) return row.at("text");
  }
  // An unknown key is answered with the key itself, so the caller still has something to show.
  return key;
}

int TableVersion(Request& request, const std::string& table) {
  // The name comes from the client and is checked first, because version_steps[table] would add an
  // entry for whatever name it is given.
  Require(std::ranges::count(AllTables(), table) > 0);
  return Content().Version(table, LanguageOf(request)) + version_steps[table];
}

// Versions must be equal, so a newer one is refused like an older one, and an empty list passes.
// After one "change-table", a client still holding version 3 of a table now at 4 gets the refusal.
void RequireMasterVersions(Request& request, StatusCode refusal) {
  for (const auto& held : request.Arg<std::vector<MasterVersion>>("master_versions"))
    Require(held.version == TableVersion(request, held.data_name), refusal);
}

// The moment that the content's dates count from: the home's first start. It is kept in the home, so that a later
// start, a new day or a moved clock never moves a campaign, a cup or an event, and a countdown only runs down.
SCHEMA("CREATE TABLE IF NOT EXISTS content_started (id INTEGER PRIMARY KEY CHECK (id = 1), at TEXT NOT NULL)");

platform::DateTime ContentStarted(Database& db) {
  platform::DateTime stored;
  // A missing row or a text that does not parse both lead to a new start, which replaces the row
  // with id 1.
  if (platform::DateTime::TryParse(db.Value("SELECT at FROM content_started WHERE id = 1").Text(), stored))
    return stored;
  const platform::DateTime now = Now();
  db.Run("INSERT OR REPLACE INTO content_started VALUES (1, ?)", DateText(now));
  return now;
}

HOOK(OnLoadContent, Database& db) {
  const platform::DateTime started = ContentStarted(db);
  // The start has to be known first, since the catalog is constructed from it. Loading again
  // replaces the catalog, so no reference from Content() may be kept across a load.
  content.emplace(started, started).SetUpTables();
}

HOOK(OnReply, Request& request) {
  std::vector<std::string> names;
  // A request can ask for versions in its "common" part whatever its command is, and its reply
  // then carries them in the common part too.
  if (JsonUtility::GetData(request.body["common"], "check_master_data_name", names) && !names.empty()) {
    request.common["check_versions"] = VersionList(names, LanguageOf(request), false);
  }
}

// The language that a device without an account asks its tables in is the one that it will speak.
void NoteDeviceLanguage(Request& request) {
  if (request.body["uuid"].IsString() && request.body["language_id"].IsInt())
    Accounts::NoteLanguage(request.db, request.Arg<std::string>("uuid"), request.Arg("language_id"));
}

OPEN_API_HANDLER(GetMasterVersions) {
  NoteDeviceLanguage(request);
  const auto wanted = request.OptionalArg<std::vector<std::string>>("master_data_name");
  // Leaving the list out means all tables, while an empty list gets no versions.
  request.Reply("versions", VersionList(wanted.value_or(AllTables()), LanguageOf(request), false));
  request.Reply("web_view_urls", WebViewUrls());
}

OPEN_API_HANDLER(GetMasterPacks) {
  NoteDeviceLanguage(request);
  const std::string language = LanguageOf(request);
  const auto held = request.Arg<std::vector<std::vector<int>>>("assetbundles");
  int64_t bundle_size = 0;
  for (const catalog::BundleSource& bundle : Catalog::Bundles()) {
    // A bundle is left out of the download size only if the client holds both its id and its
    // current version; an older version counts at full size.
    if (!std::ranges::count(held, std::vector{bundle.id, bundle.version})) bundle_size += bundle.size;
  }
  Json packs = Json::Array();
  for (size_t number = 0; number < kPackCount; ++number) {
    packs.Add(Json::Object({{"file_url", Environment::base_url + "master/" + language + "/" + PackName(number)},
                            {"size", Pack(number, language).size()}}));
  }
  request.Reply("assetbundle_dl_size", bundle_size);
  request.Reply("versions", VersionList(AllTables(), language, true));
  request.Reply("web_view_urls", WebViewUrls());
  request.Reply("packs", packs);
}

GET_ROUTE("master/") {
  const std::string language = rest.substr(0, rest.find('/'));
  // Only a language code from the table gets further, since the code is passed on to build packs
  // and files.
  if (!LanguageDataManager::Any([&](const LanguageData& row) { return row.language_code == language; }))
    return HttpReply::NotFound();
  for (size_t number = 0; number < kPackCount; ++number) {
    // The path is compared with the names that are handed out, not parsed, so only an exact name
    // gets a file.
    if (rest == language + "/" + PackName(number)) return {Pack(number, language)};
  }
  for (const std::string& table : AllTables()) {
    if (rest == language + "/" + Catalog::FileName(table, language)) return {TableFile(table, language)};
  }
  return HttpReply::NotFound();
}

// Every bundle is common to all languages, and the same in both resolutions.
GET_ROUTE("resources/ast/android/") {
  for (const catalog::BundleSource& bundle : Catalog::Bundles()) {
    const std::string file = bundle.ServerName() + std::string(AssetBundleLoader::EXTENSION_URL);
    if (rest == "common/high/" + file || rest == "common/normal/" + file) return {bundle.Pack()};
  }
  // An unknown bundle is answered with 403, unlike the 404 of the "master/" route.
  return {.body = "Forbidden", .status = 403};
}

// Each call raises the told version by one more, while the table's rows stay as they are.
CONTROL("change-table", "TABLE") { ++version_steps[control.Word(0)]; }

}  // namespace server
