/*
 * Declares a keeper as a Player joined with a plain struct of his numbers. The setters fill the
 * abilities, the captaincy methods then place or remove a bonus, and the first-half methods store
 * or restore both. The ability getters return boosted values without the bonus, which is held in
 * separate fields.
 */
#pragma once

#include <array>
#include <memory>

#include "model/player.h"

// Kept apart from the class so that the numbers can be copied in one assignment and reached
// through member pointers. The enum's order must match the ability table in the source file.
struct GoalKeeperValues {
  MEMBER_ENUM(AbilitySortForCaptaincyBonus, Toughness, Saving, Jump, Positioning, Reaction, Coaching);

  // Each ability, its bonus, and both as they were in the first half.
  int mJump = 0, mJumpBonus = 0, mJumpFirstHalf = 0, mJumpBonusFirstHalf = 0;
  int mSaving = 0, mSavingBonus = 0, mSavingFirstHalf = 0, mSavingBonusFirstHalf = 0;
  int mToughness = 0, mToughnessBonus = 0, mToughnessFirstHalf = 0, mToughnessBonusFirstHalf = 0;
  // This row and the next two spell it "Fisrt", as PlayerGameBackUpData does, so a search for
  // "FirstHalf" misses them.
  int mPositioning = 0, mPositioningBonus = 0, mPositioningFisrtHalf = 0, mPositioningBonusFisrtHalf = 0;
  int mReaction = 0, mReactionBonus = 0, mReactionFisrtHalf = 0, mReactionBonusFisrtHalf = 0;
  int mCoarching = 0, mCoarchingBonus = 0, mCoarchingFisrtHalf = 0, mCoarchingBonusFisrtHalf = 0;

  // Starts as Toughness, so cancelling before any bonus was given just writes 0 to that bonus.
  AbilitySortForCaptaincyBonus m_captaincyBonusParameter{};
};

// A keeper. His only tactical bonus is the captain's, which goes whole to his best ability.
class GoalKeeper : public Player, public GoalKeeperValues {
 public:
  int Jump() const { return Boosted(mJump); }
  int Saving() const { return Boosted(mSaving); }
  int Toughness() const { return Boosted(mToughness); }
  int Positioning() const { return Boosted(mPositioning); }
  int Reaction() const { return Boosted(mReaction); }
  int Coarching() const { return Boosted(mCoarching); }
  // Of these six, where the owned record's total has eight terms.
  int Total() const;
  // Sums the stored values, so it differs from Total() by the boosts.
  int OrgTotal() const;
  // A method in spite of its prefix: it sums the six bonus fields anew at each call.
  int mBonusTotal() const;

  void ReuseReset() override;
  void SetParameter(const std::shared_ptr<OwnedFootballerData>& owned) override;
  void SetParameter(const std::shared_ptr<CommonFootballerData>& master) override;
  void SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction) override;
  void SetParameterByLevel(const std::shared_ptr<CommonFootballerData>& master, int level,
                           const std::shared_ptr<MaxFootballerData>& max, int limit_break);
  // Adds to the present values, so a second call counts max twice. Null adds nothing.
  void AddAbility(const std::shared_ptr<MaxFootballerData>& max);

  // Call it after the abilities are set; changing them later does not move the bonus to another
  // ability.
  void SetBonusCaptaincy(int bonus);
  void CancelBonusCaptaincy();
  // For a deck's power, from records alone.
  static int GetApplyCaptaincyBonus(int captaincy_bonus);
  static bool IsCaptaincyBonusIsCoachingForTopScene(const std::shared_ptr<OwnedFootballerData>& owned,
                                                    int captain_bonus);

  using Player::SetBackupData;
  void SaveParametersInFirstHalf();
  void SetBackupData(const PlayerGameBackUpData& entry) override;

  void OnCopiedFrom(const Component& source) override;

 private:
  void SetAbilities(const std::array<int, 17>& abilities);
  void addCaptaincyBonus();
};
