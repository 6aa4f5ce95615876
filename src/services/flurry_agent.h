/*
 * Defines the set of operations that an analytics backend must offer, and declares the Android
 * class that carries them out. Callers work through the abstract FlurryAgent, so the backend is
 * chosen only where the object is made. Event details travel as an ordered list of text pairs,
 * wrapped in an optional so that "no parameters" differs from an empty list. The outcome of
 * LogEvent comes back as a plain int, and the manager turns it into the status enum.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Halvane {

// The manager casts the agent's int straight to this type, so the order is part of the contract.
// Counting runs on from -1: None is 0 and FlurryEventRecorded is 4. Inserting a value in the
// middle would shift the meaning of those after it.
enum class FlurryEventRecourdStatus {
  FlurryEventFailed = -1,
  None,
  FlurryEventLogCountExceeded,
  FlurryEventLoggingDelayed,
  FlurryEventParamsCountExceeded,
  FlurryEventRecorded,
  FlurryEventUniqueCountExceeded
};

enum class UserGender { MALE, FEMALE };

// Values travel as text.
using FlurryParameters = std::vector<std::pair<std::string, std::string>>;

// Gives plain error text the std::exception form that OnError takes. The inherited constructors
// accept the message directly.
class FlurryPluginException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One operation for each call of the analytics library.
class FlurryAgent {
 public:
  using OptionalParameters = std::optional<FlurryParameters>;

  // The manager owns its agent through a pointer to this base, so deletion must reach the derived
  // class.
  virtual ~FlurryAgent() = default;
  virtual void OnStartSession(const std::string& apiKey) = 0;
  virtual void OnEndSession() = 0;
  // An absent timed flag is distinct from false, which lets an implementation tell "not stated"
  // from "not timed".
  virtual int LogEvent(const std::string& eventId, const OptionalParameters& parameters, std::optional<bool> timed) = 0;
  // The exception is only borrowed for the call. The manager may pass a temporary, so an agent
  // that needs it later must copy out the text.
  virtual void OnError(const std::string& errorId, const std::string& message, const std::exception& exception) = 0;
  virtual void EndTimedEvent(const std::string& eventId, const OptionalParameters& parameters) = 0;
  virtual void OnPageView() = 0;
  virtual void SetAge(int age) = 0;
  virtual void SetGender(UserGender gender) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void SetLogLevel(int level) = 0;
  virtual void SetVersionName(const std::string& name) = 0;
  virtual void SetReportLocation(bool enabled) = 0;
  virtual void SetLocation(float lat, float lon, int horizontalAccuracy, int verticalAuccuracy) = 0;
  virtual void ClearLocation() = 0;
  virtual void SetContinueSessionMillis(int64_t milliseconds) = 0;
  virtual void SetLogEvents(bool enabled) = 0;
  virtual void SetCaptureUncaughtExceptions(bool enabled) = 0;
  virtual void AddOrigin(const std::string& name, const std::string& version, const OptionalParameters& parameters) = 0;
  virtual void SetPulseEnabled(bool enabled) = 0;
  virtual void SetCrashReporting(bool enabled) = 0;

 protected:
  bool m_enableDebugLog = false;
};

class FlurryAgentAndroid final : public FlurryAgent {
 public:
  void OnStartSession(const std::string& apiKey) override;
  void OnEndSession() override;
  int LogEvent(const std::string& eventId, const OptionalParameters& parameters, std::optional<bool> timed) override;
  void OnError(const std::string& errorId, const std::string& message, const std::exception& exception) override;
  void EndTimedEvent(const std::string& eventId, const OptionalParameters& parameters) override;
  void OnPageView() override;
  void SetAge(int age) override;
  void SetGender(UserGender gender) override;
  void SetUserId(const std::string& userId) override;
  void SetLogEnabled(bool enabled) override;
  void SetLogLevel(int level) override;
  void SetVersionName(const std::string& name) override;
  void SetReportLocation(bool enabled) override;
  void SetLocation(float lat, float lon, int horizontalAccuracy, int verticalAuccuracy) override;
  void ClearLocation() override;
  void SetContinueSessionMillis(int64_t milliseconds) override;
  void SetLogEvents(bool enabled) override;
  void SetCaptureUncaughtExceptions(bool enabled) override;
  void AddOrigin(const std::string& name, const std::string& version, const OptionalParameters& parameters) override;
  void SetPulseEnabled(bool enabled) override;
  // Has no switch of its own: it sets the same state as SetCaptureUncaughtExceptions, so whichever
  // of the two is called last decides.
  void SetCrashReporting(bool enabled) override { SetCaptureUncaughtExceptions(enabled); }
};

}  // namespace Halvane
