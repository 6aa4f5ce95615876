#pragma once

#include <string_view>

// Marks behaviour of a feature that the game does not have yet. A query calls it and gives the neutral answer.
void NotBuilt(std::string_view feature);

// The form for a button, `NotBuilt(feature, kShowNotice)`: it also tells the player, and leaves the screen usable.
inline constexpr struct ShowNotice {
} kShowNotice;
void NotBuilt(std::string_view feature, ShowNotice);
