#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/sort/player_sort_setting.h"
#include "model/sort/sort_filters.h"
#include "platform/ui/forward.h"
#include "platform/ui/toggle.h"
#include "ui/controls/label_toggle.h"

class ScrollGridViewControl;

namespace PlayerSort {

// An entry of the window's lists: a toggle with a label, or with a flag for a nationality.
class ListButton : public ToggleButton {
 public:
  // `label_is_key` looks the label up. A nationality of 0 or more shows its flag beside the label.
  void Init(int id, const std::string& label, bool label_is_key, bool on, bool use_template,
            ValueChangeCallBack callback, int nationality_id = -1);
  using ToggleButton::Init;
  Ref<platform::Toggle> GetToggle() const;
  const std::string& Label() const { return m_label; }
  int ID() const { return m_id; }

  Filter::FilterElement FilterElement;

 private:
  std::string m_label;

  COMPONENT(ListButton)
};

using SettingPtr = std::shared_ptr<SettingData>;
using SettingCallback = std::function<void(const SettingPtr& setting)>;

// The eighteen field positions, in the order of Formation::PositionBonus, and the keeper.
class FilterPositionParts : public platform::Component {
 public:
  static constexpr int KEEPER_ID = -1;

  void Init(const SettingPtr& setting, SettingCallback callback);
  void OnClickAllSelect();
  void OnClickSelectReset();

  std::vector<Ref<ToggleButton>> eFieldBtn;
  Ref<ToggleButton> eKeeperBtn;

 private:
  void ValueChanged(int id, bool on);
  void SetAll(bool on);

  SettingPtr m_data;
  SettingCallback m_settingCallback;

  COMPONENT(FilterPositionParts, FIELDS(eFieldBtn, eKeeperBtn), HANDLERS(OnClickAllSelect, OnClickSelectReset))
};

// Filled once its grid has set itself up: one entry a frame is not needed, so the state only waits for the grid.
class SortListWindow : public platform::Component {
 public:
  MEMBER_ENUM(State, INIT_SCROLL, INIT_SCROLL_WAIT, INIT_BTN, END);

  void OnStep() override;
  void Exit();
  void OnQuit() override { Exit(); }

  Ref<ScrollGridViewControl> eScroll;
  Ref<platform::ToggleGroup> eGroup;
  std::vector<Ref<ListButton>> eToggles;
  Ref<Node> eEntry;

 protected:
  void Restart();
  virtual void InitBtn() = 0;
  Ref<ListButton> AddEntry();

  SettingPtr m_data;
  SettingCallback m_settingCallback;
  std::vector<Ref<ListButton>> m_buttons;
  State m_state = State::INIT_SCROLL;
};

// One element of one genre: a rarity, a skill or a nationality (with arena seasons and cups).
class FilterUniqueWindow : public SortListWindow {
 public:
  void Init(const SettingPtr& setting, SettingCallback callback);
  // "-" when nothing of the setting's genre is chosen.
  static std::string CurrentLabel(const SettingPtr& setting);

 private:
  void InitBtn() override;
  void OnClickGenre(int id, bool on);
  void OnClickListToggle(int id, bool on);

  Define::UniqueFilter m_dispGenre = Define::UniqueFilter::Rare;
  int m_dispLabelId = -1;

  COMPONENT(FilterUniqueWindow, FIELDS(eScroll, eGroup, eToggles, eEntry))
};

// The 25 sort types and the two orders.
class SortWindow : public SortListWindow {
 public:
  void Init(const SettingPtr& setting, SettingCallback callback);

 private:
  void InitBtn() override;
  void OnClickRoleButton(int id, bool on);
  void OnClickTypeButton(int id, bool on);

  COMPONENT(SortWindow, FIELDS(eScroll, eGroup, eToggles, eEntry))
};

// The sort and filter window of a footballer list. It edits a copy of the list's setting and hands it back on
// confirmation, or null when it is closed; the caller then destroys it.
class SortManager : public platform::Component {
 public:
  static constexpr const char* PREFAB_PATH = "Common/Misc/Sort/SortManager";

  static Ref<SortManager> InstantiateSort();
  // A list's sort button: the window opens a frame after the loading circle, `apply` gets a confirmed setting, and
  // the window goes either way.
  static Task Open(SettingPtr setting, SettingCallback apply);
  void Init(const SettingPtr& setting, SettingCallback callback);
  void OnClickReset();
  void OnClickSorting();
  void OnClickClose();
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<platform::Text> eFilterTitleLabel, eSortTitleLabel, eFilterBtnLabel, eSortBtnLabel;
  Ref<Node> eFilterPosition, eFilterUnique, eSortWindow;
  Ref<ListButton> eFilterToggle, eSortToggle;

 private:
  void OnClickUniqueBtn(int id, bool on);
  void OnClickSortSelectBtn(int id, bool on);
  void UpdatePosSetting(const SettingPtr& setting);
  void UpdateUniqueSetting(const SettingPtr& setting);
  void UpdateSortSetting(const SettingPtr& setting);
  void InitBtn();
  void Finish(const SettingPtr& result);

  Ref<FilterPositionParts> m_filterPosition;
  Ref<FilterUniqueWindow> m_filterUnique;
  Ref<SortWindow> m_sortWindow;
  SettingPtr m_data;
  SettingCallback m_settingCallback;
  bool m_init_request = false;
  bool m_started = false;
  bool m_finished = false;

  COMPONENT(SortManager, FIELDS(eFilterPosition, eFilterUnique, eSortWindow, eFilterToggle, eSortToggle),
            OPTIONAL(eFilterTitleLabel, eSortTitleLabel, eFilterBtnLabel, eSortBtnLabel),
            HANDLERS(OnClickReset, OnClickSorting, OnClickClose))
};

}  // namespace PlayerSort
