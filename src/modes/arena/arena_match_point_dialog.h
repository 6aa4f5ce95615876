#pragma once

#include <string>

#include "match/engine/game_result.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

class LockButton;

namespace Arena {

// After a league or ranking match: the result, the winning streak, and the league points gained running into the
// class's promotion gauge. When they reach the threshold the secretary says that the promotion match is open.
class ArenaMatchPointDialog : public Dialog {
 public:
  MEMBER_ENUM(AnimationState, NONE, ANIMATION_START, ANIMATION_RUNNING, ANIMATION_END, PROMOTION_PREPARE,
              PROMOTION_VIEWED, ALL_END);

  static constexpr float UI_NOT_TOP_CLASS_RESULT_IMAGE_POS_Y = -179.0f;
  static constexpr float UI_TOP_CLASS_RESULT_IMAGE_POS_Y = -284.0f;

  void Init(int maxPoint, int getPoint, int currentPoint, int streakCount, GameResult::Result result);
  void OnClickWindow();
  void OnClickPromotionOkButton();
  void finish() { Finish(0); }
  void updateImageGauge(float fill);

  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  AnimationState m_animState = AnimationState::NONE;
  bool m_IsFinish = false;

 private:
  void updateNextPoint(float amount);
  void endProc();
  void End();

  Ref<platform::Text> e_title, e_topMsg;
  Ref<Node> e_gaugeBase, e_league;
  Ref<platform::Image> e_gaugeImg;
  Ref<platform::Text> e_streakCount, e_getPointText, e_nextPointText;
  Ref<LockButton> e_lockButton;
  Ref<Node> e_ResultImage, e_WinSprite, e_DrawSprite, e_LoseSprite;

  int m_maxPoint = 0;
  int m_getPoint = 0;
  int m_currentPoint = 0;
  float m_duration = 0.5f;
  float m_time = 0;
  bool m_isPromotion = false;
  float m_promotionDelay = 3;
  std::string m_nextPointFormat, m_getPointFormat;

  COMPONENT(ArenaMatchPointDialog,
            FIELDS(e_gaugeBase, e_league, e_gaugeImg, e_streakCount, e_getPointText, e_nextPointText, e_ResultImage,
                   e_WinSprite, e_DrawSprite, e_LoseSprite),
            OPTIONAL(e_title, e_topMsg, e_lockButton), HANDLERS(OnClickWindow, OnClickPromotionOkButton))
};

}  // namespace Arena
