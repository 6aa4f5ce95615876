// A single 3D footballer for an owned record: profiles, scout results and trades.
#include <memory>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"

namespace {

constexpr int kShownNumber = 10;

// Works on a copy, so the fields changed here for display stay as they were in the owned record.
// The caller has to make sure that commonData is set, as it is read without a check.
void Fill(Player& player, const OwnedFootballerData& owned, int position_id) {
  const auto shown = std::make_shared<OwnedFootballerData>(owned);
  const CommonFootballerData& master = *owned.commonData;
  shown->skill_id1 = master.skill_id1;
  shown->skill_id2 = master.skill_id2;
  shown->skill_id3 = master.skill_id3;
  shown->setplay_skill_id = master.setplay_skill_id;
  shown->passive_skill_id = master.passive_skill_id;
  // He appears as the master footballer, without what one club has made of him.
  shown->footballer_type = OwnedFootballerType::Pc;
  // The owner, name and shirt number come from the player component, in place of the record's own.
  shown->user_id = player.m_userID;
  shown->other_user_footballer_name = player.mUserFootballerName;
  shown->other_uniform_number = player.mOtherUniformNumber;
  player.mPositionID = position_id;
  player.SetParameter(shown);
}

}  // namespace

Ref<PlayerAvatar::AvatarController> OwnedFootballerData::CreateAvatar(const Ref<Node>& parent,
                                                                      const std::shared_ptr<OtherUser>& other_user,
                                                                      bool create, int position_id) const {
  if (!commonData) return nullptr;
  const FootballerPositionType position = commonData->position_id;
  const bool has_position = position != FootballerPositionType::Non;
  const bool is_keeper = commonData->IsGoalKeeper();
  // With no other club the kit comes from the user's own data, so that has to be there.
  if (!other_user && !GameStateManager::mUserData.mValue()) return nullptr;
  const TeamManager::ClubKit kit = TeamManager::KitOf(other_user, position, create);
  const auto& uniform = kit.uniform;
  const auto& pixels = kit.body;

  const auto avatar = TeamManager::CreateAvatarCommon(kShownNumber, commonData->GetPersonAvatarInfomation(), uniform,
                                                      pixels, parent, create, false);
  // The parent may be empty or carry no animator; then there is nothing to rebind.
  if (const auto animator = parent ? parent->Get<platform::Animator>() : nullptr) animator->Rebind();
  const Ref<Node> object = avatar->node();
  object->name = commonData->name;
  // The keeper test comes first. A footballer who is no keeper and has no position gets neither a
  // tag nor a Player, only the bare figure.
  if (is_keeper) {
    object->tag = TeamDefine::GOALKEEPER_TAG;
    Fill(*object->GetOrAdd<GoalKeeper>(), *this, position_id);
  } else if (has_position) {
    object->tag = TeamDefine::FIELD_PLAYER_TAG;
    const Ref<FieldPlayer> player = object->GetOrAdd<FieldPlayer>();
    // The player holds one less than the deck's id: formation 4 is stored as 3. Without a deck it
    // keeps its own value.
    if (const auto deck = GameStateManager::GetTeamData(1)) player->mFormationID = deck->formation_id - 1;
    Fill(*player, *this, position_id);
    // Comes last, once the formation and the position are in place.
    player->Positioning();
  }
  return avatar;
}
