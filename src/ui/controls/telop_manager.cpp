/*
 * Runs the tickers as state machines that their owners step. The notice goes from INIT through IN,
 * WAIT and MOVE back to INIT, moving its text by code and keeping its object hidden; the adverts
 * let an animator play the entry and pass through NEXT_SETTING to choose the next message. Both
 * share the rest, the scroll out and the start position to which the text is rewound. A start sets
 * INIT, and the visible work begins with the next update.
 */
#include "ui/controls/telop_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/banner_tables.h"
#include "platform/base/random.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/controls/alpha_animation_helper.h"
#include "ui/controls/animation_controler.h"
#include "ui/string_tag_analyzer.h"

using platform::Animator;
using platform::Time;
using Param = TelopManagerConstParam;

namespace {

// A notice's pass leaves its animator switched off, so it is switched on again here; null is let
// through because e_Anim is optional.
void ReturnToNormal(const Ref<Animator>& animator) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play("Normal");
}

}  // namespace

float Telop::TextX() const { return e_TelopText->node()->anchored_position().x; }

void Telop::SetTextX(float x) const {
  const Ref<Node> text = e_TelopText->node();
  text->SetAnchoredPosition({x, text->anchored_position().y});
}

void Telop::Rewind() const { e_TelopText->node()->SetAnchoredPosition(m_defaultPos); }

void Telop::BeginEntry(Animator& animator, AnimationControler& controller) {
  m_state = STATE::IN;
  animator.SetEnabled(true);
  animator.Play("In", 0.f);
  // Still set from the entry before, this flag would make StepEntry end the new one at once.
  controller.m_IsFinish = false;
}

void Telop::StepEntry(Animator& animator, const AnimationControler& controller) {
  if (!controller.m_IsFinish) return;
  animator.Play("Wait");
  BeginRest();
}

void Telop::BeginRest() {
  m_state = STATE::WAIT;
  m_waitTime = Param::TELOP_WAIT_TIME;
}

void Telop::StepRest(const Ref<Animator>& animator) {
  m_waitTime -= Param::TELOP_WAIT_TIME * Time::Delta();
  if (m_waitTime >= 0) return;
  m_state = STATE::MOVE;
  if (animator) animator->SetEnabled(false);
}

bool Telop::StepExit() {
  SetTextX(TextX() - Param::TELOP_MOVE_WIDTH * Time::Delta());
  // The pivot is the left edge, so a text 200 wide is out once its x is below -203: its own width
  // and the margin of 3.
  return TextX() < -(e_TelopText->PreferredWidth() + Param::TELOP_MARGIN_OFFSET_END);
}

void CompulsoryNoticesTelopManager::SetNoticesTelopMessage(const std::string& text, const Ref<Node>& hide_object,
                                                           float width, const Ref<AlphaAnimationHelper>& blink) {
  e_MaskTransform->SetWidth(width);
  if (blink != m_blinkAnimation) StopBlink();
  const std::string previous = std::exchange(m_noticeTelopMessage, StringTagAnalyzer::TagAnalyze(text));
  const bool changed = m_noticeTelopMessage != previous;
  // Exit comes before the new object is taken, so that the one hidden until now is shown again.
  if (changed || m_noticeTelopMessage.empty()) Exit();
  // Without an object to hide, a new text is stored but no pass begins.
  if (!hide_object || m_noticeTelopMessage.empty()) return;

  // Exit keeps the text and the object, so both can match although nothing runs; this lets the
  // same call start the pass again.
  const bool stopped_in_view = m_state == STATE::NONE && e_TelopText->node()->IsActiveInTree();
  if (!changed && !stopped_in_view && hide_object == m_hideObject) return;
  m_defaultPos = {e_TextMarginX + width, 0};
  // The very first Init reads the default position back from the text, so the text must already
  // stand at the new start.
  Rewind();
  m_blinkAnimation = blink;
  if (blink && !blink->IsPlaying()) blink->Play();
  // Init stops the pass, so a pause must not keep Start from beginning the next.
  m_isPause = false;
  Init();
  Start(hide_object);
}

void CompulsoryNoticesTelopManager::Init() {
  m_state = STATE::NONE;
  if (!std::exchange(m_isFirstInit, true)) m_defaultPos = e_TelopText->node()->anchored_position();
  e_TelopText->SetEnabled(true);
}

void CompulsoryNoticesTelopManager::Start(const Ref<Node>& hide_object) {
  if (m_noticeTelopMessage.empty()) return e_TelopText->SetEnabled(false);
  // While paused, this only lifts the pause: the object passed in is ignored and the state stays
  // as it was.
  if (std::exchange(m_isPause, false)) return;
  if (m_hideObject && m_hideObject != hide_object) m_hideObject->SetActive(true);
  m_hideObject = hide_object;
  m_state = STATE::INIT;
  e_TelopText->SetEnabled(true);
  e_TelopText->SetText(m_noticeTelopMessage);
  Rewind();
}

void CompulsoryNoticesTelopManager::Update() {
  if (m_isPause) return;
  switch (m_state) {
    case STATE::INIT:
      // MOVE leads back here, so the object is hidden anew at each repeat.
      if (m_hideObject) m_hideObject->SetActive(false);
      m_state = STATE::IN;
      break;
    case STATE::IN:
      if (e_Anim) e_Anim->SetEnabled(false);
      // Clamped so that a long frame cannot overshoot: from 30, a step of 10 stops at 26, and the
      // rest begins in the same update.
      SetTextX(std::max(TextX() - speed * Time::Delta(), TARGET_X));
      if (TextX() <= TARGET_X) BeginRest();
      break;
    case STATE::WAIT:
      StepRest(e_Anim);
      break;
    case STATE::MOVE:
      if (!StepExit()) break;
      m_state = STATE::INIT;
      Rewind();
      break;
    case STATE::NONE:
    case STATE::NEXT_SETTING:
      break;
  }
}

void CompulsoryNoticesTelopManager::ReStart() {
  if (std::exchange(m_isPause, false)) return;
  Init();
  Start(m_hideObject);
}

// The message and m_hideObject are kept, so ReStart can begin a pass with them afterwards.
void CompulsoryNoticesTelopManager::Exit() {
  m_state = STATE::NONE;
  m_isPause = false;
  ReturnToNormal(e_Anim);
  if (m_hideObject) m_hideObject->SetActive(true);
  StopBlink();
  if (!e_TelopText) return;
  Rewind();
  e_TelopText->SetEnabled(false);
}

void CompulsoryNoticesTelopManager::StopBlink() {
  if (!m_blinkAnimation) return;
  m_blinkAnimation->Stop();
  // A blink can be stopped halfway through a fade, so full alpha is put back; the reference is
  // dropped, and a second call does nothing.
  std::exchange(m_blinkAnimation, nullptr)->setAlpha(1);
}

// Has to run before a pass moves the text, since Init and every start rewind to the position read
// here.
void AdvertiseTelopManager::PreInit() { m_defaultPos = e_TelopText->node()->anchored_position(); }

void AdvertiseTelopManager::Init() {
  m_index = 0;
  m_state = STATE::NONE;
  m_str_random_list.clear();
  m_str_order_list.clear();
  if (const auto user = GameStateManager::mUserData.mValue())
    AdvertiseTextDataManager::GetMessageDataList(user->division_id, m_str_random_list, m_str_order_list);
  Rewind();
}

// Each text drawn is erased from a copy, so every random entry comes once a round and
// m_str_random_list stays whole for the next shuffle.
void AdvertiseTelopManager::CreateMessage() {
  m_messages = m_str_order_list;
  for (std::vector<std::string> left = m_str_random_list; !left.empty();) {
    const auto drawn = left.begin() + platform::Random::Range(0, static_cast<int>(left.size()));
    m_messages.push_back(*drawn);
    left.erase(drawn);
  }
}

void AdvertiseTelopManager::StartAdvertiseTelop(int index) {
  // With no messages even index 0 is refused, and after Init the state then stays NONE.
  if (index < 0 || index >= std::ssize(m_messages)) return;
  m_state = STATE::INIT;
  m_index = index;
  e_TelopText->SetText(StringTagAnalyzer::TagAnalyze(m_messages[index]));
  Rewind();
}

void AdvertiseTelopManager::InitAdvertiseTelop() { BeginEntry(*e_advertiseTelopAnim, *e_advertiseTelopAnimCtrl); }

void AdvertiseTelopManager::UpdateAdvertiseTelop() {
  switch (m_state) {
    case STATE::INIT:
      InitAdvertiseTelop();
      break;
    case STATE::IN:
      StepEntry(*e_advertiseTelopAnim, *e_advertiseTelopAnimCtrl);
      break;
    case STATE::WAIT:
      StepRest(e_advertiseTelopAnim);
      break;
    case STATE::MOVE:
      if (StepExit()) m_state = STATE::NEXT_SETTING;
      break;
    case STATE::NEXT_SETTING:
      // With three messages, index 2 becomes 3: a newly shuffled round is built and starts at 0.
      if (++m_index >= std::ssize(m_messages)) {
        CreateMessage();
        m_index = 0;
      }
      StartAdvertiseTelop(m_index);
      break;
    case STATE::NONE:
      break;
  }
}
