#include "api/network_define.h"
#include "masterdata/tables/region_tables.h"
#include "platform/device/device.h"
#include "server/handler.h"

namespace server {
namespace {

using Network::NetworkDefine;

OPEN_API_HANDLER(GetURLRedirect) {
  const std::string& url = Environment::base_url;
  const std::string host = url.substr(0, url.size() - 1);
  request.Reply("api_url", url);
  request.Reply("asset_url", host);
  request.Reply("webview_url", host);
  request.Reply("other_url", url);
  request.Reply("env", NetworkDefine::PRODUCT_ENV);
  request.Reply("chat_url", "");
}

OPEN_API_HANDLER(GetApplicationStatus) {
  request.Reply("newest_client_version", NetworkDefine::CLIENT_VERSION);
  request.Reply("lowest_client_version", NetworkDefine::CLIENT_VERSION);
  request.Reply("client_update_location", Environment::base_url + "update");
  request.Reply("server_based_time_flag", 1);
}

GET_ROUTE("update") {
  return {"<!doctype html><title>Kelo</title><p>This is the newest version of Kelo.</p>\n", "text/html"};
}

// Every caller is on this computer, so its locale stands in for the address's country.
OPEN_API_HANDLER(GetIpCountry) {
  const std::string country = platform::Device::Country();
  const auto regions = RegionDataManager::GetArrayFromCountryCode(country);
  Require(regions && !regions->empty(), StatusCode::IP_GEOLOCATION_ERROR);
  request.Reply("country_code", country);
}

}  // namespace
}  // namespace server
