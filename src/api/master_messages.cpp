/*
 * Asks the server for the current versions of the master tables and, in the start-up form, for the
 * packs and download sizes too. The constructors fill the parameters from the session and the save
 * data, and Read takes the reply apart in steps joined by &&, so the first step that fails ends
 * the reading and fails the message. Both requests share ReadVersions and StoreWebViewUrls. The
 * latter runs last because it writes to the save data, which a reply that failed earlier must not
 * touch.
 */
#include "api/master_messages.h"

#include <algorithm>

#include "api/command.h"
#include "api/network_manager.h"
#include "core/save_data_manager.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "platform/base/text.h"

namespace Network {
namespace {

// A shorter list is taken for a broken one, and the stored list stays.
constexpr int kShortestWebViewCsv = 256;

// A string is taken as it is, since Dump would put quotes round it; a number such as 1024 becomes
// "1024".
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

// A size may come as a number or as a text.
std::optional<int> SizeOf(const Json& entry) {
  int size = 0;
  return platform::TryParse(TextOf(entry["size"]), size) ? std::optional(size) : std::nullopt;
}

// Turns "[3,7]" into "3" and "7".
std::vector<std::string> SplitSavedList(const std::string& text) {
  return platform::Split(platform::Replace(platform::Replace(text, "[", ""), "]", ""), ',');
}

// [id, version] of each bundle on the device. A damaged record of them counts as none, so all is fetched again.
Json HeldAssetBundles() {
  const std::vector<std::string> ids = SplitSavedList(SaveDataManager::GetAssetbundleId());
  const std::vector<std::string> versions = SplitSavedList(SaveDataManager::GetAssetbundleVersion());
  Json held = Json::Array();
  // The lists are paired by index, so unequal lengths leave no way to tell which version belongs
  // to which id.
  if (ids.size() != versions.size()) return held;
  for (size_t i = 0; i < ids.size(); ++i) {
    int id = 0;
    int version = 0;
    // One unreadable pair is skipped alone; the others still count.
    if (!platform::TryParse(ids[i], id) || !platform::TryParse(versions[i], version)) continue;
    const auto bundle = AssetBundleDataManager::GetDataById(id);
    // The record is not enough: a bundle whose file is gone must not be reported as held, or it
    // would not be fetched again.
    if (bundle && AssetBundleLoader::IsExistFile(bundle->file_name)) held.Add(Json::Array({id, version}));
  }
  return held;
}

}  // namespace

MessageGetMasterVersions::MessageGetMasterVersions(Callback callback,
                                                   const std::optional<std::vector<std::string>>& master_data_name,
                                                   bool no_maintenance)
    : Message(Command::GetMasterVersions, callback) {
  Param("master_data_name", master_data_name);
  AddAudience(no_maintenance);
}

// Sends no master_data_name, so a derived request is not limited to named tables.
MessageGetMasterVersions::MessageGetMasterVersions(Command command, Callback callbackMessage, bool no_maintenance)
    : Message(command, callbackMessage) {
  AddAudience(no_maintenance);
}

// The values are read at construction, so a later change of region or language does not reach this
// request.
void MessageGetMasterVersions::AddAudience(bool no_maintenance) {
  Param("uuid", NetworkManager::mInstance()->mUUID);
  Param("region_id", SaveDataManager::Data()->region_id);
  Param("language_id", SaveDataManager::Data()->m_LanguageID());
  Param("no_maintenance_flag", no_maintenance ? 1 : 0);
}

std::shared_ptr<Versions> MessageGetMasterVersions::GetVersionData(std::string_view name) const {
  // The search looks through each pointer, so the list must hold no null. The first match wins.
  const auto found = std::ranges::find(mVersionsList, name, &Versions::data_name);
  return found == mVersionsList.end() ? nullptr : *found;
}

bool MessageGetMasterVersions::Read(const Json& data) { return ReadVersions(data, false) && StoreWebViewUrls(data); }

bool MessageGetMasterVersions::ReadVersions(const Json& data, bool with_sizes) {
  // Cleared before anything can fail, so sizes of an earlier reply never remain.
  mVersionsDlSizes.clear();
  if (!GetListData(data, "versions", mVersionsList)) return false;
  // Without sizes the loop does not run at all. The index pairs each record with its JSON entry,
  // so both lists must keep the same order.
  for (size_t i = 0; with_sizes && i < mVersionsList.size(); ++i) {
    const Json& entry = data["versions"].At(i);
    if (!entry.Has("size")) return false;
    // A missing key fails the reply, but a size that does not parse only leaves this table out of
    // the map.
    if (const std::optional<int> size = SizeOf(entry)) mVersionsDlSizes.emplace(mVersionsList[i], *size);
  }
  return true;
}

bool MessageGetMasterVersions::StoreWebViewUrls(const Json& data) {
  // An absent key or an empty list counts as success and leaves the stored list alone; only a
  // malformed one fails.
  if (!IsKeyData(data, "web_view_urls")) return true;
  std::vector<::WebViewUrlData> urls;
  if (!GetListData(data, "web_view_urls", urls)) return false;
  if (urls.empty()) return true;

  const std::string csv = ::WebViewUrlData::ToCsv(urls);
  // Counted in UTF-16 units, not bytes: 256 is stored, 255 is not. The setup below runs in both
  // cases.
  if (platform::Utf16Length(csv) >= kShortestWebViewCsv) {
    SaveDataManager::Data()->m_WebViewUrls = csv;
    SaveDataManager::Save();
  }
  WebViewUrlDataManager::Instance()->LocalSetup();
  return true;
}

MessageGetMasterPacks::MessageGetMasterPacks(Callback callback, bool no_maintenance)
    : MessageGetMasterVersions(Command::GetMasterPacks, callback, no_maintenance) {
  // The enum value is sent one higher, so 0 goes out as 1.
  Param("asset_quality", static_cast<int>(SaveDataManager::Data()->m_Resolution) + 1);
  Param("assetbundles", HeldAssetBundles());
}

bool MessageGetMasterPacks::Read(const Json& data) {
  if (!GetData(data, "assetbundle_dl_size", mAssetbundleDlSize)) return false;
  // A negative size counts as nothing to fetch.
  mAssetbundleDlSize = std::max(mAssetbundleDlSize, 0);
  return ReadVersions(data, true) && ReadPacks(data) && StoreWebViewUrls(data);
}

bool MessageGetMasterPacks::ReadPacks(const Json& data) {
  mPackDlUrlList.clear();
  mPacksDlSizeList.clear();
  // An empty array is valid and leaves both lists empty.
  if (!data["packs"].IsArray()) return false;
  for (const Json& pack : data["packs"].items()) {
    if (!pack.Has("file_url") || !pack.Has("size")) return false;
    mPackDlUrlList.push_back(TextOf(pack["file_url"]));
    if (const std::optional<int> size = SizeOf(pack)) mPacksDlSizeList.push_back(*size);
  }
  return true;
}

}  // namespace Network
