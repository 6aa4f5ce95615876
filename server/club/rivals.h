// Other players' clubs. Each row of the content's "rival_clubs" is a club of this server, made once like any that
// signs up, with its footballers, a main deck and an arena deck, and kept up to date with the server's clock. Every
// feature meets a rival as it meets the player's own club: through Club and the ordinary handlers.
#pragma once

#include <string>
#include <vector>

#include "masterdata/tables/rival_club_tables.h"
#include "server/framework/database.h"

namespace server::Rivals {

// Makes the clubs that are missing and brings every rival's name, level, union and login days up to the content.
// OnContentLoaded calls it.
void Refresh(Database& db);
// A club of the in-country cup's own ("country_clubs" of the content): its user id, the club made the first time that
// the cup asks for it. Only that cup meets these clubs: the lists and searches of clubs leave out the user ids of the
// database's table "country_clubs".
int CountryClub(Database& db, const RivalClubData& row);
// The clubs that the server plays for in the cups: the rivals and the country clubs that have been made.
std::vector<int> ServerPlayedClubs(Database& db);
// The rival's user id; 0 for an unknown handle.
int UserOf(Database& db, const std::string& handle);
bool IsRival(Database& db, int user_id);
// Whether the account is one of the clubs that the server plays, a rival or a country club. No device, social link or
// transfer reaches such an account: its made-up device and link could be sent by any game.
bool IsServerPlayedAccount(Database& db, int account_id);
// The name under which an account's person is known on the social network; empty when unknown.
std::string SocialNameOf(Database& db, int account_id);
// The user id of a club that a journey names: a rival's or a country club's handle, "newest" for the club that the
// other controls act on, or a user id. Throws for none.
int ClubNamed(Database& db, const std::string& name);

}  // namespace server::Rivals
