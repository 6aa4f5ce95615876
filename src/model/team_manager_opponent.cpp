// The opposing team: another user's deck, or a computer club fitted to its power.
#include <algorithm>

#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/the_game.h"
#include "model/official_game_npc_club_id.h"
#include "model/opponent_data.h"
#include "model/team_hooks.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"

using platform::NextFrame;

namespace {

// Builds the opposing team in two stages. An Instantiate method makes an empty team that just
// remembers its source; InitOpposingTeam later adopts it as mOpposingTeam and fills it from a
// user's deck or a computer club. The two body textures are drawn before the footballers, who take
// them as they are created, mostly one per frame. Once the user's team is ready too, effects,
// skills, roles and positions are applied. DestroyOpposingTeam clears both references, which lets
// the next team be adopted.
constexpr int kFirstBenchMember = 1 + TeamDefine::INDEX_START_BENCH;

int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Field players whose shirt is the user's own wear the away kit. The shirt carries the club's emblem.
PlayerAvatar::BodyPixels LoadUniformTextureCommon(const std::shared_ptr<UniformItemSet>& items, bool is_field_player,
                                                  std::optional<int> emblem_item_id) {
  if (!items) return nullptr;
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  // Just the shirts are compared. If both have shirt 12, pants and shirt come from the constants,
  // while socks and shoes stay the club's own.
  const bool clash = is_field_player && user && user->field_uniform_items &&
                     user->field_uniform_items->shirt_item_id == items->shirt_item_id;
  GameStateManager::BodyAtlas atlas = GameStateManager::AtlasBodyTex(
      std::vector<int>{clash ? Constant("AWAY_UNIFORM_FP_TEXTURE_PANTS") : items->pants_item_id,
                       clash ? Constant("AWAY_UNIFORM_FP_TEXTURE_SHIRT") : items->shirt_item_id, items->socks_item_id,
                       items->shoes_item_id, is_field_player ? -1 : items->gloves_item_id});
  GameStateManager::WearEmblem(atlas, emblem_item_id);
  return atlas;
}

// Turns a computer club's kit into the item set that users have, so both go through the same
// drawing. Null stays null and ends as a null texture.
std::shared_ptr<UniformItemSet> ItemsOf(const std::shared_ptr<UniformAvatarInfomation>& uniform) {
  return uniform ? uniform->ToItemSet() : nullptr;
}

// Gathers the career's target power and skill levels beside the club's own total power and
// line-up, from which NpcParamCorrection works out the adjustment. The one result serves the
// keeper and all field players.
Player::Correction FitToCareerPower(const NpcClubData& club, int seed) {
  const std::shared_ptr<OfficialGameNpcClubId> status = TeamHooks::CareerNpcClubStatus::Ask();
  Player::Correction correction;
  correction.ClubPower = status->club_power;
  correction.Skill1Level = status->skill1_level;
  correction.Skill2Level = status->skill2_level;
  correction.Skill3Level = status->skill3_level;
  correction.SetplaySkillLevel = status->setplay_skill_level;
  correction.TeamPower = club.GetTotalPower();
  // The index here has to match the one passed to SetNPCParameter for the same field player.
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) correction.FootballerID[i] = club.GetPlayerId(i);
  correction.FootballerIDKeeper = club.pc_footballer_id_keeper;
  NpcParamCorrection().SetNpcParamCorrection(correction, club.formation_id, seed);
  return correction;
}

// Without an answer from the hook the result stays as it was.
void TakeStanding(TeamResult& result) {
  if (const auto standing = TeamHooks::OpponentStanding::Ask()) result = *standing;
}

}  // namespace

Ref<Team> TeamManager::createOpposingTeamObject() {
  // A second call moves the static reference to the new team; an adopted earlier one is then held
  // by mOpposingTeam.
  return s_opposingTeamInstance = Node::Create("Opposing Team", GetInstance()->node())->Add<Team>();
}

Ref<Team> TeamManager::InstantiateOpposingTeam(const std::shared_ptr<OpponentData>& opponent, OpponentType type) {
  const Ref<Team> team = createOpposingTeamObject();
  team->SetSource(opponent, type);
  return team;
}

Ref<Team> TeamManager::InstantiateNPCTeam(const std::shared_ptr<NpcClubData>& club, int formation_id,
                                          int nationality_id) {
  const Ref<Team> team = createOpposingTeamObject();
  team->SetSource(club);
  // Set after the source, so that the caller's formation has the last word.
  team->mFormationID = formation_id;
  if (nationality_id != -1) team->mNationalityID = nationality_id;
  return team;
}

void TeamManager::DestroyOpposingTeam() {
  // The display moves to the user's team before the shown one is reset.
  if (mOpposingTeam && mNowShowing == mOpposingTeam) mNowShowing = mPlayerTeam;
  // The adopted team is another one when a second was made in the meantime.
  for (const Ref<Team>& team : {mOpposingTeam, s_opposingTeamInstance}) {
    if (team) team->ResetTeamAndPlayers();
  }
  // InitOpposingTeam adopts a team just when mOpposingTeam is empty, so leaving it set would block
  // the next one.
  mOpposingTeam = s_opposingTeamInstance = nullptr;
}

Task TeamManager::InitOpposingTeam(Ref<TheGame> game) {
  // Adoption and loading happen once. A later call with the team in place goes straight to the
  // wait and applies effects and roles afresh.
  if (!mOpposingTeam && FindOpposingTeam() && (game || mOtherClubInfo)) {
    mOpposingTeam = FindOpposingTeam();
    mOpposingTeam->mTeamType = game ? TeamDefine::TEAM::OPPOSE : TeamDefine::TEAM::OTHER;
    if (game) TakeStanding(mOpposingTeam->mResult);
    // In the second half the footballers are not loaded again.
    if (!game || !game->m_Is2ndHalf) co_await LoadOpposingTeam(mOpposingTeam);
  }
  // Passive skills take the user's team as the opponent, so it has to be complete first.
  co_await platform::Until([this] { return mPlayerTeam && mPlayerTeam->TeamSetUp; });

  // Read again after the waits, during which the team may have been destroyed.
  const Ref<Team> team = mOpposingTeam;
  if (!team) co_return;
  ApplyFieldEffect(game, team);
  ApplyPassiveSkill(game, team);
  if (team->mTeamSource) {
    team->SetupRole(team->mTeamSource->user_team);
  } else {
    team->SetupRole(team->mNpcTeamSource);
  }
  // LoadOpposingTeam has done this once, but the roles have been set up since, so the positions
  // are worked out again.
  GiveTactialPoints(team);
  team->UpdateCaptaincyBonus();
  team->UpdateActiveTacticsSkillList();
}

// The team may be destroyed during any wait.
Task TeamManager::LoadOpposingTeam(Ref<Team> team) {
  // Stays false until the last step, so a reader of the flag does not take a half-filled team for
  // a finished one. A team with no usable source keeps it false.
  team->TeamSetUp = false;
  if (team->mTeamSource && team->mTeamSource->user) {
    co_await LoadOpposingUserTeam(team);
  } else if (team->mNpcTeamSource) {
    co_await LoadOpposingNpcTeam(team);
  } else {
    co_return;
  }
  if (!team) co_return;
  team->DefineTheRole(team->SelectedFormationIndex());
  GiveTactialPoints(team);
  team->TeamSetUp = true;
}

Task TeamManager::LoadOpposingUserTeam(Ref<Team> team) {
  // This reference keeps the opponent's data alive if the team goes during a wait.
  const std::shared_ptr<OpponentData> source = team->mTeamSource;
  team->mTeamName = source->user->club_name;
  team->m_ShortTeamName = source->user->short_club_name;
  if (team->mIsUseGuildUniform) {
    LoadOpponentUnionUniformTexture(*source->user);
  } else {
    LoadOpponendtUniformTexture(source->user->field_uniform_items, source->user->keeper_uniform_items,
                                source->user->emblem_item_id);
  }
  // The numbers must be in place before LoadOpposingPlayer asks for them.
  if (team->mUserOrNPC == OpponentType::UserTeam) team->InitFieldAndSubUniformNumber(source->user_team, true);

  LoadOpposingPlayer(team, 0, source->GetKeeperData());
  // Member 0 is the keeper. Member 1 reads field player 0, and member kFirstBenchMember reads
  // substitute 0. An empty place costs no frame.
  for (int member = 1; team && member < TeamDefine::PITCH_PLAYER_NUM; ++member) {
    const Footballer footballer = member < kFirstBenchMember ? source->GetFieldPlayerData(member - 1)
                                                             : source->GetSubPlayerData(member - kFirstBenchMember);
    if (!footballer) continue;
    LoadOpposingPlayer(team, member, footballer);
    co_await NextFrame();
  }
}

void TeamManager::LoadOpposingPlayer(const Ref<Team>& team, int member, const Footballer& footballer) {
  if (!footballer || !footballer->commonData) return;
  const UserData& club = *team->mTeamSource->user;
  const bool starter = member < kFirstBenchMember;
  // A starter is dressed by his place, so a keeper fielded as member 4 wears the field kit. On the
  // bench his own position decides.
  const bool keepers_kit = starter ? member == 0 : footballer->commonData->IsGoalKeeper();
  // For a source other than UserTeam the field numbers count from 0: member 3 asks for number 2,
  // where a UserTeam asks for 3.
  const bool by_slot = starter && member > 0 && team->mUserOrNPC != OpponentType::UserTeam;
  const CreatePlayerUniformInfo uniform{team->GetUniformNumberInit(by_slot ? member - 1 : member, false, member == 0),
                                        keepers_kit ? club.keeper_uniform : club.field_uniform,
                                        keepers_kit ? m_opponentKeeperBodyTextures : m_opponentFieldBodyTextures};
  Ref<Node>& slot = team->MemberSlot(member);
  Ref<Player> player = slot ? slot->Get<Player>() : nullptr;
  CreateFieldPlayerAvatarAsync(player, footballer, uniform, team, starter);
  // Members 0 and 1 both get position 0, and member 4 gets 3.
  player->mPositionID = std::max(member - 1, 0);
  player->ShowOrHide(!starter);
  // The call above may have put another object in `player`, so the slot is written afterwards.
  slot = player->node();
}

Task TeamManager::LoadOpposingNpcTeam(Ref<Team> team) {
  const std::shared_ptr<NpcClubData> club = team->mNpcTeamSource;
  const Player::Correction correction = FitToCareerPower(*club, m_NpcParamCorrectionSeed);
  team->mTeamName = club->club_name;
  team->m_ShortTeamName = club->short_club_name;
  // A computer club has no user data, so the union kit is drawn over the user's own items.
  if (const auto user = GameStateManager::mUserData.mValue(); user && team->mIsUseGuildUniform) {
    LoadOpponentUnionUniformTexture(*user);
  } else {
    LoadOpponendtUniformTexture(ItemsOf(club->field_uniform), ItemsOf(club->keeper_uniform), club->emblem_item_id);
  }

  // A keeper without master data leaves his slot as it is.
  if (const auto master = PcFootballerDataManager::Get(club->pc_footballer_id_keeper)) {
    const CreatePlayerUniformInfo uniform{team->GetUniformNumberInit(0, false, true), club->keeper_uniform,
                                          m_opponentKeeperBodyTextures};
    const Ref<Player> keeper = CreatePlayerObject(*master, true, uniform, team, true);
    keeper->SetNPCParameter(master, correction);
    keeper->ShowOrHide(false);
    team->mGoalKeeper = keeper->node();
  }
  // The team is tested on each turn because the wait at the end may outlive it. No bench is filled
  // for a computer club.
  for (int i = 0; team && i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    const auto master = PcFootballerDataManager::Get(club->GetPlayerId(i));
    if (!master) continue;
    const CreatePlayerUniformInfo uniform{team->GetUniformNumberInit(i, false, false), club->field_uniform,
                                          m_opponentFieldBodyTextures};
    const Ref<FieldPlayer> player = CreatePlayerObject(*master, false, uniform, team, true).As<FieldPlayer>();
    player->SetNPCParameter(master, correction, i);
    player->mPositionID = i;
    player->ShowOrHide(false);
    team->mFieldPlayers[i] = player->node();
    co_await NextFrame();
  }
}

void TeamManager::LoadOpponendtUniformTexture(const std::shared_ptr<UniformItemSet>& field,
                                              const std::shared_ptr<UniformItemSet>& keeper,
                                              std::optional<int> emblem_item_id) {
  m_opponentFieldBodyTextures = LoadUniformTextureCommon(field, true, emblem_item_id);
  m_opponentKeeperBodyTextures = LoadUniformTextureCommon(keeper, false, emblem_item_id);
}

void TeamManager::LoadOpponentUnionUniformTexture(const UserData& base) {
  const auto [theirs, their_keeper] = TeamHooks::UnionCupOpponentUniforms::Ask();
  const auto ours = GameStateManager::GetInstance()->mFieldGuildUniform();
  // Just the field shirts are compared; the keeper's kit is left alone. The away ids go into the
  // set before GenerateGuildUniform reads it.
  if (theirs && ours && theirs->shirt_guild_item_id == ours->shirt_guild_item_id) {
    theirs->shirt_guild_item_id = Constant("AWAY_UNION_UNIFORM_FP_TEXTURE_SHIRT");
    theirs->pants_guild_item_id = Constant("AWAY_UNION_UNIFORM_FP_TEXTURE_PANTS");
  }
  m_opponentFieldBodyTextures = GameStateManager::GenerateGuildUniform(base.field_uniform_items, theirs);
  m_opponentKeeperBodyTextures = GameStateManager::GenerateGuildUniform(base.keeper_uniform_items, their_keeper);
}

// Gives each field player the selected formation before Positioning runs. Vacant slots are
// skipped, and a null team does nothing.
void TeamManager::GiveTactialPoints(const Ref<Team>& team) {
  for (int i = 0; team && i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    const Ref<FieldPlayer> player = team->GetFieldPlayerData(i);
    if (!player) continue;
    player->mFormationID = team->SelectedFormationIndex();
    player->Positioning();
  }
}
