/*
 * Measures the content's own height late in every step, remembers the tallest since opening, and
 * adds the difference as padding or as a minimum height.
 */
#include "ui/controls/steady_window.h"

#include <algorithm>

#include "platform/scene/world.h"

REGISTER_COMPONENT(SteadyWindow);

void SteadyWindow::OnEnable() {
  m_enabledAt = platform::Time::RealNow();
  m_tallest = 0;
}

void SteadyWindow::OnLateStep() {
  const Ref<Node> answers_node = node()->Find("Answers");
  const Ref<platform::RowLayout> answers = answers_node ? answers_node->Get<platform::RowLayout>() : nullptr;
  const Ref<platform::LayoutElement> own = node()->GetOrAdd<platform::LayoutElement>();
  // Taken once, before any room is added, so that a reopened window does not take padded values
  // for its own.
  if (!m_known) {
    m_known = true;
    m_answersTop = answers ? answers->padding.top : 0;
    m_ownMinimum = own->min_height;
  }
  // The height that the content asks for by itself.
  if (answers) answers->padding.top = m_answersTop;
  // Room left from the last step would otherwise count as content.
  own->min_height = m_ownMinimum;
  const float natural = platform::PreferredSize(node()).y;
  const bool settling = platform::Time::RealNow() - m_enabledAt < kSettling;
  m_tallest = settling ? natural : std::max(m_tallest, natural);
  // Tallest 500 and natural 460 leave 40.
  const float room = m_tallest - natural;
  if (room <= 0) return;
  if (answers) {
    answers->padding.top = m_answersTop + room;
  } else {
    own->min_height = std::max(m_ownMinimum, m_tallest);
  }
}
