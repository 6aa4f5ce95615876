#pragma once

#include <functional>
#include <vector>

#include "platform/scene/tween.h"
#include "ui/controls/player_panel_base.h"

class DragBase;

// A place that footballer panels are dropped on: the club-house, reserve and sell icons. It stands still: a move puts
// it in place at once.
class IconPanel : public PlayerPanelBase {
 public:
  MEMBER_ENUM(Type, Invalid = -1, StockYard, Reserve, Sell);
  using AfterAction = std::function<void(bool success)>;

  void SetPos(Vec2 position, bool anim) override;
  virtual void Init() { ChangePanel(); }
  // Redraws the icon, and decides whether it takes drops.
  virtual void ChangePanel() {}
  // What a drop does. Derived icons do nothing while inactive, and report a refused drop through CallAfterAction.
  virtual void IconAction(const Ref<PlayerPanelBase>& /*panel*/, const Ref<DragBase>& /*drag*/) {}
  // A copy of the dropped panel shrinks away where it was let go.
  virtual Task ObjAnim(Ref<Node> obj, Ref<Node> drag);
  virtual Ref<Node> Clone(const Ref<Node>& obj);
  using PlayerPanelBase::Clone;

  bool mActionEnable() const { return m_actionEnable; }
  void mActionEnable(bool enable) { m_actionEnable = enable; }
  void SetAfterAction(AfterAction action) { m_cb = std::move(action); }
  void CallAfterAction(bool reset) {
    if (m_cb) m_cb(reset);
  }
  void OnDisable() override;

  Type eType = Type::Invalid;
  Vec3 e_EraseAnimeEndScale{0.05f};
  float e_EraseAnimTime = 0.3f;
  platform::Ease e_EraseAnimEase = platform::Ease::Linear;

 protected:
  bool m_actionEnable = false;

 private:
  std::vector<Ref<Node>> m_animObjectList;
  AfterAction m_cb;

  COMPONENT(IconPanel, OPTIONAL(eType, e_EraseAnimeEndScale, e_EraseAnimTime, e_EraseAnimEase))
};
