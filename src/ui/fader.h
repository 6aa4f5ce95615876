#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/task.h"

class FaderBase;
namespace platform {
class Canvas;
class Image;
}  // namespace platform

ENUM(FaderState, FADE_NONE, FADE_IN, FADE_OUT, FADE_OUT_END, FADE_HOLD, FADE_IN_ALPHA_MAX);

// The black overlay behind which screens change. After a fade-out it stays black until somebody fades in.
class Fader : public KeloSingletonBehaviour<Fader> {
 public:
  // FADE_IN_ALPHA_MAX leaves the hidden overlay opaque.
  MEMBER_ENUM(Type, FADE_IN, FADE_OUT, FADE_IN_ALPHA_MAX);

  static constexpr float FADE_NO_TIME = 0;
  static constexpr float DEFAULT_FADE_TIME = 0.25f;
  static constexpr float FADER_DEFAULT_DEPTH = 99;

  static bool IsInstance() { return static_cast<bool>(s_instance); }

  // A running fade goes on unless `restart` is set.
  void FadeStart(Type fade_type, float sec, bool restart = false);
  // A fade-in that shows from the next frame on, without waiting behind the black for the scene under it to build what
  // it will draw: for a picture so plain that the few kinds of drawing it needs cannot stall a frame. A running fade
  // goes on.
  void FadeInAtOnce(float sec);
  bool IsFade() const;
  // Its black hides the whole screen (FaderBase::IsBlack).
  bool IsBlack() const;
  FaderState GetState() const;
  // A fade-in waits behind the black until the game's clock (Lifecycle::ScaledSeconds) has come to `scaled_seconds`,
  // whoever starts it: a screen that comes behind a wait that is not over, and fades itself in, shows once it is.
  void HoldBlackUntil(double scaled_seconds);
  // Fades out, runs `act` behind the black and fades back in, each fade for `sec`; without the overlay it only acts.
  static platform::Task Around(std::function<void()> act, float sec = DEFAULT_FADE_TIME);

  void OnWake() override;

  bool m_AllowsFade = true;

 private:
  Ref<FaderBase> m_fader;
};

// One overlay. It runs in real time, so a paused game still fades.
class FaderBase : public platform::Component {
 public:
  using State = FaderState;

  // A copy of the built-in overlay, over the whole screen. Empty when that is missing. One cloned from the template for
  // a part of a screen, as the home's demo is, is not the screen's: its fades change what the player sees nowhere else,
  // so they start no new sight and hold no press.
  static Ref<FaderBase> Create(const Ref<Node>& parent, float depth);
  // Every overlay there is, faded out or not: what a tap meets first where they lie black over the screen.
  static std::vector<Ref<Node>> Curtains();

  void FadeStart(Fader::Type fade_type, float sec, bool restart = false);
  void FadeInAtOnce(float sec);
  void FadeChange(State state);
  void HoldBlackUntil(double scaled_seconds) { m_blackUntil = scaled_seconds; }
  bool IsFade() const;
  State GetState() const { return m_state; }
  // Its black hides the whole screen: faded out, held black, or a fade-in still waiting behind it.
  bool IsBlack() const;
  // The overlay covers the canvases of a lower order.
  void SetCameraDepth(float depth);

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  // The overlay lets what is behind it show and has not yet gone.
  bool IsFadingIn() const;
  void BeginsToShow();
  // After a fade-in of the whole screen, the screen that has come may still ask for what it shows (a scene that sends
  // its first request once it has faded in, with the busy mark over its bare backdrop): until those requests have been
  // answered and what they bring has had a few frames to be built, a press made on it waits, as one made while it fades
  // in does, and then reaches what it shows. A question that opens (an error) ends the wait at once: a press made
  // before it showed reaches nothing, as it was not aimed at it, and one made on it reaches it.
  bool StillReads();

  Ref<Node> e_FaderObject;
  Ref<platform::Image> e_Image;
  Ref<platform::Canvas> e_Canvas;
  State m_state = State::FADE_NONE;
  float m_fadeSec = 0;
  float m_startTime = 0;
  // When a fade-in began to wait behind the black for the scene; negative once it no longer waits.
  float m_holdsSince = -1;
  // The frame that the fade began in, whose drawing is the first to hide what is behind the black.
  std::int64_t m_holdsFrame = -1;
  // Until when of the game's clock a fade-in waits behind the black (HoldBlackUntil).
  double m_blackUntil = 0;
  // Made by Create: it hides the whole screen.
  bool m_isScreens = false;
  // After the last fade-in: until when the screen that came may still be reading what it shows, and the first frame of
  // the quiet that has followed its last request (-1 while one is in flight or none was seen yet).
  float m_readsUntil = -1;
  std::int64_t m_quietFrom = -1;

  COMPONENT(FaderBase, FIELDS(e_FaderObject, e_Image, e_Canvas))
};

// A second fader, just below the first, for the match cut-scenes.
class FaderGame : public KeloSingletonBehaviour<FaderGame> {
 public:
  static constexpr float DEFAULT_FADE_TIME = 0.25f;
  static constexpr float FADER_DEFAULT_DEPTH = 98;

  static bool IsInstance() { return static_cast<bool>(s_instance); }
  static void ForceDestroy();

  void FadeStart(Fader::Type fade_type, float sec, bool restart = false);
  void FadeChange(FaderBase::State state);
  bool IsBlack() const;

  void OnWake() override;

 private:
  Ref<FaderBase> m_fader;
};
