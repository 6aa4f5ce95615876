/*
 * Fills a Player from an owned record, a master row or a computer club's row, and answers for his
 * skills, level, match log and appearance. Each way of filling runs SetMaster first and sets the
 * skills last, because the passive skill looks up its owner through fields set before. Skills are
 * kept as small rows of numbers and resolved against the skill tables when asked for. The match
 * log may be absent, and restoring a back-up can replace or drop it. The scene methods find
 * avatar, animation and collider through the node and tolerate their absence.
 */
#include "model/player.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/player_evaluation_log.h"
#include "match/engine/player_game_back_up_data.h"
#include "model/ability_lists.h"
#include "model/cup_helper.h"
#include "model/passive_skill.h"
#include "model/stockyard_data_manager.h"
#include "platform/render/renderer.h"
#include "platform/scene/collider.h"

REGISTER_COMPONENT(Player);

namespace {

using Column = Player::OwnedSkillType;
using SkillRow = std::array<int, 4>;
using platform::Include;

// Indexed by position category; entry 0 is no category and is never looked up as a text.
constexpr const char* POSITION_NAME[] = {"", "MSG_COMMON_T_POSITION1", "MSG_COMMON_T_POSITION2",
                                         "MSG_COMMON_T_POSITION3", "MSG_COMMON_T_POSITION4"};
// High above the pitch, where no camera looks.
constexpr platform::Vec3 kParkingPlace{0, 180, 0};

int Cell(const SkillRow& row, Column column) { return row[static_cast<size_t>(column)]; }

// The first row that matches, or an empty one.
SkillRow FindRow(const Player::SkillTable& table, Column column, int value) {
  // An absent value gives a row of zeros, which SkillOf turns into null, so callers need no check
  // of their own.
  const auto row = std::ranges::find_if(table, [&](const SkillRow& each) { return Cell(each, column) == value; });
  return row != table.end() ? *row : SkillRow();
}

std::shared_ptr<SkillData> SkillOf(const SkillRow& row) {
  // A zero skill id marks an empty slot. The lookup goes by skill id and level, not by the row's
  // own id, so a changed level brings the data of that level.
  if (Cell(row, Column::SKILL_ID) == 0) return nullptr;
  return SkillDataManager::Get(Cell(row, Column::SKILL_ID), Cell(row, Column::LEVEL));
}

template <class T>
T Read(const SkillRow& row, T SkillData::* column, T missing = {}) {
  const auto skill = SkillOf(row);
  return skill ? (*skill).*column : missing;
}

int CanTrade(const PcFootballerData& master) {
  return GameCommonManager::IsCanTrade(master.other_can_trade != 0, master.rarity_id,
                                       master.other_pc_footballers_specialty_id);
}

}  // namespace

// Made here because other methods use the passive skill without a null check.
Player::Player() : mPassiveSkill(std::make_shared<PassiveSkill>()) {}

int Player::UserID() const { return mHelperData ? mHelperData->UserID() : m_userID; }

std::shared_ptr<OwnedFootballerData> Player::GetOwnedFootballer() const {
  // The stockyard is asked first, so its record wins when both places know the id.
  if (auto stocked = StockyardDataManager::mInstance()->Get(m_OwnedFootballerID)) return stocked;
  return GameStateManager::mOwnedFootballerData.mValue().get(m_OwnedFootballerID);
}

int Player::MasterFootballerID() const {
  // A negative computer id counts as none: with 0 in the first field and -1 in the second the
  // result is 0.
  return m_PcFootballerID != 0 ? m_PcFootballerID : std::max(m_NpcFootballerID, 0);
}

bool Player::IsTrading() const {
  const auto owned = GetOwnedFootballer();
  return owned && owned->IsTrade();
}

bool Player::IsMaxAwakeLevel() const {
  const auto specialty = PcFootballerSpecialtiesDataManager::Get(mRarityType);
  // mRarityType holds the specialty id passed to setRarity. Without a row for it the answer is
  // false.
  return specialty && mAwakeLevel >= specialty->awake_limit;
}

std::vector<std::shared_ptr<NationalityBoostSkillData>> Player::NationalityBoostSkills() const {
  std::vector<std::shared_ptr<NationalityBoostSkillData>> boosts;
  for (const SkillRow& row : mOwnedSkill) {
    const auto skill = SkillDataManager::Get(Cell(row, Column::ID));
    // The row's id leads to the skill, and that skill's skill_id to the boost. Slots without a
    // boost are left out, and two slots with the same boost give two entries.
    if (auto boost = NationalityBoostSkillDataManager::Get(skill ? skill->skill_id : 0)) boosts.push_back(boost);
  }
  return boosts;
}

std::string Player::GetPositionName(int category) {
  return category >= 1 && category < std::ssize(POSITION_NAME) ? TextDataManager::Change(POSITION_NAME[category]) : "";
}

std::shared_ptr<Player> Player::Clone() const {
  const auto copy = std::static_pointer_cast<Player>(type()->create());
  copy->OnCopiedFrom(*this);
  return copy;
}

void Player::OnCopiedFrom(const Component& source) {
  // The cast is unchecked, so the source must be a Player.
  const auto& original = static_cast<const Player&>(source);
  PlayerValues::operator=(original);
  *mPassiveSkill = *original.mPassiveSkill;
  // The copied skill still names the original as its owner; without this line, id and nationality
  // lookups on the copy would read the other player. A skill without an owner stays without one.
  if (mPassiveSkill->m_player) mPassiveSkill->m_player = this;
}

// In percentage points: a field effect of 5 with a gain rate of 120 and a loss rate of 90 gives 5
// + 10 = 15.
int Player::BoostGain() const { return m_fieldEffectRate + mPassiveSkill->ExtraBoostGain(); }

void Player::ReuseReset() {
  mUserFootballerName.clear();
  m_OwnedFootballerID = 0;
  m_userID = m_NpcFootballerID = mFoot = mCanPresent = mCanTrade = mLimitBreak = mIsTrade = mAwakeLevel = 0;
  mAllocatablePt = mMaxLevel = mCurrentLevel = mCurrentEXP = mNeededEXP = mMental = mCaptaincy = 0;
  mPositionID = mStartingListIndex = mScore = mEXPinTheGame = m_backupEXPinTheGame = 0;
  mRatingOnThePlay = m_backupRatingOnThePlay = 0;
  mEnergy = mMaxEnergy = 100;
  mTeamRoleIds.clear();
  mHisTeam = nullptr;
  mHelperData = nullptr;
  mSkillIdByName = {};
  // Drops the old owner and, inside Init, returns the boost rates to neutral.
  mPassiveSkill->Init(0, nullptr, {}, nullptr);
}

// Clears the user's own name and sets mRarityType, so a caller that wants other values must write
// them afterwards.
void Player::SetMaster(const CommonFootballerData& master) {
  mName = master.name;
  mPlayingYear = master.playing_year;
  mUserFootballerName.clear();
  mPositionCategory = static_cast<int>(master.position_id);
  mFoot = master.preferred_foot;
  mWeight = master.weight;
  mNationalityID = master.nationality_id;
  mMental = master.talent_mental_toughness;
  mCaptaincy = master.talent_captaincy;
  setRarity(master.rarity_id, master.other_pc_footballers_specialty_id);
}

// A null record, or one without master data, leaves the player untouched.
void Player::SetParameter(const std::shared_ptr<OwnedFootballerData>& owned) {
  if (!owned || !owned->commonData) return;
  SetMaster(*owned->commonData);
  mUserFootballerName = owned->other_user_footballer_name;
  m_userID = owned->user_id;
  m_OwnedFootballerID = owned->id;
  mFootballerType = owned->footballer_type;
  m_PcFootballerID = owned->footballer_id;
  // For the Npc type the same footballer_id goes into both id fields.
  if (mFootballerType == OwnedFootballerType::Npc) m_NpcFootballerID = owned->footballer_id;

  mCurrentLevel = owned->level;
  mMaxLevel = owned->LimitedLevelMax();
  mCurrentEXP = owned->level_experience;
  mNeededEXP = owned->levelData ? owned->levelData->experience : 0;
  mAllocatablePt = owned->ability_bonus_point;
  mLimitBreak = owned->limit_break;
  mAwakeLevel = owned->awake_level;
  mCanPresent = owned->other_can_present;
  mCanTrade = GameCommonManager::IsCanTrade(owned);
  mIsTrade = owned->is_trade;
  mOtherUniformNumber = owned->other_uniform_number;
  // Has to follow the ids and the position: SetPassiveSkill passes on the position, and Init
  // fetches the owned record by m_OwnedFootballerID.
  SetSkill(owned->skill_id1, owned->skill_id2, owned->skill_id3, owned->setplay_skill_id, owned->passive_skill_id);
}

// Leaves the ids, current level and experience as they are.
void Player::SetParameter(const std::shared_ptr<CommonFootballerData>& master) {
  if (!master) return;
  SetMaster(*master);
  mMaxLevel = FootballerLevelDataManager::GetLevelMax(master->rarity_id, 0);
  // Another kind of master makes the cast null, and trading is then off.
  const auto row = std::dynamic_pointer_cast<PcFootballerData>(master);
  mCanTrade = row ? CanTrade(*row) : 0;
  SetSkill(master->skill_id1, master->skill_id2, master->skill_id3, master->setplay_skill_id, master->passive_skill_id);
}

void Player::SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction) {
  if (!master) return;
  SetMaster(*master);
  // Must come after SetMaster, whose setRarity call has just stored the row's specialty here.
  mRarityType = 0;
  m_NpcFootballerID = master->id;
  mCurrentLevel = 1;
  mMaxLevel = FootballerLevelDataManager::GetLevelMax(master->rarity_id, 0);
  mCurrentEXP = 0;
  mNeededEXP = 1;
  mCanTrade = CanTrade(*master);
  setNpcSkill(*master, correction);
}

AbilityList Player::AbilitiesAt(const std::shared_ptr<CommonFootballerData>& master, int level, int limit_break) {
  std::optional<PcFootballerData::AbilityData> grown;
  PcFootballerData::CalcLeveledAbilities(std::dynamic_pointer_cast<PcFootballerData>(master), level, grown, true,
                                         limit_break);
  // Base abilities stand in when no growth was worked out; this branch reads master, so it must
  // not be null.
  return grown ? grown->Abilities() : master->UnlevelAbilities();
}

// Slots 0 to 2 take the normal skills and slot 3 the set-play skill, the same layout as in
// setNpcSkill.
void Player::SetSkill(int skill_id1, int skill_id2, int skill_id3, int setplay_skill, int passive_skill) {
  int row = 0;
  for (const int id : {skill_id1, skill_id2, skill_id3, setplay_skill}) copySkillData(row++, id);
  SetPassiveSkill(passive_skill);
}

void Player::setNpcSkill(const CommonFootballerData& master, const Correction& correction) {
  copyNpcSkillData(0, master.skill_id1, correction.Skill1Level);
  copyNpcSkillData(1, master.skill_id2, correction.Skill2Level);
  copyNpcSkillData(2, master.skill_id3, correction.Skill3Level);
  copyNpcSkillData(3, master.setplay_skill_id, correction.SetplaySkillLevel);
  SetPassiveSkill(master.passive_skill_id);
}

// Here level 0 means the skill's own level; in an owned record it removes the skill.
void Player::copyNpcSkillData(int row, int id, int level) {
  // An id below 1 empties the slot, while an id without a row leaves it as it was.
  if (id < 1) {
    mOwnedSkill[row] = {};
  } else if (const auto skill = SkillDataManager::Get(id)) {
    // With a skill of level 3, a correction of 5 stores 5 and a correction of 0 stores 3.
    mOwnedSkill[row] = {id, skill->skill_id, level != 0 ? level : skill->level, skill->skill_logic_id};
  }
}

void Player::SetPassiveSkill(int passive_skill_id) {
  // The null record makes Init look the footballer up through this player. The category stored
  // here decides which position-bound skills reach him, so mPositionCategory must already be set.
  mPassiveSkill->Init(passive_skill_id, this, static_cast<Category>(mPositionCategory), nullptr);
  mPassiveSkill->GetData();  // Reports an unknown id now rather than at kick-off.
}

void Player::setRarity(int rarity_id, int rarity_type) {
  // An unknown rarity keeps the previous count, while the type is replaced in any case.
  if (const auto rarity = RarityDataManager::Get(rarity_id)) mRarityCount = rarity->id;
  mRarityType = rarity_type;
}

// The bonus grows with level up to the cap. With captaincy 50, a cap of 40 and a maximum level of
// 60, level 20 gives 50 * 20 / 40 = 25, and levels from 40 on give the full 50. Multiplying before
// dividing matters: 20 / 40 alone would be 0 in integers. A divisor of 0 gives 0.
int Player::CalcCaptaincyBonusForCaptain() const {
  const int cap = FootballerLevelDataManager::GetLevelMax(mRarityCount, 0);
  const int divisor = std::min(cap, mMaxLevel);
  return divisor == 0 ? 0 : mCaptaincy * std::min(cap, mCurrentLevel) / divisor;
}

// Searches the table passed in, not the player's own as the next methods do. A logic id that is
// not there gives 0.
int Player::GetSkillUseRatioByLogicID(int logic_id, const SkillTable& table) {
  return Read(FindRow(table, Column::SKILL_LOGIC_ID, logic_id), &SkillData::possibility);
}

int Player::GetSkillDataIDByLogicID(int logic_id) const {
  return Read(FindRow(mOwnedSkill, Column::SKILL_LOGIC_ID, logic_id), &SkillData::id);
}

std::string Player::GetSkillNameByLogicID(int logic_id) const {
  return Read(FindRow(mOwnedSkill, Column::SKILL_LOGIC_ID, logic_id), &SkillData::name);
}

// An index outside the table throws, whereas an empty slot gives an empty string.
std::string Player::GetSkillNameByIndex(int index) const { return Read(mOwnedSkill.at(index), &SkillData::name); }

std::string Player::GetSkillShortNameByIndex(int index) const {
  return Read(mOwnedSkill.at(index), &SkillData::short_name);
}

std::array<int, Player::SKILL_NUM> Player::GetSkillDataIDList() const {
  std::array<int, SKILL_NUM> ids;
  // -1 marks an empty or unresolved slot, so the list keeps its positions and entry 3 is still the
  // set-play skill.
  for (int row = 0; row < SKILL_NUM; ++row) ids[row] = Read(mOwnedSkill[row], &SkillData::id, -1);
  return ids;
}

bool Player::IsStartingMember() const { return m_EvaluationLog && m_EvaluationLog->mIsStartingMember; }

void Player::IsStartingMember(bool starting) {
  // A log is created even when starting is false; from then on AddLogCount records, where before
  // it dropped the counts.
  if (!m_EvaluationLog) CreateEvaluationLog();
  m_EvaluationLog->mIsStartingMember = starting;
}

void Player::CreateEvaluationLog() { m_EvaluationLog = std::make_shared<PlayerEvaluationLog>(); }

void Player::AddLogCount(int type, int value) {
  if (m_EvaluationLog) m_EvaluationLog->mCount.at(type) += value;
}

void Player::SetBackUp() {
  m_backupEXPinTheGame = mEXPinTheGame;
  m_backupRatingOnThePlay = mRatingOnThePlay;
  if (m_EvaluationLog) m_EvaluationLog->SetBackUp();
}

void Player::RestoreBackUp() {
  mEXPinTheGame = m_backupEXPinTheGame;
  mRatingOnThePlay = m_backupRatingOnThePlay;
  // A log that took no back-up has nothing to return to, so it is deleted.
  if (m_EvaluationLog && m_EvaluationLog->mHasBackUp) {
    m_EvaluationLog->RestoreBackUp();
  } else {
    DeleteEvaluationLog();
  }
}

bool Player::SetBackupData(const BackUps& list) {
  const auto entry = std::ranges::find_if(list, [&](const auto& each) {
    // All three ids must agree, and null entries are passed over. The first match wins; without
    // one the player stays unchanged.
    return each && each->m_OwnedFootballerID == m_OwnedFootballerID && each->m_PcFootballerID == m_PcFootballerID &&
           each->m_NpcFootballerID == m_NpcFootballerID;
  });
  if (entry == list.end()) return false;
  SetBackupData(**entry);
  return true;
}

void Player::SetBackupData(const PlayerGameBackUpData& entry) {
  m_OwnedFootballerID = entry.m_OwnedFootballerID;
  m_PcFootballerID = entry.m_PcFootballerID;
  m_NpcFootballerID = entry.m_NpcFootballerID;
  mMemberID = entry.mMemberID;
  mEnergy = entry.mEnergy;
  // The log is shared with the entry, not copied, so counts added later show up in both.
  m_EvaluationLog = entry.m_EvaluationLog;
}

Ref<PlayerAvatar::AvatarController> Player::AvatarCtrl() const {
  // Cached once found and searched for again while missing. Inactive nodes are included, so a
  // switched-off avatar is found too.
  if (!m_avatarCtrl && node()) m_avatarCtrl = node()->GetInChildren<PlayerAvatar::AvatarController>(Include::Inactive);
  return m_avatarCtrl;
}

void Player::ShowOrHide(bool show) {
  // Without an avatar the plain mesh is switched instead. The collider follows in either case, so
  // a hidden player has none active.
  if (const auto avatar = AvatarCtrl()) {
    avatar->SetVisible(show);
  } else if (const auto mesh = node()->GetInChildren<platform::SkinnedRenderer>()) {
    mesh->SetEnabled(show);
  }
  ColliderOnOff(show);
}

void Player::ColliderOnOff(bool on) {
  if (const auto box = Get<platform::BoxCollider>()) box->SetEnabled(on);
}

void Player::ReadyForCutScene() {
  if (const auto box = Get<platform::BoxCollider>()) {
    box->box_size = platform::Vec3(1);
    box->center = platform::Vec3(0);
  }
  node()->GetOrAdd<platform::KinematicBody>();
  if (const auto clips = GetAnimation()) clips->animate_in_fixed_step = true;
  // Comes last because it hides the player, which also switches off the collider sized above.
  ReadyForNormalScene();
}

void Player::ReadyForNormalScene() {
  node()->SetLocalScale(platform::Vec3(1));
  node()->SetPosition(kParkingPlace);
  ShowOrHide(false);
}

void Player::ChangeLayerTo(const Ref<Node>& target, std::string_view layer_name) {
  if (target) target->SetLayerOfTree(platform::LayerOf(layer_name));
}

void Player::ResetAnimationState() {
  const auto clips = GetAnimation();
  if (!clips) return;
  // Clips with other names keep their speed, and a missing one is skipped.
  for (const char* name : {"FullSpeed", "HalfSpeed", "Walk", "Decline"}) {
    if (const auto state = clips->State(name)) state->speed = 1;
  }
}

// Searched anew on each call and possibly null, so callers check the result.
Ref<platform::ClipPlayer> Player::GetAnimation() const {
  return node()->GetInChildren<platform::ClipPlayer>(Include::Inactive);
}

void Player::MakeFaceLook(PlayerAvatar::AvatarDefine::FaceLookType face_look_type, float wait_time,
                          float anim_duration) {
  // Without an avatar nothing happens. The master row is looked up under id 0 when the player has
  // neither footballer id.
  if (const auto avatar = AvatarCtrl())
    avatar->SetFaceLook(face_look_type, PcFootballerDataManager::Get(MasterFootballerID()), wait_time, anim_duration);
}
