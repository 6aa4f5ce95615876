/*
 * Animates a score label from its old value to a new one. EffectStart checks the request and
 * starts one of two tasks: Increase flies the difference in and then changes the label, while
 * Decrease changes the label and flies the difference out. Both work on clones of the label,
 * listed in m_textObjectList until Retire destroys them, and both start Flash for the moment of
 * change. m_isPlayEffect spans the main task and m_point keeps the target value, so that OnDisable
 * can finish the job at once.
 */
#include "ui/controls/score_change_effect.h"

#include <utility>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/tween.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/text.h"

using platform::Ease;
using platform::Seconds;
using platform::Text;
using platform::Tween;

REGISTER_COMPONENT(ScoreChangeEffect);

namespace {

// The pulse ends on this fixed scale, not on the one the label had before, so the label is
// expected to rest at 1.
constexpr Vec3 PARAM_ORIGINAL_SCALE{1, 1, 1};
constexpr Vec3 PARAM_SCALE_CHANGE_EFFECT_SCALE{1.15f, 1.15f, 1};
constexpr float PARAM_SCALE_CHANGE_EFFECT_TIME = 0.15f;
constexpr Ease PARAM_SCALE_CHANGE_EFFECT_EASE_TYPE = Ease::Linear;
constexpr float DESTORY_WAIT = 0.1f;
constexpr float kDecreaseDelay = 0.15f;
constexpr float kGhostAlpha = 0.55f;
constexpr float kGhostSeconds = 0.5f;
constexpr Vec3 kGhostGrowth{2, 2, 1};

// Sets the first alpha at once, so the label is not seen at its old alpha before the tween's first
// update.
void Fade(const Ref<Text>& label, float from, float to, float seconds, Ease ease) {
  label->SetAlpha(from);
  Tween::Value(label->node(), from, to, {.seconds = seconds, .ease = ease},
               [label](float alpha) { label->SetAlpha(alpha); });
}

// Both tweens last equally long, so size and place arrive together.
void Fly(const Ref<Node>& copy, Vec3 position, Vec3 scale, const ScoreChangeEffect::EffectSetting& setting) {
  Tween::ScaleTo(copy, scale, {.seconds = setting.e_TextAnimTime, .ease = setting.e_TextScaleEase});
  Tween::Move(copy, position, {.seconds = setting.e_TextAnimTime, .ease = setting.e_TextMoveEase});
}

}  // namespace

// False does not mean that the label is unchanged: on a hidden node the new value is written
// directly. Equal values, an unknown id or a type other than ADD and SUB leave it alone.
bool ScoreChangeEffect::EffectStart(int point, int prev_point, int effect_id) {
  if (effect_id < 0 || effect_id >= std::ssize(e_EffectSettings)) return false;
  const EffectSetting& setting = e_EffectSettings[effect_id];
  const bool adds = setting.e_EffetType == EffectSetting::Type::ADD;
  const bool known = adds || setting.e_EffetType == EffectSetting::Type::SUB;
  m_point = point;
  const bool changes = known && point != prev_point;
  m_isPlayEffect = changes && node()->IsActiveInTree();
  // Nothing can fly while it is hidden, but the label must not keep the old value.
  if (changes && !m_isPlayEffect) ShowPoint(point);
  if (!m_isPlayEffect) return false;
  // The subtraction is turned round for SUB, so going from 100 to 80 shows 20. Values that run
  // against their type show a minus sign.
  StartTask(adds ? Increase(setting, point, point - prev_point) : Decrease(setting, point, prev_point - point));
  return true;
}

// An effect that is cut off still ends: screens wait for it, and for the new value.
void ScoreChangeEffect::OnDisable() {
  // Tasks stop before the copies go, so that none resumes on a destroyed node.
  StopAllTasks();
  for (const Ref<Node>& copy : std::exchange(m_textObjectList, {})) {
    if (copy) copy->Destroy();
  }
  // The task that would have written the value is gone, so m_point supplies it. After a finished
  // effect the label is left as it is.
  if (std::exchange(m_isPlayEffect, false) && e_Target) ShowPoint(m_point);
}

// The setting is taken by value because the task outlives the call and reads it after each wait.
// With the default times the new value appears after 0.3 + 0.5 = 0.8 seconds and the effect ends
// 0.1 later, while the flash still runs.
Task ScoreChangeEffect::Increase(EffectSetting setting, int point, int difference) {
  const Ref<Text> label = ShowDifference(setting, difference);
  const Ref<Node> copy = label->node();
  // The resting place and scale must be read before the copy is moved out to its starting point.
  const Vec3 home = copy->local_position(), scale = copy->local_scale();
  copy->SetLocalScale(setting.e_TextAnimScale);
  copy->SetLocalPosition(home + setting.e_TextPos);
  Fade(label, 0, setting.e_EffectFontColor.a, setting.e_TextWaitTime, setting.e_TextAlphaEase);
  co_await Seconds(setting.e_TextWaitTime);

  Fly(copy, home, scale, setting);
  co_await Seconds(setting.e_TextAnimTime);

  ShowPoint(point);
  StartTask(Flash());
  co_await Retire(copy);
  m_isPlayEffect = false;
}

// The old value stays for a short delay, then label and flash change as the difference leaves.
// With the default times this takes 0.15 + 0.5 + 0.3 + 0.1 = 1.05 seconds.
Task ScoreChangeEffect::Decrease(EffectSetting setting, int point, int difference) {
  co_await Seconds(kDecreaseDelay);
  const Ref<Text> label = ShowDifference(setting, difference);
  const Ref<Node> copy = label->node();
  ShowPoint(point);
  StartTask(Flash());
  copy->MoveToFront();
  Fly(copy, copy->local_position() + setting.e_TextPos, copy->local_scale() * setting.e_TextAnimScale, setting);
  co_await Seconds(setting.e_TextAnimTime);

  Fade(label, label->color.a, 0, setting.e_TextWaitTime, setting.e_TextScaleEase);
  co_await Seconds(setting.e_TextWaitTime);
  co_await Retire(copy);
  m_isPlayEffect = false;
}

Task ScoreChangeEffect::Flash() {
  // Cloned before the pulse starts, so the ghost grows from the label's resting scale.
  const Ref<Text> ghost = CopyLabel();
  Pulse();
  Tween::ScaleBy(ghost->node(), kGhostGrowth, {.seconds = kGhostSeconds, .ease = Ease::Linear});
  Fade(ghost, kGhostAlpha, 0, kGhostSeconds, Ease::Linear);
  co_await Seconds(kGhostSeconds);
  co_await Retire(ghost->node());
}

// Tweens alone, so that the label comes to rest even if this effect is cut off.
void ScoreChangeEffect::Pulse() const {
  const platform::TweenSettings half{.seconds = PARAM_SCALE_CHANGE_EFFECT_TIME,
                                     .ease = PARAM_SCALE_CHANGE_EFFECT_EASE_TYPE};
  const Ref<Node> label = e_Target->node();
  Tween::ScaleBy(label, PARAM_SCALE_CHANGE_EFFECT_SCALE, half)->on_complete.Add([label, half] {
    Tween::ScaleTo(label, PARAM_ORIGINAL_SCALE, half);
  });
}

// The copy stays listed during the wait, so that OnDisable can still destroy it if this task is
// stopped, and leaves the list just before it is destroyed here.
Task ScoreChangeEffect::Retire(Ref<Node> copy) {
  Tween::StopAll(copy);
  co_await Seconds(DESTORY_WAIT);
  std::erase(m_textObjectList, copy);
  copy->Destroy();
}

Ref<Text> ScoreChangeEffect::CopyLabel() {
  // Brings the label's layout up to date first, since the clone starts from its present size and
  // place.
  platform::RebuildLayout(e_Target->node());
  const Ref<Node> copy = e_Target->node()->Clone(e_Target->node()->parent());
  // It must take no room in the label's row or column, nor be squeezed into the label's width.
  copy->GetOrAdd<platform::LayoutElement>()->floating = true;
  copy->GetOrAdd<platform::Fitter>()->fit = platform::Fitter::Fit::None;
  const Ref<Text> label = copy->Get<Text>();
  label->wrap = label->shrink = label->ellipsis = false;
  m_textObjectList.push_back(copy);
  return label;
}

// The colour is set in full, alpha included; Increase then fades from 0 up to that alpha.
Ref<Text> ScoreChangeEffect::ShowDifference(const EffectSetting& setting, int difference) {
  const Ref<Text> label = CopyLabel();
  label->SetText(std::to_string(difference));
  label->color = setting.e_EffectFontColor;
  label->outline_color = setting.e_EffectFontOutlineColor;
  return label;
}

void ScoreChangeEffect::ShowPoint(int point) {
  e_Target->SetText(Utility::StringFormat(TextDataManager::Change(e_TextFormat), std::to_string(point)));
}
