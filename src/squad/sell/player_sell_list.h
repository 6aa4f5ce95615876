/*
 * Declares the sell screen in five parts: the list's panels, the pick, the drag layer, the screen
 * itself and the scene around it. Pick, drag layer and panels meet in the shared SellListManager,
 * while the screen owns the sort setting and the build task. The scene only starts the screen and
 * polls mNextScene() to learn when to leave.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "model/sort/player_sort_setting.h"
#include "platform/ui/forward.h"
#include "squad/long_short_selection_manager.h"
#include "squad/player_panel_manager.h"
#include "ui/controls/drag_base.h"

class LabelToggle;
class LockButton;
class PlayerSellList;
class PlayerSellPanel;
class ScrollPlayerGridViewControl;
class SellBoxPanel;
class SellListManager;
namespace Network {
class Message;
}

class PlayerSellListPanelManager : public PlayerPanelManager {
 public:
  // Adds one footballer to the scroll, whereas SetListData() fills the panels from a whole list in
  // a task.
  void SetPlayer(const Ref<Player>& player) override;
  Task SetListData(std::vector<Ref<Player>> list);
  void UpdateSortFiltering(bool filtering);

  Ref<SellListManager> eSellManager;
  // Shown while the sort setting filters footballers out, as a sign that the list is not complete.
  Ref<Node> e_SortFilteringObj;

  COMPONENT(PlayerSellListPanelManager, OPTIONAL(eSellManager, e_SortFilteringObj))
};

// The sell list's pick, which fills the sell box.
class PlayerSellSelectionManager : public LongShortSelectionManager {
 public:
  void InitLink(int totCnt, int currCnt, int maxOnce) override;
  void addPanel(const Ref<PlayerPanelBase>& panel) override;
  void delPanel(const Ref<PlayerPanelBase>& panel) override;
  void ClearPanels() override;
  void ShortPress(const Ref<PlayerPanelBase>& panel) override;
  void LongPress(const Ref<PlayerPanelBase>& panel) override;
  void UpdatePanelsActiveStatus() override;
  // Must follow any change in the number of picked footballers, or the counter, the reset lock and
  // the active panels fall behind.
  void UpdateReserveCount();
  void OnClickReset();
  // Trades take footballers from this list.
  void OnClickPlayerTransfer();

  Ref<PlayerSellList> ePlayerSellList;
  Ref<platform::Text> eSellPercentText;
  // Optional: without it the pick still works but fills no box.
  Ref<SellListManager> eSellManager;
  Ref<ScrollPlayerGridViewControl> eScroll;
  Ref<LockButton> eResetBtn;

 private:
  std::vector<Ref<PlayerPanelBase>> Panels() const override;

  COMPONENT(PlayerSellSelectionManager, FIELDS(eScroll),
            OPTIONAL(ePlayerSellList, eSellPercentText, eSellManager, eResetBtn),
            HANDLERS(OnClickReset, OnClickPlayerTransfer))
};

// Lifts a sell panel that is dragged sideways, and drops it on the sell box.
class DragSellListPanel : public DragPanelBase {
 public:
  void OnClick(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerEnter(const PointerEvent& event, const Ref<Node>& object) override;
  // True passes the drag on to the parent, false keeps it for lifting the panel.
  bool IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) override;
  void SetDragPanel(const Ref<PlayerPanelBase>& panel) override;
  void SetTargetPanel(const Ref<PlayerPanelBase>& panel) override;
  void DropAction() override;
  void ClickProfile(const Ref<PlayerPanelBase>& panel) override;
  bool IconAction();
  // Null when nothing is being dragged or when the dragged panel is not a sell panel.
  Ref<PlayerSellPanel> mDragPanel() const;

  // The copy drawn under the finger, not the panel in the list.
  Ref<PlayerSellPanel> ePanel;
  Ref<SellBoxPanel> eSellPanel;

  COMPONENT(DragSellListPanel, OPTIONAL(ePanel, eSellPanel))
};

// The club's footballers outside the club house, to pick for sale.
class PlayerSellList : public platform::Component {
 public:
  // INVALID means that the screen stays. DEFAULT leads back to the previous scene, and
  // SELL_CLUB_HOUSE to the stockyard in its selling mode.
  MEMBER_ENUM(Next, INVALID = -1, DEFAULT, SELL_CLUB_HOUSE);

  void Init();
  void BackToScene();
  void OnClickSortBtn();
  void OnClickSellBtn();
  void OnValueChangeClubHouse(bool isOn);
  int mNextScene() const { return m_nextScene; }
  void OnStep() override;
  // The build task works on this object and its panels, so it must not outlive them.
  void OnDestroy() override { m_build.Stop(); }

  Ref<platform::Text> eTotalPlayer;
  Ref<Node> eReleaseParts;
  Ref<PlayerSellListPanelManager> ePanelManager;
  Ref<SellListManager> eSellManager;
  Ref<LabelToggle> eClubHouseToggle, ePlayerListToggle;
  Ref<Node> e_TextSearchNotFindObject;
  Ref<platform::Text> e_TextSearchNotFindText;
  Ref<PlayerSellSelectionManager> eSelManager;

 private:
  Task GetInitList();
  std::vector<Ref<Player>> GetInitSortList();
  void updatePlayerNum(int num);
  void UpdateToggle();
  // The one way to set a destination, so that the back key is given up each time.
  void Leave(Next next);

  int m_nextScene = static_cast<int>(Next::INVALID);
  // Never null, even before Init() replaces it with a copy of the saved setting.
  std::shared_ptr<PlayerSort::SettingData> m_sortSetting = std::make_shared<PlayerSort::SettingData>();
  // The running fill of the list. It is stopped before each new one, as only one may write to the
  // panels.
  platform::TaskHandle m_build;

  COMPONENT(PlayerSellList, FIELDS(ePanelManager, eSellManager, eSelManager),
            OPTIONAL(eTotalPlayer, eReleaseParts, eClubHouseToggle, ePlayerListToggle, e_TextSearchNotFindObject,
                     e_TextSearchNotFindText),
            HANDLERS(BackToScene, OnClickSortBtn, OnClickSellBtn, OnValueChangeClubHouse))
};

class PlayerSellListScene : public SceneBaseInMenuCommon {
 public:
  // IN waits for the first step to set up the screen, WAIT polls it for a destination, and OUT
  // does nothing.
  MEMBER_ENUM(State, IN, WAIT, OUT);

  void OnWake() override { RegisterScene(SceneName::PLAYER_SELL_LIST); }
  void OnQuit() override { node()->Destroy(); }
  void init() override;
  void exit() override;
  void OnStep() override;

  Ref<PlayerSellList> ePlayerList;
  Ref<DragBase> eDragObj;

 private:
  // Starts as OUT so that steps taken before init() don't touch the screen.
  State m_state = State::OUT;

  COMPONENT(PlayerSellListScene, FIELDS(ePlayerList), OPTIONAL(eDragObj))
};
