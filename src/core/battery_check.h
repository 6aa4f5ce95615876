/*
 * Declares a panel component that clears a list of report lines, at start and on a click, and
 * switches the frame rate on another.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/native_utility.h"
#include "platform/scene/component.h"

// A test panel for comparing the battery's drain at two frame rates.
class BatteryCheck : public platform::Component {
 public:
  void OnClickResetButton() { mReportLogs.clear(); }
  void OnClickFpsButton();

  void OnWake() override;
  void OnStart() override { mReportLogs.clear(); }

  std::vector<std::string> mReportLogs;

 private:
  // Empty until OnWake constructs and initialises it, so it must not be dereferenced earlier.
  std::optional<PluginProject> m_pluginObject;
  Ref<Node> ReportText;
  Ref<Node> MemoryText;
  Ref<Node> FpsText;
  Ref<Node> e_CanvasObj;

  COMPONENT(BatteryCheck, OPTIONAL(ReportText, MemoryText, FpsText, e_CanvasObj),
            HANDLERS(OnClickResetButton, OnClickFpsButton))
};
