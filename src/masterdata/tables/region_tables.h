/*
 * Declares the row types of the geography tables, each paired with a manager class. Rows are
 * chained by integer ids: a hometown holds its area, an area its nationality, and a nationality
 * its region. Regions connect to groups through separate link rows, so that side is many to many.
 * Row methods such as GetAreaData step up the chain from a row in hand, while the static manager
 * methods start from an id and go down it to lists. Earth locations, divisions and client editions
 * stand outside the chain.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

namespace platform {
// Declaring the name is enough because this header only uses the texture inside a shared_ptr; code
// that works with the texture needs the full type.
class Texture;
}

// A region belongs to every group that has a row for it.
struct RegionGroupData : DataBase::DataBasis {
  // Identifies the link row, not the region or the group.
  int id = 0;
  int region_group = 0;
  int region_id = 0;

  RECORD(RegionGroupData, FIELDS(id, region_group, region_id))
};

class RegionGroupDataManager : public DataBase::ManagerBase<RegionGroupDataManager, RegionGroupData> {
 public:
  static Rows MakeList() { return AllData(); }
  // Gives Rows and not one Row, because a region may be linked to more than one group.
  static Rows GetFromRegionId(int region_id);
};

struct RegionData : DataBase::DataBasis {
  static constexpr int HIGE_SPEC_ASSET_QUALITY = 1;

  int id = 0;
  std::string name;
  std::string country_code;
  // Nine hours ahead is stored as 540; a place behind UTC needs a negative number.
  int time_correction = 0;  // Minutes ahead of UTC.
  int publisher = 0;
  int language_id = 0;
  int assistant_item_id = 0;
  int use_agreement_version = 0;
  std::string time_zone_name;
  int asset_quality = 0;
  int retry_count = 0;
  // In milliseconds.
  int timeout_read_write = 0;
  int timeout_open_stream = 0;

  RECORD(RegionData, FIELDS(id, name, country_code, time_correction, publisher, language_id, assistant_item_id,
                            use_agreement_version, time_zone_name, asset_quality, retry_count, timeout_read_write,
                            timeout_open_stream))
};

class RegionDataManager : public DataBase::ManagerBase<RegionDataManager, RegionData> {
 public:
  // Rows of other publishers are never listed.
  static constexpr int kPublisher = 2;

  // Not simply AllData() as in the unfiltered lists here: rows whose publisher differs from
  // kPublisher are left out.
  static Rows MakeList();
  // Nothing for an empty code. Case is ignored.
  static std::optional<Rows> GetArrayFromCountryCode(std::string_view country_code);
  static bool IsHighSpecResolution(int region_id);
};

struct NationalityData : DataBase::DataBasis {
  // The {0} is a placeholder for a number: 3 gives flag3.
  static constexpr std::string_view FLAG_BUNDLE_NAME = "flag{0}";

  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;
  int region_id = 0;
  std::string image;
  int assetbundle_no = 0;
  std::string name;
  std::string short_name;
  int seq = 0;
  std::string home_uniform_image;
  std::string away_uniform_image;
  int choice_flag = 0;  // 1: offered in the pickers.
  int sort_flag = 0;    // Not 0: offered as a squad filter.

  RECORD(NationalityData, FIELDS(id, region_id, image, assetbundle_no, name, short_name, seq, home_uniform_image,
                                 away_uniform_image, choice_flag, sort_flag))
};

class NationalityDataManager : public DataBase::ManagerBase<NationalityDataManager, NationalityData> {
 public:
  static Rows MakeList() { return AllData(); }
  static Rows MakeChoiceList();
  // -1 for an unknown nationality.
  static int GetRegionId(int nationality_id);
  // The opposite direction of GetRegionId; several nationalities may share one region.
  static Rows GetArrayFromRegionId(int region_id);
};

struct AreaData : DataBase::DataBasis {
  std::shared_ptr<NationalityData> GetNationalityData() const;

  int id = 0;
  int nationality_id = 0;
  std::string name;

  RECORD(AreaData, FIELDS(id, nationality_id, name))
};

class AreaDataManager : public DataBase::ManagerBase<AreaDataManager, AreaData> {
 public:
  static Rows MakeList() { return AllData(); }
  static Rows MakeList(int national);
};

struct HometownData : DataBase::DataBasis {
  std::shared_ptr<AreaData> GetAreaData() const;
  // A hometown stores no nationality id, so the nationality can only be reached by way of its
  // area.
  std::shared_ptr<NationalityData> GetNationalityData() const;

  int id = 0;
  int area_id = 0;
  std::string name;

  RECORD(HometownData, FIELDS(id, area_id, name))
};

class HometownDataManager : public DataBase::ManagerBase<HometownDataManager, HometownData> {
 public:
  // Needs an area: unlike AreaDataManager, this class declares no list of the whole table.
  static Rows MakeList(int area);
};

// A place that the career globe turns to.
struct EarthLocationData : DataBase::DataBasis {
  static constexpr std::string_view MASK_ASSET_PATH = "career_area_mask{0}";

  Color TargetColor() const;
  // Built from the three stored floats at each call, in the order x, y, z.
  Vec3 Rotation() const { return {earth_rotation_x, earth_rotation_y, earth_rotation_z}; }
  std::string AssetFolderName() const;

  int id = 0;
  std::string target_area_image;
  int target_area_image_assetbundle_no = 0;
  float earth_rotation_x = 0;
  float earth_rotation_y = 0;
  float earth_rotation_z = 0;
  float camera_field_of_view = 0;
  int target_red = 0;
  int target_green = 0;
  int target_blue = 0;

  RECORD(EarthLocationData,
         FIELDS(id, target_area_image, target_area_image_assetbundle_no, earth_rotation_x, earth_rotation_y,
                earth_rotation_z, camera_field_of_view, target_red, target_green, target_blue))
};

// Adds no lookups of its own; what it offers comes from ManagerBase.
class EarthLocationDataManager : public DataBase::ManagerBase<EarthLocationDataManager, EarthLocationData> {};

struct DivisionData : DataBase::DataBasis {
  int id = 0;
  std::string name;
  std::string image;

  RECORD(DivisionData, FIELDS(id, name, image))
};

class DivisionDataManager : public DataBase::ManagerBase<DivisionDataManager, DivisionData> {};

struct ClientEditionGroupsData : DataBase::DataBasis {
  int id = 0;
  // Several editions may have the same publisher, so equal publishers do not mean equal editions.
  int publisher = 0;
  int client_edition = 0;

  RECORD(ClientEditionGroupsData, FIELDS(id, publisher, client_edition))
};

class ClientEditionGroupsDataManager
    : public DataBase::ManagerBase<ClientEditionGroupsDataManager, ClientEditionGroupsData> {
 public:
  // Leads from an edition number to its publisher. IsSamePublisher is given editions only, so it
  // depends on this table to compare them.
  static Row GetFromClientEdition(int client_edition);
  // Two unknown editions count as the same publisher.
  static bool IsSamePublisher(int self, int other);
};
