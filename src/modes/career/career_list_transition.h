#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/base/fields.h"
#include "platform/scene/component.h"

// One animation of a piece of the career map: it grows, wipes, pops or fades the node it is on, and removes itself at
// the end. Its end callback runs when it is removed, also when the node is destroyed first. On a hidden node, or one
// hidden in the middle of it, it ends at once, where it would have ended.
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

  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::Task accordion(bool is_enter, AccordionPivot pivot, float duration);
  platform::Task wipe(TransitionType type, float duration);
  platform::Task popup(bool is_enter, float duration);
  platform::Task fade(bool is_enter, float duration);
  void settle(TransitionType type, AccordionPivot pivot);

  // Hides the fade's group opacity, where it would have ended, and removes it with the fade.
  void endFade(bool fade_in);

  std::function<void()> m_endCallback;
  // What plays, while it plays.
  std::optional<std::pair<TransitionType, AccordionPivot>> m_playing;

  COMPONENT(CareerListTransition)
};
