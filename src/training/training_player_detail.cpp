/*
 * Shows the picked footballer of a training screen and renders a portrait of his figure.
 * SetPlayerParams leads through PlayerDataInit to CreateAvatarImage, which builds an avatar and
 * queues a render; the picture appears later, when SetFaceImage receives the texture. The avatar
 * and the render handle belong together and are released by DropAvatar, before a new avatar is
 * built and on destruction. Button presses are only noted as flags, which the host collects.
 */
#include "training/training_player_detail.h"

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/profile/profile_window.h"
#include "training/training_texts.h"

REGISTER_COMPONENT(TrainingPlayerDetail);

void TrainingPlayerDetail::OnWake() {
  platform::SetText(e_TapPlayerSelect, TextDataManager::Change("MSG_TRAINING_T_PLAYERSELECT"));
  platform::SetText(e_PlayerSelectText, TextDataManager::Change("MSG_COMMON_T_PLAYERSELECTION"));
}

// A press not collected before the component was last hidden is dropped, so it can't act on the
// next showing.
void TrainingPlayerDetail::OnEnable() { m_isSelect = m_isProfile = false; }

void TrainingPlayerDetail::SetDisable() { m_isSelect = m_isProfile = false; }

void TrainingPlayerDetail::SetPlayerParams(const Ref<Player>& player) {
  m_playerData = player;
  ProfileInfo::SetPlayerParams(player);
  // No footballer becomes id 0, which PlayerDataInit shows as the no-data screen.
  PlayerDataInit(player ? player->m_OwnedFootballerID : 0);
}

void TrainingPlayerDetail::SetName() {
  if (eNameText && m_player) eNameText->SetText(ProfileInfo::ShownName(*m_player));
}

void TrainingPlayerDetail::PlayerDataInit(int64_t playerid) {
  m_PlayerId = playerid;
  // The picture is hidden first because the new one arrives through a callback; until then the
  // previous footballer's figure would stand beside the new name.
  if (e_PlayerImage) e_PlayerImage->node()->SetActive(false);
  const auto owned = playerid >= 1 ? GameStateManager::mOwnedFootballerData.mValue().get(playerid) : nullptr;
  if (owned) {
    platform::SetText(e_Lv, TrainingTexts::LevelText(owned->level));
    if (e_Awake) {
      e_Awake->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYER_AWAKE"), owned->awake_level));
      e_Awake->node()->SetActive(owned->awake_level > 0);
    }
    const Ref<Team> team = TeamManager::FindPlayerTeam();
    // Without a team the number is passed as 0, which CreateAvatarImage takes as not known.
    CreateAvatarImage(owned->footballer_id, team ? team->GetUniformNumber(playerid) : 0);
  }
  if (e_NoDataScreen) e_NoDataScreen->SetActive(!owned);
  if (e_PlayerDataObj) e_PlayerDataObj->SetActive(static_cast<bool>(owned));
}

void TrainingPlayerDetail::CreateAvatarImage(int footballer_id, int uniform_no) {
  // Withdraws the earlier render and destroys its avatar first, so a late texture of the previous
  // footballer can't replace the new one.
  DropAvatar();
  // Footballer 1 stands in for a master without a row; with neither there is no figure, and the picture stays hidden.
  constexpr int kStandIn = 1;
  auto master = PcFootballerDataManager::Get(footballer_id);
  if (!master) master = PcFootballerDataManager::Get(kStandIn);
  if (!master) return;
  m_avatar = PlayerAvatar::AvatarController::CreateForPortrait(master->id, node());
  if (!m_avatar) return;
  int number = uniform_no;
  // A number of 0 is looked up by the master id instead, and a result of -1 falls back to the
  // number for his position. For example, 0 passed in and -1 from the team ends with the
  // position's number, while 10 passed in is used as it is.
  if (const Ref<Team> team = TeamManager::FindPlayerTeam(); number == 0 && team) {
    std::vector<int> numbers;
    number = team->GetUniformNumber(master->id, numbers);
    if (number == -1) number = Team::GetUniformNumber(master->position_id);
  }
  if (number > 0) m_avatar->UpdateUniformNumber(number);
  const auto setting = std::make_shared<RenderPlayer::RenderSetting>(
      RenderPlayer::RenderSetting{.mMotion = m_renderMotion,
                                  .mMotionNormalizedTime = 0.5f,
                                  .mCameraType = m_renderCameraType,
                                  .mSize = RenderPlayer::ResolutionSize::SIZE_256});
  // The handle is kept so that DropAvatar can withdraw the request while it is pending.
  m_request = RenderPlayer::mInstance()->RenderRequest(m_avatar, setting, Bind(&TrainingPlayerDetail::SetFaceImage),
                                                       false, RenderPlayer::Priority::LAST);
}

void TrainingPlayerDetail::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  // The request is finished, so its handle is cleared and DropAvatar won't try to remove it later.
  m_request = RenderPlayer::REQUEST_HANDLE_NULL;
  if (!e_PlayerImage) return;
  e_PlayerImage->texture = std::move(texture);
  e_PlayerImage->node()->SetActive(true);
}

// Refreshes the shirt number from the team as it stands now, then returns the avatar, which may be
// null. The component still destroys it with the next CreateAvatarImage or its own end, so callers
// shouldn't hold on to it.
Ref<PlayerAvatar::AvatarController> TrainingPlayerDetail::GetAvatar() {
  const auto owned = GameStateManager::mOwnedFootballerData.mValue().get(m_PlayerId);
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  if (owned && team && m_avatar) {
    std::vector<int> numbers;
    int number = team->GetUniformNumber(owned->footballer_id, numbers);
    if (number == -1 && owned->commonData) number = Team::GetUniformNumber(owned->commonData->position_id);
    if (number > 0) m_avatar->UpdateUniformNumber(number);
  }
  return m_avatar;
}

// Resets the id and the display only; the avatar and m_playerData stay until they are next
// replaced.
void TrainingPlayerDetail::SetNoPlayer() {
  m_PlayerId = 0;
  if (e_NoDataScreen) e_NoDataScreen->SetActive(true);
  if (e_PlayerDataObj) e_PlayerDataObj->SetActive(false);
  if (e_PlayerImage) e_PlayerImage->node()->SetActive(false);
}

void TrainingPlayerDetail::ClickSelectButton() {
  m_isSelect = true;
  Sound::PlayDecideSE();
}

void TrainingPlayerDetail::ClickProfileButton() {
  m_isProfile = true;
  Sound::PlayDecideSE();
}

void TrainingPlayerDetail::OpenProfile(const Ref<Player>& player) {
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  if (!window) return;
  window->node()->SetActive(true);
  window->Init(player, Bind([this, window](const Ref<Player>& changed) {
                 // A null footballer from the window means there is nothing new to show, so the
                 // detail keeps its present one; the window is deleted either way.
                 if (changed) SetPlayerParams(changed);
                 ProfileWindow::DeleteProfileWindow(window);
               }),
               ProfileWindow::Type::DEFAULT);
}

void TrainingPlayerDetail::DropAvatar() {
  // The render request refers to the avatar, so it is withdrawn before the avatar is destroyed.
  // The instance check avoids reaching for a RenderPlayer that no longer exists. With no request
  // and no avatar the method does nothing, so it can be called repeatedly.
  if (m_request != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance())
    RenderPlayer::mInstance()->RemoveRequest(m_request);
  m_request = RenderPlayer::REQUEST_HANDLE_NULL;
  if (!m_avatar) return;
  m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}

void TrainingPlayerDetail::OnDestroy() {
  DropAvatar();
  if (e_PlayerImage) e_PlayerImage->texture = nullptr;
  ProfileInfo::OnDestroy();
}
