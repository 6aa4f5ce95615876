// The choices that the squad lists can be filtered by.
#pragma once

#include "core/not_built.h"

class SortSkills {
 public:
  static void UpdateFilter() { NotBuilt("squad lists"); }
  static void DestroyManager() { NotBuilt("squad lists"); }
};

class SortRarelity {
 public:
  static void UpdateFilter() { NotBuilt("squad lists"); }
  static void DestroyManager() { NotBuilt("squad lists"); }
};

class SortNationalities {
 public:
  static void UpdateFilter() { NotBuilt("squad lists"); }
  static void DestroyManager() { NotBuilt("squad lists"); }
};
