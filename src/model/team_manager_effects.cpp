// Kits, field effects and passive skills for footballers that already exist.
#include <optional>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "match/engine/game_result.h"
#include "match/engine/the_game.h"
#include "model/opponent_data.h"
#include "model/team_hooks.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"

namespace {

using GameMode = GameStateManager::GameMode;

// Redresses footballers that already stand in a team and sets the rates and skills that depend on
// the match. Kits for the user's own team come from OwnUniform, while KitOf covers another club
// too and has the body drawn by FastCreateUserUniformTexture, which repaints just the parts that
// differ from the user's own atlas. Field effects run as a reset to 100 followed by the rates of
// the current group. Passive skills are left to the team itself, which gets its opponent and, in
// the second half, the state of the match so far.
constexpr int kNeutralRate = 100;

// The deck that the conditions of field effects look at.
std::shared_ptr<TeamData> DeckOf(const Ref<Team>& team) {
  // The user's team is matched before the mode is looked at, so in Arena mode the hook answers
  // just for the other side. A team made from a computer club has no mTeamSource and gives null.
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  if (team == manager->mPlayerTeam) return manager->mEditTeam->m_CurrentTeamData();
  if (GameStateManager::mGameMode == GameMode::Arena) return TeamHooks::ArenaOpponentDeck::Ask();
  return team->mTeamSource ? team->mTeamSource->user_team : nullptr;
}

// Gives nothing outside a second-half formation edit or before there is a result. The scores and
// ids are gathered from the user's side, so a team of another type gets the reversed record.
std::optional<Team::HalfTime> HalfTimeOf(const Ref<TheGame>& game, const Team& team) {
  if (!GameStateManager::mFormationEditIs2ndHalf || !game || !game->m_GameResult) return {};
  Team::HalfTime half_time{game->m_GameResult->playerTeamScore, game->m_GameResult->opposingTeamScore,
                           game->PreviousHalfPlayerOwnedFootballerIDs, game->PreviousHalfOpponentOwnedFootballerIDs};
  return team.mTeamType == TeamDefine::TEAM::PLAYER ? half_time : half_time.Reversed();
}

}  // namespace

// Spreads the work over two frames: those on the pitch change first, the bench and reserves one
// frame later.
Task TeamManager::UpdateTeamUniform() {
  const auto dress = [this](const Team::PlayerList& players) {
    const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
    if (!user) return;
    // Both kits are made once and shared by the whole list. Number index 0 does for everyone,
    // because just the info and the image are used below.
    const CreatePlayerUniformInfo kits[] = {OwnUniform(*user, false, 0), OwnUniform(*user, true, 0)};
    for (const Ref<Player>& player : players) {
      // The comparison serves as the index: false picks the field kit at 0, true the keeper's at
      // 1.
      const auto& kit = kits[player->mPositionCategory == static_cast<int>(Player::Category::GK)];
      if (const auto avatar = player->AvatarCtrl()) avatar->UpdateUniform(kit.info, kit.image);
    }
  };
  if (mPlayerTeam) dress(mPlayerTeam->PlayersOnThePitch());
  co_await platform::NextFrame();
  // The team may have gone during the wait, so it is tested again.
  if (!mPlayerTeam) co_return;
  dress(mPlayerTeam->SubstitutePlayers());
  dress(mPlayerTeam->ReservePlayers());
}

TeamManager::BodyAtlas TeamManager::FastCreateUserUniformTexture(const std::shared_ptr<UniformItemSet>& items,
                                                                 bool is_field_player) {
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  return FastCreateUserUniformTexture(items, is_field_player, user ? user->emblem_item_id : std::nullopt);
}

TeamManager::BodyAtlas TeamManager::FastCreateUserUniformTexture(const std::shared_ptr<UniformItemSet>& items,
                                                                 bool is_field_player,
                                                                 std::optional<int> emblem_item_id) {
  const GameStateManager& session = *GameStateManager::GetInstance();
  const BodyAtlas& base =
      is_field_player ? session.GetFeildPlayerBodyTexture(false) : session.GetGoalKeeperBodyTexture(false);
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  // The user's own atlas wears the club's emblem already; a shirt of its own, or another club's emblem, is drawn anew.
  const bool own_emblem = user && user->emblem_item_id == emblem_item_id;
  if (!items && own_emblem) return base;
  // Without a base atlas nothing counts as drawn already, so `own` stays null and every part asked
  // for is painted.
  const auto own = !user || base.empty() ? nullptr
                   : is_field_player     ? user->field_uniform_items
                                         : user->keeper_uniform_items;
  // Gives -1 for a part that the base shows already. With own pants 5 and shirt 7, a set with
  // pants 5 and shirt 9 gives -1 and 9, so just the shirt is painted. Without a set, the user's
  // own parts are named.
  const auto unless_own = [&](int UniformItems::* part) {
    if (!items) return own ? (*own).*part : -1;
    return own && (*own).*part == (*items).*part ? -1 : (*items).*part;
  };
  // The order must agree with the GameStateManager part indices, as SHIRT is used on this list
  // below.
  std::vector<int> parts = {unless_own(&UniformItems::pants_item_id), unless_own(&UniformItems::shirt_item_id),
                            unless_own(&UniformItems::socks_item_id), unless_own(&UniformItems::shoes_item_id),
                            is_field_player ? -1 : unless_own(&UniformItems::gloves_item_id)};
  // A shirt equal to the user's own was marked -1 above, but it must still be repainted to take
  // the other emblem.
  if (!own_emblem && parts[GameStateManager::SHIRT] < 0) parts[GameStateManager::SHIRT] = own ? own->shirt_item_id : -1;
  BodyAtlas atlas = GameStateManager::AtlasBodyTex(parts, base.empty() ? nullptr : &base);
  if (parts[GameStateManager::SHIRT] >= 0) GameStateManager::WearEmblem(atlas, emblem_item_id);
  return atlas;
}

TeamManager::ClubKit TeamManager::KitOf(const std::shared_ptr<OtherUser>& club, FootballerPositionType position,
                                        bool draw_body) {
  ClubKit kit{std::make_shared<UniformAvatarInfomation>(), {}};
  const std::shared_ptr<UserData> user = club ? club->GetConvertUserData() : GameStateManager::mUserData.mValue();
  // The caller still gets a uniform object here, though an unfilled one, so `uniform` is not null.
  if (!user || position == FootballerPositionType::Non) return kit;
  const auto items = user->UniformItemSetFor(position);
  if (const auto uniform = user->UniformFor(position)) kit.uniform->CopyFrom(uniform);
  if (items) kit.uniform->SetItem(*items);
  if (draw_body)
    kit.body = FastCreateUserUniformTexture(items, position != FootballerPositionType::GK, user->emblem_item_id);
  return kit;
}

bool TeamManager::IsFieldEffectValidGameMode() {
  return GameStateManager::mGameMode == GameMode::Arena || GameStateManager::mGameMode == GameMode::Career;
}

int TeamManager::GetFieldEffectGroupId() {
  if (GameStateManager::mGameMode == GameMode::Arena) return TeamHooks::ArenaFieldEffectGroup::Ask();
  if (GameStateManager::mGameMode != GameMode::Career) return 0;
  return TeamHooks::CareerFieldEffectGroup::Ask();
}

// Safe to repeat when the formation changes, since rates are set rather than multiplied.
void TeamManager::ApplyFieldEffect(const Ref<TheGame>& game, const Ref<Team>& team) {
  if (!game || !team) return;
  // The reset has to come first: a footballer without a power effect is skipped by the second pass
  // and would keep his earlier rate.
  ApplyFieldEffectToPlayers(team, nullptr, 0);
  const int group = GetFieldEffectGroupId();
  if (group == FieldEffectsData::NONEXISTENT_GROUP) return;
  FieldEffectConditionsDataManager::LoadIfEmpty();

  // The effects follow the formation on show, which the deck may not have yet.
  const auto shown = std::make_shared<TeamData>();
  // The formation id is written to a copy, so the deck itself keeps its own.
  shown->CopyFrom(DeckOf(team));
  shown->formation_id = team->mFormationID;
  ApplyFieldEffectToPlayers(team, shown, group);
}

// A null deck means a reset and ignores the group. With a deck, an effect size of 110 sets the
// rate to 110, while a footballer without master data or a PLAYER_POWER effect keeps the rate he
// has.
void TeamManager::ApplyFieldEffectToPlayers(const Ref<Team>& team, const std::shared_ptr<TeamData>& deck, int group) {
  if (!team) return;
  for (const Ref<Player>& player : team->Players()) {
    if (!deck) {
      player->SetFieldEffectRate(kNeutralRate);
    } else if (const auto master = PcFootballerDataManager::Get(player->MasterFootballerID())) {
      const auto effects = FieldEffectsDataManager::GetEnableFieldEffects(group, master, deck);
      const auto power = effects.find(FieldEffectsData::EffectType::PLAYER_POWER);
      if (power != effects.end()) player->SetFieldEffectRate(power->second.GetEffectSize());
    }
  }
}

void TeamManager::ClearFieldEffect() {
  if (!IsFieldEffectValidGameMode()) return;
  // The static references also reach an opposing team that InitOpposingTeam has not adopted yet. A
  // null team is passed over.
  ApplyFieldEffectToPlayers(FindPlayerTeam(), nullptr, 0);
  ApplyFieldEffectToPlayers(FindOpposingTeam(), nullptr, 0);
}

void TeamManager::ApplyPassiveSkill(const Ref<TheGame>& game, const Ref<Team>& team) {
  if (!team) return;
  // A team that is neither of the two gets a null opponent, as does either one while the other
  // side is not there.
  const Ref<Team> opponent = team == mPlayerTeam ? mOpposingTeam : team == mOpposingTeam ? mPlayerTeam : nullptr;
  team->ApplyPassiveSkills(opponent, HalfTimeOf(game, *team));
}
