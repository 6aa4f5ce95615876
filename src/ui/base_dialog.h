/*
 * Holds a paged dialog and a separate component that fits a window to its text. BaseDialog works
 * out its visible buttons from the message and the button type whenever either is set, so the two
 * may come in either order. The button handlers other than OK's go straight to Answer, while OK's
 * may turn the page first. DialogResizeManager shares no members with the dialog and measures its
 * text anew on each late step, so a changed text needs no call.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "ui/dialog.h"

// A message of one or more pages, with buttons and perhaps a text field.
class BaseDialog : public Dialog {
 public:
  // GetButton indexes its array of nodes by these values, so a new result goes before Kind and
  // needs its node at the same place there.
  MEMBER_ENUM(Result, Ok, Yes, No, Close, Left, Right, Ad, Kind);
  // From Ok on, the values are row numbers in the table of ButtonsOf, so both must keep the same
  // order. SystemNotSet and Kind have no row and stand for no buttons.
  MEMBER_ENUM(ButtonType, SystemNotSet = -1, Ok, OkClose, YesNo, YesNoClose, LeftRight, LeftRightClose, YesNoAd,
              YesNoAdClose, Kind);
  // None is before the start and after a closing answer, In lasts until the first step, Normal
  // takes input, and Out holds an answer not yet delivered.
  enum class Status { None, In, Normal, Out };

  static constexpr std::string_view CODE_NEW_PAGE = "#%$p#";

  void SetMessage(const std::string& message);
  // Replaces the shown text only; the pages stay as they are, so turning the page overwrites it.
  void SetMessageProcess(const std::string& message);
  const std::string& GetMessage() const { return pageMessage; }
  void SetButtonType(ButtonType type);
  // Without a text the title bar is hidden.
  void SetTitle(const std::optional<std::string>& text);
  void SetRichText(bool on);
  void SetAlignment(platform::TextAlign alignment);
  void SetOkButtonName(const std::string& name);
  void SetYesButtonName(const std::string& name);
  void SetButtonName(const std::string& left, const std::string& right);
  // For lessons: marks the right button, and switches the left and the close button off.
  void SetTapHere(bool on);
  void SetDisableInputField();
  // The limit counts UTF-16 bytes, two for each unit; 0 is none.
  void SetInputFieldParam(const std::string& defaultText, const std::string& placeholder, int limit);
  std::string GetInputText() const;
  // The dialog answers in its next step.
  void SetResult(Result result);
  // Throws std::runtime_error for Kind and for values outside the range of buttons.
  Ref<Node> GetButton(Result result) const;

  void OnButtonClickOk();
  void OnButtonClickYes() { Answer(Result::Yes); }
  void OnButtonClickNo() { Answer(Result::No); }
  void OnButtonClickClose() { Answer(Result::Close); }
  void OnButtonClickLeft() { Answer(Result::Left); }
  void OnButtonClickRight() { Answer(Result::Right); }
  void OnButtonClickAd() { Answer(Result::Ad); }

  void OnStart() override;
  void OnStep() override;

  std::string pageMessage;

 private:
  // Adding to page, rather than subtracting from size(), avoids an unsigned wrap while there are
  // no messages; that case counts as the last page.
  bool IsLastPage() const { return page + 1 >= messages.size(); }
  void Answer(Result result);
  void PressBack();
  void UpdateButtonType();
  std::string InputLimitText(const std::string& text) const;
  void InputValueChange();
  void InputEndEdit();

  Ref<Node> eButtonOk, eButtonClose, eButtonYes, eButtonNo, eButtonLeft, eButtonRight, eButtonAd;
  Ref<platform::Button> e_ButtonCloseButton, e_ButtonLeftButton;
  Ref<Node> e_ButtonRightTapHere;
  Ref<platform::InputField> eInputField;
  Ref<Node> eTitleBase;
  Ref<platform::Text> eTitle, eMessageText, eButtonOkText, eButtonYesText, eButtonLeftText, eButtonRightText;
  Ref<platform::ScrollBar> eScrollbar;

  std::vector<std::string> messages;
  size_t page = 0;
  ButtonType buttonType = ButtonType::SystemNotSet;
  int inputStringLen = 0;
  Result mResult = Result::Ok;
  bool m_isTapHere = false;
  Status state = Status::None;

  COMPONENT(BaseDialog,
            FIELDS(eButtonOk, eButtonClose, eButtonYes, eButtonNo, eButtonLeft, eButtonRight, eButtonAd,
                   e_ButtonCloseButton, e_ButtonLeftButton, e_ButtonRightTapHere, eInputField, eTitleBase, eTitle,
                   eMessageText, eButtonOkText, eButtonYesText, eButtonLeftText, eButtonRightText, eScrollbar),
            HANDLERS(OnButtonClickOk, OnButtonClickYes, OnButtonClickNo, OnButtonClickClose, OnButtonClickLeft,
                     OnButtonClickRight, OnButtonClickAd, InputValueChange, InputEndEdit))
};

// Fits a message window to its text: it grows up to a limit, and scrolls beyond that.
class DialogResizeManager : public platform::Component {
 public:
  static constexpr float TEXT_MARGIN_Y = 10;

  void AdjustMessageWindow();
  void OnLateStep() override { AdjustMessageWindow(); }

 private:
  Ref<Node> eDialog;
  Ref<platform::ScrollView> eScrollRect;
  Ref<platform::Text> eText;
  // The low width must not exceed the high one, or std::clamp has undefined behaviour.
  float eTextWidthLow = 590;
  float eTextWidthHigh = 1088;
  float eTextHeightLow = 86;
  float eTextHeightHigh = 400;

  COMPONENT(DialogResizeManager,
            FIELDS(eDialog, eScrollRect, eText, eTextWidthLow, eTextWidthHigh, eTextHeightLow, eTextHeightHigh))
};
