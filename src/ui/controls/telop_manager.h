#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AlphaAnimationHelper;
class AnimationControler;

struct TelopManagerConstParam {
  MEMBER_ENUM(STATE, NONE, INIT, IN, WAIT, MOVE, NEXT_SETTING);

  static constexpr float TELOP_MARGIN_OFFSET_END = 3;
  // The rest counts down from this by as much a second, so it lasts one second.
  static constexpr float TELOP_WAIT_TIME = 0.5f;
  static constexpr float TELOP_MOVE_WIDTH = 100;  // Units a second.
};

// What all tickers share: a text that enters, rests, and scrolls out to the left. The text's pivot is its left edge.
class Telop {
 public:
  Ref<platform::Text> e_TelopText;

 protected:
  using STATE = TelopManagerConstParam::STATE;

  float TextX() const;
  void SetTextX(float x) const;
  void Rewind() const;

  void BeginEntry(platform::Animator& animator, AnimationControler& controller);
  // The three steps of a pass. The last is true once the text is out of view.
  void StepEntry(platform::Animator& animator, const AnimationControler& controller);
  void StepRest(const Ref<platform::Animator>& animator);
  bool StepExit();
  void BeginRest();

  STATE m_state = STATE::NONE;
  Vec2 m_defaultPos{0};

 private:
  float m_waitTime = 0;

  RECORD(Telop, FIELDS(e_TelopText))
};

// The header's notice, which repeats for as long as it is set and hides what it replaces. Its owner steps it.
class CompulsoryNoticesTelopManager : public Telop {
 public:
  static constexpr float TARGET_X = 26;

  // An empty text stops it. The same text over the same object keeps its pass.
  void SetNoticesTelopMessage(const std::string& text, const Ref<Node>& hide_object, float width,
                              const Ref<AlphaAnimationHelper>& blink);
  void Init();
  void Start(const Ref<Node>& hide_object);
  void Update();
  void Pause(bool pause) { m_isPause = pause; }
  bool IsPause() const { return m_isPause; }
  // Carries on after a pause, or else begins a fresh pass.
  void ReStart();
  void Exit();

  Ref<platform::Animator> e_Anim;
  Ref<Node> e_MaskTransform;
  float e_TextMarginX = 0;
  float speed = 100;

 private:
  void StopBlink();

  Ref<Node> m_hideObject;
  Ref<AlphaAnimationHelper> m_blinkAnimation;
  std::string m_noticeTelopMessage;
  bool m_isFirstInit = false;
  bool m_isPause = false;

  RECORD(CompulsoryNoticesTelopManager, FIELDS(e_MaskTransform), OPTIONAL(e_Anim, e_TextMarginX, speed))
};

// The division's adverts in turn: the ordered ones, then the others shuffled. Its owner calls PreInit once, then Init,
// CreateMessage and StartAdvertiseTelop(0), and UpdateAdvertiseTelop every frame.
class AdvertiseTelopManager : public Telop {
 public:
  void PreInit();
  void Init();
  void CreateMessage();
  void StartAdvertiseTelop(int index);
  void UpdateAdvertiseTelop();
  void InitAdvertiseTelop();

  Ref<platform::Animator> e_advertiseTelopAnim;
  Ref<AnimationControler> e_advertiseTelopAnimCtrl;

 private:
  std::vector<std::string> m_messages;
  int m_index = 0;
  std::vector<std::string> m_str_random_list;
  std::vector<std::string> m_str_order_list;

  RECORD(AdvertiseTelopManager, FIELDS(e_advertiseTelopAnim, e_advertiseTelopAnimCtrl))
};
