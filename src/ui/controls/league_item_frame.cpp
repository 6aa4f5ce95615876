/*
 * Shows a reward by its target_type: items and formations have a ready picture, and every other
 * type is taken for a footballer, whose portrait is rendered from a temporary avatar. SetData
 * first drops the avatar of the reward before, RequestPortrait builds a new one and hands it to
 * RenderPlayer, and OnPortrait takes the texture and drops the avatar again. So m_avatar is set
 * only while a portrait is awaited.
 */
#include "ui/controls/league_item_frame.h"

#include <utility>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_infomation.h"
#include "avatar/render_player.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

using PlayerAvatar::AvatarController;

REGISTER_COMPONENT(LeagueItemFrame);

namespace {

constexpr int kItem = 2, kMaxFootballer = 3, kFormation = 5;
constexpr int kFallbackFootballer = 1;

constexpr RenderPlayer::CameraType CAMERA_TYPE = RenderPlayer::CameraType::ICON;
constexpr const char* MOTION_NAME = "StatusStandA";
constexpr float MOTION_NORMALIZED_TIME = 0.5f;
constexpr int DEFAULT_UNIFORM_NUMBER = 1;
constexpr Vec3 AVATAR_SETTING_POS{0, -1000, 0};

}  // namespace

void LeagueItemFrame::SetData(int target_type, int target_id, int count) {
  DropAvatar();
  if (target_type == kItem) {
    eItemImage->SetEnabled(GameCommonManager::ChangeImage(eItemImage->node(), Picture(target_type, target_id), true));
    const auto item = ItemDataManager::Get(target_id);
    ShowName(item ? item->name : std::string());
  } else if (target_type == kFormation) {
    ShowPicture(Picture(target_type, target_id));
    const auto formation = FormationDataManager::Get(target_id);
    ShowName(formation ? formation->name : std::string());
  } else {
    // For kMaxFootballer the id names a row that points to the footballer. Without such a row, the
    // id itself is used as the footballer's.
    const auto grown = target_type == kMaxFootballer ? MaxFootballerDataManager::Get(target_id) : nullptr;
    const int footballer_id = grown ? grown->pc_footballer_id : target_id;
    RequestPortrait(footballer_id);
    const auto footballer = PcFootballerDataManager::GetPcFootBaller(footballer_id);
    ShowName(footballer ? footballer->name : std::string());
  }
  GameCommonManager::SetItemNumText(eItemNumText->node(), count);
}

std::shared_ptr<platform::Texture> LeagueItemFrame::Picture(int target_type, int target_id) {
  if (target_type == kItem) return GameCommonManager::ItemPicture(target_id);
  if (target_type != kFormation) return nullptr;
  const auto formation = FormationDataManager::Get(target_id);
  return formation ? formation->LoadIcon() : nullptr;
}

void LeagueItemFrame::RequestPortrait(int footballer_id) {
  auto row = PcFootballerDataManager::GetPcFootBaller(footballer_id);
  // Only the portrait falls back. For an id without a row the frame shows footballer 1, while
  // SetData, which looks the name up by the requested id, shows an empty name.
  if (!row) row = PcFootballerDataManager::GetPcFootBaller(kFallbackFootballer);
  if (!row) return;

  const auto look = std::make_shared<PlayerAvatar::AvatarInfomation>();
  look->SetInfomation(row->GetPersonAvatarInfomation());
  look->SetInfomation(std::make_shared<UniformAvatarInfomation>(), row->position_id);
  look->uniformNumber = DEFAULT_UNIFORM_NUMBER;

  m_avatar = AvatarController::Create(look, true, false);
  m_avatar->node()->SetParent(node());
  m_avatar->node()->name = row->name;
  // The model stands 1000 units below the frame and is set invisible, as it is there only to be
  // rendered for the portrait.
  m_avatar->node()->SetLocalPosition(AVATAR_SETTING_POS);
  m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Halfspeed);
  m_avatar->SetVisible(false);

  const RenderPlayer::RenderSetting setting{.mMotion = MOTION_NAME,
                                            .mMotionNormalizedTime = MOTION_NORMALIZED_TIME,
                                            .mCameraType = CAMERA_TYPE,
                                            .mSize = RenderPlayer::ResolutionSize::SIZE_128};
  // The avatar has to last until the render is done, so it is held in m_avatar and let go in
  // OnPortrait.
  RenderPlayer::GetInstance()->RenderRequest(m_avatar, std::make_shared<RenderPlayer::RenderSetting>(setting),
                                             Bind(&LeagueItemFrame::OnPortrait));
}

void LeagueItemFrame::OnPortrait(std::shared_ptr<platform::Texture> texture) {
  ShowPicture(std::move(texture));
  DropAvatar();
}

void LeagueItemFrame::ShowPicture(std::shared_ptr<platform::Texture> texture) {
  // A null texture changes nothing: the image keeps its picture and stays enabled or disabled as
  // it was.
  if (!texture || !eItemImage) return;
  eItemImage->texture = std::move(texture);
  eItemImage->SetEnabled(true);
}

void LeagueItemFrame::ShowName(const std::string& name) {
  if (eItemNameText) eItemNameText->SetText(name);
}

void LeagueItemFrame::DropAvatar() {
  if (!m_avatar) return;
  m_avatar->CleanAvatar(AvatarController::AccessFlag::Normal);
  // The member is emptied before the node is destroyed, so a further DropAvatar returns at once.
  std::exchange(m_avatar, nullptr)->node()->Destroy();
}
