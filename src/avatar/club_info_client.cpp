#include "avatar/club_info_client.h"

#include <memory>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/pc_footballer_data.h"
#include "platform/render/texture.h"

REGISTER_COMPONENT(ClubInfoClient::Footballer);

namespace ClubInfoClient {

using PlayerAvatar::AvatarController;

void Footballer::Init(const UniformItems& field, const UniformItems& keeper, int footballer_id, bool isFieldPlayer) {
  if (footballer_id != -1) m_footballerId = footballer_id;
  if (m_avatar) m_avatar->node()->DestroyNow();

  const UniformItemSet kit{isFieldPlayer ? field : keeper};
  const auto player = std::make_shared<PlayerAvatarInfomation>();
  kit.SetupUniform(player->uniform);
  player->uniform->player_type = isFieldPlayer ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
  const auto atlas =
      GameStateManager::AtlasBodyTex(std::vector{kit.pants_item_id, kit.shirt_item_id, kit.socks_item_id,
                                                 kit.shoes_item_id, isFieldPlayer ? -1 : kit.gloves_item_id});

  const auto row = PcFootballerDataManager::GetPcFootBaller(m_footballerId);
  if (row && GameStateManager::mUserData.mValue()) {
    player->number = UniformNumber(row->position_id);
    player->person = row->GetPersonAvatarInfomation();
    const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
    info->SetInfomation(player, atlas);
    m_avatar = AvatarController::Create(info, true, false);
    m_avatar->node()->name = row->name;
  } else {
    m_avatar = AvatarController::CreateDummy(player->uniform, atlas);
    m_avatar->node()->name = "DummyPlayer";
  }
  m_avatar->node()->tag = isFieldPlayer ? "Field Player" : "Goal Keeper";
  m_avatar->node()->SetLayerOfTree(node()->layer);
  m_avatar->node()->SetParent(node());
}

void Footballer::OnEnable() {
  if (m_avatar) m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Stand);
}

}  // namespace ClubInfoClient
