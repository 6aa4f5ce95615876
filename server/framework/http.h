#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace server {

struct Identity;

struct HttpRequest {
  bool is_post = false;
  // Decoded, without the leading "/" and the query.
  std::string path;
  std::map<std::string, std::string> query;
  // The "X-UUID" header.
  std::string device;
  // The "Accept-Language" header: the languages of the page view that asks, such as "fr" or "fr-FR, en".
  std::string languages;
  std::string body;

  // Empty when the query lacks the parameter.
  std::string Query(const std::string& name) const { return query.contains(name) ? query.at(name) : std::string(); }
};

struct HttpReply {
  static HttpReply NotFound() { return {.body = "Not found\n", .content_type = "text/plain", .status = 404}; }

  std::string body;
  std::string content_type = "application/octet-stream";
  int status = 200;
  // Faults that a journey asked for: hold the reply back for a time or until its release (see Faults::hold), or cut
  // the connection in place of the body.
  double delay_seconds = 0;
  uint64_t hold = 0;
  bool lose = false;
};

// The TLS listener on the loopback address. `answer` is called on the threads of the connections.
class HttpListener {
 public:
  // Port 0 takes a free one. Throws when the port cannot be had.
  HttpListener(const Identity& identity, int port, std::function<HttpReply(const HttpRequest&)> answer);
  ~HttpListener();

  int port() const { return port_; }
  // Serves until the process ends.
  void Listen();

 private:
  struct State;
  std::unique_ptr<State> state_;
  int port_ = 0;
};

}  // namespace server
