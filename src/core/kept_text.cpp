/*
 * Builds messages from their ingredients and turns them into words on demand. The makers just fill
 * in fields; Text() does the lookups, going down through the parts, so the tables must be loaded
 * by then and not before.
 */
#include "core/kept_text.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/kelo_utility.h"
#include "core/utility.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/text_data.h"

KeptText KeptText::Of(std::string key, std::vector<KeptText> parts) {
  KeptText text;
  text.key = std::move(key);
  text.parts = std::move(parts);
  return text;
}

KeptText KeptText::NameOf(const AwardItem& award) {
  KeptText text;
  text.name = "award";
  text.award = award;
  return text;
}

namespace {

// `table` must be one of the words that Text() tests for.
KeptText NameOfRow(const char* table, int id) {
  KeptText text;
  text.name = table;
  text.id = id;
  return text;
}

}  // namespace

KeptText KeptText::ItemName(int item_id) { return NameOfRow("item", item_id); }
KeptText KeptText::SkillName(int ball_item_id) { return NameOfRow("skill", ball_item_id); }
KeptText KeptText::LeagueName(int league_id) { return NameOfRow("league", league_id); }
KeptText KeptText::RaidClubName(int raid_id) { return NameOfRow("raid", raid_id); }

KeptText KeptText::Joined(std::vector<KeptText> parts, std::string between) {
  KeptText text;
  text.parts = std::move(parts);
  text.between = std::move(between);
  return text;
}

// The first filled field wins, in the order key, name, number, then plain with the parts. A row
// that isn't found reads as an empty text.
std::string KeptText::Text() const {
  if (!key.empty()) {
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    // The texts are finished before the arguments are made and outlive them, so an argument may
    // refer to its text.
    for (const KeptText& part : parts) texts.push_back(part.Text());
    std::vector<platform::FormatArg> args;
    args.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      // A bare number is passed on as a number, so that the placeholder can format it.
      if (parts[i].number && parts[i].key.empty() && parts[i].name.empty()) {
        args.emplace_back(*parts[i].number);
      } else {
        args.emplace_back(texts[i]);
      }
    }
    return Utility::StringFormatList(TextDataManager::Change(key), args);
  }
  if (name == "award") return KeloUtility::GetAwardItemName(award);
  if (name == "item") {
    const auto item = ItemDataManager::Get(id);
    return item ? item->name : "";
  }
  if (name == "skill") {
    const auto ball = SkillBallDataManager::GetFromSkillBallItemId(id);
    return ball ? ball->SkillName() : "";
  }
  if (name == "league") {
    const auto league = CareerLeaguesDataManager::Get(id);
    return league ? league->name : "";
  }
  if (name == "raid") {
    const auto raid = CareerRaidsDataManager::Get(id);
    return raid ? raid->club_name : "";
  }
  if (number) return std::to_string(*number);
  std::string text = plain;
  // Empty parts still get their separator: "A", "" and "B" with ", " read "A, , B".
  for (size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? between : "") + parts[i].Text();
  return text;
}

bool KeptText::empty() const { return key.empty() && name.empty() && !number && plain.empty() && parts.empty(); }

// Compares what the messages are made of, not how they read: the number 5 and the plain "5"
// differ. A new field has to be added to this list to count.
bool KeptText::operator==(const KeptText& other) const {
  const auto fields = [](const KeptText& text) {
    return std::tie(text.key, text.parts, text.plain, text.number, text.name, text.award.target_type,
                    text.award.target_value, text.award.cnt, text.id, text.between);
  };
  return fields(*this) == fields(other);
}
