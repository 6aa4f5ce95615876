#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
class Texture;
class Tween;
}  // namespace platform

class Player;

// One footballer's panel in a list or on the pitch. Its visible frame is the child "Panel".
class PlayerPanelBase : public platform::Component {
 public:
  MEMBER_ENUM(Category, Invalid = -1, Field, Bench, Reserve, ScrollList, Icon, Drag, Role);

  // Invalid keeps the category. With `isDisp` the frame shows exactly when there is a footballer.
  virtual void SetPlayer(const Ref<Player>& player, Category category, bool isDisp);
  void Disp(bool disp);
  void OnPointerDown();
  void OnPointerExit();
  void OnWake() override { awake(); }

  // The panel a copy was made from, or this one.
  Ref<PlayerPanelBase> GetBase() { return mCopyBase ? mCopyBase : Ref<PlayerPanelBase>(this); }
  bool IsClone() const { return static_cast<bool>(mCopyBase); }
  // A copy of the panel's node beside it, whose base is this panel.
  virtual Ref<PlayerPanelBase> Clone();
  // Animated, it glides there in eMovingTime; either way the move-end callback runs once it stands there. A new move
  // takes the place of a running one, whose callback then never runs.
  virtual void SetPos(Vec2 position, bool _anim);
  void SetMoveEndCallback(std::function<void()> callback) { m_moveEndCallback = std::move(callback); }
  // The two panels (through the bases of copies) swap their footballers.
  virtual void ExchangeViewPlayer(const Ref<PlayerPanelBase>& other);
  // The selection number and whether the panel may be picked, for panels with an information block.
  virtual void updateIndexText(bool /*disp*/, const std::string& /*text*/) {}
  virtual void setPanelActive(bool /*active*/) {}
  virtual void finalize() {}
  // Shows the footballer's figures again, for panels that show them.
  virtual void UpdateParam() {}
  // The face picture that the panel shows now: none for a panel without a face, and a null picture while it shows the
  // stand-in for one.
  virtual std::optional<std::shared_ptr<platform::Texture>> ShownFace() const { return std::nullopt; }
  void MoveEnd() { onMoveEnd(); }
  void OnDestroy() override;

  static inline float eMovingTime = 0.7f;
  Category ePanelCategory = Category::Field;
  Ref<Player> mPlayer;
  Ref<PlayerPanelBase> mCopyBase;

 protected:
  virtual void awake() {}

 private:
  void PlayState(const char* state);
  void onMoveEnd();

  std::function<void()> m_moveEndCallback;
  Ref<platform::Tween> m_move;

  COMPONENT(PlayerPanelBase, FIELDS(ePanelCategory))
};
