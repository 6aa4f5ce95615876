#pragma once

#include <memory>

#include "core/singleton.h"

struct Opponent;

struct ArenaOpponent {
  int opponent_type = 0;
  int opponent_id = 0;
  std::shared_ptr<Opponent> opponent;
};

namespace Arena {

// Wraps the arena's requests and keeps their replies.
class Messenger {
 public:
  void Reset();
};

class ArenaDataManager : public KeloSingletonBehaviour<ArenaDataManager> {
 public:
  bool IsRankingClass() const;
  bool HasCachedSelectedOpponent() const;
  int GetCachedArenaRankingID() const;
  std::shared_ptr<ArenaOpponent> mCachedSelectedOpponent() const;

  Messenger mMessenger;
};

}  // namespace Arena
