#pragma once

#include <optional>
#include <vector>

#include "model/sort/player_sort_setting.h"
#include "platform/scene/node.h"

class Player;

namespace PlayerSort {

// Filters and orders the club's footballers by a list's setting. A sort type's own key follows the setting's order;
// the tie-breaks always run position ascending, then rarity, level and time descending.
class Sort {
 public:
  // Objects without a Player are dropped. A unique filter that names no element is cleared from the setting.
  static std::vector<Ref<Node>> Get(const std::vector<Ref<Node>>& objects, SettingData& settings);
  // `rest` gets those whom the filter left out, ordered alike, or nothing when nothing was filtered.
  static std::vector<Ref<Player>> Get(std::vector<Ref<Player>> players, SettingData& settings,
                                      std::optional<std::vector<Ref<Player>>>* rest = nullptr);

  static std::vector<Ref<Player>> GetFiltering(const std::vector<Ref<Player>>& players, SettingData& settings);
  static std::vector<Ref<Player>> FilterFoot(std::vector<Ref<Player>> players, int foot);
  static std::vector<Ref<Player>> FilterPosition(std::vector<Ref<Player>> players, const SettingData& settings);

  // The element's place in its kind's catalogue, or -1.
  static int GetFilterIndex(Define::UniqueFilter kind, int id);
  static Define::UniqueFilter GetFilterType(Define::UniqueFilter kind, int index);
  static int GetFilterID(Define::UniqueFilter kind, int index);

  // The keys compared in turn for a sort type, the first one last.
  static const std::vector<Define::SortType>& TypeSet(Define::SortType type);
};

}  // namespace PlayerSort
