/*
 * Gathers what the macros in registry.h declare into one process-wide registry, and reads the
 * words of a control line. Each macro initialises a static bool with the result of an Add method,
 * so registration happens during static initialisation.
 */
#include "server/framework/registry.h"

#include <stdexcept>

#include "platform/base/text.h"

namespace server {
namespace {

// `emplace` leaves an existing entry alone and reports false, so a second registration never
// replaces the first.
template <class Entry>
bool AddOnce(std::map<std::string, Entry>& entries, const std::string& name, const Entry& entry) {
  if (!entries.emplace(name, entry).second) throw std::logic_error("registered twice: " + name);
  return true;
}

}  // namespace

const std::string& Control::Word(size_t index) const {
  if (index >= words.size()) throw std::runtime_error("an argument is missing");
  return words[index];
}

int Control::Number(size_t index) const { return platform::ParseInt(Word(index)); }

// Built on first use, because static initialisers in different files run in no fixed order.
Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

bool Registry::AddSchema(Sql sql) {
  schemas.push_back(sql);
  return true;
}

bool Registry::AddHandler(Network::Command command, bool needs_session, void (*run)(Request&)) {
  return AddOnce(handlers, Network::UrlAttributeExtensions::GetUrl(command), Handler{command, needs_session, run});
}

bool Registry::AddRoute(const std::string& prefix, Route run) { return AddOnce(routes, prefix, run); }

bool Registry::AddControl(const std::string& name, const std::string& usage, void (*run)(Control&)) {
  return AddOnce(controls, name, ControlCommand{usage, run});
}

}  // namespace server
