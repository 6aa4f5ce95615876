/*
 * Wraps the Facebook library's callbacks in routines that can be awaited. Each request gets a
 * callback from Into, which writes the outcome to a shared Answer, and the routine polls that
 * Answer until it is filled. OnLogIn obtains the right to publish; OnPost refreshes the token,
 * uploads a picture or a link, and gives up on the upload at a deadline.
 */
#include "services/sns_post_by.h"

#include <algorithm>

#include "api/network_define.h"
#include "platform/base/text.h"
#include "platform/device/social.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace {

using platform::SocialSdk;
using PostResult = SNSPostBy::PostResult;

// Shared with the library's callback, which may come after the routine has given up.
struct Answer {
  // NONE also stands for "no answer yet": the waits below end when it changes.
  PostResult result = PostResult::NONE;
  std::string message;
};

// Holds the Answer by shared pointer, so a late reply still has valid memory to write to.
// `is_login` picks which family of results it reports.
SocialSdk::Callback Into(std::shared_ptr<Answer> answer, bool is_login) {
  return [answer, is_login](const SocialSdk::Result& from) {
    using enum SNSPostBy::PostResult;
    answer->message = platform::Trim(from.error);
    // A cancel counts only when there is no error text. A reply with neither an error nor any raw
    // content is a failure.
    if (from.error.empty() && from.cancelled) {
      answer->result = is_login ? LOGIN_CANCELLED : POST_CANCELLED;
    } else if (!from.error.empty() || from.raw.empty()) {
      answer->result = is_login ? LOGIN_FAILED : POST_FAILED;
    } else {
      answer->result = is_login ? LOGIN_SUCCESS : POST_SUCCESS;
    }
  };
}

std::vector<platform::HttpFormPart> PhotoForm(const platform::Texture& picture, const std::string& text) {
  std::vector<platform::HttpFormPart> form = {
      {"image", picture.EncodePng(), platform::DateTime::Now().ToString("yyyyMMddhhmmssfff") + ".png", "image/png"}};
  if (!text.empty()) form.push_back({"caption", std::string(platform::Trim(text))});
  return form;
}

std::vector<platform::HttpFormPart> LinkForm(const std::string& url, const std::string& text,
                                             const std::string& caption) {
  // The address serves both as the link and as its picture. The caption is sent even when empty,
  // the message is not.
  std::vector<platform::HttpFormPart> form = {{"link", url}, {"picture", url}};
  if (!text.empty()) form.push_back({"message", std::string(platform::Trim(text))});
  form.push_back({"caption", caption});
  return form;
}

}  // namespace

// `app` is not read, as PostApp has a single value.
Ref<SNSPostBy> SNSPostBy::FindOrCreate(PostApp /*app*/, const Ref<Node>& parent) {
  if (const auto poster = parent->GetInChildren<SNSPostByFacebook>()) return poster;
  return Node::Create("SNSPostByFacebook", parent)->Add<SNSPostByFacebook>();
}

Task SNSPostByFacebook::OnLogIn(EndCallback callback) {
  if (!SocialSdk::IsInitialized()) SocialSdk::Init();
  co_await platform::Until(&SocialSdk::IsInitialized);
  const auto answer = std::make_shared<Answer>();
  const auto token = SocialSdk::CurrentToken();
  // A token without the publishing permission is not enough, so the player is asked to log in
  // again.
  const bool forced = token && std::ranges::count(token->permissions, PUBLISH_ACTIONS_PERMISSION) == 0;
  if (!token || forced) SocialSdk::LogInToPublish({PUBLISH_ACTIONS_PERMISSION}, Into(answer, true));
  // When the log-in is forced, IsLoggedIn is already true from the old token and would end the
  // wait at once, so just the answer counts then.
  co_await platform::Until([&] { return (SocialSdk::IsLoggedIn() && !forced) || answer->result != PostResult::NONE; });
  callback(answer->result, answer->message);
}

Task SNSPostByFacebook::OnPost(int timeout_seconds, Content content, std::string text, std::string caption,
                               EndCallback callback) {
  if (!Network::NetworkDefine::IsEnableNetwork())
    co_return callback(PostResult::POST_FAILED, NotifyClientError(ClientError::UNCONNECT));

  const auto answer = std::make_shared<Answer>();
  // Reuses the posting results, so POST_SUCCESS here means no more than a fresh token. The Answer
  // has to be cleared before the upload, or the next wait would end on this result.
  SocialSdk::RefreshToken(Into(answer, false));
  co_await platform::Until([&] { return answer->result != PostResult::NONE; });
  if (answer->result != PostResult::POST_SUCCESS) co_return callback(answer->result, answer->message);

  *answer = {};
  if (const auto* picture = std::get_if<std::shared_ptr<platform::Texture>>(&content)) {
    SocialSdk::Api("me/photos", SocialSdk::Method::Post, PhotoForm(**picture, text), Into(answer, false));
  } else {
    SocialSdk::Api("me/feed", SocialSdk::Method::Post, LinkForm(std::get<std::string>(content), text, caption),
                   Into(answer, false));
  }
  // Counted from the start of the upload, so time spent on the token does not shorten it.
  const float deadline = platform::Time::RealNow() + static_cast<float>(timeout_seconds);
  co_await platform::While([&] { return answer->result == PostResult::NONE && platform::Time::RealNow() < deadline; });
  // This ends the wait and does not cancel the request.
  if (answer->result == PostResult::NONE) *answer = {PostResult::POST_FAILED, NotifyClientError(ClientError::TIMEOUT)};
  callback(answer->result, answer->message);
}
