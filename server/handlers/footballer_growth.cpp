// Growing a footballer with items: limit breaks, awakening, and skill balls put in and taken out.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "model/pc_footballer_data.h"
#include "server/club/computer_clubs.h"
#include "server/handler.h"
#include "server/handlers/squad.h"

namespace server {
namespace {

// Slots 1 to 3 are the normal skills, whose number comes from the request; these two follow them,
// so that one number can name each of the five.
constexpr int kSetplaySlot = 4;
constexpr int kPassiveSlot = 5;

// Hands back a local copy, so a handler's changes to its fields reach the club only when the
// footballer is stored. Both master records are checked here, which lets the callers read
// commonData without a test of their own.
OwnedFootballerData GrowableFootballer(Club& club, int64_t id) {
  OwnedFootballerData footballer = club.Footballer(id);
  Require(footballer.commonData && footballer.pcData, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Require(!footballer.IsTrade());
  return footballer;
}

// The skill and skill-ball fields of slot 1 to 5.
struct SlotFields {
  // Both pointers lead into the footballer given to Slot: writing through them changes that
  // object, and they must not outlive it.
  int* skill;
  int* ball;
  // The skill that the master data gives this slot, put back when a ball is taken out.
  int master_skill;
};

SlotFields Slot(OwnedFootballerData& footballer, int slot) {
  const CommonFootballerData& master = *footballer.commonData;
  switch (slot) {
    case 1:
      return {&footballer.skill_id1, &footballer.skill_ball_item_id1, master.skill_id1};
    case 2:
      return {&footballer.skill_id2, &footballer.skill_ball_item_id2, master.skill_id2};
    case 3:
      return {&footballer.skill_id3, &footballer.skill_ball_item_id3, master.skill_id3};
    case kSetplaySlot:
      return {&footballer.setplay_skill_id, &footballer.setplay_skill_ball_item_id, master.setplay_skill_id};
    case kPassiveSlot:
      return {&footballer.passive_skill_id, &footballer.passive_skill_ball_item_id, master.passive_skill_id};
    default:
      // Slot 0 from UseItemFootballerDelSkill, for a ball type it does not know, is refused here
      // like any other number outside 1 to 5.
      Require(false);
      return {};
  }
}

// A set-play or passive ball names no slot of its own: slot 0 means its fixed one.
int SlotOfBall(const SkillBallData& ball, int slot_number) {
  // The ball's kind goes before the number asked for: a set-play ball sent with slot 2 still lands
  // in slot 4.
  if (ball.IsSetplaySkillBall()) return kSetplaySlot;
  if (ball.IsPassiveSkillBall()) return kPassiveSlot;
  Require(slot_number >= 1 && slot_number <= 3);
  return slot_number;
}

// The last step of a change: SetupCommon runs on the changed fields before the record is stored,
// so call this after the final edit.
void Finish(Club& club, OwnedFootballerData& footballer) {
  footballer.SetupCommon();
  club.Store(footballer);
}

}  // namespace

API_HANDLER(UseItemLimitBreak) {
  Club& club = request.club();
  OwnedFootballerData footballer = GrowableFootballer(club, request.Arg<int64_t>("user_footballer_id"));
  const int item_id = request.Arg("item_id");
  // The footballer's rarity and specialty decide which item breaks his limit; the item in the
  // request only has to agree with that row.
  const auto row = LimitBreakItemDataManager::GetItem(footballer.commonData->rarity_id,
                                                      footballer.commonData->other_pc_footballers_specialty_id);
  Require(row && row->limit_break_item_id == item_id);
  Require(footballer.limit_break < Constant("LIMIT_BREAK_LIMIT_NUMBER"), StatusCode::NOT_ENOUGH_LIMIT_BREAK);
  club.Spend(item_id, 1);
  club.BreakLimit(footballer);
  request.Reply("user_footballer", footballer);
}

API_HANDLER(Awakening) {
  Club& club = request.club();
  OwnedFootballerData footballer = GrowableFootballer(club, request.Arg<int64_t>("user_footballer_id"));
  // The reverse of the check in UseItemLimitBreak: awakening opens only once no limit break is
  // left to make.
  Require(footballer.limit_break >= Constant("LIMIT_BREAK_LIMIT_NUMBER"), StatusCode::NOT_ENOUGH_LIMIT_BREAK);
  const auto specialty =
      PcFootballerSpecialtiesDataManager::Get(footballer.commonData->other_pc_footballers_specialty_id);
  Require(specialty && footballer.awake_level < specialty->awake_limit, StatusCode::LIMIT_OVER_AWAKE_LEVEL);

  const auto consumed = request.Arg<std::vector<std::vector<int>>>("consumed_items");
  // Pairs that name the same item are added up, so [[7, 2], [7, 3]] becomes one spend of five.
  // Each count must be positive, or one pair could lower the total of another.
  std::map<int, int> counts;
  for (const auto& pair : consumed) {
    Require(pair.size() == 2 && pair[1] > 0);
    counts[pair[0]] += pair[1];
  }
  int points = 0;
  for (const auto& [item_id, count] : counts) {
    const auto item = ItemDataManager::Get(item_id);
    Require(item && item->awake_point > 0);
    club.Spend(item_id, count);
    points += item->awake_point * count;
  }
  // The price belongs to the level being reached: a footballer at awake level 0 needs
  // AWAKE_REQUIRED_POINT_1. Points above the price are not carried over to the next level.
  const std::string required = "AWAKE_REQUIRED_POINT_" + std::to_string(footballer.awake_level + 1);
  Require(points >= Constant(required), StatusCode::NOT_ENOUGH_AWAKE_POINT);
  ++footballer.awake_level;
  footballer.ability_bonus_point += Constant("AWAKE_ABILITY_BONUS_POINT");
  Finish(club, footballer);
  request.Reply("user_footballer", footballer);
  request.Reply("items", club.Items());
}

// A status reset gives a footballer back, as unspent bonus points, every point that was spent on his abilities. Each
// reset item reaches footballers up to its rarity; one that is put up for trade may be reset too.
API_HANDLER(UseItemFootballerStatusReset) {
  // Maps each reset item's category to the name of the constant with the highest rarity it
  // reaches; the constant itself is read when the item is used.
  static const std::map<ItemCategoryId, std::string> kCeilings = {
      {ItemCategoryId::STATUS_RESET, "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_SEVEN"},
      {ItemCategoryId::STATUS_RESET6, "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_SIX"},
      {ItemCategoryId::STATUS_RESET5, "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_FIVE"},
      {ItemCategoryId::STATUS_RESET4, "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_FOUR"}};
  // Every ability whose points a reset gives back. An ability left out of this list would keep its
  // points through a reset.
  static constexpr int OwnedFootballerData::* kPoints[] = {
      &OwnedFootballerData::ability_finish,        &OwnedFootballerData::ability_heading,
      &OwnedFootballerData::ability_control,       &OwnedFootballerData::ability_assist,
      &OwnedFootballerData::ability_vision,        &OwnedFootballerData::ability_deffense,
      &OwnedFootballerData::ability_tackle,        &OwnedFootballerData::ability_kick_power,
      &OwnedFootballerData::ability_kick_accuracy, &OwnedFootballerData::ability_speed,
      &OwnedFootballerData::ability_toughness,     &OwnedFootballerData::ability_stamina,
      &OwnedFootballerData::ability_saving,        &OwnedFootballerData::ability_jump,
      &OwnedFootballerData::ability_positioning,   &OwnedFootballerData::ability_reaction,
      &OwnedFootballerData::ability_coaching};
  Club& club = request.club();
  // Does not go through GrowableFootballer, which would refuse a footballer in a trade.
  OwnedFootballerData footballer = club.Footballer(request.Arg<int64_t>("user_footballer_id"));
  Require(footballer.commonData, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  const int item_id = request.Arg("item_id");
  const auto item = ItemDataManager::Get(item_id);
  // An unknown item and one of another category both end up as end(), so the next check refuses
  // either.
  const auto ceiling = item ? kCeilings.find(item->category) : kCeilings.end();
  Require(ceiling != kCeilings.end() && footballer.commonData->rarity_id <= Constant(ceiling->second));
  int spent = 0;
  // Each ability is set to 0 while its old value joins the sum: 3 in finish and 2 in speed give 5,
  // and 4 unspent bonus points then become 9.
  for (const auto point : kPoints) spent += std::exchange(footballer.*point, 0);
  // With nothing to give back the request is refused before the item is spent; the zeroed
  // abilities are only in the local copy.
  Require(spent >= 1);
  club.Spend(item_id, 1);
  footballer.ability_bonus_point += spent;
  Finish(club, footballer);
  ReplySquad(request);
  request.Reply("user_teams", club.Decks());
}

API_HANDLER(GetUseItemFootballerGiveSkill) {
  Club& club = request.club();
  OwnedFootballerData footballer = GrowableFootballer(club, request.Arg<int64_t>("user_footballer_id"));
  const int item_id = request.Arg("item_id");
  const auto ball = SkillBallDataManager::GetFromSkillBallItemId(item_id);
  // A ball fits one footballer, matched by his master id and not by the id of the owned record.
  Require(ball && ball->footballer_id == footballer.footballer_id);
  int fixed_slot = 0;
  // The check gets a copy of its own, and a negative answer refuses the ball. The slot it reports
  // in fixed_slot is not used: SlotOfBall picks the slot.
  const auto shared = std::make_shared<OwnedFootballerData>(footballer);
  Require(SkillBallDataManager::CheckSkillBallUseableSlot(item_id, shared, fixed_slot) >= 0);
  // A ball already in the slot is overwritten and does not return to the club's items.
  const SlotFields slot = Slot(footballer, SlotOfBall(*ball, request.Arg("normal_skill_slot_number")));
  club.Spend(item_id, 1);
  *slot.skill = ball->skill_primary_id;
  *slot.ball = ball->item_id;
  Finish(club, footballer);
  ReplySquad(request);
  request.Reply("user_teams", club.Decks());
}

// Takes a ball out of its slot and puts the master skill back. The ball is not returned to the
// club's items.
API_HANDLER(UseItemFootballerDelSkill) {
  Club& club = request.club();
  OwnedFootballerData footballer = GrowableFootballer(club, request.Arg<int64_t>("user_footballer_id"));
  const int item_id = request.Arg("item_id");
  const auto spoit = ItemDataManager::Get(item_id);
  Require(spoit && spoit->category == ItemCategoryId::SKILL_SPOIT);
  int slot_number = request.Arg("normal_skill_slot_number");
  const int type = request.Arg("skill_ball_type");
  // Without a slot number the ball type picks the fixed slot; a type that has none leaves 0, which
  // Slot refuses.
  if (slot_number == 0) {
    slot_number = type == Constant("SKILL_BALL_TYPE_SETPLAY")   ? kSetplaySlot
                  : type == Constant("SKILL_BALL_TYPE_PASSIVE") ? kPassiveSlot
                                                                : 0;
  }
  const SlotFields slot = Slot(footballer, slot_number);
  const auto ball = SkillBallDataManager::GetFromSkillBallItemId(*slot.ball);
  // The ball found in the slot must be of the type the request names, so a slot number and a type
  // that disagree are refused before the item is spent.
  Require(ball && ball->skill_ball_type == type);
  club.Spend(item_id, 1);
  *slot.skill = slot.master_skill;
  *slot.ball = 0;
  Finish(club, footballer);
  ReplySquad(request);
  request.Reply("user_teams", club.Decks());
}

}  // namespace server

namespace server {
namespace {

// The sample club has a reserve who may be renamed and who stands one limit break short of the last, so that
// every growth button has something to do.
HOOK(OnSeasonedClub, Club& club) {
  std::optional<OwnedFootballerData> chosen;
  for (const OwnedFootballerData& footballer : club.Footballers(Place::Squad)) {
    // The first match wins: outside every deck, not protected and open to renaming.
    if (!club.IsInDeck(footballer.id) && !footballer.IsProtect() && footballer.pcData &&
        footballer.pcData->other_can_rename != 0) {
      chosen = footballer;
      break;
    }
  }
  // With no such reserve, one the club does not own yet is added, provided the squad has room.
  if (!chosen && club.FootballerCount(Place::Squad) < club.Capacity(Place::Squad)) {
    const auto renamable = ComputerClubs::ClubsFootballers(
        [&](const PcFootballerData& row) { return row.other_can_rename != 0 && !club.OwnsFootballer(row.id); });
    if (!renamable.empty()) chosen = club.AddFootballer(renamable.front()->id, 10, Place::Squad);
  }
  if (!chosen) return;
  // Only ever raises the count: with a limit of 5, a footballer at 2 goes to 4, and one already at
  // 5 stays there.
  chosen->limit_break = std::max(chosen->limit_break, Constant("LIMIT_BREAK_LIMIT_NUMBER") - 1);
  chosen->SetupCommon();
  club.Store(*chosen);
}

}  // namespace
}  // namespace server
