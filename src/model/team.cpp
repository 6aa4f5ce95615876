/*
 * Runs one side of a match as slots of scene objects, looking up the Player on a slot's node
 * whenever one is needed. Member ids and set-piece roles are plain numbers that are resolved back
 * to a slot or player on each request. The order of calls matters: SetSource supplies the
 * formation that SetupPosition hands to the players, and RoleSlots stays empty until DefineTheRole
 * has run. Roles are kept twice, as holders in mRolePositions and as lists on the players, and
 * SetupRole writes both.
 */
#include "model/team.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/player_game_back_up_data.h"
#include "match/engine/the_game.h"
#include "model/opponent_data.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace {

// All is 99, so the table has 100 lists and the last one belongs to All.
constexpr int kRoleTableSize = static_cast<int>(Team::Roles::All) + 1;

template <class T>
Ref<T> PartOf(const Ref<Node>& object) {
  return object ? object->Get<T>() : nullptr;
}

// Reads as empty for an index outside the slots, so a role holder of -1 can be passed in
// unchecked.
template <class T>
Ref<T> PartAt(std::span<const Ref<Node>> slots, int index) {
  return index >= 0 && index < std::ssize(slots) ? PartOf<T>(slots[index]) : nullptr;
}

Team::PlayerList PlayersIn(std::span<const Ref<Node>> slots, Player::Category category) {
  Team::PlayerList players;
  // The extra place is for the keeper, whom PlayersOnThePitch appends.
  players.reserve(slots.size() + 1);
  for (const Ref<Node>& slot : slots) {
    const Ref<Player> player = PartOf<Player>(slot);
    if (player && (category == Player::TYPED_CATEGORY_ALL || player->mPositionCategory == static_cast<int>(category)))
      players.push_back(player);
  }
  return players;
}

int MemberIdOf(const Ref<Player>& player) { return player ? player->mMemberID : TeamDefine::NO_MEMBER_ID; }

// Turns a deck's number into a holder: 7 becomes field slot 6, 11 stays 11 for the keeper, and 0,
// -1 or 12 become ROLE_NONE.
int HolderOf(int64_t role_number) {
  if (role_number == TeamDefine::ROLE_GK_POSITION_ID) return TeamDefine::ROLE_GK_POSITION_ID;
  const bool field_slot = role_number >= 1 && role_number <= TeamDefine::FIELD_PLAYER_NUM;
  return field_slot ? static_cast<int>(role_number) - 1 : TeamDefine::ROLE_NONE;
}

}  // namespace

void Team::SetSource(const std::shared_ptr<OpponentData>& club, OpponentType type) {
  mTeamSource = club;
  mUserOrNPC = type;
  // Taken before the return below, so a club without a user still sets the formation while the
  // names and crest keep their former values.
  if (club && club->user_team) mFormationID = club->user_team->formation_id;
  if (!club || !club->user) return;
  mTeamName = club->user->club_name;
  m_ShortTeamName = club->user->short_club_name;
  mEmblermID = club->user->emblem_item_id.value_or(0);
  mNationalityID = club->user->nationality_id.value_or(0);
}

// An mTeamSource from an earlier call stays in place; mUserOrNPC tells which kind was set last.
void Team::SetSource(const std::shared_ptr<NpcClubData>& club) {
  mNpcTeamSource = club;
  mUserOrNPC = OpponentType::NpcTeam;
  if (!club) return;
  mFormationID = club->formation_id;
  mTeamName = club->club_name;
  m_ShortTeamName = club->short_club_name;
  mEmblermID = club->emblem_item_id;
  mNationalityID = club->nationality_id;
}

Ref<GoalKeeper> Team::GetGoalKeeperData() const { return PartOf<GoalKeeper>(mGoalKeeper); }

Ref<FieldPlayer> Team::GetFieldPlayerData(int index) const { return PartAt<FieldPlayer>(mFieldPlayers, index); }

Ref<Player> Team::GetSubPlayerData(int index) const { return PartAt<Player>(mSubPlayers, index); }

// True only when the keeper and all ten field slots carry a Player.
bool Team::IsExistPlayerScript() const { return PlayersOnThePitch().size() == mFieldPlayers.size() + 1; }

Team::PlayerList Team::PlayersOnThePitch(Player::Category category) const {
  PlayerList players = PlayersIn(mFieldPlayers, category);
  const Ref<Player> keeper = PartOf<Player>(mGoalKeeper);
  // The keeper counts as GK by his slot; his own mPositionCategory is not consulted.
  if (keeper && (category == Player::TYPED_CATEGORY_ALL || category == Player::Category::GK)) players.push_back(keeper);
  return players;
}

Team::PlayerList Team::SubstitutePlayers(Player::Category category) const { return PlayersIn(mSubPlayers, category); }

Team::PlayerList Team::ReservePlayers(Player::Category category) const { return PlayersIn(mReserves, category); }

Team::PlayerList Team::Players(Player::Category category) const {
  PlayerList players = PlayersOnThePitch(category);
  for (const PlayerList& more : {SubstitutePlayers(category), ReservePlayers(category)})
    players.insert(players.end(), more.begin(), more.end());
  return players;
}

// The index is fixed by the slot: 0 is the keeper, 1 to 10 the field and 11 onwards the bench.
// Empty slots stay in as null, so callers must check each entry.
std::array<Ref<Player>, TeamDefine::PITCH_PLAYER_NUM> Team::Members() const {
  std::array<Ref<Player>, TeamDefine::PITCH_PLAYER_NUM> members;
  auto next = members.begin();
  *next++ = PartOf<Player>(mGoalKeeper);
  next = std::ranges::transform(mFieldPlayers, next, PartOf<Player>).out;
  std::ranges::transform(mSubPlayers, next, PartOf<Player>);
  return members;
}

// Takes the same numbering as Members, so member 1 is field slot 0. It returns the slot itself,
// which lets a caller replace its occupant. A number outside the slots, negative ones included,
// makes at() throw.
Ref<Node>& Team::MemberSlot(int member) {
  if (member == 0) return mGoalKeeper;
  const int position = member - 1;
  return position < TeamDefine::INDEX_START_BENCH ? mFieldPlayers.at(position)
                                                  : mSubPlayers.at(position - TeamDefine::INDEX_START_BENCH);
}

bool Team::IsInPitchFootballerId(int footballer_id) const {
  return std::ranges::any_of(PlayersOnThePitch(),
                             [&](const auto& player) { return player->m_PcFootballerID == footballer_id; });
}

// Ids follow the slot, and an empty slot still uses up its number: the keeper gets 1 and field
// slot 0 gets 2, or 101 and 102 for the opposing side. Reserves get none. Without `force` a second
// call does nothing, so players who have changed slots since keep their ids.
void Team::SetupMemberID(bool is_opposing, bool force) {
  if (m_IsSetupedMemberID && !force) return;
  int id = is_opposing ? OFFSET_OPPONENT_MEMBER_ID : 0;
  for (const Ref<Player>& member : Members()) {
    ++id;
    if (member) member->mMemberID = id;
  }
  m_IsSetupedMemberID = true;
}

int Team::GetGoalKeeperMemberID() const { return MemberIdOf(PartOf<Player>(mGoalKeeper)); }

int Team::GetFieldPlayerMemberID(int index) const { return MemberIdOf(PartAt<Player>(mFieldPlayers, index)); }

std::vector<int> Team::GetFieldPlayersMemberIDs() const {
  std::vector<int> ids(mFieldPlayers.size());
  for (int i = 0; i < std::ssize(ids); ++i) ids[i] = GetFieldPlayerMemberID(i);
  return ids;
}

Ref<Node> Team::SearchPlayerObject(int member_id) const {
  const Ref<Player> player = SearchPlayerData(member_id);
  return player ? player->node() : nullptr;
}

Ref<Player> Team::SearchPlayerData(int member_id) const {
  // MemberIdOf gives this same value for an empty slot, so the search must not start with it.
  if (member_id == TeamDefine::NO_MEMBER_ID) return nullptr;
  using Slots = std::span<const Ref<Node>>;
  for (const Slots slots : {Slots(&mGoalKeeper, 1), Slots(mFieldPlayers), Slots(mSubPlayers), Slots(mReserves)}) {
    for (const Ref<Node>& slot : slots) {
      const Ref<Player> player = PartOf<Player>(slot);
      if (MemberIdOf(player) == member_id) return player;
    }
  }
  return nullptr;
}

void Team::Init() {
  // Zero is a real field slot, so the array's initial zeros would name slot 0 as the holder of
  // every role.
  mRolePositions.fill(TeamDefine::ROLE_NONE);
  TargetTacticsSkillEffectPlayer = nullptr;
  IsUpdatedTacticsSkill = IsPlayingTacticsSkillEffect = false;
  m_editTacticsSkillListHash.clear();
}

void Team::SetupRole(int captain, int fk_short, int fk_long, int ck_left, int ck_right, int pk) {
  // Must follow the order of TeamRole, which is not that of the parameters, because the loop uses
  // the index as the role.
  const int numbers[] = {captain, pk, ck_right, ck_left, fk_long, fk_short};
  for (int role = 0; role < TeamDefine::MAX_TEAM_ROLE; ++role) {
    mRolePositions[role] = HolderOf(numbers[role]);
    const Ref<Player> holder = GetRolePlayerData(static_cast<TeamRole>(role));
    // Repeating the call adds no duplicates, but a former holder keeps the role in his list until
    // ResetPlayerRole.
    if (holder && std::ranges::count(holder->mTeamRoleIds, role) == 0) holder->mTeamRoleIds.push_back(role);
  }
}

void Team::SetupRole(const std::shared_ptr<TeamData>& deck) {
  if (!deck) return;
  // An unset number becomes -1, which HolderOf turns into no holder.
  const auto number = [](std::optional<int64_t> stored) { return static_cast<int>(stored.value_or(-1)); };
  SetupRole(number(deck->role_captain_num), number(deck->role_kicker_fk_short_num),
            number(deck->role_kicker_fk_long_num), number(deck->role_kicker_ck_left_num),
            number(deck->role_kicker_ck_right_num), number(deck->role_kicker_pk_num));
}

void Team::SetupRole(const std::shared_ptr<NpcClubData>& club) {
  if (!club) return;
  SetupRole(club->role_captain_num, club->role_kicker_fk_short_num, club->role_kicker_fk_long_num,
            club->role_kicker_ck_left_num, club->role_kicker_ck_right_num, club->role_kicker_pk_num);
}

// Clears only the players' lists; mRolePositions still names the holders.
void Team::ResetPlayerRole() {
  // After a substitution the holders point at the bench, so everybody's list is emptied and not only theirs.
  for (const Ref<Player>& player : Players()) player->mTeamRoleIds.clear();
}

Ref<Player> Team::GetRolePlayerData(TeamRole role) const {
  // As an unsigned value None becomes huge, so one comparison rejects both ends.
  const auto index = static_cast<size_t>(role);
  if (index >= mRolePositions.size()) return nullptr;
  const int holder = mRolePositions[index];
  return holder == TeamDefine::ROLE_GK_POSITION_ID ? PartOf<Player>(mGoalKeeper)
                                                   : PartAt<Player>(mFieldPlayers, holder);
}

int Team::GetRolePlayerMemberID(TeamRole role) const { return MemberIdOf(GetRolePlayerData(role)); }

// Rebuilds the whole table, dropping the previous formation's lists. Rows whose role falls outside
// 0 to 99 are skipped.
void Team::DefineTheRole(int formation_index) {
  mRoleIndex.assign(kRoleTableSize, {});
  const auto rows = TeamTacticsDataManager::Where([&](const auto& row) { return row.formation_id == formation_index; });
  for (const auto& row : rows) {
    if (row->position_role_id >= 0 && row->position_role_id < kRoleTableSize)
      mRoleIndex[row->position_role_id].push_back(row->number);
  }
  // All is not read from the rows: whatever they put there is overwritten with slots 0 to 9.
  std::vector<int>& all = mRoleIndex.back();
  all.resize(mFieldPlayers.size());
  std::iota(all.begin(), all.end(), 0);
}

// The shared empty list lets this return a reference even before DefineTheRole. A reference into
// the table lasts only until DefineTheRole runs again.
const std::vector<int>& Team::RoleSlots(Roles role) const {
  static const std::vector<int> kNobody;
  const auto index = static_cast<size_t>(role);
  return index < mRoleIndex.size() ? mRoleIndex[index] : kNobody;
}

// Only those in field slots get a new mPositionID. Field players on the bench and in the reserves
// are positioned too, with the id they already had.
void Team::SetupPosition() {
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    if (const auto player = PartAt<Player>(mFieldPlayers, i)) player->mPositionID = i;
  }
  for (const Ref<Player>& player : Players()) {
    const Ref<FieldPlayer> field_player = player.As<FieldPlayer>();
    if (!field_player) continue;
    // Zero-based, so formation 1 reaches the player as 0.
    field_player->mFormationID = SelectedFormationIndex();
    field_player->Positioning();
  }
}

// Moves nobody until DefineTheRole has filled the LastLine list.
void Team::UpdateDefenseLines() {
  for (const int slot : RoleSlots(Roles::LastLine)) {
    if (const auto player = GetFieldPlayerData(slot)) player->Positioning();
  }
}

// An evaluation log is the sign that a benched player took part earlier. The first such keeper in
// bench order wins.
int Team::GetFirstHalfKeeperFromSubPlayers() const {
  for (const Ref<Player>& player : SubstitutePlayers()) {
    if (player.As<GoalKeeper>() && player->IsCreatedEvaluationLog()) return player->mMemberID;
  }
  return TeamDefine::NO_MEMBER_ID;
}

int Team::GetFirstHalfPlayerFromSubPlayersNum() const {
  return static_cast<int>(
      std::ranges::count_if(SubstitutePlayers(), [](const auto& player) { return player->IsCreatedEvaluationLog(); }));
}

void Team::SaveParametersAndTacticalPointsInFirstHalf() {
  if (const auto keeper = GetGoalKeeperData()) keeper->SaveParametersInFirstHalf();
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    if (const auto player = GetFieldPlayerData(i)) player->SaveParametersAndTacticalPointsInFirstHalf();
  }
}

// Covers the bench as well, but not the reserves.
void Team::ResetPlayersParamInGame() {
  for (const Ref<Player>& member : Members()) {
    if (!member) continue;
    member->mEXPinTheGame = 0;
    member->mRatingOnThePlay = 0;
  }
}

void Team::ResetPlayersStamina() {
  for (const Ref<Player>& member : Members()) {
    if (member) member->ResetEnergy();
  }
}

Ref<TheGame> Team::theGame() {
  // Only a successful search is kept; otherwise the next call searches again.
  if (!m_theGame) m_theGame = platform::World::Find<TheGame>();
  return m_theGame;
}

void Team::DrawPlayers(bool draw) {
  for (const Ref<Player>& member : Members()) {
    if (!member) continue;
    // Switches the renderers and not the nodes, so hidden players stay active in the scene.
    for (const auto& mesh : member->node()->GetAllInChildren<platform::SkinnedRenderer>()) mesh->SetEnabled(draw);
  }
}

void Team::ResetTeamAndPlayers() {
  // Has to come before the slots are emptied, since Players finds everybody through them.
  for (const Ref<Player>& player : Players()) player->node()->Destroy();
  mGoalKeeper = nullptr;
  mFieldPlayers = {};
  mSubPlayers = {};
  mReserves.clear();
  mRolePositions.fill(TeamDefine::ROLE_NONE);
  node()->Destroy();
}
