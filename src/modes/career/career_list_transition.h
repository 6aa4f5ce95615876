#pragma once

#include <functional>

#include "platform/base/fields.h"
#include "platform/scene/component.h"

// One animation of a piece of the career map: it grows, wipes, pops or fades the node it is on, and removes itself at
// the end. Its end callback runs when it is removed, also when the node is destroyed first. On a hidden node it ends
// at once, where it would have ended.
class CareerListTransition : public platform::Component {
 public:
  MEMBER_ENUM(TransitionType, ENTER_ACCORDION, EXIT_ACCORDION, ENTER_WIPE, EXIT_WIPE, ENTER_WIPE_BACK, ENTER_POPUP,
              EXIT_POPUP, ENTER_FADE, EXIT_FADE);
  MEMBER_ENUM(AccordionPivot, LEFT, RIGHT, MIDDLE);

  static constexpr float DEFAULT_DURATION = 1.0f;

  // The transition on the node, or a new one.
  static Ref<CareerListTransition> Attach(const Ref<Node>& game_obj);
  static Ref<CareerListTransition> Attach(const Ref<platform::Component>& component);

  void StartTransition(TransitionType transition_type, AccordionPivot pivot, std::function<void()> end_callback,
                       float duration = DEFAULT_DURATION);

  static float EaseInQuad(float start, float end, float t);
  static float EaseOutQuad(float start, float end, float t);
  static float EaseInQuint(float start, float end, float t);
  static float EaseOutQuint(float start, float end, float t);
  static float EaseInBack(float start, float end, float t);
  static float EaseOutBack(float start, float end, float t);
  static float Linear(float start, float end, float t);

  void OnDestroy() override;

 private:
  platform::Task accordion(bool is_enter, AccordionPivot pivot, float duration);
  platform::Task wipe(TransitionType type, float duration);
  platform::Task popup(bool is_enter, float duration);
  platform::Task fade(bool is_enter, float duration);
  void settle(TransitionType type, AccordionPivot pivot);

  std::function<void()> m_endCallback;

  COMPONENT(CareerListTransition)
};
