#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/base/enum.h"
#include "platform/scene/component.h"

namespace platform {
class Texture;
}

// Logs in to one social service and uploads to it. Each routine calls its callback once, as it ends.
class SNSPostBy : public platform::Component {
 public:
  enum class PostApp { FACEBOOK };
  // As the result of a log-in, NONE means that none was needed.
  enum class PostResult {
    NONE,
    LOGIN_SUCCESS,
    LOGIN_FAILED,
    LOGIN_CANCELLED,
    POST_SUCCESS,
    POST_FAILED,
    POST_CANCELLED
  };
  MEMBER_ENUM(ClientError, TIMEOUT LABEL("Client Error:Timeout"), UNCONNECT LABEL("Client Error:Unconnect"));
  using EndCallback = std::function<void(PostResult result, const std::string& message)>;
  // A picture, or a web address.
  using Content = std::variant<std::shared_ptr<platform::Texture>, std::string>;

  // The service's poster among the children of `parent`, made on first use.
  static Ref<SNSPostBy> FindOrCreate(PostApp app, const Ref<Node>& parent);
  static std::string NotifyClientError(ClientError error) { return platform::EnumLabel(error); }
  static bool IsNotifiedClientError(ClientError error, const std::string& message) {
    return message == NotifyClientError(error);
  }

  virtual Task OnLogIn(EndCallback callback) = 0;
  virtual Task OnPost(int timeout_seconds, Content content, std::string text, std::string caption,
                      EndCallback callback) = 0;
};

class SNSPostByFacebook : public SNSPostBy {
 public:
  static constexpr const char* PUBLISH_ACTIONS_PERMISSION = "publish_actions";

  Task OnLogIn(EndCallback callback) override;
  Task OnPost(int timeout_seconds, Content content, std::string text, std::string caption,
              EndCallback callback) override;
};
