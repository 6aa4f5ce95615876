/*
 * Builds and removes the 3D figure of a raid boss from the raid's data. Init first releases the
 * figure held, then chooses the kit, composes its texture and tries the footballer's avatar before
 * falling back to a dummy; placement, layer and animation are then the same for both.
 */
#include "modes/career/raid_boss_player.h"

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "home/advertise/advertise_base.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/pc_footballer_data.h"
#include "model/team_manager.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

REGISTER_COMPONENT(RaidBossPlayer);

using PlayerAvatar::AvatarController;

void RaidBossPlayer::Init(const CareerRaidsData& raid) {
  Exit();
  const Ref<Node> stand = eFigure ? eFigure : node();
  const auto master = PcFootballerDataManager::GetPcFootBaller(raid.pc_footballer_id);
  // An unknown footballer counts as a field player.
  const bool field = !master || !master->IsGoalKeeper();
  const auto& own = field ? raid.field_uniform : raid.keeper_uniform;
  // Cloned because player_type is written next, which would otherwise change the raid's own
  // uniform.
  const auto kit = own ? own->Clone() : std::make_shared<UniformAvatarInfomation>();
  kit->player_type = field ? PlayerAvatarType::FieldPlayer : PlayerAvatarType::GoalKeeper;
  auto pixels = TeamManager::FastCreateUserUniformTexture(kit->ToItemSet(), field, raid.emblem_item_id);
  if (master) {
    m_avatar = TeamManager::CreateAvatarCommon(AdvertisePlayerSetting::DefaultUniformNumber(field, 0),
                                               master->GetPersonAvatarInfomation(), kit, pixels, stand, true, false);
    if (m_avatar) m_avatar->node()->name = master->name;
  }
  // Reached for an unknown footballer and also when creating his avatar failed. The pixels were
  // not moved above, so they are still there for the dummy.
  if (!m_avatar) {
    m_avatar = AvatarController::CreateDummy(kit, std::move(pixels));
    if (!m_avatar) return;
    m_avatar->node()->SetParent(stand);
    m_avatar->node()->name = "DummyPlayer";
  }
  const Ref<Node> body = m_avatar->node();
  body->SetLocalPosition(Vec3(0));
  body->SetLocalRotation(Quat(1, 0, 0, 0));
  body->SetLocalScale(Vec3(1));
  if (const auto model = body->Find(AvatarController::NAME_AVATAR)) model->SetLocalScale(Vec3(1));
  body->SetLayerOfTree(stand->layer);
  m_avatar->SetVisible(true);
  m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Stand);
  // He shows as his screen comes: his kit is composed on a worker thread meanwhile, not by the first frame that draws
  // him.
  platform::Renderer::MakePicturesReadyAside(*body);
}

void RaidBossPlayer::Exit() {
  // Makes repeated calls harmless, such as Init before any figure exists or OnDestroy after Exit.
  if (!m_avatar) return;
  m_avatar->CleanAvatar(AvatarController::AccessFlag::Normal);
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}

void RaidBossPlayer::OnEnable() {
  if (m_avatar) m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Stand);
}
