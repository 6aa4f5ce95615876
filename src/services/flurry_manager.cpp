/*
 * Keeps one analytics session for the whole program and passes calls to the agent through a single
 * guarded path. The first manager to wake becomes the shared instance, survives scene changes and
 * starts the session; pausing ends it and resuming starts it again. While error reporting is
 * switched on, a log listener also turns error messages into analytics errors.
 */
#include "services/flurry_manager.h"

#include "platform/base/settings.h"
#include "platform/scene/world.h"

namespace Halvane {

void FlurryManager::Create() { Node::Create("FlurryManager")->Add<FlurryManager>(); }

Ref<FlurryManager> FlurryManager::instance() {
  if (!s_instance) Create();
  return s_instance;
}

void FlurryManager::OnWake() {
  // A duplicate removes its own node and leaves before it makes an agent, so no second session
  // starts.
  if (s_instance) return node()->Destroy();
  s_instance = this;
  node()->KeepAcrossScenes();
  // Kept in a member because each resume needs the key again.
  m_apiKey = platform::Settings::Get("analytics_api_key", "");
  m_flurryAgent = std::make_unique<FlurryAgentAndroid>();
  Forward(&FlurryAgent::OnStartSession, m_apiKey);
}

void FlurryManager::OnPause(bool paused) {
  paused ? Forward(&FlurryAgent::OnEndSession) : Forward(&FlurryAgent::OnStartSession, m_apiKey);
}

// Catches what derives from std::exception; anything else thrown passes through to the caller.
void FlurryManager::WithAgent(const std::function<void(FlurryAgent&)>& call) {
  try {
    if (m_flurryAgent) call(*m_flurryAgent);
  } catch (const std::exception& error) {
    platform::LogInfo(std::string("an analytics call was dropped: ") + error.what());
  }
}

FlurryManager::Status FlurryManager::LogEvent(const std::string& eventId, const OptionalParameters& parameters,
                                              std::optional<bool> timed) {
  // This value stands when there is no agent or the call throws.
  Status status = Status::None;
  WithAgent([&](FlurryAgent& agent) { status = static_cast<Status>(agent.LogEvent(eventId, parameters, timed)); });
  return status;
}

void FlurryManager::OnError(const std::string& errorId, const std::string& message, const std::exception& exception) {
  Forward(&FlurryAgent::OnError, errorId, message, exception);
}

void FlurryManager::OnError(const std::string& errorId, const std::string& message, const std::string& exception) {
  OnError(errorId, message, FlurryPluginException("uncaught exception ======\n" + exception + "\n======\n\n"));
}

void FlurryManager::SetCrashReporting(bool enabled) {
  m_enableErrorReceiver = enabled;
  UpdateRelay();
  Forward(&FlurryAgent::SetPulseEnabled, enabled);
}

void FlurryManager::UpdateRelay() {
  // Dropping the old listener first leaves none behind when the switch is off.
  m_relay.reset();
  if (!m_enableErrorReceiver) return;
  // Any thread may log, and the log carries no stack trace.
  m_relay.emplace([](platform::LogLevel level, std::string_view message) {
    if (level != platform::LogLevel::Error) return;
    // The text is copied because the view may not outlive the log call. The instance is looked up
    // again when the posted work runs, as it may be gone by then.
    platform::World::Post([text = std::string(message)] {
      if (s_instance) s_instance->OnError(text, "UncouhgtException ", std::string());
    });
  });
}

}  // namespace Halvane
