/*
 * Journals the calls made to simulated phone services and decides how they end. Record notes a
 * call and takes the next scripted outcome, if there is one. Answer falls back to success, while
 * Ask falls back to an alert that the player answers. Handlers are passed to World::Post instead
 * of being called on the spot. The journal and scripts are kept as one more state beside those of
 * the services, so Reset clears everything together.
 */
#include "platform/device/stand_in.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/device/native_alert.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr size_t kJournalLength = 1000;

struct Shared {
  std::deque<StandIn::Call> journal;
  std::map<std::string, std::deque<StandIn::Outcome>> scripts;
};

std::map<std::type_index, std::any>& States() {
  static std::map<std::type_index, std::any> states;
  return states;
}

// Silence is dropped here, which is why handlers see only success, cancel or error.
void Deliver(StandIn::Outcome outcome, const StandIn::Handler& handler) {
  if (outcome != StandIn::Outcome::Silence) World::Post([outcome, handler] { handler(outcome); });
}

std::string& SheetLanguage() {
  static std::string language = "en";
  return language;
}

std::function<std::string()>& LanguageSource() {
  static std::function<std::string()> source;
  return source;
}

// Any code but "fr" becomes "en", so the sheets have just these two languages.
std::string Spoken(const std::string& code) { return code == "fr" ? "fr" : "en"; }

}  // namespace

void StandIn::SetLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }

void StandIn::SetLanguage(std::string code) { SheetLanguage() = Spoken(code); }

// A source, once set, wins over SetLanguage and is asked each time, so a change of language shows
// on the next sheet.
std::string StandIn::Language() { return LanguageSource() ? Spoken(LanguageSource()()) : SheetLanguage(); }

const char* StandIn::Say(const char* english, const char* french) { return Language() == "fr" ? french : english; }

// Creates an empty slot for a type not seen before. References into the map hold until Reset.
std::any& StandIn::Slot(std::type_index type) { return States()[type]; }

void StandIn::Reset() {
  States().clear();
  LanguageSource() = nullptr;
  SheetLanguage() = "en";
}

std::vector<StandIn::Call> StandIn::Calls(std::string_view prefix) {
  std::vector<Call> calls;
  for (const Call& call : State<Shared>().journal) {
    if (call.operation.starts_with(prefix)) calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> StandIn::Journal(std::string_view prefix) {
  std::vector<std::string> lines;
  for (const Call& call : Calls(prefix)) {
    std::string line = call.operation + "(";
    // Two arguments give "name(a, b)", and none give "name()".
    for (size_t i = 0; i < call.arguments.size(); ++i) line += (i ? ", " : "") + call.arguments[i];
    lines.push_back(line + ")");
  }
  return lines;
}

void StandIn::Script(const std::string& operation, Outcome outcome) {
  // Outcomes queue per operation and each is used once: after Error and Cancel are scripted, the
  // third call is unscripted again.
  State<Shared>().scripts[operation].push_back(outcome);
}

std::optional<StandIn::Outcome> StandIn::Record(Call call) {
  Shared& shared = State<Shared>();
  // Looked up before the call is moved into the journal, which would leave the operation's name
  // unreliable.
  std::deque<Outcome>& script = shared.scripts[call.operation];
  // The oldest call makes room, so the journal holds at most 1000.
  if (shared.journal.size() == kJournalLength) shared.journal.pop_front();
  shared.journal.push_back(std::move(call));
  // Leaves the default to the caller, which can thus tell an unscripted call from a scripted
  // success.
  if (script.empty()) return std::nullopt;
  const Outcome outcome = script.front();
  script.pop_front();
  return outcome;
}

void StandIn::Answer(Call call, Handler handler) {
  Deliver(Record(std::move(call)).value_or(Outcome::Success), handler);
}

void StandIn::Ask(Call call, const std::string& title, const std::string& message, Handler handler,
                  std::function<void()> on_silence) {
  if (const auto scripted = Record(std::move(call))) {
    // Called directly, unlike the handler, which does not run in this case.
    if (*scripted == Outcome::Silence && on_silence) on_silence();
    return Deliver(*scripted, handler);
  }
  NativeAlert::Show({.title = title,
                     .message = message + "\n" +
                                Say("This service is simulated: nothing leaves this computer.",
                                    "Ce service est simulé : rien ne quitte cet ordinateur."),
                     .buttons = {{Say("Cancel", "Annuler"), [handler] { Deliver(Outcome::Cancel, handler); }},
                                 {Say("Confirm", "Confirmer"), [handler] { Deliver(Outcome::Success, handler); }}},
                     // The back key on a system sheet means Cancel.
                     .cancelable = true,
                     .on_cancel = [handler] { Deliver(Outcome::Cancel, handler); }});
}

}  // namespace platform
