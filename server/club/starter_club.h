// What a club begins with. The "INIT_" game constants name it.
#pragma once

#include <string>

#include "server/club/club.h"

namespace server {

// The kits, emblems and secretaries, which the registration lets the player choose from.
void GiveStarterItems(Club& club);
// Eighteen footballers in a main deck, two reserves, the first formations and some money.
void GiveStarterTeam(Club& club);
// The name that a first deck gets, in a language.
std::string FirstDeckName(int language_id);
// A club that changes its language renames the decks that still bear the first deck's name in the old one.
void SpeakLanguage(Club& club, int language_id);
// Signs footballers of the lowest rarity until that many are outside the main deck.
void TopUpReserves(Club& club, int count);

}  // namespace server
