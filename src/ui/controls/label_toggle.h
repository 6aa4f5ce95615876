#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Labels a toggle, and colours the label by its state.
class LabelToggle : public platform::Component {
 public:
  void UpdateView();
  void OnSetActive(bool active) { node()->SetActive(active); }
  Ref<platform::Toggle> m_toggle() const;
  void OnStart() override { UpdateView(); }

  Ref<platform::Text> view;
  std::string textId;
  Color m_offColor = Color::Named("muted");
  Color m_onColor = Color::Named("text");

  COMPONENT(LabelToggle, OPTIONAL(view, textId, m_offColor, m_onColor))
};

// A row of the selection window. The one that is on cannot be tapped off.
class SelectToggle : public LabelToggle {
 public:
  using ValueChangeCallBack = std::function<void(int id, bool on)>;

  virtual void Init(int id, const std::string& name, std::string text, bool on, ValueChangeCallBack callback);
  void Change(bool on);
  bool IsOn() const;
  const std::string& GetText() const { return m_text; }

  int m_id = -1;

 private:
  void OnValueChange(bool on);

  ValueChangeCallBack m_callback;
  std::string m_text;

  COMPONENT(SelectToggle)
};

// A toggle that reports with an id. A drag that starts on it scrolls the list around it, as on any toggle.
// With a PointerTrigger beside it, a tap plays the decide sound.
class ToggleButton : public platform::Component {
 public:
  using ValueChangeCallBack = std::function<void(int id, bool on)>;

  virtual void Init(int id, bool on, ValueChangeCallBack callback);
  void Change(bool on);

  int m_id = -1;

 private:
  void OnValueChange(bool on);
  void RefreshLabel();
  void OnClick();

  ValueChangeCallBack m_callback;
  bool m_setOnEvent = false;

  COMPONENT(ToggleButton, HANDLERS(OnClick))
};
