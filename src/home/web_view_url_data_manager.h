#pragma once

#include <string>

#include "masterdata/manager_base.h"

// The address of one kind of web page, for an audience and a period. 0 stands for every region group or division.
struct WebViewUrlData : DataBase::DataBasis {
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

// Its rows arrive in the master-version replies and are kept in the save file.
class WebViewUrlDataManager : public DataBase::ManagerBase<WebViewUrlDataManager, WebViewUrlData> {
 public:
  // Without a stored text the table keeps what it has.
  void LocalSetup() override;
};
