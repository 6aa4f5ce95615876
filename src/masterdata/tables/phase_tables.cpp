/*
 * Leads from a user's hometown to the group of users for a phase type, and writes that group's
 * name into texts. The hometown's row gives five ids, the phase type picks one, and the id is the
 * key into the phases table.
 */
#include "masterdata/tables/phase_tables.h"

#include <array>
#include <string>
#include <string_view>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "platform/base/text.h"

REGISTER_TABLE(PhaseGroupsDataManager, .name = "phase_groups");
REGISTER_TABLE(PhasesDataManager, .name = "phases", .per_language = true);

auto PhaseGroupsDataManager::GetData(int hometown_id) -> Row {
  return First([&](const auto& row) { return row.hometown_id == hometown_id; });
}

int PhaseGroupsDataManager::GetPhaseId(int phase_type, int hometown_id) {
  const Rows rows = Where([&](const auto& row) { return row.hometown_id == hometown_id; });
  if (rows.empty()) return -1;
  const PhaseGroupsData& row = *rows.back();
  const std::array ids = {row.phase_id1, row.phase_id2, row.phase_id3, row.phase_id4, row.phase_id5};
  // Type 1 reads ids[0] and type 5 ids[4]; 0 or 6 gives -1.
  return phase_type >= 1 && phase_type <= std::ssize(ids) ? ids[phase_type - 1] : -1;
}

std::string PhasesDataManager::WithUserGroupName(std::string name, int phase_type,
                                                 std::initializer_list<std::string_view> placeholders) {
  const auto& user = GameStateManager::mUserData.mValue();
  const Row group = user ? Get(PhaseGroupsDataManager::GetPhaseId(phase_type, user->hometown_id)) : nullptr;
  if (!group) return name;
  // Placeholders are replaced one after another, each in the result of the last, so their order
  // matters if a group name itself contains a later one.
  for (const std::string_view placeholder : placeholders) name = platform::Replace(name, placeholder, group->name);
  return name;
}
