#pragma once

#include <array>
#include <memory>

#include "model/formation.h"
#include "model/player.h"

struct TeamData;

struct FieldPlayerValues {
  int mFormationID = 0;  // The formation's index, from 0.
  int mTotal = 0;        // The boosted abilities and the bonuses.
  int mBonusTotal = 0;
  bool m_isPositioningEnd = false;

  // Each ability, its tactical bonus, and both as they were in the first half. Agility is the finish.
  int mShotPower = 0, mShotBonus = 0, mShotPowerFirstHalf = 0, mShotBonusFirstHalf = 0;
  int mShotAccuracy = 0, mShotAccuracyBonus = 0, mShotAccuracyFirstHalf = 0, mShotAccuracyBonusFirstHalf = 0;
  int mHeader = 0, mHeaderBonus = 0, mHeaderFirstHalf = 0, mHeaderBonusFirstHalf = 0;
  int mAgility = 0, mAgilityBonus = 0, mAgilityFirstHalf = 0, mAgilityBonusFirstHalf = 0;
  int mAssist = 0, mAssistBonus = 0, mAssistFirstHalf = 0, mAssistBonusFirstHalf = 0;
  int mVision = 0, mVisionBonus = 0, mVisionFirstHalf = 0, mVisionBonusFirstHalf = 0;
  int mControl = 0, mControlBonus = 0, mControlFirstHalf = 0, mControlBonusFirstHalf = 0;
  int mDefense = 0, mDefenseBonus = 0, mDefenseFirstHalf = 0, mDefenseBonusFirstHalf = 0;
  int mTackle = 0, mTackleBonus = 0, mTackleFirstHalf = 0, mTackleBonusFirstHalf = 0;
  int mSpeed = 0, mSpeedBonus = 0, mSpeedFirstHalf = 0, mSpeedBonusFirstHalf = 0;
  int mToughness = 0, mToughnessBonus = 0, mToughnessFirstHalf = 0, mToughnessBonusFirstHalf = 0;
  int mStamina = 0, mStaminaBonus = 0, mStaminaFirstHalf = 0, mStaminaBonusFirstHalf = 0;

  Formation::PositionBonus mPositionType{};
  std::array<int, 18> mAptitude{};  // By Formation::PositionBonus.
  bool mIsNoGame = false;           // The back line's bonus then comes from the deck being edited.
};

// An outfield footballer. In a duel an ability counts as its boosted value plus its tactical bonus.
class FieldPlayer : public Player, public FieldPlayerValues {
 public:
  MEMBER_ENUM(AbilitySortForCaptaincyBonus, Agility, Header, Control, Assist, Vision, Defence, Tackle, KickPower,
              KickAccuracy, Speed, Toughness, Stamina);
  // In that order, which is also the start of AbilityIndex.
  using Abilities = std::array<int, 12>;
  using Owned = std::shared_ptr<OwnedFootballerData>;
  using Deck = std::shared_ptr<TeamData>;
  using Skill = std::shared_ptr<PassiveSkill>;

  int ShotPower() const { return Boosted(mShotPower); }
  int ShotAccuracy() const { return Boosted(mShotAccuracy); }
  int Header() const { return Boosted(mHeader); }
  int Agility() const { return Boosted(mAgility); }
  int Assist() const { return Boosted(mAssist); }
  int Vision() const { return Boosted(mVision); }
  int Control() const { return Boosted(mControl); }
  int Defense() const { return Boosted(mDefense); }
  int Tackle() const { return Boosted(mTackle); }
  int Speed() const { return Boosted(mSpeed); }
  int Toughness() const { return Boosted(mToughness); }
  int Stamina() const { return Boosted(mStamina); }
  Abilities BoostedAbilities() const;
  Abilities Bonuses() const;
  int PlayerPower() const;
  // The sum of his twelve abilities, without boosts.
  int OrgPlayerPower() const;
  int Aptitude() const;
  bool IsPositioningEnd() const { return m_isPositioningEnd; }

  // Filling

  using Player::SetNPCParameter;
  void ReuseReset() override;
  void SetParameter(const Owned& owned) override;
  void SetParameter(const std::shared_ptr<CommonFootballerData>& master) override;
  void SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction, int index);
  void SetParameterByLevel(const std::shared_ptr<CommonFootballerData>& master, int level,
                           const std::shared_ptr<MaxFootballerData>& max, int limit_break);
  void AddAbility(const std::shared_ptr<MaxFootballerData>& max);

  // Placement

  void Positioning();
  void Positioning(int index);
  void SetBonus(int position_id);
  // The best of the position types that the slot allows, or -1. Trying several clears the bonuses.
  int GetPositionBonusID(int position_id);
  void Reset_Bonus();
  void CalcTotal();
  void UpdateUniformNumber(int index);
  void SetCaptaincyBonus(int captaincy_bonus, bool calc_total_flag);

  // The same bonuses from records alone, for a deck's power. A null skill is a neutral one.

  static int GetBonusPoint(int parameter, int aptitude, float rate);
  static int GetBonusTotalPoint(const Owned& owned, const Skill& skill, const Deck& deck, int position_id,
                                int keeper_coaching, bool is_top_scene);
  static int GetPositionBonusID(const Owned& owned, const Deck& deck, int position_id, int keeper_coaching);
  static int GetThisPlayersTotalBonus(const Owned& owned, int type, const Skill& skill);
  static int GetThisDefendersTotalBonus(const Owned& owned, int type, const Deck& deck, int keeper_coaching,
                                        const Skill& skill);
  static int GetApplyCaptaincyBonus(const Owned& owned, const Deck& deck, int captaincy_bonus, int type,
                                    int keeper_coaching, const Skill& skill);

  // Half time

  using Player::SetBackupData;
  void SaveParametersAndTacticalPointsInFirstHalf();
  void SetBackupData(const PlayerGameBackUpData& entry) override;

  void OnWake() override { m_isPositioningEnd = false; }
  void OnCopiedFrom(const Component& source) override;

 private:
  void SetAbilities(const std::array<int, 17>& abilities);
  void SetAptitudes(const CommonFootballerData& master);
  void setBonus(int type);
  void SetPosBonus();
  void defenseBonus();
  int getDefenseLineBonus(int position_bonus) const;
  void addCaptaincyBonus();
};
