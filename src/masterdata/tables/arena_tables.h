#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/award_item.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/arena_class_records.h"
#include "masterdata/tables/npc_club_tables.h"

namespace platform {
class Texture;
}
struct Opponent;
struct TeamData;

struct ArenaClassAwardsData : DataBase::DataBasis {
  int id = 0;
  int group = 0;
  int type = 0;
  int limit = 0;  // For entry awards: how many of the day's matches count.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int show_top = 0;

  RECORD(ArenaClassAwardsData, FIELDS(id, group, type, limit, target_type, target_value, cnt, show_top))
};

class ArenaClassAwardsDataManager : public DataBase::ManagerBase<ArenaClassAwardsDataManager, ArenaClassAwardsData> {
 public:
  // By ascending id.
  static Rows GetArenaClassAwardsDataGroup(int group);
  static Rows GetShowTopArenaClassAwardsDataGroup(int group);
  static std::optional<AwardItem> GetAwardItem(const ArenaClassAwardsData* row);
  static std::optional<AwardItem> GetAwardItem(const ArenaGachaResult* result);
};

struct ArenaClassData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int region_group = 0;
  int division_id = 0;
  int level = 0;
  int cost = 0;  // Arena tickets for one match.
  int play_award_group = 0;
  int win_award_group = 0;
  int lose_award_group = 0;
  int draw_award_group = 0;
  int promotion_award_group = 0;
  int need_point = 0;  // League points needed for promotion.
  int win_point = 0;
  int draw_point = 0;
  int lose_point = 0;
  int ranking_flag = 0;
  int top_level_flag = 0;
  int promotion_opponent_id = 0;
  std::string promotion_opponent_configuration;
  int display_promotion_opponent_club_power = 0;
  std::string npc_opponent_configuration;

  // Nothing when the cell is empty or lacks a key.
  std::optional<ArenaNpcConfiguration> promotion_opponent_configuration_result;
  std::optional<ArenaNpcConfiguration> npc_opponent_configuration_result;

  RECORD(ArenaClassData,
         FIELDS(id, region_group, division_id, level, cost, play_award_group, win_award_group, lose_award_group,
                draw_award_group, promotion_award_group, need_point, win_point, draw_point, lose_point, ranking_flag,
                top_level_flag, promotion_opponent_id, promotion_opponent_configuration,
                display_promotion_opponent_club_power, npc_opponent_configuration),
         DERIVED(promotion_opponent_configuration_result, npc_opponent_configuration_result))
};

class ArenaClassesDataManager : public DataBase::ManagerBase<ArenaClassesDataManager, ArenaClassData> {
 public:
  MEMBER_ENUM(ArenaNpcType, Npc, Promotion);
  using Awards = ArenaClassAwardsDataManager::Rows;
  using ClassImages = std::map<int, std::shared_ptr<platform::Texture>>;
  static constexpr std::string_view ARENA_RANK_RESOURCES_PATH = "Scene/Arena/Sprite/ArenaClass{0:D2}";

  static Row GetDataByLevel(int level);
  // Empty when no class has that level.
  static Awards GetArenaClassPlayAwards(int level);
  static Awards GetArenaClassPromotionAwards(int level);
  static Awards GetShowTopArenaClassAwards(int level);
  // The level of the first class that plays in rankings; 0 when none does.
  static int GetCanEntryRankingLevel();
  static bool TryGetStadiumId(int level, int& stadiumId);

  // The class emblem, kept in the caller's cache.
  static std::shared_ptr<platform::Texture> LoadClassImage(int level, ClassImages& cache);

  // A computer club raised to the class's strength; null when it cannot be built.
  static std::shared_ptr<Opponent> GetOpponent(const Row& arena_class_data, ArenaNpcType arena_npc_type,
                                               int arena_npc_clubs_id);
};

struct ArenaNpcClubData : NpcClubData {
  // A deck whose slots hold the master footballer ids. The roles are not copied.
  std::shared_ptr<TeamData> GetConvertTeamData() const;

  int max_rarity = 0;
  int total_rarity = 0;
  int total_weight = 0;

  RECORD(ArenaNpcClubData, FIELDS(max_rarity, total_rarity, total_weight))
};

class ArenaNpcClubDataManager : public DataBase::ManagerBase<ArenaNpcClubDataManager, ArenaNpcClubData> {};

struct ArenaFormationLayoutData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int formation_id = 0;
  std::string field_layout_items;

  ArenaFormationLayout arena_field_layout;

  RECORD(ArenaFormationLayoutData, FIELDS(id, formation_id, field_layout_items), DERIVED(arena_field_layout))
};

class ArenaFormationLayoutDataManager
    : public DataBase::ManagerBase<ArenaFormationLayoutDataManager, ArenaFormationLayoutData> {
 public:
  static Row GetArenaFormationLayoutData(int formation_id);
  // A layout places all ten field players.
  static bool IsValidFormationLayout(const ArenaFormationLayoutData* data);
};
