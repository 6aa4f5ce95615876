/*
 * Runs the league point dialog as a small state machine. Init fills in the result and the starting
 * numbers, and the dialog then waits in NONE for a tap. OnClickWindow moves it on or cuts the
 * animation short, while OnStep plays the count and the gauge over m_duration. If the points reach
 * the threshold, endProc calls the secretary and a delay must pass before a tap can close the
 * dialog. All ways out go through End, which sets ALL_END so that later taps do nothing.
 */
#include "modes/arena/arena_match_point_dialog.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaMatchPointDialog);

namespace Arena {

using Result = GameResult::Result;

void ArenaMatchPointDialog::Init(int maxPoint, int getPoint, int currentPoint, int streakCount, Result result) {
  SetClose(true);
  m_IsFinish = false;
  // Hidden while the texts and the gauge are filled in, and shown again as the last step.
  e_league->SetActive(false);

  e_WinSprite->SetActive(result == Result::WIN);
  e_DrawSprite->SetActive(result == Result::Draw);
  e_LoseSprite->SetActive(result == Result::Loss);

  // A single win is no streak, so the text appears from two wins on.
  if (streakCount < 2) {
    e_streakCount->node()->SetActive(false);
  } else {
    e_streakCount->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_ARENA_D_WINNING_STREAK"), std::to_string(streakCount)));
  }

  // updateNextPoint uses both formats and the point fields, so they must be set before the call
  // below.
  m_nextPointFormat = TextDataManager::Change("MSG_ARENA_D_NEXT_CLASS_LEVEL_POINTS");
  m_getPointFormat = TextDataManager::Change("MSG_ARENA_D_GET_LEAGUE_POINTS");
  m_maxPoint = maxPoint;
  m_getPoint = getPoint;
  m_currentPoint = currentPoint;

  updateNextPoint(0);
  updateImageGauge(maxPoint != 0 ? static_cast<float>(currentPoint) / maxPoint : 0.0f);
  // With a threshold of 100, 85 points plus 20 gained makes 105 and opens the promotion; 30 plus
  // 20 does not.
  m_isPromotion = getPoint + currentPoint >= maxPoint;

  const bool top = ArenaDataManager::Instance()->IsTopClass();
  // The top class has no further class to fill a gauge for. The parts are only hidden: the states
  // still run, and a tap still steps through them.
  if (top) {
    e_streakCount->node()->SetActive(false);
    e_getPointText->node()->SetActive(false);
    e_nextPointText->node()->SetActive(false);
    e_gaugeBase->SetActive(false);
  }
  Vec3 position = e_ResultImage->local_position();
  position.y = top ? UI_TOP_CLASS_RESULT_IMAGE_POS_Y : UI_NOT_TOP_CLASS_RESULT_IMAGE_POS_Y;
  e_ResultImage->SetLocalPosition(position);

  e_league->SetActive(true);
  node()->SetActive(true);
}

void ArenaMatchPointDialog::OnStart() {
  Dialog::OnStart();
  Vec3 position = node()->local_position();
  node()->SetLocalPosition({0, 0, position.z});
}

void ArenaMatchPointDialog::OnDestroy() { BackButtonManager::Instance()->DeleteList(node()); }

void ArenaMatchPointDialog::updateImageGauge(float fill) {
  if (e_gaugeImg) e_gaugeImg->fill_amount = fill;  // Drawn full above 1.
}

// The gained points count down to 0 while the points still needed fall by as much, never below 0.
void ArenaMatchPointDialog::updateNextPoint(float amount) {
  float next = static_cast<float>(m_maxPoint - m_currentPoint) - amount;
  // Lost points make the amount negative. At 5 of 100 points with 10 lost, 95 would grow to 105,
  // so it is held at 100.
  if (next > m_maxPoint) next = static_cast<float>(m_maxPoint);
  if (next < 0) next = 0;
  e_nextPointText->SetText(Utility::StringFormat(m_nextPointFormat, std::to_string(static_cast<int>(next))));
  e_getPointText->SetText(
      Utility::StringFormat(m_getPointFormat, std::to_string(static_cast<int>(m_getPoint - amount))));
}

void ArenaMatchPointDialog::OnStep() {
  OnBackKey([this] { OnClickWindow(); });
  switch (m_animState) {
    case AnimationState::ANIMATION_START:
      m_animState = AnimationState::ANIMATION_RUNNING;
      m_time = 0;
      break;
    case AnimationState::ANIMATION_RUNNING: {
      m_time += platform::Time::Delta();
      // The time is clamped so that the last running step adds exactly m_getPoint and no more.
      if (m_time > m_duration) {
        m_time = m_duration;
        m_animState = AnimationState::ANIMATION_END;
      }
      // 20 points gained, 0.1 into a duration of 0.5, give an amount of 4: the gain then reads 16.
      const float amount = m_getPoint * m_time / m_duration;
      updateNextPoint(amount);
      updateImageGauge(m_maxPoint != 0 ? (m_currentPoint + amount) / m_maxPoint : 0.0f);
      break;
    }
    case AnimationState::ANIMATION_END:
      // A tap can end the animation halfway, so the final values are set here whatever the last
      // running step drew.
      updateNextPoint(static_cast<float>(m_getPoint));
      updateImageGauge(m_maxPoint != 0 ? static_cast<float>(m_getPoint + m_currentPoint) / m_maxPoint : 0.0f);
      // PROMOTION_PREPARE counts its delay with the same timer, so it is cleared before endProc.
      // Without a promotion this state repeats until a tap.
      m_time = 0;
      if (m_isPromotion) endProc();
      break;
    case AnimationState::PROMOTION_PREPARE:
      m_time += platform::Time::Delta();
      if (m_time >= m_promotionDelay) m_animState = AnimationState::PROMOTION_VIEWED;
      break;
    default:
      break;
  }
}

void ArenaMatchPointDialog::OnClickWindow() {
  switch (m_animState) {
    case AnimationState::NONE:
      Sound::PlayDecideSE();
      // With nothing gained, or the gauge already full before the match, there is nothing to
      // animate. The dialog closes at once, and the secretary is not called again for a threshold
      // passed earlier.
      if (m_getPoint != 0 && m_currentPoint < m_maxPoint) {
        m_animState = AnimationState::ANIMATION_START;
      } else {
        End();
      }
      break;
    case AnimationState::ANIMATION_RUNNING:
      m_animState = AnimationState::ANIMATION_END;
      break;
    case AnimationState::ANIMATION_END:
      Sound::PlayDecideSE();
      endProc();
      break;
    case AnimationState::PROMOTION_VIEWED:
      Sound::PlayDecideSE();
      End();
      break;
    default:
      break;
  }
}

void ArenaMatchPointDialog::OnClickPromotionOkButton() {
  if (m_animState == AnimationState::PROMOTION_VIEWED) End();
}

void ArenaMatchPointDialog::endProc() {
  if (!m_isPromotion) return End();
  // The callback is empty because this dialog does not wait for the secretary's answer; it goes on
  // by its own delay.
  DialogManager::GetInstance()->CallSecretaryDialog(TextDataManager::Change("MSG_TOP_S_ADVICE"),
                                                    GameStateManager::GetAssistantMessage("MSG_ARENA_S_ENABEL_PROMOTE"),
                                                    [](Ref<Dialog>, int) {});
  m_animState = AnimationState::PROMOTION_PREPARE;
}

void ArenaMatchPointDialog::End() {
  m_animState = AnimationState::ALL_END;
  m_IsFinish = true;
  Finish(0);
}

}  // namespace Arena

Ref<Node> DialogManager::CallArenaMatchPointDialog(int maxPoint, int getPoint, int currentPoint, int streakCount,
                                                   int result, Dialog::Callback callback) {
  // No dialog is made for a result of 0. The caller gets null and the callback is not called.
  if (result == 0) return nullptr;
  const auto dialog =
      CreateDialog<Arena::ArenaMatchPointDialog>(CallType::ArenaMatchPoint, "Common/Dialog/ArenaMatchPoint");
  dialog->Init(maxPoint, getPoint, currentPoint, streakCount, static_cast<GameResult::Result>(result));
  return StartDialog(CallType::ArenaMatchPoint, dialog, std::move(callback));
}
