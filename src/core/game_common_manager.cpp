/*
 * Holds rules that many screens can share: how ranks, capped counters, dates and names are
 * written, which footballers may be traded, which ids replace others, and the frame rate. Most of
 * them are read from the constant tables and the language's texts at each call, with fallbacks
 * where a row or text may be missing. For names there are pairs: a Follow method sets up an input
 * field, and a Convert method cuts a finished string.
 */
#include "core/game_common_manager.h"

#include <algorithm>

#include "core/award_item.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/language.h"
#include "masterdata/language_data.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/app.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/ui/input_field.h"

namespace {

using DataBase::Language;

// The name of the constant that holds a counter's cap, and whether a count above the cap is shown
// with a mark after it.
struct Counter {
  const char* cap_constant;
  bool over_mark;
};
// By CounterType.
constexpr Counter kCounters[] = {{"MAX_MONEY", true},
                                 {"MAX_GAME_POINT", false},
                                 {"MAX_MEDAL", false},
                                 {"MAX_GUILD_POINT", false},
                                 {"MAX_RAID_RESULTS", true}};

// The order matters: GetOsLanguageParam falls back to the row at index OTHER_LANGUAGE.
const GameCommonManager::SystemLanguageParam m_systemLanguageList[] = {
    {"ja", Language::JA, "ja"}, {"zh", Language::ZH_HK, "zh_hk"}, {"en", Language::EN, "en"},
    {"fr", Language::FR, "fr"}, {"de", Language::DE, "de"},       {"it", Language::IT, "it"},
    {"es", Language::ES, "es"}, {"pt", Language::PT, "pt"},       {"tr", Language::TR, "tr"},
    {"pl", Language::PL, "pl"}};

// For constants that must exist, as the row is used unchecked; OptionalConstant is for the others.
int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

std::optional<int> OptionalConstant(std::string_view name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? std::optional(row->intValue) : std::nullopt;
}

// A missing text comes back as its key, which is no use as a pattern.
std::string PatternOr(const char* key, const char* fallback) {
  std::string pattern = TextDataManager::Change(key);
  return pattern.empty() || pattern == key ? fallback : pattern;
}

// Compares seq and not the ids, so every speciality that shares its seq with the special one
// counts. False if the constant or either row is missing.
bool IsSpecialSpeciality(int speciality_id) {
  const std::optional<int> special_id = OptionalConstant("SPECIALTIEY_ID_SP");
  const auto special = special_id ? PcFootballerSpecialtiesDataManager::Get(*special_id) : nullptr;
  const auto speciality = PcFootballerSpecialtiesDataManager::Get(speciality_id);
  return special && speciality && special->seq == speciality->seq;
}

// A substitute counts only if it has a row among the footballers; otherwise the caller gets its
// fallback.
int SubstituteFootballerOr(int footballer_id, int fallback) {
  const int id = SubstituteFootballerDataManager::Substitute(footballer_id, true);
  return PcFootballerDataManager::Get(id) ? id : fallback;
}

}  // namespace

std::string GameCommonManager::GetRankString(int rank) { return std::to_string(rank) + GetRankEndString(rank); }

std::string GameCommonManager::GetRankEndString(int rank) {
  // Ranks whose last two digits are 10 to 19 take the general unit: 112 % 100 / 10 is 1, so 112 is
  // not treated like 2, while 22 is.
  const bool is_teen = rank % 100 / 10 == 1;
  switch (is_teen ? 0 : rank % 10) {
    case 1:
      // French says "1er" but "21e": a later place that ends in one has its own unit.
      return TextDataManager::Change(rank == 1 ? "MSG_COMMON_T_RANK01_UNIT" : "MSG_COMMON_T_RANK21_UNIT");
    case 2:
      return TextDataManager::Change("MSG_COMMON_T_RANK02_UNIT");
    case 3:
      return TextDataManager::Change("MSG_COMMON_T_RANK03_UNIT");
    default:
      return TextDataManager::Change("MSG_COMMON_T_RANK04_UNIT");
  }
}

// A type outside the table gives a default CounterStopData, and a missing constant gives a cap of
// 1.
GameCommonManager::CounterStopData GameCommonManager::getCounterStopData(CounterType type) {
  const auto index = static_cast<size_t>(type);
  if (index >= std::size(kCounters)) return {};
  return {OptionalConstant(kCounters[index].cap_constant).value_or(1), kCounters[index].over_mark};
}

std::string GameCommonManager::GetCounterString(CounterType type, int64_t count) {
  const CounterStopData stop = getCounterStopData(type);
  // The cap itself is still an exact count. With a cap of 9999, 9999 is written as it is, while
  // 10000 shows the cap, with the mark if that counter has one.
  if (count <= stop.mMax) return Utility::StringFormat("{0:N0}", count);
  return Utility::StringFormat("{0:N0}", stop.mMax) +
         (stop.mOverMark ? TextDataManager::Change("MSG_COMMON_T_NUMMAX") : "");
}

std::string GameCommonManager::GetYMD(YMDType type) {
  if (type == YMDType::NOT_YEAR) return PatternOr("MSG_COMMON_DAYS_02", "MM/dd");
  if (type == YMDType::ADD_DAY_OF_WEEK) return PatternOr("MSG_COMMON_DAYS_03", "yyyy/MM/dd (ddd)");
  return PatternOr("MSG_COMMON_DAYS_01", "yyyy/MM/dd");
}

std::string GameCommonManager::GetHMS(bool notSecond) {
  // Without seconds this is the same pattern as GetAmPm.
  return notSecond ? GetAmPm() : PatternOr("MSG_COMMON_TIME_01", "hh:mm:ss tt");
}

std::string GameCommonManager::GetAmPm() { return PatternOr("MSG_COMMON_TIME_02", "hh:mm tt"); }

std::string GameCommonManager::GetYMDHMS() { return GetYMD() + " " + GetHMS(); }

std::string GameCommonManager::GetYMDHMAmPm() { return GetYMD() + " " + GetAmPm(); }

std::string GameCommonManager::GetElapsedHMS() { return PatternOr("MSG_CUPMENU_T_07", "H:mm:ss"); }

// True if, for each group of fillers, the text has a character outside that group. So "___" and an
// empty text fail, while "a_" passes. A group holds the half-width and full-width forms together
// where both are listed, so mixing the two forms does not help.
bool GameCommonManager::IsStringWordCheck(std::string_view text) {
  constexpr std::u32string_view kFillers[] = {U" \u3000", U"_\uFF3F", U",", U"."};
  const std::u32string characters = platform::ToUtf32(text);
  return std::ranges::all_of(
      kFillers, [&](std::u32string_view group) { return characters.find_first_not_of(group) != characters.npos; });
}

// Characters of four bytes go first, with a joiner or selector that bound one (Return4byteStringDelete).
std::string GameCommonManager::ConvertNameString(const std::string& name, int length, bool isByte) {
  // Room is counted in half widths: an ASCII character takes 1, any other 2. Unless isByte is set,
  // length means full-width characters and is doubled: 5 gives room for five kana or ten Latin
  // letters.
  int room = isByte ? length : 2 * length;
  std::string kept;
  for (const char32_t character : platform::ToUtf32(LanguageDataManager::Return4byteStringDelete(name))) {
    // Line breaks are dropped before they use up any room.
    if (character == '\n' || character == '\r') continue;
    room -= character < 0x80 ? 1 : 2;
    // Ends at the first character that does not fit, even if a narrower one follows: with room for
    // 3, "あいa" keeps only "あ".
    if (room < 0) break;
    platform::AppendUtf8(kept, character);
  }
  return kept;
}

std::string GameCommonManager::ConvertClubNameString(const std::string& name) {
  return ConvertNameString(name, Constant("LENGTH_CLUB_NAME"), false);
}

void GameCommonManager::FollowTextRules(platform::InputField& field, int width) {
  field.filter = LanguageDataManager::Trim4ByteValidateInput;
  field.measure = Utility::GetCharCount;
  // A negative width becomes a limit of 0.
  field.limit = std::max(width, 0);
}

void GameCommonManager::FollowClubNameRules(platform::InputField& field) {
  // Doubled because the constant counts full-width characters, as in ConvertClubNameString, which
  // leaves the doubling to ConvertNameString.
  FollowTextRules(field, 2 * Constant("LENGTH_CLUB_NAME"));
}

std::string GameCommonManager::ConvertFootballerNameString(const std::string& name) {
  return ConvertNameString(name, Constant("LENGTH_FOOTBALLER_NAME"), true);
}

void GameCommonManager::FollowChatNameRules(platform::InputField& field) {
  FollowTextRules(field, CHAT_NAME_LENGTH);
  // Has to follow FollowTextRules, which sets a filter of its own. Small letters pass here, and
  // ConvertChatNameString raises them later.
  field.filter = [](const std::string&, int, char32_t typed) -> char32_t {
    const bool kept =
        (typed >= U'A' && typed <= U'Z') || (typed >= U'a' && typed <= U'z') || (typed >= U'0' && typed <= U'9');
    return kept ? typed : 0;
  };
}

std::string GameCommonManager::ConvertChatNameString(const std::string& name) {
  // Capitals come first, because the next step drops small letters: "ab-1" becomes "AB1".
  std::string letters = platform::ToUpper(name);
  std::erase_if(letters, [](char c) { return !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'); });
  // Only ASCII is left by now, so the cut cannot split a character.
  return letters.substr(0, CHAT_NAME_LENGTH);
}

bool GameCommonManager::IsCanTrade(const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (!footballer || footballer->footballer_type != OwnedFootballerType::Pc) return false;
  const auto master = PcFootballerDataManager::Get(footballer->footballer_id);
  // Both the owned footballer and his master row must allow the trade; either flag at 0 forbids
  // it.
  return master && IsCanTrade(footballer->other_can_trade != 0 && master->other_can_trade != 0, master->rarity_id,
                              master->other_pc_footballers_specialty_id);
}

bool GameCommonManager::IsCanTrade(bool can_trade, int rarity_id, int speciality_id) {
  if (!can_trade) return false;
  // The special speciality bars a trade unless LIMIT_SPECIALTY_SP is there and not 0.
  if (OptionalConstant("LIMIT_SPECIALTY_SP").value_or(0) == 0 && IsSpecialSpeciality(speciality_id)) return false;
  const int rarity_limit = OptionalConstant("LIMIT_TRADE_RARLITY").value_or(0);
  // A limit of 0 or less, or a missing one, means no limit. With a limit of 4, rarity 4 may be
  // traded and 5 may not.
  return rarity_limit <= 0 || rarity_id <= rarity_limit;
}

// Gives the id to use in place of target_value, whose meaning depends on target_type. The value
// comes back unchanged for other types, and where the substitute has no master row.
int GameCommonManager::GetSubsutituteID(int target_type, int target_value) {
  if (target_type == Constant("TARGET_TYPE_ITEM")) {
    const int id = SubstituteItemDataManager::Substitute(target_value, true);
    return ItemDataManager::Get(id) ? id : target_value;
  }
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) return SubstituteFootballerOr(target_value, target_value);
  if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    MaxFootballerDataManager::LoadIfEmpty();
    // An id that names no fully grown footballer is taken for the footballer himself.
    const auto row = MaxFootballerDataManager::Get(target_value);
    // The fallback is the id passed in, not the footballer's id from the row.
    return SubstituteFootballerOr(row ? row->pc_footballer_id : target_value, target_value);
  }
  return target_value;
}

std::shared_ptr<AwardItem> GameCommonManager::GetSubsutituteAwardItem(const std::shared_ptr<AwardItem>& award) {
  if (!award) return nullptr;
  // Works on a copy, so the caller's award keeps its own id.
  auto substitute = std::make_shared<AwardItem>(*award);
  substitute->target_value = GetSubsutituteID(award->target_type, award->target_value);
  return substitute;
}

GameCommonManager::SystemLanguageParam GameCommonManager::GetOsLanguageParam() {
  const auto found =
      std::ranges::find(m_systemLanguageList, platform::Device::Language(), &SystemLanguageParam::m_language);
  // A device language that is not in the list gets the row at OTHER_LANGUAGE.
  return found != std::end(m_systemLanguageList) ? *found : m_systemLanguageList[OTHER_LANGUAGE];
}

void GameCommonManager::SetFrameRate(int rate) { platform::App::SetTargetFrameRate(rate); }

void GameCommonManager::SetFrameRateScene(SceneName scene) {
  // A rate of -1 marks a scene that has none of its own: it then takes the player's saved rate, or
  // the default while there is no save data. The list needs an entry for each scene, since at()
  // throws past its end.
  const int fixed_rate = SceneDefine::m_SafeFrameRateList().at(static_cast<size_t>(scene));
  const auto saved = SaveDataManager::Data();
  SetFrameRate(fixed_rate != -1 ? fixed_rate : saved ? saved->m_FrameRate : CommonParam::DEFAULT_FRAME_RATE);
}

void GameCommonManager::OpenUpdateURL() { platform::Device::OpenUrl(GameStateManager::mUpdateLocation); }
