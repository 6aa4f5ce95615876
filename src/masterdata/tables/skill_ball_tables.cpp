/*
 * Decides which slot of an owned footballer a skill ball can fill, or why it cannot.
 * CheckSkillBallUseableSlot finds the ball by item id, confirms that it belongs to the footballer
 * and that its skill exists, then branches on the ball type. Setplay and passive balls have a
 * fixed slot, normal balls look for a skill of the same family, and tactics and nationality boost
 * balls only require that the skill is not yet held. The returned int is either a slot number or
 * one of the manager's error constants, so callers must tell them apart. The override slot is
 * reported separately.
 */
#include "masterdata/tables/skill_ball_tables.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "model/owned_footballer_data.h"

REGISTER_TABLE(SkillBallDataManager, .name = "skill_balls");

namespace {

using Balls = SkillBallDataManager;

// Slots 1 to 3 are the normal skills, numbered in TryReplaceNormal.
constexpr int kSetplaySlot = 4;
constexpr int kPassiveSlot = 5;

// Skills of one family replace each other, and only by a higher grade.
struct Standing {
  // Holds skill_logic_id for active skills and passive_skill_pattern_id for passive ones. These
  // are different kinds of id, so both sides of a comparison must come from the same StandingOf
  // function.
  int family = 0;
  int grade = 0;
};
using StandingOf = std::optional<Standing> (*)(int skill_key);

std::optional<Standing> ActiveStanding(int skill_key) {
  // A key without a row has no standing, so TryReplace treats that slot as holding nothing of the
  // family.
  const auto skill = SkillDataManager::Get(skill_key);
  return skill ? std::optional(Standing{skill->skill_logic_id, skill->level}) : std::nullopt;
}

std::optional<Standing> PassiveStanding(int skill_key) {
  const auto skill = PassiveSkillDataManager::Get(skill_key);
  return skill ? std::optional(Standing{skill->passive_skill_pattern_id, skill->gain}) : std::nullopt;
}

// When `slot` holds a skill of the taught family: notes the slot, and gives it or the reason why it cannot be filled.
std::optional<int> TryReplace(StandingOf standing_of, int taught_key, int held_key, int slot, int& override_slot) {
  const std::optional<Standing> taught = standing_of(taught_key);
  const std::optional<Standing> held = standing_of(held_key);
  if (!taught || !held || held->family != taught->family) return std::nullopt;
  // Set before the grades are compared, so the caller learns which slot is in the way even when
  // the result is ErrorLevelDeficit.
  override_slot = slot;
  // An equal grade is refused: a held grade of 3 needs a taught grade of at least 4.
  return held->grade < taught->grade ? slot : Balls::ErrorLevelDeficit;
}

// The ball must beat the current skill and the innate one.
int CheckFixedSlot(StandingOf standing_of, int taught_key, int current_key, int innate_key, int slot,
                   int& override_slot) {
  // Only a deficit ends the check, because beating the current skill is not enough. With one
  // family throughout, current grade 2, innate 5 and taught 4, this call passes and the next one
  // returns the deficit.
  if (TryReplace(standing_of, taught_key, current_key, slot, override_slot) == Balls::ErrorLevelDeficit) {
    return Balls::ErrorLevelDeficit;
  }
  // Without a skill of the family the fixed slot is still the answer, and override_slot shows no
  // family match.
  return TryReplace(standing_of, taught_key, innate_key, slot, override_slot).value_or(slot);
}

template <class Footballer>
std::optional<int> TryReplaceNormal(int taught_key, const Footballer& holder, int& override_slot) {
  int slot = 0;
  for (const int held_key : {holder.skill_id1, holder.skill_id2, holder.skill_id3}) {
    // The slot number rises before the call, so skill_id2 is tried as slot 2. The first skill of
    // the family settles the result, whether slot or error.
    if (const auto result = TryReplace(ActiveStanding, taught_key, held_key, ++slot, override_slot)) return result;
  }
  return std::nullopt;
}

int CheckNormalBall(const SkillBallData& ball, const OwnedFootballerData& owned, const CommonFootballerData& master,
                    int& override_slot) {
  // SkillData() is dereferenced below without a test. That relies on the caller having found the
  // ball's skill and having sent passive balls elsewhere.
  const int wanted_type = master.IsGoalKeeper() ? SkillData::kGoalKeeperSkill : SkillData::kFieldPlayerSkill;
  if (ball.SkillData()->skill_type != wanted_type) return Balls::ErrorInvalidTargetPlayer;
  // A family match among the owned skills is final, and the innate skills are then not consulted,
  // unlike in CheckFixedSlot.
  if (const auto result = TryReplaceNormal(ball.skill_primary_id, owned, override_slot)) return *result;
  // A negative value goes back to the caller unchanged, before the innate skills are looked at.
  if (ball.normal_slot_no < 0) return ball.normal_slot_no;
  return TryReplaceNormal(ball.skill_primary_id, master, override_slot).value_or(ball.normal_slot_no);
}

int CheckNotYetKnown(const SkillBallData& ball, const std::vector<int>& held_keys) {
  // Compares skill_id and not the row keys, so holding another row of the same skill counts as a
  // duplicate too.
  const int taught = ball.SkillData()->skill_id;
  for (const int key : held_keys) {
    const auto held = SkillDataManager::Get(key);
    if (held && held->skill_id == taught) return Balls::ErrorInvalidDuplicateTactics;
  }
  return ball.normal_slot_no;
}

}  // namespace

bool SkillBallData::IsNormalSkillBall() const {
  // The constant's row is dereferenced directly, so this and the other type tests need their
  // constants to be in the table.
  return skill_ball_type == GameConstantDataManager::Get("SKILL_BALL_TYPE_NORMAL")->intValue;
}

bool SkillBallData::IsSetplaySkillBall() const {
  return skill_ball_type == GameConstantDataManager::Get("SKILL_BALL_TYPE_SETPLAY")->intValue;
}

bool SkillBallData::IsPassiveSkillBall() const {
  return skill_ball_type == GameConstantDataManager::Get("SKILL_BALL_TYPE_PASSIVE")->intValue;
}

bool SkillBallData::IsTacticsSkillBall() const {
  return skill_ball_type == GameConstantDataManager::Get("SKILL_BALL_TYPE_TACTICS")->intValue;
}

bool SkillBallData::IsNationalityBoostSkillBall() const {
  return skill_ball_type == GameConstantDataManager::Get("SKILL_BALL_TYPE_NATIONALITY_BOOST")->intValue;
}

std::shared_ptr<SkillData> SkillBallData::SkillData() const {
  // For a passive ball, skill_primary_id is a key of the passive skill table, and looking it up
  // here could find an unrelated skill.
  return IsPassiveSkillBall() ? nullptr : SkillDataManager::Get(skill_primary_id);
}

std::shared_ptr<PassiveSkillData> SkillBallData::PassiveSkillData() const {
  return IsPassiveSkillBall() ? PassiveSkillDataManager::Get(skill_primary_id) : nullptr;
}

std::shared_ptr<NationalityBoostSkillData> SkillBallData::NationalityBoostSkillData() const {
  const auto skill = IsNationalityBoostSkillBall() ? SkillData() : nullptr;
  // Two lookups: the ball leads to a skill row, and that row's skill_id, not the ball's own key,
  // finds the boost.
  return skill ? NationalityBoostSkillDataManager::Get(skill->skill_id) : nullptr;
}

int SkillBallData::SlotNumberToSend(int chosen_slot) const {
  // Setplay and passive balls have only one possible slot, so the choice is replaced by 0.
  return IsSetplaySkillBall() || IsPassiveSkillBall() ? 0 : chosen_slot;
}

std::string SkillBallData::SkillName() const {
  if (const auto passive = PassiveSkillData()) return passive->name;
  const auto skill = SkillData();
  return skill ? skill->name : "";
}

auto SkillBallDataManager::GetFromSkillBallItemId(int item_id) -> Row {
  return First([&](const auto& row) { return row.item_id == item_id; });
}

int SkillBallDataManager::CheckSkillBallUseableSlot(int item_id, const std::shared_ptr<OwnedFootballerData>& footballer,
                                                    int& override_slot) {
  // Reset first, so that the early error returns do not leave a slot from a previous call.
  override_slot = 0;
  const Row ball = GetFromSkillBallItemId(item_id);
  if (!footballer || !ball || ball->footballer_id != footballer->footballer_id) return ErrorInvalidArgument;
  const auto master = PcFootballerDataManager::Get(footballer->footballer_id);
  // At most one of the two lookups can succeed, as they split on the passive type. The checks
  // below count on this one and do not test the skill again.
  if (!master || !(ball->SkillData() || ball->PassiveSkillData())) return ErrorInvalidArgument;

  const OwnedFootballerData& owned = *footballer;
  const int taught = ball->skill_primary_id;
  if (ball->IsSetplaySkillBall()) {
    return CheckFixedSlot(ActiveStanding, taught, owned.setplay_skill_id, master->setplay_skill_id, kSetplaySlot,
                          override_slot);
  }
  if (ball->IsPassiveSkillBall()) {
    return CheckFixedSlot(PassiveStanding, taught, owned.passive_skill_id, master->passive_skill_id, kPassiveSlot,
                          override_slot);
  }
  if (ball->IsNormalSkillBall()) return CheckNormalBall(*ball, owned, *master, override_slot);
  if (ball->IsTacticsSkillBall()) return CheckNotYetKnown(*ball, {owned.skill_id1, owned.skill_id2, owned.skill_id3});
  if (ball->IsNationalityBoostSkillBall()) {
    // The setplay skill is compared as well, which the tactics check leaves out.
    return CheckNotYetKnown(*ball, {owned.skill_id1, owned.skill_id2, owned.skill_id3, owned.setplay_skill_id});
  }
  // Reached when the ball's type matches none of the five constants.
  return ErrorInvalidArgument;
}
