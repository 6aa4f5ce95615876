#include "ui/controls/settling_cover.h"

#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "ui/fader.h"

REGISTER_COMPONENT(SettlingCover);

namespace {

bool IsScreenFaded() { return Fader::IsInstance() && Fader::Instance()->GetState() != FaderState::FADE_NONE; }

// A player who has touched nothing for this long is not in the middle of a double tap: what comes into sight then, such
// as the news over the title as the game starts, came by itself, and the first tap on it is meant for it.
constexpr float kQuietSeconds = 1;

}  // namespace

void SettlingCover::Cover() {
  const float now = platform::Time::RealNow();
  m_settledAt = now + e_Seconds;
  node()->SetActive(now - platform::Input::TouchedAt() < kQuietSeconds);
}

bool SettlingCover::IsCovering() const { return node()->active(); }

// The touches of a slow frame reach the next frame's input, which still meets the cover unless its moment was up when
// the slow frame began.
void SettlingCover::OnStep() {
  const float now = platform::Time::RealNow();
  if (e_UnderFader && IsScreenFaded()) {
    m_settledAt = now + e_Seconds;
  } else if (now >= m_settledAt) {
    node()->SetActive(false);
  }
}
