// Keeping the user's team in step with the club, and the questions that screens ask about footballers.
#include <algorithm>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "match/engine/the_game.h"
#include "model/cup_helper.h"
#include "model/sort/player_sort.h"
#include "model/team_hooks.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"

using platform::World;

namespace {

// The result can be empty, so IsTrading, IsStudyingAbroad and DeckSetBenchPlayer test it before
// they read it.
TeamManager::Footballer OwnFootballer(int64_t id) { return GameStateManager::mOwnedFootballerData.mValue().get(id); }

// Those in a slot come first: a list screen may hold a second object for the same footballer.
Ref<Player> FindUnder(const Team& team, auto is_wanted) {
  for (const Team::PlayerList& players : {team.Players(), team.node()->GetAllInChildren<Player>()}) {
    for (const Ref<Player>& player : players) {
      // An object that is being destroyed can still be listed. Skipping it lets the search go on
      // to a live object for the same footballer.
      if (!player->node()->IsBeingDestroyed() && is_wanted(player)) return player;
    }
  }
  return nullptr;
}

}  // namespace

// CheckOutOfPlayer gives an empty list when there is no team, so the loop body never meets a null
// mPlayerTeam. It compares with the team and not within the list, so the caller passes each
// footballer once. True means that at least one load was asked for.
bool TeamManager::AddPlayerReserves(const Footballers& footballers) {
  const Footballers newcomers = CheckOutOfPlayer(footballers);
  for (const Footballer& footballer : newcomers) LoadReserves(mPlayerTeam->GetReserveNum(), {footballer->id, nullptr});
  return !newcomers.empty();
}

bool TeamManager::AddPlayerReserves(const Ref<Node>& object) {
  if (!mPlayerTeam) return false;
  mPlayerTeam->AppendReserve(object->Get<Player>());
  return true;
}

// The ids name those who stay, not those who go: with {5, 9}, a reserve whose id is 7 is removed.
// An empty list keeps nobody.
bool TeamManager::RemovePlayerReserves(const std::vector<int64_t>& kept_ids, bool destroy) {
  if (!mPlayerTeam) return false;
  mPlayerTeam->KeepReserves(
      [&](const Player& player) { return std::ranges::count(kept_ids, player.m_OwnedFootballerID) > 0; }, destroy);
  return true;
}

void TeamManager::FollowSquad(const OwnedFootballerMap& squad) {
  if (!mPlayerTeam) return;
  const Team::PlayerList reserves = mPlayerTeam->ReservePlayers();
  // Helpers are not part of the user's squad, so their absence from it does not count as somebody
  // leaving.
  const bool someone_left = std::ranges::any_of(reserves, [&](const Ref<Player>& each) {
    return !each->IsHelper() && !squad.contains(each->m_OwnedFootballerID);
  });
  if (someone_left) {
    mPlayerTeam->KeepReserves([&](const Player& each) { return squad.contains(each.m_OwnedFootballerID); }, true);
  }
  Footballers footballers;
  for (const auto& [id, footballer] : squad) footballers.push_back(footballer);
  // The whole squad can be passed, because AddPlayerReserves filters out whoever the team already
  // has. If the reserves are 1 and 2 and the squad is 2 and 3, then 1 goes, 2 stays and 3 is
  // loaded.
  AddPlayerReserves(footballers);
}

bool TeamManager::RemovePlayerReserves(const Ref<Player>& player) {
  if (!mPlayerTeam) return false;
  mPlayerTeam->DropFromReserves(player);
  return true;
}

// Keeps the records that nobody in the team stands for, and drops null records on the way. The
// input is copied, so the caller's list stays whole.
TeamManager::Footballers TeamManager::CheckOutOfPlayer(const Footballers& footballers) const {
  if (!mPlayerTeam) return {};
  const Team::PlayerList players = mPlayerTeam->Players();
  Footballers outside = footballers;
  std::erase_if(outside, [&](const Footballer& footballer) {
    return !footballer ||
           std::ranges::any_of(players, [&](const auto& each) { return each->m_OwnedFootballerID == footballer->id; });
  });
  return outside;
}

std::vector<Ref<Node>> TeamManager::Sort(PlayerSort::SettingData& settings, bool reserves_only) const {
  if (!mPlayerTeam) return {};
  // This is a copy, so appending the members does not turn them into reserves of the team.
  std::vector<Ref<Node>> objects = mPlayerTeam->mReserves;
  for (const Ref<Player>& member : mPlayerTeam->Members()) {
    if (member && !reserves_only) objects.push_back(member->node());
  }
  return PlayerSort::Sort::Get(objects, settings);
}

void TeamManager::SwitchPlayerTeam() {
  const std::shared_ptr<TeamData> deck = mEditTeam->m_CurrentTeamData();
  if (!mPlayerTeam || !deck) return;
  Team& team = *mPlayerTeam;
  const Ref<TheGame> game = World::Find<TheGame>();
  team.mFormationID = deck->formation_id;
  // While this flag is up, Team::UpdateTheTotal returns at once, so no sums are worked out for a
  // line-up that is half old and half new. Nothing may return between here and the line that
  // lowers it, or the totals would stay frozen.
  team.mIsSwitchingTeamList = true;
  team.ResetPlayerRole();

  DeckSetPitchPlayer(team.GetGoalKeeperData(), deck->goalKeeper);
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i)
    DeckSetPitchPlayer(team.GetFieldPlayerData(i), deck->fieldPlayers[i]);
  for (int i = 0; i < TeamDefine::SUB_PLAYER_NUM; ++i) DeckSetBenchPlayer(game, *deck, i);

  // A deck names its captain by place and not by id, as CaptainId in team_totals.cpp shows, so the
  // roles are handed out after the places hold their new men.
  team.SetupRole(deck);
  team.IsPlayingTacticsSkillEffect = mEditTeam->IsPlayingCurrentDeckTacticsSkillEffect();
  team.mIsSwitchingTeamList = false;
}

// The id belongs to the user's own footballers, so helpers are passed over even if their number is
// equal. When nobody matches, the current man keeps his place.
void TeamManager::DeckSetPitchPlayer(const Ref<Player>& current, int64_t id) {
  const Ref<Player> wanted = FindUnder(*mPlayerTeam, [&](const Ref<Player>& player) {
    return !player->IsHelper() && player->m_OwnedFootballerID == id;
  });
  if (current && wanted) mPlayerTeam->ChangePlayer(current, wanted, false);
}

// The match's helpers take the first seats.
void TeamManager::DeckSetBenchPlayer(const Ref<TheGame>& game, const TeamData& deck, int index) {
  // With two helpers, indexes 0 and 1 seat them and index 3 takes subPlayers[1]. Without a match
  // the count is 0, so the first branch is always taken and the null game is not touched.
  const int helpers = game ? static_cast<int>(game->m_CupHelpers.size()) : 0;
  Footballer footballer;
  int owner = 0;
  if (index >= helpers) {
    footballer = OwnFootballer(deck.subPlayers[index - helpers]);
    if (const auto user = GameStateManager::mUserData.mValue()) owner = user->user_id;
  } else if (const auto& helper = game->m_CupHelpers[index]) {
    footballer = helper->user_footballer;
    owner = helper->UserID();
  }

  const Ref<Player> current = mPlayerTeam->GetSubPlayerData(index);
  // No record means an empty seat, so the current man is taken out. A record whose object cannot
  // be found is a different case: the seat then stays as it is.
  if (!footballer) return mPlayerTeam->ChangePlayer(current, nullptr, false);
  const Ref<Player> wanted = FindUnder(*mPlayerTeam, [&](const Ref<Player>& player) {
    // The owner is compared along with the id, since this seat may belong to a helper of another
    // user.
    return KeloUtility::IsSamePlayer(owner, footballer->id, player);
  });
  if (wanted) mPlayerTeam->ChangePlayer(current, wanted, false);
}

void TeamManager::ReloadPlayerTeamParameter() {
  if (!mPlayerTeam) return;
  for (const Ref<Player>& player : mPlayerTeam->Players()) {
    // A helper's record is not among the user's own footballers, so he keeps the parameters he
    // has.
    if (!player->IsHelper()) player->SetParameter(OwnFootballer(player->m_OwnedFootballerID));
  }
}

void TeamManager::ChangeFormation(int formation_index) {
  if (!mPlayerTeam || mNowShowing != mPlayerTeam || mPlayerTeam->SelectedFormationIndex() == formation_index) return;
  // A hook that answers true has dealt with the change itself, and the team is left alone.
  if (TeamHooks::ChangeFormationOnScreen::Ask(formation_index)) return;
  // The index counts from 0 and the id from 1, so index 3 becomes formation 4. The role and
  // position steps follow, and the totals come last so that they are summed over the new
  // arrangement.
  mPlayerTeam->mFormationID = formation_index + 1;
  mPlayerTeam->DefineTheRole(formation_index);
  mPlayerTeam->SetupPosition();
  mPlayerTeam->UpdateTheTotal();
}

// Empty when the edited deck is already the main one. With deck 3 edited and deck 1 as main, the
// result is 3.
std::optional<int> TeamManager::GetNewMainDeckNum() const {
  const int edited = mEditTeam->GetCurrentEditDeckNum();
  return edited == GameStateManager::GetCurrentMainDeckNum() ? std::nullopt : std::optional(edited);
}

std::vector<int> TeamManager::CheckStartingMemberPlayer(int64_t owned_footballer_id) {
  std::vector<int> numbers;
  // Both ends are included. Numbers without a deck are skipped, and the basic decks come before
  // the arena decks in the result.
  const auto check = [&](int first, int last) {
    for (int number = first; number <= last; ++number) {
      const auto deck = GameStateManager::GetTeamData(number);
      if (deck && deck->IsPlayerInTeam(owned_footballer_id)) numbers.push_back(deck->deck_num);
    }
  };
  check(TeamDefine::MIN_BASIC_DECK_NUM, GameConstantDataManager::Get("MAX_DECK_NUM")->intValue);
  check(TeamDefine::MIN_ARENA_DECK_NUM, TeamDefine::MAX_ARENA_DECK_NUM);
  return numbers;
}

std::vector<int> TeamManager::CheckStartingMemberPlayer(const Ref<Player>& player) {
  return player ? CheckStartingMemberPlayer(player->m_OwnedFootballerID) : std::vector<int>();
}

// With `ignore_club_house` the answer comes from the user's own record alone; otherwise the player
// object decides.
bool TeamManager::IsTrading(const Ref<Player>& player, bool ignore_club_house) {
  return player && (ignore_club_house ? IsTrading(player->m_OwnedFootballerID) : player->IsTrading());
}

bool TeamManager::IsTrading(int64_t owned_footballer_id) {
  const Footballer footballer = OwnFootballer(owned_footballer_id);
  return footballer && footballer->IsTrade();
}

bool TeamManager::IsStudyingAbroad(const Ref<Player>& player) {
  return player && IsStudyingAbroad(player->m_OwnedFootballerID);
}

bool TeamManager::IsStudyingAbroad(int64_t owned_footballer_id) {
  const Footballer footballer = OwnFootballer(owned_footballer_id);
  return footballer && footballer->IsAbroad();
}

bool TeamManager::IsCanSell(const Ref<Player>& player) { return player && IsCanSell(player->m_PcFootballerID); }

// The master row decides, so two owned copies of the same footballer get the same answer. An
// unknown id cannot be sold.
bool TeamManager::IsCanSell(int footballer_id) {
  const auto master = PcFootballerDataManager::GetPcFootBaller(footballer_id);
  return master && master->other_can_sell == 1;
}

bool TeamManager::IsProtect(const Ref<Player>& player) {
  const Footballer footballer = player ? player->GetOwnedFootballer() : nullptr;
  return footballer && footballer->IsProtect();
}

// This and the two methods below reach all players found in the world, not just those of
// mPlayerTeam.
void TeamManager::ReadyForCutScene() {
  for (const Ref<Player>& player : World::FindAll<Player>()) player->ReadyForCutScene();
}

void TeamManager::ReadyForNormalScene() {
  for (const Ref<Player>& player : World::FindAll<Player>()) player->ReadyForNormalScene();
}

void TeamManager::ResetAnimationState() {
  for (const Ref<Player>& player : World::FindAll<Player>()) player->ResetAnimationState();
}
