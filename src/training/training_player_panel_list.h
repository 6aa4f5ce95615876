#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
class TrainingPlayerPanelInfo;
namespace PlayerSort {
class SettingData;
}

// A training screen's two-column list of the club's footballers who can still gain experience, sorted and filtered as
// the player lists are, on a pool of at most PANEL_NUMS cells that follow the scroll. It reports one pick per DispInit.
class TrainingPlayerPanelList : public platform::Component {
 public:
  static constexpr int PANEL_LINE_NUM = 2;
  static constexpr int PANEL_NUMS = 16;

  using SelectedPlayer = std::function<void(const Ref<Player>& player)>;

  struct TextObject {
    Ref<Node> e_Object;
    Ref<platform::Text> e_Text;

    RECORD(TextObject, OPTIONAL(e_Object, e_Text))
  };

  // One listed footballer: his entry in the list and the centre of his cell in the content.
  struct PanelData {
    int listno = 0;
    float xpos = 0;
    float ypos = 0;
  };

  void SetSelectPlayerCallback(SelectedPlayer callback) { m_CallSelectPlayer = std::move(callback); }
  void SetDeckCheckFlag(bool flag) { eDeckFlag = flag; }
  void DispInit();
  void GetInitList();
  std::vector<Ref<Node>> GetSortList();
  std::vector<Ref<Player>> GetInitSortList();
  void SetSortList(const std::vector<Ref<Node>>& objects);
  void SetListData(const std::vector<Ref<Player>>* players);
  void PanelDataSet(const Ref<TrainingPlayerPanelInfo>& cell, int entry);
  void ScrollDisp();
  void OnClickSortBtn();
  void OnClickPlayerButton(const Ref<Player>& player);
  const Ref<Player>& GetPlayerData() const { return m_PlayerData; }
  void SetDisable();
  // Those who pass the listing rules and are below their highest level; helpers count too.
  int CheckPlayerList();
  // The first listed footballer with ability points to spend, else the first of the sorted list.
  Ref<Player> GetCoachingPlayer4Tutorial();

  int PoolSize() const { return static_cast<int>(m_objectList.size()); }
  int ListedCount() const { return m_page_listnum; }
  float PagePerVal() const { return m_page_per_val; }
  const std::vector<Ref<Player>>& SortPlayerList() const { return m_SortPlayerList; }
  const std::vector<PanelData>& PanelDataList() const { return m_paneldata_list; }
  Ref<TrainingPlayerPanelInfo> CellAt(int pool_index) const;

  void OnWake() override;
  void OnStep() override;

  Ref<Node> ePlayerObjectTemplate;
  Ref<Node> eScrollView;
  Ref<platform::Text> e_PlayerListTitle;
  int eOwnedPlayerNo = -1;
  bool eDeckFlag = false;
  Ref<platform::ScrollView> eScrollArea;
  float eScrollVpos = 1;
  int eScrollTop = 0;
  Ref<Node> eScrollbar;
  Ref<Node> e_SortFilteringObj;
  TextObject e_TextSearchNotFind;

 private:
  // The listing rules, the level aside.
  static bool IsListable(const Ref<Player>& player, bool deck_flag);
  platform::Task OpenSort();

  Ref<Player> m_PlayerData;
  std::vector<Ref<Node>> m_objectList;
  int m_scroll_top_old = 0;
  std::vector<PanelData> m_paneldata_list;
  std::vector<Ref<Player>> m_SortPlayerList;
  int m_page_listnum = 0;
  float m_page_per_val = 1;
  bool m_select_player = false;
  bool m_is_sorting = false;
  SelectedPlayer m_CallSelectPlayer;
  std::shared_ptr<PlayerSort::SettingData> m_sortSetting;

  COMPONENT(TrainingPlayerPanelList, FIELDS(ePlayerObjectTemplate, eScrollView, eScrollArea),
            OPTIONAL(e_PlayerListTitle, eDeckFlag, eScrollbar, e_SortFilteringObj, e_TextSearchNotFind),
            HANDLERS(OnClickSortBtn))
};
