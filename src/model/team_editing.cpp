// Moving footballers between the pitch, the bench and the reserves, and their shirt numbers.
#include <algorithm>
#include <utility>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "model/opponent_data.h"
#include "model/team.h"
#include "model/team_manager.h"

namespace {

// Two marks, because AssignNumbers gives a number to a footballer without one but must leave an
// empty place alone. Both are below 1, where the search for free numbers starts, so neither blocks
// a number.
constexpr int kEmptySlot = -2;
constexpr int kNoNumber = -1;

bool IsOnThePitch(const Player& player) { return player.mPositionID < TeamDefine::INDEX_START_BENCH; }

bool IsKeeper(const Player& player) { return player.node()->tag == TeamDefine::GOALKEEPER_TAG; }

// Generates only from a clean avatar, so a model that is already there is not built twice.
void BuildAvatar(const Player& player) {
  const auto avatar = player.AvatarCtrl();
  if (avatar && avatar->IsClean()) avatar->Generate(true);
}

void ReleaseAvatar(const Player& player) {
  const auto avatar = player.AvatarCtrl();
  if (avatar && !avatar->IsClean()) avatar->CleanAvatar();
}

// Only the eleven keep their models, hidden until a scene shows them.
void DressForPlace(Player& player) {
  IsOnThePitch(player) ? BuildAvatar(player) : ReleaseAvatar(player);
  // Positions 10 to 16, the bench, keep whatever visibility they had.
  if (IsOnThePitch(player) || player.mPositionID >= TeamDefine::INDEX_START_RESERVER) player.ShowOrHide(false);
}

// Ends after at most one step more than the list is long, since n entries cannot hold all of 1 to
// n + 1.
int SmallestFreeNumber(const std::vector<int>& numbers) {
  int number = 1;
  while (std::ranges::count(numbers, number) > 0) ++number;
  return number;
}

// The first to wish for a number gets it, and the others the smallest that are free.
std::vector<int> AssignNumbers(std::vector<int> numbers) {
  // Repeats are marked before any number is given out, so a free number cannot be one that
  // somebody further down wished for. For 10, 10, 1 the second becomes 2 and not 1.
  for (auto wish = numbers.begin(); wish != numbers.end(); ++wish) {
    if (*wish != kEmptySlot && std::find(numbers.begin(), wish, *wish) != wish) *wish = kNoNumber;
  }
  for (int& number : numbers) {
    if (number == kNoNumber) number = SmallestFreeNumber(numbers);
  }
  // Only after the filling may empty places take the same mark as a missing number; earlier they
  // would have been given one.
  std::ranges::replace(numbers, kEmptySlot, kNoNumber);
  return numbers;
}

// Holders 0 to 9 become 1 to 10, and the cap keeps the keeper's 11 from turning into 12. Anything
// below 0 or above 11 becomes ROLE_NONE.
int64_t RoleNumberOf(int holder) {
  if (holder < 0 || holder > TeamDefine::ROLE_GK_POSITION_ID) return TeamDefine::ROLE_NONE;
  return std::min(holder + 1, TeamDefine::ROLE_GK_POSITION_ID);
}

std::shared_ptr<TeamData> EditedDeck() {
  return TeamManager::IsExistInstance() ? TeamManager::mInstance()->mEditTeam->m_CurrentTeamData() : nullptr;
}

}  // namespace

// Two footballers trade places. A target alone leaves the bench for the reserves, and a source
// alone looks for a seat on the bench. The deck is marked as edited only when somebody really
// moved.
void Team::ChangePlayer(const Ref<Player>& target, const Ref<Player>& source, bool is_user_edit) {
  const bool moved =
      target && source ? Exchange(target, source) : (target || source) && changeNullPlayer(target, source);
  if (moved && is_user_edit) TeamManager::mInstance()->mEditTeam->m_IsEditing = true;
}

// The pointer may lead into mReserves, so it must not be kept across anything that adds or removes
// a reserve. A null object would match the first empty place.
Ref<Node>* Team::SlotOf(const Ref<Node>& object) {
  for (int member = 0; member < TeamDefine::PITCH_PLAYER_NUM; ++member) {
    if (MemberSlot(member) == object) return &MemberSlot(member);
  }
  const auto reserve = std::ranges::find(mReserves, object);
  return reserve != mReserves.end() ? &*reserve : nullptr;
}

bool Team::changeNullPlayer(const Ref<Player>& target, const Ref<Player>& source) {
  const Ref<Player> mover = target ? target : source;
  // Nobody leaves the pitch without a replacement, so this path cannot open a hole in the eleven.
  if (IsOnThePitch(*mover)) return false;
  const auto seat = std::ranges::find(mSubPlayers, mover->node());
  const bool on_bench = seat != mSubPlayers.end();
  if (target) {
    if (!on_bench) return false;
    *seat = nullptr;
    AppendReserve(mover);
    return true;
  }

  // A substitute gives up the old seat first and so moves to the first gap: with A, empty, B, the
  // footballer B ends on the second seat with position 11. The search below can therefore fail
  // only for somebody from outside the bench, before anything has changed.
  if (on_bench) *seat = nullptr;
  const auto free_seat = std::ranges::find(mSubPlayers, Ref<Node>());
  if (free_seat == mSubPlayers.end()) return false;
  if (!on_bench) DropFromReserves(mover);
  *free_seat = mover->node();
  mover->mPositionID = TeamDefine::INDEX_START_BENCH + static_cast<int>(free_seat - mSubPlayers.begin());
  ReleaseAvatar(*mover);
  return true;
}

void Team::AppendReserve(const Ref<Player>& player) {
  // Worked out before the push, so that the newcomer is not counted in their own index.
  player->mPositionID = TeamDefine::INDEX_START_RESERVER + GetReserveNum();
  mReserves.push_back(player->node());
}

void Team::DropFromReserves(const Ref<Player>& player) {
  // Matches by owned id and destroys nothing, because changeNullPlayer goes on to seat the same
  // node on the bench.
  KeepReserves([&](const Player& each) { return each.m_OwnedFootballerID != player->m_OwnedFootballerID; }, false);
}

void Team::KeepReserves(const std::function<bool(const Player&)>& keep, bool destroy) {
  // The list is copied and then rebuilt through AppendReserve, which closes the gaps in the
  // positions. Helpers are left out whatever `keep` says. Without `destroy` the dropped node lives
  // on outside the list, and Exchange can take it back in.
  const PlayerList reserves = ReservePlayers();
  mReserves.clear();
  for (const Ref<Player>& reserve : reserves) {
    if (!reserve->IsHelper() && keep(*reserve)) {
      AppendReserve(reserve);
    } else if (destroy) {
      reserve->node()->Destroy();
    }
  }
}

// After a substitution the holder names a place off the pitch, until the role window sets it again.
void Team::changeRole(Player& source, Player& destination) {
  // Must run before the positions are swapped, as each role is given the place its holder is about
  // to take: a captain at 3 who trades with 7 is recorded at 7.
  for (const int role : source.mTeamRoleIds) mRolePositions.at(role) = destination.mPositionID;
  for (const int role : destination.mTeamRoleIds) mRolePositions.at(role) = source.mPositionID;
  // Between two on the pitch the roles stay with the person. Otherwise the lists change hands, so
  // whoever comes on carries the roles of the one who goes off.
  if (!IsOnThePitch(source) || !IsOnThePitch(destination)) std::swap(source.mTeamRoleIds, destination.mTeamRoleIds);
}

bool Team::Exchange(const Ref<Player>& target, const Ref<Player>& source) {
  const bool pitch_involved = IsOnThePitch(*target) || IsOnThePitch(*source);
  // On the pitch a keeper trades only with a keeper; bench and reserves may mix freely.
  if (target == source || (pitch_involved && IsKeeper(*target) != IsKeeper(*source))) return false;
  // One who was dropped from the reserves comes back through them.
  for (const Ref<Player>& player : {target, source}) {
    if (!SlotOf(player->node())) AppendReserve(player);
  }

  changeRole(*source, *target);
  // Both slots are looked up only now, because AppendReserve may have moved the storage of the
  // reserves.
  std::swap(*SlotOf(source->node()), *SlotOf(target->node()));
  std::swap(source->mPositionID, target->mPositionID);
  std::swap(source->mStartingListIndex, target->mStartingListIndex);
  // From here on the positions are the new ones, so models are built for whoever came on and
  // released for whoever went off.
  for (const Ref<Player>& player : {source, target}) {
    DressForPlace(*player);
    if (const auto keeper = player.As<GoalKeeper>()) keeper->CancelBonusCaptaincy();
    if (const auto field_player = player.As<FieldPlayer>()) {
      field_player->mFormationID = SelectedFormationIndex();
      field_player->Positioning();
    }
  }
  // Testing one is enough, since an exchange that touches the pitch has two keepers or none.
  if (pitch_involved && IsKeeper(*target)) UpdateDefenseLines();
  return true;
}

int Team::GetBenchCount() const { return static_cast<int>(SubstitutePlayers().size()); }

void Team::Refresh() {
  // Null entries go first, otherwise one of them could be handed to an empty seat as if it were a
  // footballer.
  std::erase(mReserves, Ref<Node>());
  for (Ref<Node>& seat : mSubPlayers) {
    if (seat || mReserves.empty()) continue;
    seat = mReserves.front();
    mReserves.erase(mReserves.begin());
  }
}

void Team::GenerateBenchPlayer() {
  for (const Ref<Player>& player : SubstitutePlayers()) BuildAvatar(*player);
}

void Team::CleanBenchPlayer() {
  for (const Ref<Player>& player : SubstitutePlayers()) ReleaseAvatar(*player);
}

// Writes the members back to the deck being edited. Members puts the keeper at 0 and the field
// players from 1, hence the shift by one.
bool Team::UpdateTeamData() {
  const auto deck = EditedDeck();
  if (!deck) return false;
  const auto members = Members();
  const auto id_of = [](const Ref<Player>& player) { return player ? player->m_OwnedFootballerID : 0; };
  deck->formation_id = mFormationID;
  deck->goalKeeper = id_of(members[0]);
  for (size_t i = 0; i < deck->fieldPlayers.size(); ++i) deck->fieldPlayers[i] = id_of(members[i + 1]);
  // Substitutes are written from the front, so the seats after the last one have to be emptied
  // beforehand.
  deck->subPlayers = {};
  std::ranges::transform(SubstitutePlayers(), deck->subPlayers.begin(), id_of);

  // The order is that of the roles in mRolePositions, with the captain at 0. Moving an entry would
  // store one role's holder under another.
  const std::array numbers = {&deck->role_captain_num,         &deck->role_kicker_pk_num,
                              &deck->role_kicker_ck_right_num, &deck->role_kicker_ck_left_num,
                              &deck->role_kicker_fk_long_num,  &deck->role_kicker_fk_short_num};
  for (size_t role = 0; role < numbers.size(); ++role) *numbers[role] = RoleNumberOf(mRolePositions[role]);
  // Comes after the arrays are filled, as it copies them into the numbered fields.
  deck->WorkToParam();
  return true;
}

void Team::InitFieldAndSubUniformNumber(const std::shared_ptr<TeamData>& deck, bool is_opposing) {
  if (!deck || (is_opposing && !mTeamSource)) return;
  const OwnedFootballerMap& records =
      is_opposing ? mTeamSource->userFootballers : GameStateManager::mOwnedFootballerData.mValue();
  std::vector<int> wishes;
  const auto add = [&](int64_t id) {
    const auto record = records.get(id);
    wishes.push_back(id == 0 ? kEmptySlot : record ? record->other_uniform_number : kNoNumber);
  };
  // Keeper, field players, bench: the order of Members, by which the list is read later. It also
  // settles clashes, as the earlier one keeps the number.
  add(deck->goalKeeper);
  std::ranges::for_each(deck->fieldPlayers, add);
  std::ranges::for_each(deck->subPlayers, add);
  m_uniformNumberList = AssignNumbers(std::move(wishes));
}

void Team::UpdateFieldAndSubUniformNumber() {
  // The list comes first, because the avatars are then compared with it place by place.
  updateUniformNumberList();
  settingUniformNumber();
}

void Team::updateUniformNumberList() {
  std::vector<int> wishes;
  for (const Ref<Player>& member : Members())
    wishes.push_back(!member ? kEmptySlot : member->IsHelper() ? kNoNumber : member->mOtherUniformNumber);
  m_uniformNumberList = AssignNumbers(std::move(wishes));
}

void Team::settingUniformNumber() {
  const auto members = Members();
  for (size_t i = 0; i < members.size(); ++i) {
    const auto avatar = members[i] ? members[i]->AvatarCtrl() : nullptr;
    if (avatar && avatar->mInfomation()->uniformNumber != m_uniformNumberList[i])
      avatar->UpdateUniformNumber(m_uniformNumberList[i]);
  }
}

// The list covers the 18 places of the pitch and the bench, so an index from 18 on gets 1. Before
// there is a list, places 0 to 10 get 1 to 11.
int Team::GetUniformNumberInit(int index, bool reserve, bool keeper) const {
  if (!m_uniformNumberList.empty()) return index < std::ssize(m_uniformNumberList) ? m_uniformNumberList.at(index) : 1;
  if (reserve || keeper) return 1;
  return index <= TeamDefine::FIELD_PLAYER_NUM ? index + 1 : 0;
}

// Searches the eleven only and reports the number on the avatar, not the one in the list. Nobody
// found, or no avatar, gives 0.
int Team::GetUniformNumber(int64_t owned_footballer_id) const {
  const auto members = Members();
  for (int i = 0; i <= TeamDefine::FIELD_PLAYER_NUM; ++i) {
    if (!members[i] || members[i]->m_OwnedFootballerID != owned_footballer_id) continue;
    const auto avatar = members[i]->AvatarCtrl();
    return avatar ? avatar->mInfomation()->uniformNumber : 0;
  }
  return 0;
}

// `list` belongs to the caller and remembers numbers between calls: places 0 to 17 as in Members,
// then the reserves.
int Team::GetUniformNumber(int footballer_id, std::vector<int>& list) const {
  const auto deck = EditedDeck();
  if (!deck) return kNoNumber;
  // Refills the working arrays from the numbered fields, so edits not yet passed through
  // WorkToParam are lost here.
  deck->ParamToWork(false);
  list.resize(std::max(list.size(), TeamDefine::PITCH_PLAYER_NUM + deck->reserves.size()), kNoNumber);
  const OwnedFootballerMap& records = GameStateManager::mOwnedFootballerData.mValue();
  // The place of the first with that master id, or -1.
  const auto find = [&](const auto& ids) {
    const auto found = std::ranges::find_if(ids, [&](int64_t id) {
      const auto record = records.get(id);
      return record && record->footballer_id == footballer_id;
    });
    return found != ids.end() ? static_cast<int>(found - ids.begin()) : -1;
  };

  if (const int reserve = find(deck->reserves); reserve >= 0) {
    int& number = list[TeamDefine::PITCH_PLAYER_NUM + reserve];
    const int wish = records.at(deck->reserves[reserve])->other_uniform_number;
    // The number is stored, so the next call returns the same one and other reserves avoid it. A
    // wish that is already in the list is replaced by the smallest free number.
    if (number == kNoNumber) number = std::ranges::count(list, wish) == 0 ? wish : SmallestFreeNumber(list);
    return number;
  }
  // The second value is where the group starts in `list`: the third substitute has place 2 and is
  // read at 11 + 2 = 13.
  const std::pair<int, int> places[] = {{find(deck->subPlayers), 1 + TeamDefine::INDEX_START_BENCH},
                                        {find(deck->fieldPlayers), 1},
                                        {find(std::array{deck->goalKeeper}), 0}};
  for (const auto& [place, first] : places) {
    if (place >= 0 && list[first + place] != kNoNumber) return list[first + place];
  }
  return kNoNumber;
}

int Team::GetUniformNumber(FootballerPositionType position) {
  using enum FootballerPositionType;
  return position == FW ? 11 : position == MF ? 6 : position == DF ? 3 : 1;
}
