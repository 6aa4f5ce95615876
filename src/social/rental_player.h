// The helper setting screen, laid over the screen that opens it: the footballer the club lends, and the friends' and
// union members' footballers it borrows for cups, each chosen by dragging cards into places.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/ui/forward.h"

class Dialog;
class LabelToggle;
class Player;
namespace PlayerSort {
class SettingData;
}
namespace platform {
class GridLayout;
class ScrollView;
class Toggle;
}  // namespace platform
namespace RentalPlayerSetting {
class HelperPanel;
class Messanger;
class PlayerPanel;
class RentalPanel;
class DragPanel;
}  // namespace RentalPlayerSetting

class RentalPlayer : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(WINDOW, HELPER, FRIEND, GUILD, NUM);
  MEMBER_ENUM(STATE, IDLE, GET_HELPER_FOOTBALLER, SAVE_HELPER_FOOTBALLER, GET_FRIEND_SETTING, SAVE_FRIEND_SETTING,
              GET_GUILD_SETTING, SAVE_GUILD_SETTING, SAVE_CONFIRM, SWITCH_CONFIRM, CLOSE_CONFIRM, NUM);
  MEMBER_ENUM(INTERNAL_STATE, INIT, MAIN, TERM);

  // The empty-list notice.
  struct TextObject {
    Ref<Node> e_Object;
    Ref<platform::Text> e_Text;
    RECORD(TextObject, OPTIONAL(e_Object, e_Text))
  };

  // For the screens that open it: load, wait, show, Init, then wait until it is no longer active.
  static void SceneLoad();
  static bool IsLoaded();
  static void SceneSetActive(bool active);
  static Ref<RentalPlayer> GetScene();
  static bool IsActive();
  // The whole opening, as a screen's task: it ends, and `closed` runs, once the screen has gone again.
  static Task Open(WINDOW window, std::function<void()> closed = nullptr);
  // The answer of every question the screen asks: Yes 1, No 2, Close 3; -1 until one comes.
  static void CallBackDialogCommon(Ref<Dialog> dialog, int result);
  static int mDialogResult() { return m_dialog_result; }

  void Init(WINDOW window, bool team_create);
  void Close();

  // For the cards and the drag layer.
  bool IsHelperWindow() const { return m_window == WINDOW::HELPER; }
  bool IsFriendWindow() const { return m_window == WINDOW::FRIEND; }
  bool IsEdit() const { return m_edited; }
  bool isAuto() const { return m_manual_mode == 0; }
  bool isManual() const { return m_manual_mode != 0; }
  WINDOW window() const { return m_window; }
  STATE state() const { return m_now_state; }
  const std::shared_ptr<RentalPlayerSetting::Messanger>& mMessanger() const { return m_messanger; }
  const std::vector<int>& rental_list() const { return m_rental_list; }
  const std::vector<Ref<RentalPlayerSetting::PlayerPanel>>& rental_panels() const { return m_rental_panel; }
  int CandidateCount() const;
  Ref<RentalPlayerSetting::PlayerPanel> CandidateCard(int index) const;
  bool mExclusion = false;

  void RentalOn(int index, int no);
  void RentalOff(int index, bool panel_update);
  void RentalSwap(int index, int no, bool panel_update);
  bool IsRentalListFindID(int user_id, int footballer_id) const;
  Ref<RentalPlayerSetting::PlayerPanel> GetRentalPlayerPanel(int rental_id) const;
  void UpdateFriendEffect();
  void ReinitializeHelper();
  void init_helper(bool setup);
  // Lays the sort window over this screen.
  void RaiseAbove(const Ref<Node>& window) const;
  // The profile of a listed footballer (`own`: of the club, else a friend's) over this screen, which takes no other tap
  // until it closes; `closed` then gets the changed footballer or null, and the window goes. Nothing opens while a
  // window is open or without a footballer.
  void OpenProfile(const Ref<Player>& player, bool own, std::function<void(const Ref<Player>& changed)> closed);
  // The place background pictures by place number.
  const std::vector<Ref<platform::RawImage>>& eBaseImage() const { return m_baseImages; }

  void ClickOk();
  void ClickClose();
  void ClickAuto(bool on);
  void ClickSort();
  void ClickHelper(bool on);
  void ClickFriend(bool on);
  void ClickGuild(bool on);

  void SetActive(bool active) override;
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  bool IsConnect() const;
  void Step();
  void Work();
  void set_window(WINDOW window);
  void init_window(WINDOW window, bool build);
  void init_friend(bool setup);
  void init_guild(bool setup);
  void TakeSetting(int manual_mode, const std::array<int, 5>& ids);
  void ShowBorrowing(const char* title, const char* places_title, int shown, int total, const char* guide);
  Ref<RentalPlayerSetting::RentalPanel> AddRentalEntry();
  void ClearPanels();
  void BuildPlaces();
  void SizeList(int panels);
  void WriteHelperCount(int listed);
  void RefreshMarks();
  void RefreshFrame();
  void ShowDragHelp();
  void Ask(const char* key);
  void SwitchTo(WINDOW window, bool on);
  static STATE FetchStateOf(WINDOW window);
  Task SortTask();

  STATE m_now_state = STATE::IDLE;
  STATE m_next_state = STATE::IDLE;
  STATE m_request_state = STATE::IDLE;
  INTERNAL_STATE m_internal_state = INTERNAL_STATE::MAIN;
  WINDOW m_window = WINDOW::HELPER;
  WINDOW m_req_window = WINDOW::HELPER;
  bool m_inited = false;
  bool m_edited = false;
  bool m_already_set_union_uniform = false;
  bool m_addList = false;
  bool m_showsCircle = false;
  std::shared_ptr<RentalPlayerSetting::Messanger> m_messanger;

  std::vector<int> m_rental_list;
  int m_manual_mode = 0;
  std::vector<Ref<RentalPlayerSetting::HelperPanel>> m_helpers;
  std::vector<Ref<RentalPlayerSetting::RentalPanel>> m_rentals;
  std::vector<Ref<Node>> m_setting_layout;
  std::vector<Ref<Node>> m_setting_list;
  std::vector<Ref<RentalPlayerSetting::PlayerPanel>> m_rental_panel;
  std::shared_ptr<PlayerSort::SettingData> mSortSetting;
  std::string m_rentalIconText;
  std::vector<Ref<platform::RawImage>> m_baseImages;

  static inline int m_dialog_result = -1;
  static inline bool m_actived = false;

  // Layout.
  Ref<Node> e_Canvas;
  Ref<platform::Toggle> e_TabHelper, e_TabFriend, e_TabGuild;
  Ref<platform::Text> e_TabHelperText, e_TabFriendText, e_TabGuildText;
  Ref<platform::Text> e_WindowTitle, e_HelperPlaceTitle, e_RentalPlaceTitle, e_HelperListTitle, e_RentalListTitle;
  Ref<Node> e_ListArea;
  Ref<platform::ScrollView> e_ListScroll;
  Ref<Node> e_ListScrollBar;
  Ref<platform::GridLayout> e_ListGrid;
  Ref<Node> e_HelperPlaceArea, e_RentalPlaceArea;
  Ref<platform::GridLayout> e_HelperPlaceGrid, e_RentalPlaceGrid;
  Ref<Node> e_Cover;
  std::vector<Ref<platform::Text>> e_CoverTexts;
  Ref<Node> e_InfoWindow;
  Ref<platform::Text> e_InfoText;
  Ref<Node> e_DragHint;
  Ref<platform::Toggle> e_AutoToggle;
  Ref<platform::Text> e_AutoToggleText;
  Ref<LabelToggle> e_AutoToggleLabel;
  Ref<Node> e_SortButton;
  Ref<platform::Text> e_CountText, e_FriendLimitText;
  TextObject e_EmptyText;
  Ref<Node> e_FilterMarker;
  Ref<Node> e_HelperPanelTemplate, e_RentalPanelTemplate, e_PlaceCellTemplate, e_PlacePanelTemplate;
  Ref<RentalPlayerSetting::DragPanel> e_DragPanel;
  std::vector<Ref<platform::RawImage>> e_BaseImages;

  COMPONENT(RentalPlayer,
            FIELDS(e_Canvas, e_TabHelper, e_TabFriend, e_TabGuild, e_WindowTitle, e_ListScroll, e_ListGrid,
                   e_HelperPlaceArea, e_RentalPlaceArea, e_HelperPlaceGrid, e_RentalPlaceGrid, e_Cover, e_AutoToggle,
                   e_CountText, e_EmptyText, e_HelperPanelTemplate, e_RentalPanelTemplate, e_PlaceCellTemplate,
                   e_PlacePanelTemplate, e_DragPanel),
            OPTIONAL(e_TabHelperText, e_TabFriendText, e_TabGuildText, e_HelperPlaceTitle, e_RentalPlaceTitle,
                     e_HelperListTitle, e_RentalListTitle, e_ListArea, e_ListScrollBar, e_CoverTexts, e_InfoWindow,
                     e_InfoText, e_DragHint, e_AutoToggleText, e_AutoToggleLabel, e_SortButton, e_FriendLimitText,
                     e_FilterMarker, e_BaseImages),
            HANDLERS(ClickOk, ClickClose, ClickAuto, ClickSort, ClickHelper, ClickFriend, ClickGuild))
};

// A menu scene controller with no behaviour of its own.
class RentalTutorial : public SceneBaseInMenuCommon {
  COMPONENT(RentalTutorial)
};
