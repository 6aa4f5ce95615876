#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "services/flurry_agent.h"

namespace Halvane {

// Owns the analytics session. A call that fails, or that finds no agent, is dropped: analytics never disturb a screen.
class FlurryManager : public platform::Component {
 public:
  using Status = FlurryEventRecourdStatus;
  using OptionalParameters = FlurryAgent::OptionalParameters;

  static void Create();
  static Ref<FlurryManager> instance();

  Status LogEvent(const std::string& eventId, const OptionalParameters& parameters = {},
                  std::optional<bool> timed = {});
  void OnError(const std::string& errorId, const std::string& message, const std::exception& exception);
  void OnError(const std::string& errorId, const std::string& message, const std::string& exception);
  // Switches the relay of logged errors.
  void SetCrashReporting(bool enabled);

  // The agent's other operations: `Forward(&FlurryAgent::SetAge, 30)`.
  template <class Operation, class... Args>
  void Forward(Operation operation, const Args&... args) {
    WithAgent([&](FlurryAgent& agent) { (agent.*operation)(args...); });
  }

  void OnWake() override;
  void OnEnable() override { UpdateRelay(); }
  void OnDisable() override { m_relay.reset(); }
  void OnPause(bool paused) override;
  void OnQuit() override { Forward(&FlurryAgent::OnEndSession); }

 private:
  void WithAgent(const std::function<void(FlurryAgent&)>& call);
  void UpdateRelay();

  static inline Ref<FlurryManager> s_instance;

  std::unique_ptr<FlurryAgent> m_flurryAgent;
  std::string m_apiKey;
  bool m_enableErrorReceiver = false;
  std::optional<platform::LogListener> m_relay;
};

}  // namespace Halvane
