#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class PlayerPanel;

// The clock that the pitch panels share, so that their friend and foot effects pulse together and their nationality
// flags fade in step. The one that woke last serves every panel.
class PanelEffectManage : public platform::Component {
 public:
  static constexpr float FLAG_PULSE_SECONDS = 0.41f;

  static const Ref<PanelEffectManage>& Current() { return s_current; }

  // The normalised time of each effect's running state; 0 without one.
  float mFriendEffFrame() const;
  float mFootEffFrame() const;
  // The frame template of a position category; none outside the five.
  Ref<Node> GetPositionFrame(int id) const;
  void StartNationalityFlagEffect();
  void StopNationalityFlagEffect();

  void OnWake() override { s_current = Ref<PanelEffectManage>(this); }

  Ref<platform::Animator> mFriendEffect, mFootEffect;
  std::vector<Ref<Node>> ePositionFrames;
  float mNationalityFlagAlphaColor = 0;
  bool mNationalityFlagEffectEnable = false;

 private:
  static inline Ref<PanelEffectManage> s_current;

  COMPONENT(PanelEffectManage, OPTIONAL(mFriendEffect, mFootEffect, ePositionFrames))
};

// Restarts a pitch panel's effects, at the shared clock's times, whenever its inner panel shows.
class InnerPanelEnable : public platform::Component {
 public:
  void OnEnable() override { OnStart(); }
  void OnStart() override;

  Ref<PlayerPanel> eTarget;

  COMPONENT(InnerPanelEnable, OPTIONAL(eTarget))
};
