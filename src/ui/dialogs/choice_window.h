#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LabelToggle;

// A list of texts that lives inside a screen, outside the dialog manager. It has rows only while it is shown.
class ChoiceListWindow : public platform::Component {
 public:
  void SetSubTitle(const std::string& text);
  void setEnableScroll(bool on);
  void Add(const std::string& text);
  void Add(const std::vector<std::string>& texts);

  bool IsEnd() const { return !node()->active(); }
  bool IsCancel() const { return m_isCancel; }
  int GetSelectedIndex() const { return m_selectedIndex; }

  virtual void OnClickCloseBtn() = 0;
  void OnStep() override;

 protected:
  virtual Ref<Node> CreateRow(const std::string& text, int index) = 0;
  // Puts a new row at the list's end, shows the list from its top and fits its height to the rows.
  void AppendRow(const Ref<Node>& row);
  void Open();
  void RemoveRows();

  Ref<platform::ScrollView> e_ScrollRect;
  Ref<platform::Text> e_TextTitle, e_TextSubTitle;
  std::vector<Ref<Node>> m_panelList;
  int m_selectedIndex = 0;
  bool m_isCancel = false;
  float m_tallestList = -1;  // The list's height in the layout, the most its rows take.

  COMPONENT(ChoiceListWindow, FIELDS(e_ScrollRect, e_TextTitle, e_TextSubTitle), HANDLERS(OnClickCloseBtn))
};

// Closes as soon as a row is tapped.
class ChoiceWindow : public ChoiceListWindow {
 public:
  enum class TitleType { CLUB_NICKNAME, CLUB_PHRASE, WEB_CONTACT, NUM };

  void OpenWindow() { Open(); }
  void SetTitle(TitleType type);
  virtual void Select(int index);
  void OnClickCloseBtn() override;
  void Close() { closeWindow(); }

 protected:
  Ref<Node> CreateRow(const std::string& text, int index) override;
  void closeWindow();

  Ref<Node> e_ObjChoicePanel;

  COMPONENT(ChoiceWindow, FIELDS(e_ObjChoicePanel))
};

class ChoicePanel : public platform::Component {
 public:
  void SetName(const std::string& text);
  void SetWindow(const Ref<ChoiceWindow>& window, int index);

 protected:
  const Ref<platform::Text>& name_text() const { return e_TextName; }

 private:
  void OnClick();

  Ref<platform::Text> e_TextName;
  Ref<ChoiceWindow> m_window;
  int m_index = 0;

  COMPONENT(ChoicePanel, FIELDS(e_TextName), HANDLERS(OnClick))
};

// Reports through callbacks, and can stay open after a choice.
class CustomChoiceWindow : public ChoiceWindow {
 public:
  void Select(int index) override;
  void OnSelect(int index);
  void ForceClose();
  void SetForceCloseEnabled(bool enabled) { m_flagForceClose = enabled; }
  void SetSelectIndexCallback(std::function<void(int)> callback) { m_selectIndexCallback = std::move(callback); }

 private:
  bool m_flagForceClose = true;
  std::function<void(int)> m_selectIndexCallback;
  std::function<void()> m_closeCallback;

  COMPONENT(CustomChoiceWindow, HANDLERS(ForceClose))
};

// Its rows are toggles, and it closes with OK or Close.
class ChoiceOkWindow : public ChoiceListWindow {
 public:
  enum class ButtonType { OK, CLOSE, NUM };
  enum class TitleType {
    NATIONALITY,
    SEARCH_CATEGORY,
    COUTRY,
    CITY,
    HOMETOWN,
    SORT_CATEGORY,
    LAST_PLAY_TIME,
    CLUB_LEVEL,
    LANGUAGE,
    STANCE,
    SNS_DISPLAY,
    REFINE,
    NUM
  };
  using CloseCallback = std::function<void(ButtonType button, int index)>;

  void OpenWindow(CloseCallback callback);
  void SetTitle(TitleType type);
  void SetInfoText(const std::string& text);
  void Select(int index, bool play_sound);
  // Brings the selected row to the top.
  void SetScrollPosition();
  void OnClickOkBtn();
  void OnClickCloseBtn() override;

 private:
  Ref<Node> CreateRow(const std::string& text, int index) override;
  void closeWindow(ButtonType button);

  Ref<Node> e_ObjChoiceOkPanel;
  Ref<platform::Text> e_TextInfo;
  CloseCallback m_closeCallback;

  COMPONENT(ChoiceOkWindow, FIELDS(e_ObjChoiceOkPanel, e_TextInfo), HANDLERS(OnClickOkBtn))
};

class ChoiceOkPanel : public platform::Component {
 public:
  void SetName(const std::string& text);
  void SetWindow(const Ref<ChoiceOkWindow>& window, int index);
  void SetOn(bool on);

 private:
  void OnToggleValueChanged();

  Ref<platform::Text> e_TextName;
  Ref<platform::Toggle> e_Toggle;
  Ref<LabelToggle> e_LabelToggle;
  Ref<ChoiceOkWindow> m_window;
  int m_index = 0;

  COMPONENT(ChoiceOkPanel, FIELDS(e_TextName, e_Toggle, e_LabelToggle), HANDLERS(OnToggleValueChanged))
};
