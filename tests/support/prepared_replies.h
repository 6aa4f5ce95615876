#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "api/network_manager.h"

// Steps frames until no request is in flight.
void WaitForTransport();

// Sends a request and waits for its end: `Call<MessageLogin>(TakeResult)`.
template <class T, class... Args>
std::shared_ptr<T> Call(Args&&... args) {
  auto message = Network::Send<T>(std::forward<Args>(args)...);
  WaitForTransport();
  return message;
}

// Callbacks for requests: one that takes every result, and one that leaves failures to the error dialog.
inline bool TakeResult(Network::Message&) { return true; }
inline bool TakeSuccess(Network::Message& message) { return message.mIsSuccess; }

// While it lives, requests are answered from this queue and reach no server. One that finds it empty fails the test.
//
//   PreparedReplies replies;
//   replies.Add(R"({"total_count": 3, "user_notices": []})");
//   const auto notices = Call<Network::MessageGetUserNotices>(TakeResult, 10, 1, 0);
//   EXPECT_EQ(replies.sent.back().body["limit"].AsInt(), 10);
class PreparedReplies {
 public:
  struct Sent {
    std::string path;
    platform::Json body;
  };

  PreparedReplies();
  PreparedReplies(const PreparedReplies&) = delete;
  ~PreparedReplies();

  // The reply's own keys. "result_code" and "time" are filled in.
  void Add(const platform::Json& keys, Network::StatusCode status = Network::StatusCode::SUCCESS);
  void Add(const std::string& keys, Network::StatusCode status = Network::StatusCode::SUCCESS);
  void Add(const char* keys = "{}", Network::StatusCode status = Network::StatusCode::SUCCESS);
  void AddStatus(Network::StatusCode status) { Add("{}", status); }
  // Exactly this text.
  void AddRaw(std::string text);
  // No reply: one of the transport's codes, or CLIENT_NETWORK_TIMEOUT.
  void AddFailure(Network::StatusCode code, int times = 1);

  std::vector<Sent> sent;

 private:
  std::deque<std::function<void(NetworkManager::ReqWork&)>> queue_;
};
