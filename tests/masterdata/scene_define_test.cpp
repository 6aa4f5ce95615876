/*
 * Checks the per-scene lists of master tables: how many distinct names each scene holds, that each
 * name finds a registered table, and that a list's versions are those of the tables at the time of
 * the call.
 */
#include "masterdata/scene_define.h"

#include <map>
#include <set>
#include <string>

#include "core/scene_changer.h"
#include "tests/masterdata/table_test.h"

namespace {

using SceneLists = TableTest;
using enum SceneChanger::SceneName;

TEST_F(SceneLists, EachSceneChecksItsOwnTablesOnce) {
  const std::map<SceneName, size_t> sizes = {
      {USER_BOX, 33},         {CAREER, 57},         {CUP, 76},       {UNION_CUP_TOP_MENU, 64},
      {FRIENDLY_MATCH, 59},   {DAILY_TRAINING, 36}, {COACHING, 35},  {STUDY_ABROAD, 36},
      {FORMATION, 55},        {STOCKYARD, 36},      {ITEM, 33},      {PLAYER_SELL_LIST, 36},
      {PLAYER_LIST, 36},      {SCOUT, 39},          {ITEM_SHOP, 38}, {MEDAL_TRADE, 36},
      {EXCHANGE_TICKETS, 36}, {UNION, 46},          {FRIEND, 40},    {ARENA_LEAGUE, 32},
      {INVITE, 37},           {TRADE, 42},          {OTHERS, 33}};
  ASSERT_EQ(SceneDefine::m_MasterCheckList().size(), 106u);
  for (int number = 0; number < 106; ++number) {
    const SceneDefine::Names& names = SceneDefine::m_MasterCheckList()[number];
    const auto size = sizes.find(static_cast<SceneName>(number));
    // The set drops repeated names, so the sizes above count distinct tables; a scene number
    // absent from that map must have an empty list.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), size == sizes.end() ? 0 : size->second) << number;
    for (const std::string& name : names) EXPECT_TRUE(DataBase::IManagerBase::Find(name)) << name;
  }
  EXPECT_EQ(OtherMasterDefine::GetClubInformationSceneMasterVersions().size(), 21u);
}

TEST_F(SceneLists, CarryTheVersionsOfTheMoment) {
  DataBase::IManagerBase& coaches = *DataBase::IManagerBase::Find("coaches");
  EXPECT_EQ(SceneDefine::GetMessageUseCoachMasterVersions().at(0).version, 0);
  // The first call saw 0 for the cleared table, so a list kept from that call would fail once
  // Setup has stored version 7.
  ASSERT_TRUE(coaches.Setup(WithAllColumns(coaches, "id\n1"), 7));
  EXPECT_EQ(SceneDefine::GetMessageUseCoachMasterVersions().at(0).version, 7);
}

}  // namespace
