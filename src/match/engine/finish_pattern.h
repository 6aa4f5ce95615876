/*
 * Keeps a chance as member ids, results and per-step arrays, and declares the rules that fill
 * them. Data comes in one of two ways: Resolve plays the chance out in a match, or
 * LoadFinishPatternData copies in a stored record. Readers use the same fields either way, and the
 * role accessors turn an id into a Node only when asked. Two numberings tie the parts together:
 * attack steps index the selections and duel logs, and emit steps index the skills. The private
 * fields are working state that the resolving methods share, so the order of their calls matters.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/scene_changer.h"
#include "match/engine/chance_result_log.h"
#include "match/engine/finish_pattern_util.h"
#include "platform/base/fields.h"
#include "platform/scene/node.h"

class FieldPlayer;
// Written ::GameResult inside FinishPattern, because the method of the same name hides the class
// there.
class GameResult;
class GoalKeeper;
class MatchSimulation;
class Player;
class Team;
// Only declared here, since finish_pattern_data.h includes this header and needs FinishPattern
// complete. A file that calls GetFinishPatternData or reads a record has to include that header
// itself.
struct FinishPatternData;
struct SkillEmitPositionsData;
// A shared_ptr can hold an incomplete type, so a declaration is enough for the skill arrays below.
// Code that reads a row's fields needs the table headers.
struct SkillEmittersData;

// Known as CutScene::CutSceneType. A chance keeps one set of extras for each of the first three.
ENUM(CutSceneType, Normal, FK, Goal, Result);

// One chance of a match: its cast, its duels and its outcome. It is resolved at once and then only read, by the graders
// and by the cut-scene that shows it. The order of the random draws is part of the rules.
//
// finish_pattern.cpp holds the roles, goals and logs; _selection the casting; _skills what fires; _duels the duels,
// fouls and stamina; _moves the attack patterns and set pieces; _data the stored record.
class FinishPattern {
 public:
  using Result = ChanceResult;
  // Kick is what the duel, contact and shot methods assume when the caller names no type, and what
  // a new chance starts with.
  MEMBER_ENUM(ShotType, Kick, Head, DiveToCross, DivingHead, DirectShot, ControlShot, Counter, KickOrHead, FreeKick, PK,
              OneOnOne, ShortRangeFK);
  MEMBER_ENUM(SuccessRateType, ATTACK_PARAM, ATTACK_SKILL, DEFENSE_PARAM);
  // Max has to stay last: kRoles is taken from it and gives the length of each cut-scene's array
  // of extras. A new role goes before it, and one inserted in the middle shifts the numbers of the
  // roles after it.
  MEMBER_ENUM(PlayerRole, Dummy, Keeper, Initiator, InitiatorOpponent, LastPasser, LastPasserOpponent, Shooter,
              ShooterOpponent, SecondFreeKicker, OtherAttackerA, OtherOpponentA, OtherAttackerB, OtherOpponentB,
              OtherAttackerC, OtherOpponentC, OtherAttackerD, OtherOpponentD, Max);
  // These two convert to int, as they index the logs. Steps 1 to 7 are open play, and 11 to 13 the kick after a foul.
  enum AttackStep {
    // Not a valid index, so test for it before using a step to reach into an array.
    INVALID = -1,
    // Pinned to 1 so that each name matches its value, which leaves 0 free to mean no step.
    AS_01 = 1,
    AS_02,
    AS_03,
    AS_04,
    AS_05,
    AS_06,
    AS_07,
    AS_08,
    AS_09,
    AS_10,
    AS_11,
    AS_12,
    AS_13,
    AS_14,
    // An alias of the last step, not one past it, so it equals 14.
    AS_MAX = AS_14
  };
  // Each attack step with skills has an offence number followed by a defence number. For steps 1
  // to 7 these are 2n - 1 and 2n, so step 3 has 5 and 6. Steps 8 to 10 have no entries and the
  // numbers close up: for steps 11 to 13 they are 2n - 7 and 2n - 6, so step 11 has 15 and 16. One
  // formula can't cover both ranges; use the conversion methods below.
  enum SkillEmitStep {
    None,
    EmitStep_Offense1,
    EmitStep_Deffense1,
    EmitStep_Offense2,
    EmitStep_Deffense2,
    EmitStep_Offense3,
    EmitStep_Deffense3,
    EmitStep_Offense4,
    EmitStep_Deffense4,
    EmitStep_Offense5,
    EmitStep_Deffense5,
    EmitStep_Offense6,
    EmitStep_Deffense6,
    EmitStep_Offense7,
    EmitStep_Deffense7,
    EmitStep_Offense11,
    EmitStep_Deffense11,
    EmitStep_Offense12,
    EmitStep_Deffense12,
    EmitStep_Offense13,
    EmitStep_Deffense13,
    // Value 21, a slot of its own outside the offence and defence pairs.
    Unbreakable,
    // Comes out as 22, which sizes the skill arrays and limits the stored skill lists, so a new
    // step goes before it. Reordering the steps changes the meaning of stored records, where a
    // skill's place in the list is its emit step.
    Max
  };

  // One of these is kept for each attack step, and the whole struct travels in the record's
  // success_rate_log.
  struct SuccessRateLog {
    int m_AttackPower = 0;  // Without the margin carried from the step before.
    int m_AttackSkillIntensity = 0;
    int m_DefensePower = 0;  // With the defence skill's intensity.
    bool m_IsEmitDefenseSkill = false;

    RECORD(SuccessRateLog, FIELDS(m_AttackPower, m_AttackSkillIntensity, m_DefensePower, m_IsEmitDefenseSkill))
  };

  using Selection = std::shared_ptr<FinishPatternPlayerSelection>;
  using Selections = std::vector<Selection>;
  using Emitter = std::shared_ptr<SkillEmittersData>;
  using Emitters = std::vector<Emitter>;

  static constexpr int SELECTION_ATTACKER_INDEX = 0;
  static constexpr int SELECTION_DEFENDER_INDEX = 1;
  static constexpr int SKILL_RAND_MAX = 100;
  // Gives arrays of 14 slots with indices 0 to 13. Steps are numbered from 1, so a step used
  // directly as an index can be 13 at most.
  static constexpr int kAttackSteps = AS_MAX;
  static constexpr int kEmitSteps = Max;
  static constexpr int kRoles = static_cast<int>(PlayerRole::Max);

  // None for the steps without skills.
  static int OffenseSkillEmitStep(int attack_step);
  static int DefenseSkillEmitStep(int attack_step);
  // 0 when no attack step has it.
  static int GetAttackStepFromOffenseSkillEmitStep(int emit_step);
  // The two sides need separate lookups because their emit steps interleave: 5 is the offence of
  // step 3 and 6 its defence.
  static int GetAttackStepFromDefenseSkillEmitStep(int emit_step);

  // Plays the pattern to its end, changing the footballers' energy and the match's result, and writes the skill log.
  void Resolve(MatchSimulation& match);

  // Leaves out the teams, m_degreesOfSuccess, m_ChanceResultLog, m_IsOnlyOneFreeKicker,
  // m_GoalPerformanceSceneName, the extras and the private working state. After a load, those
  // still have whatever the chance held before.
  FinishPatternData GetFinishPatternData() const;
  // False, with nothing changed, for a malformed record.
  bool LoadFinishPatternData(const FinishPatternData& record);

  // Both sides are worked out from the flag on each call, so changing m_IsPlayerTeamOffence swaps
  // them at once. The reference points at a member and lasts no longer than the chance.
  const Ref<Team>& OffenseTeam() const { return m_IsPlayerTeamOffence ? m_PlayerTeam : m_OpposingTeam; }
  const Ref<Team>& DefenseTeam() const { return m_IsPlayerTeamOffence ? m_OpposingTeam : m_PlayerTeam; }
  Selection GetPlayerSelection(int attack_step, bool is_offensive_team) const;
  void ResetReverseFlag();

  // The cast. Member id 0 is nobody.

  void setPlayerRole(PlayerRole role, int member_id);
  // The foul scene has id fields of its own, such as m_ShooterInFoulSceneID beside m_ShooterID, so
  // both casts can be held at once.
  void setPlayerRoleInFoul(PlayerRole role, int member_id);
  int GetPlayerRoleID(PlayerRole role) const;
  Ref<Node> GetPlayerObject(int member_id) const;
  Ref<Player> GetPlayerData(int member_id) const;
  Ref<FieldPlayer> GetFieldPlayerData(int member_id) const;
  Ref<GoalKeeper> GetGoalKeeperData(int member_id) const;
  // The accessors from here to Interceptor store no Node. Each passes its id to GetPlayerObject on
  // every call, so a changed or freshly loaded id takes effect without a refresh.
  Ref<Node> Initiator() const { return GetPlayerObject(m_InitiatorID); }
  Ref<Node> InitiatorInFoulScene() const { return GetPlayerObject(m_InitiatorInFoulSceneID); }
  Ref<Node> InitiatorOpponent() const { return GetPlayerObject(m_InitiatorOpponentID); }
  Ref<Node> InitiatorOpponentInFoulScene() const { return GetPlayerObject(m_InitiatorOpponentInFoulSceneID); }
  Ref<Node> LastPasser() const { return GetPlayerObject(m_LastPasserID); }
  Ref<Node> LastPasserInFoulScene() const { return GetPlayerObject(m_LastPasserInFoulSceneID); }
  Ref<Node> LastPasserOpponent() const { return GetPlayerObject(m_LastPasserOpponentID); }
  Ref<Node> LastPasserOpponentInFoulScene() const { return GetPlayerObject(m_LastPasserOpponentInFoulSceneID); }
  Ref<Node> Shooter() const { return GetPlayerObject(m_ShooterID); }
  Ref<Node> Shooter_PK() const { return GetPlayerObject(m_Shooter_PKID); }
  Ref<Node> ShooterInFoulScene() const { return GetPlayerObject(m_ShooterInFoulSceneID); }
  Ref<Node> PreviousShooter() const { return GetPlayerObject(m_PreviousShooterID); }
  Ref<Node> SecondFreeKicker() const { return GetPlayerObject(m_SecondFreeKickerID); }
  Ref<Node> ShooterOpponent() const { return GetPlayerObject(m_ShooterOpponentID); }
  Ref<Node> ShooterOpponentInFoulScene() const { return GetPlayerObject(m_ShooterOpponentInFoulSceneID); }
  Ref<Node> TheGoalKeeper() const { return GetPlayerObject(m_TheGoalKeeperID); }
  Ref<Node> OtherAttackerA() const { return GetPlayerObject(m_OtherAttackerAID); }
  Ref<Node> OtherAttackerB() const { return GetPlayerObject(m_OtherAttackerBID); }
  Ref<Node> OtherAttackerC() const { return GetPlayerObject(m_OtherAttackerCID); }
  Ref<Node> OtherAttackerD() const { return GetPlayerObject(m_OtherAttackerDID); }
  Ref<Node> OtherOpponentA() const { return GetPlayerObject(m_OtherOpponentAID); }
  Ref<Node> OtherOpponentB() const { return GetPlayerObject(m_OtherOpponentBID); }
  Ref<Node> OtherOpponentC() const { return GetPlayerObject(m_OtherOpponentCID); }
  Ref<Node> OtherOpponentD() const { return GetPlayerObject(m_OtherOpponentDID); }
  Ref<Node> OtherAttackerAInFoulScene() const { return GetPlayerObject(m_OtherAttackerAInFoulSceneID); }
  Ref<Node> OtherOpponentAInFoulScene() const { return GetPlayerObject(m_OtherOpponentAInFoulSceneID); }
  Ref<Node> Interceptor() const { return GetPlayerObject(m_InterceptorID); }

  // The extras that a cut-scene placed, by role number, so that a replay shows the same ones.

  bool IsExistMobPlayerArray(CutSceneType type) const;
  // Extras are kept as Nodes, not as member ids. Pass Normal, FK or Goal, since Result has no set.
  void SetMobPlayerMemberID(CutSceneType type, int role, const Ref<Node>& player);
  Ref<Node> GetMobPlayerMemberObject(CutSceneType type, int role) const;

  int m_ChanceIndex = 0;
  int m_FinishPatternID = 0;  // A FinishPatternsData::FinishPatternId.
  int m_WhenItHappend = 0;
  bool m_IsPlayerTeamOffence = true;
  // Loading a record sets which side attacks but not who the sides are, so both teams have to be
  // set separately.
  Ref<Team> m_PlayerTeam;
  Ref<Team> m_OpposingTeam;

  ShotType m_WhichTypeOfShot = ShotType::Kick;
  // The three results are separate fields and are stored separately, so writing one leaves the
  // others as they were.
  Result m_LevelOfSuccess{};
  Result m_Result_PK{};
  Result m_Result_IndirectFK{};
  bool m_IsSecondKickersShot = false;
  bool m_IsOnlyOneFreeKicker = false;
  bool m_IsIntercepted = false;
  int m_EmitInterceptSkillID = 0;
  bool m_ReverseFlag = false;
  SceneName m_GoalPerformanceSceneName = SceneName::INVALID;
  ChanceResultLog m_ChanceResultLog;

  // By attack step. A step's selections may have empty slots.
  std::array<Selections, kAttackSteps> m_PlayerSelections;
  // Above zero when the attack's total is the larger: 120 against 100 gives 20, and 100 against
  // 120 gives -20. Loading a record does not fill it.
  std::array<int, kAttackSteps> m_degreesOfSuccess{};  // The attack's total less the defence's.
  std::array<SuccessRateLog, kAttackSteps> m_SuccessRateLog{};

  // By emit step.
  std::array<Emitter, kEmitSteps> m_SkillEmitData;
  // This array, m_SkillEmitData and the two below share one index: slot 15 in all four is for the
  // offence skill of step 11. Change them together, or a skill ends up beside another one's
  // footballer or position.
  std::array<std::shared_ptr<SkillEmitPositionsData>, kEmitSteps> m_SkillEmitPosData;
  std::array<int, kEmitSteps> m_SkillEmitMemberIDArray{};
  std::array<int, kEmitSteps> m_SkillEmitSkillIDArray{};

  // From here to m_InterceptorID, each id is paired with a field of the record in
  // finish_pattern_data.cpp, so a new one needs a pair there too.
  int m_InitiatorID = 0;
  int m_InitiatorInFoulSceneID = 0;
  int m_InitiatorOpponentID = 0;
  int m_InitiatorOpponentInFoulSceneID = 0;
  int m_LastPasserID = 0;
  int m_LastPasserInFoulSceneID = 0;
  int m_LastPasserOpponentID = 0;
  int m_LastPasserOpponentInFoulSceneID = 0;
  int m_ShooterID = 0;
  int m_Shooter_PKID = 0;
  int m_ShooterInFoulSceneID = 0;
  int m_PreviousShooterID = 0;
  int m_SecondFreeKickerID = 0;
  int m_ShooterOpponentID = 0;
  int m_ShooterOpponentInFoulSceneID = 0;
  int m_TheGoalKeeperID = 0;
  int m_OtherAttackerAID = 0;
  int m_OtherAttackerBID = 0;
  int m_OtherAttackerCID = 0;
  int m_OtherAttackerDID = 0;
  int m_OtherOpponentAID = 0;
  int m_OtherOpponentBID = 0;
  int m_OtherOpponentCID = 0;
  int m_OtherOpponentDID = 0;
  int m_OtherAttackerAInFoulSceneID = 0;
  int m_OtherOpponentAInFoulSceneID = 0;
  int m_InterceptorID = 0;

 private:
  using PatternId = FinishPatternsData::FinishPatternId;
  using Row = FinishPatternPlayerSelection;

  // The two footballers of a step. Either may be missing.
  struct Duel {
    // Test each side before reading through it.
    Ref<Player> attacker;
    Ref<Player> defender;
  };
  // Where a skill may fire.
  struct SkillPlace {
    // The three values are handed over together, as the key by which EmittersAt is asked for
    // skills.
    int cut_scene_id;
    int emit_step;
    ShotType shot_type;
  };
  // Where the skills of an attack step may fire.
  struct SkillPlaces {
    // Kept as a pair because the offence and defence of one attack step have different emit steps,
    // such as 1 and 2 for step 1.
    SkillPlace attack;
    SkillPlace defence;
  };

  // Roles, goals and logs

  void init(MatchSimulation& match);
  ::GameResult& GameResult() const;
  static bool isOffencePlayerSelection(const Row& row);
  bool isSelected(int member_id) const;
  void setPlayerObjectsForFoulScene();
  void Goal(int member_id);
  void countUpShot();
  void countUpSetplay();
  void createEmitSkillLog(int first_step, int end_step);
  // The bounds are 1 and 11, and 11 is the first step of the kick after a foul.
  void createRootSceneEmitSkillLog() { createEmitSkillLog(AS_01, AS_11); }
  void CreateEmitSkillLog();
  void AddEmitSkillLogUnbreakable();

  // Casting

  static Selections RowsOf(int pattern, int step, ShotType shot_type);
  const Team& TeamOf(const Row& row) const;
  int SelectionDraw(const Player& player, const Row& row) const;
  int getHigherParamPlayer(const Row& row, int group, bool logging, int score_to_beat);
  int selectGroup1(const Row& row, int group, bool logging, int score_to_beat);
  int selectGroup1(const Row& row, bool logging);
  int selectFieldAndGK(const Row& field_row, const Row& keeper_row, bool logging);
  void getRolePlayer(const Selections& rows, Duel& duel);
  Duel CastOf(int step);
  // Static and void, so the rows come back only through attacker_row and defender_row.
  static void setPlayerSelection(const Ref<Player>& attacker, const Selections& rows, Selection& attacker_row,
                                 Selection& defender_row);
  Selections selectKickOrHead(int step);
  void setNoneSelectPlayer(int step);
  void GiveRole(int member_id, const Row& row);
  void updateSelectionResultLog(int member_id, const Row& row);
  int calculatePlayerParam(const Player& player, const Row& row) const;
  int calculateFiledPlayerParam(const FieldPlayer& player, const Row& row) const;
  int calculateGoalKeeperParam(const GoalKeeper& keeper, const Row& row) const;
  int WithMindAndEnergy(int abilities, int mental, const Player& player, const Row& row) const;
  int calculateMentalToughness(int mental) const;
  bool IsCounterAttack() const;
  float fiveBackCounterAttackBooster(const Player& player) const;
  float _1_1_CounterAttackBooster(const Player& player) const;
  float fiveBackTikiTakaDefenseBooster(const Player& player) const;

  // Skills

  static SkillPlaces PlacesOf(int pattern, int step, ShotType shot_type);
  static Emitters EmittersAt(const SkillPlace& place);
  static bool isContainEmitGroup1(const SkillEmittersData& emitter, const Player& player);
  static bool isContainEmitGroup2(const SkillEmittersData& emitter);
  static int getAttackStepFromSkillStep(int emit_step);
  bool CanUse(const Player& player, const SkillEmittersData& emitter);
  void RecordSkill(int emit_step, const Emitter& emitter, const Player* player);
  void ClearSkill(int emit_step);
  void ClearAllSkills();
  bool HasShotSkill(int emit_step) const;
  Emitters CandidatesOf(const Player& player, const SkillPlace& place);
  bool isDecisionPropFlag(const Emitter& emitter, const SkillPlace& place, const Player* player);
  // Takes the list by value, so filtering it leaves the caller's list whole. The copy still points
  // at the same emitters.
  Emitters UsableEmitters(Emitters emitters) const;
  Emitters getEmitSkillSortData(const Emitters& emitters) const;
  Emitters getGroup2EmitSkillSortData(const Emitters& emitters) const;
  Emitter decisionSkillEmit(const SkillPlace& place, const Player& player, bool energy_flag);
  bool isSkillEmit(const Emitter& emitter, int emit_step, const Player& player, int& chance, int previous_ratio,
                   bool energy_flag);
  // Both overloads take chance by reference, so pass a variable that may be changed.
  bool isSkillEmit(const SkillEmittersData& emitter, int& chance, const Player& player, bool energy_flag);
  // Returns nothing and is const, so the adjusted chance is its output.
  void setTacticsSkillParam2SkillRatio(const Player& player, int& chance) const;
  void updatePropFlag(const SkillEmittersData& emitter, const Player* player);
  void remediesUnbreakable(const Player& keeper, bool already_tried, const Emitters& candidates, bool energy_flag);
  void skillContinuous(const Emitter& emitter, const Ref<Player>& player);
  int selectGroup2(const Row& row, const SkillPlace& place, const Team& team);
  int getMaxSkillRatioOnTheStep(const SkillPlace& place, const Player& player);
  int getMaxSkillIntensityOnTheStep(const SkillPlace& place, const Player& player);
  // These four clearing methods take lowest_step by reference, so a caller can carry one value
  // through several calls. Give it a value before the first.
  void clearPropLeadToShot(int& lowest_step);
  void clearPropLeadToSkill(int emitter_id, int& lowest_step);
  void clearPropLeadFromSkill(int emitter_id, int& lowest_step);
  // link points to an int member of SkillEmittersData, so one method can serve chains joined by
  // different fields, and the caller picks the field.
  void ClearChain(int emitter_id, int SkillEmittersData::* link, int& lowest_step);

  // Duels, fouls and stamina. The duels are true when the attack wins.

  bool vsFieldPlayer(int pattern, int step, ShotType shot_type = ShotType::Kick, bool is_contact_play = false);
  bool vsKeeper(int pattern, int step, ShotType shot_type = ShotType::Kick);
  Ref<Player> AppointedPasser(int pattern, int step) const;
  Ref<Player> AppointedShooter() const;
  void BeginStep(int step, const Selections& rows, Duel& duel);
  Selection RowOfStep(int step, int side) const;
  Emitter TrySkill(const SkillPlace& place, const Ref<Player>& player, const Selection& row);
  // player refers to the caller's own Ref, so a team-mate can take the place of the footballer
  // passed in. Anything worked out from the earlier footballer may be out of date after the call.
  bool BringInTeamMate(const SkillPlace& place, Ref<Player>& player, const Selection& row);
  int DrawMargin(const Duel& duel, int step, const Emitter& attack_skill, const Emitter& defence_skill);
  bool calculateVsFeeldPlayerResult(const Duel& duel, int step);
  void recalculationResult(int first_step, int current_step);
  bool DecideShot(const Duel& duel, int step, const Emitter& shot_skill, const Emitter& keeper_skill,
                  float shooter_energy);
  bool isFouled(int pattern, int step, ShotType shot_type);
  void LogFoul(int fouler_id, ShotType shot_type);
  void breakTheKeeper(int shooter_id);
  // This and the next three are static, so they work on the footballer and not on the chance. What
  // they change outlasts the chance, and calling them twice applies it twice.
  static void reducePlayerEnergy(const Ref<Player>& player);
  static void reduceFieldPlayerEnergy(FieldPlayer& player);
  static void reduceGoalKeeperEnergy(GoalKeeper& keeper);
  static void damageBySkill(const Ref<Player>& player);

  // Moves

  void CalculateCutSceneResult();
  void Intercepted();
  void MoveInterceptingSkill(int cut_scene_id);
  void PlayDuels(int first_step, int last_step);
  bool BuildUp(int last_step);
  bool Contact(int step, ShotType shot_type = ShotType::Kick);
  Result Shoot(int pattern, int step, ShotType shot_type = ShotType::Kick);
  void Finish(bool contact_won, int shot_step, ShotType shot_type = ShotType::Kick);
  void FinishWithKickOrHead(int contact_step);
  bool MayBeFouled(int step, int threshold) const;
  bool CrossIsFouled();
  bool GivesPenalty(int step, int threshold);
  // The contact step is fixed at compile time, so each value gives a separate function with the
  // same plain signature as the moves below.
  template <int kContactStep>
  void StandardChain();
  void CtoC_Middle();
  void LtoC_Cross();
  void LtoC_Cross_backpass();
  void LtoC_EarlyCross();
  void LtoL_ShortPass();
  void CtoR_OneTwo();
  void LtoR_FarSideVolley();
  void RtoC_FourPlayersCounter();
  void LtoR_SideChangeAttack();
  void R_CornerKick();
  void BeginFreeKick();
  void L_FreeKick();
  bool TakesLongKick();
  void ShortRange_FreeKick();
  void PenaltyKick();
  void IndirectFreeKick(PatternId kick);

  // Borrowed, not owned, and null by default. Methods that use it belong to the resolution and
  // must not be called by readers of a finished chance.
  MatchSimulation* m_TheGame = nullptr;  // Only while the chance is being resolved.
  float m_randomAdjuster = 1;
  float m_playerSelectRandomFactor = 1;
  float m_mentalToughnessRatio = 0;
  int m_refTacticsSkillFinishPatternID = 0;  // Stays the open play's pattern during the kick after a foul.
  // This ties the duels to their order: playing step 3 before step 2 would start it from the wrong
  // margin.
  int m_LastPassBonus = 0;                   // The margin that one duel carries into the next.
  int m_contactAttackStep = 0;
  int m_VsKeeperPriority = 0;
  bool m_IsUserSelectedKicker = false;
  bool m_IsPropLeadToShot = false;
  bool m_isKeeperUnbreakable = false;
  bool m_isFouled = false;
  bool m_hasChangedSides = false;
  // CanUse itself returns only a bool, so read this before the next call replaces it.
  FinishPatternUtil::SKillSet m_skillSet;  // What the last CanUse found.
  // Both energy logs are indexed by attack step, like the selections and the rate logs.
  std::array<float, kAttackSteps> m_attackerEnergyLog{};
  std::array<float, kAttackSteps> m_defenderEnergyLog{};
  // The optional tells a scene with no extras stored yet from one stored with empty slots. Result
  // would be index 3, one past the end. Within a set, the role number is the index.
  std::array<std::optional<std::array<Ref<Node>, kRoles>>, 3> m_mobPlayers;  // By CutSceneType.
};
