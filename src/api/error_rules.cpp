/*
 * Chooses the dialog for a failed request from its status code: the text, the value that fills it
 * and the step that follows. ErrorRule::For asks SpecialRule first, then searches three constant
 * tables in the order title, top menu, stay, and falls back to a general text that returns to the
 * title. A status found in a table may still have its text replaced by a game mode's lock text,
 * depending on the command and the club. ErrorRule::Text later turns the chosen rule into words,
 * and needs the status again because the rule does not keep it.
 */
#include "api/error_rules.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "api/command.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/unlock_content_stage_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"

namespace Network {
namespace {

using enum StatusCode;
using enum ErrorRule::Argument;
using FollowUp = Message::StatusCallback;

// One text shared by a group of statuses. The follow-up is not stored here but comes from the
// table that holds the row, so moving a row to another table changes where its button leads. The
// vector means that the tables are built at program start, so another file's static initialisation
// must not count on them.
struct Row {
  const char* text_key;
  // Must agree with the text itself: with kNone the text is returned unformatted, so a placeholder
  // in it would reach the player as written.
  ErrorRule::Argument argument;
  // For stops at the first row that holds the status, so a status repeated further down or in a
  // later table has no effect there.
  std::vector<StatusCode> statuses;
};

// Searched first, with RETURN_TITLE as the follow-up. USER_FOOTBALLER_NOT_FOUND gets this far when
// the reply brought no squad; otherwise SpecialRule has answered it. Some statuses here are also
// in kSystemErrors, but the two lists are read separately and have to be kept up separately.
const Row kReturnTitle[] = {
    {"MSG_ERROR_03", kCode, {MAINTENANCE}},
    {"MSG_COMMON_D_BAN", kNone, {LOGIN_BLACKLIST}},
    {"MSG_ERROR_05", kCode, {OWNER_NOT_FOUND, USER_FOOTBALLER_NOT_FOUND, USER_CLUB_NOT_FOUND, GUILD_ITEM_NOT_FOUND}},
    {"MSG_ERROR_07", kCode, {NOT_ENOUGH_BONUS_POINT}},
    {"MSG_ERROR_10", kCode, {CANNOT_ABROAD_ON_DECK}},
    {"MSG_ERROR_94", kCode, {TERMINAL_CHANGE_BLACKLIST}},
    {"MSG_TIMEOUT_D_GIVEUP", kNone, {REQUEST_TOKEN_EXPIRED}},
    {"MSG_ERROR_126", kCode, {TERMINAL_CHANGE_UUID_IS_EQUAL}},
    {"MSG_COMMON_D_RECOVERY", kNone, {LOGIN_RESTRICTION}},
    {"MSG_ERROR_206",
     kCode,
     {ARENA_BASIC_REGULATION_VIOLATION, ARENA_RANKING_REGULATION_VIOLATION, ARENA_UNKNOWN_ERROR,
      ARENA_LEAGUE_TYPE_NOT_FOUND, ARENA_OPPONENT_CACHE_NOT_FOUND, ARENA_OPPONENT_NOT_FOUND,
      ARENA_LEAGUE_TYPE_NOT_MATCH, ARENA_RANKING_SCHEDULE_ID_NOT_MATCH, ARENA_OPPONENT_TYPE_NOT_MATCH,
      ARENA_GACHA_SCHEDULE_ID_INCORRECT, ARENA_GACHA_IS_MORE_THAN_ONCE_INCORRECT}},
    {"MSG_LOCALERROR_D_NOTHINGHTML", kCode, {NOTHING_JSON}},
    {"MSG_LOCALERROR_D_WRONGJSON", kCode, {WRONG_JSON}},
    {"MSG_LOCALERROR_D_NOTHINGSTATUSCODE", kCode, {NOTHING_STATUS_CODE}},
    {"MSG_LOCALERROR_DWRONGSTATUSCODE", kCode, {WRONG_STATUS_CODE}},
    {"MSG_LOCALERROR_D_NOTHINGSERVERTIME", kCode, {NOTHING_SERVER_TIME}},
    {"MSG_LOCALERROR_MWRONGSERVERTIME", kCode, {WRONG_SERVER_TIME}},
};

// Searched second, with RETURN_TOP_MENU. REQUIREMENTS_NOT_ACHIEVED and CUP_NOT_OPEN also appear in
// kModeLocks: a matching lock swaps their text but keeps this follow-up, so the player still goes
// to the top menu after reading it.
const Row kReturnTopMenu[] = {
    {"MSG_ERROR_08", kNone, {CAMPAIGN_EXPIRED}},
    {"MSG_ERROR_09",
     kCode,
     {TRANSACTION_NOT_FOUND, TRANSACTION_ALREADY_COMMITTED, INVALID_TRANSACTION_STATE, INVALID_TRANSACTION_PARAM,
      LIMIT_BONUS_POINT}},
    {"MSG_ERROR_81",
     kCode,
     {DAILY_TRAINING_NOT_FOUND, SHOP_CLOSE_TIME, OWN_TEACHER_ACTION, CANNOT_TRADE_ON_DECK, TRADE_STATE_IS_INVALID}},
    {"MSG_ERROR_20", kNone, {GACHA_EXPIRED}},
    {"MSG_ERROR_21", kNone, {GACHA_EXPIRED_RETRY}},
    {"MSG_ERROR_28", kCode, {CAREER_AREA_NOT_OPEN}},
    {"MSG_ERROR_29", kCode, {CAREER_LEAGUE_NOT_OPEN}},
    {"MSG_ERROR_01", kCode, {GACHA_BOX_NON_RESERT_ERROR}},
    {"MSG_ERROR_32", kCode, {GUILD_NOT_FOUND}},
    {"MSG_ERROR_39", kCode, {GUILD_INCONSISTENT}},
    {"MSG_ERROR_52", kNone, {CAREER_RAID_EXPIRED, CAREER_RAID_STAY_TIME_OVER}},
    {"MSG_ERROR_62", kCode, {REQUIREMENTS_NOT_ACHIEVED}},
    {"MSG_ERROR_70", kNone, {SHOP_EXPIRED}},
    {"MSG_ERROR_82", kNone, {EXCHANGE_EXPIRED}},
    {"MSG_CUPMENU_D_06", kNone, {CUP_SCHEDULE_NOT_FOUND, CUP_NOT_OPEN}},
    {"MSG_ERROR_85", kNone, {CUP_USER_NOT_JOINED}},
    {"MSG_ERROR_98", kCode, {LEVEL_INCONSISTENT, CHEER_TIME, GUILD_CUP_SCHEDULE_NOT_FOUND, MATCH_LOGIC_NOT_MATCH}},
    {"MSG_ERROR_101", kCode, {TEACHER_INCONSISTENT}},
    {"MSG_TRADE_D_TRADECANCELREPORT", kNone, {TRADE_IS_CANCELED_FROM_USER}},
    {"MSG_ERROR_114", kNone, {GUILD_CUP_RANKING_NOT_FOUND}},
    {"MSG_ERROR_116", kNone, {TRADE_IS_CANCELED_DEAD, TRADE_IS_ALREADY_COMPLETED}},
    {"MSG_CUPMENU_D_19", kNone, {NOT_PHASE_OPEN}},
    {"MSG_ERROR_127",
     kNone,
     {CLUB_EXP_UP_ITEM_TIME_OVER, FOOTBALLER_EXP_UP_ITEM_TIME_OVER, GUILD_POINT_UP_ITEM_TIME_OVER}},
    {"MSG_MASTER_CHECK_DAILY_TRAINING", kNone, {DAILY_TRAINING_MASTER_NOT_MATCH}},
    {"MSG_MASTER_CHECK_COACH", kNone, {COACH_MASTER_NOT_MATCH}},
    {"MSG_MASTER_CHECK_ABROAD", kNone, {ABROAD_MASTER_NOT_MATCH}},
    {"MSG_MASTER_CHECK_GACHA", kNone, {GACHA_MASTER_NOT_MATCH}},
    {"MSG_MASTER_CHECK_SHOP", kNone, {SHOP_MASTER_NOT_MATCH}},
    {"MSG_MASTER_CHECK_IAP_SHOP", kNone, {IAP_SHOP_MASTER_NOT_MATCH}},
    {"MSG_CUPTOP_D_02", kNone, {CUP_GAMES_OVER}},
    {"MSG_RE_LOGIN", kNone, {LOGIN_BONUS}},
    {"MSG_ERROR_200", kNone, {ARENA_MAINTENANCE}},
};

// Searched last, with NORMAL. A text is repeated where the argument or the follow-up differs:
// MSG_ERROR_13 gets the code for TRAINING_FOOTBALLER_MAX_LEVEL but nothing for
// USER_BOX_FOOTBALLER_MAX_LEVEL, and MSG_CUPTOP_D_02 leads to the top menu for CUP_GAMES_OVER but
// has NORMAL for GUILD_CUP_UPPER_LIMIT_TODAY_MATCH.
const Row kStay[] = {
    {"MSG_ERROR_13", kCode, {TRAINING_FOOTBALLER_MAX_LEVEL}},
    {"MSG_ERROR_13", kNone, {USER_BOX_FOOTBALLER_MAX_LEVEL}},
    {"MSG_SHOP_D_GAMEPOINTSHORT", kNone, {NOT_ENOUGH_GAME_POINT}},
    {"MSG_ERROR_14", kNone, {CANNOT_ABROAD_ON_TRADE}},
    {"MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2", kMissingTicketName, {NOT_ENOUGH_ABROAD_TICKET, NOT_ENOUGH_REVENGE_TICKET}},
    {"MSG_GACHA_D_CHECK02", kNone, {NOT_ENOUGH_MONEY}},
    {"MSG_COMMON_D_SHORTAGE_MEDAL", kNone, {NOT_ENOUGH_MEDAL}},
    {"MSG_ERROR_15", kNone, {GACHA_UPPER_LIMIT_LEVEL}},
    {"MSG_ERROR_16", kNone, {GACHA_UPPER_LIMIT_TIME_STEP}},
    {"MSG_GACHA_D_CHECK13", kNone, {GACHA_UPPER_LIMIT_TIME_RETRY}},
    {"MSG_ERROR_18", kNone, {GACHA_UPPER_LIMIT_NUMBER}},
    {"MSG_ERROR_19", kNone, {GACHA_UPPER_LIMIT_NUMBER_RETRY}},
    {"MSG_ERROR_22", kNone, {TOO_MANY_USER_FOOTBALLERS}},
    {"MSG_ERROR_23", kNone, {TOO_MANY_USER_STOCKS}},
    {"MSG_ERROR_24", kNone, {CANNOT_SEND_STOCK_ON_TRADE}},
    {"MSG_ERROR_25", kNone, {CANNOT_SEND_STOCK_ON_ABROAD}},
    {"MSG_ERROR_27", kNone, {CANNOT_SEND_USER_FOOTBALLER_ON_TRADE}},
    {"MSG_GAME_D_FINISHEVENT", kNone, {CAREER_EVENT_AREA_EXPIRED}},
    {"MSG_ERROR_30", kNone, {GUILD_NAME_OVERLAP}},
    {"MSG_GUILD_D_GUILDSCOUT7", kNone, {GUILD_ALREADY_BELONGS}},
    {"MSG_ERROR_33", kCode, {GUILD_NOT_BELONG}},
    {"MSG_ERROR_34", kNone, {REQUIREMENTS}},
    {"MSG_ERROR_35", kNone, {GUILD_ALREADY_INVITED}},
    {"MSG_ERROR_36", kNone, {GUILD_ALREADY_REQUEST}},
    {"MSG_ERROR_37", kNone, {GUILD_LIMIT_JOIN}},
    {"MSG_ERROR_38", kNone, {GUILD_LIMIT_REQUEST}},
    {"MSG_GUILD_D_CANNOTDISBAND", kNone, {LEAVE_IMPOSSIBLE}},
    {"MSG_ERROR_41", kNone, {NOT_ENOUGH_ITEM_COUNT}},
    {"MSG_GUILD_D_GUILDINFO17", kNone, {GUILD_LIMIT_SCOUT}},
    {"MSG_ERROR_43", kScoutLimit, {USER_LIMIT_SCOUT}},
    {"MSG_GUILD_D_GUILDSEARCH1", kCode, {USER_LIMIT_PROPOSE}},
    {"MSG_COMMON_D_FRIENDREQUEST07", kNone, {ALREADY_INVITING}},
    {"MSG_ERROR_46", kCode, {INCONSISTENT}},
    {"MSG_ERROR_47", kCode, {GIFT_NOT_FOUND}},
    {"MSG_ERROR_48", kNone, {TOO_MANY_ITEM_STACK}},
    {"MSG_ERROR_49", kCode, {ITEM_CANNOT_SELL}},
    {"MSG_ERROR_50", kNone, {ITEM_CANNOT_SELL_ON_TRADE}},
    {"MSG_ITEM_D_UPTIMERESET", kNone, {ITEM_NEED_NOT_BE_USED, REWRITING_TICKET}},
    {"MSG_ITEM_D_LIMITLEVELERROR", kNone, {LIMIT_LEVEL_USE_TICKET}},
    {"MSG_ERROR_59", kCode, {NOT_MATCH_RARITY, SKILL_POSITION_NOT_MATCH, SAME_LOGIC_SKILL_ID}},
    {"MSG_ITEM_D_NOPLAYER", kNone, {USE_ITEM_FOOTBALLER_NO_STATUS_BONUS}},
    {"MSG_ITEM_D_SAMESKILL", kNone, {LOWER_THAN_SKILL_LEVEL}},
    {"MSG_ERROR_61", kCode, {INVALID_SKILL_SLOT_STATE}},
    {"MSG_ERROR_63", kCode, {ALREADY_RECEIVED}},
    {"MSG_ERROR_64", kNone, {LIMIT_GAME_POINT}},
    {"MSG_ERROR_65", kNone, {ITEM_CANNOT_SELL_ON_DECK}},
    {"MSG_ERROR_66", kNone, {ITEM_CANNOT_SELL_ON_ABROAD}},
    {"MSG_ERROR_67", kNone, {ITEM_CANNOT_USE_ON_ABROAD}},
    {"MSG_ERROR_68", kNone, {ITEM_CANNOT_USE_ON_TRADE}},
    {"MSG_ERROR_69", kNone, {ITEM_CANNOT_USE_ON_CLUBHOUSE}},
    {"MSG_ERROR_71",
     kCode,
     {INVALID_PAYMENT_METHOD, TRADE_STATE_INVALID_USER, PRESENT_STATE_INVALID_USER, TRADE_SPECIALTY_NUMBER_NOT_MATCH,
      CANNOT_TRAINING_ON_ABROAD, CANNOT_TRAINING_ON_TRADE}},
    {"MSG_ERROR_72", kNone, {EXCHANGE_LIMIT}},
    {"MSG_ERROR_73", kNone, {LIMIT_ITEM_STACK}},
    {"MSG_USERBOX_D_WINDOW20", kNone, {CANNOT_ABSORB_ON_ABROAD}},
    {"MSG_ERROR_75", kNone, {CANNOT_ABSORB_ON_TRADE}},
    {"MSG_ERROR_76", kNone, {BUY_LIMIT}},
    {"MSG_ERROR_77", kNone, {LIMIT_LEVEL_BUY_ITEM}},
    {"MSG_ERROR_79", kNone, {LIMIT_FREE_MONEY, LIMIT_TOLL_MONEY}},
    {"MSG_ERROR_80", kNone, {LIMIT_MEDAL}},
    {"MSG_ERROR_83", kNone, {LIMIT_LEVEL_EXCHANGE}},
    {"MSG_CUPRECORD_D_01", kNone, {CUP_NOT_RECORD}},
    {"MSG_CUPSTATS_T_09", kNone, {CUP_NOT_STATS}},
    {"MSG_PHASEMENU_D_02", kNone, {CUP_AWARD_NOT_RECEIVED_JOIN}},
    {"MSG_COMMON_D_REGULATION", kNone, {CUP_REGULATION_VIOLATION}},
    {"MSG_ERROR_89",
     kCode,
     {NOT_IOS, NOT_ANDROID, PUBLISHER_NOT_MATCH, APP_STORE_RECEIPT_VERIFICATOIN_ERROR, ANDROID_VERIFICATION_ERROR,
      ALREADY_PURCHASED, PURCHASE_GOOGLE_ERROR, PURCHASE_SERVER_ERROR, ANDROID_VERIFICATION_PURCHASE_STATE_ERROR,
      ANDROID_VERIFICATION_SIGNATURE_ERROR, ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR,
      ANDROID_VERIFICATION_INAPP_RETRY_ERROR, ANDROID_VERIFICATION_INAPP_TOKEN_ERROR,
      ANDROID_VERIFICATION_INAPP_UNEXPECTED_ERROR}},
    {"MSG_ERC_D_CHECK07", kNone, {USER_PASSWORD_FORMAT_ERROR}},
    {"MSG_ERROR_91", kNone, {USER_PASSWORD_IS_EQUAL}},
    {"MSG_CHANGEUSERTERMINALERROR_D_004", kNone, {TERMINAL_CHANGE_USER_PASSWORD_NOT_SET}},
    {"MSG_CHANGEUSERTERMINALERROR_D_013", kNone, {TERMINAL_CHANGE_USER_PASSWORD_IS_NOT_CORRECT}},
    {"MSG_ERROR_95", kCode, {DIVISION_NOT_MATCH}},
    {"MSG_GUILDCUP_D_GUILDCUPBEFORE4", kNone, {GUILD_CUP_NOT_JOIN}},
    {"MSG_ERROR_97", kNone, {GUILD_CUP_NOT_OPEN}},
    {"MSG_GUILDCUP_D_GUILDCUPUSERMAIN3", kNone, {NOT_ENOUGH_GUILD_POINT}},
    {"MSG_CUPTOP_D_02", kNone, {GUILD_CUP_UPPER_LIMIT_TODAY_MATCH}},
    {"MSG_FOLLOWSEARCH_D_OVER", kNone, {MAX_STUDENTS}},
    {"MSG_FOLLOWSEARCH_D_WAIT", kNone, {EXCOMMUNICATION_TIME}},
    {"MSG_ERROR_104", kNone, {CUP_ENTRY_OUT_OF_PERIOD}},
    {"MSG_ERROR_105", kCode, {TRADE_IS_ALREADY_OPEN}},
    {"MSG_ERROR_106", kCode, {TRADE_BLACKLIST_USER_FROM}},
    {"MSG_ERROR_107", kNone, {TRADE_BLACKLIST_USER_TO}},
    {"MSG_TRADE_D_IMPOSSIBLE01", kNone, {CANNOT_TRADE_FOOTBALLER, NOT_OPEN_TRADE_SPECIALTY, NOT_OPEN_TRADE_RARITY}},
    {"MSG_TRADE_D_IMPOSSIBLE02", kNone, {CANNOT_TRADE_ON_ABROAD}},
    {"MSG_ERROR_110", kNone, {CANNOT_TRADE_ITEM}},
    {"MSG_TRADE_D_TRADETICKETSHORTAGE", kTradeTicketName, {NOT_ENOUGH_TRADE_TICKET}},
    {"MSG_CHANGEUSERTERMINALERROR_D_002", kNone, {PRESENT_BLACKLIST_USER_FROM, TERMINAL_CHANGE_DISABLED}},
    {"MSG_ERROR_113", kNone, {PRESENT_BLACKLIST_USER_TO}},
    {"MSG_CHANGEUSERTERMINALERROR_D_005", kNone, {TERMINAL_CHANGE_PASSWORD_ERROR_COUNT}},
    {"MSG_GUILDCUP_D_GUILDCUPUSERMAIN4", kNone, {GUILD_CUP_NOT_USE_REVENGE_TICKET}},
    {"MSG_ERROR_115", kNone, {TRADE_IS_ANOTHER_PROPOSE}},
    {"MSG_ERROR_117", kNone, {GUILD_CUP_NOT_WITHDRAW}},
    {"MSG_CUPTOP_D_NO_MATCHING", kNone, {CUP_BYE_PER_NOT_MATCH}},
    {"MSG_ERROR_118", kNone, {CANNOT_TEAM_SAVE_ON_ABROAD}},
    {"MSG_ERROR_119", kNone, {CANNOT_TEAM_SAVE_ON_TRADE}},
    {"MSG_ERROR_120", kNone, {CANNOT_TEAM_SAVE_ON_CLUBHOUSE}},
    {"MSG_ERROR_121", kNone, {CANNOT_ABROAD_ON_ABROAD}},
    {"MSG_ERROR_123", kNone, {REQUEST_TIMEOUT}},
    {"MSG_ERROR_125", kNone, {TRADE_ALREADY_OTHER_FRIEND}},
    {"MSG_ERROR_LIMITGUILDPOINT", kCode, {LIMIT_GUILD_POINT}},
    {"MSG_ERROR_133", kNone, {LIMIT_GAME_POINT_MEDAL}},
    {"MSG_ERROR_CANNOT_SELL_ON_PROTECT", kNone, {ITEM_CANNOT_SELL_ON_PROTECT}},
    {"MSG_ERROR_CANNOT_TRADE_ON_PROTECT", kNone, {CANNOT_TRADE_ON_PROTECT}},
    {"MSG_ERROR_246", kNone, {LIMIT_OVER_AWAKE_LEVEL}},
    {"MSG_ERROR_247", kNone, {NOT_ENOUGH_AWAKE_POINT}},
    {"MSG_ERROR_248", kNone, {NOT_ENOUGH_LIMIT_BREAK}},
    {"MSG_ERROR_249", kNone, {AD_UNDEFINED_TYPE}},
    {"MSG_ERROR_250", kNone, {AD_NOT_OPEN_TYPE}},
    {"MSG_ERROR_251", kNone, {AD_REWARD_UPPER_REMIT}},
    {"MSG_ERROR_252", kNone, {AD_NOT_COOL_TIME}},
    {"MSG_ERROR_253", kNone, {AD_REMAIN_DAILY_TRAINING}},
    {"MSG_ERROR_254", kNone, {AD_ABROAD_NO_PLAYER}},
    {"MSG_ERROR_255", kNone, {INDUCTION_MEASURES_DEFECTIVE_INPUT_DATA}},
    {"MSG_ERROR_256", kNone, {INDUCTION_MEASURES_EXCLUDED_USERS}},
    {"MSG_ERROR_203", kNone, {ARENA_UPDATED_USER_TEAM_SHADOW}},
    {"MSG_ERROR_207", kNone, {ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE}},
    {"MSG_ERROR_214", kNone, {ARENA_GACHA_SCHEDULE_ID_NOT_MATCH}},
    {"MSG_ERROR_217", kNone, {ARENA_GACHA_EXPIRED}},
};

// Pairs the tables with their follow-ups, in search order. The spans point at the arrays above and
// take their lengths from them, so a new row needs no change here, while a new table is ignored
// until it is added.
const std::pair<FollowUp, std::span<const Row>> kTables[] = {
    {FollowUp::RETURN_TITLE, kReturnTitle}, {FollowUp::RETURN_TOP_MENU, kReturnTopMenu}, {FollowUp::NORMAL, kStay}};

// These statuses get an empty rule, whose null text_key means that no dialog opens. They have no
// row in the tables above, so one that is dropped from this list without getting a row would meet
// the fallback in For and send the player to the title.
constexpr StatusCode kWithoutDialog[] = {DAILY_TRAINING_CHANGE_DATE,           CANNOT_SEND_STOCK_ON_DECK,
                                         TERMINAL_CHANGE_UUID_ALREADY_EXIST,   TERMINAL_CHANGE_USER_BANNED,
                                         TERMINAL_CHANGE_USER_PASSWORD_BANNED, TERMINAL_CHANGE_LIMIT_UUID,
                                         TERMINAL_CHANGE_LIMIT_INVITATION,     FILTER_RESULT_NOT_FOUND};

// Read by IsSystemError; For does not look here and still has an answer for these. UNKNOWN_ERROR,
// SESSION_ERROR, INVALID_REQUEST_PARAMETER and INVALID_REQUEST_KEY have no row, so For gives them
// its fallback, MSG_ERROR_01.
constexpr StatusCode kSystemErrors[] = {UNKNOWN_ERROR,       SESSION_ERROR,        INVALID_REQUEST_PARAMETER,
                                        INVALID_REQUEST_KEY, MAINTENANCE,          CLIENT_VERSION_ERROR,
                                        LOGIN_BLACKLIST,     REQUEST_TOKEN_EXPIRED};

// For these a missing user is the player's own club, not somebody else's.
constexpr Command kAboutOwnClub[] = {Command::Login, Command::GetUser, Command::GetUserTeam,
                                     Command::GetUserCareerRaidResults};

// The server refuses what plays a mode to a club below the level that opens it: the player is told what opens it, as
// the mode's locked entry tells him, not of a reward or a leader's right (the game's own lock can lag behind, as when
// the club's level was lowered meanwhile). These commands give the code for the lock alone, but where a code also
// means something else (a cup that is not being played) the lock is told only when the club that the refusal brought
// is below the mode's level.
struct ModeLock {
  // Must be a status with a row in the tables above, because For looks at the locks after it has
  // found a row. A status that SpecialRule answers, or that no table lists, never reaches them.
  StatusCode status;
  UnlockContentStageManager::UnlockStage stage;
  std::vector<Command> commands;
  // When set, a refusal that brought no club record keeps its row's text, since there is no level
  // to compare.
  bool only_when_below = false;
};

// No two entries share both a status and a command. For relies on that: it does not stop at the
// first match, so a later entry would overwrite the stage of an earlier one. For example,
// REQUIREMENTS_NOT_ACHIEVED from UseAbroadTicket passes over the first entry, which does not list
// that command, and takes STAGE_3 from the second.
const ModeLock kModeLocks[] = {
    {REQUIREMENTS_NOT_ACHIEVED,
     UnlockContentStageManager::UnlockStage::STAGE_4,
     {Command::GetArenaMatchOpponents, Command::GetArenaPracticeMatchOpponents, Command::SelectArenaMatchOpponent,
      Command::StartArenaLeagueMatch, Command::PlayArenaGacha}},
    {REQUIREMENTS_NOT_ACHIEVED, UnlockContentStageManager::UnlockStage::STAGE_3, {Command::UseAbroadTicket}},
    {REQUIREMENTS,
     UnlockContentStageManager::UnlockStage::STAGE_5,
     {Command::GuildSignUp, Command::ProposeGuildJoins, Command::GuildScoutConditionSetting,
      Command::AcceptGuildScoutProposals}},
    {CUP_NOT_OPEN,
     UnlockContentStageManager::UnlockStage::FINAL,
     {Command::SaveUserTeam, Command::GetCupMatchOpponent},
     true},
};

// Holds the answers that a table row cannot give: those that depend on the command or the squad,
// those with a follow-up outside the tables, and those without a dialog. nullopt sends For on to
// the tables, whereas an empty ErrorRule is a real answer and ends the search.
std::optional<ErrorRule> SpecialRule(StatusCode status, Command command, bool squad_came) {
  switch (status) {
    case USER_FOOTBALLER_NOT_FOUND:
      // A footballer that another club took in a trade while the screen still showed him: the reply has brought the
      // squad as it is, so the club's data is whole and the screens are built again from it at home.
      if (squad_came) return ErrorRule{"MSG_ERROR_FOOTBALLER_GONE", kNone, FollowUp::RETURN_TOP_MENU};
      // Leaves the status to its row in kReturnTitle, which shows MSG_ERROR_05 with the code and
      // returns to the title.
      return std::nullopt;
    // GO_TO_STORE here and UNION_CUP_USER_MENU below are not among the follow-ups of kTables, so
    // these two fixed answers cannot be plain rows.
    case CLIENT_VERSION_ERROR:
      return ErrorRule{"MSG_ERROR_04", kCode, FollowUp::GO_TO_STORE};
    case GUILD_CUP_DAY_NOT_MATCH:
      return ErrorRule{"MSG_GUILDCUP_D_INTERVAL", kNextGuildCupDay, FollowUp::UNION_CUP_USER_MENU};
    case USER_NOT_FOUND:
      if (std::ranges::count(kAboutOwnClub, command) > 0)
        return ErrorRule{"MSG_ERROR_05", kCode, FollowUp::RETURN_TITLE};
      // Another club that cannot be found leaves the player where he is. The false sets is_sound,
      // which stays true in the other rules built here.
      return ErrorRule{"MSG_COMMON_D_FRIENDREQUEST11", kNone, FollowUp::NORMAL, false};
    case USER_ITEM_NOT_FOUND:
      // A missing item while saving the user leads to the title; for other commands the player
      // stays on the screen and reads a different text.
      if (command == Command::SaveUser) return ErrorRule{"MSG_ERROR_10", kCode, FollowUp::RETURN_TITLE};
      return ErrorRule{"MSG_ERROR_11", kCode, FollowUp::NORMAL};
    case ARENA_RANKING_MATCH_EXPIRED:
      if (command == Command::SaveArenaLeagueMatch) return ErrorRule{};
      return ErrorRule{"MSG_ERROR_202", kNone, FollowUp::NORMAL};
    default:
      // Runs before For reaches the tables, so a status in this list stays without a dialog even
      // if a row names it too.
      if (std::ranges::count(kWithoutDialog, status) > 0) return ErrorRule{};
      return std::nullopt;
  }
}

// Loads the item table first if it is empty, because the lookup reads from what is loaded. An item
// that is not found gives an empty name, so the sentence appears with a gap where the name
// belongs.
std::string TradeTicketName() {
  ItemDataManager::LoadIfEmpty(-1);
  const auto item = ItemDataManager::Get(Message::TRADE_TICKET_ITEM_ID);
  return item ? item->name : std::string();
}

// The text names the ticket, as the rematch and study screens that share it do.
std::string MissingTicketName(StatusCode status) {
  ItemDataManager::LoadIfEmpty(-1);
  // NOT_ENOUGH_REVENGE_TICKET takes its category from a game constant; NOT_ENOUGH_ABROAD_TICKET,
  // the other status of the row that uses this, takes STUDENT_TICKET. A status newly added to that
  // row would also be named as the student ticket until it gets a case here.
  const auto category =
      status == NOT_ENOUGH_REVENGE_TICKET
          ? static_cast<ItemCategoryId>(GameConstantDataManager::Get("HEAL_ITEM_CATEGORY_REVENGE_TICKET")->intValue)
          : ItemCategoryId::STUDENT_TICKET;
  const auto item = ItemDataManager::GetItemFromCategoryID(category, 0);
  return item ? item->name : std::string();
}

// Hands the hook the whole text, placeholder included, and returns what it answers, whereas the
// code, the scout limit and the ticket names are put in by StringFormat.
std::string WithNextGuildCupDay(const std::string& format) { return GameHooks::NextUnionCupDayText::Ask(format); }

}  // namespace

// Gives a rule for every status, so the caller needs no check for a missing one. For example,
// CUP_NOT_OPEN from SaveUserTeam finds the row with MSG_CUPMENU_D_06. If the reply brought a club
// below FINAL, the text becomes MSG_COMMON_D_LOCKED and locked_stage is set to FINAL; with no
// club, or one at that level, the row's text stays. The follow-up is RETURN_TOP_MENU either way.
ErrorRule ErrorRule::For(StatusCode status, Command command, bool squad_came, const UserData* club) {
  if (const std::optional<ErrorRule> special = SpecialRule(status, command, squad_came)) return *special;
  for (const auto& [follow_up, rows] : kTables) {
    for (const Row& row : rows) {
      if (std::ranges::count(row.statuses, status) == 0) continue;
      ErrorRule rule{row.text_key, row.argument, follow_up};
      for (const ModeLock& lock : kModeLocks) {
        if (lock.status != status || std::ranges::count(lock.commands, command) == 0) continue;
        // The null test has to come before the club is dereferenced for IsBelow.
        if (lock.only_when_below && (!club || !UnlockContentStageManager::IsBelow(lock.stage, *club))) continue;
        // These three change together: Text reads locked_stage when the argument is
        // kUnlockCondition, and the row's old argument would not belong to the new text. follow_up
        // keeps the value of the table.
        rule.text_key = "MSG_COMMON_D_LOCKED";
        rule.argument = kUnlockCondition;
        rule.locked_stage = static_cast<int>(lock.stage);
      }
      return rule;
    }
  }
  // Reached by a status with neither a special case nor a row. The text carries the code, which is
  // then what tells one such failure from another.
  return {"MSG_ERROR_01", kCode, FollowUp::RETURN_TITLE};
}

bool ErrorRule::IsSystemError(StatusCode status) { return std::ranges::count(kSystemErrors, status) > 0; }

// Expects the status that For was given, since the code and the missing ticket's name are taken
// from it. The text is looked up before the argument is considered, so call this for rules whose
// text_key is set.
std::string ErrorRule::Text(StatusCode status) const {
  const std::string text = TextDataManager::Change(text_key);
  switch (argument) {
    case kNone:
      break;
    case kCode:
      return Utility::StringFormat(text, static_cast<int>(status));
    case kScoutLimit:
      return Utility::StringFormat(text, GameConstantDataManager::Get("MAX_GUILD_USER_SCOUT")->intValue);
    case kTradeTicketName:
      return Utility::StringFormat(text, TradeTicketName());
    case kMissingTicketName:
      return Utility::StringFormat(text, MissingTicketName(status));
    case kNextGuildCupDay:
      return WithNextGuildCupDay(text);
    case kUnlockCondition:
      // The stage's own condition text replaces the looked-up one entirely; MSG_COMMON_D_LOCKED
      // itself is shown when the stage has none. The stage is rebuilt from the int that For
      // stored.
      return UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage{locked_stage})
          .value_or(text);
  }
  return text;
}

}  // namespace Network
