/*
 * Ties the team that TeamManager marks as showing to the panels on the screen, and turns button
 * presses into a closing state. The panel tasks fill the field and bench managers, then
 * SetFormation slides the cards and OnMoveEnded gives the input back. On the way out, BackToScene
 * takes the global button lock, asks what to do with edits or a running match, and sets
 * m_nextState; a refused answer must release the lock. The reserve list is built on first use, so
 * its members stay null until createReserveList has run.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/scene_changer.h"
#include "formation/formation_scene.h"
#include "model/sort/player_sort_setting.h"
#include "platform/ui/forward.h"

class BenchManager;
class ClubHousePanel;
class DragPanel;
class FieldPlayerManager;
class LockButton;
class Player;
class ReserveManager;
class Team;
class TheGame;
class TacticsSkillChangeEffect;
namespace Network {
class Message;
}

namespace FormationMenu {

class DeckSwitchBtn;
class FormartionBtn;
class FrontBoardManager;
class SelectRoleWindow;
class SubMenuWindow;
class TacticalManager;
class TacticsSkillWindow;

// The formation screen's one menu: the pitch, the bench, the reserves and the controls that edit a deck.
class FormationEditMenu : public Base {
 public:
  // Static, so it can be read without a menu instance. UpdateScene and BackToSceneInHalfTime write
  // it before they end with GIVEUPEND; where they find no matching case, the earlier value stays.
  static inline SceneName mSuspendNextScene = SceneName::TOP;

  void Init() override;
  void Exit() override;

  // Set-up and views
  void SetEditType(bool _half);
  void SetClubHouseActive(Type _type);
  void SetTeamChangeBtn(bool _disp, bool _opponent);
  void SetChangeViewBtn(bool _cost);
  void UpdateSubstitutionPanel(bool _active);
  void InitTeamData();
  platform::Task InitTeamInfo(bool _update_list);
  void InitViewSetting();
  void changeTeamLayout(const Ref<Team>& _next_team);
  void SetDeckChange(Type _type);
  bool checkDeckLock() const;
  void DeckChange(int deck_num);
  void stopTacticsSkillChangeEffect();

  // Actions
  void OnClickSubMenu();
  void onClickClubHouseBtn() { m_nextState = STATE::CLUBHOUSEEND; }
  void OnClickStartMemberBtn();
  void clickStartMemberBtn();
  void OnClickSelectRoleBtn();
  void OnClickSendClubHouseBtn();
  void OnClickCancelSendClubHouseBtn();
  void OnClickChangeStatusBtn();
  void OnClickChangeOpposeBtn();
  void OnClickReserveBtn();
  void OnClickSortBtn();
  void OnClickTacticsSkillViewBtn();
  void onChangeTacticsSkillCallback();
  void BackToScene();
  void saveTeam();
  void DestroyGameInfo();
  void UpdateScene(bool _back, SceneName _next);
  void ForceEnd(STATE _state);
  bool BackToSceneInHalfTime();

  // Panels
  platform::Task ReloadPanel();
  platform::Task InitPanelData(bool _anim);
  platform::Task InitFieldPanel(Ref<Team> team, bool _anim);
  platform::Task InitBenchPanel(Ref<Team> team);
  platform::Task ChangeTeamData();
  void InitReservePanel(const Ref<Team>& team);
  void ChangeFormation(int _index, bool _anim);
  void SetFormation(int _index, bool _anim);
  void OnMoveEnded();
  void ResetPanelPosition();
  void UpdatePlayerBoost();
  void UpdatePlayerParam();
  void UpdateBonusParam();
  void ChangeReserveListMember(const Ref<Player>& _pre, const Ref<Player>& _next);
  void AddBenchListMember(const Ref<Player>& _add);
  void createReserveList();
  std::vector<Ref<Node>> GetSortList() const;
  int getFilterCount(const std::vector<Ref<Node>>* list) const;

  void OnStep() override;
  void OnDisable() override;

  // The settings in force for the reserve list. The sort window works on a copy, so this changes
  // only once a choice is confirmed.
  PlayerSort::SettingData mSortSetting;
  Ref<Node> eFieldList;
  Ref<Node> eBenchList;
  Ref<DragPanel> eDragObj;
  Ref<Node> eFormationGroup;
  // The button under the pitch that opens the reserves: the user's own, so it goes with the opponent's view.
  Ref<Node> eReserveBtn;
  // Null until createReserveList runs, which is why the button handlers test it before use.
  Ref<Node> eReserveList;
  Ref<DeckSwitchBtn> eDeckSwitchBtn;
  Ref<Node> eSubstitutionPanel;
  Ref<platform::Text> eSubstitutionText;
  Ref<TacticalManager> eTacticalList;
  Ref<FrontBoardManager> m_frontboard;
  Ref<Node> eAwayTeamChangeBtn;
  Ref<Node> eHomeTeamChangeBtn;
  Ref<Node> eChangeStatusBtn;
  Ref<Node> eChangeCostBtn;
  Ref<SubMenuWindow> eSubMenu;
  Ref<SelectRoleWindow> e_SelectRoleWindow;
  Ref<FormartionBtn> e_FormartionBtn;
  Ref<LockButton> e_ReserveSubMenuBtn;
  Ref<ClubHousePanel> e_ClubHousePanel;
  Ref<Node> eReserveParent;
  Ref<TacticsSkillWindow> eTacticsSkillWindow;
  Ref<Node> eTacticsSkillButtonEffectObj;
  Ref<TacticsSkillChangeEffect> eTacticsSkillChangeEffect;

  // Slot -1 is the goalkeeper and slots 0 to 9 are the outfield players, both here and in
  // SetFormation.
  Ref<FieldPlayerManager> m_field;
  Ref<BenchManager> m_bench;
  Ref<ReserveManager> m_reserve;
  // Null means the screen was opened without a match, and BackToScene picks its branch by that.
  // DestroyGameInfo sets it back to null.
  Ref<TheGame> m_game;
  bool m_isHalf = false;
  Type m_type = Type::Edit;
  // True from SetFormation until the last card has arrived; switching to the other team is refused
  // meanwhile.
  bool m_isPanelMove = false;

 protected:
  void awake() override;

 private:
  bool onUserTeam(Network::Message& message);
  bool onGiveUp(Network::Message* message);
  void endWith(STATE state);
  void unlock();
  platform::Task sortRoutine();

  // Counts arrived cards from -1, so the first arrival makes it 0 and the eleventh makes it 10.
  int m_moveCompleted = -1;
  bool m_isActiveClubHouse = false;
  // The same node as eReserveList, kept as the mark that the list has been built and its buttons
  // wired.
  Ref<Node> m_ReserveList;
  bool m_currentSubMenuBtnLocked = false;

  COMPONENT(FormationEditMenu,
            FIELDS(eFieldList, eBenchList, eDragObj, eFormationGroup, eDeckSwitchBtn, eSubstitutionPanel,
                   eSubstitutionText, eTacticalList, eChangeStatusBtn, eChangeCostBtn, eSubMenu, e_SelectRoleWindow,
                   e_FormartionBtn, eReserveParent, m_currentSubMenuBtnLocked),
            OPTIONAL(m_frontboard, eReserveBtn, eAwayTeamChangeBtn, eHomeTeamChangeBtn, eTacticsSkillChangeEffect,
                     eTacticsSkillButtonEffectObj, e_ClubHousePanel, eTacticsSkillWindow),
            HANDLERS(OnClickSubMenu, OnClickStartMemberBtn, OnClickSelectRoleBtn, OnClickSendClubHouseBtn,
                     OnClickCancelSendClubHouseBtn, OnClickChangeStatusBtn, OnClickChangeOpposeBtn, OnClickReserveBtn,
                     OnClickSortBtn, OnClickTacticsSkillViewBtn, BackToScene))
};

}  // namespace FormationMenu
