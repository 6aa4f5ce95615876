/*
 * Keeps a toggle, its label and a callback in step. Change sets the state from code and redraws
 * the label, while OnValueChange hears the toggle, reports the id and the state to the callback,
 * and redraws too. Both Init methods store the callback before they add the handler that uses it.
 */
#include "ui/controls/label_toggle.h"

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(LabelToggle);
REGISTER_COMPONENT(SelectToggle);
REGISTER_COMPONENT(ToggleButton);

using platform::Toggle;

Ref<Toggle> LabelToggle::m_toggle() const { return Get<Toggle>(); }

void LabelToggle::UpdateView() {
  if (!view) return;
  // An empty textId leaves the text alone, so a name that SelectToggle::Init has written stays.
  if (!textId.empty()) view->SetText(TextDataManager::Change(textId));
  if (m_toggle()) view->color = m_toggle()->is_on() ? m_onColor : m_offColor;
}

void SelectToggle::Init(int id, const std::string& name, std::string text, bool on, ValueChangeCallBack callback) {
  m_id = id;
  m_text = std::move(text);
  m_callback = std::move(callback);
  if (view) view->SetText(name);
  Change(on);
  m_toggle()->on_change.Add(Bind(&SelectToggle::OnValueChange));
}

void SelectToggle::Change(bool on) {
  if (!m_toggle()) return;
  m_toggle()->SetOn(on);
  m_toggle()->SetInteractable(!on);
  UpdateView();
}

bool SelectToggle::IsOn() const { return m_toggle() && m_toggle()->is_on(); }

void SelectToggle::OnValueChange(bool on) {
  if (m_callback) m_callback(m_id, on);
  // The toggle has changed by now, but Change is still needed to lock the row that went on, or
  // unlock the one that went off.
  Change(on);
  if (on) Sound::PlayDecideSE();
}

void ToggleButton::Init(int id, bool on, ValueChangeCallBack callback) {
  m_id = id;
  m_callback = std::move(callback);
  // Init can run again with another id and callback: the handlers are added once, and read the
  // current members when they fire.
  if (Get<Toggle>() && !std::exchange(m_setOnEvent, true)) {
    Get<Toggle>()->on_change.Add(Bind(&ToggleButton::OnValueChange));
    if (const auto trigger = Get<platform::PointerTrigger>())
      trigger->on_pointer_click.Add(Bind([this](const platform::PointerEvent&) { OnClick(); }));
  }
  Change(on);
}

void ToggleButton::Change(bool on) {
  if (const Ref<Toggle> toggle = Get<Toggle>()) toggle->SetOn(on);
  RefreshLabel();
}

void ToggleButton::OnValueChange(bool on) {
  if (m_callback) m_callback(m_id, on);
  RefreshLabel();
}

void ToggleButton::RefreshLabel() {
  if (const Ref<LabelToggle> label = node() ? Get<LabelToggle>() : nullptr) label->UpdateView();
}

void ToggleButton::OnClick() { Sound::PlayDecideSE(); }
