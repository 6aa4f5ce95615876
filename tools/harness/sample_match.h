#pragma once

#include "match/engine/match_simulation.h"
#include "platform/scene/ref.h"

class Team;

namespace harness {

// Hands a built team's footballers, formation and names to another team object, such as the team manager's.
void LendTeam(const Team& from, const Ref<Team>& to);

// Two NPC clubs against each other, without avatars. The sample tables must be loaded.
class SampleMatch : public MatchSimulation {
 public:
  SampleMatch(int users_club_id, int opposing_club_id);
  SampleMatch(const SampleMatch&) = delete;
  ~SampleMatch();

  // Both halves, from rested teams.
  const GameResult& Play();
};

}  // namespace harness
