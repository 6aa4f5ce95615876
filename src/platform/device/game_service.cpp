/*
 * Imitates an achievements service with a connected flag and a set of unlocked ids, both kept in
 * StandIn::State. Every request goes through StandIn, which journals it and later runs the handler
 * with an outcome. The titles come from the catalogue function, so the state holds ids only, and
 * the JSON and the screen are built by matching the two.
 */
#include "platform/device/game_service.h"

#include <set>

#include "platform/base/json.h"
#include "platform/device/native_alert.h"
#include "platform/device/stand_in.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

// StandIn::Reset drops this along with the other states, while the catalogue pointer below is left
// alone.
struct Account {
  bool connected = false;
  std::set<std::string> unlocked;
};

std::vector<GameService::Achievement> (*g_catalogue)() = nullptr;

Account& Player() { return StandIn::State<Account>(); }

// Asked anew on each use; before SetCatalogue the list is empty.
std::vector<GameService::Achievement> Catalogue() {
  return g_catalogue ? g_catalogue() : std::vector<GameService::Achievement>();
}

}  // namespace

void GameService::SetCatalogue(std::vector<Achievement> (*catalogue)()) { g_catalogue = catalogue; }

void GameService::Login(Action connected, Action cancelled, Action failed) {
  StandIn::Ask({"games.login", {}}, StandIn::Say("Achievements", "Succès"),
               StandIn::Say("Sign in to record your achievements on this device?",
                            "Se connecter pour enregistrer vos succès sur cet appareil\u00a0?"),
               [=](Outcome outcome) {
                 // Set before any callback runs, so IsConnected already gives the new answer
                 // inside them. A cancelled or failed login also ends an earlier connection.
                 Player().connected = outcome == Outcome::Success;
                 if (Player().connected) return connected();
                 outcome == Outcome::Cancel ? cancelled() : failed();
               });
}

// The flag falls at once, without waiting for the answer. The outcome is ignored, so `done` runs
// for an error too, but not for Silence, which StandIn does not deliver.
void GameService::Logout(Action done) {
  Player().connected = false;
  StandIn::Answer({"games.logout", {}}, [done](Outcome) { done(); });
}

bool GameService::IsConnected() { return Player().connected; }

// Carries no data: `done` only marks the moment at which a real list would have arrived.
void GameService::FetchAchievements(Action done) {
  StandIn::Answer({"games.list", {}}, [done](Outcome) { done(); });
}

std::string GameService::AchievementsJson() {
  Json list = Json::Array();
  for (const Achievement& achievement : Catalogue()) {
    // The catalogue decides what is listed. An unlocked id that it lacks stays in the set but does
    // not appear.
    const bool unlocked = Player().unlocked.contains(achievement.id);
    // Progress is all or nothing, 100 or 0, because reported scores are journalled but not stored.
    list.Add(Json::Object({{"id", achievement.id},
                           {"title", achievement.title},
                           {"completed", unlocked},
                           {"percentCompleted", unlocked ? 100.0 : 0.0}}));
  }
  return Json::Object({{"achievements", list}}).Dump();
}

void GameService::ShowAchievements() {
  if (!Player().connected) return;
  std::string lines;
  int unlocked = 0;
  const std::vector<Achievement> catalogue = Catalogue();
  for (const Achievement& achievement : catalogue) {
    if (!Player().unlocked.contains(achievement.id)) continue;
    ++unlocked;
    lines += "\n" + achievement.title;
  }
  // With three achievements of which one, "First", is unlocked, the text is "1 / 3", then "First"
  // on a line of its own.
  StandIn::Ask({"games.show", {}}, StandIn::Say("Achievements", "Succès"),
               std::to_string(unlocked) + " / " + std::to_string(catalogue.size()) + lines, [](Outcome) {});
}

void GameService::ReportProgress(const std::string& id, int score, Action done) {
  // The id is added when the answer arrives, not when the report is made. Repeating a report
  // changes nothing in the set, yet still calls `done`.
  StandIn::Answer({"games.report", {id, std::to_string(score)}}, [id, done](Outcome outcome) {
    if (outcome != Outcome::Success) return;
    Player().unlocked.insert(id);
    done();
  });
}

}  // namespace platform
