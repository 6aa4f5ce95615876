/*
 * Forwards analytics calls to the platform layer as a method name and a list of texts. The Append
 * overloads turn each argument into text, Call gathers them in order, and the public methods are
 * thin wrappers that choose the name and the values. OnStartSession is the one method that also
 * initialises the library, so it comes before the events of a session.
 */
#include "services/flurry_agent.h"

#include <typeinfo>

#include "platform/base/fields.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/device/reporting.h"

namespace Halvane {
namespace {

using Arguments = std::vector<std::string>;

void Append(Arguments& arguments, const auto& value) { arguments.push_back(platform::ToText(value)); }

// Chosen over the template above for parameters, so a whole map travels as a single JSON text, not
// as one argument per entry.
void Append(Arguments& arguments, const FlurryParameters& parameters) {
  platform::Json map = platform::Json::Object();
  for (const auto& [key, value] : parameters) map[key] = value;
  arguments.push_back(map.Dump());
}

// An absent argument selects the library's shorter form of the call.
template <class T>
void Append(Arguments& arguments, const std::optional<T>& value) {
  // Nothing is added for an empty optional, so the list gets shorter and no placeholder is sent.
  // An empty map that is present still adds its JSON object.
  if (value) Append(arguments, *value);
}

int Call(const std::string& method, const auto&... values) {
  Arguments arguments;
  (Append(arguments, values), ...);
  return platform::Analytics::Call(method, std::move(arguments));
}

// Follows nested exceptions down to the root cause by rethrowing each one and recursing inside the
// handler, where the inner exception is still alive. If A wraps B and B wraps C, only C's type and
// message are returned. An exception with nothing nested is not rethrown and describes itself.
std::string DescribeInnermost(const std::exception& exception) {
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    return DescribeInnermost(inner);
  }
  return platform::TypeName(typeid(exception)) + " : " + exception.what() + "\n\n";
}

}  // namespace

void FlurryAgentAndroid::OnStartSession(const std::string& apiKey) {
  // The log choice is sent before Init, and the session starts only after Init has the key.
  SetLogEnabled(m_enableDebugLog);
  platform::Analytics::Init(apiKey, m_enableDebugLog);
  Call("onStartSession");
}

int FlurryAgentAndroid::LogEvent(const std::string& eventId, const OptionalParameters& parameters,
                                 std::optional<bool> timed) {
  // With both optionals empty one argument is sent, the event id; with only the timed flag set,
  // two are sent. The number returned is the platform layer's own.
  return Call("logEvent", eventId, parameters, timed);
}

void FlurryAgentAndroid::OnError(const std::string& errorId, const std::string& message,
                                 const std::exception& exception) {
  Call("onError", errorId, message, DescribeInnermost(exception) + "\n===========================================\n");
}

void FlurryAgentAndroid::EndTimedEvent(const std::string& eventId, const OptionalParameters& parameters) {
  Call("endTimedEvent", eventId, parameters);
}

void FlurryAgentAndroid::SetLocation(float lat, float lon, int horizontalAccuracy, int verticalAuccuracy) {
  Call("setLocation", lat, lon, horizontalAccuracy, verticalAuccuracy);
}

void FlurryAgentAndroid::AddOrigin(const std::string& name, const std::string& version,
                                   const OptionalParameters& parameters) {
  Call("addOrigin", name, version, parameters);
}

void FlurryAgentAndroid::OnEndSession() { Call("onEndSession"); }
void FlurryAgentAndroid::OnPageView() { Call("onPageView"); }
void FlurryAgentAndroid::SetAge(int age) { Call("setAge", age); }
void FlurryAgentAndroid::SetGender(UserGender gender) {
  // The value travels as a word, and anything other than FEMALE is sent as MALE.
  Call("setGender", gender == UserGender::FEMALE ? "FEMALE" : "MALE");
}
void FlurryAgentAndroid::SetUserId(const std::string& userId) { Call("setUserId", userId); }
void FlurryAgentAndroid::SetLogEnabled(bool enabled) { Call("setLogEnabled", enabled); }
void FlurryAgentAndroid::SetLogLevel(int level) { Call("setLogLevel", level); }
void FlurryAgentAndroid::SetVersionName(const std::string& name) { Call("setVersionName", name); }
void FlurryAgentAndroid::SetReportLocation(bool enabled) { Call("setReportLocation", enabled); }
void FlurryAgentAndroid::ClearLocation() { Call("clearLocation"); }
void FlurryAgentAndroid::SetContinueSessionMillis(int64_t milliseconds) {
  // The unit is milliseconds, so ten seconds is passed as 10000.
  Call("setContinueSessionMillis", milliseconds);
}
void FlurryAgentAndroid::SetLogEvents(bool enabled) { Call("setLogEvents", enabled); }
void FlurryAgentAndroid::SetCaptureUncaughtExceptions(bool enabled) { Call("setCaptureUncaughtExceptions", enabled); }
void FlurryAgentAndroid::SetPulseEnabled(bool enabled) { Call("setPulseEnabled", enabled); }

}  // namespace Halvane
