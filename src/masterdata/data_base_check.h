#pragma once

#include <atomic>

#include "core/singleton.h"

// Hears of lookups that missed a row the game cannot do without, and sends the player back to the title.
class DataBaseCheck : public KeloSingletonBehaviour<DataBaseCheck> {
 public:
  // Safe on any thread.
  static void Failed();
  static bool IsFailed() { return m_isFailed; }
  // Forgets a failure, as the way back to the title does.
  static void Clear() { m_isFailed = false; }

  void OnStep() override { failedDialogAndResetGame(); }

 private:
  void failedDialogAndResetGame();

  static inline std::atomic<bool> m_isFailed = false;
};
