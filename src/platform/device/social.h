#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/net/http.h"
#include "platform/scene/event.h"

namespace platform {

// Stands in for a social network's library: "social.login", "social.refresh", "social.api", "social.share" and so on.
// The person who logs in is the setting "simulated_social_user", so two homes can be the same one.
class SocialSdk {
 public:
  struct Token {
    std::string text;
    std::string user_id;
    DateTime expires;
    std::vector<std::string> permissions;
  };
  struct Result {
    std::string error;
    bool cancelled = false;
    std::string raw;
    std::string post_id;  // Of a share.
    std::string url;      // Of an app link.
  };
  struct Link {
    std::string url, title, caption, description, picture;
  };
  enum class Method { Get, Post };
  using Callback = std::function<void(const Result&)>;

  // `on_shown` hears when the library's sheets cover the game, and when they have gone.
  static void Init(std::function<void()> on_ready = nullptr, std::function<void(bool shown)> on_shown = nullptr);
  static bool IsInitialized();
  static bool IsLoggedIn() { return CurrentToken().has_value(); }
  static std::optional<Token> CurrentToken();
  static void LogInToRead(const std::vector<std::string>& permissions, Callback callback);
  static void LogInToPublish(const std::vector<std::string>& permissions, Callback callback);
  static void LogOut();
  static void RefreshToken(Callback callback);
  static void GetAppLink(Callback callback);
  static void Api(const std::string& path, Method method, const std::vector<HttpFormPart>& form, Callback callback);
  static void ShareLink(const Link& link, Callback callback);
};

// Stands in for a short-message service's plug-in: "microblog.login" and "microblog.post".
class Microblog {
 public:
  struct Events {
    Event<bool> login_finished;
    Event<bool> request_finished;
  };

  static Events& events();
  static void Init(const std::string& key, const std::string& secret, const std::string& callback_scheme);
  static bool IsLoggedIn();
  static void ShowLoginDialog();
  static void PostStatus(const std::string& message);
  static void LogOut();
};

// Whether another phone app is installed: "apps.find". None is, unless a test says so. Throws when the query fails.
bool IsAppInstalled(const std::string& package);

}  // namespace platform
