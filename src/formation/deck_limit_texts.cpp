// The wording of a regulation check: one line for each bound with its verdict, and the report around them.

#include <algorithm>
#include <charconv>

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "formation/deck_limit.h"
#include "formation/team_messages.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "modes/career/career_data_manager.h"
#include "platform/ui/text.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using MatchType = TheGame::MatchType;

// Works for any schedule or league row that carries a regulation_id. A missing row and an id of 0
// or less both give null, so callers test one pointer to learn that no regulation applies.
template <class Row>
std::shared_ptr<RegulationData> RegulationOf(const std::shared_ptr<Row>& row) {
  return row && row->regulation_id > 0 ? RegulationDataManager::Get(row->regulation_id) : nullptr;
}

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

std::string Verdict(bool broken) { return Text(broken ? "MSG_FORMATION_D_REGULATION_24" : "MSG_COMMON_B_OK"); }

// A broken line is passed through the yellow text format, while a kept one comes back unchanged.
// The verdict has to be in the line already, because the colour wraps the whole of it.
std::string Colour(std::string line, bool broken) {
  return broken ? Utility::StringFormat(Text("MSG_COMMON_FONTCOLOR_YELLOW"), line) : line;
}

// Upper and Lower include the bound itself: with a bound of 7, a current value of 7 keeps both, 8
// breaks Upper and 6 breaks Lower. Exact breaks on either.
enum class Bound { Upper, Lower, Exact };

// A bound line; `label` is the speciality's name or group, and `with_number` is false for a limit of none.
std::string BoundLine(std::string_view key, Bound kind, int bound, int current, bool& over,
                      const std::string& label = {}, bool with_number = true) {
  const bool broken = kind == Bound::Upper   ? current > bound
                      : kind == Bound::Lower ? current < bound
                                             : current != bound;
  // Or-ing keeps a break found by an earlier line, so one flag can be passed through a whole
  // series of bounds. Assigning here would let a later kept bound erase it.
  over |= broken;
  const std::string format = Text(key), verdict = Verdict(broken);
  std::string line;
  // The arguments fill the text's placeholders in order: the label if there is one, the bound if
  // it is shown, then the verdict. A text key must therefore fit the combination its caller picks,
  // or the values land in the wrong places.
  if (label.empty()) {
    line = with_number ? Utility::StringFormat(format, bound, verdict) : Utility::StringFormat(format, verdict);
  } else {
    line = with_number ? Utility::StringFormat(format, label, bound, verdict)
                       : Utility::StringFormat(format, label, verdict);
  }
  return Colour(std::move(line), broken);
}

// Unlike BoundLine, this does not compare anything. The caller decides whether the range is
// broken, because a range may be judged on one value or, for a single footballer's cost, on two.
std::string RangeLine(std::string_view key, int lower, int upper, bool broken, bool& over) {
  over |= broken;
  return Colour(Utility::StringFormat(Text(key), lower, upper, Verdict(broken)), broken);
}

// Whether this limit reports a bound that the other limit of the check may hold too: the stricter one reports it,
// and on a tie the main one.
bool ReportsUpper(int bound, std::optional<int> other, bool main) {
  // An absent other limit or a bound of 0 there leaves the report to this one. With 70 here and 77
  // there, 77 > 70 lets this limit report, while the other asks 70 > 77 and stays silent. On a tie
  // the line appears once, provided exactly one of the pair is main.
  return !other || *other == 0 || *other > bound || (*other == bound && main);
}
bool ReportsLower(int bound, std::optional<int> other, bool main) {
  // For lower bounds the larger one is stricter, so the comparison is turned round: 20 here
  // against 10 there reports here, and the limit holding 10 stays silent.
  return !other || *other == 0 || *other < bound || (*other == bound && main);
}
// A range is left to the other limit only when the other's range lies within it, since the other then reports it.
bool ReportsRange(int lower, int upper, std::optional<std::pair<int, int>> other, bool main) {
  // A 0 at either end means the other limit has no two-sided range, so it cannot stand in for this
  // one.
  if (!other || other->first == 0 || other->second == 0) return true;
  const auto [other_lower, other_upper] = *other;
  if (other_lower == lower && other_upper == upper) return main;
  // A value outside the wider range is also outside a range nested in it, so the narrower one is
  // enough. With 10 to 20 here and 12 to 18 there, this limit stays silent. With 10 to 20 and 15
  // to 25 neither contains the other, so both may report.
  return !(other_lower >= lower && other_upper <= upper);
}

// Reads the same field from the other limit through a member pointer. Without a second limit it
// gives nullopt, which the Reports functions take as leave to report.
template <class T>
std::optional<T> Other(const DeckLimit::LimitInfo* compare, T DeckLimit::LimitInfo::* field) {
  if (!compare) return std::nullopt;
  return compare->*field;
}
std::optional<std::pair<int, int>> OtherRange(const DeckLimit::LimitInfo* compare, int DeckLimit::LimitInfo::* lower,
                                              int DeckLimit::LimitInfo::* upper) {
  if (!compare) return std::nullopt;
  return std::pair{compare->*lower, compare->*upper};
}

std::string ListEntry(const std::string& name) {
  return Utility::StringFormat("{0}{1}{2}", Text("MSG_FORMATION_D_REGULATION_INDENT"), name, "\n");
}

// The deck keeps this rule when its formation id is in the allowed list. An id without a formation
// row still counts as allowed and shows as an entry with an empty name. Callers skip the call for
// an empty list, since here it would mean that nothing is allowed.
std::string AlignFormationRestrictions(std::string_view key, int current, const std::vector<int>& allowed, bool& over) {
  std::string list;
  for (const int id : allowed) {
    const auto formation = FormationDataManager::Get(id);
    list += ListEntry(formation ? formation->name : std::string{});
  }
  const bool broken = std::ranges::find(allowed, current) == allowed.end();
  over |= broken;
  return Colour(Utility::StringFormat(Text(key), list, Verdict(broken)), broken);
}

std::string FootballerEntry(const PcFootballerData& footballer) {
  // The specialty name has a text of its own with one more placeholder. A footballer with no
  // specialty row, or one whose name is empty, takes the shorter text so that no gap shows.
  const auto specialty = PcFootballerSpecialtiesDataManager::Get(footballer.other_pc_footballers_specialty_id);
  if (specialty && !specialty->name.empty()) {
    return Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME_02"), footballer.rarity_id, specialty->name,
                                 footballer.name, footballer.playing_year);
  }
  return Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME_03"), footballer.rarity_id, footballer.name,
                               footballer.playing_year);
}

std::string AlignNeedFootballerLog(std::string_view key, int need, int current,
                                   const std::vector<PitchNeedTotalPcFootballer>& footballers, bool& over) {
  const bool broken = current < need;
  over |= broken;
  // Only the headline is coloured when the count falls short. The list of footballers is added
  // afterwards in its normal colour, since it names who counts and not who is lacking.
  const std::string head = Colour(Utility::StringFormat(Text(key), need, Verdict(broken)), broken);
  std::string list;
  for (const auto& entry : footballers) {
    if (!list.empty()) list += "\n";
    list += Text("MSG_FORMATION_D_REGULATION_INDENT");
    if (const auto footballer = PcFootballerDataManager::Get(entry.pc_footballer_id))
      list += FootballerEntry(*footballer);
  }
  return head + Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_NEED_FOOTBALLER_LIST"), list);
}

// Joins the names of the group into one label. Ids without a specialty row are skipped, so the
// label can come back empty, and BoundLine then formats its text without a label argument.
std::string getSpecilityGroupLabel(const std::vector<int>& ids) {
  std::string label;
  for (const int id : ids) {
    if (const auto specialty = PcFootballerSpecialtiesDataManager::Get(id))
      label += Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_23"), DeckLimit::GetSpecialityName(specialty));
  }
  return label;
}

// The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text or a value too
// large for int gives nullopt. Comparing the end pointer is what rejects trailing characters, as
// from_chars alone would accept the 12 of "12a".
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Shared by the deck check, which passes the real count, and by the server's violations, which
// pass 0 to force the broken verdict. Ids without a nationality row leave an entry with an empty
// name.
std::string DeckLimit::LimitInfo::AlignLimitNationalityLog(std::string_view key, int need, int current,
                                                           const std::vector<int>& nationality_ids, bool& over) {
  const bool broken = current < need;
  over |= broken;
  const std::string head = Colour(Utility::StringFormat(Text(key), need, Verdict(broken)), broken);
  std::string list;
  for (const int id : nationality_ids) {
    const auto nationality = NationalityDataManager::Get(id);
    list += ListEntry(nationality ? nationality->name : std::string{});
  }
  return head + Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_NEED_FOOTBALLER_LIST"), list);
}

// A bound left to `compare` neither adds a line nor raises the result here, even when the eleven
// break it. The deck's full verdict therefore needs this call on both limits, each given the
// other. One-sided bounds are listed even when kept, but a two-sided range appears only when
// broken.
bool DeckLimit::LimitInfo::CheckRegulation(std::string& log, const LimitInfo* compare) const {
  std::string lines;
  bool over = false;

  // Club level. Under pre-decision the level counts as meeting the bound being checked.
  if (m_maxLv >= 1 && m_minLv <= 0) {
    // Pre-decision hands the bound itself to BoundLine as the current level, so the line still
    // appears, with the OK verdict, whatever the club's level is.
    if (ReportsUpper(m_maxLv, Other(compare, &LimitInfo::m_maxLv), m_isMain)) {
      lines +=
          BoundLine("MSG_FORMATION_D_REGULATION_06", Bound::Upper, m_maxLv, m_preDicision ? m_maxLv : m_nowLv, over);
    }
  } else if (m_maxLv >= 1 && m_minLv >= 1) {
    // Under pre-decision the upper end stands in for the level. As long as the minimum is not
    // above the maximum this lies inside the range, and no line is added.
    const int level = m_preDicision ? m_maxLv : m_nowLv;
    const bool outside = level > m_maxLv || level < m_minLv;
    if (outside &&
        ReportsRange(m_minLv, m_maxLv, OtherRange(compare, &LimitInfo::m_minLv, &LimitInfo::m_maxLv), m_isMain)) {
      // Equal ends read better as one exact level than as a range from 5 to 5. BoundLine judges
      // the level again, and reaches the same result because `outside` with equal ends means that
      // the level differs from both.
      lines += m_minLv == m_maxLv ? BoundLine("MSG_FORMATION_D_REGULATION_08", Bound::Exact, m_maxLv, level, over)
                                  : RangeLine("MSG_FORMATION_D_REGULATION_07", m_minLv, m_maxLv, true, over);
    }
  } else if (m_maxLv <= 0 && m_minLv >= 1) {
    if (ReportsLower(m_minLv, Other(compare, &LimitInfo::m_minLv), m_isMain)) {
      lines +=
          BoundLine("MSG_FORMATION_D_REGULATION_05", Bound::Lower, m_minLv, m_preDicision ? m_minLv : m_nowLv, over);
    }
  }

  // The cost of one footballer: the highest and the lowest of the eleven are both judged.
  if (m_maxRarities != 0 && m_minRarities != 0) {
    // Checking the two extremes covers the whole eleven. With a range of 3 to 7, a highest of 8 or
    // a lowest of 2 breaks it, even if the other ten footballers fit.
    const bool outside = m_nowMaxRarity > m_maxRarities || m_nowMinRarity < m_minRarities;
    if (outside && ReportsRange(m_minRarities, m_maxRarities,
                                OtherRange(compare, &LimitInfo::m_minRarities, &LimitInfo::m_maxRarities), m_isMain)) {
      // Set by hand because the equal-ends case below builds its line with Colour, which does not
      // touch the flag. BoundLine's Exact does not fit there, since it takes one current value and
      // this rule judges two.
      over = true;
      lines +=
          m_minRarities == m_maxRarities
              ? Colour(Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_12"), m_maxRarities, Verdict(true)), true)
              : RangeLine("MSG_FORMATION_D_REGULATION_11", m_minRarities, m_maxRarities, true, over);
    }
  } else if (m_maxRarities > 0 && m_minRarities == 0) {
    if (ReportsUpper(m_maxRarities, Other(compare, &LimitInfo::m_maxRarities), m_isMain))
      lines += BoundLine("MSG_FORMATION_D_REGULATION_10", Bound::Upper, m_maxRarities, m_nowMaxRarity, over);
  } else if (m_maxRarities == 0 && m_minRarities > 0) {
    if (ReportsLower(m_minRarities, Other(compare, &LimitInfo::m_minRarities), m_isMain))
      lines += BoundLine("MSG_FORMATION_D_REGULATION_09", Bound::Lower, m_minRarities, m_nowMinRarity, over);
  }

  // The deck's cost.
  if (m_deckMaxCost >= 1 && m_deckMinCost >= 1) {
    // The same scheme as for the level, but on the deck's total and with no exception for
    // pre-decision. With a range of 40 to 70, a cost of 75 or 35 adds a line and 70 adds none.
    const bool outside = m_nowCost > m_deckMaxCost || m_nowCost < m_deckMinCost;
    if (outside && ReportsRange(m_deckMinCost, m_deckMaxCost,
                                OtherRange(compare, &LimitInfo::m_deckMinCost, &LimitInfo::m_deckMaxCost), m_isMain)) {
      lines += m_deckMinCost == m_deckMaxCost
                   ? BoundLine("MSG_FORMATION_D_REGULATION_16", Bound::Exact, m_deckMaxCost, m_nowCost, over)
                   : RangeLine("MSG_FORMATION_D_REGULATION_15", m_deckMinCost, m_deckMaxCost, true, over);
    }
  } else if (m_deckMaxCost >= 1 && m_deckMinCost <= 0) {
    if (ReportsUpper(m_deckMaxCost, Other(compare, &LimitInfo::m_deckMaxCost), m_isMain))
      lines += BoundLine("MSG_FORMATION_D_REGULATION_14", Bound::Upper, m_deckMaxCost, m_nowCost, over);
  } else if (m_deckMaxCost <= 0 && m_deckMinCost >= 1) {
    if (ReportsLower(m_deckMinCost, Other(compare, &LimitInfo::m_deckMinCost), m_isMain))
      lines += BoundLine("MSG_FORMATION_D_REGULATION_13", Bound::Lower, m_deckMinCost, m_nowCost, over);
  }

  // Weight has an upper bound only, so there is no range case. 0 or less means no bound.
  if (m_deckMaxWeight > 0 && ReportsUpper(m_deckMaxWeight, Other(compare, &LimitInfo::m_deckMaxWeight), m_isMain))
    lines += BoundLine("MSG_FORMATION_D_REGULATION_28", Bound::Upper, m_deckMaxWeight, m_nowDeckWeight, over);

  // Specialties, formations, nationalities and needed footballers belong to one regulation each.
  if (m_maxRarityTypeTotal >= 0) {
    // Here 0 is a real limit, meaning that none of the group may play, and only a negative value
    // means no limit. The 0 case uses a text without a number, hence the `false` passed to
    // BoundLine.
    const std::string label = getSpecilityGroupLabel(m_checkRarityType);
    lines += m_maxRarityTypeTotal >= 1 ? BoundLine("MSG_FORMATION_D_REGULATION_19", Bound::Upper, m_maxRarityTypeTotal,
                                                   m_nowRarityTypeTotal, over, label)
                                       : BoundLine("MSG_FORMATION_D_REGULATION_29", Bound::Upper, 0,
                                                   m_nowRarityTypeTotal, over, label, false);
  }
  if (m_nowRarityType) {
    for (const RarityChecker& checker : *m_nowRarityType) {
      const auto specialty = PcFootballerSpecialtiesDataManager::Get(checker.mLimit.pc_footballer_specialty_id);
      // Without a specialty row there is no name to show, so the limit is left out of both the
      // report and the result.
      if (!specialty) continue;
      const int limit = checker.mLimit.limit_value;
      lines += limit >= 1 ? BoundLine("MSG_FORMATION_D_REGULATION_19", Bound::Upper, limit, checker.mCount, over,
                                      GetSpecialityName(specialty))
                          : BoundLine("MSG_FORMATION_D_REGULATION_29", Bound::Upper, limit, checker.mCount, over,
                                      GetSpecialityName(specialty), false);
    }
  }
  if (!m_FormationRestrictios.empty())
    lines +=
        AlignFormationRestrictions("MSG_FORMATION_D_REGULATION_31", m_CurrentFormation, m_FormationRestrictios, over);
  if (m_minNationalityTotal > 0) {
    lines += AlignLimitNationalityLog("MSG_FORMATION_D_REGULATION_17", m_minNationalityTotal, m_nowNationalityNum,
                                      m_minNationalityTarget, over);
  }
  if (m_needTotalPcFootballerTotal > 0) {
    lines += AlignNeedFootballerLog(
        "MSG_FORMATION_D_REGULATION_27", m_needTotalPcFootballerTotal, m_nowNeedFootballerTotal,
        m_needPcFootballerTarget.value_or(decltype(m_needPcFootballerTarget)::value_type{}), over);
  }
  // The lines are added even when every bound is kept, so a non-empty log does not mean a broken
  // deck. Only the return value tells that.
  log += lines;
  return over;
}

bool DeckLimit::LimitInfo::CheckSubstitution(std::string& log) const {
  // Substitutions count only while the second-half formation is being edited. A negative maximum
  // means no limit, whereas 0 is a limit that the first substitution breaks.
  if (!GameStateManager::mFormationEditIs2ndHalf || m_maxSubstitutionNum < 0) return false;
  bool over = false;
  log += BoundLine("MSG_FORMATION_D_REGULATION_30", Bound::Upper, m_maxSubstitutionNum, m_nowSubstitutionNum, over);
  return over;
}

// Names and headers

std::string DeckLimit::GetSpecialityName(const std::shared_ptr<PcFootballerSpecialtiesData>& data) {
  if (!data) return {};
  // The id that stands for having no specialty comes from the constants table. It gets a readable
  // text only when its row has no name. Other rows return their name as it is, even if empty.
  const auto none = GameConstantDataManager::GetConstantData("SPECIALTIEY_ID_NONE");
  if (none && data->id == none->intValue && data->name.empty())
    return Text("MSG_FORMATION_D_REGULATION_NO_SPECIALTY_NAME");
  return data->name;
}

std::string DeckLimit::GetFieldEffectsText(int field_effect_group, std::string_view title_msg_id) {
  auto entries =
      Arena::ArenaUtility::GetFieldEffectTextListByGroup(field_effect_group).value_or(std::vector<std::string>{});
  // An empty result is replaced by one entry saying there is no effect, so the title never stands
  // alone. A group of 0, which callers pass when they find no row, goes through the same lookup.
  if (entries.empty()) entries.push_back(Text("MSG_ARENA_T_NO_FIELD_EFFECT"));
  std::string text = Text(title_msg_id);
  for (const auto& entry : entries) text += Utility::StringFormat(Text("MSG_ARENA_D_FORMATION_REGULATION_08"), entry);
  return text;
}

std::string DeckLimit::GetCareerFieldEffectsText(int area_id) {
  const auto area = CareerAreasDataManager::Get(area_id);
  return GetFieldEffectsText(area ? area->field_effect_group : 0, "MSG_CAREER_D_FORMATION_REGULATION_EVENT_TITLE");
}

std::string DeckLimit::GetArenaRankingFieldEffectsText(bool _is_game_start) {
  const bool practice = DeckLimitArena::getArenaMatchType() == static_cast<int>(ArenaMatchType::Practice);
  // Practice matches pass whatever the class, and other arena matches need the ranking class. The
  // empty text returned here and below makes reportHeader drop the section together with its
  // separator.
  if (!practice && !Arena::ArenaDataManager::Instance()->IsRankingClass()) return {};
  const int ranking = DeckLimitArena::getArenaRankingId(_is_game_start);
  if (ranking <= 0) return {};
  const auto schedule = ArenaRankingScheduleDataManager::Get(ranking);
  return GetFieldEffectsText(schedule ? schedule->field_effect_group : 0, "MSG_ARENA_D_FORMATION_REGULATION_07");
}

std::string DeckLimit::getArenaRegulationTitle(bool _is_game_start) {
  // The arena's own regulation data comes first and its title is used as it stands. The match type
  // decides only when there is no such data, and types other than promotion and league then have
  // no title.
  if (const auto arena = makeArenaRegulationData(_is_game_start)) return arena->m_Title;
  const int kind = DeckLimitArena::getArenaMatchType();
  const auto titled = [](std::string_view key) {
    return Utility::StringFormat(Text("MSG_FORMATION_D_REGCHECK_02"), Text(key));
  };
  if (kind == static_cast<int>(ArenaMatchType::Promotion)) return titled("MSG_ARENA_T_REGURATION_TITLE_02");
  if (kind == static_cast<int>(ArenaMatchType::League)) return titled("MSG_ARENA_T_REGURATION_TITLE_01");
  return {};
}

// An empty result means that there is no title, and reportHeader then leaves the title line out.
// Cup and career names come from the records held by this object, except for the challenge cup,
// which is looked up by its id.
std::string DeckLimit::matchTitle(MatchType match_type, std::optional<int> cup_id, CUP_TYPE cup_type) const {
  switch (match_type) {
    case MatchType::FriendlyMatch:
      return Text(GameStateManager::mIsFriendlyMatchType == GameStateManager::FriendlyMatchType::Free
                      ? "MSG_MATCH_BEFORE_T_MATCHCLASS_06"
                      : "MSG_COMMON_T_FRIENDLYMATCH");
    case MatchType::RepresentationGame:
      if (cup_type == CUP_TYPE::CHALLENGE_CUP) {
        const auto cup = ChallengeCupScheduleDataManager::Get(cup_id.value_or(0));
        return cup ? cup->GetCupName() : std::string{};
      }
      if (cup_type == CUP_TYPE::REGULATION_CUP)
        return m_reportRegCupData ? m_reportRegCupData->GetRegulationCupName() : std::string{};
      if (cup_type == CUP_TYPE::NORMAL_CUP) return m_cupData ? m_cupData->name : std::string{};
      return {};
    case MatchType::RegulationRepresentationGame:
      return m_reportRegCupData ? m_reportRegCupData->GetRegulationCupName() : std::string{};
    case MatchType::CareerMatch:
      return m_careerData ? m_careerData->name : std::string{};
    case MatchType::GuildMatch: {
      const auto cup = UnionCupDataManager::GetInstance();
      if (!cup->mSchedule) return {};
      return Utility::StringFormat(Text("MSG_COMMON_T_TELOPDEFAULT01"), cup->mSchedule->name) +
             Utility::StringFormat(Text("MSG_COMMON_T_TELOPDEFAULT02"), cup->mGuildCupDay);
    }
    default:
      return {};
  }
}

std::string DeckLimit::reportHeader(MatchType match_type, std::optional<int> cup_id, CUP_TYPE cup_type, bool cup_name,
                                    bool is_game_start, bool indicate_field_effects) const {
  // The parts go in reading order: field effects with their separator, the match title, the rental
  // allowance, then the arena title. Each is added only if it has content, so the header may be
  // empty.
  std::string header;
  if (indicate_field_effects) {
    std::string effects;
    if (match_type == MatchType::CareerMatch) {
      const auto league = CareerLeaguesDataManager::Get(mCareerLeagueID);
      effects = GetCareerFieldEffectsText(league ? league->career_area_id : 0);
    } else if (match_type == MatchType::ArenaMatch) {
      effects = GetArenaRankingFieldEffectsText(is_game_start);
    }
    if (!effects.empty()) header += effects + Text("MSG_ARENA_D_FORMATION_REGULATION_03");
  }
  if (cup_name) {
    const std::string name = matchTitle(match_type, cup_id, cup_type);
    if (!name.empty()) header += Utility::StringFormat(Text("MSG_FORMATION_D_REGCHECK_02"), name);
  }
  const auto rental = [&](const std::shared_ptr<RegulationCupScheduleData>& cup) {
    if (cup)
      header += Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_MAX_RENTAL_SELECT_FRIEND"),
                                      cup->max_rental_select_friend);
  };
  if (match_type == MatchType::RepresentationGame || match_type == MatchType::RegulationRepresentationGame) {
    rental(m_reportRegCupData);
  } else if (match_type == MatchType::FriendlyMatch && cup_type == CUP_TYPE::REGULATION_CUP && cup_id.value_or(0) > 0) {
    // A friendly match under a regulation cup takes its record straight from the given id instead
    // of the one held for the report. The test that value_or(0) is above 0 also proves that cup_id
    // holds a value, so it can be dereferenced.
    rental(RegulationCupScheduleDataManager::Get(*cup_id));
  }
  if (match_type == MatchType::ArenaMatch) header += getArenaRegulationTitle(is_game_start);
  return header;
}

// The server's violations

std::string DeckLimit::GetRegulationErrorLog(const std::vector<std::shared_ptr<RegulationCheck>>& _list,
                                             const Ref<TheGame>& _game) {
  if (_list.empty() || !_game) return {};
  switch (_game->m_MatchType) {
    case MatchType::RepresentationGame:
    case MatchType::RegulationRepresentationGame:
      // For both kinds of representation game the type and schedule id come from the cup currently
      // selected in the game state, so that selection must still be the one of the match the
      // violations belong to.
      return GetRegulationErrorLog(_list, _game->m_MatchType, GameStateManager::mCurrentCupData->mSelectCupType,
                                   GameStateManager::mCurrentCupData->mSelectCupScheId);
    case MatchType::CareerMatch:
      return GetRegulationErrorLog(_list, _game->m_MatchType, CUP_TYPE::INVALID,
                                   CareerDataManager::Instance()->GetLeagueId());
    default:
      // The remaining match types are judged by the basic regulation, which needs no schedule, so
      // -1 is passed and never looked up.
      return GetRegulationErrorLog(_list, _game->m_MatchType, CUP_TYPE::INVALID, -1);
  }
}

std::string DeckLimit::GetRegulationErrorLog(const std::vector<std::shared_ptr<RegulationCheck>>& _list,
                                             MatchType _type, CUP_TYPE _cup_type, int _schedule_id) {
  if (_list.empty()) return {};
  std::shared_ptr<RegulationData> regulation;
  // Picks the regulation whose numbers the lines will quote. A representation game of another cup
  // type, such as the challenge cup, leaves it null, and the violations that need a bound then add
  // no text.
  if ((_type == MatchType::RepresentationGame && _cup_type == CUP_TYPE::REGULATION_CUP) ||
      _type == MatchType::RegulationRepresentationGame) {
    regulation = RegulationOf(RegulationCupScheduleDataManager::Get(_schedule_id));
  } else if (_type == MatchType::RepresentationGame && _cup_type == CUP_TYPE::NORMAL_CUP) {
    regulation = RegulationOf(CupScheduleDataManager::Get(_schedule_id));
  } else if (_type == MatchType::CareerMatch) {
    regulation = RegulationOf(CareerLeaguesDataManager::Get(_schedule_id));
  } else if (_type != MatchType::RepresentationGame) {
    regulation = getBasicRegulationData();
  }

  // The type numbers live in the constants table and are known only at run time, which is why the
  // branches below are an if chain and not a switch. A constant missing from the table matches
  // nothing.
  const auto is = [](const RegulationCheck& check, std::string_view constant) {
    const auto row = GameConstantDataManager::GetConstantData(constant);
    return row && row->intValue == check.regulation_check_type;
  };
  // The server's violations are shown as the broken lines of the check, with the bound the regulation sets.
  const auto bound = [&](const RegulationCheck& check, std::string_view max_key, int max, std::string_view min_key,
                         int min) -> std::optional<std::string> {
    if (!regulation || check.data.empty()) return std::nullopt;
    // The violation carries only which side was broken: "max" selects the upper text and bound,
    // and any other non-empty data the lower one. The current value is not known here, so the
    // verdict is fixed as broken.
    const bool upper = check.data == "max";
    return Colour(Utility::StringFormat(Text(upper ? max_key : min_key), upper ? max : min, Verdict(true)), true);
  };

  std::string text;
  for (const auto& entry : _list) {
    if (!entry) continue;
    const RegulationCheck& check = *entry;
    std::optional<std::string> line;
    if (is(check, "REGULATION_TYPE_HAVE_LIMIT")) {
      const auto id = ParseInt(check.data);
      if (const auto footballer = id ? PcFootballerDataManager::Get(*id) : nullptr) {
        line = Text("MSG_FORMATION_D_REGULATION_01") +
               Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), footballer->name, footballer->playing_year);
      }
    } else if (is(check, "REGULATION_TYPE_HAVE_RARITY_LIMIT")) {
      // Here the data is already the text to show, so it is used unchanged and needs no
      // regulation.
      line = check.data;
    } else if (is(check, "REGULATION_TYPE_LEVEL_LIMIT")) {
      // The arguments are evaluated before `bound` can test the regulation, so each one guards
      // against null itself. The 0 is never shown, because `bound` returns nothing in that case.
      line = bound(check, "MSG_FORMATION_D_REGULATION_06", regulation ? regulation->club_level_max : 0,
                   "MSG_FORMATION_D_REGULATION_05", regulation ? regulation->club_level_min : 0);
    } else if (is(check, "REGULATION_TYPE_RARITY_LIMIT")) {
      line = bound(check, "MSG_FORMATION_D_REGULATION_10", regulation ? regulation->pitch_limit_rarity_max : 0,
                   "MSG_FORMATION_D_REGULATION_09", regulation ? regulation->pitch_limit_rarity_min : 0);
    } else if (is(check, "REGULATION_TYPE_TOTAL_RARITY_LIMIT")) {
      line = bound(check, "MSG_FORMATION_D_REGULATION_14", regulation ? regulation->pitch_limit_total_rarity_max : 0,
                   "MSG_FORMATION_D_REGULATION_13", regulation ? regulation->pitch_limit_total_rarity_min : 0);
    } else if (is(check, "REGULATION_TYPE_NATIONALITY_LIMIT")) {
      if (regulation) {
        // Required by the signature and not read afterwards. With 0 as the current count, a
        // required total of 3 gives 0 < 3 and so the broken verdict.
        bool over = false;
        line = LimitInfo::AlignLimitNationalityLog(
            "MSG_FORMATION_D_REGULATION_17", regulation->pitch_limit_total_nationality, 0,
            regulation->GetTotalNationalitiesList().value_or(std::vector<int>{}), over);
      }
    } else if (is(check, "REGULATION_TYPE_TOTAL_SPECIALITY_LIMIT")) {
      if (regulation) {
        std::vector<int> ids;
        for (const auto& group :
             regulation->GetTotalSpecialtiesList().value_or(std::vector<PitchLimitTotalSpecialties>{}))
          ids.push_back(group.pc_footballer_specialty_id);
        line = Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_18"), regulation->pitch_limit_total_specialty,
                                     getSpecilityGroupLabel(ids));
      }
    } else if (is(check, "REGULATION_TYPE_SPECIALITY_LIMIT")) {
      const auto id = ParseInt(check.data);
      // Looking the specialty up only when there is a regulation lets the branch below dereference
      // both the id and the regulation after a single test.
      const auto specialty = id && regulation ? PcFootballerSpecialtiesDataManager::Get(*id) : nullptr;
      if (specialty) {
        const auto limits = regulation->GetIndividualSpecialtiesList().value_or(std::vector<PitchLimitSpecialties>{});
        const auto limit = std::ranges::find(limits, *id, &PitchLimitSpecialties::pc_footballer_specialty_id);
        if (limit != limits.end()) {
          line = Colour(Utility::StringFormat(Text("MSG_FORMATION_D_REGULATION_19"), specialty->name,
                                              limit->limit_value, Verdict(true)),
                        true);
        }
      }
    }
    // A violation that gives no line leaves the earlier text in place. If the first gives A, the
    // second B and the third nothing, the result is B.
    if (line) text = std::move(*line);
  }
  return text;
}
