#pragma once

#include <string>

struct OwnedFootballerData;

// What the training screens write the same way in each of their panels.
namespace TrainingTexts {

// "MSG_COMMON_T_LEVEL" followed by "MSG_COMMON_T_LEVELNUM", with the level.
std::string LevelText(int level);
// The experience that fills that level of his rarity; 0 when the level table has no such row.
int LevelNeed(const OwnedFootballerData& footballer, int level);
// The level that `gain` more experience would bring him to, capped at his highest level; 0 for no gain, for a
// footballer above his highest level, or when a level row is missing.
int PredictLevel(const OwnedFootballerData& footballer, int gain);
// A course's length in the countdowns' words ("30 min", "2 h", "1 h 45 min"); empty below one minute.
std::string Duration(int minutes);

}  // namespace TrainingTexts
