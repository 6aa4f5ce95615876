#pragma once

// When the footer's entries ask for attention.
namespace FooterBadges {

// A training campaign has opened since the player last looked, or today's daily training is not played yet.
bool IsTrainingLit();
// A log-in day has begun since the daily training was last played: the sub-menu's daily mark, which the footer's
// training entry carries too, so that the new day's game is seen on the home without opening the panel.
bool IsDailyTrainingDue();
// A cup award, a registration, an unplayed cup phase or today's union cup is waiting.
bool IsGameLit();

}  // namespace FooterBadges
