/*
 * Picks hints for the loading screen and gives filtered or sorted views of the help and unlock
 * tables. Hints come either one at a time, chosen from the id of the previous one, or as a whole
 * list. Both ways start from a sorted copy of the rows, because a question and its answer are
 * matched by standing next to each other.
 */
#include "masterdata/tables/guidance_tables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "masterdata/tables/table_support.h"
#include "platform/base/random.h"

REGISTER_TABLE(TipsDataManager, .name = "tips", .per_os = true, .per_region = true);
REGISTER_TABLE(HelpMenuDataManager, .name = "help_menus", .per_os = true, .per_region = true, .per_language = true);
REGISTER_TABLE(HelpTextDataManager, .name = "help_texts", .per_language = true);
REGISTER_TABLE(UnlockContentDataManager, .name = "unlock_contents");

namespace {

using Tips = TipsDataManager::Rows;
using TipsType = TipsData::TipsType;

// The types are bit masks and one shared bit is enough: a hint with 3 shows for 1 and for 2, while
// a wanted type of 0 shows nothing.
bool IsShown(const TipsData& tip, int tips_type) { return (tip.tips_type & tips_type) != 0 && tip.IsOkOsRegionGroup(); }

// Out-of-range positions, such as -1 or the last row, give false before a row is read, so callers
// may probe index - 1.
bool IsPairAt(const Tips& tips, int question) {
  return question >= 0 && question + 1 < std::ssize(tips) && tips[question]->tips_qa_type == TipsType::Quation &&
         tips[question + 1]->tips_qa_type == TipsType::Answer;
}

int DrawIndex(const Tips& tips) { return platform::Random::Range(0, static_cast<int>(tips.size())); }

void AppendShuffled(Tips pool, Tips& list) {
  while (pool.size() >= 2) {
    int index = DrawIndex(pool);
    // A draw that lands on an answer steps back to its question: in question, answer, normal, a
    // draw of 1 becomes 0 and takes both.
    if (IsPairAt(pool, index - 1)) --index;
    const bool pair = IsPairAt(pool, index);
    const auto first = pool.begin() + index;
    const auto last = first + (pair ? 2 : 1);
    // A question or answer without its partner leaves the pool but never reaches the list. The
    // copy must come before the erase, which invalidates both iterators.
    if (pair || pool[index]->tips_qa_type == TipsType::Normal) list.insert(list.end(), first, last);
    pool.erase(first, last);
  }
}

}  // namespace

std::string TipsDataManager::GetDataRandom(int old_id, int& update_id, int tips_type) {
  update_id = -1;
  Tips tips = DataBase::SortedBy(AllData(), &TipsData::region_group);
  if (tips.size() < 2) return "";

  if (const auto old = std::ranges::find(tips, old_id, &TipsData::id); old != tips.end()) {
    if ((*old)->tips_qa_type == TipsType::Quation && old + 1 != tips.end()) {
      update_id = old[1]->id;
      return old[1]->text_key;
    }
    // After an answer, its question is the id to leave out, so the same pair does not come
    // straight back.
    if ((*old)->tips_qa_type == TipsType::Answer && old != tips.begin()) old_id = old[-1]->id;
  }

  std::erase_if(tips, [&](const Row& tip) {
    return tip->id == old_id || tip->tips_qa_type == TipsType::Answer || !IsShown(*tip, tips_type);
  });
  if (tips.empty()) return "";
  const Row next = tips[DrawIndex(tips)];
  update_id = next->id;
  return next->text_key;
}

auto TipsDataManager::GetDataRandomList(int tips_type) -> Rows {
  const Tips tips = DataBase::SortedBy(AllData(), &TipsData::seq);
  if (tips.size() < 2) return {};

  Tips list;
  Tips pool;
  for (int i = 0; i < std::ssize(tips); ++i) {
    const Row& tip = tips[i];
    if (!IsShown(*tip, tips_type)) continue;
    if (tip->seq < 1) {
      pool.push_back(tip);
    } else if (tip->tips_qa_type == TipsType::Normal) {
      list.push_back(tip);
    } else if (IsPairAt(tips, i)) {
      // The answer is added here with its question; when the loop reaches the answer itself, no
      // branch takes it, so it is not added twice.
      list.insert(list.end(), {tip, tips[i + 1]});
    }
  }
  AppendShuffled(std::move(pool), list);
  return list;
}

auto HelpMenuDataManager::AllDataToArray() -> Rows {
  return Where([](const auto& row) { return row.IsOkOsRegionGroup(); });
}

auto HelpMenuDataManager::GetData(int id) -> Row {
  const Row row = Get(id);
  return row && row->IsOkOsRegionGroup() ? row : nullptr;
}

auto HelpTextDataManager::GetHelpTextDataList(int help_menu_id) -> Rows {
  return Where([&](const auto& row) { return row.help_menu_id == help_menu_id; });
}

auto UnlockContentDataManager::MakeList() -> Rows { return DataBase::SortedBy(AllData(), &UnlockConditonData::id); }
