/*
 * Checks and prepares club rows as they load, works out the range of club levels, and tests a text
 * against the forbidden words.
 */
#include "masterdata/tables/club_tables.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

REGISTER_TABLE(ClubLevelDataManager, .name = "club_levels");
REGISTER_TABLE(ClubPhraseDataManager, .name = "club_phrases", .per_language = true);
REGISTER_TABLE(NickNameDataManager, .name = "nicknames", .per_language = true);
REGISTER_TABLE(NgWordDataManager, .name = "ng_words", .key = nullptr);
REGISTER_TABLE(UseAgreementDataManager, .name = "use_agreements", .per_os = true, .per_region = true,
               .per_language = true);
REGISTER_TABLE(PresentReasonsDataManager, .name = "present_reasons", .per_language = true);

void ClubLevelData::AfterSetup() {
  // Keeps id and level interchangeable: a row with id 5 and level 6 ends its setup with an
  // exception.
  if (id != level) throw std::runtime_error(platform::Format("not match id={0} level={1}", id, level));
  DataBase::TakeList(levelup_award_items, levelup_award_item_list);
}

void ClubLevelDataManager::AfterSetup() {
  int highest = 0;
  // An empty table leaves the minimum at the largest int and the maximum at 0, so a loop from
  // minimum to maximum does not run.
  int lowest = std::numeric_limits<int>::max();
  for (const Row& row : AllData()) {
    highest = std::max(highest, row->level);
    lowest = std::min(lowest, row->level);
  }
  m_levelMax = highest;
  m_levelMin = lowest;
}

bool NgWordDataManager::IsValid(std::string_view text) {
  const std::vector<std::string> words = platform::Split(platform::Replace(text, "\u3000", " "), ' ', false);
  // Joining the words catches a term spread over spaces: "b a d" becomes "bad".
  const std::string squeezed = platform::Join(words, "");
  return !First([&](const NgWordData& row) {
    // An empty word is contained in every text and would reject them all.
    if (row.word.empty()) return false;
    if (row.ng_check_type != 1) return platform::ContainsIgnoreCase(squeezed, row.word);
    // For the word "bad", type 1 rejects "a bad day" but accepts "badge"; another type rejects
    // both.
    return std::ranges::any_of(words, [&](const auto& word) { return platform::EqualsIgnoreCase(word, row.word); });
  });
}

void UseAgreementData::AfterSetup() { text = DataBase::WithLineBreaks(text); }

std::vector<std::string> UseAgreementDataManager::GetStrList() {
  std::vector<std::string> sections;
  for (const Row& row : AllData()) {
    if (row->IsOkOsRegionGroup()) sections.push_back(row->text);
  }
  return sections;
}
