#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"

class SaveData;

// The address of one kind of web page, for an audience and a period. 0 stands for every region group or division.
// The master-version replies carry the rows too.
struct WebViewUrlData : DataBase::DataBasis {
  // The texts for "<arg_0>" and so on.
  using Arguments = std::vector<std::optional<std::string>>;

  // Fills in the user's and the session's placeholders only, as the links of banners need.
  static std::string ExpandLink(const std::string& link);
  // The rows as the save file keeps them: a header line, then one line for each row.
  static std::string ToCsv(const std::vector<WebViewUrlData>& rows);
  // Who reads a page of the game's own server, which offers links into the game only to a club that may follow them:
  // a visitor has no club yet, and the first hour's lesson leads its club on its own road until it ends.
  enum class Reader { Club, Visitor, Lesson };
  // The reader of the page: the session's user once there is one, before that what this device knows.
  static Reader ReaderNow(const SaveData* save_data);
  // The address of this row, made for it, that tells a page of the game's own server who reads it; the address of a
  // page elsewhere is kept as it is.
  std::string ForReader(std::string url, Reader reader) const;

  bool IsOkRegionGroup(const std::vector<int>& region_group_array) const;
  // The result may hold the session id: never log it.
  std::string GetURL(const Arguments& args = {}) const;
  // GetURL once there is a user, before that GetURLbyReferenceSaveData of the save record.
  std::string GetURLForUserOrSave(const Arguments& args = {}) const;
  // For the time before there is a user.
  std::string GetURLbyReferenceSaveData(const SaveData* save_data, bool is_maintenance,
                                        const Arguments& args = {}) const;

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

  static bool Load();
  static std::vector<std::shared_ptr<WebViewUrlData>> MakeList(int division_id,
                                                               const std::vector<int>& region_group_array, int url_type,
                                                               bool time_check);
  // The first of those, or null.
  static std::shared_ptr<WebViewUrlData> GetUrlFromUrlType(int division_id, const std::vector<int>& region_group_array,
                                                           int url_type, bool time_check);
  // The address, for the user and now, of the page whose type that game constant gives. Empty when there is none. The
  // news's and Today's events' tell their page who reads it.
  static std::string UrlForUser(const std::string& type_constant, const WebViewUrlData::Arguments& args = {});
};
