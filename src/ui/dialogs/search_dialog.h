#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/dialog.h"
#include "ui/dialogs/friend_list_settings.h"
#include "ui/dialogs/search_tree.h"

// Composes a search: a category, then up to three more choices or a typed word.
class SearchDialog : public Dialog {
 public:
  using SearchClass = ::SearchClass;
  using SearchTopClass = ::SearchTopClass;
  using DataMode = SearchClass::DataMode;
  enum class Result { OK, CLOSE };
  enum class SearchCategory { INVITATION_ID, CLUB_NAME, CLUB_LEVEL, HOME_TOWN, NATIONALITY, NUM };
  static constexpr int SETTING_MAX = 4;

  void SetParam(SearchTopClass param) { m_searchTopClass = std::move(param); }
  void SetTitle(const std::string& text);
  void SetInfoText(const std::string& text);
  void SetDecideButtonText(const std::string& text);
  // Back to the first entry of every level, and no word.
  void SetMode();
  void SetIsEmptyClose(bool allowed) { m_isEmptyClose = allowed; }
  // Closing asks first once a choice has changed.
  void SetCloseMessage();
  void SetActive(bool active);

  // For a level without an entry: -1, nothing and null.
  int GetParamIdResult(int level) const;
  std::optional<std::string> GetParamIdResult2Text(int level) const;
  const SearchClass* GetSelectParamResult(int level) const;
  std::string GetParamTextResult() const;
  bool IsEndSetting() const { return m_state == State::DECIDED || m_state == State::CANCELED; }
  bool IsDecided() const { return m_state == State::DECIDED; }
  // The choices as settings of the friend list, for a tree whose categories stand in the order of SearchCategory.
  void GetResultSearch(FriendList::SearchSetting& search) const;

  void OnStep() override;

 private:
  enum class State { NONE, SELECT_START, SELECT_WAIT, DECIDED, CANCELED };

  const std::vector<SearchClass>* ChoicesAt(int level) const;
  void RefreshFrom(int level);
  void OpenWindow();
  void OnWindowAnswer(Ref<Dialog> window, int result);
  void OnClickButtonSelect(int level);
  void OnClickOK();
  void OnClickClose();
  void OnInputTextEnd(int level);

  Ref<platform::Text> e_TextTitle, e_TextInfo, e_TextDecideButton;
  std::array<Ref<platform::InputField>, SETTING_MAX> e_InputField;
  std::array<Ref<platform::Button>, SETTING_MAX> e_ButtonSelect;
  std::array<Ref<platform::Text>, SETTING_MAX> e_TextButtonSelect;

  SearchTopClass m_searchTopClass;
  std::array<size_t, SETTING_MAX> m_searchSelectIndex{};
  State m_state = State::NONE;
  int m_settingNo = 0;  // The level whose window is open.
  bool m_isEmptyClose = true;
  bool m_isSetParam = false;
  bool m_isCloseMessage = false;

  COMPONENT(SearchDialog,
            FIELDS(e_TextTitle, e_TextInfo, e_TextDecideButton, e_InputField, e_ButtonSelect, e_TextButtonSelect),
            HANDLERS(OnClickButtonSelect, OnClickOK, OnClickClose, OnInputTextEnd))
};
