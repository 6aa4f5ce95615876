// What the unions' handlers need of the union cup: a union's standing in a cup, and whether a cup is over early.
#pragma once

#include <optional>
#include <vector>

#include "api/union_cup_records.h"
#include "union/guild.h"

namespace server {

class Database;
class Request;

// The union's result in that cup: its entered members with their points and ranks, its total and its rank.
GuildCupResult UnionCupStanding(Request& request, int guild_id, int schedule_id);
// True while a cup that the caller played in is over and its outcome has not yet been sent to the caller, that is,
// while entering the union cup would show its ceremony. Decides and grants nothing.
bool UnionCupCeremonyWaits(Request& request);
// True once that cup has been decided, whatever its days say.
bool UnionCupClosed(Database& db, int schedule_id);
// The sample's past cup, played by the union's members for that many points: their matches, best first.
void SeedPastCupPoints(Database& db, int guild_id, int schedule_id, int points);
// The union as the game shows it; none for a union that is gone.
std::optional<Guild> UnionRecord(Database& db, int guild_id);
// What a decided cup gives: the union's prizes for its stock by its final place, and a member's own awards by its
// place inside the union. The cup's information pages list them.
std::vector<AwardGuildItem> UnionPrizes(int guild_ranking);
std::vector<AwardItem> IndividualAwards(int in_guild_ranking);

}  // namespace server
