/*
 * Turns a footballer's numbers into the texts that the status views show, and supplies the order
 * and labels of their rows. GetPlayerParameters() first gathers the abilities as rows of status,
 * value and bonus, which hides the difference between field players and keepers, and then writes
 * them into the shared PlayerParameter::textData. An opponent's numbers may be replaced by a
 * question text, depending on a game constant.
 */
#include "model/player_parameter.h"

#include <span>

#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team_define.h"

namespace {

using Status = PlayerParameter::StatusParameter;
using View = PlayerParameterDefine::View;

// One ability on its way into the texts; `status` is the slot of its value, and the bonus goes
// into the slot after it.
struct Row {
  Status status;
  int value;
  int bonus;
};

std::vector<Row> RowsOf(const GoalKeeper& keeper) {
  return {{Status::Jump, keeper.Jump(), keeper.mJumpBonus},
          {Status::Toughness, keeper.Toughness(), keeper.mToughnessBonus},
          {Status::Saving, keeper.Saving(), keeper.mSavingBonus},
          {Status::Positioning, keeper.Positioning(), keeper.mPositioningBonus},
          {Status::Reaction, keeper.Reaction(), keeper.mReactionBonus},
          {Status::Coarching, keeper.Coarching(), keeper.mCoarchingBonus}};
}

std::vector<Row> RowsOf(const FieldPlayer& player) {
  // Entry i names the ability at index i of both BoostedAbilities() and Bonuses(), so a change of
  // their order has to be made here too.
  constexpr Status kInCaptaincyOrder[] = {Status::Agilty,       Status::Header,  Status::Control,   Status::Assist,
                                          Status::Vision,       Status::Defense, Status::Tackle,    Status::Kick,
                                          Status::KickAccuracy, Status::Speed,   Status::Toughness, Status::Stamina};
  const FieldPlayer::Abilities values = player.BoostedAbilities();
  const FieldPlayer::Abilities bonuses = player.Bonuses();
  std::vector<Row> rows;
  for (size_t i = 0; i < values.size(); ++i) rows.push_back({kInCaptaincyOrder[i], values[i], bonuses[i]});
  return rows;
}

// Each ability's bonus is the entry after it.
void SetAbility(size_t index, const std::string& value, int bonus = 0) {
  PlayerParameter::textData.at(index) = value;
  // A bonus of 0 or less leaves the slot empty. With index 1 (Kick), value "72" and bonus 5, slot
  // 1 becomes "72" and slot 2 "5".
  PlayerParameter::textData.at(index + 1) = bonus >= 1 ? std::to_string(bonus) : "";
}

std::string LevelText(const Player& player) {
  // Without a maximum (0 is the default of mMaxLevel) the level stands alone. Otherwise the
  // translated format receives the level first and the maximum second.
  if (player.mMaxLevel < 1) return std::to_string(player.mCurrentLevel);
  return Utility::StringFormat(TextDataManager::Change("MSG_PLAYERSTATUS_T_LEVEL_NUM"), player.mCurrentLevel,
                               player.mMaxLevel);
}

// Takes a span because the two settings are arrays of different lengths: 12 field rows become 14,
// and 6 keeper rows become 8.
std::vector<View> WithTalents(std::span<const View> abilities) {
  std::vector<View> views(abilities.begin(), abilities.end());
  views.insert(views.end(), {View::MENTAL, View::CAPTAINCY});
  return views;
}

}  // namespace

// A null player, or one whose class and tag don't agree, leaves the shared texts as they were.
void PlayerParameter::GetPlayerParameters(const Ref<Player>& player, bool isOpponent) {
  if (!player) return;
  // A copy has no node, and so no tag.
  const auto tagged = [&](const char* tag) { return !player->node() || player->node()->tag == tag; };
  std::vector<Row> rows;
  // On a node, both the class and the tag have to fit; for a copy the class alone decides.
  if (const auto keeper = player.As<GoalKeeper>(); keeper && tagged(TeamDefine::GOALKEEPER_TAG)) rows = RowsOf(*keeper);
  if (const auto field = player.As<FieldPlayer>(); field && tagged(TeamDefine::FIELD_PLAYER_TAG)) rows = RowsOf(*field);
  if (rows.empty()) return;

  const bool shown = !isOpponent || GameConstantDataManager::Get("DRAW_OPPPSING_STATUS")->intValue != 0;
  const std::string question = TextDataManager::Change("MSG_PLAYERSTATUS_T_QUESTION_02");
  const auto number = [&](int value) { return shown ? std::to_string(value) : question; };
  if (shown) {
    const std::string none = TextDataManager::Change("MSG_PLAYERSTATUS_NO_VALUE");
    // Walks the value slots, 1 (Kick) to 33 (Coarching), in steps of 2 because the bonuses lie
    // between them. It has to run before the rows are written, which then replace the placeholders
    // of the abilities he has.
    for (auto i = static_cast<size_t>(Status::Kick); i < static_cast<size_t>(Status::Mental); i += 2)
      SetAbility(i, none);
  }
  // Hidden values pass a bonus of 0, so that no bonus shows beside the question text.
  for (const Row& row : rows) SetAbility(static_cast<size_t>(row.status), number(row.value), shown ? row.bonus : 0);
  Text(Status::Mental) = number(player->mMental);
  Text(Status::Captaincy) = number(player->mCaptaincy);
  Text(Status::Level) = shown ? LevelText(*player) : question;

  Text(Status::AllocatablePt) = isOpponent ? "" : std::to_string(player->mAllocatablePt);
  // Cleared first, since growth is written only for one's own footballer below his maximum level;
  // an opponent's stays empty even when his status is shown.
  Text(Status::Exp).clear();
  if (!isOpponent && player->mCurrentLevel < player->mMaxLevel) {
    Text(Status::Exp) = Utility::StringFormat(TextDataManager::Change("MSG_PLAYERSTATUS_T_GROWTH"), player->mCurrentEXP,
                                              player->mNeededEXP);
  }
}

std::vector<View> PlayerParameterDefine::FIELD_PLAYER_COMPARE_VIEW_SETTING() {
  return WithTalents(FIELD_PLAYER_VIEW_SETTING);
}

std::vector<View> PlayerParameterDefine::GOALKEEPER_COMPARE_VIEW_SETTING() {
  return WithTalents(GOALKEEPER_VIEW_SETTING);
}

PlayerInformationText::StatusLabel PlayerParameterDefine::GetLabelType(View view) {
  using enum PlayerInformationText::StatusLabel;
  // In the order of View, which is the index. Keeper and field rows share the labels for defense
  // and toughness, and View::FP_SHOOT (6) gets FP_AGILTY.
  constexpr std::array list = {FP_KICK_POWER, FP_KICK_ACCURACY, FP_HEADER,  FP_SPEED,  TOUGHNESS,      STAMINA,
                               FP_AGILTY,     FP_ASSIST,        FP_CONTROL, DEFENSE,   FP_VISION,      FP_TACKLE,
                               DEFENSE,       GK_JUMP,          GK_SAVING,  TOUGHNESS, GK_POSITIONING, GK_REACTION,
                               GK_COARCHING,  MENTAL,           CAPTAINCY,  SKILL1,    SKILL2,         SKILL3,
                               SETPLAY_SKILL, PASSIVE_SKILL};
  return list.at(static_cast<size_t>(view));
}
