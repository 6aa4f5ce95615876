#pragma once

#include <vector>

// What each scene needs.
class SceneDefine {
 public:
  static constexpr int SAFE_FRAME_RATE_BASE = 20;

  // By scene: its frame rate, or -1 for the user's own setting.
  static const std::vector<int>& m_SafeFrameRateList();
};
