// A footballer's growth told from what the device kept of him before the request that made him grow.
#pragma once

#include <memory>
#include <string>

#include "core/save_data.h"

struct LevelUpReportData;
struct OwnedFootballerData;

// What the footballer is now, to keep until the answer of a request that makes him grow; nothing kept without him.
SaveData::FootballerKept KeepFootballer(const std::shared_ptr<OwnedFootballerData>& footballer);
// His level-up entry, from what was kept of him to what the server says he is now, with his limit as it is now.
std::shared_ptr<LevelUpReportData> GrowthReport(const std::string& message, const SaveData::FootballerKept& before,
                                                const OwnedFootballerData& after);
