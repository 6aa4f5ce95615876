#include "server/framework/dispatcher.h"

#include <optional>
#include <utility>
#include <vector>

#include "api/message.h"
#include "api/network_define.h"
#include "platform/base/crypto.h"
#include "platform/base/enum.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "server/club/club.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/framework/environment.h"
#include "server/framework/faults.h"
#include "server/framework/hooks.h"
#include "server/framework/request.h"
#include "server/framework/server_clock.h"
#include "server/framework/sessions.h"
#include "server/framework/wire.h"

namespace server {
namespace {

using Network::Command;
using Network::NetworkDefine;

SCHEMA(R"(CREATE TABLE IF NOT EXISTS replies (
  id INTEGER PRIMARY KEY, caller TEXT NOT NULL, request TEXT NOT NULL, reply TEXT NOT NULL))");

// The last replies to one caller, so that a resent request is answered again and not carried out again.
class ReplyMemory {
 public:
  ReplyMemory(Database& db, int user_id, const std::string& path, const Request& request)
      : db_(db),
        caller_(user_id != 0 ? std::to_string(user_id) : DeviceCaller(request)),
        capacity_(user_id != 0 ? kRepliesPerUser : 1) {
    Json identity = request.body;
    // A quick digest of a password would undo the slow one that guards it.
    identity.Erase("password");
    identity["common"] = Json::Array({path, request.body["common"]["token"]});
    request_ = platform::ToHex(platform::Sha256(identity.Dump()));
    // A device that uses its session has received its log-in.
    if (user_id != 0) db_.Run("DELETE FROM replies WHERE caller = ?", DeviceCaller(request));
  }

  std::optional<Json> Recall() {
    return Json::Parse(
        db_.Value("SELECT reply FROM replies WHERE caller = ? AND request = ?", caller_, request_).Text());
  }

  void Remember(const Json& reply) {
    db_.Run("INSERT INTO replies (caller, request, reply) VALUES (?, ?, ?)", caller_, request_, reply.Dump());
    db_.Run(R"(DELETE FROM replies WHERE caller = ?1 AND id NOT IN
               (SELECT id FROM replies WHERE caller = ?1 ORDER BY id DESC LIMIT ?2))",
            caller_, capacity_);
  }

 private:
  static constexpr int kRepliesPerUser = 16;

  static std::string DeviceCaller(const Request& request) { return "device " + request.device; }

  Database& db_;
  std::string caller_;
  int capacity_;
  std::string request_;
};

// Also a remembered reply gets the present time, since the client sets its clock by it.
std::string Seal(Json reply, int result_code) {
  if (!reply.Has("result_code")) reply["result_code"] = result_code;
  reply["time"] = Now().ToString(Network::Message::DATE_PARSE_FORMAT);
  if (!reply.Has("common")) reply["common"] = Json::Object();
  return reply.Dump();
}

std::string Seal(Json reply, StatusCode status) { return Seal(std::move(reply), static_cast<int>(status)); }

void CheckClient(const Request& request, Command command, bool under_maintenance) {
  const Json& common = request.body["common"];
  Require(common["token"].IsString());
  const int version = Request::Read<int>(common["client_version"]);
  if (command == Command::GetURLRedirect) return;
  Require(version >= NetworkDefine::CLIENT_VERSION || command == Command::GetApplicationStatus,
          StatusCode::CLIENT_VERSION_ERROR);
  Require(!under_maintenance || request.OptionalArg("no_maintenance_flag") == 1, StatusCode::MAINTENANCE);
}

int Authenticate(const Request& request, const HttpRequest& http) {
  const int user_id = Sessions::UserOf(request.db, http.Query("session_id"), request.device);
  const Json& claimed = request.body["common"]["user_id"];
  Require(user_id != 0 && (claimed.IsNull() || claimed == Json(user_id)), StatusCode::SESSION_ERROR);
  return user_id;
}

// The master check that the game sends before it opens a screen is answered for the club whose session sent it, when
// one did: its reply then carries the club's record, and its squad when another club has changed it, so that the
// screen is built from them. Outside a session, or with one that has ended, it is answered as for anyone.
int SessionClubOf(const Request& request, const HttpRequest& http, const Registry::Handler& handler) {
  if (handler.command != Command::GetMasterVersions || http.Query("session_id").empty()) return 0;
  try {
    return Authenticate(request, http);
  } catch (const Refusal&) {
    return 0;
  }
}

// Runs a checked request's handler for its club, in one transaction, and remembers the reply for a resend.
std::string HandleInTransaction(Database& db, const std::string& path, const Registry::Handler& handler,
                                Request& request, int user_id) {
  Transaction transaction(db);
  ReplyMemory memory(db, user_id, path, request);
  if (std::optional<Json> earlier = memory.Recall()) return Seal(std::move(*earlier), request.status);

  request.common = Json::Object({{"compulsory_notice", nullptr}, {"unreceived_loginbonus", 0}});
  request.path = path;
  if (user_id != 0) request.ActAs(user_id);
  request.command = handler.command;
  handler.run(request);
  OnReply::Run(request);
  if (request.HasClub()) {
    // Every request that a club's game sends is play: the club's last play is the last request that it got through.
    request.club().user.played_at = DateText();
    request.club().Save();
    request.common["user"] = platform::ToJson(request.club().user);
  }

  Json reply = request.reply;
  if (request.status != StatusCode::SUCCESS) Faults::Refused(path, static_cast<int>(request.status));
  reply["result_code"] = request.status;
  reply["common"] = request.common;
  memory.Remember(reply);
  transaction.Commit();
  return Seal(std::move(reply), request.status);
}

// A refusal has undone all that the request changed; its reply still tells the club's user record as it is stored, as
// every reply to a club does, so that a game that learns of a change made while it was away (a union left behind, a
// club expelled) does not go on with the record it held.
std::string Handle(Database& db, const std::string& path, const Registry::Handler& handler, Request& request,
                   int user_id) {
  try {
    return HandleInTransaction(db, path, handler, request, user_id);
  } catch (const Refusal& refusal) {
    if (user_id == 0) throw;
    Faults::Refused(path, static_cast<int>(refusal.status));
    Json common = Json::Object();
    try {
      Club club(db, user_id);
      common["user"] = platform::ToJson(club.user);
      // A footballer that the club no longer has, as one that another club took in a trade while this game showed
      // him: the reply brings the squad as it is, so that the game can go on with it.
      if (refusal.footballer_gone) {
        common["user_footballers"] = platform::ToJson(club.Footballers(Place::Squad));
        club.SquadSent();
      }
    } catch (const Refusal&) {
      throw refusal;
    }
    Json reply = request.reply;
    reply["common"] = std::move(common);
    return Seal(std::move(reply), refusal.status);
  }
}

// The features hear of a command that maintenance refused from a club's session; one from no session, or one that
// they cannot read, leaves nothing for them to settle.
void TellMaintenanceRefusal(Database& db, const std::string& path, const Registry::Handler& handler, Request& request,
                            const HttpRequest& http) {
  try {
    const int user_id = Authenticate(request, http);
    Transaction transaction(db);
    request.path = path;
    request.command = handler.command;
    request.ActAs(user_id);
    OnMaintenanceRefusal::Run(request);
    transaction.Commit();
  } catch (const Refusal&) {
  }
}

const std::pair<const std::string, Registry::Handler>& HandlerNamed(const std::string& name) {
  for (const auto& entry : Registry::Get().handlers) {
    if (platform::EnumName(entry.second.command) == name || platform::EnumLabel(entry.second.command) == name)
      return entry;
  }
  throw std::runtime_error("no command " + name);
}

// "KEY=VALUE": a value that reads as JSON is taken so, "@CLUB" is that club's user id, anything else is a text. The
// clubs named so are put in `named`.
Json ArgumentsOf(Database& db, const std::vector<std::string>& words, std::vector<int>& named) {
  Json body = Json::Object();
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) throw std::runtime_error("not KEY=VALUE: " + word);
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (value.starts_with('@')) {
      named.push_back(Rivals::ClubNamed(db, value.substr(1)));
      body[key] = named.back();
    } else if (std::optional<Json> parsed = Json::Parse(value)) {
      body[key] = std::move(*parsed);
    } else {
      body[key] = value;
    }
  }
  return body;
}

// Sends a command as another club: the ordinary handler runs with every check that guards a player's own request,
// as if that club's game had sent it. A club that the line names by its name ("@CLUB") is one that the acting club's
// game shows; one named by its id is not. The answer is the reply's status code.
CONTROL("as", "CLUB COMMAND [KEY=VALUE ...]") {
  const int user_id = Rivals::ClubNamed(control.db, control.Word(0));
  const auto& [path, handler] = HandlerNamed(control.Word(1));
  std::vector<int> named;
  Json body = ArgumentsOf(control.db, std::vector(control.words.begin() + 2, control.words.end()), named);
  for (const int other_id : named) NoteShown(control.db, user_id, other_id);
  // Each request is new: its token follows the replies remembered so far.
  const int64_t last_reply = control.db.Value("SELECT COALESCE(MAX(id), 0) FROM replies").Long();
  body["common"] = Json::Object({{"token", "as " + std::to_string(user_id) + " " + std::to_string(last_reply)},
                                 {"client_version", NetworkDefine::CLIENT_VERSION},
                                 {"client_edition", NetworkDefine::ClientEdition},
                                 {"user_id", user_id}});
  Request request(control.db, std::move(body), "club " + std::to_string(user_id));
  try {
    CheckClient(request, handler.command, Faults::IsMaintenance());
    const std::optional<Json> reply = Json::Parse(Handle(control.db, path, handler, request, user_id));
    control.answer = std::to_string(reply ? (*reply)["result_code"].AsInt() : 0);
  } catch (const Refusal& refusal) {
    control.answer = std::to_string(static_cast<int>(refusal.status));
  }
}

CONTROL("help", "") {
  for (const auto& [name, command] : Registry::Get().controls) {
    control.answer += platform::Trim(name + " " + command.usage) + "; ";
  }
}

}  // namespace

Dispatcher::Dispatcher(Database& db, std::string request_private_key)
    : db_(db), request_private_key_(std::move(request_private_key)) {}

HttpReply Dispatcher::Answer(const HttpRequest& http) {
  const std::string_view prefix = NetworkDefine::API_PATH_V1;
  const bool is_api = http.is_post || http.path.starts_with(prefix);
  const std::string path = http.path.starts_with(prefix) ? http.path.substr(prefix.size()) : "/" + http.path;
  const Faults faults = Faults::Take(path, is_api, is_api && Faults::WantTokens() ? TokenOf(http) : std::string());
  under_maintenance_ = Faults::IsMaintenance() || faults.maintenance;

  HttpReply reply;
  try {
    ServerClock::Tick(db_);
    if (faults.expire_session) Sessions::CloseAll(db_);
    // A request answered with a forced result was sent all the same.
    if (is_api && faults.status) Faults::Read(path, TokenOf(http));
    if (is_api) {
      reply = {faults.status ? Seal(Json::Object(), *faults.status) : AnswerApi(path, http), "application/json"};
    } else {
      reply = faults.status ? HttpReply{.status = *faults.status} : AnswerGet(http);
    }
  } catch (const std::exception& error) {
    platform::LogException("kelo-server: " + path, error);
    reply = is_api ? HttpReply{Seal(Json::Object(), StatusCode::UNKNOWN_ERROR), "application/json"}
                   : HttpReply{.status = 500};
  }
  reply.delay_seconds = faults.delay_seconds;
  reply.hold = faults.hold;
  reply.lose = faults.lose_reply;
  return reply;
}

// The token that a request shares with its resends, or empty when the request cannot be read.
std::string Dispatcher::TokenOf(const HttpRequest& http) const {
  try {
    const Json body = DecodeRequest(http.Query("key"), http.body, request_private_key_,
                                    platform::Settings::Get("request_passphrase"));
    return body["common"]["token"].IsString() ? body["common"]["token"].AsString() : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

std::string Dispatcher::AnswerApi(const std::string& path, const HttpRequest& http) {
  std::optional<Request> request;
  try {
    const std::string passphrase = platform::Settings::Get("request_passphrase");
    request.emplace(db_, DecodeRequest(http.Query("key"), http.body, request_private_key_, passphrase), http.device);
    if (request->body["common"]["token"].IsString()) Faults::Read(path, request->body["common"]["token"].AsString());
    return RunHandler(path, http, *request);
  } catch (const Refusal& refusal) {
    Faults::Refused(path, static_cast<int>(refusal.status));
    if (refusal.status == StatusCode::INVALID_REQUEST_PARAMETER) {
      platform::LogWarning("kelo-server: " + path + " has a missing or invalid parameter");
    }
    return Seal(request ? request->reply : Json::Object(), refusal.status);
  }
}

std::string Dispatcher::RunHandler(const std::string& path, const HttpRequest& http, Request& request) {
  const auto found = Registry::Get().handlers.find(path);
  if (found == Registry::Get().handlers.end()) {
    platform::LogWarning("kelo-server: no handler for " + path);
    throw Refusal(StatusCode::UNKNOWN_ERROR);
  }
  const Registry::Handler& handler = found->second;
  try {
    CheckClient(request, handler.command, under_maintenance_);
  } catch (const Refusal& refusal) {
    if (refusal.status == StatusCode::MAINTENANCE && handler.needs_session)
      TellMaintenanceRefusal(db_, path, handler, request, http);
    throw;
  }
  const int user_id = handler.needs_session ? Authenticate(request, http) : SessionClubOf(request, http, handler);
  return Handle(db_, path, handler, request, user_id);
}

HttpReply Dispatcher::AnswerGet(const HttpRequest& http) {
  if (platform::Contains(http.path, "..") || http.path.find('\0') != std::string::npos) return HttpReply::NotFound();
  // Backwards, so that of two prefixes that fit the longer is found first.
  const auto& routes = Registry::Get().routes;
  for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
    if (http.path.starts_with(route->first)) return route->second(http, http.path.substr(route->first.size()), db_);
  }
  return HttpReply::NotFound();
}

std::string Dispatcher::RunControl(const std::string& line) {
  const std::vector<std::string> words = platform::Split(platform::Trim(line), ' ', false);
  const auto& controls = Registry::Get().controls;
  const auto command = words.empty() ? controls.end() : controls.find(words.front());
  if (command == controls.end()) return "error unknown command; \"help\" lists them";
  try {
    ServerClock::Tick(db_);
    Transaction transaction(db_);
    Control control{db_, {words.begin() + 1, words.end()}};
    command->second.run(control);
    transaction.Commit();
    return "ok " + platform::Replace(control.answer, "\n", " ");
  } catch (const std::exception& error) {
    return "error " + platform::Replace(error.what(), "\n", " ") + " (" + command->first + " " + command->second.usage +
           ")";
  }
}

}  // namespace server
