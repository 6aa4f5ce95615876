#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

// Stopwatches on real time, to be read in a debugger.
class TestTool : public platform::Component {
 public:
  class Watch {
   public:
    void Start();
    void Stop();
    float NowTime() const;
    void Reset() { m_startTime = m_fixedTime = 0; }

   private:
    float m_startTime = 0;  // 0 while it is stopped.
    float m_fixedTime = 0;
  };

  static void CreateInstance();
  static void TimerStart(const std::string& tag);
  static void TimerEnd(const std::string& tag);
  // One watch with checkpoints.
  static void XTimerStart(const std::string& tag);
  static void XTimerCheckpoint(const std::string& tag);
  static void XTimerEnd();
  static void Log(std::string_view text);
  // A place for a breakpoint.
  static void Pause() {}

 private:
  static inline Ref<TestTool> s_instance;
  static std::map<std::string, Watch> s_timer;
  static Watch s_xtimer;
  static inline std::string s_xtimerTag;
  static inline std::string s_xtimerCheckpointTag;
  static inline float s_xtimerCheckpointStartTime = 0;
};
