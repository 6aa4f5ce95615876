/*
 * Answers requests inside the process. The constructor hooks a responder into the network manager;
 * it records each request in `sent`, then lets the front entry of the queue write the outcome into
 * the request. Replies and failures share that queue, so they are used up in the order in which
 * they were added.
 */
#include "tests/support/prepared_replies.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/save_data_manager.h"
#include "platform/scene/world.h"
#include "tests/support/world_test.h"

using Network::StatusCode;
using platform::Json;

void WaitForTransport() {
  // Measured in real time, as a test may hold the game's clock still.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (NetworkManager::mInstance()->m_ProcessCount() > 0) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the request never ends";
    StepOnceIdle(1 / 32.f);
  }
}

PreparedReplies::PreparedReplies() {
  // A record that the test has already set is kept.
  if (!SaveDataManager::Data()) SaveDataManager::Data(std::make_shared<SaveData>());
  NetworkManager::mInstance()->responder = [this](NetworkManager::ReqWork& work) {
    // Keeps the part of the URL after its last slash, or all of it if there is none, since npos +
    // 1 is 0. A request without parameters is recorded as JSON null. Recording comes before the
    // check so that the failure can name the path.
    sent.push_back({work.url.substr(work.url.rfind('/') + 1), Json::Parse(work.param.value_or("null")).value()});
    ASSERT_FALSE(queue_.empty()) << "no reply is prepared for " << sent.back().path;
    // Run before it is popped, as popping destroys the function.
    queue_.front()(work);
    queue_.pop_front();
  };
}

PreparedReplies::~PreparedReplies() {
  // The responder holds `this`, so it must not outlive the object. The manager is looked up
  // because the world may no longer have one.
  if (const auto transport = platform::World::Find<NetworkManager>()) transport->responder = nullptr;
}

void PreparedReplies::Add(const Json& keys, StatusCode status) {
  Json reply = keys;
  // Replaces a "result_code" among the keys, whereas a "time" given there is kept.
  reply["result_code"] = status;
  if (!reply.Has("time")) reply["time"] = platform::DateTime::UtcNow().ToString(Network::Message::DATE_PARSE_FORMAT);
  AddRaw(reply.Dump());
}

void PreparedReplies::Add(const std::string& keys, StatusCode status) { Add(keys.c_str(), status); }

void PreparedReplies::Add(const char* keys, StatusCode status) {
  const std::optional<Json> json = Json::Parse(keys);
  ASSERT_TRUE(json) << "not JSON: " << keys;
  Add(*json, status);
}

void PreparedReplies::AddRaw(std::string text) {
  queue_.push_back([text = std::move(text)](NetworkManager::ReqWork& work) { work.html = text; });
}

void PreparedReplies::AddFailure(StatusCode code, int times) {
  queue_.insert(queue_.end(), times, [code](NetworkManager::ReqWork& work) {
    // A timeout is told by the flag, with CLIENT_UNKNOWN_ERROR as its code; other failures carry
    // their own code.
    work.is_timeout = code == StatusCode::CLIENT_NETWORK_TIMEOUT;
    work.SetError("prepared failure", work.is_timeout ? StatusCode::CLIENT_UNKNOWN_ERROR : code);
  });
}
