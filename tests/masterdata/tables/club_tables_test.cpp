/*
 * Exercises the lookups on the club side of the master data, from constants and regions to items,
 * hints and union stacks. The fixture clears the tables before each test, which then fills the
 * ones it needs from short CSV texts and compares what a lookup returns with those rows. Where
 * ThroughCache is called, the rows are saved, cleared and loaded first, so values worked out from
 * the text must survive that trip too.
 */
#include "masterdata/tables/club_tables.h"

#include "core/utility.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "tests/masterdata/table_test.h"

namespace {

using ClubTables = TableTest;

TEST_F(ClubTables, AConstantHasEveryFormThatItsTextAllows) {
  SetTable<GameConstantDataManager>("name,value\nSMALL,-5\nHUGE,3000000000\nDEEP,-3000000000\nRATE,0.75\nWORD,abc");
  ThroughCache<GameConstantDataManager>();
  const auto forms = [](const char* name) {
    const auto row = GameConstantDataManager::Get(name);
    return std::tuple(row->intValue, row->longValue, row->floatValue, row->stringValue);
  };
  EXPECT_EQ(forms("SMALL"), std::tuple(-5, -5, -5.f, "-5"));
  // 3000000000 is above the int maximum of 2147483647, so the int form becomes 0 instead of a
  // wrapped or clamped number, while the long form keeps the value.
  EXPECT_EQ(forms("HUGE"), std::tuple(0, 3000000000, 3e9f, "3000000000"));
  EXPECT_EQ(forms("DEEP"), std::tuple(0, -3000000000, -3e9f, "-3000000000"));
  EXPECT_EQ(forms("RATE"), std::tuple(0, 0, 0.75f, "0.75"));
  EXPECT_EQ(forms("WORD"), std::tuple(0, 0, 0.f, "abc"));
  EXPECT_EQ(GameConstantDataManager::GetConstantData("MISSING"), nullptr);
  // Get never hands the lambda a null here: for an unknown name it gives a placeholder row with
  // zeros and "dummyValue", whereas GetConstantData returns null and its callers must check.
  EXPECT_EQ(forms("MISSING"), std::tuple(0, 0, 0.f, "dummyValue"));
}

TEST_F(ClubTables, RowsAreFilteredByTheUsersRegionAndSystem) {
  SetTable<RegionGroupDataManager>("id,region_group,region_id\n1,5,10\n2,6,20");
  SetTable<UseAgreementDataManager>(
      "id,region_group,client_type,text\n1,0,0,all\\nof us\n2,5,2,ours\n3,6,0,far\n4,0,1,other");
  SaveDataManager::Data()->region_id = 10;
  // Region 10 belongs to group 5. Row 1 has 0 in both filters and suits everyone, row 2 matches
  // group 5, row 3 is for group 6, and row 4 is open to all groups but for another client type.
  // The written \n in a cell becomes a real line break.
  EXPECT_THAT(UseAgreementDataManager::GetStrList(), ElementsAre("all\nof us", "ours"));

  SetTable<RegionDataManager>("id,country_code,publisher\n1,pt,1\n2,pt,2");
  // The country code is compared without regard to case, and of the two matching rows only the one
  // of publisher 2 remains.
  EXPECT_THAT(IdsOf(RegionDataManager::GetArrayFromCountryCode("PT").value()), ElementsAre(2));
  EXPECT_FALSE(RegionDataManager::GetArrayFromCountryCode(""));
}

TEST_F(ClubTables, LevelsCheckTheirIdsAndKnowTheirRange) {
  // Level 4 under id 3 refuses the table: a row's id and level must be equal.
  EXPECT_FALSE(TrySetTable<ClubLevelDataManager>("id,level\n3,4"));
  // The rows are out of order on purpose: the range must come from the smallest and largest level,
  // not from the first and last row.
  SetTable<ClubLevelDataManager>("id,level\n2,2\n120,120\n1,1");
  ThroughCache<ClubLevelDataManager>();
  EXPECT_EQ(ClubLevelDataManager::LevelMin(), 1);
  EXPECT_EQ(ClubLevelDataManager::LevelMax(), 120);
}

TEST_F(ClubTables, ForbiddenWordsMatchWholeOrAnywhereIgnoringCaseAndSpaces) {
  // Type 1 matches a whole word, type 0 matches anywhere once spaces are removed. The type 0 row
  // with an empty word must be ignored, since an empty text is contained in every name and would
  // forbid them all.
  SetTable<NgWordDataManager>("ng_check_type,word\n1,bad\n0,ÖRK\n0,");
  for (const char* name : {"a BAD name", "so\u3000bad", "the ö r\u3000k club"})
    EXPECT_FALSE(NgWordDataManager::IsValid(name)) << name;
  // "abadname" has the word only inside a longer one, and "b ad" shows that spaces are not removed
  // for a whole-word match.
  for (const char* name : {"", "abadname", "b ad"}) EXPECT_TRUE(NgWordDataManager::IsValid(name)) << name;
}

TEST_F(ClubTables, TutorialFlagsMustBeUnique) {
  // A repeated name would make the lookup by name ambiguous, so the whole table is refused.
  EXPECT_FALSE(TrySetTable<TutorialsDataManager>("id,parameter_name\n1,START\n2,START"));
  SetTable<TutorialsDataManager>("id,parameter_name\n1,START\n2,END");
  EXPECT_EQ(TutorialsDataManager::GetIdFromName("END"), 2);
  EXPECT_EQ(TutorialsDataManager::GetIdFromName("OTHER"), -1);
}

TEST_F(ClubTables, KitItemsDressTheirOwnSlot) {
  SetTable<ItemDataManager>(
      "id,category,avatar_part_type,avatar_shirt_color_id,avatar_pants_color_id,avatar_number_id\n"
      "1,5,1,3,,7\n2,150,2,,4,9\n3,6\n4,5,6");
  UniformAvatarInfomation uniform;
  ItemDataManager::Get(1)->SetupUniform(uniform);
  ItemDataManager::Get(2)->SetupUniform(uniform);
  // The number stays 7 although item 2 carries 9: the shirt brings the number, and dressing the
  // pants must leave it alone.
  EXPECT_EQ(
      std::tuple(uniform.shirt_id, uniform.shirt_color_id, uniform.pants_id, uniform.pants_color_id, uniform.number_id),
      std::tuple(1, 3, 2, 4, 7));
  EXPECT_THROW(ItemDataManager::Get(3)->SetUniformItem(nullptr), std::runtime_error);
  // Item 4 shares category 5 with the shirt, so it is the part type 6 that has no slot and makes
  // the call throw.
  EXPECT_THROW(ItemDataManager::Get(4)->SetupUniform(uniform), std::runtime_error);
}

TEST_F(ClubTables, AnIconComesFromItsCategorysBundleOrIsNull) {
  SetTable<ItemDataManager>("id,category,assetbundle_no,image\n1,6,2,crest\n2,6,2,other\n3,7,2,crest");
  // The file name joins the category's prefix with assetbundle_no 2, and the entry is the image
  // name plus ".png". Item 2 finds this bundle but no such entry; item 3 has the same number and
  // image, but its category 7 does not lead to this file.
  platform::WriteFile(Utility::GetCachePath() + "emblem2.ast",
                      platform::Bundle::Pack({{"crest.png", platform::Texture(3, 2).EncodePng()}}));
  const auto icon = ItemDataManager::Get(1)->LoadIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 3);
  EXPECT_EQ(ItemDataManager::Get(2)->LoadIcon(), nullptr);
  EXPECT_EQ(ItemDataManager::Get(3)->LoadIcon(), nullptr);
}

TEST_F(ClubTables, AnItemThatIsNotPublishedHereShowsItsSubstitute) {
  SetTable<SubstituteItemDataManager>(
      "item_id,public_region_group,substitute_item_id,can_display\n1,5,91,1\n2,6,92,1\n2,5,93,0\n3,6,94,0");
  GameStateManager::mUserRegionGroup = {5};
  EXPECT_EQ(SubstituteItemDataManager::Substitute(1, true), 1);
  // With true, the row for region group 5 does not count because its can_display is 0, so item 2
  // is replaced by 92. With false that row counts and the item stays itself.
  EXPECT_EQ(SubstituteItemDataManager::Substitute(2, true), 92);
  EXPECT_EQ(SubstituteItemDataManager::Substitute(2, false), 2);
  EXPECT_EQ(SubstituteItemDataManager::Substitute(3, false), 94);
  // An item without any row is its own substitute.
  EXPECT_EQ(SubstituteItemDataManager::Substitute(4, true), 4);
}

TEST_F(ClubTables, HintsKeepQuestionsWithTheirAnswersAndDropTheLastShuffledOne) {
  SetTable<TipsDataManager>("id,seq,tips_qa_type,tips_type\n1,1,0,1\n2,2,1,1\n3,3,2,2\n4,4,0,2\n5,0,0,1\n6,0,0,1");
  // Rows with a seq come first in that order. Row 3 is included despite its tips_type 2 because it
  // answers question 2. Rows 5 and 6 have seq 0 and are shuffled, and the last of them is dropped,
  // so either one may remain.
  EXPECT_THAT(IdsOf(TipsDataManager::GetDataRandomList(1)), ElementsAre(1, 2, 3, testing::AnyOf(5, 6)));

  SetTable<TipsDataManager>("id,seq,tips_qa_type,tips_type\n1,0,1,1\n2,0,2,1");
  // The draw is random, so it is repeated: a single round could miss a pair that was split or
  // turned round.
  for (int i = 0; i < 10; ++i) EXPECT_THAT(IdsOf(TipsDataManager::GetDataRandomList(1)), ElementsAre(1, 2));
  int next = 0;
  TipsDataManager::GetDataRandom(1, next, 1);
  // The call reports through next which hint must follow: 2, the answer, after the question, and
  // -1 after the answer itself.
  EXPECT_EQ(next, 2);
  TipsDataManager::GetDataRandom(2, next, 1);
  EXPECT_EQ(next, -1);
}

TEST_F(ClubTables, ASecretaryFallsBackToHerBaseLinesAndThenToTheKey) {
  SetTable<AssistantTextsDataManager>(
      "id,text_key,message_type,text\n1,HELLO,BASE,Hello\n2,HELLO,OWN,Hi\n3,BYE,BASE,Bye");
  EXPECT_EQ(AssistantTextsDataManager::GetMessage("HELLO", "OWN", "BASE"), "Hi");
  EXPECT_EQ(AssistantTextsDataManager::GetMessage("BYE", "OWN", "BASE"), "Bye");
  EXPECT_EQ(AssistantTextsDataManager::GetMessage("OTHER", "OWN", "BASE"), "OTHER");
}

TEST_F(ClubTables, TheNextMentorAwardIsTheFirstOfTheLowestAhead) {
  SetTable<TeacherAwardDataManager>("id,award_type,award_value\n1,1,30\n2,1,10\n3,1,20\n4,1,20\n5,6,15");
  // Only values strictly above 10 count, which leaves 20 as the lowest, and of the two rows with
  // 20 the earlier wins. Row 5 with 15 would be nearer but has another award_type.
  EXPECT_EQ(IdOf(TeacherAwardDataManager::GetDiscipleAward(10)), 3);
  EXPECT_EQ(IdOf(TeacherAwardDataManager::GetDiscipleAward(30)), -1);
}

TEST_F(ClubTables, UnionStacksFollowTheirItemsAndSkipUnknownOnes) {
  SetTable<GuildItemsDataManager>("id,category,avatar_player_type,seq\n1,1,1,9\n2,1,0,1\n3,2,0,5");
  SetTable<GuildInitialItemStacksDataManager>("id,guild_item_id\n11,1\n12,77\n13,3\n14,2");
  // The order is that of the items' seq: 1 for stack 14, 5 for 13 and 9 for 11. Stack 12 names
  // item 77, which does not exist, and is left out. A category of -1 takes all categories.
  EXPECT_THAT(IdsOf(GuildInitialItemStacksDataManager::MakeList(-1, 0, 0)), ElementsAre(14, 13, 11));
  EXPECT_THAT(IdsOf(GuildInitialItemStacksDataManager::MakeList(1, 0, 1)), ElementsAre(11));
  // Player type 1 kept stack 14 out of category 1 above, yet it does not exclude item 3 of
  // category 2, whose type is 0.
  EXPECT_EQ(GuildInitialItemStacksDataManager::MakeListForGuildItemStack(2, 0, 1).at(0)->guild_item_id, 3);
}

}  // namespace
