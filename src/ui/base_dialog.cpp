/*
 * Shows a message page by page and turns a button press, the back key or a direct SetResult into
 * an answer. SetMessage splits the text, and the current page and the button type together decide
 * which buttons show. An answer is only recorded when it is given; OnStep delivers it through
 * Finish, as state moves from None through In and Normal to Out.
 */
#include "ui/base_dialog.h"

#include <algorithm>

#include "core/sound.h"
#include "masterdata/language_data.h"
#include "platform/base/text.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(BaseDialog);
REGISTER_COMPONENT(DialogResizeManager);

namespace {

std::vector<BaseDialog::Result> ButtonsOf(BaseDialog::ButtonType type) {
  using enum BaseDialog::Result;
  static const std::vector<BaseDialog::Result> kButtons[] = {
      {Ok},          {Ok, Close},          {Yes, No},     {Yes, No, Close},
      {Left, Right}, {Left, Right, Close}, {Yes, No, Ad}, {Yes, No, Ad, Close}};
  // SystemNotSet is -1, which becomes a huge size_t here, so it fails the range test just as Kind
  // does and yields no buttons.
  const auto index = static_cast<size_t>(type);
  return index < std::size(kButtons) ? kButtons[index] : std::vector<BaseDialog::Result>();
}

}  // namespace

void BaseDialog::SetMessage(const std::string& message) {
  messages.clear();
  // The separator is five characters long: with it between "a" and "b", the first pass takes one
  // character from 0, and the second starts at 6 and takes the rest. An empty message still gives
  // one empty page, so messages[0] exists.
  for (size_t start = 0, end = 0; end != message.npos; start = end + CODE_NEW_PAGE.size()) {
    end = message.find(CODE_NEW_PAGE, start);
    messages.push_back(message.substr(start, end - start));
  }
  SetMessageProcess(messages[page = 0]);
  UpdateButtonType();
}

void BaseDialog::SetMessageProcess(const std::string& message) {
  eMessageText->SetText(pageMessage = message);
  eScrollbar->SetValue(1);
}

void BaseDialog::SetButtonType(ButtonType type) {
  buttonType = type;
  UpdateButtonType();
}

void BaseDialog::UpdateButtonType() {
  // Pages before the last offer only OK, which turns the page.
  const std::vector<Result> shown = ButtonsOf(IsLastPage() ? buttonType : ButtonType::Ok);
  for (const Result button : platform::EnumValues<Result>()) {
    if (button != Result::Kind) GetButton(button)->SetActive(std::ranges::count(shown, button) > 0);
  }
  // The tap-here mark points at the right-hand button of those shown (the first of its type): OK, Yes or Right.
  if (const Ref<Node> right = shown.empty() ? nullptr : GetButton(shown.front());
      right && e_ButtonRightTapHere && e_ButtonRightTapHere->parent() != right)
    e_ButtonRightTapHere->SetParent(right);
}

void BaseDialog::SetTitle(const std::optional<std::string>& text) {
  eTitleBase->SetActive(text.has_value());
  eTitle->SetText(text.value_or(""));
}

void BaseDialog::SetRichText(bool on) { eMessageText->rich = on; }
void BaseDialog::SetAlignment(platform::TextAlign alignment) { eMessageText->align = alignment; }
void BaseDialog::SetOkButtonName(const std::string& name) { eButtonOkText->SetText(name); }
void BaseDialog::SetYesButtonName(const std::string& name) { eButtonYesText->SetText(name); }

void BaseDialog::SetButtonName(const std::string& left, const std::string& right) {
  eButtonLeftText->SetText(left);
  eButtonRightText->SetText(right);
}

void BaseDialog::SetTapHere(bool on) {
  m_isTapHere = on;
  e_ButtonRightTapHere->SetActive(on);
  e_ButtonLeftButton->SetInteractable(!on);
  e_ButtonCloseButton->SetInteractable(!on);
}

void BaseDialog::SetDisableInputField() { eInputField->node()->SetActive(false); }

void BaseDialog::SetInputFieldParam(const std::string& defaultText, const std::string& placeholder, int limit) {
  eInputField->node()->SetActive(true);
  eInputField->SetTextSilently(defaultText);
  eInputField->placeholder->SetText(placeholder);
  inputStringLen = limit;
}

std::string BaseDialog::GetInputText() const { return eInputField->text(); }

std::string BaseDialog::InputLimitText(const std::string& text) const {
  const std::string plain = LanguageDataManager::Return4byteStringDelete(text);
  // A limit of 10 or 11 allows 5 units. The text is measured after Return4byteStringDelete, which
  // runs even without a limit.
  const int units = inputStringLen / 2;
  return inputStringLen > 0 && platform::Utf16Length(plain) > units ? platform::Utf16Substring(plain, 0, units) : plain;
}

void BaseDialog::InputValueChange() { eInputField->SetTextSilently(InputLimitText(GetInputText())); }

void BaseDialog::InputEndEdit() {
  // Line breaks go after the cut, so they use up the limit: at a limit of 4, "a", a break and "b"
  // are cut to "a" and the break, which leaves "a".
  eInputField->SetTextSilently(platform::Replace(InputLimitText(GetInputText()), "\n", ""));
}

void BaseDialog::SetResult(Result result) {
  mResult = result;
  state = Status::Out;
}

Ref<Node> BaseDialog::GetButton(Result result) const {
  if (result < Result::Ok || result >= Result::Kind)
    throw std::runtime_error("wrong button idnt=" + platform::EnumName(result));
  return std::array{
      eButtonOk, eButtonYes, eButtonNo, eButtonClose, eButtonLeft, eButtonRight, eButtonAd}[static_cast<int>(result)];
}

void BaseDialog::OnButtonClickOk() {
  // With three pages, two presses turn the page and the third answers.
  if (IsLastPage() || state != Status::Normal) return Answer(Result::Ok);
  Sound::PlayDecideSE();
  SetMessageProcess(messages[++page]);
  UpdateButtonType();
}

void BaseDialog::Answer(Result result) {
  // The first answer sets Out, so a second press before the next step is dropped.
  if (state != Status::Normal) return;
  result == Result::No || result == Result::Close ? Sound::PlayCancelSE() : Sound::PlayDecideSE();
  SetResult(result);
}

// By the dialog's own buttons, whatever page is showing.
void BaseDialog::PressBack() {
  const std::vector<Result> buttons = ButtonsOf(buttonType);
  // Close is preferred to No, so YesNoClose closes. A YesNo dialog answers No even from its first
  // page, while an Ok dialog turns the page as its button does. LeftRight has neither, so the key
  // does nothing.
  if (std::ranges::count(buttons, Result::Close)) return OnButtonClickClose();
  if (std::ranges::count(buttons, Result::No)) return OnButtonClickNo();
  if (buttonType == ButtonType::Ok) OnButtonClickOk();
}

void BaseDialog::OnStart() {
  Dialog::OnStart();
  // A result set before the start has already put the state to Out, which is kept so that the
  // first step delivers it.
  if (state == Status::None) state = Status::In;
}

void BaseDialog::OnStep() {
  if (state == Status::In) {
    state = Status::Normal;
  } else if (state == Status::Normal && !m_isTapHere) {
    OnBackKey([this] { PressBack(); });
  } else if (state == Status::Out) {
    state = Status::None;
    Finish(static_cast<int>(mResult));
    // A dialog that stays open can be answered again; otherwise the state remains None, where
    // Answer ignores presses.
    if (!mIsClose) state = Status::Normal;
  }
}

// The window's height follows from its column.
void DialogResizeManager::AdjustMessageWindow() {
  // With the default limits a preferred width of 700.3 gives 702, and one of 300 gives 590. The
  // height depends on where the lines wrap, so the width must be settled first.
  const float width = std::clamp(std::ceil(eText->PreferredWidth()) + 1, eTextWidthLow, eTextWidthHigh);
  const float height = std::max(eText->PreferredHeight(width) + TEXT_MARGIN_Y, eTextHeightLow);
  eDialog->SetWidth(width + eDialog->Get<platform::LayoutGroup>()->padding.Total().x);
  // By default, a text 500 high becomes 510 with the margin: the view stops at 400, the content
  // keeps 510, and scrolling is turned on.
  eScrollRect->node()->SetHeight(std::min(height, eTextHeightHigh));
  eScrollRect->content->SetHeight(height);
  eScrollRect->vertical = height > eTextHeightHigh;
}
