/*
 * Keeps stopwatches in static state: one for each tag in s_timer, and a single one, s_xtimer, with
 * a checkpoint. While s_xtimerTag is empty, checkpoints and ends of the single watch are ignored.
 */
#include "core/dev_tools/test_tool.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace {

// Never 0, which marks a stopped watch.
float Now() {
  // Set on the first call, one second back, so that readings begin at about 1.
  static const double start = platform::Clock::MonotonicSeconds() - 1;
  return static_cast<float>(platform::Clock::MonotonicSeconds() - start);
}

}  // namespace

std::map<std::string, TestTool::Watch> TestTool::s_timer;
TestTool::Watch TestTool::s_xtimer;

void TestTool::Watch::Start() {
  // Banks the time so far, so starting a running watch again loses nothing.
  m_fixedTime = NowTime();
  m_startTime = Now();
}

void TestTool::Watch::Stop() {
  // Has to come before m_startTime is cleared, since NowTime reads it.
  m_fixedTime = NowTime();
  m_startTime = 0;
}

float TestTool::Watch::NowTime() const { return m_fixedTime + (m_startTime == 0 ? 0 : Now() - m_startTime); }

void TestTool::CreateInstance() {
  if (s_instance) return;
  s_instance = Node::Create("TestTool")->Add<TestTool>();
  s_instance->node()->KeepAcrossScenes();
}

void TestTool::TimerStart(const std::string& tag) {
  CreateInstance();
  s_timer[tag].Reset();
  s_timer[tag].Start();
}

void TestTool::TimerEnd(const std::string& tag) {
  // Takes the watch out of s_timer as well; an unknown tag does nothing.
  if (auto timer = s_timer.extract(tag)) timer.mapped().Stop();
}

void TestTool::XTimerStart(const std::string& tag) {
  CreateInstance();
  s_xtimerTag = tag;
  s_xtimer.Reset();
  s_xtimer.Start();
  s_xtimerCheckpointTag.clear();
  s_xtimerCheckpointStartTime = 0;
}

void TestTool::XTimerCheckpoint(const std::string& tag) {
  if (s_xtimerTag.empty()) return;
  s_xtimerCheckpointTag = tag;
  s_xtimerCheckpointStartTime = s_xtimer.NowTime();
}

void TestTool::XTimerEnd() {
  if (s_xtimerTag.empty()) return;
  s_xtimer.Stop();
  s_xtimerTag.clear();
}

void TestTool::Log(std::string_view text) { platform::LogInfo(text); }
