// What a club begins with. The "INIT_" game constants name it.
#pragma once

#include <span>
#include <string>

#include "server/club/club.h"

namespace server {

// The kits, emblems and secretaries, which the registration lets the player choose from.
void GiveStarterItems(Club& club);
// Eighteen footballers in a main deck, two reserves, the first formations and some money.
void GiveStarterTeam(Club& club);
// The name that a first deck gets, in a language.
std::string FirstDeckName(int language_id);
// The name that the first arena deck gets, in a language: the one that the game shows for that deck while unnamed.
std::string ArenaDeckName(int language_id);
// A club that changes its language renames the decks that still bear the first deck's or the arena deck's name in
// the old one.
void SpeakLanguage(Club& club, int language_id);
// Signs footballers of the lowest rarity until that many are outside the main deck.
void TopUpReserves(Club& club, int count);

// The first deck's bench, whose last places every start of the game fills from the footballers outside that deck,
// asking the server for more when they are too few. A footballer who stands in a deck cannot be sold or sent away, so
// that a club keeps the eighteen that the first deck needs once it has them.
// Fills the deck's empty bench places, packed from the front, with the squad's footballers outside it, those in `last`
// after the others; answers how many places are still empty.
size_t CompleteBench(const Club& club, TeamData& deck, std::span<const int64_t> last);
// Fills the first deck's empty bench places, and stores it: with the squad's footballers, then with the club house's,
// and only for the places still empty with footballers of the lowest rarity, signed for them.
void FillFirstBench(Club& club);

}  // namespace server
