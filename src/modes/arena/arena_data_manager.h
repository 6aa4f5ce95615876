#pragma once

#include "core/singleton.h"

namespace Arena {

// Wraps the arena's requests and keeps their replies.
class Messenger {
 public:
  void Reset();
};

class ArenaDataManager : public KeloSingletonBehaviour<ArenaDataManager> {
 public:
  bool IsRankingClass() const;

  Messenger mMessenger;
};

}  // namespace Arena
