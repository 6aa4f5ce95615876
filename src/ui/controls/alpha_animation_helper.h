#pragma once

#include "platform/scene/tween.h"

// Fades a node: through its canvas group, or else its graphic.
class AlphaAnimationHelper : public platform::Component {
 public:
  void Play();
  // Leaves the alpha where it is.
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(m_tween); }
  void setAlpha(float alpha);

  void OnStart() override;

  bool e_IsPlayAutomatically = true;
  float e_From = 0;
  float e_To = 0;
  platform::Ease e_EaseType = platform::Ease::Linear;
  float e_Time = 0;
  float e_Delay = 0;
  platform::TweenLoop e_LoopType = platform::TweenLoop::None;
  platform::Event<> e_OnComplete;
  // In place of its own node, for a node that has more than one fade.
  Ref<Node> e_Target;

 private:
  Ref<Node> Target() const { return e_Target ? e_Target : node(); }

  Ref<platform::Tween> m_tween;

  COMPONENT(AlphaAnimationHelper,
            OPTIONAL(e_IsPlayAutomatically, e_From, e_To, e_EaseType, e_Time, e_Delay, e_LoopType, e_OnComplete,
                     e_Target),
            HANDLERS(Play))
};
