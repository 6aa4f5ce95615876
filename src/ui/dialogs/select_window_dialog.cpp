/*
 * Shows a scrolling list in which turning one row on turns the others off, and reports the button
 * pressed. The rows call back into SetToggleType, which finds them by id and updates the text
 * shown for the one that is on. The button handlers store a result and move the state to Out, and
 * the next OnStep hands that result to Finish. The title type has to be set before the rows, since
 * adding the row that is on may retitle a language list.
 */
#include "ui/dialogs/select_window_dialog.h"

#include "core/scene_changer.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/scroll_utility.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SelectWindowDialog);
REGISTER_DIALOG_KIND(SelectWindow, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");
REGISTER_RAISED_DIALOG_KIND(SelectWindow, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace {

void ShowIfAny(const Ref<platform::Text>& label, const std::string& text) {
  label->SetText(text);
  label->node()->SetActive(!text.empty());
}

}  // namespace

void SelectWindowDialog::SetButtonType(ButtonType type) {
  buttonType = type;
  UpdateButtonType();
}

void SelectWindowDialog::UpdateButtonType() {
  eButtonOk->SetActive(buttonType == ButtonType::Ok || buttonType == ButtonType::OkClose);
  eButtonClose->SetActive(buttonType == ButtonType::OkClose);
}

void SelectWindowDialog::SetTitleType(TitleType type, const std::optional<std::string>& title,
                                      const std::optional<std::string>& subtitle) {
  // The map is built once and holds keys, so each call looks its texts up afresh. Language is
  // absent because setLanguageText titles that list. For Free, a missing title or subtitle leaves
  // its label as it is, while an empty subtitle hides the label.
  static const std::map<TitleType, std::pair<const char*, const char*>> kTitles = {
      {TitleType::Nationality, {"MSG_REGIONSELECT_T_TITLE", "MSG_REGIONSELECT_T_002"}},
      {TitleType::City, {"MSG_DIVSELECT_T_01", "MSG_DIVSELECT_T_03"}},
      {TitleType::Hometown, {"MSG_DIVSELECT_T_05", "MSG_DIVSELECT_T_07"}},
      {TitleType::DeviceChangeSelect, {"MSG_LANGUAGE_T_TITLE", "MSG_LANGUAGE_T_SUBTITLE"}}};
  mTitleType = type;
  if (const auto keys = kTitles.find(type); keys != kTitles.end()) {
    eTitleText->SetText(TextDataManager::ChangeLanguage(keys->second.first));
    ShowIfAny(eLanguageTitleText, TextDataManager::ChangeLanguage(keys->second.second));
  } else if (type == TitleType::Free) {
    if (title) eTitleText->SetText(*title);
    if (subtitle) ShowIfAny(eLanguageTitleText, *subtitle);
  }
}

// The language list is titled in the language of the row that is on.
void SelectWindowDialog::setLanguageText(const std::string& text, const std::string& language_code) {
  ShowIfAny(eLanguageText, text);
  // A row without a code keeps the titles already there; the code "en" picks the key
  // MSG_LANGUAGE_T_TITLE_EN.
  if (mTitleType != TitleType::Language || language_code.empty()) return;
  eTitleText->SetText(TextDataManager::ChangeLanguage("MSG_LANGUAGE_T_TITLE_" + platform::ToUpper(language_code)));
  ShowIfAny(eLanguageTitleText,
            TextDataManager::ChangeLanguage("MSG_LANGUAGE_T_SUBTITLE_" + platform::ToUpper(language_code)));
}

void SelectWindowDialog::AddObjectParam(const DataParam& param, bool on) {
  AddObject(ePrefab->Clone(eScroll->content), param, on);
}

void SelectWindowDialog::AddObject(const Ref<Node>& object, const DataParam& param, bool on) {
  if (!object) return;
  // Rows are told apart by id alone, so SetToggleType could not switch between two that share one.
  // The exception comes before the row enters objectList.
  if (!mLanguageCodes.emplace(param.id, param.language_code).second)
    throw std::runtime_error("two rows have the id " + std::to_string(param.id));
  object->SetParent(eScroll->content);
  objectList.emplace_back(object->Get<SelectToggle>())
      ->Init(param.id, param.name, param.text, on, Bind(&SelectWindowDialog::SetToggleType));
  if (on) setLanguageText(param.text, param.language_code);
}

void SelectWindowDialog::SetToggleType(int id, bool on) {
  // Only a row going on matters. Should Change(false) below report back here, this return ends it,
  // and the rows do not go on switching each other.
  if (!on) return;
  for (const Ref<SelectToggle>& row : objectList)
    row->m_id == id ? setLanguageText(row->GetText(), mLanguageCodes[id]) : row->Change(false);
}

// The 0 for no row looks the same as a row whose id is 0. SearchDialog numbers its rows from 0, so
// there it means the first choice.
int SelectWindowDialog::GetToggleId() const {
  for (const Ref<SelectToggle>& row : objectList) {
    if (row->IsOn()) return row->m_id;
  }
  return 0;
}

Ref<Node> SelectWindowDialog::GetButton(Result result) const {
  if (result != Result::Ok && result != Result::Close)
    throw std::runtime_error("wrong button idnt=" + platform::EnumName(result));
  return result == Result::Ok ? eButtonOk : eButtonClose;
}

void SelectWindowDialog::SetResult(Result result) {
  mResult = result;
  state = Status::Out;
}

void SelectWindowDialog::OnButtonClickOk() {
  Sound::PlayDecideSE();
  SetResult(Result::Ok);
}

void SelectWindowDialog::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(Result::Close);
}

void SelectWindowDialog::OnBackButton() {
  Sound::PlayCancelSE();
  SetResult(Result::Back);
  SetClose(false);
}

void SelectWindowDialog::OnStart() {
  Dialog::OnStart();
  state = Status::In;
  // The layout's height is the most the list takes; two languages need less.
  FitListHeight(*eScroll, eScroll->node()->size().y);
  // Scrolling comes after the fitting, because the height of the list decides how far it can
  // scroll.
  for (const Ref<SelectToggle>& row : objectList) {
    if (row->IsOn()) ScrollRowToTop(*eScroll, *row->node());
  }
}

void SelectWindowDialog::OnStep() {
  if (state == Status::In) {
    state = Status::Normal;
  } else if (state == Status::Normal) {
    OnBackKey([this] {
      // At most one of the two acts. OkClose answers as its close button does; a window with Ok
      // alone answers Back, and only in the title scene.
      if (buttonType == ButtonType::OkClose) OnButtonClickClose();
      if (buttonType == ButtonType::Ok && SceneChanger::Instance()->GetNowScene() == SceneName::TITLE) OnBackButton();
    });
  } else if (state == Status::Out) {
    Finish(static_cast<int>(mResult));
    // The exchange reads mIsClose and sets it back to true, so staying open has to be asked for
    // with each answer. After Back the window returns to Normal and reads the back key again;
    // otherwise it ends in None.
    state = std::exchange(mIsClose, true) ? Status::None : Status::Normal;
  }
}

Ref<Node> DialogManager::CallSelectDialog(const std::vector<SelectWindowDialog::DataParam>& param, int no,
                                          SelectWindowDialog::TitleType type, SelectWindowDialog::ButtonType buttonType,
                                          Dialog::Callback callback, bool is_priority_up, const OptionalText& title,
                                          const OptionalText& sub_title) {
  RequireFree(CallType::SelectWindow);
  m_isPriorityUp = is_priority_up;
  const Ref<SelectWindowDialog> dialog =
      CreateDialog<SelectWindowDialog>(CallType::SelectWindow, "Common/Dialog/SelectWindow");
  dialog->SetButtonType(buttonType);
  dialog->SetTitleType(type, title, sub_title);
  // An index outside the list, such as -1, leaves every row off.
  for (int i = 0; i < std::ssize(param); ++i) dialog->AddObjectParam(param[i], i == no);
  return StartDialog(CallType::SelectWindow, dialog, std::move(callback));
}
