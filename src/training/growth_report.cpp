/*
 * Takes a snapshot of a footballer before training and later sets it against the footballer's
 * present state to make a level-up report. KeepFootballer must run before the growth is applied,
 * since the old values are read only from its record.
 */
#include "training/growth_report.h"

#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "squad/profile/levelup/level_up_report.h"

SaveData::FootballerKept KeepFootballer(const std::shared_ptr<OwnedFootballerData>& footballer) {
  // No footballer gives a default record.
  if (!footballer) return {};
  return {.user_footballer_id = footballer->id,
          .footballer_id = footballer->footballer_id,
          .name = footballer->commonData ? footballer->commonData->name : std::string(),
          .level = footballer->level,
          .level_experience = footballer->level_experience,
          .experience = footballer->experience,
          .limit_break = footballer->limit_break};
}

std::shared_ptr<LevelUpReportData> GrowthReport(const std::string& message, const SaveData::FootballerKept& before,
                                                const OwnedFootballerData& after) {
  // A kept id of 0 counts as absent and the id of `after` is used. The limit break is the new one,
  // as no earlier value is passed.
  return LevelUpReportData::CreateFootballerLevelUp(
      message, before.footballer_id != 0 ? before.footballer_id : after.footballer_id, before.name, before.level,
      after.level, static_cast<int>(before.experience), static_cast<int>(after.experience), before.level_experience,
      after.level_experience, after.limit_break);
}
