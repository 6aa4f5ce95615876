/*
 * Declares the rows for top banners, banner types, advertising demos and ticker texts, each with a
 * manager that gives access to them. Columns are listed under FIELDS in RECORD, and a member built
 * from them, such as mUniform, goes under DERIVED. Footballers is no table of its own but a value
 * parsed out of a cell, with the same five kit items as a top banner. Top banners, demos and texts
 * also carry a division and a period, which GetMessageDataList checks for the texts.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/uniform_item_set.h"
#include "masterdata/manager_base.h"

namespace platform {
class Texture;
}

// A rotating banner at the top of the home screen.
struct TopBannerData : DataBasisRegionGroup {
  MEMBER_ENUM(DisplayType, NONE, FOOTBALLER, ITEM, ASSISTANT);

  TopBannerData() = default;
  // Setting the type here does not build mUniform; that happens in AfterSetup.
  explicit TopBannerData(DisplayType type) : display_type(type) {}

  void AfterSetup();
  // The column is a number and just 1 counts as yes; 0 or 2 gives false.
  bool IsDisplayCountdown() const { return is_display_countdown == 1; }

  int id = 0;
  int assetbundle_no = 0;
  std::string image;
  std::string start_at;
  std::string end_at;
  std::string link;  // A scene's name or a web address.
  int division_id = 0;
  int time_zone_type = 0;
  int limit_level = 0;
  int is_display_countdown = 0;
  std::string countdown_display_start_at;
  std::string countdown_display_end_at;
  DisplayType display_type{};
  int display_target_id = 0;
  int unlock_content_id = 0;
  // AfterSetup hands these five ids to SetItem in this order, and only for a FOOTBALLER banner.
  // For other types they have no effect on mUniform.
  int shirt = 0;
  int pants = 0;
  int socks = 0;
  int shoes = 0;
  int gloves = 0;
  int seq = 0;
  // AfterSetup replaces this with the result of WithLineBreaks, so the raw cell is not kept.
  std::string text;

  std::shared_ptr<UniformAvatarInfomation> mUniform;  // Only a FOOTBALLER banner has one.

  RECORD(TopBannerData,
         FIELDS(id, assetbundle_no, image, start_at, end_at, link, division_id, time_zone_type, limit_level,
                is_display_countdown, countdown_display_start_at, countdown_display_end_at, display_type,
                display_target_id, unlock_content_id, shirt, pants, socks, shoes, gloves, seq, text),
         DERIVED(mUniform))
};

class TopBannerDataManager : public DataBase::ManagerBase<TopBannerDataManager, TopBannerData> {};

struct BannerTypesData : DataBase::DataBasis {
  // LoadIcon passes this pattern along with assetbundle_no, the number meant for the {0}.
  static constexpr std::string_view BANNER_FILENAME = "banner{0}";

  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;
  int seq = 0;
  std::string file_name;
  std::string url;
  std::string scene_name;
  int type = 0;
  // The campaign that must be running; 0 sets no condition.
  int campaign_type = 0;
  // In CampaignSchedulesDataManager::IsCampainForBanner a target value of 0 accepts any running
  // campaign of the type, while another value needs an exact match.
  int campaign_target_value = 0;
  int assetbundle_no = 0;

  RECORD(BannerTypesData,
         FIELDS(id, seq, file_name, url, scene_name, type, campaign_type, campaign_target_value, assetbundle_no))
};

class BannerTypesDataManager : public DataBase::ManagerBase<BannerTypesDataManager, BannerTypesData> {
 public:
};

// A footballer of a demo or a mini-game, with his kit.
struct Footballers {
  int pc_footballer_id = 0;
  // The five items stand in the order that SetItem is given them: shirt, pants, socks, shoes,
  // gloves. SettingUniformAvatarInfomation relies on the same order.
  int shirt_item_id = 0;
  int pants_item_id = 0;
  int socks_item_id = 0;
  int shoes_item_id = 0;
  int gloves_item_id = 0;

  RECORD(Footballers,
         FIELDS(pc_footballer_id, shirt_item_id, pants_item_id, socks_item_id, shoes_item_id, gloves_item_id))
};

struct AdvertiseDemoData : DataBasisRegionGroup {
  // Ten numbered slots and the keeper make eleven entries before NUM, which matches the size of
  // pc_footballers. A new slot needs a change in both places.
  MEMBER_ENUM(PC_FOOTBALLER, ID_1, ID_2, ID_3, ID_4, ID_5, ID_6, ID_7, ID_8, ID_9, ID_10, ID_KEEPER, NUM);
  static constexpr int SEQ_RANDOM_PLAY = 0;

  // Appends a cell's footballers up to the first broken one.
  static void SettingFootballsers(std::string_view cell, std::vector<Footballers>& list);

  // Those who may take each slot, by PC_FOOTBALLER.
  std::array<std::vector<Footballers>, 11> pc_footballers;

  int id = 0;
  int division_id = 0;
  std::string demo_scene_name;
  int seq = 0;
  std::string pc_footballer_id1;
  std::string pc_footballer_id2;
  std::string pc_footballer_id3;
  std::string pc_footballer_id4;
  std::string pc_footballer_id5;
  std::string pc_footballer_id6;
  std::string pc_footballer_id7;
  std::string pc_footballer_id8;
  std::string pc_footballer_id9;
  std::string pc_footballer_id10;
  std::string pc_footballer_id_keeper;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  RECORD(AdvertiseDemoData,
         FIELDS(id, division_id, demo_scene_name, seq, pc_footballer_id1, pc_footballer_id2, pc_footballer_id3,
                pc_footballer_id4, pc_footballer_id5, pc_footballer_id6, pc_footballer_id7, pc_footballer_id8,
                pc_footballer_id9, pc_footballer_id10, pc_footballer_id_keeper, time_zone_type, start_at, end_at))
};

// The static method here works on the uniform and the footballer it is given and does not read the
// table's rows. A null uniform makes it do nothing.
class AdvertiseDemoDataManager : public DataBase::ManagerBase<AdvertiseDemoDataManager, AdvertiseDemoData> {
 public:
  // Leaves the number design alone.
  static void SettingUniformAvatarInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform,
                                             const Footballers& footballers, PlayerAvatarType type);
};

// A text of the scrolling ticker.
struct AdvertiseTextData : DataBasisRegionGroup {
  int id = 0;
  int division_id = 0;
  int seq = 0;  // 0: shuffled.
  std::string text;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  RECORD(AdvertiseTextData, FIELDS(id, division_id, seq, text, time_zone_type, start_at, end_at))
};

// A text with seq 0 goes into the random list and one with any other seq into the ordered list, in
// the order AllData gives them. Both lists keep what they already held, so a caller that wants a
// fresh result must pass empty ones.
class AdvertiseTextDataManager : public DataBase::ManagerBase<AdvertiseTextDataManager, AdvertiseTextData> {
 public:
  // Appends the texts that run now.
  static void GetMessageDataList(int division_id, std::vector<std::string>& str_random_list,
                                 std::vector<std::string>& str_order_list);
};
