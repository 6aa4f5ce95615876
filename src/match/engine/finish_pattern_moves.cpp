// The attack patterns and set pieces, as chains of duels. Who plays them and with which skills is in the tables.

#include <algorithm>
#include <optional>

#include "masterdata/tables/skill_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "match/engine/match_constants.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

using Id = FinishPatternsData::FinishPatternId;
using TeamRole = Team::TeamRole;

// Kept as ints because m_FinishPatternID and the duel functions take pattern ids in that form.
constexpr int kFreeKick = static_cast<int>(Id::L_FreeKick);
constexpr int kShortRangeFreeKick = static_cast<int>(Id::ShortRange_FreeKick);
constexpr int kPenaltyKick = static_cast<int>(Id::PenaltyKick);
constexpr int kFoul = static_cast<int>(Id::Foul);
constexpr int kFoulNearPenaltyArea = static_cast<int>(Id::FoulNearPenaltyArea);

}  // namespace

// A build-up, the contact duel with the shooter's marker, and the shot.
template <int kContactStep>
void FinishPattern::StandardChain() {
  // StandardChain<3> plays duels 1 and 2, the contact at 3 and the shot at 4. If BuildUp gives
  // false, the counter has already set the result, and it must not be overwritten here.
  if (BuildUp(kContactStep - 1)) Finish(Contact(kContactStep), kContactStep + 1);
}

void FinishPattern::CalculateCutSceneResult() {
  // A mirror plays its twin's chain under its own id, and so with its own rows.
  struct Move {
    Id id;
    // Empty for a pattern without a twin. An empty optional equals no id, so such a row is found
    // by its own id alone.
    std::optional<Id> mirror;
    void (FinishPattern::*play)();
  };
  // The first entry is also the fallback for an id that is not listed, so its place matters.
  static constexpr Move kMoves[] = {
      {Id::CtoC_Counter, {}, &FinishPattern::StandardChain<2>},
      {Id::CtoC_Through, {}, &FinishPattern::StandardChain<3>},
      {Id::CtoC_Dribble, {}, &FinishPattern::StandardChain<3>},
      {Id::CtoC_Middle, {}, &FinishPattern::CtoC_Middle},
      {Id::CtoC_PostPlay, {}, &FinishPattern::StandardChain<3>},
      {Id::LtoC_Cross, Id::RtoC_Cross, &FinishPattern::LtoC_Cross},
      {Id::LtoC_Cross_backpass, Id::RtoC_Cross_backpass, &FinishPattern::LtoC_Cross_backpass},
      {Id::LtoC_EarlyCross, Id::RtoC_EarlyCross, &FinishPattern::LtoC_EarlyCross},
      {Id::LtoL_ShortPass, Id::RtoR_ShortPass, &FinishPattern::LtoL_ShortPass},
      {Id::CtoR_OneTwo, Id::CtoL_OneTwo, &FinishPattern::CtoR_OneTwo},
      {Id::CtoL_PostPlay, Id::CtoR_PostPlay, &FinishPattern::StandardChain<4>},
      {Id::LtoC_CutInDribble, Id::RtoC_CutInDribble, &FinishPattern::StandardChain<3>},
      {Id::LtoC_CutInShot, Id::RtoC_CutInShot, &FinishPattern::StandardChain<4>},
      {Id::LtoL_SideBackAttack, Id::RtoR_SideBackAttack, &FinishPattern::StandardChain<4>},
      {Id::R_CornerKick, Id::L_CornerKick, &FinishPattern::R_CornerKick},
      {Id::R_ShortCorner, Id::L_ShortCorner, &FinishPattern::StandardChain<4>},
      {Id::LtoR_FarSideVolley, Id::RtoL_FarSideVolley, &FinishPattern::LtoR_FarSideVolley},
      {Id::LtoC_GrounderCross, Id::RtoC_GrounderCross, &FinishPattern::StandardChain<4>},
      {Id::LtoC_Volley, Id::RtoC_Volley, &FinishPattern::StandardChain<3>},
      {Id::LtoL_OneTwoThree, Id::RtoR_OneTwoThree, &FinishPattern::StandardChain<4>},
      {Id::CtoL_TwoTopCounter, Id::CtoR_TwoTopCounter, &FinishPattern::StandardChain<3>},
      {Id::LtoC_TikiTaka, Id::RtoC_TikiTaka, &FinishPattern::StandardChain<6>},
      {Id::LtoC_Decoy, Id::RtoC_Decoy, &FinishPattern::StandardChain<4>},
      {Id::RtoC_FourPlayersCounter, Id::LtoC_FourPlayersCounter, &FinishPattern::RtoC_FourPlayersCounter},
      {Id::LtoR_SideChangeAttack, Id::RtoL_SideChangeAttack, &FinishPattern::LtoR_SideChangeAttack},
  };
  // A copy of the id as it came in. The mirror test below needs it, because the fallback rewrites
  // m_FinishPatternID.
  const Id id{m_FinishPatternID};
  const Move* move = std::ranges::find_if(kMoves, [&](const Move& m) { return m.id == id || m.mirror == id; });
  if (move == std::end(kMoves)) {
    move = kMoves;
    m_FinishPatternID = static_cast<int>(move->id);
  }
  // Noted before the move is played, since a foul can replace m_FinishPatternID with the id of a
  // free kick.
  m_refTacticsSkillFinishPatternID = m_FinishPatternID;
  // Only ever set here, so Intercepted clears the flag before it comes back for the counter. The
  // corner's base row is the right one, which makes the left corner the reversed one.
  if (move->mirror == id) m_ReverseFlag = true;
  (this->*move->play)();
}

// The steps that the patterns share

// A lost duel does not end a chance: it only leaves a worse margin for the next.
void FinishPattern::PlayDuels(int first_step, int last_step) {
  // The margin travels in m_LastPassBonus, so the returned results can be dropped. A range whose
  // end lies before its start plays nothing, which StandardChain<2> relies on. An interception in
  // these steps does not hand the ball over.
  for (int step = first_step; step <= last_step; ++step) vsFieldPlayer(m_FinishPatternID, step);
}

// False when the opening duel was intercepted, and the other side has played the chance out.
bool FinishPattern::BuildUp(int last_step) {
  vsFieldPlayer(m_FinishPatternID, AS_01);
  // The ball changes sides once at most. Without the second test two sides could go on
  // intercepting each other, as Intercepted starts a whole new chain from here. A second
  // interception just lets the chain run on.
  if (m_IsIntercepted && !m_hasChangedSides) {
    Intercepted();
    return false;
  }
  PlayDuels(AS_02, last_step);
  return true;
}

bool FinishPattern::Contact(int step, ShotType shot_type) {
  // The last argument makes both players pay energy before the duel, and has the step remembered
  // for a replay.
  return vsFieldPlayer(m_FinishPatternID, step, shot_type, true);
}

auto FinishPattern::Shoot(int pattern, int step, ShotType shot_type) -> Result {
  if (!vsKeeper(pattern, step, shot_type)) return Result::ShotSaved;
  // The scorer is read after the duel, when the casting for the shot is over.
  Goal(m_ShooterID);
  return Result::Goaled;
}

void FinishPattern::Finish(bool contact_won, int shot_step, ShotType shot_type) {
  // A lost contact duel ends the chance before the keeper is involved, so no shot is counted.
  m_LevelOfSuccess = contact_won ? Shoot(m_FinishPatternID, shot_step, shot_type) : Result::ShotFailed;
}

void FinishPattern::FinishWithKickOrHead(int contact_step) {
  // The duel gets a statement of its own because it settles m_WhichTypeOfShot. Inside the call
  // below, C++ would be free to read the type before the duel had chosen it.
  const bool won = Contact(contact_step, ShotType::KickOrHead);
  Finish(won, contact_step + 1, m_WhichTypeOfShot);
}

// Nobody is fouled in a duel with a skill, or once he is clear of his defender.
bool FinishPattern::MayBeFouled(int step, int threshold) const {
  // Needs the duel of this step to be over, as it reads its skills and margin. With a threshold of
  // 10, a margin of 10 can still bring a foul and 11 cannot.
  return !m_SkillEmitData[OffenseSkillEmitStep(step)] && !m_SkillEmitData[DefenseSkillEmitStep(step)] &&
         m_degreesOfSuccess[step] <= threshold;
}

// These two play the kick when there is a foul.
bool FinishPattern::CrossIsFouled() {
  // Duel AS_02 decides whether a foul is possible, but the roll uses the rows of the foul scene's
  // own first step. isFouled must stay last, because a foul rewrites the log and clears the
  // skills.
  if (!MayBeFouled(AS_02, MatchConstantInt("SIDE_FOUL_THRESHOLD")) || !isFouled(kFoul, AS_01, ShotType::Kick))
    return false;
  m_FinishPatternID = kFreeKick;
  L_FreeKick();
  return true;
}

bool FinishPattern::GivesPenalty(int step, int threshold) {
  if (!MayBeFouled(step, threshold) || !isFouled(m_FinishPatternID, step, ShotType::PK)) return false;
  // The step after the foul is not played, so it is left without players.
  setNoneSelectPlayer(step + 1);
  // Stays as the result of the open play, since PenaltyKick writes its own outcome to m_Result_PK.
  m_LevelOfSuccess = Result::Fouled;
  PenaltyKick();
  return true;
}

void FinishPattern::Intercepted() {
  // Looked up by the pattern that was intercepted, so it must come before m_FinishPatternID is
  // replaced.
  const auto cut_scene = FinishPatternCutScenesDataManager::GetCutSceneData(
      FinishPatternUtil::FinishPatternIDtoCutSceneID(m_FinishPatternID));
  FinishPatternsDataManager::Rows counters;
  if (cut_scene) {
    counters = FinishPatternsDataManager::GetFinishPatternsDataFromCutSceneID(cut_scene->cutscene_id_after_intercept);
  }
  // With no counter to play, the chance simply fails. Nothing has been switched over by this
  // point.
  if (counters.empty()) {
    m_LevelOfSuccess = Result::InitiateFailed;
    return;
  }

  // These ids belong to the side that has lost the ball, so the counter must not inherit them.
  m_InitiatorID = m_InitiatorOpponentID = m_LastPasserID = m_LastPasserOpponentID = 0;
  m_ShooterID = m_ShooterOpponentID = 0;
  m_ReverseFlag = false;
  m_hasChangedSides = true;
  // The sides are swapped before DefenseTeam() is asked, so that the keeper comes from the team
  // that has just lost the ball.
  m_IsPlayerTeamOffence = !m_IsPlayerTeamOffence;
  m_TheGoalKeeperID = DefenseTeam()->GetGoalKeeperMemberID();
  // The roll is wrapped to the number of counters: 50 with three of them gives 50 % 3 = 2, the
  // last. The division is possible because an empty list has returned above.
  m_FinishPatternID = counters[GameRandom::Range(0, 100) % counters.size()]->id;

  ChanceResultLog& log = m_ChanceResultLog;
  log.m_Shooter = log.m_LastPasser = log.m_ShooterOpponent = 0;
  // The lists start empty again, so the log will show the cast of the counter alone.
  log.m_OffencePlayer = log.m_DefencePlayer = log.m_GroupOffencePlayer = log.m_GroupDefencePlayer = {};
  MoveInterceptingSkill(cut_scene->cutscene_id_after_intercept);

  // The interceptor starts the counter.
  const Selections rows = RowsOf(m_FinishPatternID, AS_01, ShotType::Kick);
  // The attacking row may be first or second. If neither is one, the interceptor gets no role
  // here.
  if (!rows.empty() && isOffencePlayerSelection(*rows[0])) {
    GiveRole(m_InterceptorID, *rows[0]);
  } else if (rows.size() >= 2 && isOffencePlayerSelection(*rows[1])) {
    GiveRole(m_InterceptorID, *rows[1]);
  }
  // Starts over with the counter's id. m_hasChangedSides is set by now, which keeps this from
  // going deeper.
  CalculateCutSceneResult();
}

void FinishPattern::MoveInterceptingSkill(int cut_scene_id) {
  // Positions belong to a cut scene, so the skill cannot keep its old one. The first position of
  // the counter's scene is used, or none if there is none.
  const auto positions = SkillEmitPositionsDataManager::GetSkillEmitPositionsData(cut_scene_id, EmitStep_Offense1);
  // The defender's skill becomes the first attacking skill of the counter, in place of what the
  // old attacker had there.
  m_SkillEmitData[EmitStep_Offense1] = m_SkillEmitData[EmitStep_Deffense1];
  m_SkillEmitPosData[EmitStep_Offense1] = positions.empty() ? nullptr : positions[0];
  m_SkillEmitMemberIDArray[EmitStep_Offense1] = m_SkillEmitMemberIDArray[EmitStep_Deffense1];
  m_SkillEmitSkillIDArray[EmitStep_Offense1] = m_SkillEmitSkillIDArray[EmitStep_Deffense1];
  // Comes last, because the copies above read from this slot.
  ClearSkill(EmitStep_Deffense1);
}

// Open play

void FinishPattern::CtoC_Middle() {
  // A shot straight away, with no duel before it. Saving it wears the keeper down, which the
  // standard chains do not do.
  m_LevelOfSuccess = Shoot(m_FinishPatternID, AS_01);
  if (m_LevelOfSuccess == Result::ShotSaved) breakTheKeeper(m_ShooterID);
}

void FinishPattern::LtoC_Cross() {
  // Either condition means that the chance has been played out, by a counter or by a free kick.
  // The foul is tried only if the ball was kept.
  if (!BuildUp(AS_02) || CrossIsFouled()) return;
  PlayDuels(AS_03, AS_03);
  FinishWithKickOrHead(AS_04);
  // Changed only after the shot, because the rows for it are looked up under Kick. A header keeps
  // its type.
  if (m_WhichTypeOfShot == ShotType::Kick) m_WhichTypeOfShot = ShotType::DirectShot;
}

void FinishPattern::LtoC_Cross_backpass() {
  if (!BuildUp(AS_02) || CrossIsFouled()) return;
  PlayDuels(AS_03, AS_03);
  Finish(Contact(AS_04), AS_05);
}

void FinishPattern::LtoC_EarlyCross() {
  if (!BuildUp(AS_02)) return;
  FinishWithKickOrHead(AS_03);
  // As with the cross, the type is changed after the shot. Here whatever is not a kick becomes a
  // diving header.
  m_WhichTypeOfShot = m_WhichTypeOfShot == ShotType::Kick ? ShotType::DirectShot : ShotType::DivingHead;
}

void FinishPattern::LtoL_ShortPass() {
  if (!BuildUp(AS_03)) return;
  if (HasShotSkill(EmitStep_Offense3)) {
    // The skill scores at once, without contact duel or keeper. The man on the ball is still cast
    // as the last passer, so the goal is his.
    Goal(m_LastPasserID);
    m_LevelOfSuccess = Result::Goaled;
    setNoneSelectPlayer(AS_04);
    // vsKeeper would have counted the shot, but it is not called on this path.
    countUpShot();
  } else if (!GivesPenalty(AS_03, MatchConstantInt("SHORT_PASS_FOUL_THRESHOLD"))) {
    Finish(Contact(AS_04), AS_05);
  }
}

void FinishPattern::CtoR_OneTwo() {
  if (!BuildUp(AS_02)) return;
  // The margin of AS_02 opens the way to a foul, but the roll takes its players from the first
  // step of the near-area scene.
  if (MayBeFouled(AS_02, MatchConstantInt("NEAR_FOUL_THRESHOLD")) &&
      isFouled(kFoulNearPenaltyArea, AS_01, ShotType::Kick)) {
    m_FinishPatternID = kShortRangeFreeKick;
    ShortRange_FreeKick();
  } else {
    Finish(Contact(AS_03), AS_04);
  }
}

void FinishPattern::LtoR_FarSideVolley() {
  if (!BuildUp(AS_03)) return;
  // The roll uses this pattern's own rows, not a foul scene's. isFouled therefore logs the skills
  // of the open play instead of clearing them.
  if (MayBeFouled(AS_03, MatchConstantInt("FARSIDE_VOLLEY_FOUL_THRESHOLD")) &&
      isFouled(m_FinishPatternID, AS_03, ShotType::FreeKick)) {
    setNoneSelectPlayer(AS_04);
    // Remains the result of the open play. The kick reports in m_Result_IndirectFK.
    m_LevelOfSuccess = Result::Fouled;
    // Needed here because IndirectFreeKick, unlike the other free kicks, does not go through
    // BeginFreeKick.
    setPlayerObjectsForFoulScene();
    IndirectFreeKick(Id(m_FinishPatternID) == Id::LtoR_FarSideVolley ? Id::L_IndirectFreeKick : Id::R_IndirectFreeKick);
  } else {
    Finish(Contact(AS_04), AS_05);
  }
}

void FinishPattern::RtoC_FourPlayersCounter() {
  m_WhichTypeOfShot = ShotType::Kick;
  // The opening duel goes through PlayDuels and not BuildUp, so an interception does not start a
  // counter.
  PlayDuels(AS_01, AS_04);
  vsFieldPlayer(m_FinishPatternID, AS_05, ShotType::DivingHead);
  // A shot skill at step 5 is a goal by itself, so the contact duel and the keeper are left out
  // and the shot is counted by hand. Otherwise the chain goes on as usual.
  if (HasShotSkill(EmitStep_Offense5)) {
    setNoneSelectPlayer(AS_06);
    m_WhichTypeOfShot = ShotType::DivingHead;
    m_LevelOfSuccess = Result::Goaled;
    countUpShot();
    Goal(m_OtherAttackerAID);
  } else {
    Finish(Contact(AS_06), AS_07);
  }
}

// Here even a lost contact duel can give a penalty.
void FinishPattern::LtoR_SideChangeAttack() {
  m_WhichTypeOfShot = ShotType::Kick;
  PlayDuels(AS_01, AS_04);
  // The result is kept until the penalty has been ruled out. With a foul it is dropped, and the
  // shot at AS_06 is not played.
  const bool won = Contact(AS_05);
  if (!GivesPenalty(AS_05, MatchConstantInt("SIDECHANGE_ATTACK_FOUL_THRESHOLD"))) Finish(won, AS_06);
}

// Set pieces

void FinishPattern::R_CornerKick() {
  countUpSetplay();
  // The left corner is the mirrored one, so the flag tells which taker to ask for.
  const TeamRole side = m_ReverseFlag ? TeamRole::LeftCornerKick : TeamRole::RightCornerKick;
  // An id of 0 means that nobody is appointed, and the last passer then stays as he was.
  if (const int taker = OffenseTeam()->GetRolePlayerMemberID(side)) m_LastPasserID = taker;
  // An interception here only loses the duel. A short corner runs through BuildUp and can be
  // turned into a counter.
  PlayDuels(AS_01, AS_01);
  Finish(Contact(AS_02), AS_03);
}

void FinishPattern::BeginFreeKick() {
  countUpSetplay();
  // The open play may have been mirrored, but its direction must not carry over to the kick.
  m_ReverseFlag = false;
  setPlayerObjectsForFoulScene();
}

void FinishPattern::L_FreeKick() {
  BeginFreeKick();
  // Must be set before the shot, since both the goal and the wear on the keeper are put down to
  // m_ShooterID.
  m_ShooterID = OffenseTeam()->GetRolePlayerMemberID(TeamRole::LongFreeKick);
  m_LevelOfSuccess = Shoot(kFreeKick, AS_11);
  if (m_LevelOfSuccess == Result::ShotSaved) breakTheKeeper(m_ShooterID);
}

// Two takers draw lots. A footballer who is both picks the kick that he has the better skill for.
bool FinishPattern::TakesLongKick() {
  // Drawn even when the skills will decide, so one number is used up in either case. Moving it
  // into the branch would change the order of the random draws.
  const int roll = GameRandom::Range(0, 100);
  const Ref<Player> taker = OffenseTeam()->GetRolePlayerData(TeamRole::LongFreeKick);
  // ShortRange_FreeKick reads this afterwards to know whether there is a man to stand by. With no
  // long taker it is false, and the lot decides.
  m_IsOnlyOneFreeKicker = taker && taker == OffenseTeam()->GetRolePlayerData(TeamRole::ShortFreeKick);
  // A ratio of 0.5 becomes 50, so rolls from 51 up give the long kick.
  if (!m_IsOnlyOneFreeKicker) return roll > platform::ToInt(MatchConstantFloat("SHORTRANGE_FK_SELECT_RATIO") * 100.f);

  const SkillPlace long_kick{kShortRangeFreeKick, EmitStep_Offense12, ShotType::Kick};
  const SkillPlace short_kick{kShortRangeFreeKick, EmitStep_Offense11, ShotType::Kick};
  const int long_ratio = getMaxSkillRatioOnTheStep(long_kick, *taker);
  const int short_ratio = getMaxSkillRatioOnTheStep(short_kick, *taker);
  // Ratios 40 and 30 give the long kick, 0 and 0 the short one. Only equal ratios above 0 go on to
  // the intensities, and if those are equal too, the kick is short.
  if (long_ratio == 0 || long_ratio != short_ratio) return long_ratio > short_ratio;
  const int long_intensity = getMaxSkillIntensityOnTheStep(long_kick, *taker);
  return long_intensity > getMaxSkillIntensityOnTheStep(short_kick, *taker);
}

// One of the two takers shoots, and the other stands by.
void FinishPattern::ShortRange_FreeKick() {
  BeginFreeKick();
  m_LastPasserOpponentID = m_LastPasserOpponentInFoulSceneID;
  m_ShooterOpponentID = m_ShooterOpponentInFoulSceneID;

  struct Kick {
    int step;
    TeamRole taker;
    PlayerRole role;
  };
  // Step and role belong to the kind of kick, not to who shoots: the long taker is the
  // SecondFreeKicker at AS_12 even when he is the one shooting.
  constexpr Kick kShort{AS_11, TeamRole::ShortFreeKick, PlayerRole::Shooter};
  constexpr Kick kLong{AS_12, TeamRole::LongFreeKick, PlayerRole::SecondFreeKicker};
  // Comes first for two reasons: it sets m_IsOnlyOneFreeKicker for the stand-by below, and
  // AppointedShooter needs the shot type during vsKeeper.
  m_IsSecondKickersShot = TakesLongKick();
  m_WhichTypeOfShot = m_IsSecondKickersShot ? ShotType::FreeKick : ShotType::ShortRangeFK;
  const Kick& kick = m_IsSecondKickersShot ? kLong : kShort;
  const Kick& stand_by = m_IsSecondKickersShot ? kShort : kLong;
  // If one man holds both posts, the id is 0 and nobody stands by.
  const int other_taker = m_IsOnlyOneFreeKicker ? 0 : OffenseTeam()->GetRolePlayerMemberID(stand_by.taker);
  setPlayerRole(kick.role, OffenseTeam()->GetRolePlayerMemberID(kick.taker));
  setPlayerRole(stand_by.role, other_taker);

  // Shoot is not used here, because it would credit m_ShooterID even when the second kicker
  // scores.
  const bool scored = vsKeeper(kShortRangeFreeKick, kick.step);
  if (other_taker == 0) setNoneSelectPlayer(stand_by.step);

  const int kicker_id = GetPlayerRoleID(kick.role);
  const int stand_by_id = GetPlayerRoleID(stand_by.role);
  m_ChanceResultLog.m_Shooter = kicker_id;
  m_ChanceResultLog.m_OffencePlayer.push_back(stand_by_id);
  Selection stand_by_row, keeper_row;
  setPlayerSelection(GetPlayerData(stand_by_id), RowsOf(m_FinishPatternID, stand_by.step, ShotType::Kick), stand_by_row,
                     keeper_row);
  // Only the stand-by's own row is kept. He faces nobody, so RowOfStep finds no defender for this
  // step.
  m_PlayerSelections[stand_by.step] = {stand_by_row};

  m_LevelOfSuccess = scored ? Result::Goaled : Result::ShotSaved;
  if (scored) {
    Goal(kicker_id);
  } else {
    breakTheKeeper(kicker_id);
  }
}

void FinishPattern::PenaltyKick() {
  countUpSetplay();
  // Keeps the shooter of the open play, whose field is needed for the penalty taker while Shoot
  // runs.
  m_PreviousShooterID = m_ShooterID;
  m_ShooterID = OffenseTeam()->GetRolePlayerMemberID(TeamRole::PK);
  m_Result_PK = Shoot(kPenaltyKick, AS_11);
  // The taker is moved to the penalty's own field after the shot, and the ordinary one is emptied,
  // so he does not pass for the shooter of the open play.
  m_Shooter_PKID = m_ShooterID;
  m_ShooterID = 0;

  ChanceResultLog& log = m_ChanceResultLog;
  log.m_ShooterPK = m_Shooter_PKID;
  log.m_GKPK = m_TheGoalKeeperID;
  // vsKeeper has filled in m_GK for this kick. The penalty is to show in the PK fields only.
  log.m_Shooter = log.m_GK = 0;
}

// The ball always reaches the keeper: a lost contact duel only weakens the shot.
void FinishPattern::IndirectFreeKick(PatternId kick) {
  // Sets the flag for the right-hand kick but never clears it, so a left-hand kick keeps what the
  // open play left.
  if (kick == Id::R_IndirectFreeKick) m_ReverseFlag = true;
  const int pattern = static_cast<int>(kick);
  countUpSetplay();
  m_ChanceResultLog.m_IsFouledIndirect = true;
  vsFieldPlayer(pattern, AS_11);
  // Marked as contact, so both players tire before the duel. Its margin still goes into the shot
  // at AS_13, and the outcome is stored apart from m_LevelOfSuccess.
  vsFieldPlayer(pattern, AS_12, ShotType::Kick, true);
  m_Result_IndirectFK = Shoot(pattern, AS_13);
}
