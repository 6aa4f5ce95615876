#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

// What the stand-ins for outside services share: a journal of their calls, and answers that a test can choose. None of
// them contacts anybody. Main thread only.
class StandIn {
 public:
  enum class Outcome { Success, Cancel, Error, Silence };
  using Handler = std::function<void(Outcome)>;

  struct Call {
    std::string operation;  // "adverts.show"
    std::vector<std::string> arguments;
  };

  // For tests: the latest calls whose operation starts so, oldest first; and the same as "operation(a, b)".
  static std::vector<Call> Calls(std::string_view prefix);
  static std::vector<std::string> Journal(std::string_view prefix);
  // For tests: the outcome of the next such call, in place of success or of the player's choice. They queue up.
  static void Script(const std::string& operation, Outcome outcome);
  // Forgets every stand-in's state, and the sheets' language and its source.
  static void Reset();

  // Notes a call, and gives the outcome that was scripted for it. Keys and secrets stay out of the arguments.
  static std::optional<Outcome> Record(Call call);
  // These note the call and answer in a later frame, or never for Silence. Ask lets the player choose on a sheet.
  static void Answer(Call call, Handler handler);
  // A scripted Silence runs `on_silence` at once, for a stand-in that keeps something of an unanswered call.
  static void Ask(Call call, const std::string& title, const std::string& message, Handler handler,
                  std::function<void()> on_silence = {});

  // The language of the stand-ins' sheets: "en" (also for a language they lack) or "fr". The game gives its own as a
  // source, asked each time a sheet or a price is made, so that they follow the game's language whenever it changes;
  // without a source, the code last set.
  static void SetLanguageSource(std::function<std::string()> source);
  static void SetLanguage(std::string code);
  static std::string Language();
  // Of two words, the one in the sheets' language: a stand-in speaks English and French.
  static const char* Say(const char* english, const char* french);

  // A stand-in's own state, which Reset forgets.
  template <class T>
  static T& State() {
    std::any& slot = Slot(typeid(T));
    return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
  }

 private:
  static std::any& Slot(std::type_index type);
};

}  // namespace platform
