/*
 * Builds the one Formation component and fills its tables by index, 0 to 37. GetInstance adds it
 * to a node under the team manager's; OnWake then registers it, copies the slot coordinates from
 * kFormationLayouts and loads the rest from master data. Names, seqs and the two 60-entry tables
 * are static, while position bonuses and coordinates belong to the instance.
 */
#include "model/formation.h"

#include <stdexcept>

#include "masterdata/data_base_check.h"
#include "masterdata/tables/formation_tables.h"
#include "model/formation_layouts.h"
#include "model/team_manager.h"

static_assert(std::size(kFormationLayouts) == Formation::kCount);

Ref<Formation> Formation::GetInstance() {
  if (!m_instance) Node::Create("Formation", TeamManager::mInstance()->node())->Add<Formation>();
  return m_instance;
}

void Formation::DestroyManager() {
  if (m_instance) m_instance->node()->Destroy();
  m_instance = nullptr;
}

int Formation::GetPositionBonusID(int position_bonus_id) {
  // 0 gives 1 and 17 gives 18, while -1 and 18, which is All, give 0.
  return position_bonus_id >= 0 && position_bonus_id < static_cast<int>(PositionBonus::All) ? position_bonus_id + 1 : 0;
}

int Formation::GetLastLineNum(int formation_id) {
  if (formation_id < 0 || formation_id >= kCount)
    throw std::runtime_error("wrong formation_id=" + std::to_string(formation_id));
  return kFormationLayouts[formation_id].last_line;
}

void Formation::OnWake() {
  // A second component removes its own node and leaves the registered one in place.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  for (int i = 0; i < kCount; ++i) {
    for (size_t slot = 0; slot < mFormations[i].size(); ++slot)
      mFormations[i][slot] = {kFormationLayouts[i].slots[slot].depth, kFormationLayouts[i].slots[slot].width};
  }
  getFormationData();
}

void Formation::OnDestroy() {
  if (m_instance == this) DestroyManager();
}

void Formation::getFormationData() {
  for (int i = 0; i < kCount; ++i) {
    // Rows count from 1: index 0 reads row 1, index 37 row 38.
    const auto row = FormationDataManager::Get(i + 1);
    if (!row) {
      // A missing row is reported, its index keeps what it held, and the loop goes on.
      DataBaseCheck::Failed();
      continue;
    }
    mNames[i] = row->name;
    mSeqs[i] = row->seq;
    mPositionBonus[i] = row->position_bonus;
    mOffensePriority[i] = row->offense_priority;
    mDefenseAdjustment[i] = row->defense_adjustment;
  }
}
