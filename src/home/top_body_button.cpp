/*
 * Shows the home screen's own buttons with their locks, badges and opening animation, and passes
 * their taps on to TopScene or MenuCommon. Show refreshes the locks and starts the stored tweens,
 * whose handles IsAnimationRunning then watches. The lock refresh also fills m_lockedImages, the
 * list OnLateStep uses to tint locked tiles again.
 */
#include "home/top_body_button.h"

#include <algorithm>

#include "core/kelo_utility.h"
#include "core/scene_changer.h"
#include "core/unlock_content_stage_manager.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TopBodyButton);

namespace {

using Game = MenuCommon::SUBMENU_GAME_PANELS;

// A count of 0 or less hides the badge; its label is written all the same.
void ShowCount(const Ref<Node>& badge, const std::string& text_key, int count) {
  badge->SetActive(count > 0);
  badge->Find("Label")->Get<platform::Text>()->SetText(
      Utility::StringFormat(TextDataManager::Change(text_key), std::to_string(count)));
}

}  // namespace

// The top scene shows the badge once it knows of an invitation.
void TopBodyButton::OnWake() { e_CommunityBadge->SetActive(false); }

void TopBodyButton::Show() {
  UpdateLockStatus();
  m_run_tween.clear();
  for (const auto& tween : e_ShowTween) {
    tween->Play();
    m_run_tween.push_back(tween->Get<platform::Tween>());
  }
}

// A handle tests false once its tween is over, so finished tweens need not be removed from the
// list.
bool TopBodyButton::IsAnimationRunning() const {
  return std::ranges::any_of(m_run_tween, [](const auto& tween) { return static_cast<bool>(tween); });
}

void TopBodyButton::UpdateLockStatus() {
  // ShowLock only appends, so without this a tile unlocked since the last call would keep its
  // locked tint.
  m_lockedImages.clear();
  ShowLock(e_EventImages, e_EventLock, KeloUtility::IsLockedEventArea());
  // A layout without an arena button leaves out both.
  if (!arena_images.empty() && arena_lock) ShowLock(arena_images, arena_lock, KeloUtility::IsLockedArena());
}

void TopBodyButton::ShowLock(const std::vector<Ref<platform::Graphic>>& images, const Ref<Node>& lock, bool locked) {
  for (const auto& image : images) image->SetTint(locked ? e_DisableColor : e_DefaultColor);
  if (locked) m_lockedImages.insert(m_lockedImages.end(), images.begin(), images.end());
  lock->SetActive(locked);
}

void TopBodyButton::OnLateStep() {
  // A picture may have been destroyed since the list was filled, hence the check.
  for (const auto& image : m_lockedImages) {
    if (image) image->SetTint(e_DisableColor);
  }
}

void TopBodyButton::ShowBadges(int news, int presents, bool achievements) {
  ShowCount(m_NewsWindow, "MSG_BADGE_B_NUMBER", news);
  ShowCount(m_BoxWindow, "MSG_BADGE_B_PRESENT", presents);
  m_AchievementWindow->SetActive(achievements);
}

// The career button is enabled in both states; only its marker follows the flag.
void TopBodyButton::SetTutorial(bool on) {
  for (const auto& button : e_RightButtons) {
    button->SetEnabled(!on);
    button->SetInteractable(!on);
  }
  career_button->SetEnabled(true);
  career_taphere->SetActive(on);
}

void TopBodyButton::OnButtonClickNews() { TopScene::Instance()->OnButtonClickNews(); }
void TopBodyButton::OnButtonClickInfo() { TopScene::Instance()->OnButtonClickInfo(); }
void TopBodyButton::OnButtonClickBox() { TopScene::Instance()->OnButtonClickBox(); }
void TopBodyButton::OnButtonClickAchievement() { TopScene::Instance()->OnButtonClickAchievement(); }
void TopBodyButton::OnButtonClickWeb() { TopScene::Instance()->OnButtonClickCommunity(); }
void TopBodyButton::OnButtonClickArena() { MenuCommon::Instance()->OnButtonClickGame(Game::ARENA); }

// The career and event tiles open the same panel, and InitializeArea tells them apart. Each sets
// it before opening, or the area chosen by the previous tap would still apply.
void TopBodyButton::OnButtonClickCarrer() {
  CareerAreaSelect::InitializeArea = CareerAreaSelect::AreaType::NORMAL;
  MenuCommon::Instance()->OnButtonClickGame(Game::CAREER);
}

void TopBodyButton::OnButtonClickEvent() {
  // The lock is asked for anew at the tap instead of being read from the tile's look. A locked
  // area answers with its unlock condition.
  if (!KeloUtility::IsLockedEventArea()) {
    CareerAreaSelect::InitializeArea = CareerAreaSelect::AreaType::EVENT;
    MenuCommon::Instance()->OnButtonClickGame(Game::CAREER);
    return;
  }
  const auto condition =
      UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::STAGE_2);
  DialogManager::mInstance()->CallAppliDialogBase(condition.value_or(""), BaseDialog::ButtonType::Ok, nullptr);
}
