/*
 * Checks how friend lists sort and filter clubs and which clubs a user may enrol with. Club fills
 * in the fields that these rules read, and Ids turns a list into its user ids so that whole orders
 * compare as plain vectors. SortList and FilterList change the list they are given. The enrolment
 * rule depends on a constant table and on the user in GameStateManager, so its test sets up both.
 */
#include "social/other_user_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "tests/support/tables.h"
#include "ui/dialogs/friend_list_settings.h"

namespace {

using FriendList::FilterSetting;
using FriendList::OtherUserUtil;
using FriendList::SortSetting;

std::shared_ptr<OtherUser> Club(int user_id, int level, int nationality, std::string played_at) {
  auto club = std::make_shared<OtherUser>();
  club->user_id = user_id;
  club->level = level;
  club->nationality_id = nationality;
  club->played_at = std::move(played_at);
  return club;
}

std::vector<int> Ids(const OtherUserUtil::List& list) {
  std::vector<int> ids;
  for (const auto& club : list) ids.push_back(club->user_id);
  return ids;
}

// Each key in both directions, with equal keys by user id ascending either way.
TEST(OtherUserUtilTest, SortsByEachKeyWithTheUserIdBreakingTies) {
  const OtherUserUtil::List clubs = {Club(4, 10, 2, "2030-05-01 10:00:00"), Club(2, 30, 1, "2030-05-03 10:00:00"),
                                     Club(3, 10, 2, "2030-05-02 10:00:00"), Club(1, 20, 3, "2030-05-01 10:00:00")};
  // Clubs 3 and 4 share level 10: DOWN gives 2 (level 30), 1 (20), 3, 4, while UP gives 3, 4, 1,
  // 2, so UP is not DOWN reversed. NONE leaves the clubs as they came: 4, 2, 3, 1.
  const struct {
    SortSetting::Type type;
    SortSetting::Rule rule;
    std::vector<int> ids;
  } cases[] = {
      {SortSetting::Type::CLUB_LEVEL, SortSetting::Rule::DOWN, {2, 1, 3, 4}},
      {SortSetting::Type::CLUB_LEVEL, SortSetting::Rule::UP, {3, 4, 1, 2}},
      {SortSetting::Type::NATIONALITY_ID, SortSetting::Rule::UP, {2, 3, 4, 1}},
      {SortSetting::Type::LAST_PLAY_TIME, SortSetting::Rule::DOWN, {2, 3, 1, 4}},
      {SortSetting::Type::LAST_PLAY_TIME, SortSetting::Rule::UP, {1, 4, 3, 2}},
      {SortSetting::Type::NONE, SortSetting::Rule::UP, {4, 2, 3, 1}},
  };
  for (const auto& [type, rule, ids] : cases) {
    OtherUserUtil::List list = clubs;
    const SortSetting sort{type, rule};
    OtherUserUtil::SortList(list, &sort);
    EXPECT_EQ(Ids(list), ids) << static_cast<int>(type) << " " << static_cast<int>(rule);
  }
}

// An unreadable last play compares by user id alone, which is no order at all; the sort still keeps every club.
TEST(OtherUserUtilTest, AnUnreadableLastPlayNeverLosesOrDuplicatesAClub) {
  OtherUserUtil::List list;
  // Every third club has no time. With newest first, club 4 (5 May) goes before club 2 (3 May),
  // yet by id 2 goes before 3 and 3 before 4: a circle. So no order is checked below, just that
  // ids 1 to 40 are each there once.
  for (int id = 40; id > 0; --id)
    list.push_back(Club(id, 1, 1, id % 3 == 0 ? "" : "2030-05-0" + std::to_string(id % 9 + 1) + " 10:00:00"));
  const SortSetting sort{SortSetting::Type::LAST_PLAY_TIME, SortSetting::Rule::DOWN};
  OtherUserUtil::SortList(list, &sort);
  std::vector<int> ids = Ids(list);
  std::ranges::sort(ids);
  ASSERT_EQ(ids.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(ids[i], i + 1);
}

TEST(OtherUserUtilTest, FiltersByNationalityOnly) {
  OtherUserUtil::List list = {Club(1, 1, 0, ""), Club(2, 1, 5, ""), Club(3, 1, 0, "")};
  // Nationality 0 is matched like any other value; it takes the type NONE to switch the filter
  // off.
  FilterSetting filter{FilterSetting::Type::NATIONALITY_ID, 0};
  OtherUserUtil::FilterList(list, &filter);
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
  filter.m_Type = FilterSetting::Type::NONE;
  OtherUserUtil::FilterList(list, &filter);
  EXPECT_EQ(list.size(), 2u);
}

// A club up to the disciples' level learns from one above it: at exactly the level, a club is a disciple.
TEST(OtherUserUtilTest, TheDisciplesLevelItselfIsStillADisciple) {
  SetTable<GameConstantDataManager>("name,value\nLIMIT_DISCIPLE_LEVEL,20");
  auto user = std::make_shared<UserData>();
  GameStateManager::mUserData.mValue(user);
  // The user has to be at 20 or below and the club at 21 or above: user 21 fails even against club
  // 30.
  const struct {
    int user_level, club_level;
    bool can_enrol;
  } cases[] = {{20, 21, true}, {20, 20, false}, {21, 30, false}, {1, 21, true}};
  for (const auto& [user_level, club_level, can_enrol] : cases) {
    user->level = user_level;
    EXPECT_EQ(OtherUserUtil::IsCanEnrolling(Club(1, club_level, 1, "")), can_enrol) << user_level << " " << club_level;
  }
  // No fixture cleans up here, so the global user is taken out by hand before the next test.
  GameStateManager::mUserData.mValue(nullptr);
}

}  // namespace
