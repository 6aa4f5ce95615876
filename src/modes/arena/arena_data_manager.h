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
  Messenger mMessenger;
};

}  // namespace Arena
