#pragma once

#include <string>

#include "server/framework/database.h"
#include "server/framework/http.h"

namespace server {

class Request;

// Takes each HTTP request and each control line to what is registered for it. Nothing that arrives can make it throw.
class Dispatcher {
 public:
  Dispatcher(Database& db, std::string request_private_key);

  HttpReply Answer(const HttpRequest& http);
  // Returns one line: "ok TEXT" or "error TEXT".
  std::string RunControl(const std::string& line);

 private:
  std::string TokenOf(const HttpRequest& http) const;
  std::string AnswerApi(const std::string& path, const HttpRequest& http);
  std::string RunHandler(const std::string& path, const HttpRequest& http, Request& request);
  HttpReply AnswerGet(const HttpRequest& http);

  Database& db_;
  std::string request_private_key_;
  // Whether the request being answered meets a maintenance.
  bool under_maintenance_ = false;
};

}  // namespace server
