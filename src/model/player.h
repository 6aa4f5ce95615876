#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/avatar_define.h"
#include "model/npc_param_correction.h"
#include "model/owned_footballer_data.h"
#include "platform/base/math.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/component.h"

class PassiveSkill;
class Team;
struct CupHelper;
struct PlayerEvaluationLog;
struct PlayerGameBackUpData;
namespace PlayerAvatar {
class AvatarController;
}

// The plain values of a Player, kept apart so that a copy can take them all at once.
struct PlayerValues {
  // Rows 0 to 2 are the normal skills and row 3 the set-play skill; the columns are Player::OwnedSkillType.
  using SkillTable = std::array<std::array<int, 4>, 4>;

  int m_userID = 0;
  int64_t m_OwnedFootballerID = 0;
  int m_PcFootballerID = 0;
  int m_NpcFootballerID = 0;
  int mMemberID = 0;              // Keeper 1, field 2 to 11, bench 12 to 18; the opposing side adds 100.
  int mPositionID = 0;            // Field 0 to 9, bench 10 to 16, reserves from 17. The keeper in goal has 0.
  std::vector<int> mTeamRoleIds;  // Team::TeamRole values.
  int mMaxLevel = 0;
  int mCurrentLevel = 0;
  int mCurrentEXP = 0;
  int mNeededEXP = 0;
  int mAllocatablePt = 0;
  float mMaxEnergy = 100;
  float mEnergy = 100;
  std::string mName;
  std::string mPlayingYear;
  std::string mUserFootballerName;
  int mFoot = 0;
  int mStartingListIndex = 0;
  Ref<Team> mHisTeam;
  int mEXPinTheGame = 0;
  float mRatingOnThePlay = 0;
  int m_backupEXPinTheGame = 0;
  float m_backupRatingOnThePlay = 0;
  int mLimitBreak = 0;
  int mIsTrade = 0;
  int mOtherUniformNumber = -1;
  OwnedFootballerType mFootballerType = OwnedFootballerType::Pc;
  std::array<int, 4> mSkillIdByName{};
  SkillTable mOwnedSkill{};
  int mPositionCategory = 0;  // A Player::Category.
  int mWeight = 0;
  int mRarityCount = 0;  // The rarity.
  int mRarityType = 0;   // The specialty.
  int mNationalityID = 0;
  int mScore = 0;
  int mCanPresent = 0;
  int mCanTrade = 0;
  std::shared_ptr<CupHelper> mHelperData;
  std::shared_ptr<PlayerEvaluationLog> m_EvaluationLog;
  int m_fieldEffectRate = 100;
  int mAwakeLevel = 0;
  int mMental = 0;
  int mCaptaincy = 0;
  int mCaptaincyBonus = 0;  // What the team's captain gives him at present.
};

// One ability of a kind of footballer, whose fields are in `Values`: the ability, its bonus, both as they were in the
// first half, and the fields of the half-time record that keep those two.
template <class Values>
struct HalfTimeAbility {
  int Values::* value;
  int Values::* bonus;
  int Values::* first_half;
  int Values::* first_half_bonus;
  int PlayerGameBackUpData::* saved;
  int PlayerGameBackUpData::* saved_bonus;
};

// A footballer as a live object. He needs no avatar: without one, the presentation calls do nothing.
class Player : public platform::Component, public PlayerValues {
 public:
  MEMBER_ENUM(Category, FW = 1, MF, DF, GK);
  MEMBER_ENUM(OwnedSkillType, ID, SKILL_ID, LEVEL, SKILL_LOGIC_ID, NUM);
  using Correction = NpcParamCorrection::NpcParamCorrectionData;
  using BackUps = std::vector<std::shared_ptr<PlayerGameBackUpData>>;

  static constexpr int SKILL_NUM = 4;
  static constexpr int CATEGORY_ALL = 5;
  static constexpr Category TYPED_CATEGORY_ALL = static_cast<Category>(CATEGORY_ALL);

  Player();

  // Identity

  // A helper answers with his lender's id.
  int UserID() const;
  void UserID(int user_id) { m_userID = user_id; }
  bool IsHelper() const { return mHelperData != nullptr; }
  ::OwnedFootballerID OwnedFootballerID() const { return {UserID(), m_OwnedFootballerID}; }
  // From the club house or the session; null when neither holds him.
  std::shared_ptr<OwnedFootballerData> GetOwnedFootballer() const;
  // The row of "pc_footballers", whether he is owned or an NPC.
  int MasterFootballerID() const;
  bool IsTrading() const;
  bool IsMaxAwakeLevel() const;
  std::vector<std::shared_ptr<NationalityBoostSkillData>> NationalityBoostSkills() const;
  static std::string GetPositionName(int category);
  // The colour of each position's name and marks, by position category (FW, MF, DF, GK from 1).
  static constexpr std::array<platform::Color, 5> POSITION_COLOR = {
      {{1, 1, 1, 1}, {1, 0.36f, 0.36f, 1}, {0.18f, 0.84f, 0.48f, 1}, {0.24f, 0.65f, 1, 1}, {1, 0.77f, 0.24f, 1}}};
  static platform::Color GetPositionColor(int category) {
    return category >= 0 && category < std::ssize(POSITION_COLOR) ? POSITION_COLOR[category] : POSITION_COLOR[0];
  }
  static std::string GetPositionName(Category category) { return GetPositionName(static_cast<int>(category)); }
  // A copy of the same class, on no node.
  std::shared_ptr<Player> Clone() const;

  // Boosts: the field effect and the passive skills add up as points over 100.

  void SetFieldEffectRate(int rate) { m_fieldEffectRate = rate; }
  int BoostGain() const;
  int ExtraBoostGain() const { return BoostGain() - 100; }
  bool IsBoosted() const { return BoostGain() != 100; }
  int Boosted(int value) const { return value * BoostGain() / 100; }

  // Filling

  // Keeps m_PcFootballerID, which names whom the avatar shows.
  virtual void ReuseReset();
  virtual void SetParameter(const std::shared_ptr<OwnedFootballerData>& owned);
  virtual void SetParameter(const std::shared_ptr<CommonFootballerData>& master);
  virtual void SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction);
  void SetSkill(int skill_id1, int skill_id2, int skill_id3, int setplay_skill, int passive_skill);
  void SetPassiveSkill(int passive_skill_id);
  void setRarity(int rarity_id, int rarity_type);
  // The bonus that he has as captain; it grows with his level.
  int CalcCaptaincyBonusForCaptain() const;

  // Skills. Without such a skill the answer is 0 or empty.

  int OwnedSkill(int row, OwnedSkillType column) const { return mOwnedSkill.at(row)[static_cast<size_t>(column)]; }
  int GetSkillUseRatioByLogicID(int logic_id) const { return GetSkillUseRatioByLogicID(logic_id, mOwnedSkill); }
  static int GetSkillUseRatioByLogicID(int logic_id, const SkillTable& table);
  int GetSkillDataIDByLogicID(int logic_id) const;
  std::string GetSkillNameByLogicID(int logic_id) const;
  std::string GetSkillNameByIndex(int index) const;
  std::string GetSkillShortNameByIndex(int index) const;
  std::array<int, SKILL_NUM> GetSkillDataIDList() const;

  // The match

  void ResetEnergy() { mEnergy = mMaxEnergy; }
  bool IsStartingMember() const;
  void IsStartingMember(bool starting);
  bool IsCreatedEvaluationLog() const { return m_EvaluationLog != nullptr; }
  void CreateEvaluationLog();
  void DeleteEvaluationLog() { m_EvaluationLog = nullptr; }
  // `type` is a counter's number or its enumerator.
  void AddLogCount(int type, int value);
  template <platform::NamedEnum E>
  void AddLogCount(E type, int value) {
    AddLogCount(static_cast<int>(type), value);
  }
  void SetBackUp();
  void RestoreBackUp();
  // Takes the entry with his three ids; false when there is none.
  bool SetBackupData(const BackUps& list);
  virtual void SetBackupData(const PlayerGameBackUpData& entry);

  // Presentation

  Ref<PlayerAvatar::AvatarController> AvatarCtrl() const;
  void AvatarCtrl(const Ref<PlayerAvatar::AvatarController>& controller) { m_avatarCtrl = controller; }
  void ShowOrHide(bool show);
  void ColliderOnOff(bool on);
  void ReadyForCutScene();
  void ReadyForNormalScene();
  static void ChangeLayerTo(const Ref<Node>& target, std::string_view layer_name);
  void ResetAnimationState();
  Ref<platform::ClipPlayer> GetAnimation() const;
  void MakeFaceLook(PlayerAvatar::AvatarDefine::FaceLookType face_look_type, float wait_time = 0,
                    float anim_duration = 0);

  void OnCopiedFrom(const Component& source) override;

  const std::shared_ptr<PassiveSkill> mPassiveSkill;

 protected:
  // The abilities at that level, in AbilityIndex order.
  static std::array<int, 17> AbilitiesAt(const std::shared_ptr<CommonFootballerData>& master, int level,
                                         int limit_break);

  // Keeps each ability, boosted, and its bonus as the first half's.
  template <class Values, size_t N>
  void SaveFirstHalf(Values& values, const HalfTimeAbility<Values> (&abilities)[N]) const {
    for (const HalfTimeAbility<Values>& ability : abilities) {
      values.*ability.first_half = Boosted(values.*ability.value);
      values.*ability.first_half_bonus = values.*ability.bonus;
    }
  }
  // Takes the first half's abilities and bonuses from the half-time record.
  template <class Values, size_t N>
  static void TakeFirstHalf(Values& values, const HalfTimeAbility<Values> (&abilities)[N],
                            const PlayerGameBackUpData& entry) {
    for (const HalfTimeAbility<Values>& ability : abilities) {
      values.*ability.first_half = entry.*ability.saved;
      values.*ability.first_half_bonus = entry.*ability.saved_bonus;
    }
  }

 private:
  void SetMaster(const CommonFootballerData& master);
  void setNpcSkill(const CommonFootballerData& master, const Correction& correction);
  void copySkillData(int row, int id) { copyNpcSkillData(row, id, 0); }
  void copyNpcSkillData(int row, int id, int level);

  mutable Ref<PlayerAvatar::AvatarController> m_avatarCtrl;
};
