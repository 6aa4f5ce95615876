// The helper screen's drag layer: a ghost card under the finger, which place or card takes the drop, and what the
// drop changes in the choice.
#pragma once

#include "platform/ui/forward.h"
#include "ui/controls/drag_base.h"

class RentalPlayer;

namespace RentalPlayerSetting {

class PlayerPanel;

class DragPanel : public DragPanelBase {
 public:
  Ref<PlayerPanel> mDragPanel() const;
  bool IsSetValidDragPanel() const { return static_cast<bool>(mDragPanel()); }
  // Hands the dragged card to a target that is an icon panel; this screen has none.
  void IconAction();
  // Makes the ghost this screen's, as the scene is enabled.
  void Bind(const Ref<RentalPlayer>& rental);

  void OnClick(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerEnter(const PointerEvent& event, const Ref<Node>& object) override;
  void OnPointerExit(const PointerEvent& event, const Ref<Node>& object) override;
  void OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) override;
  void OnEndDrag(const PointerEvent& event, const Ref<Node>& object) override;
  bool IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) override;
  void SetDragPanel(const Ref<PlayerPanelBase>& panel) override;
  void SetTargetPanel(const Ref<PlayerPanelBase>& panel) override;
  void Reset() override;
  void ResetTarget() override;
  void DropAction() override;

  // Whether a drop of the dragged card on `target` would mean something.
  bool CheckDispChangeWindow(const Ref<PlayerPanel>& target) const;
  // Strictly inside the release area, by the layer's own local position.
  bool IsInReleaseArea() const;

  Ref<RentalPlayer> eRentalPlayer;
  Ref<PlayerPanel> ePanel;
  Ref<Node> eReleaseArea;

 private:
  void OpenProfile(const Ref<PlayerPanel>& card);

  Ref<PlayerPanel> m_playerDragPanel;
  Ref<platform::RawImage> m_shownBase;

  COMPONENT(DragPanel, FIELDS(ePanel), OPTIONAL(eRentalPlayer, eReleaseArea))
};

// Holders of a list whose cards are dragged on this layer.
class FriendListManager : public platform::Component {
 public:
  void Init();
  Ref<DragBase> eDragPanel;
  COMPONENT(FriendListManager, OPTIONAL(eDragPanel))
};

class RentalListManager : public platform::Component {
 public:
  void Init();
  Ref<DragBase> eDragPanel;
  COMPONENT(RentalListManager, OPTIONAL(eDragPanel))
};

}  // namespace RentalPlayerSetting
