/*
 * Writes analytics and attribution calls to the StandIn journal and sends them nowhere. Only
 * Analytics looks at the scripted outcome.
 */
#include "platform/device/reporting.h"

#include <stdexcept>

#include "platform/base/format.h"
#include "platform/device/stand_in.h"

namespace platform {

void Analytics::Init(const std::string& /*key*/, bool debug_log) { Call("init", {ToText(debug_log)}); }

int Analytics::Call(const std::string& method, std::vector<std::string> arguments) {
  // The call is journalled before the throw. Any outcome but Error, or none scripted, counts as
  // recorded.
  if (StandIn::Record({"analytics." + method, std::move(arguments)}) == StandIn::Outcome::Error)
    throw std::runtime_error("the analytics library failed in " + method);
  return kRecorded;
}

void Attribution::Start(const Config& config) {
  StandIn::Record({"attribution.start", {ToText(config.environment), ToText(config.log_level)}});
}

void Attribution::Track(const Event& event) {
  StandIn::Call call{"attribution.track", {event.token}};
  // Tests for presence, so a revenue of 0 is still written. Amount and currency share one
  // argument, between the token and the "key=value" pairs.
  if (event.revenue) call.arguments.push_back(Format("{0} {1}", *event.revenue, event.currency));
  for (const auto& [key, value] : event.partner_parameters) call.arguments.push_back(key + "=" + value);
  StandIn::Record(std::move(call));
}

}  // namespace platform
