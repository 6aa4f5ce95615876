#pragma once

#include <memory>
#include <string>
#include <utility>

#include "api/message.h"
#include "platform/scene/component.h"
#include "title/title_dialogs.h"

// What linking a social account and fetching a club by one have in common. Each is one task that signs in, asks the
// server and the player in turn, and keeps a mask over the screen whenever no dialog is up.
class SnsProcedure : public platform::Component {
 public:
  static constexpr int kFacebook = 1;
  static constexpr int kApple = 5;

  bool IsRunning() const { return static_cast<bool>(m_procedure); }

  void OnWake() override;
  void OnDisable() override { ShowMask(false); }

 protected:
  enum class LoginResult { LoggedIn, Cancelled, Failed };

  // Does nothing while one is running.
  void Run(Task procedure);
  virtual void ShowMask(bool shown) = 0;
  virtual void OnFinished() {}

  Task FacebookLogin(LoginResult* result);
  // These leave the token empty when nobody is signed in.
  Task RefreshToken(std::string* token);
  Task AppleLogin(std::string* token);

  Task Tell(std::string text);
  Task Ask(std::string text, bool* yes);
  Task TellError(std::string text, Network::StatusCode status);
  Task AskAfterError(std::string text, Network::StatusCode status, bool* yes);

  // Sends a request and waits for its reply. A failure that `is_known` does not claim gets the standard error dialog.
  template <class T, class... Args>
  Task Request(std::shared_ptr<T>* reply, bool (*is_known)(Network::StatusCode), Args... args) {
    const auto answered = std::make_shared<bool>(false);
    *reply = Network::Send<T>(
        [answered, is_known](Network::Message& message) {
          *answered = true;
          return message.mIsSuccess || is_known(message.mStatusCode);
        },
        std::move(args)...);
    // After a system error or a given-up retry there is no callback: the request just lets go of itself.
    co_await platform::Until([&] { return *answered || reply->use_count() == 1; });
  }

 private:
  Task RunMasked(Task procedure);
  Task AwaitDialog(std::function<void(TitleDialogs::Answered)> open, bool* yes);

  platform::TaskHandle m_procedure;
};
