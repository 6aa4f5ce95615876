/*
 * Simulates a social network, a short-message service and the query for installed apps. Each
 * operation is passed to StandIn, as a sheet that asks the player, as a plain answer or as a mere
 * record, and the outcome is translated into the library's own results. Logins, the token and the
 * counter live in StandIn::State, so StandIn::Reset clears them. Handlers fetch that state when
 * they run, because it may have changed since the call.
 */
#include "platform/device/social.h"

#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/settings.h"
#include "platform/device/stand_in.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

constexpr int kTokenDays = 60;

struct SocialState {
  bool initialized = false;
  std::function<void(bool)> on_shown;
  std::optional<SocialSdk::Token> token;
  // Counts tokens and posts together: a login, a share and a refresh give "player.1", "post-2" and
  // "player.3".
  int serial = 0;
};

struct MicroblogState {
  bool logged_in = false;
};

SocialState& Social() { return StandIn::State<SocialState>(); }

// Silence does not get this far, so exactly one of `cancelled`, `error` and `raw` is filled in.
SocialSdk::Result ResultOf(Outcome outcome, std::string raw = R"({"success":true})") {
  SocialSdk::Result result;
  result.cancelled = outcome == Outcome::Cancel;
  if (outcome == Outcome::Error) result.error = "Simulated failure";
  if (outcome == Outcome::Success) result.raw = std::move(raw);
  return result;
}

// The local server takes a token up to its first dot as the person.
void IssueToken(std::vector<std::string> permissions) {
  const std::string person = Settings::Get("simulated_social_user", "player");
  Social().token = {Format("{0}.{1}", person, ++Social().serial), person, DateTime::UtcNow().AddDays(kTokenDays),
                    std::move(permissions)};
}

// Tells the game that it is covered before asking, even when a scripted outcome means that no
// sheet appears. It is told of the return before the handler runs. After a scripted Silence
// neither of these follows.
void ShowSheet(StandIn::Call call, const std::string& message, StandIn::Handler handler) {
  if (Social().on_shown) Social().on_shown(false);
  StandIn::Ask(std::move(call), StandIn::Say("Social network", "Réseau social"), message, [handler](Outcome outcome) {
    if (Social().on_shown) Social().on_shown(true);
    handler(outcome);
  });
}

void LogIn(const std::vector<std::string>& permissions, const std::string& question, SocialSdk::Callback callback) {
  ShowSheet({"social.login", permissions}, question, [=](Outcome outcome) {
    // A cancelled or failed login leaves an earlier token in force.
    if (outcome == Outcome::Success) IssueToken(permissions);
    callback(ResultOf(outcome));
  });
}

void Share(const std::string& operation, const SocialSdk::Link& link, SocialSdk::Callback callback) {
  ShowSheet({operation, {link.url, link.title, link.caption, link.description, link.picture}},
            Format(StandIn::Say("Share \"{0}\"?", "Partager «\u00a0{0}\u00a0»\u00a0?"), link.title),
            [callback](Outcome outcome) {
              SocialSdk::Result result = ResultOf(outcome);
              if (outcome == Outcome::Success) result.post_id = Format("post-{0}", ++Social().serial);
              callback(result);
            });
}

}  // namespace

void SocialSdk::Init(std::function<void()> on_ready, std::function<void(bool)> on_shown) {
  // Stored before the answer is requested, so it is in place by the time `on_ready` runs.
  Social().on_shown = std::move(on_shown);
  // The outcome is not examined: an error also counts as initialised, and only Silence prevents
  // it.
  StandIn::Answer({"social.init", {}}, [on_ready](Outcome) {
    Social().initialized = true;
    if (on_ready) on_ready();
  });
}

bool SocialSdk::IsInitialized() { return Social().initialized; }

std::optional<SocialSdk::Token> SocialSdk::CurrentToken() { return Social().token; }

void SocialSdk::LogInToRead(const std::vector<std::string>& permissions, Callback callback) {
  LogIn(permissions,
        StandIn::Say("Log in and let the game see your profile?",
                     "Se connecter et laisser le jeu voir votre profil\u00a0?"),
        std::move(callback));
}

void SocialSdk::LogInToPublish(const std::vector<std::string>& permissions, Callback callback) {
  LogIn(
      permissions,
      StandIn::Say("Log in and let the game post for you?", "Se connecter et laisser le jeu publier pour vous\u00a0?"),
      std::move(callback));
}

void SocialSdk::LogOut() {
  // Journalled only; the token goes whatever outcome is scripted.
  StandIn::Record({"social.logout", {}});
  Social().token.reset();
}

void SocialSdk::RefreshToken(Callback callback) {
  StandIn::Answer({"social.refresh", {}}, [callback](Outcome outcome) {
    // Checked when the answer arrives, as a LogOut may have come in between. It also guards the
    // access to the token on the next line.
    if (!IsLoggedIn()) outcome = Outcome::Error;
    if (outcome == Outcome::Success) IssueToken(Social().token->permissions);
    callback(ResultOf(outcome));
  });
}

void SocialSdk::GetAppLink(Callback callback) {
  StandIn::Answer({"social.app_link", {}}, [callback](Outcome outcome) { callback(ResultOf(outcome)); });
}

void SocialSdk::Api(const std::string& path, Method method, const std::vector<HttpFormPart>& form, Callback callback) {
  StandIn::Call call{"social.api", {path}};
  // The form is read before this returns, so the caller need not keep it. Files are noted by name
  // and size, such as "photo=a.png (2048 bytes)", which keeps their content out of the journal.
  for (const HttpFormPart& part : form) {
    const bool is_file = !part.file_name.empty();
    call.arguments.push_back(part.name + "=" +
                             (is_file ? Format("{0} ({1} bytes)", part.file_name, part.bytes.size()) : part.bytes));
  }
  StandIn::Answer(std::move(call), [method, callback](Outcome outcome) {
    // The path has no influence: a successful Get yields an empty list of friends, and a Post the
    // plain success text.
    callback(method == Method::Get ? ResultOf(outcome, R"({"friends":{"data":[]}})") : ResultOf(outcome));
  });
}

void SocialSdk::ShareLink(const Link& link, Callback callback) { Share("social.share", link, std::move(callback)); }

Microblog::Events& Microblog::events() {
  // Lives outside StandIn::State, so the events object and its subscribers survive StandIn::Reset.
  static Events events;
  return events;
}

// The key and the secret are ignored and do not reach the journal.
void Microblog::Init(const std::string& /*key*/, const std::string& /*secret*/, const std::string& callback_scheme) {
  StandIn::Record({"microblog.init", {callback_scheme}});
}

bool Microblog::IsLoggedIn() { return StandIn::State<MicroblogState>().logged_in; }

void Microblog::ShowLoginDialog() {
  StandIn::Ask(
      {"microblog.login", {}}, StandIn::Say("Short messages", "Messages courts"),
      StandIn::Say("Log in and let the game post for you?", "Se connecter et laisser le jeu publier pour vous\u00a0?"),
      [](Outcome outcome) {
        // Unlike the social login, a cancelled or failed attempt here ends an earlier login. The
        // flag is set first, so listeners see the same value that they are given.
        StandIn::State<MicroblogState>().logged_in = outcome == Outcome::Success;
        events().login_finished.Invoke(IsLoggedIn());
      });
}

void Microblog::PostStatus(const std::string& message) {
  StandIn::Answer({"microblog.post", {message}}, [](Outcome outcome) {
    // Posting without a login is reported as a failure, judged when the answer arrives.
    events().request_finished.Invoke(outcome == Outcome::Success && IsLoggedIn());
  });
}

void Microblog::LogOut() { StandIn::State<MicroblogState>().logged_in = false; }

bool IsAppInstalled(const std::string& package) {
  const auto outcome = StandIn::Record({"apps.find", {package}});
  if (outcome == Outcome::Error) throw std::runtime_error("the list of apps cannot be read");
  // An unscripted call has no outcome, which equals neither value, so the app counts as missing.
  // Cancel and Silence give false as well.
  return outcome == Outcome::Success;
}

}  // namespace platform
