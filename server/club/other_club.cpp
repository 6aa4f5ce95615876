/*
 * Describes a club as others see it and records which clubs and unions each viewer has been shown.
 * Login and sign-up store the edition that the game reports, and DescribeClub reads it back
 * through ClientEditionOf. ShownClub joins the two halves: it notes the showing, then describes
 * the club.
 */
#include "server/club/other_club.h"

#include "api/network_define.h"
#include "core/user_data.h"
#include "server/club/club.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/request.h"

namespace server {
namespace {

SCHEMA("CREATE TABLE IF NOT EXISTS club_editions (user_id INTEGER PRIMARY KEY, client_edition INTEGER NOT NULL)");
// Each club that a reply has shown to a club.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS shown_clubs (viewer_id INTEGER NOT NULL, other_id INTEGER NOT NULL,
  PRIMARY KEY (viewer_id, other_id)) WITHOUT ROWID)");
// Each union that a reply has shown to a club outside it.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS shown_guilds (viewer_id INTEGER NOT NULL, guild_id INTEGER NOT NULL,
  PRIMARY KEY (viewer_id, guild_id)) WITHOUT ROWID)");

// Without an edition in the request, the one stored earlier stays.
void RememberEdition(Request& request) {
  const Json& edition = request.body["common"]["client_edition"];
  if (!request.HasClub() || edition.IsNull()) return;
  request.db.Run("REPLACE INTO club_editions VALUES (?, ?)", request.club().id(), Request::Read<int>(edition));
}

HOOK(OnLogin, Request& request) { RememberEdition(request); }
HOOK(OnSignUp, Request& request) { RememberEdition(request); }

}  // namespace

void NoteShown(Request& request, int other_id) {
  if (request.HasClub()) NoteShown(request.db, request.club().id(), other_id);
}

// A club is not noted as shown to itself, and a repeated showing changes nothing.
void NoteShown(Database& db, int viewer_id, int other_id) {
  if (other_id != viewer_id) db.Run("INSERT OR IGNORE INTO shown_clubs VALUES (?, ?)", viewer_id, other_id);
}

// The note has a direction: 5 having seen 8 does not mean that 8 has seen 5.
bool WasShown(Database& db, int viewer_id, int other_id) {
  return db.Row("SELECT 1 FROM shown_clubs WHERE viewer_id = ? AND other_id = ?", viewer_id, other_id).has_value();
}

void NoteShownGuild(Database& db, int viewer_id, int guild_id) {
  db.Run("INSERT OR IGNORE INTO shown_guilds VALUES (?, ?)", viewer_id, guild_id);
}

bool WasShownGuild(Database& db, int viewer_id, int guild_id) {
  return db.Row("SELECT 1 FROM shown_guilds WHERE viewer_id = ? AND guild_id = ?", viewer_id, guild_id).has_value();
}

OtherUser ShownClub(Request& request, const Club& club) {
  NoteShown(request, club.id());
  return DescribeClub(club);
}

int ClientEditionOf(const Club& club) {
  // A club without a row in club_editions gives a null value here, which the fallback covers.
  const SqlValue edition = club.db.Value("SELECT client_edition FROM club_editions WHERE user_id = ?", club.id());
  return edition.IsNull() ? Network::NetworkDefine::ClientEdition : edition.Int();
}

Opponent MatchOpponent(const Club& club, OtherUser seen) {
  Opponent opponent;
  // `seen` is taken by value and moved, so the caller decides which description of the club the
  // match carries.
  opponent.other_user = std::make_shared<OtherUser>(std::move(seen));
  opponent.user_team = std::make_shared<TeamData>(club.MainDeck());
  std::vector<int64_t> members = opponent.user_team->PlayersOnThePitch();
  members.insert(members.end(), opponent.user_team->subPlayers.begin(), opponent.user_team->subPlayers.end());
  for (const int64_t id : members) {
    // An id of 0 is an empty place, so the list may be shorter than the deck; those on the pitch
    // come before the bench.
    if (id != 0) opponent.user_footballers.push_back(std::make_shared<OwnedFootballerData>(club.Footballer(id)));
  }
  return opponent;
}

OtherUser DescribeClub(const Club& club) {
  OtherUser other = *club.user.GetConvertOtherUser();
  other.invitation_id = club.user.invitation_id;
  other.language_id = club.user.language_id;
  other.client_edition = ClientEditionOf(club);
  return other;
}

OtherUser DescribeCaller(const Club& club) {
  OtherUser other = DescribeClub(club);
  other.played_at = DateText();
  return other;
}

}  // namespace server
