// Who plays each role of a chance, and how strong he is in it.

#include <algorithm>
#include <vector>

#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "match/engine/game_result.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_members.h"
#include "match/engine/match_simulation.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

using platform::ToInt;

namespace {

using SceneType = FinishPatternPlayerSelection::SceneType;
using PlayerType = FinishPatternPlayerSelection::PlayerType;

constexpr int kWholeTeam = static_cast<int>(Team::Roles::All);
constexpr int kAnybody = -1;  // A score that every draw beats.

// A row whose role lies outside 1 to kRoles - 1 casts nobody: the search gives 0 for it and the
// log passes over it.
bool HasRole(const FinishPatternPlayerSelection& row) {
  return row.player_role >= 1 && row.player_role < FinishPattern::kRoles;
}

// Each term is cut to a whole number by itself.
template <class T>
int Weighted(float weight, const T& player, int (T::*ability)() const, int bonus) {
  // The bonus is added before the weight applies. Two terms of 0.5 * 25 give 12 each, so they add
  // up to 24 and not 25. A weight of 0 skips the ability call.
  return weight == 0 ? 0 : ToInt(weight * static_cast<float>((player.*ability)() + bonus));
}

bool PlaysFiveBack(const Player& player) { return player.mHisTeam && HasFiveBack(*player.mHisTeam); }

}  // namespace

auto FinishPattern::RowsOf(int pattern, int step, ShotType shot_type) -> Selections {
  return FinishPatternPlayerSelectionManager::GetFinishPatternPlayerSelection(pattern, step,
                                                                              static_cast<int>(shot_type));
}

const Team& FinishPattern::TeamOf(const Row& row) const {
  return isOffencePlayerSelection(row) ? *OffenseTeam() : *DefenseTeam();
}

// With a factor of 1.5, a player at 100 draws from 100 to 150 and one at 120 from 120 to 180, so
// the weaker one can still win. A parameter of 0 comes back as 0 and uses up no random number.
int FinishPattern::SelectionDraw(const Player& player, const Row& row) const {
  const auto parameter = static_cast<float>(calculatePlayerParam(player, row));
  return ToInt(GameRandom::Range(parameter, parameter * m_playerSelectRandomFactor));
}

// Gives the winner's member id, or 0 for nobody, and leaves the role to the caller. Without an
// order the highest draw wins. With one, the first free player whose draw beats the score is
// taken. For a score of 40 and draws of 35, 52 and 60, the first way picks the 60 and the second
// the 52.
int FinishPattern::getHigherParamPlayer(const Row& row, int group, bool logging, int score_to_beat) {
  if (!HasRole(row)) return 0;
  ChanceResultLog& log = m_ChanceResultLog;
  const bool offence = isOffencePlayerSelection(row);
  // Set before the search and whatever `logging` says. The flag tells that the whole team was
  // looked at, not that it gave a player.
  if (group == kWholeTeam) (offence ? log.m_IsAddAllAttacker : log.m_IsAddAllDefender) = true;

  const Team& team = TeamOf(row);
  const auto order = row.position_role_group1_order;
  int chosen = 0;
  for (const int slot : FinishPatternUtil::ConvertRoleIndexesFromOrder(team.RoleSlots(Team::Roles(group)), order)) {
    const Ref<FieldPlayer> candidate = team.GetFieldPlayerData(slot);
    const int member_id = candidate ? candidate->mMemberID : 0;
    // Logged before the test for earlier selection, so the list also holds players who cannot be
    // chosen, and 0 for an empty slot.
    if (logging && group != kWholeTeam)
      (offence ? log.m_GroupOffencePlayer : log.m_GroupDefencePlayer).push_back(member_id);
    if (isSelected(member_id)) continue;
    const int draw = SelectionDraw(*candidate, row);
    // A tie keeps the earlier player. As kAnybody is -1, a draw of 0 still wins, but a draw below
    // 0 does not.
    if (draw <= score_to_beat) continue;
    if (order != Row::PositionRoleGroup1Order::None) return member_id;
    score_to_beat = draw;
    chosen = member_id;
  }
  return chosen;
}

// A role that already has a holder gives him back without a new draw or log entry. A result of 0
// leaves the role open, so the caller can search a wider group.
int FinishPattern::selectGroup1(const Row& row, int group, bool logging, int score_to_beat) {
  const PlayerRole role{row.player_role};
  if (const int holder = GetPlayerRoleID(role)) return holder;
  const int chosen = getHigherParamPlayer(row, group, logging, score_to_beat);
  if (chosen == 0) return 0;
  setPlayerRole(role, chosen);
  if (logging) updateSelectionResultLog(chosen, row);
  return chosen;
}

int FinishPattern::selectGroup1(const Row& row, bool logging) {
  // When the row itself names the whole team, a second search would only repeat the first, so its
  // 0 is final.
  const int chosen = selectGroup1(row, row.position_role_group1, logging, kAnybody);
  return chosen != 0 || row.position_role_group1 == kWholeTeam ? chosen
                                                               : selectGroup1(row, kWholeTeam, logging, kAnybody);
}

// The field player has to beat the keeper's plain parameter, which gets no luck. With a keeper at
// 80 and a factor of 1.2, a field player at 70 draws from 70 to 84 and wins only above 80. If
// nobody does, the keeper takes the role, without a search of the whole team. An earlier holder of
// the role stays, whatever the keeper's score.
int FinishPattern::selectFieldAndGK(const Row& field_row, const Row& keeper_row, bool logging) {
  const Ref<GoalKeeper> keeper = OffenseTeam()->GetGoalKeeperData();
  const int keeper_score = keeper ? calculateGoalKeeperParam(*keeper, keeper_row) : kAnybody;
  const int chosen = selectGroup1(field_row, field_row.position_role_group1, logging, keeper_score);
  if (chosen != 0 || !keeper) return chosen;
  GiveRole(keeper->mMemberID, keeper_row);
  return keeper->mMemberID;
}

void FinishPattern::getRolePlayer(const Selections& rows, Duel& duel) {
  const auto includes_keeper = [](const Selection& row, PlayerType type) {
    return row && row->scene_type == SceneType::IncludeGK && row->player_type == type;
  };
  // Found in a pass of its own, since the keeper's row may stand after the field player's row that
  // needs it.
  Selection keeper_row;
  for (const Selection& row : rows) {
    if (includes_keeper(row, PlayerType::GoalKeeper)) keeper_row = row;
  }
  for (const Selection& row : rows) {
    if (!row) continue;
    const int member_id = keeper_row && includes_keeper(row, PlayerType::FieldPlayer)
                              ? selectFieldAndGK(*row, *keeper_row, true)
                              : selectGroup1(*row, true);
    Ref<Player>& side = isOffencePlayerSelection(*row) ? duel.attacker : duel.defender;
    // The first row of a side that yields a player fills the duel. Later rows have still cast
    // their roles above, but do not replace him.
    if (!side) side = GetPlayerData(member_id);
  }
}

auto FinishPattern::CastOf(int step) -> Duel {
  Duel duel;
  getRolePlayer(m_PlayerSelections.at(step), duel);
  return duel;
}

// Finds the rows that fit an attacker who is already known. A row for normal scenes fits anyone,
// any other must match his kind. If several fit, the last one wins, and if none does, the output
// keeps what it held.
void FinishPattern::setPlayerSelection(const Ref<Player>& attacker, const Selections& rows, Selection& attacker_row,
                                       Selection& defender_row) {
  const PlayerType attacker_type = attacker.As<FieldPlayer>() ? PlayerType::FieldPlayer : PlayerType::GoalKeeper;
  for (const Selection& row : rows) {
    if (!isOffencePlayerSelection(*row)) {
      defender_row = row;
    } else if (row->scene_type == SceneType::Normal || (attacker && row->player_type == attacker_type)) {
      attacker_row = row;
    }
  }
}

// The best kicker and the best header of the ball compete for the shot. Gives the rows of the winner's kind.
auto FinishPattern::selectKickOrHead(int step) -> Selections {
  const Selections kick_rows = RowsOf(m_FinishPatternID, step, ShotType::Kick);
  const Selections head_rows = RowsOf(m_FinishPatternID, step, ShotType::Head);
  if (kick_rows.empty() || head_rows.empty()) return {};

  // No role is given here, so the same player can win both searches. The whole team is tried when
  // the row's own group yields nobody.
  const auto best_for = [&](const Row& row) {
    const int member_id = getHigherParamPlayer(row, row.position_role_group1, true, kAnybody);
    return GetPlayerData(member_id != 0 ? member_id : getHigherParamPlayer(row, kWholeTeam, true, kAnybody));
  };
  const Ref<Player> kicker = best_for(*kick_rows[0]);
  const Ref<Player> header = best_for(*head_rows[0]);
  if (!kicker || !header) return {};

  // Luck helped to choose the two candidates, but the duel between them uses plain parameters.
  // Equal values go to the kick.
  const bool heads = calculatePlayerParam(*header, *head_rows[0]) > calculatePlayerParam(*kicker, *kick_rows[0]);
  const Selections& rows = heads ? head_rows : kick_rows;
  m_WhichTypeOfShot = heads ? ShotType::Head : ShotType::Kick;
  GiveRole((heads ? header : kicker)->mMemberID, *rows[0]);
  return rows;
}

// Casts a step that is not played, because the cut-scene shows its footballers all the same.
void FinishPattern::setNoneSelectPlayer(int step) {
  // With logging off the members stay out of the log, though their roles are taken.
  for (const Selection& row : RowsOf(m_FinishPatternID, step, ShotType::Kick)) selectGroup1(*row, false);
}

void FinishPattern::GiveRole(int member_id, const Row& row) {
  setPlayerRole(PlayerRole(row.player_role), member_id);
  updateSelectionResultLog(member_id, row);
}

void FinishPattern::updateSelectionResultLog(int member_id, const Row& row) {
  ChanceResultLog& log = m_ChanceResultLog;
  if (!HasRole(row)) return;
  // Each of the three named roles keeps one member, so a later entry replaces the earlier. The
  // default roles are appended to a list, where a repeated call adds another entry.
  switch (PlayerRole(row.player_role)) {
    case PlayerRole::LastPasser:
      log.m_LastPasser = member_id;
      break;
    case PlayerRole::Shooter:
      log.m_Shooter = member_id;
      break;
    case PlayerRole::ShooterOpponent:
      log.m_ShooterOpponent = member_id;
      break;
    case PlayerRole::Keeper:
    case PlayerRole::SecondFreeKicker:
      break;
    default:
      (isOffencePlayerSelection(row) ? log.m_OffencePlayer : log.m_DefencePlayer).push_back(member_id);
  }
}

int FinishPattern::calculatePlayerParam(const Player& player, const Row& row) const {
  if (const auto* field_player = dynamic_cast<const FieldPlayer*>(&player)) {
    return calculateFiledPlayerParam(*field_player, row);
  }
  // The reference cast cannot give null: a player of neither kind ends in std::bad_cast.
  return calculateGoalKeeperParam(dynamic_cast<const GoalKeeper&>(player), row);
}

int FinishPattern::calculateFiledPlayerParam(const FieldPlayer& player, const Row& row) const {
  const int abilities =
      Weighted(row.ability_finish, player, &FieldPlayer::Agility, player.mAgilityBonus) +
      Weighted(row.ability_heading, player, &FieldPlayer::Header, player.mHeaderBonus) +
      Weighted(row.ability_control, player, &FieldPlayer::Control, player.mControlBonus) +
      Weighted(row.ability_assist, player, &FieldPlayer::Assist, player.mAssistBonus) +
      Weighted(row.ability_vision, player, &FieldPlayer::Vision, player.mVisionBonus) +
      Weighted(row.ability_defense, player, &FieldPlayer::Defense, player.mDefenseBonus) +
      Weighted(row.ability_tackle, player, &FieldPlayer::Tackle, player.mTackleBonus) +
      Weighted(row.ability_kick_power, player, &FieldPlayer::ShotPower, player.mShotBonus) +
      Weighted(row.ability_kick_accuracy, player, &FieldPlayer::ShotAccuracy, player.mShotAccuracyBonus) +
      Weighted(row.ability_speed, player, &FieldPlayer::Speed, player.mSpeedBonus) +
      Weighted(row.ability_toughness, player, &FieldPlayer::Toughness, player.mToughnessBonus) +
      Weighted(row.ability_stamina, player, &FieldPlayer::Stamina, player.mStaminaBonus);
  return WithMindAndEnergy(abilities, player.mMental, player, row);
}

int FinishPattern::calculateGoalKeeperParam(const GoalKeeper& keeper, const Row& row) const {
  // Of these weights only toughness also counts for field players, which is why selectFieldAndGK
  // scores the keeper by a row of his own.
  const int abilities = Weighted(row.ability_saving, keeper, &GoalKeeper::Saving, keeper.mSavingBonus) +
                        Weighted(row.ability_jump, keeper, &GoalKeeper::Jump, keeper.mJumpBonus) +
                        Weighted(row.ability_positioning, keeper, &GoalKeeper::Positioning, keeper.mPositioningBonus) +
                        Weighted(row.ability_reaction, keeper, &GoalKeeper::Reaction, keeper.mReactionBonus) +
                        Weighted(row.ability_toughness, keeper, &GoalKeeper::Toughness, keeper.mToughnessBonus);
  return WithMindAndEnergy(abilities, keeper.mMental, keeper, row);
}

// The mental value counts through the row's talent weight, and once more without it when
// calculateMentalToughness applies. Abilities of 100, a mental value of 60, a ratio of 0.5 and a
// talent weight of 0.5 give 115, or 145 with that extra. Energy scales the finished sum, so it
// acts on the mental part too.
int FinishPattern::WithMindAndEnergy(int abilities, int mental, const Player& player, const Row& row) const {
  const int parameter = abilities + calculateMentalToughness(mental) +
                        ToInt(static_cast<float>(mental) * m_mentalToughnessRatio * row.talent_mental_toughness);
  return row.energy_flag != 0 ? ScaledByEnergy(parameter, player) : parameter;
}

// The last chance of a match, for a side that is behind, brings out the character of both teams.
int FinishPattern::calculateMentalToughness(int mental) const {
  // The player's own side is not asked for, so defenders and the keeper gain as much as attackers
  // with the same mental value. A level score gives nothing.
  if (!m_TheGame->m_Is2ndHalf || m_ChanceIndex != MatchSimulation::CHANCE_TIMES - 1) return 0;
  if (GameResult().GoalDifference(m_IsPlayerTeamOffence) >= 0) return 0;
  return ToInt(static_cast<float>(mental) * m_mentalToughnessRatio);
}

bool FinishPattern::IsCounterAttack() const {
  const PatternId id{m_FinishPatternID};
  return id == PatternId::CtoC_Counter || id == PatternId::CtoL_TwoTopCounter || id == PatternId::CtoR_TwoTopCounter;
}

// Gives a factor that is neutral at 1. The constant is a percentage, so 120 becomes 1.2.
float FinishPattern::fiveBackCounterAttackBooster(const Player& player) const {
  return IsCounterAttack() && PlaysFiveBack(player) ? MatchConstantFloat("5_BACK_COUNTER_ATTACK_BOOSTER") / 100 : 1;
}

float FinishPattern::_1_1_CounterAttackBooster(const Player& player) const {
  constexpr int kFormationsWithOneAndOne[] = {9, 27};
  // The team is tested before its formation is read, so a player without a team gets the neutral
  // 1.
  const bool applies = IsCounterAttack() && player.mHisTeam &&
                       std::ranges::count(kFormationsWithOneAndOne, player.mHisTeam->mFormationID) > 0;
  return applies ? MatchConstantFloat("X_X_1_1_COUNTER_ATTACK_BOOSTER") / 100 : 1;
}

float FinishPattern::fiveBackTikiTakaDefenseBooster(const Player& player) const {
  const PatternId id{m_FinishPatternID};
  const bool applies = (id == PatternId::LtoC_TikiTaka || id == PatternId::RtoC_TikiTaka) && PlaysFiveBack(player);
  return applies ? MatchConstantFloat("5_BACK_TIKI_TAKA_DEFENSE_BOOSTER") / 100 : 1;
}
