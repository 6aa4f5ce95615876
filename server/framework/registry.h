// How a feature's file adds itself to the server. Each macro is used at namespace scope, inside `namespace server`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "api/command.h"
#include "platform/base/hooks.h"
#include "server/framework/database.h"
#include "server/framework/http.h"

// SCHEMA("CREATE TABLE IF NOT EXISTS ..."); runs at every start.
#define SCHEMA(sql) [[maybe_unused]] static const bool SERVER_UNIQUE(schema) = ::server::Registry::Get().AddSchema(sql)

// API_HANDLER(SaveUser) { ... } answers that command, with `request` in scope. It runs only for a valid session.
#define API_HANDLER(Name) SERVER_API_HANDLER(Name, true)
// The same for a command that is sent before the log-in.
#define OPEN_API_HANDLER(Name) SERVER_API_HANDLER(Name, false)

// GET_ROUTE("resources/") { return HttpReply{...}; } answers the paths that start so, with `http`, `rest` (the path
// after the prefix, never containing "..") and `db` in scope.
#define GET_ROUTE(prefix)                                                                                       \
  SERVER_FUNCTION(AddRoute(prefix, SERVER_UNIQUE(function)), ::server::HttpReply,                               \
                  [[maybe_unused]] const ::server::HttpRequest& http, [[maybe_unused]] const std::string& rest, \
                  [[maybe_unused]] ::server::Database& db)

// CONTROL("grant", "TYPE VALUE COUNT") { ... } is a command for journeys, with `control` in scope.
#define CONTROL(name, usage) \
  SERVER_FUNCTION(AddControl(name, usage, SERVER_UNIQUE(function)), void, [[maybe_unused]] ::server::Control& control)

// HOOK(OnLogin, Request& request) { ... } takes part in something that another file does: see hooks.h beside this
// file, and platform/base/hooks.h.

#define SERVER_API_HANDLER(Name, needs_session)                                                       \
  SERVER_FUNCTION(AddHandler(::Network::Command::Name, needs_session, SERVER_UNIQUE(function)), void, \
                  [[maybe_unused]] ::server::Request& request)
#define SERVER_FUNCTION(add, Result, ...)                                                  \
  static Result SERVER_UNIQUE(function)(__VA_ARGS__);                                      \
  [[maybe_unused]] static const bool SERVER_UNIQUE(added) = ::server::Registry::Get().add; \
  static Result SERVER_UNIQUE(function)(__VA_ARGS__)
#define SERVER_UNIQUE(name) SERVER_JOIN(name, __LINE__)
#define SERVER_JOIN(name, line) SERVER_JOIN_NOW(name, line)
#define SERVER_JOIN_NOW(name, line) name##_at_line_##line

namespace server {

class Request;

// One control line. It runs in a transaction, and an exception is reported to the journey as its failure.
struct Control {
  // These throw when the word is missing or no number.
  const std::string& Word(size_t index) const;
  int Number(size_t index) const;

  Database& db;
  std::vector<std::string> words;  // After the command's name.
  std::string answer = {};
};

struct Registry {
  struct Handler {
    Network::Command command;
    bool needs_session;
    void (*run)(Request&);
  };
  struct ControlCommand {
    std::string usage;
    void (*run)(Control&);
  };
  using Route = HttpReply (*)(const HttpRequest&, const std::string& rest, Database&);

  static Registry& Get();

  // Registering a name twice stops the program at its start.
  bool AddSchema(Sql sql);
  bool AddHandler(Network::Command command, bool needs_session, void (*run)(Request&));
  bool AddRoute(const std::string& prefix, Route run);
  bool AddControl(const std::string& name, const std::string& usage, void (*run)(Control&));

  std::vector<Sql> schemas;
  std::map<std::string, Handler> handlers;  // By path.
  std::map<std::string, Route> routes;
  std::map<std::string, ControlCommand> controls;
};

}  // namespace server
