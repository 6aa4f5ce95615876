/*
 * Looks up the match's tuning values by name in the constant table, as int or float.
 */
#pragma once

#include <string_view>

#include "masterdata/tables/constant_tables.h"

inline int MatchConstantInt(std::string_view name) { return MatchConstantDataManager::Get(name)->intValue; }
inline float MatchConstantFloat(std::string_view name) { return MatchConstantDataManager::GetFloatValue(name); }
