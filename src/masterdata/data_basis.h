#pragma once

#include <memory>
#include <vector>

#include "platform/base/fields.h"

struct RegionGroupData;

namespace DataBase {

ENUM(ClientType, ALL, IOS, ANDROID, STANDALONE);

// The base of every table row. A row's FIELDS are its columns. Its DERIVED fields are filled by its AfterSetup when it
// is read from CSV, and come back from the cache as they were. An empty cell leaves a field at its default.
struct DataBasis {
  static constexpr ClientType GetOsType() { return ClientType::ANDROID; }
  static constexpr bool IsForThisClient(ClientType type) { return type == ClientType::ALL || type == GetOsType(); }
  // The user's region, and the groups that it belongs to.
  static int GetRegion();
  static std::vector<std::shared_ptr<RegionGroupData>> GetRegionGroup();
};

}  // namespace DataBase

struct DataBasisOsType : DataBase::DataBasis {
  bool IsOkOsType() const { return IsForThisClient(client_type); }

  DataBase::ClientType client_type{};

  RECORD(DataBasisOsType, FIELDS(client_type))
};

struct DataBasisRegionGroup : DataBase::DataBasis {
  bool IsOkRegionGroup() const;

  int region_group = 0;  // 0 is every group.

  RECORD(DataBasisRegionGroup, FIELDS(region_group))
};

struct DataBasisOsTypeRegionGroup : DataBasisRegionGroup {
  bool IsOkOsType() const { return IsForThisClient(client_type); }
  bool IsOkOsRegionGroup() const { return IsOkRegionGroup() && IsOkOsType(); }

  DataBase::ClientType client_type{};

  RECORD(DataBasisOsTypeRegionGroup, FIELDS(client_type))
};
