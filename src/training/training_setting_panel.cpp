/*
 * Keeps a group of toggles to one choice and fills the texts around them. A toggle's report enters
 * at ClickToggleButton, which passes a real choice to UpdateToggleStatus; that records it and sets
 * the shown toggles through SetToggleControl, with m_is_toggle raised meanwhile so that their own
 * reports are ignored. Lookups by a caller's index go through At, which gives null for an index
 * outside the list.
 */
#include "training/training_setting_panel.h"

#include "core/sound.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/controls/label_toggle.h"

REGISTER_COMPONENT(TrainingSettingPanel);

namespace {

template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int ofs) {
  return ofs >= 0 && ofs < static_cast<int>(list.size()) ? list[static_cast<size_t>(ofs)] : nullptr;
}

}  // namespace

void TrainingSettingPanel::SetSubTitle(const std::string& text) { platform::SetText(e_SubTitle, text); }

void TrainingSettingPanel::ClickToggleButton(int ofs) {
  // The one that a choice switches off reports too: only the one switched on is the choice.
  const auto toggle = At(e_ToggleBtn, ofs);
  if (m_is_toggle || (toggle && !toggle->is_on())) return;
  UpdateToggleStatus(ofs);
  // Only a choice made by tapping sounds; a direct call of UpdateToggleStatus is silent.
  Sound::PlayDecideSE();
}

void TrainingSettingPanel::UpdateToggleStatus(int selectofs) {
  m_SelectToggle = selectofs;
  // The toggles report their own switching: those reports are not choices.
  m_is_toggle = true;
  for (int ofs = 0; ofs < static_cast<int>(e_ToggleBtn.size()); ++ofs) {
    const auto toggle = e_ToggleBtn[static_cast<size_t>(ofs)];
    // Hidden toggles keep their old state, so one shown later needs another UpdateToggleStatus to
    // match the choice.
    if (!toggle || !toggle->node()->active()) continue;
    // One that the group switched off already must still become tappable again.
    SetToggleControl(ofs, ofs == selectofs);
  }
  m_is_toggle = false;
}

void TrainingSettingPanel::SetToggleControl(int ofs, bool on) {
  const auto toggle = At(e_ToggleBtn, ofs);
  const auto label = At(e_LabelToggle, ofs);
  // Needs the toggle and its label at the same index; with one missing, neither is changed.
  if (!toggle || !label) return;
  // The chosen one cannot be tapped off.
  toggle->SetOn(on);
  toggle->SetInteractable(!on);
  // Comes last, once the toggle has its new state.
  label->UpdateView();
}

void TrainingSettingPanel::SetToggleText(int ofs, const std::string& text) {
  if (const auto label = At(e_LabelToggle, ofs)) platform::SetText(label->view, text);
}

void TrainingSettingPanel::SwitchToggleButton(bool enable) {
  if (e_CanvasGroup) e_CanvasGroup->blocks_hits = enable;
}

void TrainingSettingPanel::SetToggleDisp(int ofs, bool shown) {
  if (const auto toggle = At(e_ToggleBtn, ofs)) toggle->node()->SetActive(shown);
}

void TrainingSettingPanel::SetTextBaseDisp(int ofs, bool shown) {
  if (const auto row = At(e_TextBaseObj, ofs)) row->SetActive(shown);
}

// Looks the child up by name on each call, so a row's children must be named exactly "Title",
// "colon" and "Num". Null when the row, the child or its text is missing.
Ref<platform::Text> TrainingSettingPanel::RowText(int ofs, std::string_view child) const {
  const auto row = At(e_TextBaseObj, ofs);
  const Ref<Node> found = row ? row->Find(child) : nullptr;
  return found ? found->Get<platform::Text>() : nullptr;
}

void TrainingSettingPanel::SetTextBaseTitleText(int ofs, const std::string& text) {
  platform::SetText(RowText(ofs, "Title"), text);
}

void TrainingSettingPanel::SetTextBaseColonText(int ofs, const std::string& text) {
  platform::SetText(RowText(ofs, "colon"), text);
}

void TrainingSettingPanel::SetTextBaseNumText(int ofs, const std::string& text) {
  platform::SetText(RowText(ofs, "Num"), text);
}

void TrainingSettingPanel::SetTextBaseNumColor(int ofs, const Color& color) {
  if (const auto label = RowText(ofs, "Num")) label->color = color;
}
