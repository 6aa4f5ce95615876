#include "server/framework/http.h"

// The header must be read with the options that the system's library was built with.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "server/framework/faults.h"
#include "server/framework/identity.h"

namespace server {
namespace {

constexpr size_t kMaxBodyBytes = 4 << 20;
// A kept-alive connection holds its thread, and the game downloads over several at once.
constexpr size_t kConnectionThreads = 24;

HttpRequest Convert(const httplib::Request& in) {
  return {.is_post = in.method == "POST",
          .path = in.path.starts_with('/') ? in.path.substr(1) : in.path,
          .query = {in.params.begin(), in.params.end()},
          .device = in.get_header_value("X-UUID"),
          .languages = in.get_header_value("Accept-Language"),
          .body = in.body};
}

void Deliver(const HttpReply& reply, httplib::Response& out) {
  if (reply.delay_seconds > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(reply.delay_seconds));
    Faults::DelayServed();
  }
  if (reply.hold > 0) Faults::AwaitRelease(reply.hold);
  out.status = reply.status;
  if (reply.body.empty()) return;
  // A provider, unlike plain content, is sent uncompressed with its length, which download progress needs.
  const auto body = std::make_shared<std::string>(reply.body);
  out.set_content_provider(body->size(), reply.content_type.c_str(),
                           [body, lose = reply.lose](size_t offset, size_t length, httplib::DataSink& sink) {
                             return !lose && offset <= body->size() && length <= body->size() - offset &&
                                    sink.write(body->data() + offset, length);
                           });
}

}  // namespace

struct HttpListener::State : httplib::SSLServer {
  using SSLServer::SSLServer;
};

HttpListener::HttpListener(const Identity& identity, int port, std::function<HttpReply(const HttpRequest&)> answer)
    : state_(std::make_unique<State>(identity.tls_certificate_file.c_str(), identity.tls_key_file.c_str())) {
  if (!state_->is_valid()) throw std::runtime_error("cannot load " + identity.tls_certificate_file.string());
  const auto handle = [answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
    Deliver(answer(Convert(in)), out);
  };
  state_->Get(".*", handle);
  state_->Post(".*", handle);
  state_->new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
  state_->set_payload_max_length(kMaxBodyBytes);
  state_->set_tcp_nodelay(true);
  // The library's default would let two servers share one port.
  state_->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });

  port_ = port == 0 ? state_->bind_to_any_port(kHost) : state_->bind_to_port(kHost, port) ? port : -1;
  if (port_ <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

HttpListener::~HttpListener() = default;

void HttpListener::Listen() { state_->listen_after_bind(); }

}  // namespace server
