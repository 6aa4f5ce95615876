/*
 * Tests HTTP transfers, WebSockets, certificate chains and addresses, the network parts against a
 * TLS server on the loopback address. A test hands Serve a script, which runs on a thread of its
 * own, and points a client at the address it returns, so expectations can stand on both sides of
 * the connection. The check of HTTP certificates and the patience are global, and the fixture puts
 * both back; a WebSocket is given its own check. BusyScope::Any() shows whether something is
 * holding virtual time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <future>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/crypto.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/net/web_socket.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Stream = asio::ssl::stream<asio::ip::tcp::socket>;
using Request = beast::http::request<beast::http::string_body>;

// Tries about once a millisecond, 10,000 times at the most, so a failure takes ten seconds or
// more. The condition is asked once more at the end and must bear being asked repeatedly.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 10'000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return condition();
}

// The buffer dies with the call, and with it whatever was read past the request, so a client must
// wait for its answer before it sends the next one. Throws when the client hangs up.
Request ReadRequest(Stream& stream) {
  beast::flat_buffer buffer;
  Request request;
  beast::http::read(stream, buffer, request);
  return request;
}

void Write(Stream& stream, const std::string& bytes) { asio::write(stream, asio::buffer(bytes)); }

// A TLS server that takes one connection and plays a script on it.
class Net : public testing::Test {
 protected:
  Net() { SetHttpCertificateCheck(Trusting(authority_)); }
  ~Net() override {
    SetHttpCertificateCheck(nullptr);
    SetHttpPatience(kDefaultHttpPatienceMs);
  }

  static CertificateCheck Trusting(const Credentials& authority) {
    return [anchor = Certificate::FromPem(authority.certificate)](const auto& host, const auto& presented) {
      return BuildCertificateChain(presented, {anchor}).problems.empty() && presented[0].subject == "CN=" + host;
    };
  }

  // The acceptor has been listening since the fixture was built, so the address can be used at
  // once: a client that comes before the thread is ready waits in the queue.
  std::string Serve(const std::string& scheme, std::function<void(Stream&)> script) {
    server_ = std::jthread([this, script] {
      const Credentials own = IssueServerCertificate(authority_, "127.0.0.1");
      asio::ssl::context tls(asio::ssl::context::tls_server);
      tls.use_certificate_chain(asio::buffer(own.certificate));
      tls.use_private_key(asio::buffer(own.private_key), asio::ssl::context::pem);
      Stream stream(acceptor_.accept(), tls);
      // Scripts that read in an endless loop end through this exception. If it left the thread, it
      // would end the whole test program.
      try {
        stream.handshake(Stream::server);
        script(stream);
      } catch (const boost::system::system_error&) {
        // The client has hung up.
      }
    });
    return scheme + "://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

  // Writes `start` in answer to a request, and then nothing until the client goes.
  std::string ServeStalling(const std::string& start) {
    return Serve("https", [start](Stream& stream) {
      ReadRequest(stream);
      Write(stream, start);
      // Keeps the connection open. Returning here would close it, and the client would see a
      // connection cut short and not a stall.
      ReadRequest(stream);
    });
  }

  const Credentials authority_ = GenerateAuthority("Test authority");
  asio::io_context io_;
  // Port 0 lets the system choose a free port, which Serve reads back for the address.
  asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::address_v4::loopback(), 0}};
  // Declared last, so that it is joined before the acceptor and the authority that its thread uses
  // are gone. The join waits for the script, so a test that calls Serve must also connect, or
  // accept never returns.
  std::jthread server_;
};

TEST_F(Net, PostsAndGetsOverOneConnection) {
  // The server accepts once, so the GET is answered only if it comes over the connection that the
  // POST left open.
  const std::string url = Serve("https", [](Stream& stream) {
    const Request post = ReadRequest(stream);
    EXPECT_EQ(post.target(), "/a?key=1");
    EXPECT_EQ(post.body(), std::string("a\0b", 3));
    EXPECT_EQ(post["X-UUID"], "id");
    EXPECT_EQ(post["Authorization"], "Basic " + Base64Encode("kelo:word"));
    // The body is not gzip at all: it must arrive as sent, with the header left for the caller to
    // read.
    Write(stream, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nraw");
    EXPECT_EQ(ReadRequest(stream).method_string(), "GET");
    Write(stream, "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
  });
  const HttpTransfer post({url + "/a?key=1", {{"X-UUID", "id"}}, std::string("a\0b", 3), {}, "kelo", "word"});
  ASSERT_TRUE(post.Wait().Ok()) << post.Response().error_text;
  EXPECT_EQ(post.Response().body, "raw");
  EXPECT_EQ(post.Response().Header("content-encoding"), "gzip");
  EXPECT_EQ(post.Progress(), 1);

  const HttpTransfer get({.url = url, .total_timeout_ms = 10'000});
  // A refusal by the server is still an answer: the status tells of it, and the error stays None.
  EXPECT_EQ(get.Wait().status, 403);
  EXPECT_EQ(get.Response().error, HttpError::None);
}

TEST_F(Net, SendsNothingToAServerOfAnotherAuthority) {
  // This authority has the same name as the server's but is another one, so a check that compared
  // names alone would pass. The script records its failure only after a whole request has been
  // read.
  SetHttpCertificateCheck(Trusting(GenerateAuthority("Test authority")));
  const std::string url = Serve("https", [](Stream& stream) { ADD_FAILURE() << ReadRequest(stream); });
  EXPECT_EQ(HttpTransfer({url}).Wait().error, HttpError::Certificate);
}

TEST_F(Net, RefusesOtherSchemesAndSmuggledHeaders) {
  EXPECT_EQ(HttpTransfer({"file:///etc/passwd"}).Wait().error, HttpError::BadRequest);
  // Sent as it is, this value would end its line and add a header "C: d". It is refused before
  // connecting: the same address without it, below, fails with Connect.
  EXPECT_EQ(HttpTransfer({"http://127.0.0.1:1", {{"A", "b\r\nC: d"}}}).Wait().error, HttpError::BadRequest);
  EXPECT_EQ(HttpTransfer({"http://127.0.0.1:1"}).Wait().error, HttpError::Connect);
}

TEST_F(Net, GivesUpOnAStalledBody) {
  const HttpTransfer transfer(
      {.url = ServeStalling("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nx"), .idle_timeout_ms = 100});
  EXPECT_EQ(transfer.Wait().error, HttpError::Timeout);
  EXPECT_EQ(transfer.Response().last_stage, HttpStage::Receiving);
  // One byte of the four announced has come: 1 / 4 = 0.25.
  EXPECT_EQ(transfer.Progress(), 0.25f);
}

TEST_F(Net, LetsTimeRunForASilentServerAndAborts) {
  HttpTransfer transfer({.url = ServeStalling(""), .body = "x"});
  ASSERT_TRUE(Eventually([&] { return transfer.Stage() == HttpStage::Waiting; }));
  EXPECT_TRUE(BusyScope::Any());
  // With no patience left the transfer stops holding time, but it is not over: it takes the Abort
  // below to end it.
  SetHttpPatience(0);
  EXPECT_TRUE(Eventually([] { return !BusyScope::Any(); }));
  transfer.Abort();
  EXPECT_EQ(transfer.Response().error, HttpError::Aborted);
}

TEST_F(Net, WebSocketTalksInOrderAndCloses) {
  // Not atomic, although the handlers run while this thread is blocked: it is read only after the
  // promise set in on_close has been waited for.
  std::string heard;
  std::promise<int> closed;
  WebSocket socket(Serve("wss", [](Stream& stream) {
    beast::websocket::stream<Stream&, false> echo(stream);
    echo.accept();
    for (beast::flat_buffer buffer;; buffer.clear()) {
      echo.read(buffer);
      echo.write(buffer.data());
    }
  }));
  socket.certificate_check = Trusting(authority_);
  socket.on_open = [&] { socket.Send("hello"); };
  socket.on_error = [](const std::string& error) { ADD_FAILURE() << error; };
  socket.on_message = [&](const std::string& message) {
    heard += message + ";";
    if (message == "hello") socket.Send("last");
    if (message == "last") socket.Close();
  };
  socket.on_close = [&](uint16_t code, const std::string&) { closed.set_value(code); };
  socket.Connect();
  EXPECT_NE(closed.get_future().get(), WebSocket::kClosedAbnormally);
  EXPECT_EQ(heard, "hello;last;");
  EXPECT_FALSE(socket.IsOpen());
}

// A slow server is no silent one: virtual time waits for the awaited answer, and for a silent peer only as long as the
// patience of HTTP transfers.
TEST_F(Net, AWebSocketAwaitingAnAnswerHoldsTimeUntilItComesOrThePeerIsSilentTooLong) {
  std::promise<void> answer;
  std::promise<void> opened;
  std::atomic<int> heard = 0;
  // The future is shared because the script is kept in a std::function, which must be copyable.
  WebSocket socket(Serve("wss", [go = answer.get_future().share()](Stream& stream) {
    beast::websocket::stream<Stream&, false> peer(stream);
    peer.accept();
    beast::flat_buffer buffer;
    peer.read(buffer);
    go.wait();
    peer.write(buffer.data());
    for (;; buffer.clear()) peer.read(buffer);
  }));
  socket.certificate_check = Trusting(authority_);
  socket.on_open = [&] { opened.set_value(); };
  socket.on_message = [&](const std::string&) { ++heard; };
  socket.Connect();
  opened.get_future().wait();
  // Starts from nothing held, so that the hold seen below comes from the awaited answer.
  ASSERT_TRUE(Eventually([] { return !BusyScope::Any(); }));

  socket.Send("question");
  // The number is how many messages have been heard already: with 0 the first one ends the wait,
  // and with 1 it takes a second.
  socket.AwaitMessage(0);
  ASSERT_TRUE(Eventually([] { return BusyScope::Any(); }));
  // The hold has to last while the server is slow, not just appear for a moment.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(BusyScope::Any());
  answer.set_value();
  EXPECT_TRUE(Eventually([&] { return heard == 1 && !BusyScope::Any(); }));

  // A message already on its way answers: nothing is held for it.
  socket.AwaitMessage(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(BusyScope::Any());

  // Silent for the patience, the peer is waited for no more until it speaks.
  SetHttpPatience(100);
  socket.AwaitMessage(1);
  ASSERT_TRUE(Eventually([] { return BusyScope::Any(); }));
  EXPECT_TRUE(Eventually([] { return !BusyScope::Any(); }));
  SetHttpPatience(kDefaultHttpPatienceMs);
  // The patience is long again, yet nothing is held: the peer's silence is remembered, and it has
  // not spoken since.
  socket.AwaitMessage(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(BusyScope::Any());
  socket.Close();
}

// What a peer may still be about to receive: messages handed over and neither written nor gone with their connection.
TEST_F(Net, AWebSocketCountsTheMessagesItHasNotWrittenYet) {
  const auto play = [&](bool upgrade) {
    std::promise<void> go;
    std::promise<std::string> first;
    std::promise<void> closed;
    WebSocket socket(Serve("wss", [&, answer = go.get_future().share()](Stream& stream) {
      // Holding back the upgrade keeps both messages unwritten until they have been counted.
      answer.wait();
      if (!upgrade) return;  // Hangs up before the WebSocket opens.
      beast::websocket::stream<Stream&, false> peer(stream);
      peer.accept();
      beast::flat_buffer buffer;
      peer.read(buffer);
      first.set_value(beast::buffers_to_string(buffer.data()));
      for (;; buffer.clear()) peer.read(buffer);
    }));
    socket.certificate_check = Trusting(authority_);
    socket.on_close = [&](uint16_t, const std::string&) { closed.set_value(); };
    socket.Connect();
    socket.Send("one");
    socket.Send("two");
    // They wait for the connection under way.
    EXPECT_EQ(WebSocket::Unwritten(), 2);
    go.set_value();
    if (upgrade) {
      EXPECT_EQ(first.get_future().get(), "one");
      // The peer has read "one", but "two" may still be on its way out, so the count is polled.
      EXPECT_TRUE(Eventually([] { return WebSocket::Unwritten() == 0; }));
      socket.Close();
    }
    closed.get_future().wait();
    // When the server hung up early, both messages went with the connection: 2 falls to 0 without
    // a write.
    EXPECT_EQ(WebSocket::Unwritten(), 0);
  };
  // The second Serve replaces the first server's thread and so joins it. That thread can end
  // because the first socket has closed by then.
  play(true);
  play(false);
}

TEST_F(Net, WebSocketWithoutACheckIsRefusedAndMayDieInItsHandler) {
  std::string error;
  std::promise<int> closed;
  // No check is set on this socket. The one that the fixture sets for HTTP would accept this
  // server, but a WebSocket does not borrow it.
  auto socket = std::make_unique<WebSocket>(Serve("wss", [](Stream&) {}));
  std::promise<void> connecting;
  socket->on_error = [&](const std::string& text) { error = text; };
  socket->on_close = [&](uint16_t code, const std::string&) {
    // Waits until Connect has returned on the test's thread, as the next line destroys the socket
    // that Connect was called on.
    connecting.get_future().wait();
    socket.reset();
    closed.set_value(code);
  };
  std::future<int> code = closed.get_future();
  socket->Connect();
  connecting.set_value();
  EXPECT_EQ(code.get(), WebSocket::kClosedAbnormally);
  EXPECT_EQ(error, "The server's certificate was refused");
}

TEST_F(Net, DescribesAChainUpToItsAnchor) {
  const Certificate anchor = Certificate::FromPem(authority_.certificate);
  const Certificate server = Certificate::FromPem(IssueServerCertificate(authority_, "localhost").certificate);
  EXPECT_EQ(server.key_usage, Certificate::kDigitalSignature);
  EXPECT_EQ(server.extended_key_usage, std::vector<std::string>{"1.3.6.1.5.5.7.3.1"});
  EXPECT_FALSE(anchor.extended_key_usage);
  // The server presents its own certificate alone, and the chain is completed with the anchor from
  // the trusted list.
  EXPECT_TRUE(BuildCertificateChain({server}, {anchor}).elements == (std::vector{server, anchor}));
  // An authority that is merely presented is not trusted: with no anchors the chain has problems.
  EXPECT_FALSE(BuildCertificateChain({server, anchor}, {}).problems.empty());
}

TEST(Url, TakesAnAddressApart) {
  // Scheme and host come out in lower case, and the fragment keeps its "#". Parameters are split
  // before they are decoded, so the "%26" in "a+%26b" becomes part of the value "a &b" and does
  // not end it.
  const Url url = Url::Parse("Kelo://user@Open:81/a/b?x=1&param=a+%26b#top").value();
  EXPECT_EQ(url.scheme + " " + url.host + " " + url.path + " " + url.fragment, "kelo open /a/b #top");
  EXPECT_EQ(url.port, 81);
  EXPECT_EQ(url.Parameter("param"), "a &b");
  EXPECT_TRUE(Url::Parse("wss://[::1]/chat")->IsLoopback());
  // The host only begins like a loopback address; it is a name that could lead anywhere.
  EXPECT_FALSE(Url::Parse("https://127.0.0.1.example.test")->IsLoopback());
  for (const char* bad : {"", "no scheme", "--flag:x", "http://", "http://h:99999", "http://[::1", "http://h/\n"}) {
    EXPECT_FALSE(Url::Parse(bad)) << bad;
  }
}

TEST(Url, AddsToThePathBeforeTheQueryAndJoinsParametersOnce) {
  struct Case {
    const char* url;
    const char* built;
  };
  // The cases differ in what comes before the new parameter: "?" without a query, nothing more
  // after a bare "?" or a trailing "&", and "&" otherwise. A fragment stays last. The "null/"
  // address has no scheme and is still built. The plus is escaped, as it would read back as a
  // space.
  for (const Case& c : std::initializer_list<Case>{
           {"https://k.test/pages/support/?language_id=2",
            "https://k.test/pages/support/KLO4?language_id=2&id=a%2Bb%3F"},
           {"https://k.test/support/", "https://k.test/support/KLO4?id=a%2Bb%3F"},
           {"https://k.test/support/?", "https://k.test/support/KLO4?id=a%2Bb%3F"},
           {"https://k.test/s/?a=1&#top", "https://k.test/s/KLO4?a=1&id=a%2Bb%3F#top"},
           {"null/pages/support/?language_id=null", "null/pages/support/KLO4?language_id=null&id=a%2Bb%3F"}}) {
    EXPECT_EQ(AddParameter(AddToPath(c.url, "KLO4"), "id", "a+b?"), c.built) << c.url;
  }
  // A name with a space and a value with "&" and "=" survive the way there and back.
  EXPECT_EQ(Url::Parse(AddParameter("https://k.test/e?x=1", "user id", "a&b=c"))->Parameter("user id"), "a&b=c");
}

}  // namespace
}  // namespace platform
