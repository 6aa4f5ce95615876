#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/base/fields.h"

// A message that the game keeps to tell later, as what makes it rather than as it read: a text of the game's and what
// fills it, the names that the tables give looked up as it is told, so that it reads in the language that the player
// reads then, not in the one of the moment it was made.
struct KeptText {
  // A text of the game's, its placeholders filled by `parts` in turn.
  static KeptText Of(std::string key, std::vector<KeptText> parts = {});
  // What the tables call an award, an item, a skill ball's skill, a career league or a raid's club.
  static KeptText NameOf(const AwardItem& award);
  static KeptText ItemName(int item_id);
  static KeptText SkillName(int ball_item_id);
  static KeptText LeagueName(int league_id);
  static KeptText RaidClubName(int raid_id);
  // The parts one after another, with `between` between each two.
  static KeptText Joined(std::vector<KeptText> parts, std::string between = "");

  KeptText() = default;
  // As it stands: a club's or a footballer's name, or a message that an older game kept as it read.
  KeptText(std::string plain) : plain(std::move(plain)) {}  // NOLINT(google-explicit-constructor)
  KeptText(const char* plain) : plain(plain) {}             // NOLINT(google-explicit-constructor)
  // A figure, which the text's placeholder formats.
  KeptText(int64_t number) : number(number) {}  // NOLINT(google-explicit-constructor)
  KeptText(int number) : number(number) {}      // NOLINT(google-explicit-constructor)

  // As it reads in the language of the texts and tables loaded now.
  std::string Text() const;
  // It reads as nothing at all.
  bool empty() const;

  bool operator==(const KeptText& other) const;

  std::string key;
  std::vector<KeptText> parts;
  std::string plain;
  std::optional<int64_t> number;
  // "award", "item", "skill", "league" or "raid": the name of `award`, or of the row `id`.
  std::string name;
  AwardItem award;
  int id = 0;
  std::string between;

  RECORD(KeptText, OPTIONAL(key, parts, plain, number, name, award, id, between))
};
