/*
 * Holds the arena's shared entry points and helpers: the checks and requests that come before each
 * arena screen, and small calculations on opponents, awards, dates and field effects. An entry
 * point usually refuses to run while the messenger is busy, sends a request, and changes the scene
 * from the success callback, so the next screen finds its data already stored in ArenaDataManager
 * or its messenger. A match goes from EntryArenaMatch through a confirmation to
 * ExtractArenaMatchOpponents, then to the opponent list or directly to SceneChangeMatch. The
 * helpers further down change no arena state and mostly answer missing data with an empty value.
 */
#include "modes/arena/arena_utility.h"

#include <algorithm>
#include <string>
#include <utility>

#include "api/message.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/text_data.h"
#include "match/session/match_scene_data.h"
#include "model/formation.h"
#include "model/opponent_data.h"
#include "model/pc_footballer_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_messages.h"
#include "ui/dialog_manager.h"

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;
using Network::Message;
using Network::StatusCode;

Ref<ArenaDataManager> Arena() { return ArenaDataManager::Instance(); }
Messenger& Messages() { return Arena()->mMessenger; }

void Go(SceneName scene) { SceneChanger::Instance()->SceneChange(scene, true); }

// The row is used without a test, so the name must be present in the constants table.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

// The arena's screens read these tables; each is loaded from the device when it is not set up yet.
constexpr const char* kArenaTables[] = {"game_constants",
                                        "text_resources",
                                        "items",
                                        "nicknames",
                                        "tutorials",
                                        "simple_tutorials",
                                        "arena_classes",
                                        "arena_class_awards",
                                        "arena_npc_clubs",
                                        "arena_formation_layouts",
                                        "arena_ranking_schedules",
                                        "arena_ranking_awards",
                                        "arena_banner_types",
                                        "field_effects",
                                        "field_effect_conditions"};

void LoadArenaTables() {
  for (const char* name : kArenaTables) {
    // A name without a registered manager is skipped, and a table that is already set up is not
    // loaded a second time, which makes repeated calls cheap.
    DataBase::IManagerBase* table = DataBase::IManagerBase::Find(name);
    if (table && !table->IsReady()) table->Load();
  }
}

// The award items of a class's award rows, in the table's order.
std::vector<AwardItem> AwardItemsOf(const ArenaClassesDataManager::Awards& rows) {
  std::vector<AwardItem> items;
  for (const auto& row : rows)
    if (const auto item = ArenaClassAwardsDataManager::GetAwardItem(row.get())) items.push_back(*item);
  return items;
}

// The first title goes to the front, in the place of the first award.
void TitleFirst(std::vector<AwardItem>& items) {
  // This is a swap and not a shift, so one other award changes its position: item A, item B, title
  // becomes title, item B, item A. A list without a title, or with one already in front, is left
  // alone.
  const auto title = std::ranges::find(items, Constant("TARGET_TYPE_TITLE"), &AwardItem::target_type);
  if (title != items.end() && title != items.begin()) std::iter_swap(items.begin(), title);
}

void ExtractArenaMatchOpponents(ArenaType type) {
  const auto arena = Arena();
  // The class row and the ranking id below come from the arena info, so nothing can start without
  // it.
  if (!arena->HasArenaInfo()) return;
  if (type == ArenaType::Practice) {
    // Practice has its own search. Passing false makes it a new one, without the remembered
    // search.
    ArenaUtility::SceneChangePracticeMatchOpponents(false);
    return;
  }
  if (type == ArenaType::Promotion) {
    const auto row = arena->GetArenaClassData();
    if (!row) return;
    // A promotion match has no list to choose from: the class row names its opponent, so the match
    // scene follows directly. If the row or the opponent cannot be found, the player stays on the
    // current screen.
    const auto opponent = ArenaClassesDataManager::GetOpponent(row, ArenaClassesDataManager::ArenaNpcType::Promotion,
                                                               row->promotion_opponent_id);
    if (opponent) ArenaUtility::SceneChangeMatch(opponent, ArenaType::Promotion);
    return;
  }
  const int league_type = type == ArenaType::Ranking ? static_cast<int>(ArenaType::Ranking) : static_cast<int>(type);
  // The ranking id goes along for ranking matches; other types send 0.
  const int ranking_id = type == ArenaType::Ranking ? arena->mResponseArenaInfo->m_CurrentRankingId : 0;
  Messages().GetArenaMatchOpponents(league_type, ranking_id, [](Message& message) {
    if (message.mIsSuccess) Go(SceneName::ARENA_OPPONENT_LIST);
  });
}

}  // namespace

void ArenaUtility::SceneChangeArenaLeague() {
  if (Messages().IsConnect()) return;
  const auto arena = Arena();
  // Going back to the league ends a practice search, so the remembered one is dropped before the
  // info is requested.
  arena->ClearPracticeMatchOpponentsHistory();
  arena->GetArenaInfo([](Message& message) {
    if (!message.mIsSuccess) return;
    // The tables have to be ready before any of the scenes below opens, and this point is passed
    // on the way to all three.
    LoadArenaTables();
    const auto arena = Arena();
    if (!arena->HasArenaInfo()) return;
    // A chosen but unplayed match is resumed, and drawn opponents are offered again.
    if (arena->HasCachedSelectedOpponent()) {
      SceneChangeMatch(arena->mCachedSelectedOpponent()->opponent,
                       ArenaDataManager::CastArenaMatchType(arena->GetCachedLeagueType()));
    } else if (arena->HasCachedOpponentList()) {
      Go(SceneName::ARENA_OPPONENT_LIST);
    } else {
      Go(SceneName::ARENA_LEAGUE);
    }
  });
}

void ArenaUtility::SceneChangeArenaRanking() {
  if (Messages().IsConnect()) return;
  Messages().GetArenaRanking([](Message& message) {
    // Success alone is not enough, since the ranking screen needs the data itself; without it the
    // player stays where they are.
    if (message.mIsSuccess && Arena()->HasArenaRankingData()) Go(SceneName::ARENA_RANKING);
  });
}

void ArenaUtility::SceneChangeArenaScout() {
  Messenger& messenger = Messages();
  const auto arena = Arena();
  if (messenger.IsConnect() || !arena->HasArenaInfo()) return;
  // Stored before the request because ArenaScoutScene later draws with the id kept here and not
  // with the one in the arena info.
  messenger.m_arenaScoutScheduleId = arena->mResponseArenaInfo->m_ArenaGachaSheduleId;
  messenger.GetArenaGachaInfo(
      messenger.m_arenaScoutScheduleId,
      [](Message& message) {
        if (message.mIsSuccess) Go(SceneName::ARENA_SCOUT);
      },
      [](Message& message) {
        // Other failures leave the player on the current screen. A mismatch may still lead on,
        // because the reply can bring the lottery that has replaced the requested one.
        if (message.mStatusCode != StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH) return;
        Messenger& messenger = Messages();
        // The server names the schedule now in force with the lottery it sends; without it the entry stays put.
        if (!messenger.mGachaInfoData || messenger.mGachaInfoData->mGachaScheduleId <= 0) return;
        messenger.m_arenaScoutScheduleId = messenger.mGachaInfoData->mGachaScheduleId;
        // The scene opens from the callback of the read mark, whatever outcome that callback is
        // given. By then mGachaInfoData and the schedule id belong to the same lottery, which the
        // scene's init relies on.
        messenger.SaveArenaInfoAlreadyRead(
            static_cast<int>(Network::MessageSaveArenaInfoAlreadyRead::AlreadyReadType::ArenaScoutInfo),
            messenger.m_arenaScoutScheduleId, [](Message&) { Go(SceneName::ARENA_SCOUT); });
      });
}

void ArenaUtility::SceneChangeArenaMatchHistories() {
  if (Messages().IsConnect()) return;
  Messages().GetArenaMatchResultHistories(
      [](Message& message) {
        if (message.mIsSuccess) Go(SceneName::ARENA_MATCH_HISTORY);
      },
      nullptr);
}

void ArenaUtility::SceneChangePracticeMatchOpponents(bool use_history) {
  const auto arena = Arena();
  if (Messages().IsConnect() || !arena->HasArenaInfo()) return;
  // The list repeats the remembered search only when there is one to repeat.
  if (use_history && arena->mPracticeMatchOpponentsHistory) {
    Go(SceneName::ARENA_OPPONENT_LIST);
    return;
  }
  arena->ClearPracticeMatchOpponentsHistory();
  const auto& info = *arena->mResponseArenaInfo;
  // The running ranking is preferred, then the coming one. A current id of 0 and a next id of 7
  // search under ranking 7; when both are below 1 the result is 0.
  const int ranking_id = info.m_CurrentRankingId >= 1 ? info.m_CurrentRankingId
                         : info.m_NextRankingId >= 1  ? info.m_NextRankingId
                                                      : 0;
  if (ranking_id == 0) {
    // No season to take the rules from: the list opens empty and offers the search by limits.
    auto cached = std::make_shared<CachedOpponentData>();
    // The list screen reads its match type from the cached data, so an entry without opponents is
    // stored to tell it that this is practice.
    cached->league_type = static_cast<int>(ArenaType::Practice);
    arena->SetCachedOpponentData(std::move(cached));
    Go(SceneName::ARENA_OPPONENT_LIST);
    return;
  }
  CallGetArenaPracticeMatchOpponents(ranking_id, [] {
    Arena()->ClearPracticeMatchOpponentsHistory();
    Go(SceneName::ARENA_OPPONENT_LIST);
  });
}

void ArenaUtility::EntryArenaMatch(ArenaMatchType type) {
  if (DialogManager::GetInstance()->IsExistDialogAll() || Messages().IsConnect()) return;
  // Recorded before the ticket check and the dialogs, so the type is already set even when the
  // player then declines.
  GameStateManager::mArenaMatchType = type;
  const auto arena = Arena();
  const auto dialogs = DialogManager::GetInstance();
  // Checked ahead of every dialog, so the player is not asked to confirm a match that cannot be
  // paid for.
  if (!arena->HasRequiredArenaTicket(type)) {
    dialogs->CallAppliDialogBase(TextDataManager::Change("MSG_ARENA_D_NOT_ENOUGH_TICKETS"), BaseDialog::ButtonType::Ok,
                                 nullptr);
    return;
  }
  // Separates matches that cost tickets from free ones. League and ranking matches with a cost get
  // the dialog made for them; with a cost of 0 they fall through to the plain yes/no question
  // below.
  const bool costs = arena->GetRequiredArenaTicket(type) > 0;
  if ((type == ArenaType::League || type == ArenaType::Ranking) && costs) {
    dialogs->CallArenaMatchConfirmDialog(type, [type](Ref<Dialog>, int result) {
      if (result == 1) ExtractArenaMatchOpponents(type);
    });
    return;
  }
  // Practice starts without a question once the ticket check has passed.
  if (type == ArenaType::Practice) {
    ExtractArenaMatchOpponents(type);
    return;
  }
  const char* key = type == ArenaType::Promotion ? "MSG_ARENA_D_PROMOTION_MATCH_START"
                    : type == ArenaType::Ranking ? "MSG_ARENA_D_RANKING_MATCH_START"
                                                 : "MSG_ARENA_D_LEAGUE_MATCH_START";
  dialogs->CallAppliDialogBase(
      TextDataManager::Change(key), BaseDialog::ButtonType::YesNo,
      [type](Ref<Dialog>, int result) {
        if (IsYes(result)) ExtractArenaMatchOpponents(type);
      },
      true, TextDataManager::Change("MSG_COMMON_B_YES"), false, platform::TextAlign::Top);
}

void ArenaUtility::SceneChangeMatch(const std::shared_ptr<Opponent>& opponent, ArenaMatchType type) {
  // A refused opponent stops the method before any shared state is touched, so the earlier match
  // type and opponent stay as they were.
  if (!ArenaDataManager::IsEnableOpponent(opponent.get())) return;
  GameStateManager::mArenaMatchType = type;
  // The match scene takes no arguments, so the opponent and its user are left in shared objects
  // before the change is requested.
  Arena()->SetOpponent(opponent);
  MatchSceneData::GetInstance()->m_OpponentOtherUser = opponent->other_user;
  Go(SceneName::MATCH);
  GameStateManager::mGameMode = GameStateManager::GameMode::Arena;
}

void ArenaUtility::CallGetArenaPracticeMatchOpponents(int ranking_id, std::function<void()> action) {
  // A search takes its rules either from a ranking or from three maxima. This form sends the
  // ranking with zero maxima; the SearchValues form sends the maxima with ranking 0.
  CallGetArenaPracticeMatchOpponents(ranking_id, 0, 0, 0, std::move(action));
}

void ArenaUtility::CallGetArenaPracticeMatchOpponents(const SearchValues& values, std::function<void()> action) {
  CallGetArenaPracticeMatchOpponents(0, values.mMaxRarity, values.mMaxTotalRarity, values.mMaxTotalWeight,
                                     std::move(action));
}

void ArenaUtility::CallGetArenaPracticeMatchOpponents(int ranking_id, int max_rarity, int max_total_rarity,
                                                      int max_total_weight, std::function<void()> action) {
  Messages().GetArenaPracticeMatchOpponents(ranking_id, max_rarity, max_total_rarity, max_total_weight,
                                            [action = std::move(action)](Message& message) {
                                              // The action is run on success alone, so a caller
                                              // that changes the scene in it stays put after a
                                              // failure. An empty action is accepted.
                                              if (message.mIsSuccess && action) action();
                                            });
}

void ArenaUtility::ShowLeagueRewardDialog(std::function<void(int)> callback) {
  int highest = 0;
  // The highest level is found by scanning the rows, so the table's order does not matter. An
  // empty table leaves 0, and the method ends without a dialog.
  for (const auto& row : ArenaClassesDataManager::AllData()) highest = std::max(highest, row->level);
  if (highest < 1) return;
  // The list starts at the lowest level flagged as top. With levels 1 to 7 and flags on 5 and 6,
  // top becomes 5 and classes 5 to 1 are listed; without a flag it starts at 7.
  int top = highest;
  for (int level = 1; level <= highest; ++level) {
    const auto row = ArenaClassesDataManager::GetDataByLevel(level);
    if (row && row->top_level_flag >= 1) {
      top = level;
      break;
    }
  }
  std::vector<std::vector<AwardItem>> join, promotion;
  for (int level = top; level >= 1; --level) {
    // Levels have to be continuous from top down to 1. One missing row means that no dialog opens
    // and the callback is not called.
    if (!ArenaClassesDataManager::GetDataByLevel(level)) return;
    // Both lists grow by one entry per level, so the same index means the same class in each, with
    // the top class at 0. A class without awards still adds an empty entry, which keeps them
    // aligned.
    join.push_back(AwardItemsOf(ArenaClassesDataManager::GetArenaClassPlayAwards(level)));
    std::vector<AwardItem> promoted = AwardItemsOf(ArenaClassesDataManager::GetArenaClassPromotionAwards(level));
    TitleFirst(promoted);
    promotion.push_back(std::move(promoted));
  }
  DialogManager::GetInstance()->CallArenaLeagueAwardListDialog(
      join, promotion, [callback = std::move(callback)](Ref<Dialog>, int result) {
        if (callback) callback(result);
      });
}

void ArenaUtility::ShowRankingRewardDialog(int schedule_id, std::function<void(int)> callback) {
  // The dialog works from the schedule id alone, and the wrapper hides the dialog argument from
  // the caller and accepts an empty callback.
  DialogManager::GetInstance()->CallArenaRankingAwardListDialog(
      schedule_id, [callback = std::move(callback)](Ref<Dialog>, int result) {
        if (callback) callback(result);
      });
}

// --- Helpers.

std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>> ArenaUtility::GetStarterFootballerList(
    const Opponent* opponent) {
  // The answer is a complete line-up or nothing: one id without a matching footballer gives
  // nullopt, so callers do not add up a partial team.
  if (!opponent || !opponent->user_team || opponent->user_footballers.empty()) return std::nullopt;
  const TeamData& team = *opponent->user_team;
  const auto find = [&](int64_t id) -> std::shared_ptr<OwnedFootballerData> {
    // Null entries in the opponent's list are passed over before their id is read.
    const auto found = std::ranges::find_if(opponent->user_footballers,
                                            [&](const auto& footballer) { return footballer && footballer->id == id; });
    return found == opponent->user_footballers.end() ? nullptr : *found;
  };
  std::vector<std::shared_ptr<OwnedFootballerData>> starters;
  auto keeper = find(team.goalKeeper);
  if (!keeper) return std::nullopt;
  // The goalkeeper comes first and the field players follow in the team's own order, so positions
  // in the result can be relied on.
  starters.push_back(std::move(keeper));
  for (const int64_t id : team.fieldPlayers) {
    auto footballer = find(id);
    if (!footballer) return std::nullopt;
    starters.push_back(std::move(footballer));
  }
  return starters;
}

int ArenaUtility::GetStarterTotalCost(const Opponent* opponent) {
  const auto starters = GetStarterFootballerList(opponent);
  // An incomplete line-up is passed on as null, which GetTotalCost turns into 0.
  return GetTotalCost(starters ? &*starters : nullptr);
}

int ArenaUtility::GetTotalCost(const std::vector<std::shared_ptr<OwnedFootballerData>>* footballers) {
  if (!footballers) return 0;
  int total = 0;
  for (const auto& footballer : *footballers) {
    if (!footballer) continue;
    // A footballer's cost is the id of their rarity, so rarity ids 3, 4 and 5 add up to 12.
    const auto rarity = footballer->commonData ? RarityDataManager::Get(footballer->commonData->rarity_id) : nullptr;
    // An unknown rarity makes the whole total 0 instead of a sum that is too low. An empty slot,
    // by contrast, is skipped above and costs nothing.
    if (!rarity) return 0;
    total += rarity->id;
  }
  return total;
}

int ArenaUtility::GetTotalWeight(const std::vector<std::shared_ptr<OwnedFootballerData>>* footballers) {
  if (!footballers) return 0;
  int total = 0;
  for (const auto& footballer : *footballers)
    if (footballer && footballer->commonData) total += footballer->commonData->weight;
  return total;
}

std::string ArenaUtility::GetFormationName(const TeamData* team) {
  if (!team) return {};
  // Formation ids count from 1 and the names from 0, so id 1 reads index 0. An id outside the list
  // gives an empty string, without the surrounding text.
  const int index = team->formation_id - 1;
  if (index < 0 || index >= std::ssize(Formation::mNames)) return {};
  // The names are read in when a formation is first shown; before that the table has them.
  std::string name = Formation::mNames[index];
  if (name.empty()) {
    // The table is searched by the id itself and not by the shifted index.
    const auto row = FormationDataManager::Get(team->formation_id);
    if (row) name = row->name;
  }
  return Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_B_NOW_FORMATION"), name);
}

std::string ArenaUtility::GetFormationName(const Opponent* opponent) {
  return opponent ? GetFormationName(opponent->user_team.get()) : std::string();
}

ArenaUtility::AwardItemTargetType ArenaUtility::GetAwardItemTargetType(const AwardItem* item) {
  // None doubles as the answer for a missing item and for a target type that matches no constant,
  // so the IsAwardItem tests below return false for both.
  if (!item) return AwardItemTargetType::None;
  const std::pair<const char*, AwardItemTargetType> kinds[] = {
      {"TARGET_TYPE_PC_FOOTBALLER", AwardItemTargetType::PC_FOOTBALLER},
      {"TARGET_TYPE_ITEM", AwardItemTargetType::ITEM},
      {"TARGET_TYPE_MAX_FOOTBALLER", AwardItemTargetType::MAX_FOOTBALLER},
      {"TARGET_TYPE_TITLE", AwardItemTargetType::TITLE},
      {"TARGET_TYPE_FORMATION", AwardItemTargetType::FORMATION}};
  // The numbers behind the kinds come from the constants table, so the item's type is compared
  // with the values looked up there and the first match wins.
  for (const auto& [constant, kind] : kinds)
    if (item->target_type == Constant(constant)) return kind;
  return AwardItemTargetType::None;
}

bool ArenaUtility::IsAwardItemPcFootballer(const AwardItem* item) {
  return GetAwardItemTargetType(item) == AwardItemTargetType::PC_FOOTBALLER;
}
bool ArenaUtility::IsAwardItemItem(const AwardItem* item) {
  return GetAwardItemTargetType(item) == AwardItemTargetType::ITEM;
}
bool ArenaUtility::IsAwardItemMaxFootballer(const AwardItem* item) {
  return GetAwardItemTargetType(item) == AwardItemTargetType::MAX_FOOTBALLER;
}
bool ArenaUtility::IsAwardItemTitle(const AwardItem* item) {
  return GetAwardItemTargetType(item) == AwardItemTargetType::TITLE;
}
bool ArenaUtility::IsAwardItemFormation(const AwardItem* item) {
  return GetAwardItemTargetType(item) == AwardItemTargetType::FORMATION;
}

// A plus sign is put before gains only: 3 gives "+3", 0 gives "0" and -2 brings its own minus
// sign.
std::string ArenaUtility::GetGoalDiffText(int diff) { return (diff >= 1 ? "+" : "") + std::to_string(diff); }

// Expects a text that can be parsed; GetLocalDateTimeString is the variant that tests its input
// first.
platform::DateTime ArenaUtility::GetLocalTimeZone(const std::string& utc) {
  return LocalTimeZone::ConvertToLocalTime(platform::DateTime::Parse(utc));
}

std::string ArenaUtility::GetLocalDateTimeString(const std::string& utc) {
  platform::DateTime time;
  // Text that is not a date gives an empty string, so a label can be filled from it without a
  // check.
  if (!platform::DateTime::TryParse(utc, time)) return {};
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(time);
  return Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_DATE_TIME"),
                               local.ToString(GameCommonManager::GetYMD(GameCommonManager::YMDType::ADD_DAY_OF_WEEK)),
                               local.ToString(GameCommonManager::GetHMS(true)));
}

std::optional<std::vector<std::string>> ArenaUtility::GetFieldEffectTextListByRankingId(int ranking_id) {
  // Ids of 0 or less stand for no ranking and are not looked up. Like an unknown id, they give
  // nullopt.
  const auto schedule = ranking_id > 0 ? ArenaRankingScheduleDataManager::Get(ranking_id) : nullptr;
  if (!schedule) return std::nullopt;
  return GetFieldEffectTextListByGroup(schedule->field_effect_group);
}

std::optional<std::vector<std::string>> ArenaUtility::GetFieldEffectTextListByGroup(int group) {
  FieldEffectConditionsDataManager::LoadIfEmpty();
  const auto effects = FieldEffectsDataManager::GetFieldEffectsByGroup(group);
  // A group without effects is reported as nullopt, not as an empty list, so callers can tell that
  // there is nothing to show.
  if (effects.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& effect : effects) {
    if (!effect) continue;
    texts.push_back(Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_FIELD_EFFECT_TEXT"),
                                          effect->GetConditionText(), effect->GetEffectSizeText()));
  }
  return texts;
}

namespace {

// The period's power effect on the footballer, in percent; nothing when the data to judge it is missing.
std::optional<int> PowerEffect(int ranking_id, const PcFootballerData* footballer, const TeamData* team,
                               bool need_team) {
  // With need_team set, a missing team counts as missing data. Without it the effects are
  // evaluated with a null deck.
  if (ranking_id <= 0 || !footballer || (need_team && !team)) return std::nullopt;
  const auto schedule = ArenaRankingScheduleDataManager::Get(ranking_id);
  if (!schedule || schedule->field_effect_group <= 0) return std::nullopt;
  FieldEffectConditionsDataManager::LoadIfEmpty();
  // The master row is preferred over the footballer passed in, and a copy of the latter serves
  // when the table has none. The evaluation takes shared pointers, which is why the team is copied
  // as well.
  const auto master = PcFootballerDataManager::Get(footballer->id);
  const auto deck = team ? std::make_shared<TeamData>(*team) : nullptr;
  const auto results = FieldEffectsDataManager::GetEnableFieldEffects(
      schedule->field_effect_group, master ? master : std::make_shared<PcFootballerData>(*footballer), deck);
  const auto power = results.find(FieldEffectsData::EffectType::PLAYER_POWER);
  // Reaching this line means the data could be judged, so an absent power effect gives the basic
  // value and not nullopt.
  return power == results.end() ? FieldEffectResultData::PARAMETER_RISE_BASIC_VALUE : power->second.GetEffectSize();
}

}  // namespace

int ArenaUtility::ApplyFieldEffect(int ranking_id, const PcFootballerData* footballer, const TeamData* team) {
  // Missing data and no effect become the same basic value here, so the result can be applied
  // without a test.
  return PowerEffect(ranking_id, footballer, team, true).value_or(FieldEffectResultData::PARAMETER_RISE_BASIC_VALUE);
}

bool ArenaUtility::HasFieldEffect(int ranking_id, const PcFootballerData* footballer, const TeamData* team) {
  // An effect counts as present when it differs from the basic value, whether it raises or lowers
  // the power.
  return ApplyFieldEffect(ranking_id, footballer, team) != FieldEffectResultData::PARAMETER_RISE_BASIC_VALUE;
}

bool ArenaUtility::HasFieldEffectOmitTeam(int ranking_id, const PcFootballerData* footballer) {
  const auto size = PowerEffect(ranking_id, footballer, nullptr, false);
  // Works on PowerEffect directly because ApplyFieldEffect insists on a team. Data that cannot be
  // judged counts as no effect.
  return size && *size != FieldEffectResultData::PARAMETER_RISE_BASIC_VALUE;
}

}  // namespace Arena
