#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/message.h"

namespace Network {

// Asks which versions of the master tables are current. It also stores the web-view addresses that the reply carries.
class MessageGetMasterVersions : public Message {
 public:
  // Without names it asks for all tables. `no_maintenance` gets an answer also during maintenance.
  MessageGetMasterVersions(Callback callback, const std::optional<std::vector<std::string>>& master_data_name,
                           bool no_maintenance = false);

  std::shared_ptr<Versions> GetVersionData(std::string_view name) const;

  std::vector<std::shared_ptr<Versions>> mVersionsList;
  // In bytes. Only the pack request fills it.
  platform::OrderedMap<std::shared_ptr<Versions>, int> mVersionsDlSizes;

 protected:
  MessageGetMasterVersions(Command command, Callback callbackMessage, bool no_maintenance);

  bool ReadVersions(const Json& data, bool with_sizes);
  static bool StoreWebViewUrls(const Json& data);

 private:
  void AddAudience(bool no_maintenance);
  bool Read(const Json& data) override;
};

// The start-up form: also the sizes, the packs that hold all tables, and how much of the bundles is still to fetch.
class MessageGetMasterPacks : public MessageGetMasterVersions {
 public:
  explicit MessageGetMasterPacks(Callback callback, bool no_maintenance = false);

  std::vector<std::string> mPackDlUrlList;
  std::vector<int> mPacksDlSizeList;
  int mAssetbundleDlSize = 0;

 private:
  bool Read(const Json& data) override;
  bool ReadPacks(const Json& data);
};

}  // namespace Network
