#include "ui/controls/settling_cover.h"

#include "platform/scene/world.h"
#include "ui/fader.h"

REGISTER_COMPONENT(SettlingCover);

namespace {

bool IsScreenFaded() { return Fader::IsInstance() && Fader::Instance()->GetState() != FaderState::FADE_NONE; }

}  // namespace

void SettlingCover::Cover() {
  m_settledAt = platform::Time::RealNow() + e_Seconds;
  node()->SetActive(true);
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
