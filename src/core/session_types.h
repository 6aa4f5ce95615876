// The collections that replies hand to the session. An empty one stands for "none sent".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/ordered_map.h"

struct AdStatus;
struct CurrentCup;
struct EntryCup;
struct ItemStack;
struct OwnedFootballerData;
struct TeamData;

using AdStatusList = std::vector<std::shared_ptr<AdStatus>>;
using CurrentCupList = std::vector<std::shared_ptr<CurrentCup>>;
using EntryCupList = std::vector<std::shared_ptr<EntryCup>>;
using ItemStackList = std::vector<std::shared_ptr<ItemStack>>;
using TeamDataList = std::vector<std::shared_ptr<TeamData>>;
using ItemStackMap = platform::OrderedMap<int, std::shared_ptr<ItemStack>>;
using OwnedFootballerMap = platform::OrderedMap<int64_t, std::shared_ptr<OwnedFootballerData>>;
