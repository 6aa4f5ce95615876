// The abilities of the various records as arrays, so that the rules can walk them.
#pragma once

#include <array>

struct DynamicFootballerData;
struct MaxFootballerData;
struct OwnedFootballerData;
struct PositionBonusData;

// All seventeen, in AbilityIndex order.
using AbilityList = std::array<int, 17>;

AbilityList AbilitiesOf(const DynamicFootballerData& dynamic);
AbilityList AbilitiesOf(const MaxFootballerData& max);
// Without the allocated points.
AbilityList LeveledAbilitiesOf(const OwnedFootballerData& owned);

// A field player's twelve and a keeper's six, each in its captaincy order.
std::array<int, 12> FieldAbilities(const AbilityList& all);
std::array<int, 6> KeeperAbilities(const AbilityList& all);
std::array<float, 12> BonusRates(const PositionBonusData& position);
