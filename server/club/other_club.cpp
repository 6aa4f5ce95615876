#include "server/club/other_club.h"

#include "api/network_define.h"
#include "core/user_data.h"
#include "server/club/club.h"
#include "server/framework/hooks.h"
#include "server/framework/request.h"

namespace server {
namespace {

SCHEMA("CREATE TABLE IF NOT EXISTS club_editions (user_id INTEGER PRIMARY KEY, client_edition INTEGER NOT NULL)");

void RememberEdition(Request& request) {
  int edition = 0;
  if (!request.HasClub() || !JsonUtility::GetData(request.body["common"], "client_edition", edition)) return;
  request.db.Run("REPLACE INTO club_editions VALUES (?, ?)", request.club().id(), edition);
}

HOOK(OnLogin, Request& request) { RememberEdition(request); }
HOOK(OnSignUp, Request& request) { RememberEdition(request); }

}  // namespace

int ClientEditionOf(const Club& club) {
  const SqlValue edition = club.db.Value("SELECT client_edition FROM club_editions WHERE user_id = ?", club.id());
  return edition.IsNull() ? Network::NetworkDefine::ClientEdition : edition.Int();
}

OtherUser DescribeClub(const Club& club) {
  OtherUser other = *club.user.GetConvertOtherUser();
  other.invitation_id = club.user.invitation_id;
  other.language_id = club.user.language_id;
  other.client_edition = ClientEditionOf(club);
  return other;
}

}  // namespace server
