#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/forward.h"

class AlphaAnimationHelper;

struct TelopManagerConstParam {
  enum class STATE { NONE, INIT, IN, WAIT, MOVE, NEXT_SETTING };

  static constexpr float TELOP_MARGIN_OFFSET_END = 3;
  // The pause counter starts here and falls by as much each second.
  static constexpr float TELOP_WAIT_TIME = 0.5f;
  static constexpr float TELOP_MOVE_WIDTH = 100;
};

// The header's ticker: the notice enters from the right, pauses, leaves to the left and starts again. It takes the
// place of a "hide object" while it runs. Its owner steps it.
class CompulsoryNoticesTelopManager {
 public:
  static constexpr float TARGET_X = 26;

  // An empty text stops it. The same notice in the same place keeps its pass.
  void SetNoticesTelopMessage(const std::string& text, const Ref<Node>& hide_object, float width,
                              const Ref<AlphaAnimationHelper>& blink);
  void Init();
  void Start(const Ref<Node>& hide_object);
  void Update();
  void Pause(bool pause) { m_isPause = pause; }
  bool IsPause() const { return m_isPause; }
  void ReStart();
  void Exit();

  Ref<platform::Text> e_TelopText;
  Ref<Node> e_MaskTransform;
  float e_TextMarginX = 0;
  float speed = 100;

 private:
  using STATE = TelopManagerConstParam::STATE;

  void MoveTo(float x);
  void StopBlink();

  STATE m_state = STATE::NONE;
  float m_startX = 0;
  float m_waitTime = 0;
  Ref<Node> m_hideObject;
  Ref<AlphaAnimationHelper> m_blinkAnimation;
  std::string m_noticeTelopMessage;
  bool m_isPause = false;
};
