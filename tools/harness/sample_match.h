#pragma once

#include "match/engine/match_simulation.h"

namespace harness {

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
