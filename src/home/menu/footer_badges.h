#pragma once

// When the footer's entries ask for attention.
namespace FooterBadges {

// A training campaign has opened since the player last looked.
bool IsTrainingLit();
// A cup award, a registration, an unplayed cup phase or today's union cup is waiting.
bool IsGameLit();

}  // namespace FooterBadges
