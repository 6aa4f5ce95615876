/*
 * Describes the career rows, from the difficulty through areas to leagues, plus the raids. Modes,
 * areas and leagues share one panel struct and are linked by plain ids: an area holds
 * career_mode_id, and a league holds career_area_id, on which the league manager's MakeList
 * filters. AfterSetup prepares each of the four row types, and the lists and uniforms it builds
 * appear under DERIVED. Areas and raids have a period, so some of their lookups depend on the
 * time, while those of modes and leagues do not.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "avatar/uniform_item_set.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/unlock_area_evaluations.h"
#include "model/official_game_npc_club_id.h"

// The columns that modes, areas and leagues share.
struct CareerPanelData : DataBase::DataBasis {
  int id = 0;
  std::string name;
  std::string panel_image;
  int panel_image_assetbundle_no = 0;
  std::string background_image;
  int background_image_assetbundle_no = 0;

  // Structs built on this one name only their own columns in their RECORD.
  RECORD(CareerPanelData,
         FIELDS(id, name, panel_image, panel_image_assetbundle_no, background_image, background_image_assetbundle_no))
};

// A difficulty.
struct CareerModeData : CareerPanelData {
  void AfterSetup();

  std::string text;

  RECORD(CareerModeData, FIELDS(text))
};

class CareerModesDataManager : public DataBase::ManagerBase<CareerModesDataManager, CareerModeData> {
 public:
  // Applies no filter, so it returns every difficulty in the table.
  static Rows MakeListAll() { return AllData(); }
};

struct CareerAreasData : CareerPanelData {
  MEMBER_ENUM(AREA_TYPE, INVALID, NORMAL, EVENT);

  void AfterSetup();
  bool IsEventArea() const { return area_type == AREA_TYPE::EVENT; }

  std::string text;
  AREA_TYPE area_type{};
  int career_mode_id = 0;
  int league_num = 0;
  int field_effect_group = 0;
  std::string area_awards;
  // AfterSetup parses this cell into unlock_area_list and leaves out null and broken entries, so
  // the list can be shorter than the cell suggests.
  std::string unlock_area_evaluations;
  std::string icon_image;
  std::string icon_image_assetbundle_folder;  // The bundle's whole name.
  int earth_location_id = 0;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  std::vector<UnlockAreaEvaluations> unlock_area_list;

  RECORD(CareerAreasData,
         FIELDS(text, area_type, career_mode_id, league_num, field_effect_group, area_awards, unlock_area_evaluations,
                icon_image, icon_image_assetbundle_folder, earth_location_id, time_zone_type, start_at, end_at),
         DERIVED(unlock_area_list))
};

class CareerAreasDataManager : public DataBase::ManagerBase<CareerAreasDataManager, CareerAreasData> {
 public:
  // All four see only the areas that are open now.
  static Rows MakeList(CareerAreasData::AREA_TYPE season_type);
  // Unlike the MakeListAll of modes and leagues, this leaves out rows that are not running, so it
  // can be empty although the table has areas.
  static Rows MakeListAll();
  // False for an unknown id as well as for an area outside its period.
  static bool IsCareerAreas(int id);
  static bool IsCareerAreaEventOpen() { return !MakeList(CareerAreasData::AREA_TYPE::EVENT).empty(); }
};

struct CareerLeaguesData : CareerPanelData {
  void AfterSetup();
  // A rate of 0, the default, means that the league has no such raid.
  bool IsAdventRaid() const { return advent_rate > 0; }
  // The matches that count for the table, at least one.
  int OfficialMatches() const { return std::max(1, official_game_num * (home_and_away + 1)); }

  int career_area_id = 0;
  int stadium_type = 0;
  int unlock_league_id = 0;  // The league to clear first, or 0.
  int home_and_away = 0;     // 1 doubles the official games.
  // With 7 here, OfficialMatches gives 7 * (0 + 1) = 7 when home_and_away is 0 and 7 * (1 + 1) =
  // 14 when it is 1. With 0 the product is 0 and the result is raised to 1.
  int official_game_num = 0;
  // AfterSetup empties this once the whole cell has been read, so the clubs must be taken from
  // official_game_npc_club_id_data. Text that is still here means that the reading did not
  // complete.
  std::string official_game_npc_club_ids;
  int friendly_game_num = 0;
  int regulation_id = 0;
  std::string entry_award_items;
  std::string league_awards;
  int match_point_cost = 0;
  int award_win_footballer_exp = 0;
  int award_lose_footballer_exp = 0;
  int award_draw_footballer_exp = 0;
  std::string drop_award_items;
  int advent_rate = 0;

  std::vector<OfficialGameNpcClubId> official_game_npc_club_id_data;

  RECORD(CareerLeaguesData,
         FIELDS(career_area_id, stadium_type, unlock_league_id, home_and_away, official_game_num,
                official_game_npc_club_ids, friendly_game_num, regulation_id, entry_award_items, league_awards,
                match_point_cost, award_win_footballer_exp, award_lose_footballer_exp, award_draw_footballer_exp,
                drop_award_items, advent_rate),
         DERIVED(official_game_npc_club_id_data))
};

class CareerLeaguesDataManager : public DataBase::ManagerBase<CareerLeaguesDataManager, CareerLeaguesData> {
 public:
  // Does not look at whether the area itself is open; IsCareerAreas answers that. An unknown area
  // gives an empty result.
  static Rows MakeList(int career_area_id);
  static Rows MakeListAll() { return AllData(); }
};

// A raid's boss club.
struct CareerRaidsData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  std::string club_name;
  std::string short_club_name;
  int nationality_id = 0;
  int hometown_id = 0;
  int club_phrase_id = 0;
  int nickname_id = 0;
  int stadium_type = 0;
  int pc_footballer_id = 0;
  int emblem_item_id = 0;
  // AfterSetup turns this cell into field_uniform and the next one into keeper_uniform, with
  // TakeUniform's flag set only for the keeper.
  std::string field_uniform_items;
  std::string keeper_uniform_items;
  int raid_first_level = 0;
  int raid_max_level = 0;
  std::string win_count_award_items;
  std::string level_count_award_items;
  std::string drop_award_items;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  // Null when the cell is empty.
  std::shared_ptr<UniformAvatarInfomation> field_uniform;
  // Follows the same rule as field_uniform, and each can be null without the other, so test them
  // separately.
  std::shared_ptr<UniformAvatarInfomation> keeper_uniform;

  RECORD(CareerRaidsData,
         FIELDS(id, club_name, short_club_name, nationality_id, hometown_id, club_phrase_id, nickname_id, stadium_type,
                pc_footballer_id, emblem_item_id, field_uniform_items, keeper_uniform_items, raid_first_level,
                raid_max_level, win_count_award_items, level_count_award_items, drop_award_items, time_zone_type,
                start_at, end_at),
         DERIVED(field_uniform, keeper_uniform))
};

class CareerRaidsDataManager : public DataBase::ManagerBase<CareerRaidsDataManager, CareerRaidsData> {
 public:
  // Includes raids that have ended or not yet begun; GetOpeningDataInside1Year is the lookup that
  // weighs the time.
  static Rows MakeList() { return AllData(); }
  // The first running raid that ends in less than a year.
  static Row GetOpeningDataInside1Year();
};
