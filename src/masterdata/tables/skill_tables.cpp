/*
 * Registers five tables of skill data and answers lookups on them. Some lookups go through a
 * static RowIndex that is handed the table's rows on each call; the others scan the table or use
 * its key. The AfterSetup hooks rework a row's own fields: escaped line breaks become real ones,
 * and per-position columns are gathered into arrays. A lookup that finds nothing gives null, an
 * empty list, 0 or an empty text, so callers must check.
 */
#include "masterdata/tables/skill_tables.h"

#include <memory>
#include <string>
#include <string_view>

#include "masterdata/csv_mapper.h"
#include "masterdata/row_index.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/text.h"

REGISTER_TABLE(SkillDataManager, .name = "skills", .per_language = true);
REGISTER_TABLE(SkillTextsDataManager, .name = "skill_texts", .key = "seq", .per_language = true);
REGISTER_TABLE(SkillLogicIdDataManager, .name = "skill_logics", .per_language = true);
REGISTER_TABLE(SkillEmitPositionsDataManager, .name = "skill_emit_positions");
REGISTER_TABLE(SkillEmittersDataManager, .name = "skill_emitters");

auto SkillDataManager::Get(int skill_id, int level) -> Row {
  // An index key has three parts, and a part that a table does not need is a constant 0, here the
  // third.
  static DataBase::RowIndex<SkillData> index([](const auto& row) { return std::array{row.skill_id, row.level, 0}; });
  const Rows rows = index.Find(Instance()->AllRows(), {skill_id, level});
  // Should two rows share a skill and level, the first one wins.
  return rows.empty() ? nullptr : rows[0];
}

auto SkillDataManager::MakeList(int skill_id) -> Rows {
  return Where([&](const auto& row) { return row.skill_id == skill_id; });
}

void SkillTextsData::AfterSetup() { text = DataBase::WithLineBreaks(text); }

auto SkillTextsDataManager::MakeData(DataBase::CsvMapper& csv, size_t line) -> AnyRow {
  // Unlike in other tables, an empty number is an error here.
  for (const char* column : {"id", "seq"}) {
    // The parsed value is dropped: the call is there to fail on an empty cell before the base
    // class maps the line.
    platform::ParseInt(csv.Cell(line, column, platform::RecordTypeOf<SkillTextsData>()));
  }
  return ManagerBase::MakeData(csv, line);
}

auto SkillTextsDataManager::GetSkillTextsData(int id) -> Row {
  // `id` is not this table's key, so a lookup by it scans and takes the first match.
  return First([&](const auto& row) { return row.id == id; });
}

std::string SkillTextsDataManager::GetSkillText(int id) {
  const Row row = GetSkillTextsData(id);
  return row ? row->text : "";
}

int SkillTextsDataManager::GetSkillTextsCount() { return static_cast<int>(AllData().size()); }

auto SkillTextsDataManager::SortedAllDataToArray() -> Rows {
  // SortedBy sorts its own copy of the list, so the table keeps its order.
  return DataBase::SortedBy(AllData(), &SkillTextsData::seq);
}

int SkillTextsDataManager::IndexToSkillID(int index) {
  const Rows rows = SortedAllDataToArray();
  // With `seq` values 30, 10 and 20, index 0 gives the id of the row with 10, and index 3 gives 0.
  return index >= 0 && index < std::ssize(rows) ? rows[index]->id : 0;
}

int SkillLogicIdDataManager::GetSeqFromID(int skill_logic_id) {
  const Row row = Get(skill_logic_id);
  return row ? row->seq : 0;
}

auto SkillEmitPositionsDataManager::GetSkillEmitPositionsData(int cutscene_id, int skill_emit_step) -> Rows {
  static DataBase::RowIndex<SkillEmitPositionsData> index(
      [](const auto& row) { return std::array{row.finish_pattern_cutscene_id, row.skill_emit_step, 0}; });
  return index.Find(Instance()->AllRows(), {cutscene_id, skill_emit_step});
}

auto SkillEmitPositionsDataManager::GetSkillEmitPositionsData(int cutscene_id, std::string_view trigger) -> Row {
  return First([&](const auto& row) {
    return row.finish_pattern_cutscene_id == cutscene_id && row.emit_position_trigger == trigger;
  });
}

void SkillEmittersData::AfterSetup() {
  // The order must match PropFieldPlayerEmitGroup entry for entry, since that enum indexes the
  // array: LM is 7, and group1_LM stands eighth.
  mPropFieldPlayerGroup1 = {group1_CB,  group1_LB, group1_RB, group1_DMF, group1_CMF, group1_LWB,
                            group1_RWB, group1_LM, group1_RM, group1_LAM, group1_RAM, group1_CAM,
                            group1_SS,  group1_FW, group1_LW, group1_RW,  group1_CF,  group1_ST};
  mPropFieldPlayerGroup2 = {group2_CB,  group2_LB, group2_RB, group2_DMF, group2_CMF, group2_LWB,
                            group2_RWB, group2_LM, group2_RM, group2_LAM, group2_RAM, group2_CAM,
                            group2_SS,  group2_FW, group2_LW, group2_RW,  group2_CF,  group2_ST};
}

auto SkillEmittersDataManager::GetSkillEmittersData(int skill_emit_position_id) -> Rows {
  static DataBase::RowIndex<SkillEmittersData> index(
      [](const auto& row) { return std::array{row.skill_emit_position_id, 0, 0}; });
  return index.Find(Instance()->AllRows(), {skill_emit_position_id});
}
