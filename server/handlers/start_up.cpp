/*
 * Answers what a client asks at start: which addresses to use, whether its version will do and
 * which country it is in, all from constants, the environment and the address's region, with no
 * club read.
 */
#include "api/network_define.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "server/handler.h"

namespace server {
namespace {

using Network::NetworkDefine;

OPEN_API_HANDLER(GetURLRedirect) {
  const std::string& url = Environment::base_url;
  // Drops the last character, taken to be the slash that the other addresses keep: "host/" becomes
  // "host".
  const std::string host = url.substr(0, url.size() - 1);
  request.Reply("api_url", url);
  request.Reply("asset_url", url);
  request.Reply("webview_url", host);
  request.Reply("other_url", url);
  request.Reply("env", NetworkDefine::PRODUCT_ENV);
  request.Reply("chat_url", Environment::chat_url);
}

OPEN_API_HANDLER(GetApplicationStatus) {
  request.Reply("newest_client_version", NetworkDefine::CLIENT_VERSION);
  request.Reply("lowest_client_version", NetworkDefine::CLIENT_VERSION);
  // Joined without a separator, so the base must end in a slash to reach the "update" page below.
  request.Reply("client_update_location", Environment::base_url + "update");
  request.Reply("server_based_time_flag", 1);
}

GET_ROUTE("update") {
  return {"<!doctype html><title>Kelo</title><p>This is the newest version of Kelo.</p>\n", "text/html"};
}

// A region has one code for all its nations, and nobody is turned away for living in none of them.
OPEN_API_HANDLER(GetIpCountry) {
  const auto region = AddressRegion();
  // Must come before the reply, which dereferences the region.
  Require(region != nullptr, StatusCode::IP_GEOLOCATION_ERROR);
  request.Reply("country_code", region->country_code);
}

}  // namespace
}  // namespace server
