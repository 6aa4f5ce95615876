/*
 * Checks three comparators by running them through std::ranges::stable_sort on shared_ptr lists
 * with null entries among the filled ones. Each list starts out of order, is sorted in place and
 * is then compared slot by slot with the expected order. Because the sort is stable, entries that
 * a comparator holds equal come out in the order they went in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/union_cup_records.h"
#include "core/other_user.h"
#include "model/cup_helper.h"

namespace {

std::shared_ptr<OtherUser> Club(int user_id, const std::string& played_at) {
  auto club = std::make_shared<OtherUser>();
  club->user_id = user_id;
  club->played_at = played_at;
  return club;
}

// The union cup's member lists: by the rank in the union (ranked first, unranked after, nulls last), and by the last
// play (newest first, a member without its club after, nulls last); the helpers by their club's id.
TEST(UnionCupSortsTest, MembersAndHelpersKeepTheirRankedOrPlayedOrder) {
  std::vector<std::shared_ptr<GuildCupMember>> members;
  for (const std::optional<int> rank : {std::optional<int>(3), std::optional<int>(), std::optional<int>(1),
                                        std::optional<int>(0), std::optional<int>(2)}) {
    auto member = std::make_shared<GuildCupMember>();
    member->in_guild_ranking = rank;
    members.push_back(member);
  }
  // The input is now 3, no rank, null, 1, 0, 2. A rank of 0 goes behind 3 just like an empty rank,
  // and the empty one stays ahead of it as it did in the input.
  members.insert(members.begin() + 2, nullptr);
  std::ranges::stable_sort(members, GuildCupMemberToSortAtInGuildRanking);
  std::vector<std::optional<int>> ranks;
  // -1 marks a null member, to keep it apart from a member whose rank is empty.
  for (const auto& member : members) ranks.push_back(member ? member->in_guild_ranking : std::optional<int>(-1));
  EXPECT_EQ(ranks, (std::vector<std::optional<int>>{1, 2, 3, std::nullopt, 0, -1}));

  std::vector<std::shared_ptr<GuildCupMember>> played(4);
  played[1] = std::make_shared<GuildCupMember>();
  played[1]->user = Club(1, "2030-05-14 10:00:00");
  played[2] = std::make_shared<GuildCupMember>();  // no club
  played[3] = std::make_shared<GuildCupMember>();
  played[3]->user = Club(2, "2030-05-15 09:00:00");
  std::ranges::stable_sort(played, GuildCupMemberToSortAtPlayed);
  // Ends the test here if a null or clubless entry sorted too early, since the next lines
  // dereference both slots.
  ASSERT_TRUE(played[0] && played[0]->user && played[1] && played[1]->user);
  EXPECT_EQ(played[0]->user->user_id, 2);
  EXPECT_EQ(played[1]->user->user_id, 1);
  EXPECT_TRUE(played[2] && !played[2]->user);
  EXPECT_EQ(played[3], nullptr);

  std::vector<std::shared_ptr<GuildHelper>> helpers(4);
  helpers[0] = std::make_shared<GuildHelper>();
  helpers[0]->other_user = Club(9, "");
  helpers[2] = std::make_shared<GuildHelper>();  // no club
  helpers[3] = std::make_shared<GuildHelper>();
  helpers[3]->other_user = Club(4, "");
  std::ranges::stable_sort(helpers, GuildHelperUserIdSort);
  ASSERT_TRUE(helpers[0] && helpers[0]->other_user && helpers[1] && helpers[1]->other_user);
  EXPECT_EQ(helpers[0]->other_user->user_id, 4);
  EXPECT_EQ(helpers[1]->other_user->user_id, 9);
  EXPECT_TRUE(helpers[2] && !helpers[2]->other_user);
  EXPECT_EQ(helpers[3], nullptr);
}

}  // namespace
