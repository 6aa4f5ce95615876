#pragma once

#include <cstdint>

#include "match/presentation/cut_scene.h"
#include "platform/scene/collider.h"

namespace platform {
class Text;
}

// The skip, skip-all and replay controls of a cut scene.
class SceneSkipButton : public platform::Component {
 public:
  // The scene is ending: set by the first tap or by the end trigger, cleared when the next scene's controls wake.
  static inline bool pushed = false;
  // What the player asked for while the scene was on its way to the next one already (it had ended by itself, or Skip
  // had been tapped) and its curtain was still coming down over controls that he could see and tap: the scene then
  // leads where that choice leads. Cleared with `pushed`.
  enum class Asked { Nothing, SkipAll, Replay };
  static inline Asked asked = Asked::Nothing;
  // Whether a scene on its way out may still be turned so: from its end until the next scene's controls wake. Its
  // controls stay under the black that follows the curtain, and a press aimed at them as the curtain came down lands
  // there: until the exit goes on it turns the exit, and after that the next chance of the same half takes it.
  static inline bool turnable = false;

  void ButtonPushed();
  void SkipAll();
  void ReplayButtonPushed();
  Task SkipThisScene();
  Task SkipAllScenes();
  Task ReplayAllScenes();
  // Plays the whole match again from its first chance, once the scene's curtain has come down.
  static Task ReplayAfterTheCurtain(Ref<CutScene> cut_scene);

  void OnWake() override;
  void OnStart() override;

  // The exit of the scene before has gone on to this one, in this half (second or not) of the match: a Skip all asked
  // after that is this scene's.
  static inline bool goneOn = false;
  static inline bool goneOnInSecondHalf = false;

  Ref<CutScene> cutScene;
  Ref<Node> eReplayButton;
  Ref<platform::Text> eSkipText, eAllSkipText, eReplayText;

 private:
  bool m_skipsAllAtStart = false;

 public:
  COMPONENT(SceneSkipButton, OPTIONAL(cutScene, eReplayButton, eSkipText, eAllSkipText, eReplayText),
            HANDLERS(ButtonPushed, SkipAll, ReplayButtonPushed))
};

// Ends the scene when something enters its box.
class EndTrigger : public platform::Component, public platform::TriggerListener {
 public:
  static constexpr float GAME_END_FADE_OUT_TIME = 0.5f;

  void OnWake() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  Task End();

  float waitTime = 0;
  // The delay instead of `waitTime` in a result scene that Skip all led to, where the player only reads the score
  // before he gets on; below 0, the scene has none and waits `waitTime` there too.
  float skippedWaitTime = -1;
  platform::Color gizmoColor{1};
  Ref<CutScene> cutScene;

 private:
  bool m_entered = false;

  COMPONENT(EndTrigger, OPTIONAL(waitTime, skippedWaitTime, gizmoColor))
};

// The scene's black curtain: it covers the scene until the first camera cut, and fades it out before every exit.
class ScreenFadeInOut : public platform::Component {
 public:
  static constexpr float kFadeTime = 0.25f;

  // The scale of the curtain for a screen of that size in pixels.
  static float CurtainScale(int width, int height);

  void FadeIn();
  void FadeOut(float seconds = kFadeTime);
  // A scene's curtain has come down all the way and is still there, or its scene was deleted under it in this frame:
  // the screen is black already.
  static bool Covers();

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<CutScene> cutScene;
  platform::Color fadeInColor{0, 0, 0, 0};
  platform::Color fadeOutColor{0, 0, 0, 0};
  bool m_isFadeIn = false;

 private:
  static inline Ref<ScreenFadeInOut> s_covering;
  static inline float s_coveredAt = 0;
  static inline std::int64_t s_leftCoveredFrame = -1;

 public:
  COMPONENT(ScreenFadeInOut, OPTIONAL(fadeInColor, fadeOutColor))
};
