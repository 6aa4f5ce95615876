#pragma once

#include <string>

#include "platform/base/fields.h"

namespace Network {

// One address of the web-view list, as the master-version replies carry it.
struct WebViewUrlData {
  static std::string getCsvDataComment();
  std::string getCsvData() const;

  int id = 0;
  int url_type = 0;
  int region_group = 0;
  int division_id = 0;
  int client_type = 0;
  std::string url;
  std::string sta_url;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  RECORD(WebViewUrlData,
         FIELDS(id, url_type, region_group, division_id, client_type, url, sta_url, time_zone_type, start_at, end_at))
};

}  // namespace Network
