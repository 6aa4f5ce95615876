#include "ui/controls/telop_manager.h"

#include <algorithm>
#include <utility>

#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/controls/alpha_animation_helper.h"
#include "ui/string_tag_analyzer.h"

void CompulsoryNoticesTelopManager::SetNoticesTelopMessage(const std::string& text, const Ref<Node>& hide_object,
                                                           float width, const Ref<AlphaAnimationHelper>& blink) {
  e_MaskTransform->SetWidth(width);
  if (blink != m_blinkAnimation) StopBlink();
  const std::string old = std::exchange(m_noticeTelopMessage, StringTagAnalyzer::TagAnalyze(text));
  const bool changed = old != m_noticeTelopMessage;
  if (changed || text.empty()) Exit();
  if (!hide_object || text.empty()) return;
  const bool stalled = m_state == STATE::NONE && e_TelopText->node()->IsActiveInTree();
  if (hide_object == m_hideObject && !changed && !stalled) return;
  m_startX = e_TextMarginX + width;
  m_blinkAnimation = blink;
  if (blink && !blink->IsPlaying()) blink->Play();
  Init();
  Start(hide_object);
}

void CompulsoryNoticesTelopManager::Init() {
  m_state = STATE::NONE;
  e_TelopText->SetEnabled(true);
}

void CompulsoryNoticesTelopManager::Start(const Ref<Node>& hide_object) {
  if (m_noticeTelopMessage.empty()) return e_TelopText->SetEnabled(false);
  if (std::exchange(m_isPause, false)) return;
  if (m_hideObject && m_hideObject != hide_object) m_hideObject->SetActive(true);
  m_hideObject = hide_object;
  m_state = STATE::INIT;
  e_TelopText->SetEnabled(true);
  e_TelopText->SetText(m_noticeTelopMessage);
  MoveTo(m_startX);
}

void CompulsoryNoticesTelopManager::ReStart() {
  if (std::exchange(m_isPause, false)) return;
  Init();
  Start(m_hideObject);
}

void CompulsoryNoticesTelopManager::Exit() {
  m_state = STATE::NONE;
  m_isPause = false;
  MoveTo(m_startX);
  if (m_hideObject) m_hideObject->SetActive(true);
  StopBlink();
  e_TelopText->SetEnabled(false);
}

void CompulsoryNoticesTelopManager::Update() {
  if (m_isPause) return;
  using Param = TelopManagerConstParam;
  const float seconds = platform::Time::Delta();
  const float x = e_TelopText->node()->anchored_position().x;
  if (m_state == STATE::INIT) {
    if (m_hideObject) m_hideObject->SetActive(false);
    m_waitTime = Param::TELOP_WAIT_TIME;
    m_state = STATE::IN;
  } else if (m_state == STATE::IN) {
    MoveTo(std::max(x - speed * seconds, TARGET_X));
    if (x - speed * seconds <= TARGET_X) m_state = STATE::WAIT;
  } else if (m_state == STATE::WAIT) {
    m_waitTime -= Param::TELOP_WAIT_TIME * seconds;
    if (m_waitTime < 0) m_state = STATE::MOVE;
  } else if (m_state == STATE::MOVE) {
    const bool gone = x < -(e_TelopText->PreferredWidth() + Param::TELOP_MARGIN_OFFSET_END);
    MoveTo(gone ? m_startX : x - Param::TELOP_MOVE_WIDTH * seconds);
    if (gone) m_state = STATE::INIT;
  }
}

void CompulsoryNoticesTelopManager::MoveTo(float x) { e_TelopText->node()->SetAnchoredPosition({x, 0}); }

void CompulsoryNoticesTelopManager::StopBlink() {
  const Ref<AlphaAnimationHelper> blink = std::exchange(m_blinkAnimation, nullptr);
  if (!blink) return;
  blink->Stop();
  blink->setAlpha(1);
}
