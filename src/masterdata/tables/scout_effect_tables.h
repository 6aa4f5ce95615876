#pragma once

#include "masterdata/manager_base.h"
#include "platform/base/ordered_map.h"

// How the scout reveals a footballer of one rarity and specialty. Built into the game, never downloaded.
struct ScoutEffectData : DataBase::DataBasis {
  MEMBER_ENUM(BgType, NORMAL, RARE);
  MEMBER_ENUM(EffectType, NORMAL, SILVER, GOLD);

  // In the order NORMAL, SILVER, GOLD.
  platform::OrderedMap<EffectType, int> EffectWeights() const;

  int id = 0;
  int rarity_id = 0;
  int pc_footballers_specialty_id = 0;
  BgType bg_type{};
  int effect_weight_normal = 0;
  int effect_weight_silver = 0;
  int effect_weight_gold = 0;

  RECORD(ScoutEffectData, FIELDS(id, rarity_id, pc_footballers_specialty_id, bg_type, effect_weight_normal,
                                 effect_weight_silver, effect_weight_gold))
};

class ScoutEffectDataManager : public DataBase::ManagerBase<ScoutEffectDataManager, ScoutEffectData> {
 public:
  static Row GetScoutEffectData(int rarity_id, int pc_footballers_specialty_id);
};
