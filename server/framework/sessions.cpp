/*
 * Keeps at most one session for each user, as a row that ties the digest of its id to a device.
 * `Open` hands out the id itself, and `UserOf` hashes what a caller presents to find the row
 * again.
 */
#include "server/framework/sessions.h"

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "server/framework/registry.h"

namespace server {
namespace {

SCHEMA("CREATE TABLE IF NOT EXISTS sessions (user_id INTEGER PRIMARY KEY, digest TEXT NOT NULL, device TEXT NOT NULL)");

// The web-view cipher takes the first 32 characters of an id as its salt.
constexpr size_t kIdBytes = 24;

std::string Digest(const std::string& session_id) { return platform::ToHex(platform::Sha256(session_id)); }

CONTROL("expire-session", "") { Sessions::CloseAll(control.db); }

}  // namespace

std::string Sessions::Open(Database& db, int user_id, const std::string& device) {
  // 24 bytes become 48 hex characters, enough for the 32 that the salt takes.
  const std::string id = platform::ToHex(platform::SecureRandomBytes(kIdBytes));
  // `user_id` is the primary key, so REPLACE drops the user's earlier row.
  db.Run("REPLACE INTO sessions VALUES (?, ?, ?)", user_id, Digest(id), device);
  return id;
}

void Sessions::Close(Database& db, int user_id) { db.Run("DELETE FROM sessions WHERE user_id = ?", user_id); }

void Sessions::CloseAll(Database& db) { db.Run("DELETE FROM sessions"); }

int Sessions::UserOf(Database& db, const std::string& session_id, const std::string& device) {
  return db.Value("SELECT user_id FROM sessions WHERE digest = ? AND device = ?", Digest(session_id), device).Int();
}

}  // namespace server
