#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "model/sort/player_sort_setting.h"
#include "platform/ui/forward.h"
#include "squad/long_short_selection_manager.h"
#include "squad/panel_info.h"
#include "squad/player_panel_manager.h"
#include "squad/requests/squad_messages.h"
#include "ui/controls/drag_base.h"
#include "ui/controls/icon_panel.h"
#include "ui/controls/player_face_panel.h"

class HelpOpenButton;
class LabelToggle;
class LockButton;
class LongShortClick;
class SellListManager;
class Stockyard;
struct OwnedFootballerData;
namespace platform {
struct Sprite;
}

namespace StockyardDefine {
ENUM(NextScene, Invalid = -1, End, Formation, FormationReserve, PlayerListSell, PlayerList, Prev);
}

// A club-house footballer's information: a trade keeps him, nothing else does.
class StockPanelInfo : public PanelInfo {
 public:
  void SetPlayerParams(const Ref<Player>& player) override;

 protected:
  std::shared_ptr<OwnedFootballerData> getOwnedFootballerData(const Ref<Player>& player) const override;

  COMPONENT(StockPanelInfo)
};

class StockPanel : public PlayerFacePanel {
 public:
  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override;
  void SetPlayerOnly(const Ref<Player>& player, Category category);
  void SetDispPlayerParams();
  void updateIndexText(bool disp, const std::string& text) override;
  void setPanelActive(bool active) override;

  Ref<StockPanelInfo> eInfo;
  Ref<LongShortClick> eClickControl;

  COMPONENT(StockPanel, OPTIONAL(eInfo, eClickControl))
};

// The pages of the club house: which one is on show, the buttons, and the panels of one page.
class StockyardPanelManager : public PlayerPanelManager {
 public:
  void SetPlayer(const Ref<Player>& player) override;
  // Panels up to the grid's limit, made hidden and shown one a frame; the rest as entries only.
  Task SetListData(std::vector<Ref<Player>> list);
  bool mIsModeSell() const { return m_isModeSell; }
  void mIsModeSell(bool sell) { m_isModeSell = sell; }
  void ResetScrollPosition();

  Ref<Node> eSellPlayerPanel;
  Ref<SellListManager> eSellManager;
  Ref<LongShortSelectionManager> eSelectionMgr;

 private:
  bool m_isModeSell = false;

  COMPONENT(StockyardPanelManager, OPTIONAL(eSellPlayerPanel, eSellManager, eSelectionMgr))
};

class PageManager : public platform::Component {
 public:
  using RequestCallback = std::function<Task(int page)>;

  void Init(bool sell_mode, int total, RequestCallback callback, int display_num);
  // The current page stays within the new last page.
  void ChangeTotal(int total);
  void CheckBtn();
  void SetPageData(int index);
  // The same, then the page's footballers in a staged fill.
  Task SetPageData(int index, std::vector<Ref<Player>> list);
  void AddPlayer(const Ref<Player>& player);
  void Reset();
  void OnClickPrevPage();
  void OnClickNextPage();
  void ReseScrollPosition();
  void UpdateSortFiltering(bool is_filtering);
  int CurrentPage() const { return m_currentPage; }
  void CurrentPage(int page);
  int MaxPage() const { return m_maxPage; }
  void MaxPage(int page);
  int LastPageOf(int total) const;

  Ref<platform::Text> eCurrentPage, eMaxPage;
  Ref<Node> ePrevPage, eNextPage;
  Ref<StockyardPanelManager> ePanelManager;
  Ref<Node> e_SortFilteringObj;

 private:
  void Turn(int page);

  int m_currentPage = 0;
  int m_maxPage = 0;
  int m_displayNum = 0;
  RequestCallback m_callback;

  COMPONENT(PageManager, FIELDS(ePanelManager),
            OPTIONAL(eCurrentPage, eMaxPage, ePrevPage, eNextPage, e_SortFilteringObj),
            HANDLERS(OnClickPrevPage, OnClickNextPage))
};

// The club house's pick: footballers to bring back to the squad, or in sell mode to sell.
class StockSelectionManager : public LongShortSelectionManager {
 public:
  void InitLink(int totCnt, int currCnt, int maxOnce) override;
  void addPanel(const Ref<PlayerPanelBase>& panel) override;
  void delPanel(const Ref<PlayerPanelBase>& panel) override;
  void ClearPanels() override;
  bool isFull() const override;
  void ShortPress(const Ref<PlayerPanelBase>& panel) override;
  void LongPress(const Ref<PlayerPanelBase>& panel) override;
  void UpdatePanelsActiveStatus() override;
  void UpdateReserveCount();
  void UpdateAvailable();
  // Reads the squad again after a move, and tells the reserve icon.
  void UpdateList();
  void SendToReserve();
  // One footballer to a request, for as long as the pick lasts.
  void RecursiveMessage();
  void OnClickSendToReserve();
  void OnClickReset();
  // Trades take footballers from this list.
  void OnClickPlayerTransfer();

  Ref<Stockyard> eStockyard;
  Ref<platform::Text> eReservePercentText, ePlayerSellPercentText;
  Ref<LockButton> eSendToReserveBtn, eResetBtn;
  Ref<SellListManager> eSellManager;

 private:
  std::vector<Ref<PlayerPanelBase>> Panels() const override;
  bool OnMoved(Network::Message& message);
  bool OnMovedOne(Network::Message& message, bool last);
  bool OnSquad(Network::Message& message);

  bool m_isSellScene = false;

  COMPONENT(StockSelectionManager, FIELDS(eStockyard),
            OPTIONAL(eReservePercentText, ePlayerSellPercentText, eSendToReserveBtn, eResetBtn, eSellManager),
            HANDLERS(OnClickSendToReserve, OnClickReset, OnClickPlayerTransfer))
};

// The reserve icon: a club-house footballer dropped on it goes back to the squad while the squad has room.
class ReservePanel : public IconPanel {
 public:
  void Init() override;
  void ChangePanel() override;
  void IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>& drag) override;

  Ref<Stockyard> eStockyard;
  // Shown while drops are taken.
  Ref<Node> eArrowObject;
  Ref<platform::Text> eLabel;
  // The icon's picture, and the one it wears while the squad is full.
  Ref<platform::Image> m_img;
  std::shared_ptr<platform::Sprite> eOffSprite;

 private:
  void awake() override;
  bool OnMoved(Network::Message& message);

  // The picture that the icon wears while it takes drops.
  std::shared_ptr<platform::Sprite> m_sprite;

  // The drop that waits for the server.
  Ref<PlayerPanelBase> m_dropped;
  Ref<Node> m_dropDrag;

  COMPONENT(ReservePanel, OPTIONAL(eStockyard, eArrowObject, eLabel, m_img, eOffSprite))
};

// Lifts a club-house panel that is dragged sideways, and drops it on the reserve icon.
class DragStockPanel : public DragPanelBase {
 public:
  // A tap is the press control's, which picks; a hold opens the profile.
  void OnClick(const PointerEvent&, const Ref<Node>&) override {}
  void OnPointerEnter(const PointerEvent& event, const Ref<Node>& object) override;
  void OnEndDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void SetDragPanel(const Ref<PlayerPanelBase>& panel) override;
  void ClickProfile(const Ref<PlayerPanelBase>& panel) override;
  // The panel being dragged, while it is a club-house panel.
  Ref<StockPanel> mDragPanel() const;
  bool IsSetValidDragPanel() const { return static_cast<bool>(mDragPanel()); }
  void EndDrag(bool reset);

  Ref<StockPanel> ePanel;
  Ref<ReservePanel> eReservePanel;

  COMPONENT(DragStockPanel, OPTIONAL(ePanel, eReservePanel))
};

// One page of the club house, sorted and filtered by the server.
class Stockyard : public platform::Component {
 public:
  void Init(bool sell_mode);
  void exit();
  void GetPlayerList(int index);
  Task RequestPlayerList(int index);
  Task RequestPlayerList(int index, bool is_fix_scroll_position);
  // Shows the page that a move's reply carried.
  Task MakePlayerList(int total, int playerCount, std::vector<std::shared_ptr<OwnedFootballerData>> list,
                      bool result_filter);
  // The offset of the current page for a request; after a move, of the page that will still exist.
  int GetPlayerOffset(bool send_reserve) const;
  std::shared_ptr<OwnedFootballerData> GetOwnedFootballerData(int64_t id) const;
  void setPlayerNumText(bool result_filter);
  const PlayerSort::SettingData& SortSetting() const { return *m_sortSetting; }
  int PageSize() const { return m_countInPage; }
  bool IsSellMode() const { return m_isModeSell; }
  StockyardDefine::NextScene mNextScene() const { return m_nextScene; }
  void mNextScene(StockyardDefine::NextScene next) { m_nextScene = next; }

  void OnClickHelpBtn();
  void OnClickSortBtn();
  void OnClickChangeBtn();
  void OnClickReserveBtn();
  void OnClickSellBtn();
  void OnValueChangePlayerList(bool isOn);
  void BackToScene();

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<platform::Text> e_HeadLineText, e_EmptyMsgText, eTotalPlayer;
  Ref<PageManager> ePageManager;
  Ref<HelpOpenButton> e_HelpBtn;
  Ref<Node> eChangeFormationBtn;
  Ref<ReservePanel> e_ReservePanel;
  Ref<Node> eReleaseParts, eNotSellToggleBtn, eSellToggleBtn, eSendBtn;
  Ref<SellListManager> eSellManager;
  Ref<LabelToggle> eSellClubHouseToggle, eSellPlayerListToggle, eClubHouseToggle, ePlayerListToggle;

 private:
  Task GetInitList();
  Task makePlayerList(std::vector<std::shared_ptr<OwnedFootballerData>> list);
  bool OnPage(Network::Message& message);
  void setOwnedList(std::vector<std::shared_ptr<OwnedFootballerData>> list);
  void ShowPage(const std::vector<std::shared_ptr<OwnedFootballerData>>& list);
  void DestroyPlayers();
  void UpdateToggle();
  void Leave(StockyardDefine::NextScene next);

  bool m_connectionEnd = true;
  int m_countInPage = 0;
  // The page of the request in flight.
  int m_askedPage = 0;
  bool m_isModeSell = false;
  std::vector<std::shared_ptr<OwnedFootballerData>> m_ownedList;
  std::vector<std::shared_ptr<OwnedFootballerData>> m_oldOwnedList;
  int m_totalCount = 0;
  int m_playerCount = 0;
  int m_maxCount = 0;
  std::vector<Ref<Player>> m_list;
  platform::TaskHandle m_build;
  StockyardDefine::NextScene m_nextScene = StockyardDefine::NextScene::Invalid;
  std::shared_ptr<PlayerSort::SettingData> m_sortSetting = std::make_shared<PlayerSort::SettingData>();

  COMPONENT(Stockyard, FIELDS(ePageManager),
            OPTIONAL(e_HeadLineText, e_EmptyMsgText, eTotalPlayer, e_HelpBtn, eChangeFormationBtn, e_ReservePanel,
                     eReleaseParts, eNotSellToggleBtn, eSellToggleBtn, eSendBtn, eSellManager, eSellClubHouseToggle,
                     eSellPlayerListToggle, eClubHouseToggle, ePlayerListToggle),
            HANDLERS(OnClickHelpBtn, OnClickSortBtn, OnClickChangeBtn, OnClickReserveBtn, OnClickSellBtn,
                     OnValueChangePlayerList, BackToScene))
};

class StockyardScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(State, IN, WAIT, OUT);

  void OnWake() override { RegisterScene(SceneName::STOCKYARD); }
  void OnQuit() override { node()->Destroy(); }
  void init() override;
  void exit() override;
  void OnStep() override;

  Ref<Stockyard> eStockyard;
  Ref<DragBase> eDragObj, eDragSellObj;
  Ref<LongShortSelectionManager> eStockSelection;

 private:
  void ProcIn();
  void ProcWait();

  State m_state = State::OUT;

  COMPONENT(StockyardScene, FIELDS(eStockyard, eStockSelection), OPTIONAL(eDragObj, eDragSellObj))
};
