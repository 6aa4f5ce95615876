// The window in which the player sets a club search, or the order and nationality filter of a list of clubs, before
// the friend list fetches or re-sorts it. The last decided settings are remembered for the whole run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class ChoiceOkWindow;

namespace FriendList {

struct SearchSetting;
struct SortSetting;
struct FilterSetting;

// The owner calls SetMode and then polls IsEndSetting(), because the window reports its end
// through m_state and takes no callback. IsDecided() then tells an accepted choice from a
// cancelled one, and the GetResult methods and GetSnsResult methods hand the choice over.
class FriendSearchSet : public platform::Component {
 public:
  enum class State {
    NONE,
    SELECT_0_START,
    SELECT_0_WAIT,
    SELECT_1_START,
    SELECT_1_WAIT,
    SELECT_2_START,
    SELECT_2_WAIT,
    SELECT_3_START,
    SELECT_3_WAIT,
    SELECT_SNS_START,
    SELECT_SNS_WAIT,
    SELECT_SNS_0_START,
    SELECT_SNS_1_START,
    SELECT_SNS_2_START,
    SELECT_SNS_3_START,
    DECIDED,
    CANCELED,
    NUM
  };
  // NUM doubles as the value of m_mode and m_type before SetMode has been called, so it has to be
  // expected wherever either is read.
  enum class Mode { SEARCH, SORT, SNS_SORT, NUM };
  enum class Type { FRIEND, FRIENDLY_MATCH, TRADE, NUM };
  enum class SearchCategory { INVITATION_ID, CLUB_NAME, CLUB_LEVEL, HOME_TOWN, NATIONALITY, NUM };
  enum class SortCategory { SORT_LAST_PLAY_TIME, FILTER_NATIONALITY, SORT_CLUB_LV, NUM };
  // The number of selection rows, one for each of the handlers OnClickButtonSelect0 to 3. Both
  // index arrays have this size, so a row used with Indexes() must lie between 0 and 3.
  static constexpr int SETTING_MAX = 4;

  void SetMode(Mode mode, Type type);
  void SetActive(bool active);
  // True for both ways of ending, so a caller that acts on the result must ask IsDecided() as
  // well.
  bool IsEndSetting() const { return m_state == State::DECIDED || m_state == State::CANCELED; }
  bool IsDecided() const { return m_state == State::DECIDED; }
  void GetResultSearch(SearchSetting* setting) const;
  void GetResultSort(SortSetting* sort, FilterSetting* filter) const;
  int GetSnsResultSortType() const;
  int GetSnsResultSortValue() const;
  // The result counts from 1 while the stored index counts from 0: the first choice, index 0, is
  // returned as 1, and index 2 as 3.
  int GetSnsResultSort() const { return m_sortSnsSelectIndex + 1; }
  // Forgets the remembered choices of both modes; the search word stays.
  static void StartMode();

  void OnClickButtonSelect0() { Select(State::SELECT_0_START); }
  void OnClickButtonSelect1() { Select(State::SELECT_1_START); }
  void OnClickButtonSelect2() { Select(State::SELECT_2_START); }
  void OnClickButtonSelect3() { Select(State::SELECT_3_START); }
  void OnClickButtonSelectSns0() { Select(State::SELECT_SNS_0_START); }
  void OnClickButtonSelectSns1() { Select(State::SELECT_SNS_1_START); }
  void OnClickButtonSelectSns2() { Select(State::SELECT_SNS_2_START); }
  void OnClickButtonSelectSns3() { Select(State::SELECT_SNS_3_START); }
  void OnClickButtonSelectSns();
  void OnClickOK();
  void OnClickClose();

  void OnStep() override;

 private:
  void Select(State start);
  // Each mode keeps its own row choices, so switching between search and sort does not mix them.
  // Everything other than SEARCH, which includes SNS_SORT and the initial NUM, gets the sort
  // array.
  std::array<int, SETTING_MAX>& Indexes() { return m_mode == Mode::SEARCH ? m_searchSelectIndex : m_sortSelectIndex; }
  // The const twin has to pick its array by the same test, or reads and writes would go to
  // different arrays.
  const std::array<int, SETTING_MAX>& Indexes() const {
    return m_mode == Mode::SEARCH ? m_searchSelectIndex : m_sortSelectIndex;
  }
  SearchCategory Category() const;
  SortCategory SortCategoryOf() const;
  std::vector<std::string> ChoicesOf(int row) const;
  std::vector<std::string> SnsChoices() const;
  void RefreshRow(int row);
  void RefreshSnsRow();
  void RefreshWarning();
  // A search has something to look for: the decide button is dim until it has.
  void RefreshDecide();
  void OpenList(int row, bool sns_layout);
  void WaitList(int row);

  Ref<Node> e_SelectWindowTemplate;
  Ref<platform::Text> e_TextTitle, e_TextInfo, e_TextWarn, e_TextDecideButton;
  Ref<platform::Button> e_ButtonDecide;
  std::vector<Ref<platform::InputField>> e_InputField;
  std::vector<Ref<platform::Text>> e_TextInputFieldEmpty;
  std::vector<Ref<Node>> e_ButtonSelect;
  std::vector<Ref<platform::Text>> e_TextButtonSelect;
  Ref<Node> e_SnsButtonSelect;
  Ref<platform::Text> e_TextSnsSelect;

  // NONE is neither DECIDED nor CANCELED, so a new window does not count as ended.
  State m_state = State::NONE;
  Mode m_mode = Mode::NUM;
  Type m_type = Type::NUM;
  Ref<ChoiceOkWindow> m_selectWindow;
  std::array<int, SETTING_MAX> m_searchSelectIndex{};
  std::string m_searchInputWord;
  std::array<int, SETTING_MAX> m_sortSelectIndex{};
  int m_sortSnsSelectIndex = 0;
  int m_waitRow = 0;
  // The list's outcome, from its callback.
  bool m_listEnded = false, m_listCancelled = false;
  int m_listIndex = 0;

  // Static, so the values belong to the class and outlive any one window. They start as zeros,
  // which is the first choice in each row. Search, sort and SNS sort are kept apart, as the
  // members of each window are.
  static inline std::array<int, SETTING_MAX> s_searchLastSelectIndex{};
  static inline std::string s_searchLastWord;
  static inline std::array<int, SETTING_MAX> s_sortLastSelectIndex{};
  static inline int s_sortSnsLastSelectIndex = 0;

  // The macro takes the member names themselves, so a renamed field or handler must be renamed
  // here too.
  COMPONENT(FriendSearchSet,
            FIELDS(e_SelectWindowTemplate, e_TextTitle, e_TextInfo, e_InputField, e_TextInputFieldEmpty, e_ButtonSelect,
                   e_TextButtonSelect),
            OPTIONAL(e_TextWarn, e_TextDecideButton, e_ButtonDecide, e_SnsButtonSelect, e_TextSnsSelect),
            HANDLERS(OnClickButtonSelect0, OnClickButtonSelect1, OnClickButtonSelect2, OnClickButtonSelect3,
                     OnClickButtonSelectSns0, OnClickButtonSelectSns1, OnClickButtonSelectSns2, OnClickButtonSelectSns3,
                     OnClickButtonSelectSns, OnClickOK, OnClickClose))
};

}  // namespace FriendList
