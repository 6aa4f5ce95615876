#pragma once

#include "platform/scene/component.h"
#include "platform/ui/auto_layout.h"

// Keeps a window where it came to rest while it is open. A window is as tall as what it holds and stands in the middle
// of the screen, so a line that went while it was open (a report's note that it is still counting, once the count
// ends) moved the whole window, its title and its answers with it. Once the window has opened it keeps the tallest
// height that it has had, and what a shorter content leaves goes above its answers (its "Answers" row), which stay
// where the player saw them; a window without that row keeps the room at its foot. A content that grows still grows
// the window.
class SteadyWindow final : public platform::Component {
 public:
  // How long the window takes to open and come to rest, in real seconds: within it, it follows its content freely.
  static constexpr float kSettling = 0.25f;

  void OnEnable() override;
  void OnLateStep() override;

 private:
  float m_enabledAt = 0;
  float m_tallest = 0;
  bool m_known = false;
  // What the layout said before the window first held any room.
  float m_answersTop = 0, m_ownMinimum = -1;

  COMPONENT(SteadyWindow)
};
