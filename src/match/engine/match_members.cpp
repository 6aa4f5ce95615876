/*
 * Lists a team's members by slot range, without gaps, and supplies the five-back test and the
 * energy scaling that the possession figures use.
 */
#include "match/engine/match_members.h"

#include <vector>

#include "match/engine/game_result.h"
#include "match/engine/match_constants.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

std::vector<Ref<Player>> MembersOf(const Team& team, int first_slot, int end_slot) {
  const auto slots = team.Members();
  std::vector<Ref<Player>> members(slots.begin() + first_slot, slots.begin() + end_slot);
  // Closing the gaps means that an index in the result is no longer a slot number.
  std::erase_if(members, [](const Ref<Player>& member) { return !member; });
  return members;
}

}  // namespace

std::vector<Ref<Player>> PitchMembers(const Team& team) { return MembersOf(team, 0, kPitchSlots); }

std::vector<Ref<Player>> BenchMembers(const Team& team) {
  return MembersOf(team, kPitchSlots, GameResult::kMemberSlots);
}

std::vector<Ref<Player>> AllMembers(const Team& team) { return MembersOf(team, 0, GameResult::kMemberSlots); }

bool HasFiveBack(const Team& team) {
  return std::ssize(team.RoleSlots(Team::Roles::LastLine)) == MatchConstantInt("5_BACK_LAST_LINE_NUMBER");
}

int ScaledByEnergy(int value, const Player& player) {
  // At energy 45 of 90 a value of 80 counts as 40. mMaxEnergy must not be 0.
  return platform::ToInt(static_cast<float>(value) * (player.mEnergy / player.mMaxEnergy));
}
