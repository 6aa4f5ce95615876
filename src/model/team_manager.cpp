// The manager's life, and the loading of the user's team.
#include "model/team_manager.h"

#include <algorithm>
#include <utility>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_generator.h"
#include "core/game_state_manager.h"
#include "match/engine/the_game.h"
#include "model/cup_helper.h"
#include "model/pc_footballer_data.h"
#include "model/sort/sort_filters.h"
#include "platform/render/texture.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"

using platform::NextFrame;
using PlayerAvatar::AvatarController;

namespace {

// Members 0 to 10 are the keeper and the field players, so the bench starts at 11.
constexpr int kFirstBenchMember = 1 + TeamDefine::INDEX_START_BENCH;

// Counts a task for as long as it lives, also when it is stopped half-way.
class Counted {
 public:
  // The increment yields the counter itself, so one expression counts the task and binds the
  // reference that the destructor lowers again.
  explicit Counted(int& count) : count_(++count) {}
  Counted(const Counted&) = delete;
  ~Counted() { --count_; }

 private:
  int& count_;
};

bool AllowsHelpers(TheGame::MatchType type) {
  using enum TheGame::MatchType;
  return type == FriendlyMatch || type == RepresentationGame || type == RegulationRepresentationGame ||
         type == GuildMatch;
}

// Clears the reference too, so that BuildOwn does not try to reuse a destroyed footballer.
void Vacate(Ref<Node>& slot) {
  if (slot) slot->Destroy();
  slot = nullptr;
}

}  // namespace

// The result of Add is not needed, since OnWake sets m_instance while the component is being
// added.
Ref<TeamManager> TeamManager::GetInstance() {
  if (!m_instance) Node::Create("TeamManager")->Add<TeamManager>();
  return m_instance;
}

void TeamManager::OnWake() {
  // A second manager removes its own node and leaves the first in charge. OnStart tests the
  // instance again so that a duplicate loads nothing.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  node()->KeepAcrossScenes();
}

void TeamManager::OnStart() {
  if (m_instance == this) StartTask(LoadFirstTeam());
}

Task TeamManager::LoadFirstTeam() {
  if (!mPlayerTeam) co_await LoadPlayerTeam();
  // Other callers may have started loads meanwhile. The manager counts as finished only when none
  // is pending.
  co_await platform::While([this] { return m_pendingLoads > 0; });
  mNowShowing = mPlayerTeam;
  IsTeamManagerSettingFinish = true;
}

void TeamManager::DestroyManager() {
  // Asks m_instance and not GetInstance, which would create a manager just to destroy it. The
  // local reference keeps it at hand until m_instance is cleared at the end.
  const Ref<TeamManager> manager = m_instance;
  if (!manager) return;
  manager->DestroyOpposingTeam();
  if (manager->mPlayerTeam) manager->mPlayerTeam->ResetTeamAndPlayers();
  manager->mPlayerTeam = nullptr;
  Formation::DestroyManager();
  SortSkills::DestroyManager();
  SortRarelity::DestroyManager();
  SortNationalities::DestroyManager();
  // Tasks are stopped before the node goes, so a load of the manager's own does not resume during
  // the teardown.
  manager->StopAllTasks();
  manager->Destroy();
  m_instance = nullptr;
}

// The player team's node hangs below the manager's and goes with it, so the static references are
// cleared as well.
void TeamManager::Destroy() {
  node()->Destroy();
  s_playerTeamInstance = s_opposingTeamInstance = nullptr;
}

bool TeamManager::IsTeamManagerSettingFinishWithModel() const {
  return IsTeamManagerSettingFinish && PlayerAvatar::AvatarGenerator::Instance()->IsCompleted();
}

Ref<Team> TeamManager::createPlayerTeamObject() {
  return s_playerTeamInstance = Node::Create("Player Team", GetInstance()->node())->Add<Team>();
}

// The deck is changed before the task starts, because the load reads whichever deck is current.
// The call returns before the team is ready.
void TeamManager::LoadDefaultPlayerTeam() {
  mEditTeam->m_IsEditing = false;
  mEditTeam->ChangeCurrentDeck(EditTeamData::SelectType::MAIN);
  StartTask(LoadPlayerTeam());
}

// Meant to be asked repeatedly: it returns false until the team is set up, and starts a load only
// when none is pending, so the calls do not pile up.
bool TeamManager::EnsurePlayerTeam() {
  if (mPlayerTeam && mPlayerTeam->TeamSetUp) return true;
  if (m_pendingLoads == 0) StartTask(LoadPlayerTeam());
  return false;
}

// Builds one footballer a frame. The task may belong to a screen, and so outlive the team.
Task TeamManager::LoadPlayerTeam() {
  if (!mPlayerTeam) mPlayerTeam = createPlayerTeamObject();
  // Cleared before the first wait, so whoever asks in the meantime does not take the old line-up
  // for the new one.
  mPlayerTeam->TeamSetUp = false;
  mNowShowing = mPlayerTeam;
  // Counts the waiting loads along with the running one. Both the end of the first load and the
  // TeamSetUp flag below depend on this number.
  const Counted pending(m_pendingLoads);
  co_await NextFrame();
  // Two loads side by side would reset each other's footballers.
  co_await platform::While([this] { return m_runningLoads > 0; });
  // No wait lies between the test above and this count, so only one of several waiting loads gets
  // through at a time.
  const Counted running(m_runningLoads);

  mEditTeam->AfterSetup();
  const std::shared_ptr<TeamData> deck = mEditTeam->m_CurrentTeamData();
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  // Checked after the waits, as the team may have been dropped in the meantime. Leaving early
  // still lowers both counters.
  if (!mPlayerTeam || !deck || !user) co_return;
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  TakeClubDetails(*user, deck);

  LoadGoalKeeper(deck->goalKeeper);
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    co_await NextFrame();
    // DestroyManager can clear the team during any frame given away, so it is tested again after
    // each one.
    if (!mPlayerTeam) co_return;
    LoadFieldPlayer(i, deck->fieldPlayers[i]);
  }
  mPlayerTeam->SetupRole(deck);

  const LoadPlan plan = PlanBenchAndReserves(*deck, game);
  for (int i = 0; i < std::ssize(plan.bench); ++i) {
    co_await NextFrame();
    if (!mPlayerTeam) co_return;
    LoadSubPlayer(i, plan.bench[i]);
  }
  // Seats beyond the plan may still hold substitutes from an earlier load.
  for (size_t i = plan.bench.size(); i < mPlayerTeam->mSubPlayers.size(); ++i) Vacate(mPlayerTeam->mSubPlayers[i]);
  SetupReserve(plan.reserves);

  mPlayerTeam->DefineTheRole(mPlayerTeam->SelectedFormationIndex());
  mPlayerTeam->SetupPosition();
  mPlayerTeam->UpdateFieldAndSubUniformNumber();
  StartTask(UpdateTeamUniform());
  // A count of 1 means that only this load is left. With another one waiting the team stays
  // unready, because it is about to be filled again.
  mPlayerTeam->TeamSetUp = m_pendingLoads == 1;
  ApplyFieldEffect(game, mPlayerTeam);
  ApplyPassiveSkill(game, mPlayerTeam);
  // Both counters are held through this last frame, so a waiting load begins only after it.
  co_await NextFrame();
}

void TeamManager::TakeClubDetails(const UserData& user, const std::shared_ptr<TeamData>& deck) {
  Team& team = *mPlayerTeam;
  team.TeamSetUp = false;
  team.mFormationID = deck->formation_id;
  team.mTeamName = user.club_name;
  team.m_ShortTeamName = user.short_club_name;
  team.mEmblermID = user.emblem_item_id.value_or(0);
  team.mFormationList = GameStateManager::mFomationData.mValue();
  for (const int id : team.mFormationList) {
    // Formation ids start at 1 and the array at 0, so id 1 opens entry 0. Ids outside 1 to kCount
    // are passed over.
    if (id >= 1 && id <= Formation::kCount) team.mSelectableFormatons[id - 1] = true;
  }
  // The shirt numbers must be settled before anybody is built, since OwnUniform reads them for
  // each new avatar.
  team.InitFieldAndSubUniformNumber(deck, false);
}

TeamManager::LoadPlan TeamManager::PlanBenchAndReserves(const TeamData& deck, const Ref<TheGame>& game) {
  constexpr int kSeats = TeamDefine::SUB_PLAYER_NUM;
  LoadPlan plan;
  // Helpers sit down first and push the deck's own substitutes back. Helpers beyond the seventh
  // seat are left out.
  if (game && AllowsHelpers(game->m_MatchType)) {
    for (const auto& helper : game->m_CupHelpers) {
      if (std::ssize(plan.bench) < kSeats) plan.bench.push_back({0, helper});
    }
  }
  const int helpers = static_cast<int>(plan.bench.size());
  // ParamToWork has closed the gaps in the bench, so the place of the first 0 is the number of
  // substitutes. A full bench has no 0 and gives 7.
  const int members = static_cast<int>(std::ranges::find(deck.subPlayers, 0) - deck.subPlayers.begin());
  // With 2 helpers and 6 substitutes, 5 keep their seats. If 20 footballers are owned, 9 are off
  // the pitch, so the loop below runs for index 5 alone and that substitute becomes the first
  // reserve.
  const int seated = std::min(members, kSeats - helpers);
  for (int i = 0; i < seated; ++i) plan.bench.push_back({deck.subPlayers[i], nullptr});

  // Those who gave their seats to helpers head the reserves.
  const int off_pitch =
      static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size()) - TeamDefine::FIELD_PLAYER_NUM - 1;
  for (int i = seated; i < std::min(members, off_pitch); ++i) plan.reserves.push_back({deck.subPlayers[i], nullptr});
  for (const int64_t id : deck.reserves) plan.reserves.push_back({id, nullptr});
  return plan;
}

TeamManager::CreatePlayerUniformInfo TeamManager::OwnUniform(const UserData& user, bool is_keeper,
                                                             int number_index) const {
  const GameStateManager& session = *GameStateManager::GetInstance();
  const bool union_kit = mPlayerTeam->mIsUseGuildUniform;
  return {mPlayerTeam->GetUniformNumberInit(number_index, false, false),
          is_keeper ? user.keeper_uniform : user.field_uniform,
          is_keeper ? session.GetGoalKeeperBodyTexture(union_kit) : session.GetFeildPlayerBodyTexture(union_kit)};
}

// `number_index` counts as Team::Members does, and goes on through the reserves.
Ref<Player> TeamManager::BuildOwn(Ref<Node>& slot, const playerIdData& entry, int number_index) {
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  const Footballer footballer = entry.helperData ? entry.helperData->user_footballer
                                                 : GameStateManager::mOwnedFootballerData.mValue().get(entry.PlayerID);
  // An empty or unknown id also removes whoever held the slot before, so a reload leaves no former
  // member behind.
  if (!user || !footballer || !footballer->commonData) {
    Vacate(slot);
    return nullptr;
  }
  const bool starter = number_index < kFirstBenchMember;
  // A starter is dressed by place, so only place 0 wears the keeper's kit, whoever stands there.
  // Bench and reserves are dressed by the footballer's own position.
  const bool keepers_kit = starter ? number_index == 0 : footballer->commonData->IsGoalKeeper();
  Ref<Player> player = slot ? slot->Get<Player>() : nullptr;
  CreateFieldPlayerAvatarAsync(player, footballer, OwnUniform(*user, keepers_kit, number_index), mPlayerTeam, starter);
  // Places 0 and 1 both give 0, the first substitute at 11 gives 10, and the first reserve at 18
  // gives 17.
  player->mPositionID = std::max(number_index - 1, 0);
  // Set even when null, so a reused footballer does not keep an earlier helper's data.
  player->mHelperData = entry.helperData;
  player->ShowOrHide(number_index < TeamDefine::PITCH_PLAYER_NUM);
  // Written back because the footballer may be a new node in place of the one that was here.
  slot = player->node();
  return player;
}

void TeamManager::LoadGoalKeeper(int64_t id) { BuildOwn(mPlayerTeam->mGoalKeeper, {id, nullptr}, 0); }

void TeamManager::LoadFieldPlayer(int index, int64_t id) {
  BuildOwn(mPlayerTeam->mFieldPlayers.at(index), {id, nullptr}, 1 + index);
}

void TeamManager::LoadSubPlayer(int index, const playerIdData& entry) {
  BuildOwn(mPlayerTeam->mSubPlayers.at(index), entry, kFirstBenchMember + index);
}

// An entry that cannot be built takes no place.
bool TeamManager::LoadReserves(int index, const playerIdData& entry) {
  std::vector<Ref<Node>>& reserves = mPlayerTeam->mReserves;
  // Index may be at most the current size: below it an old reserve is reused or replaced, and at
  // it a new slot is added. The slot is added before BuildOwn takes a reference into the vector.
  if (index == std::ssize(reserves)) reserves.emplace_back();
  if (BuildOwn(reserves.at(index), entry, TeamDefine::PITCH_PLAYER_NUM + index)) return true;
  // Later reserves move up, and the caller tries its next entry at the same index.
  reserves.erase(reserves.begin() + index);
  return false;
}

void TeamManager::SetupReserve(const std::vector<playerIdData>& plan) {
  std::vector<Ref<Node>>& reserves = mPlayerTeam->mReserves;
  int filled = 0;
  // A success adds 1 and a failure 0. If the second of three entries fails, the third is tried at
  // index 1 again and the list ends with two reserves and no gap.
  for (const playerIdData& entry : plan) filled += LoadReserves(filled, entry);
  // Whatever is left over from a longer list is destroyed, starting at the back.
  for (; std::ssize(reserves) > filled; reserves.pop_back()) Vacate(reserves.back());
}

// The arguments are taken by value, as the task still needs them after a frame has passed. The
// callback gets a null player when a record or the team is missing.
Task TeamManager::LoadPlayer(std::shared_ptr<UserData> user, Footballer footballer, CallbackLoadPlayer callback) {
  Ref<Player> player;
  if (user && footballer && footballer->commonData && mPlayerTeam) {
    const bool is_keeper = footballer->commonData->IsGoalKeeper();
    CreateFieldPlayerAvatarAsync(player, footballer, OwnUniform(*user, is_keeper, is_keeper ? 0 : 2), mPlayerTeam,
                                 false);
    // The first reserve index, so the editing rules treat this footballer as off the pitch
    // although no slot holds them.
    player->mPositionID = TeamDefine::INDEX_START_RESERVER;
    co_await NextFrame();
  }
  if (callback) callback(player);
}

void TeamManager::CreateFieldPlayerAvatarAsync(Ref<Player>& player, const Footballer& footballer,
                                               const CreatePlayerUniformInfo& uniform, const Ref<Team>& team,
                                               bool generate) {
  if (!footballer || !footballer->commonData) return;
  // The same master footballer keeps node and avatar and is only reset. Any other means that the
  // old node is destroyed and a new one built.
  if (player && player->m_PcFootballerID == footballer->footballer_id) {
    player->ReuseReset();
    const auto avatar = player->AvatarCtrl();
    // A footballer who was reused from the bench may have no model yet, so one is generated when
    // the new place asks for it.
    if (generate && avatar && avatar->IsClean()) avatar->Generate(true);
  } else {
    if (player) player->node()->Destroy();
    const CommonFootballerData& master = *footballer->commonData;
    player = CreatePlayerObject(master, master.IsGoalKeeper(), uniform, team, generate);
  }
  // Needed after reuse as well, because the match was on the master id only and the owned record
  // can be a different one.
  player->SetParameter(footballer);
  player->mHisTeam = team;
}

Ref<Player> TeamManager::CreatePlayerObject(const CommonFootballerData& master, bool is_keeper,
                                            const CreatePlayerUniformInfo& uniform, const Ref<Team>& team,
                                            bool generate) {
  const auto avatar = CreateAvatarCommon(uniform.number, master.GetPersonAvatarInfomation(), uniform.info,
                                         uniform.image, team->node(), generate, true);
  // The footballer lives on the avatar's own node, so destroying that node ends both.
  const Ref<Node> object = avatar->node();
  const Ref<Player> player = is_keeper ? Ref<Player>(object->Add<GoalKeeper>()) : object->Add<FieldPlayer>();
  player->AvatarCtrl(avatar);
  player->mHisTeam = team;
  object->name = master.name;
  object->tag = is_keeper ? TeamDefine::GOALKEEPER_TAG : TeamDefine::FIELD_PLAYER_TAG;
  // The tag serves as the name of the layer too, so it has to be set first.
  ChangeTargetLayer(object, object->tag);
  AddCollider(object);
  return player;
}

Ref<AvatarController> TeamManager::CreateAvatarCommon(int number, std::shared_ptr<PersonAvatarInfomation> person,
                                                      std::shared_ptr<UniformAvatarInfomation> uniform,
                                                      PlayerAvatar::BodyPixels pixels, const Ref<Node>& parent,
                                                      bool generate, bool async) {
  const auto look = std::make_shared<PlayerAvatarInfomation>();
  look->number = number;
  // Null details leave in place what the new look was created with.
  if (person) look->person = std::move(person);
  if (uniform) look->uniform = std::move(uniform);
  const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
  info->SetInfomation(look, std::move(pixels));
  const Ref<AvatarController> avatar = AvatarController::Create(info, generate, async);
  avatar->node()->SetParent(parent);
  return avatar;
}

void TeamManager::AddCollider(const Ref<Node>& object) {
  const auto box = object->Add<platform::BoxCollider>();
  box->trigger = true;
  // Centred at height 1 and 2 high, the box reaches from the node's origin up to 2.
  box->center = {0, 1, 0};
  box->box_size = {1, 2, 2};
}

void TeamManager::ChangeTargetLayer(const Ref<Node>& object, int layer) {
  if (object) object->SetLayerOfTree(layer);
}

void TeamManager::ChangeTargetLayer(const Ref<Node>& object, std::string_view layer_name) {
  Player::ChangeLayerTo(object, layer_name);
}
