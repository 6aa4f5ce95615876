/*
 * Gives the footer's sub-menus their taps, locks and badges. A tap goes by its index to
 * MenuCommon, except for the community entries that have a web page, which are handled here. Each
 * UpdateLockInfo runs the base class's pass and then sets its own locks from KeloUtility. Each
 * UpdateBadgeInfo works its badges out anew from the user's data and the campaign tables, so it
 * can be called again whenever these change.
 */
#include "home/menu/sub_menus.h"

#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_badges.h"
#include "home/menu/footer_badges.h"
#include "home/menu_common.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/kelo_flurry_manager.h"
#include "ui/controls/alpha_animation_helper.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(GameSubMenu);
REGISTER_COMPONENT(TrainingSubMenu);
REGISTER_COMPONENT(TeamSubMenu);
REGISTER_COMPONENT(CommunitySubMenu);
REGISTER_COMPONENT(OthersSubMemu);

namespace {

using Game = MenuCommon::SUBMENU_GAME_PANELS;
using Training = MenuCommon::SUBMENU_TRAINING_PANELS;
using Community = MenuCommon::SUBMENU_COMMUNITY_PANELS;

// An empty list gives false.
bool IsAnyCampaignOpen(const std::vector<int>& types) {
  return std::ranges::any_of(types, [](int type) { return CampaignSchedulesDataManager::IsOpeningCampaign(type); });
}

}  // namespace

void GameSubMenu::OnClickSubMenu(int index) { MenuCommon::Instance()->OnButtonClickGame(index); }

// An empty key puts the badge out and leaves its text alone, so callers pass "" for nothing to
// show.
void GameSubMenu::ShowKey(size_t index, const std::string& key) {
  SetLit(index, !key.empty());
  if (!key.empty()) m_badges.at(index)->SetText(TextDataManager::Change(key));
}

void GameSubMenu::UpdateBadgeInfo() {
  MenuCommon::Instance()->m_BadgeInfo.m_Game.Update();
  // A locked event area keeps the badge out even while an event or a career campaign is open.
  const bool has_event = !KeloUtility::IsLockedEventArea() && (CareerAreasDataManager::IsCareerAreaEventOpen() ||
                                                               CampaignSchedulesDataManager::IsCareerCampaign());
  ShowKey(Game::CAREER, has_event ? e_CareerBadgeKey : "");

  // Without badge data a default UserBadges is used, so the lines below need no null check.
  const UserBadges badges = GameStateManager::mUserBadge ? *GameStateManager::mUserBadge : UserBadges();
  ShowKey(Game::UNION, badges.is_guild_cup_open == 1 ? e_UnionBadgeOpenKey : "");
  // The order is the priority, as the first row whose flag is exactly 1 gives the text. With
  // is_cup_entry_open and is_regulation_cup_open both 1 and is_cup_open 0, the second row wins and
  // the badge shows e_CupBadgeRegisterKey.
  const std::pair<int, std::string> by_rank[] = {{badges.is_cup_open, e_CupBadgeOpenKey},
                                                 {badges.is_cup_entry_open, e_CupBadgeRegisterKey},
                                                 {badges.is_regulation_cup_open, e_CupBadgeOpenKey},
                                                 {badges.is_regulation_cup_entry_open, e_CupBadgeRegisterKey},
                                                 {badges.is_challenge_cup_open, e_CupBadgeOpenKey}};
  const auto cup = std::ranges::find(by_rank, 1, &std::pair<int, std::string>::first);
  ShowKey(Game::CUP, cup != std::end(by_rank) ? cup->second : "");
}

void GameSubMenu::UpdateLockInfo() {
  FooterSubMenu::UpdateLockInfo();
  SetLocked(Game::ARENA, KeloUtility::IsLockedArena());
  SetLocked(Game::CUP, KeloUtility::IsLockedCup());
  SetLocked(Game::UNION, KeloUtility::IsLockedUnion());

  // After the tutorial's first draw, the career is the only way on.
  const auto& user = GameStateManager::mUserData.mValue();
  // An empty e_TutorialTapHeres turns the guide off altogether, so the buttons are not held back
  // where there is no pointer to show the way.
  const bool guided =
      user && !e_TutorialTapHeres.empty() &&
      user->v260_tutorial_status == TutorialsDataManager::GetIdFromName("V260_TUTORIAL_STATUS_PLAY_GACHA");
  for (size_t i = 0; i < e_TutorialTapHeres.size(); ++i) e_TutorialTapHeres[i]->SetActive(guided && i == Game::CAREER);
  // Outside the guide this makes every button interactable again, locked ones included. Whether a
  // button is interactable therefore says nothing of its lock here, which is why this class's
  // IsFree asks IsLocked.
  for (size_t i = 0; i < e_Buttons.size(); ++i) e_Buttons[i]->SetInteractable(!guided || i == Game::CAREER);
}

void TrainingSubMenu::OnClickSubMenu(int index) { MenuCommon::Instance()->OnButtonClickTraining(index); }

void TrainingSubMenu::UpdateLockInfo() {
  FooterSubMenu::UpdateLockInfo();
  SetLocked(Training::ABROAD, KeloUtility::IsLockedAbroad());
}

void TrainingSubMenu::UpdateBadgeInfo() {
  UpdateDailyBadge();
  SetLit(Training::ABROAD, CampaignSchedulesDataManager::IsOpeningCampaign(
                               GameConstantDataManager::Get("CAMPAIGN_TYPE_ABROAD_TIME_REDUCTION")->intValue,
                               GameConstantDataManager::Get("CAMPAIGN_TYPE_CAREER_CLUB_MONEY")->intValue));
  m_badges.at(Training::ABROAD)->SetText(TextDataManager::Change(e_AbroadBadgeKey));
}

// Beginner campaigns come before normal ones, and a beginner with no beginner campaign open still
// gets the normal badge. A training that is due changes the icon only: during a normal campaign
// the badge keeps that campaign's text and background under e_BadgeDailyIcon, and with no campaign
// it has the icon alone.
void TrainingSubMenu::UpdateDailyBadge() {
  std::string text;
  std::shared_ptr<platform::Sprite> icon;
  std::optional<Color> background;
  if (GameStateManager::IsBeginnerCampaignTarget() &&
      IsAnyCampaignOpen(CampaignSchedulesDataManager::GetDailyTrainingBeginnerCampaignTypeList())) {
    text = TextDataManager::Change(e_DailyBadgeBeginnerKey);
    icon = e_BadgeBeginnerIcon;
    background = e_BadgeBeginnerBackground;
  } else if (IsAnyCampaignOpen(CampaignSchedulesDataManager::GetDailyTrainingNormalCampaignTypeList())) {
    text = TextDataManager::Change(e_DailyBadgeNormalKey);
    icon = e_BadgeNormalIcon;
    background = e_BadgeNormalBackground;
  }
  if (FooterBadges::IsDailyTrainingDue()) icon = e_BadgeDailyIcon;
  // The icon also decides whether the badge is lit, so a case added above must set one or its text
  // will not be shown.
  SetLit(Training::DAILY, icon != nullptr);
  if (icon) m_badges.at(Training::DAILY)->SetView(text, icon, background);
}

void TeamSubMenu::OnClickSubMenu(int index) { MenuCommon::Instance()->OnButtonClickTeam(index); }

bool CommunitySubMenu::IsFree(size_t index) const { return e_Buttons.at(index)->interactable(); }

void CommunitySubMenu::UpdateLockInfo() {
  FooterSubMenu::UpdateLockInfo();
  SetLocked(Community::UNION, KeloUtility::IsLockedUnion());
}

void CommunitySubMenu::UpdateBadgeInfo() {
  const auto& user = GameStateManager::mUserData.mValue();
  // Read before SetLit changes it, so that showBadge runs only when the badge goes from unlit to
  // lit while the menu is in view, and not at every update.
  const bool was_lit = IsLit(Community::FRIENDSHIP);
  SetLit(Community::FRIENDSHIP, user && user->friend_invited_count != 0);
  m_badges.at(Community::FRIENDSHIP)->SetView("", e_BadgeIcon, {});
  if (!was_lit && IsLit(Community::FRIENDSHIP) && node()->IsActiveInTree()) showBadge();
}

void CommunitySubMenu::OnClickSubMenu(int index) {
  if (IsAnimationRunning()) return;
  // The list needs an item for each button that can be tapped, since `at` throws past its end.
  const std::string& key = e_UrlKeys.at(index);
  if (key == "-") return MenuCommon::Instance()->OnButtonClickCommunity(index);
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventCommunitySubMenu(index);
  const std::string url = WebViewUrlDataManager::UrlForUser(key);
  // With no address for this user the tap ends here, after its sound and its log entry.
  if (url.empty()) return;
  // The answer comes through a callback, which holds its own copy of the address because this
  // function's local may be gone by then. Any result but Yes opens nothing.
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change(e_WebViewConfirmTextKey), BaseDialog::ButtonType::YesNoClose,
      [url](Ref<Dialog>, int result) {
        if (result == static_cast<int>(BaseDialog::Result::Yes)) platform::Device::OpenUrl(url);
      },
      true, {}, false, platform::TextAlign::Top);
}

void OthersSubMemu::OnClickSubMenu(int index) { MenuCommon::Instance()->OnButtonClickOthers(index); }
