#include "masterdata/scene_define.h"

#include <algorithm>
#include <utility>

#include "core/scene_changer.h"

const std::vector<int>& SceneDefine::m_SafeFrameRateList() {
  using enum SceneName;
  static constexpr std::pair<SceneName, SceneName> kAtUsersRate[] = {{JUST_MEET, HARD_CHASER},
                                                                     {ADVERTISE01, ADVERTISE07},
                                                                     {CTOC_COUNTER, PERFORMANCE_VICTORY_POSE},
                                                                     {INITIAL_REGISTRATION, INITIAL_REGISTRATION},
                                                                     {CHAMPIONSHIP_00, CHAMPIONSHIP_01},
                                                                     {CAREER_BLANK, CAREER_BLANK}};
  static const std::vector<int> rates = [] {
    std::vector<int> list(SceneChanger::SCENE_NAME_MAX, SAFE_FRAME_RATE_BASE);
    for (const auto& [first, last] : kAtUsersRate) {
      std::fill(list.begin() + static_cast<int>(first), list.begin() + static_cast<int>(last) + 1, -1);
    }
    return list;
  }();
  return rates;
}
