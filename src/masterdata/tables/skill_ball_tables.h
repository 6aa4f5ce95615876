#pragma once

#include <memory>
#include <string>
#include <vector>

#include "masterdata/manager_base.h"

struct NationalityBoostSkillData;
struct OwnedFootballerData;
struct PassiveSkillData;
struct SkillData;
struct TacticsSkillData;

// An item that teaches one footballer one skill.
struct SkillBallData : DataBase::DataBasis {
  bool IsNormalSkillBall() const;
  bool IsSetplaySkillBall() const;
  bool IsPassiveSkillBall() const;
  bool IsTacticsSkillBall() const;
  bool IsNationalityBoostSkillBall() const;

  // What the ball teaches. Each is null or empty for a ball of another kind.
  std::shared_ptr<::SkillData> SkillData() const;
  std::shared_ptr<::PassiveSkillData> PassiveSkillData() const;
  std::shared_ptr<::NationalityBoostSkillData> NationalityBoostSkillData() const;
  std::string SkillName() const;
  // The slot that a request to teach the ball names: a set-play or passive ball fills its own slot and names none.
  int SlotNumberToSend(int chosen_slot) const;

  int id = 0;
  int item_id = 0;
  int skill_primary_id = 0;  // A key of "passive_skills" for a passive ball, otherwise of "skills".
  int footballer_id = 0;
  int skill_ball_type = 0;
  int normal_slot_no = 0;  // 1 to 3, or 0 to let the user choose.

  RECORD(SkillBallData, FIELDS(id, item_id, skill_primary_id, footballer_id, skill_ball_type, normal_slot_no))
};

class SkillBallDataManager : public DataBase::ManagerBase<SkillBallDataManager, SkillBallData> {
 public:
  static constexpr int ErrorInvalidArgument = -1;
  static constexpr int ErrorLevelDeficit = -2;
  static constexpr int ErrorInvalidTargetPlayer = -3;
  static constexpr int ErrorInvalidDuplicateTactics = -4;

  static Row GetFromSkillBallItemId(int item_id);
  // The slot that the ball fills (1 to 3 normal, 4 set play, 5 passive, 0 any normal one) or an error from above.
  // `override_slot` becomes the slot whose skill the ball replaces, or 0.
  static int CheckSkillBallUseableSlot(int item_id, const std::shared_ptr<OwnedFootballerData>& footballer,
                                       int& override_slot);
};
