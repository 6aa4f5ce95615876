#pragma once

#include <memory>
#include <vector>

#include "model/sort/player_sort_setting.h"

struct OwnedFootballerData;

namespace PlayerSort {

// The sort engine for footballers that have no live objects (the club house on the server, the benchmark): each gets
// one, without an avatar, for the time of the sort. Returns those who pass the filter, in order.
std::vector<std::shared_ptr<OwnedFootballerData>> SortRecords(
    const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers, SettingData& settings);

}  // namespace PlayerSort
