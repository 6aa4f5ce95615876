/*
 * Checks the helpers that scenes share for icons, counters, names, trades and reward substitutes.
 * A test loads small master tables as CSV text, with the column names in the first line, before
 * the calls that read them. Icons are compared by texture pointer, which works because loading the
 * same path again gives the same texture. Where words would be shown, the expected strings hold
 * the text keys themselves.
 */
#include "core/game_common_manager.h"

#include <set>
#include <tuple>

#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "masterdata/language.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/footballer_position_type.h"
#include "platform/base/format.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

using Common = GameCommonManager;

namespace {

using GameCommonTest = GameTest;

TEST_F(GameCommonTest, EveryBuiltInIconExists) {
  const Ref<Node> target = Node::Create("Icon");
  target->Add<platform::Image>();
  std::set<Common::TexturePtr> shown;
  const auto note = [&](bool set) {
    if (set) shown.insert(Common::GetTexture(target));
  };
  // The numbers run past the icons that exist. The set holds distinct textures, so a number that
  // is refused, or that repeats an earlier picture, adds nothing to the count.
  for (int number = -1; number < 10; ++number) {
    note(Common::SetPositionImage(target, number));
    note(Common::SetRareStarImage(target, number));
    note(Common::SetRankingIconImage(target, number));
    note(Common::SetProtectButtonImage(target, number > 0));
  }
  note(Common::SetDivisionImage(target, 1));
  // In the order of the calls: positions, rare stars, ranking icons, the two button states and one
  // division, 18 in all.
  EXPECT_EQ(shown.size(), 4u + 7 + 4 + 2 + 1);
  EXPECT_FALSE(Common::SetRareStarImage(Node::Create("No image"), 1));
}

// A badge with words shows the copy in the player's language, and a picture without one stays as it is.
TEST_F(GameCommonTest, ABadgeWithWordsIsInThePlayersLanguage) {
  SetTable<LanguageDataManager>("id,language_code\n2,en\n8,fr");
  const Ref<Node> target = Node::Create("Icon");
  target->Add<platform::Image>();
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::FR);
  ASSERT_TRUE(Common::SetPositionImage(target, FootballerPositionType::FW));
  EXPECT_EQ(Common::GetTexture(target), platform::Texture::Load("Common/Window/fr/Position00"));
  ASSERT_TRUE(Common::SetRankingIconImage(target, 1));
  // French is still chosen here, but the path has no language folder.
  EXPECT_EQ(Common::GetTexture(target), platform::Texture::Load("Common/Window/RankingIcon00"));
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::EN);
  ASSERT_TRUE(Common::SetPositionImage(target, FootballerPositionType::FW));
  EXPECT_EQ(Common::GetTexture(target), platform::Texture::Load("Common/Window/Position00"));
}

TEST_F(GameCommonTest, ACachedEmblemShowsAgainAfterAMissingOne) {
  const Ref<Node> target = Node::Create("Emblem");
  const auto image = target->Add<platform::Image>();
  Common::TextureCache cache = {{5, platform::Texture::White()}};
  // Item 6 is not in the cache, and the failed call leaves the image disabled. The next call must
  // therefore enable it again as well as set its texture.
  EXPECT_FALSE(Common::SetEmblemItemImage(cache, target, 6) || image->enabled());
  EXPECT_TRUE(Common::SetEmblemItemImage(cache, target, 5) && image->enabled());
}

TEST_F(GameCommonTest, RanksCountersAndPatterns) {
  // The last digit picks the unit, so 22 gives 2 and 103 gives 3, but 11 and 112 take the general
  // unit 4, as do zero and negative ranks.
  const std::pair<int, int> units[] = {{1, 1}, {22, 2}, {103, 3}, {4, 4}, {11, 4}, {112, 4}, {0, 4}, {-1, 4}};
  for (const auto& [rank, unit] : units) {
    EXPECT_EQ(Common::GetRankEndString(rank), platform::Format("MSG_COMMON_T_RANK0{0}_UNIT", unit)) << rank;
  }
  // These end in 1 but have a key of their own; rank 1 itself uses unit 1.
  for (const int rank : {21, 31, 101}) EXPECT_EQ(Common::GetRankEndString(rank), "MSG_COMMON_T_RANK21_UNIT") << rank;
  SetTable<GameConstantDataManager>("name,value\nMAX_MONEY,99\nMAX_MEDAL,50\nMAX_GAME_POINT,999999");
  EXPECT_EQ(Common::GetCounterString(Common::CounterType::MONEY, 99), "99");
  // Money over its limit shows the limit and a mark after it, while medals over theirs show the
  // bare limit.
  EXPECT_EQ(Common::GetCounterString(Common::CounterType::MONEY, 100), "99MSG_COMMON_T_NUMMAX");
  EXPECT_EQ(Common::GetCounterString(Common::CounterType::MEDAL, 51), "50");
  EXPECT_EQ(Common::GetCounterString(Common::CounterType::GUILD_POINT, 5), "1");
  EXPECT_EQ(Common::GetCounterString(Common::CounterType::GAME_POINT, 500000), "500,000");
  EXPECT_EQ(Common::GetYMDHMAmPm(), "yyyy/MM/dd hh:mm tt");
}

TEST_F(GameCommonTest, Names) {
  for (const char* filler : {"", "___", " \u3000", ",,,", ".."}) EXPECT_FALSE(Common::IsStringWordCheck(filler));
  EXPECT_TRUE(Common::IsStringWordCheck("_ "));
  // The newline and the emoji go first, leaving "Red Rovers". Without the last flag a limit of 4
  // lets eight narrow characters through.
  EXPECT_EQ(Common::ConvertNameString("Red\n😀 Rovers", 4, false), "Red Rove");
  // With the flag the limit counts widths: "a" is 1 and each wide character 2, so the second would
  // make 5 and is left out.
  EXPECT_EQ(Common::ConvertNameString("a東京都", 4, true), "a東");
  // Four letters make 4, the accent 6 and the two spaces 8, so the F no longer fits.
  EXPECT_EQ(Common::ConvertNameString("Cafe\u0301 \U0001F1EB\U0001F1F7 FC", 8, true), "Cafe\u0301  ")
      << "a combining accent stays and counts as a wide character; the flag's four-byte characters go";
  EXPECT_EQ(Common::ConvertChatNameString("ab-cd9"), "ABC");
}

TEST_F(GameCommonTest, TradeLimits) {
  SetTable<PcFootballerSpecialtiesDataManager>("id,seq\n1,1\n2,9\n3,9");
  SetTable<GameConstantDataManager>("name,value\nSPECIALTIEY_ID_SP,2\nLIMIT_TRADE_RARLITY,5");
  EXPECT_TRUE(Common::IsCanTrade(true, 5, 1));
  // Refused in turn for a rarity above 5, for specialty 3, which shares seq 9 with the special id
  // 2, and for the flag being false.
  EXPECT_FALSE(Common::IsCanTrade(true, 6, 1) || Common::IsCanTrade(true, 5, 3) || Common::IsCanTrade(false, 1, 1));
}

TEST_F(GameCommonTest, RewardsAreNamedAndSubstituted) {
  SetTable<GameConstantDataManager>(
      "name,value\nTARGET_TYPE_ITEM,1\nTARGET_TYPE_PC_FOOTBALLER,2\nTARGET_TYPE_MAX_FOOTBALLER,3");
  SetTable<ItemDataManager>("id,name\n7,Whistle\n8,Flag");
  SetTable<MaxFootballerDataManager>("id,pc_footballer_id\n1,404");
  SetTable<SubstituteItemDataManager>("id,public_region_group,item_id,substitute_item_id\n1,9,7,8\n2,9,8,404");
  EXPECT_EQ(KeloUtility::GetAwardItemName(AwardItem{1, 7, 1}), "Whistle");
  // Row 1 points to footballer 404, who is in no table loaded here.
  EXPECT_FALSE(KeloUtility::IsValidAwardItem(AwardItem{3, 1, 1}));
  EXPECT_EQ(Common::GetSubsutituteID(1, 7), 8);
  // The substitute for item 8 is 404, which the item table lacks, so the id stays 8.
  EXPECT_EQ(Common::GetSubsutituteID(1, 8), 8);
  SetTable<PcFootballerDataManager>("id\n20\n21");
  SetTable<SubstituteFootballerDataManager>(
      "id,public_region_group,pc_footballer_id,substitute_footballer_id\n1,9,20,21");
  // By type and id: the substitute when he exists, else the id as given.
  for (const auto& [type, id, substitute] : {std::tuple{2, 20, 21}, {2, 21, 21}, {3, 1, 1}, {3, 20, 21}, {4, 20, 20}}) {
    EXPECT_EQ(Common::GetSubsutituteID(type, id), substitute) << type << " " << id;
  }
}

TEST_F(GameCommonTest, AnUnlistedSystemLanguageGivesEnglish) {
  platform::Device::Override({.locale = "ko_KR"});
  EXPECT_EQ(Common::GetOsLanguageParam().m_saveLanguage, DataBase::Language::EN);
  platform::Device::Override({.locale = "zh_TW"});
  EXPECT_EQ(Common::GetOsLanguageParam().m_languageCode, "zh_hk");
}

}  // namespace
