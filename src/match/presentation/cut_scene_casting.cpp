// Who plays in a cut scene, and where each of them stands.

#include <algorithm>

#include "avatar/plane_shadow.h"
#include "core/game_state_manager.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "model/player.h"
#include "platform/base/random.h"

using Role = FinishPattern::PlayerRole;
using FaceLook = PlayerAvatar::AvatarDefine::FaceLookType;

namespace {

bool Contains(const std::vector<Ref<Node>>& list, const Ref<Node>& player) {
  return std::ranges::find(list, player) != list.end();
}

// The role's footballers of the team, in the order asked for; all ten when the role is All.
std::vector<int> OrderedIndexes(const Team& team, int role, int order) {
  // Order 2 reverses the list, 0 shuffles it, and other values keep it as stored. A role outside
  // mRoleIndex gives an empty list, which PickFree treats like an exhausted role.
  std::vector<int> indexes;
  if (role == static_cast<int>(Team::Roles::All)) {
    for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) indexes.push_back(i);
  } else if (role >= 0 && role < static_cast<int>(team.mRoleIndex.size())) {
    indexes = team.mRoleIndex[role];
  }
  if (order == 2) {
    std::ranges::reverse(indexes);
  } else if (order == 0) {
    // Shuffles by sorting on random keys: indexes 3, 7, 8 with keys 50, 10, 30 come out as 7, 8,
    // 3. Equal keys fall back to the index, so a tie does no harm.
    std::vector<std::pair<int, int>> keyed;
    for (const int index : indexes) keyed.emplace_back(platform::Random::Range(0, INT32_MAX), index);
    std::ranges::sort(keyed);
    for (size_t i = 0; i < keyed.size(); ++i) indexes[i] = keyed[i].second;
  }
  return indexes;
}

// Whoever is picked is added to `cast`, which the caller keeps between calls; that is what stops
// one footballer from being given two roles by casting.
Ref<Node> PickFree(const Ref<Team>& team, int role, int order, std::vector<Ref<Node>>& cast) {
  if (!team) return nullptr;
  // When the role is exhausted, any free footballer of the team; when all ten are cast, nobody.
  for (const auto& [pick_role, pick_order] :
       {std::pair{role, order}, std::pair{static_cast<int>(Team::Roles::All), 0}}) {
    for (const int index : OrderedIndexes(*team, pick_role, pick_order)) {
      // Role lists may hold indexes that are no field player's, and a place in the team may be
      // empty; both are passed over.
      if (index < 0 || index >= TeamDefine::FIELD_PLAYER_NUM) continue;
      const Ref<Node>& player = team->mFieldPlayers[index];
      if (!player || Contains(cast, player)) continue;
      cast.push_back(player);
      return player;
    }
  }
  return nullptr;
}

}  // namespace

// The one mapping from role to member, shared by reading, writing, placing and swapping. It
// returns the address so that callers can change the slot, and null for a role without one.
Ref<Node>* CutScene::RoleSlot(Role role) {
  switch (role) {
    case Role::Keeper:
      return &theKeeper;
    case Role::Initiator:
      return &initiator;
    case Role::InitiatorOpponent:
      return &initiatorOpponent;
    case Role::LastPasser:
      return &lastPasser;
    case Role::LastPasserOpponent:
      return &lastPasserOpponent;
    case Role::Shooter:
      return &shooter;
    case Role::ShooterOpponent:
      return &shooterOpponent;
    case Role::SecondFreeKicker:
      return &secondFreeKicker;
    case Role::OtherAttackerA:
      return &otherAttackerA;
    case Role::OtherOpponentA:
      return &otherDefenderA;
    case Role::OtherAttackerB:
      return &otherAttackerB;
    case Role::OtherOpponentB:
      return &otherDefenderB;
    case Role::OtherAttackerC:
      return &otherAttackerC;
    case Role::OtherOpponentC:
      return &otherDefenderC;
    case Role::OtherAttackerD:
      return &otherAttackerD;
    case Role::OtherOpponentD:
      return &otherDefenderD;
    default:
      return nullptr;
  }
}

void CutScene::SetMobPlayer(Role role, const Ref<Node>& player) {
  // The keeper is no part of this casting: he is neither set here nor given out by GetMobPlayer,
  // though RoleSlot knows him.
  if (role == Role::Keeper) return;
  if (Ref<Node>* slot = RoleSlot(role)) *slot = player;
}

Ref<Node> CutScene::GetMobPlayer(Role role) const {
  if (role == Role::Keeper) return nullptr;
  // RoleSlot returns a writable address and so is not const; here the slot is only read.
  Ref<Node>* slot = const_cast<CutScene*>(this)->RoleSlot(role);
  return slot ? *slot : nullptr;
}

Ref<Node> CutScene::SelectAttacker(int role_ID, int order) { return PickFree(team, role_ID, order, existingAttackers); }

Ref<Node> CutScene::SelectDefender(int role_ID, int order) {
  // Defenders come from whichever side does not have the chance, and are tracked in a list of
  // their own.
  const Ref<Team> other = team == playerTeam ? opposingTeam : playerTeam;
  return PickFree(other, role_ID, order, existingDefenders);
}

void CutScene::SelectMobPlayer(CutSceneType type) {
  if (isDebug) return;
  // A chance that has been cast before shows the same footballers again. The result scene keeps
  // its cast elsewhere, in SelectResultMobPlayer, and so never reuses one here.
  const bool reuse = theResult && type != CutSceneType::Result && theResult->IsExistMobPlayerArray(type);
  for (const OutherPlayerSelection& entry : eOutherPlayerSelection) {
    Ref<Node>* slot = RoleSlot(entry.playerRole);
    // A role that is already filled stays as it is, so anything set before this call takes
    // precedence over the selection.
    if (slot && *slot) continue;
    if (reuse) {
      SetMobPlayer(entry.playerRole, theResult->GetMobPlayerMemberObject(type, static_cast<int>(entry.playerRole)));
      continue;
    }
    // A mirrored scene has its own role and order for each entry, so that the footballer picked
    // suits the flipped side.
    const int role = static_cast<int>(reverseFlag ? entry.revPositionRole : entry.positionRole);
    const int order = reverseFlag ? entry.revOrder : entry.order;
    SetMobPlayer(entry.playerRole, entry.isOffenceTeam ? SelectAttacker(role, order) : SelectDefender(role, order));
    // Stores the pick under the scene type, null included when nobody was free, for the reuse
    // branch of a later showing.
    if (theResult && type != CutSceneType::Result)
      theResult->SetMobPlayerMemberID(type, static_cast<int>(entry.playerRole), GetMobPlayer(entry.playerRole));
  }
}

void CutScene::SelectResultMobPlayer() {
  if (!gameMaster) return SelectMobPlayer(CutSceneType::Result);
  auto& stored = gameMaster->m_ResultSceneMemberArray;
  // A replay that never had a first showing has nobody stored, and casts afresh.
  const bool has_stored = std::ranges::any_of(stored, [](const Ref<Node>& player) { return player != nullptr; });
  // A replay restores every role from the store, empty ones too, and overwrites slots already
  // filled, unlike a fresh cast. The store is indexed by the role's own value, so it has to reach
  // as far as OtherOpponentD.
  if (gameMaster->m_IsReplay && has_stored) {
    for (int role = static_cast<int>(Role::Initiator); role <= static_cast<int>(Role::OtherOpponentD); ++role)
      SetMobPlayer(static_cast<Role>(role), stored[role]);
    return;
  }
  // Saves the slots after casting, so roles that were filled beforehand are stored along with the
  // picked ones.
  SelectMobPlayer(CutSceneType::Result);
  for (int role = static_cast<int>(Role::Initiator); role <= static_cast<int>(Role::OtherOpponentD); ++role)
    stored[role] = GetMobPlayer(static_cast<Role>(role));
}

// Roles without a marker, SecondFreeKicker among them, give null, and Positioning leaves their
// footballers where they are.
Ref<Node> CutScene::StartMarker(Role role) const {
  switch (role) {
    case Role::Keeper:
      return startPosKeeper;
    case Role::Initiator:
      return startPosInitiator;
    case Role::InitiatorOpponent:
      return startPosInitiatorOpponent;
    case Role::LastPasser:
      return startPosLastPasser;
    case Role::LastPasserOpponent:
      return startPosLastPasserOpponent;
    case Role::Shooter:
      return startPosShooter;
    case Role::ShooterOpponent:
      return startPosShooterOpponent;
    case Role::OtherAttackerA:
      return startPosAttackerA;
    case Role::OtherOpponentA:
      return startPosDefenderA;
    case Role::OtherAttackerB:
      return startPosAttackerB;
    case Role::OtherOpponentB:
      return startPosDefenderB;
    case Role::OtherAttackerC:
      return startPosAttackerC;
    case Role::OtherOpponentC:
      return startPosDefenderC;
    case Role::OtherAttackerD:
      return startPosAttackerD;
    case Role::OtherOpponentD:
      return startPosDefenderD;
    default:
      return nullptr;
  }
}

// Each placed role gets a layer of its own; a role not listed falls back to the ordinary field
// player's.
std::string CutScene::LayerFor(Role role) const {
  switch (role) {
    case Role::Keeper:
      return GOAL_KEEPER_LAYER;
    case Role::Initiator:
      return INITIATOR_PLAYER_LAYER;
    case Role::InitiatorOpponent:
      return INITIATOR_OPPONENT_PLAYER_LAYER;
    case Role::LastPasser:
      return LAST_PASSER_PLAYER_LAYER;
    case Role::LastPasserOpponent:
      return LAST_PASSER_OPPONENT_PLAYER_LAYER;
    case Role::Shooter:
      return SHOOTER_PLAYER_LAYER;
    case Role::ShooterOpponent:
      return SHOOTER_OPPONENT_PLAYER_LAYER;
    case Role::OtherAttackerA:
      return ATTACKER_A_PLAYER_LAYER;
    case Role::OtherOpponentA:
      return DEFENDER_A_PLAYER_LAYER;
    case Role::OtherAttackerB:
      return ATTACKER_B_PLAYER_LAYER;
    case Role::OtherOpponentB:
      return DEFENDER_B_PLAYER_LAYER;
    case Role::OtherAttackerC:
      return ATTACKER_C_PLAYER_LAYER;
    case Role::OtherOpponentC:
      return DEFENDER_C_PLAYER_LAYER;
    case Role::OtherAttackerD:
      return ATTACKER_D_PLAYER_LAYER;
    case Role::OtherOpponentD:
      return DEFENDER_D_PLAYER_LAYER;
    default:
      return DEFAULT_FIELD_PLAYER_LAYER;
  }
}

void CutScene::PlacePlayer(const Ref<Node>& player, const Ref<Node>& marker, const std::string& layer, bool rotate) {
  if (const Ref<Player> data = player->Get<Player>()) data->ShowOrHide(true);
  Player::ChangeLayerTo(player, layer);
  player->SetPosition(marker->Position());
  // The footballer stands unrotated while he is made the shadow's caster, and takes the marker's
  // rotation only afterwards; keep this order. Without `rotate` he ends up with no rotation at
  // all, not with the one he came with.
  player->SetRotation({1, 0, 0, 0});
  PlaneShadow::setCaster(player);
  if (rotate) player->SetRotation(marker->Rotation());
}

void CutScene::Positioning(bool rotate) {
  if (theBall && startPosBall) {
    theBall->SetPosition(startPosBall->Position());
    if (rotate) theBall->SetRotation(startPosBall->Rotation());
  }
  static constexpr Role kOrder[] = {
      Role::Initiator,      Role::InitiatorOpponent, Role::LastPasser,     Role::LastPasserOpponent,
      Role::Shooter,        Role::ShooterOpponent,   Role::Keeper,         Role::OtherAttackerA,
      Role::OtherAttackerB, Role::OtherAttackerC,    Role::OtherAttackerD, Role::OtherOpponentA,
      Role::OtherOpponentB, Role::OtherOpponentC,    Role::OtherOpponentD};
  // Every role in kOrder needs a case in RoleSlot, because the result is dereferenced unchecked.
  // Should one footballer hold two roles, the later entry decides his place and layer: Shooter
  // beats Initiator.
  for (const Role role : kOrder) {
    const Ref<Node> player = *RoleSlot(role);
    const Ref<Node> marker = StartMarker(role);
    if (player && marker) PlacePlayer(player, marker, LayerFor(role), rotate);
  }
}

void CutScene::makeFaceLookTeamPlayers(const Ref<Team>& side, FaceLook look) {
  if (!side) return;
  // Covers the field players and then the keeper, who is held apart from them; empty places are
  // skipped.
  for (const Ref<Node>& object : side->mFieldPlayers) {
    if (const Ref<Player> player = object ? object->Get<Player>() : nullptr) player->MakeFaceLook(look, 0, 0);
  }
  if (const Ref<Player> keeper = side->mGoalKeeper ? side->mGoalKeeper->Get<Player>() : nullptr)
    keeper->MakeFaceLook(look, 0, 0);
}

void CutScene::makeFaceLookByOffenseOrDefense(FaceLook offense, FaceLook defense) {
  // The stored result decides who attacks; only without one is the scene itself asked.
  const bool users_attack = theResult ? theResult->m_IsPlayerTeamOffence : IsPlayerTeamAttacking();
  makeFaceLookTeamPlayers(playerTeam, users_attack ? offense : defense);
  makeFaceLookTeamPlayers(opposingTeam, users_attack ? defense : offense);
}

void CutScene::makeFaceLookByWinOrLose(::GameResult::Result result) {
  // Each side smiles only for its own win, so a draw leaves both sad: the result is neither WIN
  // nor Loss.
  makeFaceLookTeamPlayers(playerTeam, result == ::GameResult::Result::WIN ? FaceLook::SMILE : FaceLook::SAD);
  makeFaceLookTeamPlayers(opposingTeam, result == ::GameResult::Result::Loss ? FaceLook::SMILE : FaceLook::SAD);
}

void CutScene::makeFaceLookToNormal() {
  makeFaceLookTeamPlayers(playerTeam, FaceLook::NORMAL);
  makeFaceLookTeamPlayers(opposingTeam, FaceLook::NORMAL);
}

// Counts the goals shown so far for the side with the chance. GetScoredPlayer reads this count as
// the number of the current goal, so the goal must be added before its scorer is looked up.
void CutScene::AddScore() {
  const auto result = GameResult();
  if (!result || !team) return;
  if (team == playerTeam) {
    ++result->playerTeamScoreInCutScenes;
  } else if (team == opposingTeam) {
    ++result->opposingTeamScoreInCutScenes;
  }
}

Ref<Node> CutScene::GetScoredPlayer() const {
  const auto result = GameResult();
  if (!result || !team) return nullptr;
  const bool users = team == playerTeam;
  const int n = users ? result->playerTeamScoreInCutScenes : result->opposingTeamScoreInCutScenes;
  const auto& scorers = users ? result->playerTeamScoredPlayer : result->opposingTeamScoredPlayer;
  // The count starts at 1 and the list at 0: the second goal shown, n = 2, takes scorers[1]. A
  // count of 0, or one beyond the list, names nobody.
  if (n - 1 < 0 || n - 1 >= static_cast<int>(scorers.size())) return nullptr;
  return team->SearchPlayerObject(scorers[n - 1]);
}

// Makes the real scorer the shooter without leaving him in two roles. If he was cast as
// LastPasser, the former shooter becomes LastPasser. If he had no role, the former shooter simply
// drops out of the cast.
void CutScene::SetScoredShooterAndSwapRole() {
  const Ref<Node> scorer = GetScoredPlayer();
  const Ref<Node> previous = shooter;
  if (scorer && previous && scorer != previous) {
    // The search may pass over the shooter's own slot unharmed: it still holds `previous`, which
    // is known to differ from the scorer. It therefore has to run before the assignment below.
    for (int role = 0; role <= static_cast<int>(Role::OtherOpponentD); ++role) {
      Ref<Node>* slot = RoleSlot(static_cast<Role>(role));
      if (slot && *slot == scorer) {
        *slot = previous;
        break;
      }
    }
  }
  // Done even when no scorer was found, which leaves the scene without a shooter; users of the
  // slot have to check for null.
  shooter = scorer;
}
