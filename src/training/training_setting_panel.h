/*
 * Holds the current choice and the lists of toggles, labels and text rows, which the owner
 * addresses by position. e_ToggleBtn and e_LabelToggle run in parallel, while the rows of
 * e_TextBaseObj are counted on their own.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LabelToggle;

// A choice among a few toggles, one at a time, with a sub-title and rows of "title: number" below them.
class TrainingSettingPanel : public platform::Component {
 public:
  void SetSubTitle(const std::string& text);
  void ClickToggleButton(int ofs);
  // -1 switches every toggle off.
  void UpdateToggleStatus(int selectofs);
  // Sets one toggle's state and leaves m_SelectToggle alone; a change of choice goes through
  // UpdateToggleStatus.
  void SetToggleControl(int ofs, bool on);
  int GetSelectToggle() const { return m_SelectToggle; }
  void SetToggleText(int ofs, const std::string& text);
  void SwitchToggleButton(bool enable);
  void SetToggleDisp(int ofs, bool shown);
  void SetTextBaseDisp(int ofs, bool shown);
  void SetTextBaseTitleText(int ofs, const std::string& text);
  void SetTextBaseColonText(int ofs, const std::string& text);
  void SetTextBaseNumText(int ofs, const std::string& text);
  void SetTextBaseNumColor(int ofs, const Color& color);

  std::vector<Ref<platform::Toggle>> e_ToggleBtn;
  std::vector<Ref<LabelToggle>> e_LabelToggle;
  std::vector<Ref<Node>> e_TextBaseObj;
  Ref<platform::CanvasGroup> e_CanvasGroup;
  Ref<platform::Text> e_SubTitle;

 private:
  Ref<platform::Text> RowText(int ofs, std::string_view child) const;

  // -1 while nothing is chosen.
  int m_SelectToggle = -1;
  // Raised while UpdateToggleStatus switches the toggles, so that ClickToggleButton ignores their
  // reports.
  bool m_is_toggle = false;

  COMPONENT(TrainingSettingPanel, OPTIONAL(e_ToggleBtn, e_LabelToggle, e_TextBaseObj, e_CanvasGroup, e_SubTitle),
            HANDLERS(ClickToggleButton))
};
