#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/sort/player_sort_setting.h"
#include "platform/ui/forward.h"
#include "squad/long_short_selection_manager.h"
#include "squad/player_panel_manager.h"
#include "ui/controls/player_face_panel.h"

class LabelToggle;
class LockButton;
class LongShortClick;
class PanelInfo;
class PlayerList;
class ScrollPlayerGridViewControl;
namespace Network {
class Message;
}

// A footballer of the player list: his face and his information block.
class PlayerListPanel : public PlayerFacePanel {
 public:
  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override;
  // Shows the stored footballer, without the selection marks.
  void SetDispPlayerParams();
  void SetPlayerOnly(const Ref<Player>& player, Category category);
  void updateIndexText(bool disp, const std::string& text) override;
  void setPanelActive(bool active) override;
  // His selection number, or that he may or may not be picked, from the linked selection.
  void ShowSelection();

  Ref<PanelInfo> eInfo;
  Ref<LongShortClick> eClickControl;

 private:
  void FillInfo();

  COMPONENT(PlayerListPanel, OPTIONAL(eInfo, eClickControl))
};

// The player list's pick: footballers to send to the club house.
class PlayerListSelectionManager : public LongShortSelectionManager {
 public:
  void InitLink(int totCnt, int currCnt, int maxOnce) override;
  void addPanel(const Ref<PlayerPanelBase>& panel) override;
  void delPanel(const Ref<PlayerPanelBase>& panel) override;
  void ClearPanels() override;
  void ShortPress(const Ref<PlayerPanelBase>& panel) override;
  void LongPress(const Ref<PlayerPanelBase>& panel) override;
  void UpdatePanelsActiveStatus() override;
  void UpdateReserveCount();
  void OnClickReset() { ClearPanels(); }
  void OnClickSendToClub() { SendToClub(); }
  void SendToClub();
  // One footballer to a request, for as long as the pick lasts.
  void RecursiveMessage();

  Ref<platform::Text> eSelectPercentText;
  Ref<PlayerList> ePlayerList;
  Ref<LockButton> eSendToClubBtn, eResetBtn;
  Ref<ScrollPlayerGridViewControl> eScroll;

 private:
  std::vector<Ref<PlayerPanelBase>> Panels() const override;
  bool OnSent(Network::Message& message);
  bool OnSentOne(Network::Message& message, bool last);

  COMPONENT(PlayerListSelectionManager, FIELDS(ePlayerList, eScroll),
            OPTIONAL(eSelectPercentText, eSendToClubBtn, eResetBtn), HANDLERS(OnClickReset, OnClickSendToClub))
};

class PlayerListPanelManager : public PlayerPanelManager {
 public:
  void SetPlayer(const Ref<Player>& player) override;
  // Panels up to the grid's limit, shown one a frame.
  Task SetListData(std::vector<Ref<Player>> list);

  Ref<PlayerListSelectionManager> eSelectionMgr;

  COMPONENT(PlayerListPanelManager, OPTIONAL(eSelectionMgr))
};

// The club's footballers outside the club house, sorted and filtered by the player list's setting.
class PlayerList : public platform::Component {
 public:
  MEMBER_ENUM(Next, INVALID = -1, DEFAULT, CLUB_HOUSE, FORMATION, SELL_CLUB_HOUSE);

  void Init();
  void MakePlayerList();
  void OnClickSortBtn();
  void OnClickFormationBtn();
  void OnValueChangePlayerList(bool isOn);
  void BackToScene();
  int mNextScene() const { return m_nextScene; }
  void OnStep() override;
  void OnDestroy() override;

  Ref<platform::Text> eTotalPlayer;
  Ref<PlayerListPanelManager> ePanelManager;
  Ref<Node> eListTitle;
  Ref<Node> e_TextSearchNotFindObject;
  Ref<platform::Text> e_TextSearchNotFindText;
  Ref<Node> e_SortFilteringObj;
  Ref<LongShortSelectionManager> eSelManager;
  Ref<LabelToggle> eClubHouseToggle, ePlayerListToggle;

 private:
  Task BuildList();
  std::vector<Ref<Player>> SortedPlayers();
  void updatePlayerNum(int num);
  void GetClubList();
  bool OnClubCount(Network::Message& message);
  void Leave(Next next);

  bool m_gotClubNum = false;
  int m_nextScene = static_cast<int>(Next::INVALID);
  std::shared_ptr<PlayerSort::SettingData> m_sortSetting = std::make_shared<PlayerSort::SettingData>();
  platform::TaskHandle m_build;

  COMPONENT(PlayerList, FIELDS(ePanelManager, eSelManager),
            OPTIONAL(eTotalPlayer, eListTitle, e_TextSearchNotFindObject, e_TextSearchNotFindText, e_SortFilteringObj,
                     eClubHouseToggle, ePlayerListToggle),
            HANDLERS(OnClickSortBtn, OnClickFormationBtn, OnValueChangePlayerList, BackToScene))
};
