#include "ui/fader.h"

#include <utility>

#include "avatar/render_player.h"
#include "platform/app.h"
#include "platform/render/compositor.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_dispatcher.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FaderBase);

namespace {

// The longest that a fade-in waits behind the black for the scene to be ready to draw.
constexpr float kLongestHoldSeconds = 2;
// The longest of that wait that is for the pictures that its frames under the black asked to be made, as the scene
// changer waits for them.
constexpr float kLongestPictureSeconds = 1;
// How long after its time a fade-in that no step has ended still holds the taps made on it.
constexpr float kLongestLateSeconds = 0.5f;
// A screen that has come reads what it shows in a chain of requests, each sent within a frame or two of the fade's end
// or of the answer before it (the union asks whether the club has one once it has faded in, and builds the lobby two
// frames after the answer): once no request has been in flight for this many frames, it has read what it shows.
constexpr std::int64_t kQuietFramesOfARead = 3;
// The longest that presses wait for a screen to read what it shows, after its fade-in.
constexpr float kLongestReadSeconds = 10;

platform::Task Fade(Fader::Type type, float sec) {
  if (!Fader::IsInstance()) co_return;
  Fader::Instance()->FadeStart(type, sec);
  co_await platform::Until([] { return !Fader::IsInstance() || !Fader::Instance()->IsFade(); });
}

// A press that nothing takes while an overlay hides the whole screen (it lands on the black, or on the loading circle's
// mask over it), with no question open, is for the screen that comes.
bool BlackAt(platform::Vec2 position) {
  if (DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsExistDialogAll()) return false;
  const bool black = (Fader::IsInstance() && Fader::Instance()->IsBlack()) ||
                     (FaderGame::IsInstance() && FaderGame::Instance()->IsBlack());
  if (!black) return false;
  using platform::PointerDispatcher;
  return !PointerDispatcher::FindHandler(PointerDispatcher::NodeAt(position), platform::PointerAction::Down);
}

[[maybe_unused]] const bool black_answered = [] {
  platform::Input::SetBlackAt(&BlackAt);
  return true;
}();

}  // namespace

platform::Task Fader::Around(std::function<void()> act, float sec) {
  co_await Fade(Type::FADE_OUT, sec);
  act();
  co_await Fade(Type::FADE_IN, sec);
}

Ref<FaderBase> FaderBase::Create(const Ref<Node>& parent, float depth) {
  const Ref<Node> overlay = platform::FindTemplate("Common/Fader");
  const Ref<FaderBase> fader = overlay ? overlay->Clone(parent)->Get<FaderBase>() : nullptr;
  if (fader) {
    fader->SetCameraDepth(depth);
    fader->m_isScreens = true;
  }
  return fader;
}

std::vector<Ref<Node>> FaderBase::Curtains() {
  std::vector<Ref<Node>> curtains;
  for (const Ref<FaderBase>& fader : platform::World::FindAll<FaderBase>()) curtains.push_back(fader->node());
  return curtains;
}

void FaderBase::OnWake() {
  if (e_FaderObject && e_Image && e_Canvas) {
    e_FaderObject->SetActive(false);
  } else {
    RemoveNow();
  }
}

void FaderBase::OnDestroy() { platform::Input::HoldPressesWhile(this, nullptr); }

void FaderBase::FadeStart(Fader::Type fade_type, float sec, bool restart) {
  if (IsFade() && !restart) return;
  m_state = fade_type == Fader::Type::FADE_IN             ? State::FADE_IN
            : fade_type == Fader::Type::FADE_IN_ALPHA_MAX ? State::FADE_IN_ALPHA_MAX
                                                          : State::FADE_OUT;
  m_fadeSec = sec;
  m_startTime = platform::Time::RealNow();
  m_holdsSince = m_state == State::FADE_OUT ? -1 : m_startTime;
  m_holdsFrame = platform::Time::Frame();
  // This frame may be drawn before the next step.
  e_Image->SetAlpha(m_state == State::FADE_OUT && sec > 0 ? 0 : 1);
  e_FaderObject->SetActive(true);
  // The frame that ends it comes as it ends: one of no time ends in the next frame, which comes at once, and not at
  // the pace of a screen at rest, since what waits for its end goes on from there.
  platform::App::FrameAt(m_startTime + m_fadeSec);
}

void FaderBase::FadeInAtOnce(float sec) {
  if (IsFade()) return;
  FadeStart(Fader::Type::FADE_IN, sec);
  m_holdsSince = -1;
  BeginsToShow();
}

bool FaderBase::IsBlack() const {
  const bool waits_behind = (m_state == State::FADE_IN || m_state == State::FADE_IN_ALPHA_MAX) && m_holdsSince >= 0;
  return e_FaderObject->IsActiveInTree() &&
         (m_state == State::FADE_OUT_END || m_state == State::FADE_HOLD || waits_behind);
}

bool FaderBase::IsFadingIn() const {
  return (m_state == State::FADE_IN || m_state == State::FADE_IN_ALPHA_MAX) && m_holdsSince < 0;
}

// From the first frame in which the black lets what is behind it show, that is what the player sees, and a tap is made
// on it: one made before, on the black or on what faded out, is for nothing, and one made now waits until it has come
// to rest, so that it reaches what was under the finger and not the overlay that passes over it. The screen may have
// changed behind the black or not; either way it is a new sight.
void FaderBase::BeginsToShow() {
  if (!m_isScreens) return;
  platform::Input::NewView(m_startTime + m_fadeSec - platform::Time::RealNow());
  m_readsUntil = m_startTime + m_fadeSec + kLongestReadSeconds;
  m_quietFrom = -1;
  platform::Input::HoldPressesWhile(this, [fader = Ref<FaderBase>(this)] {
    if (!fader) return false;
    if (fader->IsFadingIn()) {
      return platform::Time::RealNow() < fader->m_startTime + fader->m_fadeSec + kLongestLateSeconds;
    }
    return fader->StillReads();
  });
}

bool FaderBase::StillReads() {
  if (m_readsUntil < 0) return false;
  const bool asks = DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsNetworkAccess();
  const bool questioned = DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsExistDialogAll();
  const std::int64_t frame = platform::Time::Frame();
  if (asks) {
    m_quietFrom = -1;
  } else if (m_quietFrom < 0) {
    m_quietFrom = frame;
  }
  // Another fade has begun, or the screen has read what it shows, or it never will.
  const bool over = m_state != State::FADE_NONE || questioned || platform::Time::RealNow() >= m_readsUntil ||
                    (m_quietFrom >= 0 && frame - m_quietFrom >= kQuietFramesOfARead);
  // A question that opens as the screen reads, an error over its bare backdrop, ends the wait: the presses that waited
  // were made before it came, and reach nothing on it (Input::CameInFront, as every dialog comes).
  if (over) m_readsUntil = -1;
  return !over;
}

void FaderBase::FadeChange(State state) {
  m_state = state;
  if (state != State::FADE_HOLD) return;
  e_Image->SetAlpha(1);
  e_FaderObject->SetActive(true);
}

bool FaderBase::IsFade() const {
  return m_state == State::FADE_IN || m_state == State::FADE_OUT || m_state == State::FADE_IN_ALPHA_MAX;
}

void FaderBase::SetCameraDepth(float depth) { e_Canvas->order = static_cast<int>(depth); }

void FaderBase::OnStep() {
  // A fade-in that has not begun to show waits while the cameras behind it build what they will draw, a few kinds a
  // frame, so that no frame of it stalls, while the faces that the screen asked for are taken, so that no card shows
  // the stand-in face first, and while the pictures that its frames under the black asked for are made at the size
  // that they draw them at: a window that comes within one screen, a screen-wide picture first drawn there, would
  // otherwise fade in without it, or with its stand-in.
  // It waits too until the time that it is held for (HoldBlackUntil).
  if (m_holdsSince >= 0 && (m_state == State::FADE_IN || m_state == State::FADE_IN_ALPHA_MAX)) {
    const float now = platform::Time::RealNow();
    const bool warming = platform::Compositor::Warming(m_holdsFrame);
    const bool faces = RenderPlayer::HasPendingRequests();
    const bool pictures = platform::Texture::AnyInMaking() && now - m_holdsSince < kLongestPictureSeconds;
    // A hold is never longer than the longest wait: one left from a clock that has since begun again is none.
    const double held_for = m_blackUntil - platform::Lifecycle::ScaledSeconds();
    const bool held = held_for > 0 && held_for <= kLongestHoldSeconds;
    if ((warming || faces || pictures || held) && now - m_holdsSince < kLongestHoldSeconds) {
      m_startTime = now;
      e_Image->SetAlpha(1);
      if (warming || faces) {
        // The frames that build what the screen draws, and its faces, do the work: nothing shows behind the black that
        // a pace would smooth, so they follow at once.
        platform::App::FrameAt(now);
      } else if (pictures) {
        // The pictures are made on the workers, whose processors frames that follow at once would only take: the next
        // frame comes as the last of them is done, or at the pace.
        platform::Texture::WhenMade(&platform::App::Wake);
      }
      // On the game's clock, which goes at the real one's pace while the game is not slowed.
      if (held) platform::App::FrameAt(now + held_for);
      return;
    }
  }
  if (std::exchange(m_holdsSince, -1) >= 0 && IsFadingIn()) BeginsToShow();
  const float passed = m_fadeSec > 0 ? platform::Clamp01((platform::Time::RealNow() - m_startTime) / m_fadeSec) : 1;
  const bool finished = passed >= 1;
  // Its last frame comes as it ends, and not at the next frame of the pace.
  if (!finished && IsFade()) platform::App::FrameAt(m_startTime + m_fadeSec);
  switch (m_state) {
    case State::FADE_NONE:
      e_FaderObject->SetActive(false);
      break;
    case State::FADE_IN:
      e_Image->SetAlpha(1 - passed);
      // Gone at once, so that the next frame's touches reach the screen that has come.
      if (finished) {
        m_state = State::FADE_NONE;
        e_FaderObject->SetActive(false);
      }
      break;
    case State::FADE_IN_ALPHA_MAX:
      e_Image->SetAlpha(finished ? 1 : 1 - passed);
      if (finished) {
        m_state = State::FADE_NONE;
        e_FaderObject->SetActive(false);  // Or it would flash black for a frame.
      }
      break;
    case State::FADE_OUT:
      e_Image->SetAlpha(passed);
      if (finished) m_state = State::FADE_OUT_END;
      break;
    case State::FADE_HOLD:
      m_state = State::FADE_OUT_END;
      break;
    case State::FADE_OUT_END:
      break;
  }
}

void Fader::OnWake() {
  KeloSingletonBehaviour::OnWake();
  m_fader = FaderBase::Create(node(), FADER_DEFAULT_DEPTH);
}

void Fader::FadeStart(Type fade_type, float sec, bool restart) {
  if (!m_fader || !m_AllowsFade) return;
  // What the player saw as the black comes over it, the whole screen or a page of it, is what he aims at until what
  // comes behind the black is at rest.
  const bool starts = restart || !m_fader->IsFade();
  if (fade_type == Type::FADE_OUT && starts && !m_fader->IsBlack()) {
    platform::Input::NoteSightLeaving(FaderBase::Curtains());
  }
  m_fader->FadeStart(fade_type, sec, restart);
}

void Fader::FadeInAtOnce(float sec) {
  if (m_fader && m_AllowsFade) m_fader->FadeInAtOnce(sec);
}

void Fader::HoldBlackUntil(double scaled_seconds) {
  if (m_fader) m_fader->HoldBlackUntil(scaled_seconds);
}

bool Fader::IsFade() const { return m_fader && m_fader->IsFade(); }
bool Fader::IsBlack() const { return m_fader && m_fader->IsBlack(); }

FaderState Fader::GetState() const { return m_fader ? m_fader->GetState() : FaderState::FADE_NONE; }

void FaderGame::OnWake() {
  KeloSingletonBehaviour::OnWake();
  m_fader = FaderBase::Create(node(), FADER_DEFAULT_DEPTH);
}

void FaderGame::ForceDestroy() {
  if (s_instance) s_instanceObject->Destroy();
  s_instance = nullptr;
  s_instanceObject = nullptr;
}

void FaderGame::FadeStart(Fader::Type fade_type, float sec, bool restart) {
  if (m_fader) m_fader->FadeStart(fade_type, sec, restart);
}

bool FaderGame::IsBlack() const { return m_fader && m_fader->IsBlack(); }

void FaderGame::FadeChange(FaderBase::State state) {
  if (m_fader) m_fader->FadeChange(state);
}
