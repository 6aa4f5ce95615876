#pragma once

#include "core/not_built.h"

// Checks a deck against a regulation.
class DeckLimit {
 public:
  void SetupCost() { NotBuilt("formation screen"); }
};
