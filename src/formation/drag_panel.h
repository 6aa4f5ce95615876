/*
 * Declares the component that handles dragging on the formation screen. It overrides the pointer,
 * target and drop hooks of DragPanelBase, and its private helpers take the panel under the finger
 * as their target. FormationEditMenu passes in a callback through Init once a team is set up, and
 * calls OnDestroyWindow when the menu is disabled.
 */
#pragma once

#include <functional>

#include "ui/controls/drag_base.h"

// These types appear here just as Ref arguments and members, so forward declarations are enough. A
// source file that uses their members has to include their headers itself.
class ClubHousePanel;
class MemberChangeWindow;
class PlayerPanel;
class ReserveManager;
namespace FormationMenu {
class FormationEditMenu;
class SelectRoleWindow;
}  // namespace FormationMenu

// The formation screen's drag layer: footballers move between the pitch, the bench and the reserves, onto the role
// panels, and in club-house mode onto the club house. A copy follows the finger and a window compares the two.
class DragPanel : public DragPanelBase {
 public:
  void Init(std::function<void()> onChangeTacticsSkillCallback);
  void SetClubHouseMode(bool active);
  void OnDestroyWindow();
  void EndDrag(bool reset);
  // Tests the reference that mDragPanel() returns at the moment of the call, so the answer is not
  // kept and can change between two calls.
  bool IsSetValidDragPanel() { return static_cast<bool>(mDragPanel()); }
  Ref<PlayerPanel> mDragPanel();

  void SetPos(Vec3 world_position) override;
  void OnPointerEnter(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerExit(const PointerEvent& event, const Ref<Node>& object) override;
  void OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void OnEndDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void OnDrag(const PointerEvent& event, const Ref<Node>& object) override;
  bool IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) override;
  void OnDestroy() override;
  void OnLateStep() override;
  void SetDragPanel(const Ref<PlayerPanelBase>& panel) override;
  void SetTargetPanel(const Ref<PlayerPanelBase>& panel) override;
  void Reset() override;
  void ResetTarget() override;
  void DropAction() override;
  void ClickProfile(const Ref<PlayerPanelBase>& panel) override;
  bool IconAction();
  void DummyPositioning(const Ref<Player>& player, const Ref<Player>& target, bool _return);
  void CalcTargetPositioning();

  Ref<PlayerPanel> ePanel;
  Ref<MemberChangeWindow> eChangeWindow;
  Ref<ClubHousePanel> eStockYardPanel;
  Ref<FormationMenu::SelectRoleWindow> eSelectRoleWindow;
  Ref<FormationMenu::FormationEditMenu> eEditMenu;
  Ref<ReserveManager> eReserveManager;
  float eOverlapTime = 0.2f;

 private:
  // Gives null while m_compare is false, even with eChangeWindow assigned, so comparing can be
  // switched off in one place. Callers have to test the result before using it.
  Ref<MemberChangeWindow> changeWindow() const { return m_compare ? eChangeWindow : nullptr; }
  bool isDroppable(const Ref<PlayerPanelBase>& target);
  bool CheckDispChangeWindow(const Ref<PlayerPanelBase>& target);
  bool needDummyPositioning(const Ref<PlayerPanelBase>& panel, const Ref<PlayerPanelBase>& target) const;
  void setRolePlayerFromDragPanel(const Ref<PlayerPanelBase>& target);
  void cleanUp();

  bool m_targetNotPlayer = false;
  int m_dragNumberBackup = -1;
  bool m_isClubHouseMode = false;
  bool m_compare = true;
  std::function<void()> m_onChangeTacticsSkillCallback;
  Ref<PlayerPanel> m_playerDragPanel;
  float m_time = 0;
  bool m_overlap = false;
  bool m_overlap_role_panel = false;

  // The references under OPTIONAL may be left unassigned, so code that uses them has to cope with
  // null.
  COMPONENT(DragPanel, FIELDS(ePanel, eSelectRoleWindow, eEditMenu, eOverlapTime),
            OPTIONAL(eChangeWindow, eStockYardPanel, eReserveManager))
};
