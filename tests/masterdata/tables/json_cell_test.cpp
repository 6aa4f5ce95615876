/*
 * Loads small CSV tables whose cells hold JSON and checks what is left of lists and objects when
 * entries are null, incomplete or of the wrong kind. Survivors runs five texts through one manager
 * and returns five counts, so the managers' differing rules can be compared side by side. The
 * later tests take single tables, with TrySetTable where a refusal is expected and SetTable
 * elsewhere, and mostly send them through ThroughCache before reading, so the parsed form has to
 * survive that trip too.
 */
#include "core/other_user.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "tests/masterdata/table_test.h"

namespace {

class JsonCells : public TableTest {
 protected:
  // Marks a table that refused to load. It is negative so that it can't be mistaken for a list
  // that loaded empty, which counts 0.
  static constexpr int kFails = -1;

  // How many rewards survive in a whole list, one with a null in the middle, one with a broken object in the middle,
  // text that is no JSON, and JSON of the wrong kind. Counted after a trip through the cache.
  template <class Manager, class List>
  static std::vector<int> Survivors(const std::string& column, List list) {
    // The null count is deliberate: a whole list still yields 2, so a null cnt does not spoil a
    // reward.
    const std::string good = "{'target_type':2,'target_value':7,'cnt':null}";
    std::vector<int> counts;
    for (const std::string& json :
         std::vector<std::string>{"[" + good + "," + good + "]", "[" + good + ",null," + good + "]",
                                  "[" + good + ",{'target_type':2}," + good + "]", "[oops", "[3]"}) {
      // A refused table leaves no row 0 to read, so the count is replaced by the marker and the
      // next text is tried.
      if (!TrySetTable<Manager>("id," + column + "\n0," + JsonCell(json))) {
        counts.push_back(kFails);
        continue;
      }
      ThroughCache<Manager>();
      // The member pointer lets one template read lists that have a different name in each data
      // type.
      counts.push_back(static_cast<int>(((*Manager::Get(0)).*list).size()));
    }
    return counts;
  }
};

TEST_F(JsonCells, EachTableHasItsOwnWayWithBrokenRewards) {
  // Reading stops at the first bad entry and keeps what came before it: good, null, good gives 1.
  // Text that is no JSON gives an empty list, while a list of plain numbers refuses the whole
  // table.
  const auto stops = ElementsAre(2, 1, 1, 0, kFails);
  EXPECT_THAT(Survivors<ClubLevelDataManager>("levelup_award_items", &ClubLevelData::levelup_award_item_list), stops);
  EXPECT_THAT(Survivors<ShopItemDataManager>("shop_item_contents", &ShopItemData::shop_item_contents_list), stops);
  EXPECT_THAT(Survivors<ExchangeMedalDataManager>("exchange_items", &ExchangeMedalData::exchange_item), stops);
  EXPECT_THAT(Survivors<GachaStepsDataManager>("addition_items", &GachaStepsData::addition_item_data), stops);
  // Here one bad entry costs the whole list, even the good reward before it.
  EXPECT_THAT(Survivors<AchievementsDataManager>("achievement_award_items", &AchievementsData::m_AwardItemList),
              ElementsAre(2, 0, 0, 0, kFails));
  // A null is skipped and reading goes on, giving 2, but a broken object still ends the list after
  // the first reward.
  EXPECT_THAT(Survivors<IapShopItemAdditionsDataManager>("shop_addition_items",
                                                         &IapShopItemAdditionsData::shop_addition_items_list),
              ElementsAre(2, 2, 1, 0, kFails));
  // Nulls are skipped here as well, but text that is no JSON refuses the table instead of giving
  // an empty list.
  EXPECT_THAT(Survivors<GuildCupSchedulesDataManager>("join_awards", &GuildCupSchedulesData::mJoinAwads),
              ElementsAre(2, 2, 1, kFails, kFails));

  RegulationData regulation;
  EXPECT_FALSE(regulation.GetIndividualSpecialtiesList());
  // Of the three entries just the last has both keys, and one is counted.
  regulation.pitch_limit_specialties = R"([{"limit_value":1},null,{"pc_footballer_specialty_id":2,"limit_value":3}])";
  EXPECT_EQ(regulation.GetIndividualSpecialtiesList().value().size(), 1u);
}

TEST_F(JsonCells, AnNpcClubBecomesAnOpponentWithKitsAndPower) {
  // A kit with one of its five ids is not filled up with defaults; the table is refused.
  EXPECT_FALSE(TrySetTable<NpcClubDataManager>("id,field_uniform_items\n1," + JsonCell("{'shirt_item_id':1}")));
  // The gloves id is written as a string on purpose and must still be read as the number 5.
  const std::string kit =
      JsonCell("{'shirt_item_id':1,'pants_item_id':2,'socks_item_id':3,'shoes_item_id':4,'gloves_item_id':'5'}");
  // The two values of 500 are bait. The field player counts speed and toughness, 10 + 1, and the
  // keeper toughness and saving, 2 + 20, which makes the 33 below.
  SetTable<PcFootballerDataManager>("id,ability_speed,ability_toughness,ability_saving\n1,10,1,500\n2,500,2,20");
  SetTable<NpcClubDataManager>(
      "id,club_name,pc_footballer_id10,pc_footballer_id_keeper,keeper_uniform_items\n1,Harbour,1,2," + kit);
  ThroughCache<NpcClubDataManager>();

  const auto club = NpcClubDataManager::Get(1);
  EXPECT_EQ(club->GetTotalPower(), 33);
  EXPECT_EQ(club->keeper_uniform->gloves_color_id, 5);
  const auto opponent = club->GetConvertOtherUser();
  EXPECT_EQ(opponent->club_name, "Harbour");
  // The table has no column for the field kit, so the opponent gets a null pointer and not a kit
  // of zeros.
  EXPECT_EQ(opponent->field_uniform_items, nullptr);
  EXPECT_EQ(*opponent->keeper_uniform_items, (UniformItems{1, 2, 3, 4, 5}));
}

TEST_F(JsonCells, NpcStrengthsNeedEveryKey) {
  const std::string levels = "'club_power':900,'club_level':3,'skill1_level':1,'skill2_level':1,'skill3_level':1";
  // The second configuration of row 1 lacks setplay_skill_level. The row still loads, and just
  // that result is left without a value.
  SetTable<ArenaClassesDataManager>("id,npc_opponent_configuration,promotion_opponent_configuration\n1," +
                                    JsonCell("{" + levels + ",'setplay_skill_level':2}") + "," +
                                    JsonCell("{" + levels + "}") + "\n2," +
                                    JsonCell("{" + levels + ",'setplay_skill_level':null}") + ",");
  ThroughCache<ArenaClassesDataManager>();
  EXPECT_EQ(ArenaClassesDataManager::Get(1)->npc_opponent_configuration_result.value().club_power, 900);
  EXPECT_FALSE(ArenaClassesDataManager::Get(1)->promotion_opponent_configuration_result);
  // A null is a level of 0, not a missing key.
  EXPECT_EQ(ArenaClassesDataManager::Get(2)->npc_opponent_configuration_result.value().setplay_skill_level, 0);

  // The second club has an id but none of the strengths, so it is dropped while the first one
  // stays.
  SetTable<CareerLeaguesDataManager>(
      "id,official_game_npc_club_ids\n1," +
      JsonCell("[{'npc_club_id':4,'required_flag':0," + levels + ",'setplay_skill_level':2},{'npc_club_id':5}]"));
  ThroughCache<CareerLeaguesDataManager>();
  EXPECT_EQ(CareerLeaguesDataManager::Get(1)->official_game_npc_club_id_data.size(), 1u);
}

TEST_F(JsonCells, LayoutsGroupsAndCorrections) {
  // Null counts as 0, so the second pair becomes (0, 3). The third has one number and ends the
  // reading, which is why the sound pair [5,6] is missing too.
  SetTable<ArenaFormationLayoutDataManager>("id,field_layout_items\n1," +
                                            JsonCell("{'field_layout':[[1,2],[null,3],[4],[5,6]]}"));
  ThroughCache<ArenaFormationLayoutDataManager>();
  const auto& layout = ArenaFormationLayoutDataManager::Get(1)->arena_field_layout.field_layout;
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(std::pair(layout[1].col, layout[1].row), std::pair(0, 3));

  // The null ends this list as well: 4 stays and 6 is lost.
  SetTable<GachaStepsDataManager>("id,specified_gacha_groups\n1," + JsonCell("[4,null,6]"));
  EXPECT_THAT(GachaStepsDataManager::Get(1)->specified_gacha_groups_Data, ElementsAre(4));

  // The constant decides how many corrections a schedule must have. With 2, a cell that holds just
  // the first key is refused.
  SetTable<GameConstantDataManager>("name,value\nMAX_GUILD_USER,2");
  const std::string first = "id,ranking_corrections\n1,";
  EXPECT_FALSE(TrySetTable<GuildCupSchedulesDataManager>(first + JsonCell("{'GUILD_CUP_RANKING_CORRECTION_1':30}")));
  SetTable<GuildCupSchedulesDataManager>(
      first + JsonCell("{'GUILD_CUP_RANKING_CORRECTION_1':30,'GUILD_CUP_RANKING_CORRECTION_2':20}"));
  // The list is indexed by the number in the key, so slot 0 is a filler of 0.
  EXPECT_THAT(GuildCupSchedulesDataManager::Get(1)->mRankingCorrections, ElementsAre(0, 30, 20));
}

}  // namespace
