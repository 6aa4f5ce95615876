/*
 * Declares the selection window together with the row data and the enums that its openers pass in.
 * Rows go in through AddObjectParam, a press sets mResult and Status::Out, and OnStep carries that
 * to the opener, which can then ask GetToggleId for the row.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialog.h"

class SelectToggle;

struct SelectWindowDialogDataParam {
  // Has to differ from the id of every other row; AddObject throws on a duplicate.
  int id = 0;
  std::string name;
  std::string text;  // Shown while the row is on.
  // Picks the titles of a language list; an empty code leaves them unchanged.
  std::string language_code;
};
enum class SelectWindowDialogButtonType { SystemNotSet = -1, Ok, OkClose, Kind };
enum class SelectWindowDialogTitleType { Language, Nationality, City, Hometown, DeviceChangeSelect, Free, Num };

// A scrolling list of which one row is on. The opener's callback reads GetToggleId.
class SelectWindowDialog : public Dialog {
 public:
  using DataParam = SelectWindowDialogDataParam;
  // After Back the window stays open.
  MEMBER_ENUM(Result, Ok, Close, Back, Kind);
  using ButtonType = SelectWindowDialogButtonType;
  using TitleType = SelectWindowDialogTitleType;

  void SetButtonType(ButtonType type);
  void UpdateButtonType();
  void SetTitleType(TitleType type, const std::optional<std::string>& title,
                    const std::optional<std::string>& subtitle);
  void AddObjectParam(const DataParam& param, bool on);
  void AddObject(const Ref<Node>& object, const DataParam& param, bool on);
  // 0 when no row is on.
  int GetToggleId() const;
  Ref<Node> GetButton(Result result) const;
  void SetResult(Result result);

  void OnStart() override;
  void OnStep() override;

 private:
  // In lasts one step, Normal reads the back key, Out delivers mResult, and None does nothing.
  enum class Status { None, In, Normal, Out };

  void OnButtonClickOk();
  void OnButtonClickClose();
  void OnBackButton();
  void SetToggleType(int id, bool on);
  void setLanguageText(const std::string& text, const std::string& language_code);

  Ref<Node> eButtonOk, eButtonClose, ePrefab;
  Ref<platform::ScrollView> eScroll;
  Ref<platform::Text> eTitleText, eLanguageText, eLanguageTitleText;
  // While this is SystemNotSet, UpdateButtonType hides both buttons.
  ButtonType buttonType = ButtonType::SystemNotSet;
  TitleType mTitleType = TitleType::Num;
  Result mResult = Result::Ok;
  Status state = Status::None;
  std::vector<Ref<SelectToggle>> objectList;
  // Holds one code for each row id, empty codes included, which is how AddObject notices a
  // duplicate.
  std::map<int, std::string> mLanguageCodes;

  COMPONENT(SelectWindowDialog,
            FIELDS(eButtonOk, eButtonClose, ePrefab, eScroll, eTitleText, eLanguageText, eLanguageTitleText),
            HANDLERS(OnButtonClickOk, OnButtonClickClose))
};
