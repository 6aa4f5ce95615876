/*
 * Keeps one manager component per T alive across scenes and starts the attribution library from
 * values that T supplies. T passes itself as the template argument and fills in the pure virtual
 * getters. s_Instance creates the component on first use, OnWake registers it, and Init must then
 * be called to start the library.
 */
#pragma once

#include <string>

#include "platform/device/reporting.h"
#include "platform/scene/component.h"
#include "services/tracking_manager.h"

// Configures and starts the attribution library for the game's own manager T.
template <class T>
class AdjustManager : public platform::Component, public TrackingServices::ITrackingEventDelegate {
 public:
  static Ref<T> s_Instance() {
    // The instance returned is the one that OnWake stores while the component is being added.
    if (!s_instance) Node::Create("AdjustManager")->Add<T>();
    return s_instance;
  }

  bool IsInited() const override { return m_isInited; }

  void Init() override {
    Attribution::Config config{.app_token = getAppToken(),
                               .environment = getEnvironment(),
                               .allow_suppress_log_level = getLogLevel() == Attribution::LogLevel::Suppress,
                               .log_level = getLogLevel()};
    // Runs after the fields are filled, so T can still change them before Start reads the config.
    setDebugLog(config);
    Attribution::Start(config);
    m_isInited = true;
  }

  void OnWake() override {
    if (s_instance) return node()->Destroy();
    s_instance = static_cast<T*>(this);
    node()->KeepAcrossScenes();
  }

 protected:
  using Attribution = platform::Attribution;

  virtual std::string getAppToken() const = 0;
  virtual Attribution::Environment getEnvironment() const = 0;
  virtual Attribution::LogLevel getLogLevel() const = 0;
  virtual void setDebugLog(Attribution::Config& config) const = 0;

 private:
  static inline Ref<T> s_instance;

  bool m_isInited = false;
};
