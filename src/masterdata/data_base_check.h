#pragma once

// Hears of lookups that missed a row the game cannot do without.
class DataBaseCheck {
 public:
  // Safe on any thread.
  static void Failed();
  static bool IsFailed();
};
