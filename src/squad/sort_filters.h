// The choices that the squad lists can be filtered by.
#pragma once

#include "core/not_built.h"

class SortSkills {
 public:
  static void DestroyManager() { NotBuilt("squad lists"); }
};

class SortRarelity {
 public:
  static void DestroyManager() { NotBuilt("squad lists"); }
};

class SortNationalities {
 public:
  static void DestroyManager() { NotBuilt("squad lists"); }
};
