#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/certificate.h"

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpFormPart {
  std::string name;
  std::string bytes;
  std::string file_name = {};  // Empty for a plain field.
  std::string content_type = {};
};

struct HttpRequest {
  std::string url;  // Already escaped; http or https.
  HttpHeaders headers = {};
  std::optional<std::string> body = {};  // A body or a form makes it a POST.
  std::vector<HttpFormPart> form = {};   // Sent as multipart/form-data.
  std::string user = {};                 // Basic authentication, sent unasked, when not empty.
  std::string password = {};
  // Limits in real milliseconds; 0 means none. The idle limit counts while a body moves no byte, in either direction;
  // it does not cover the wait for the answer to begin.
  int connect_timeout_ms = 0;
  int idle_timeout_ms = 0;
  int total_timeout_ms = 0;
};

enum class HttpStage { Connecting, Sending, Waiting, Receiving, Done };

enum class HttpError {
  None,  // A whole answer arrived, whatever its status.
  BadRequest,
  Connect,
  Certificate,
  Send,
  Receive,
  Protocol,
  Timeout,
  Aborted,
};

struct HttpResponse {
  bool Ok() const { return error == HttpError::None && status >= 200 && status < 300; }
  std::string Header(std::string_view name) const;  // The name in any case; empty when absent.

  HttpError error = HttpError::None;
  std::string error_text;                        // Never holds the URL's query.
  HttpStage last_stage = HttpStage::Connecting;  // How far it came.
  int status = 0;
  HttpHeaders headers;
  std::string body;  // As sent: see GzipDecompress.
};

// One request, running in the background from its construction; poll it each frame. Destroying it aborts it.
// Connections are kept alive between transfers, nothing is cached, and redirects are not followed.
//
// Virtual time stands still while a transfer runs. So that deadlines can be reached, it moves again whenever the peer
// has been silent for too long: see SetHttpPatience.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  HttpStage Stage() const;
  bool IsDone() const { return Stage() == HttpStage::Done; }
  float Progress() const;  // Of the download, 0 to 1.
  // Done at once, with HttpError::Aborted unless it had ended before.
  void Abort();
  // Blocks until it is done: for tools and tests.
  const HttpResponse& Wait() const;
  const HttpResponse& Response() const;  // Throws std::logic_error before it is done.

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// How many real milliseconds virtual time waits for a silent peer. Shorten it to play out a delay or a lost reply.
inline constexpr int kDefaultHttpPatienceMs = 20'000;
// A WebSocket that awaits a message waits as long (WebSocket::AwaitMessage).
void SetHttpPatience(int milliseconds);
int HttpPatience();

// Guards every HTTPS connection of the process from now on. Without one, all of them are refused.
void SetHttpCertificateCheck(CertificateCheck check);

}  // namespace platform
