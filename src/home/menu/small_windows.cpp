/*
 * Keeps a pop-up open for a few seconds. OpenView fills in the figures and calls Show, which
 * starts the countdown and activates the node; OnStep then looks each frame for the back key, the
 * end of the time or a touch elsewhere. Being enabled or disabled puts the node on the back key's
 * list or takes it off.
 */
#include "home/menu/small_windows.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/remaining_time.h"

REGISTER_COMPONENT(SmallWindowClubLv);
REGISTER_COMPONENT(SmallWindowCost);

void SmallWindow::Show() {
  m_timer = CLOSE_TIME_NUM;
  node()->SetActive(true);
}

void SmallWindow::OnEnable() { BackButtonManager::Instance()->AddList(node()); }

void SmallWindow::OnDisable() {
  if (BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
}

void SmallWindow::OnStep() {
  if (BackButtonManager::IsInstance()) {
    bool closed = false;
    BackButtonManager::Instance()->BackButtonProc(node(), [&] { closed = true; });
    // The callback only notes the key, and the window closes after the call has returned, because
    // closing leads to DeleteList.
    if (closed) {
      Sound::PlayCancelSE();
      return CloseView();
    }
  }
  m_timer -= platform::Time::Delta();
  if (m_timer < 0) return CloseView();
  if (!platform::Input::PointerPressed()) return;
  const auto hits = platform::Canvas::HitTest(platform::Input::PointerPosition());
  if (hits.empty() || hits.front()->node() != eTouchArea) CloseView();
}

void SmallWindowClubLv::OpenView() {
  // A second call while open only restarts the countdown, and the figures stay as they were.
  if (node()->active()) return Show();
  int64_t percent = 0;
  int64_t remaining = 0;
  if (const auto& user = GameStateManager::mUserData.mValue()) {
    const auto level = ClubLevelDataManager::Get(user->level);
    const int64_t next = level ? level->supporter_cnt : 0;
    // Multiplied before the whole-number division: 50 of 200 gives 25, where dividing first would
    // give 0.
    if (next != 0) percent = user->level_supporter_cnt * int64_t{100} / next;
    remaining = next - user->level_supporter_cnt;
  }
  eTextPercent->SetText(Utility::StringFormat(TextDataManager::Change("MSG_LEVELUP_T_001"), percent));
  eTextLvUpPoint->SetText(Utility::StringFormat(TextDataManager::Change("MSG_LEVELUP_T_002_NUM"), remaining));
  eLvGageFront->fill_amount = static_cast<float>(percent) / 100;
  Show();
}

void SmallWindowCost::OpenView(CostType type) {
  if (!node()->active()) m_type = type;
  Show();
  ShowTimes();
}

void SmallWindowCost::OnStep() {
  ShowTimes();
  SmallWindow::OnStep();
}

void SmallWindowCost::ShowTimes() {
  const auto& user = GameStateManager::mUserData.mValue();
  // For TRAINING, or without user data, both times show zero.
  const bool counts = m_type == CostType::GAME && user;
  eAllRecoverRemainTime->SetTimeSpan(counts ? user->seconds_to_recover_match_point : 0, false);
  eOneRecoverRemainTime->SetTimeSpan(counts ? GameStateManager::GetOneHealSec(GameStateManager::CostType::Match) : 0,
                                     false);
}
