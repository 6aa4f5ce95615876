/*
 * Measures a team against the rules of a match and turns the outcome into a text report or a
 * dialog. The match type and the schedule or league ids held by DeckLimit pick a special
 * regulation, which is checked beside the basic one; arena matches take their special limits from
 * a ranking schedule or from search values. Each regulation fills a LimitInfo with the limits and
 * the team's present figures, and CheckRegulation then compares them. A LimitInfo must be Reset
 * before SetUp, as one of its counts adds to what is already there.
 */
#include "formation/deck_limit.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "formation/team_status.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_hooks.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"

// A null limit stands for a default row. The count may equal the limit: 3 of 3 is within it, 4 is
// not. mSafeLimit is worked out from mLimit, so mLimit must stay declared before it.
RarityChecker::RarityChecker(const PitchLimitSpecialties* limit, int count)
    : mLimit(limit ? *limit : PitchLimitSpecialties{}), mCount(count), mSafeLimit(mLimit.limit_value >= count) {}

// Limits

void DeckLimit::LimitInfo::Reset() {
  // SetUp returns early without a regulation and SetUpArena fills only some of these fields, so
  // whatever they skip keeps the value given here.
  m_nowCost = m_nowLv = m_maxLv = m_minLv = 0;
  m_deckMaxCost = m_deckMinCost = 0;
  m_nowMaxRarity = m_nowMinRarity = m_maxRarities = m_minRarities = 0;
  m_nowDeckWeight = m_deckMaxWeight = 0;
  m_nowRarityTypeTotal = 0;
  m_nowNationalityNum = 0;
  m_minNationalityTotal = 0;
  m_minNationalityTarget.clear();
  m_nowSubstitutionNum = m_maxSubstitutionNum = 0;
  m_CurrentFormation = 0;
  m_maxRarityTypeTotal = -1;
  m_maxRarityType.reset();
  m_nowRarityType.reset();
  m_FormationRestrictios.clear();
}

// The team's present figures, shared by SetUp and SetUpArena. The level is the user's, not the
// team's, and reads 0 while there is no user data.
void DeckLimit::LimitInfo::readTeam(const Team& team) {
  m_nowCost = team.GetMaxRearityCost();
  const auto& user = GameStateManager::mUserData.mValue();
  m_nowLv = user ? user->level : 0;
  m_nowMaxRarity = team.GetMaxRearity();
  m_nowMinRarity = team.GetMinRearity();
  m_nowDeckWeight = team.GetMaxTotalWeight();
}

void DeckLimit::LimitInfo::SetUp(const Ref<Team>& team, const std::shared_ptr<RegulationData>& regulation,
                                 bool pre_dicision, bool main) {
  // Without a regulation or a team only the default cost cap is set, and the team's figures are
  // not read.
  if (!regulation || !team) {
    m_deckMaxCost = DEFAULT_MAX_COST;
    return;
  }
  m_deckMaxCost = m_deckMinCost = m_maxRarities = m_deckMaxWeight = 0;
  m_preDicision = pre_dicision;
  m_isMain = main;
  readTeam(*team);
  m_nowSubstitutionNum = team->GetFirstHalfPlayerFromSubPlayersNum();
  m_maxSubstitutionNum = GameConstantDataManager::Get("SUBSTITUTION_NUM_MAX")->intValue;

  m_maxLv = regulation->club_level_max;
  m_minLv = regulation->club_level_min;
  m_deckMaxCost = regulation->pitch_limit_total_rarity_max;
  m_deckMinCost = regulation->pitch_limit_total_rarity_min;
  m_maxRarities = regulation->pitch_limit_rarity_max;
  m_minRarities = regulation->pitch_limit_rarity_min;

  m_minNationalityTotal = regulation->pitch_limit_total_nationality;
  // Nationalities are counted only when the regulation asks for a total. The count adds to
  // m_nowNationalityNum, which SetUp does not clear itself. With a target list of {5, 5} and three
  // players of nationality 5, it comes to 6.
  if (m_minNationalityTotal > 0) {
    m_minNationalityTarget = regulation->GetTotalNationalitiesList().value_or(std::vector<int>{});
    // A repeated id counts again, as the server counts it.
    for (const int nationality : m_minNationalityTarget) m_nowNationalityNum += team->GetNationalityNum(nationality);
  }

  m_maxRarityTypeTotal = regulation->pitch_limit_total_specialty;
  m_maxRarityTarget = regulation->GetTotalSpecialtiesList();
  // One shared total over all listed specialties: two players of one and three of another make 5,
  // to be held against m_maxRarityTypeTotal. The count is cleared here, so a second SetUp does not
  // add to it.
  if (m_maxRarityTarget) {
    m_checkRarityType.clear();
    m_nowRarityTypeTotal = 0;
    for (const auto& entry : *m_maxRarityTarget) {
      m_checkRarityType.push_back(entry.pc_footballer_specialty_id);
      m_nowRarityTypeTotal += team->GetRarityTypeNum(entry.pc_footballer_specialty_id);
    }
  }

  m_maxRarityType = regulation->GetIndividualSpecialtiesList();
  // Unlike the shared total above, each specialty here has a limit of its own, so each gets a
  // RarityChecker with its own count. Without a list, m_nowRarityType keeps its earlier state.
  if (m_maxRarityType) {
    m_nowRarityType.emplace();
    for (const auto& limit : *m_maxRarityType)
      m_nowRarityType->emplace_back(&limit, team->GetRarityTypeNum(limit.pc_footballer_specialty_id));
  }

  m_nowNeedFootballerTotal = 0;
  m_needTotalPcFootballerTotal = regulation->pitch_need_total_pc_footballer;
  m_needPcFootballerTarget = regulation->GetNeedTotalPcFootballerList();
  // Counts the list entries whose footballer is on the pitch, one for each entry: with three
  // listed and two of them playing, the figure is 2.
  if (m_needPcFootballerTarget) {
    for (const auto& need : *m_needPcFootballerTarget)
      if (team->IsInPitchFootballerId(need.pc_footballer_id)) ++m_nowNeedFootballerTotal;
  }

  m_CurrentFormation = team->mFormationID;
  m_FormationRestrictios = regulation->GetFormationList();
  // A cap of 0 in the regulation means that it sets none, so the default applies.
  if (m_deckMaxCost == 0) m_deckMaxCost = DEFAULT_MAX_COST;
}

// Returns true only when the arena rules hold at least one positive limit, which tells the caller
// whether there is an arena section to report. Even on false, once a team is given, the old limits
// are cleared and the team's figures are read.
bool DeckLimit::LimitInfo::SetUpArena(const Ref<Team>& team, bool pre_dicision, bool main, bool is_game_start) {
  if (!team) return false;
  m_deckMaxCost = m_deckMinCost = m_maxRarities = m_deckMaxWeight = 0;
  m_preDicision = pre_dicision;
  m_isMain = main;
  readTeam(*team);
  const auto arena = makeArenaRegulationData(is_game_start);
  if (!arena || (arena->m_PitchLimitRarityMax <= 0 && arena->m_PitchLimitTotalRarityMax <= 0 &&
                 arena->m_PitchLimitTotalWeightMax <= 0)) {
    return false;
  }
  // A limit that is zero or negative is not copied and stays at the 0 set above.
  if (arena->m_PitchLimitRarityMax > 0) m_maxRarities = arena->m_PitchLimitRarityMax;
  if (arena->m_PitchLimitTotalRarityMax > 0) m_deckMaxCost = arena->m_PitchLimitTotalRarityMax;
  if (arena->m_PitchLimitTotalWeightMax > 0) m_deckMaxWeight = arena->m_PitchLimitTotalWeightMax;
  return true;
}

namespace {

// Null when the menu or its formation block is absent; the label updates are then skipped while
// the figures are still worked out.
Ref<TeamStatus> HeaderStatus() {
  if (!MenuCommon::IsInstance()) return nullptr;
  const Ref<Node> block = MenuCommon::Instance()->eFrontFormation;
  return block ? block->Get<TeamStatus>() : nullptr;
}

}  // namespace

// Call it after SetUp, which provides m_deckMaxCost; in arena mode the arena's own maximum is
// shown instead. A team without player scripts keeps the cost already stored.
void DeckLimit::LimitInfo::SetUpCost(const Ref<Team>& team) {
  const int max =
      GameStateManager::mGameMode == GameStateManager::GameMode::Arena ? GetArenaMatchMaxCost() : m_deckMaxCost;
  if (team && team->IsExistPlayerScript()) m_nowCost = team->GetMaxRearityCost();
  if (const Ref<TeamStatus> status = HeaderStatus()) status->SetupCostLabel(m_nowCost, max);
}

// Works like SetUpCost. SetUp leaves m_deckMaxWeight at 0, so outside arena mode the label gets 0
// unless SetUpArena has given a weight since.
void DeckLimit::LimitInfo::SetUpWeight(const Ref<Team>& team) {
  const int max =
      GameStateManager::mGameMode == GameStateManager::GameMode::Arena ? GetArenaMatchMaxWeight() : m_deckMaxWeight;
  if (team && team->IsExistPlayerScript()) m_nowDeckWeight = team->GetMaxTotalWeight();
  if (const Ref<TeamStatus> status = HeaderStatus()) status->SetupWeightLabel(m_nowDeckWeight, max);
}

// Regulations

std::shared_ptr<RegulationData> DeckLimit::getBasicRegulationData() {
  // The id of the normal regulation is itself a game constant; id 0 is looked up when that
  // constant is absent.
  const auto constant = GameConstantDataManager::GetConstantData("REGULATION_TYPE_NORMAL");
  return RegulationDataManager::Get(constant ? constant->intValue : 0);
}

namespace {

// A missing row and a row whose regulation id is 0 or less both mean that there is no special
// regulation.
template <class Row>
std::shared_ptr<RegulationData> RegulationOf(const std::shared_ptr<Row>& row) {
  return row && row->regulation_id > 0 ? RegulationDataManager::Get(row->regulation_id) : nullptr;
}

}  // namespace

std::shared_ptr<RegulationData> DeckLimit::getRegulationData() {
  // Cleared first, so that afterwards it holds a row only if this call looked up a regulation cup.
  // m_regCupData, in contrast, keeps the row of an earlier call.
  m_reportRegCupData = nullptr;
  // The choice rests on the members, not on arguments, so callers must set the match type and the
  // matching id first. The types without a case get null; arena matches are among them and take
  // their limits through SetUpArena.
  switch (mMatchType) {
    case MatchType::CareerMatch:
      m_careerData = CareerLeaguesDataManager::Get(mCareerLeagueID);
      return RegulationOf(m_careerData);
    case MatchType::RegulationRepresentationGame:
      m_reportRegCupData = m_regCupData = RegulationCupScheduleDataManager::Get(mRegulationCupScheduleID);
      return RegulationOf(m_regCupData);
    case MatchType::RepresentationGame:
      if (mCupType == CUP_TYPE::REGULATION_CUP) {
        m_reportRegCupData = m_regCupData = RegulationCupScheduleDataManager::Get(mCupScheduleID);
        return RegulationOf(m_regCupData);
      }
      if (mCupType == CUP_TYPE::NORMAL_CUP) {
        m_cupData = CupScheduleDataManager::Get(mCupScheduleID);
        return RegulationOf(m_cupData);
      }
      return nullptr;
    default:
      return nullptr;
  }
}

std::string DeckLimit::GetRegulationResultLog(MatchType match_type, std::optional<int> _cup_id, CUP_TYPE _cup_type,
                                              bool _cup_name, bool _preDicision, bool& _limit_over, bool _is_game_start,
                                              bool indicate_field_effects, bool check_save_cup) {
  m_basicLimit.Reset();
  m_specialLimit.Reset();

  const bool needs_id = match_type == MatchType::RepresentationGame ||
                        match_type == MatchType::RegulationRepresentationGame || match_type == MatchType::CareerMatch ||
                        match_type == MatchType::CareerRaidMatch;
  // Leaves before _limit_over is written, so the caller must have given it a value.
  if (needs_id && !_cup_id) return {};

  // The inputs of this match stand in for the caller's until the report is done.
  const int saved_cup_schedule = mCupScheduleID, saved_reg_schedule = mRegulationCupScheduleID,
            saved_league = mCareerLeagueID;
  const CUP_TYPE saved_cup_type = mCupType;
  const MatchType saved_match_type = mMatchType;
  if (match_type == MatchType::RepresentationGame) {
    mCupScheduleID = *_cup_id;
    mCupType = _cup_type;
  } else if (match_type == MatchType::RegulationRepresentationGame) {
    mRegulationCupScheduleID = *_cup_id;
    mCupType = _cup_type;
  } else if (match_type == MatchType::CareerMatch || match_type == MatchType::CareerRaidMatch) {
    mCareerLeagueID = *_cup_id;
  }
  mMatchType = match_type;
  // Both the lookup and the header below must run while the members hold this match's values.
  const auto special = getRegulationData();
  const auto basic = getBasicRegulationData();

  const std::string header =
      reportHeader(match_type, _cup_id, _cup_type, _cup_name, _is_game_start, indicate_field_effects);

  const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam;
  if (basic) m_basicLimit.SetUp(team, basic, false, false);
  if (special) m_specialLimit.SetUp(team, special, _preDicision, true);

  std::string body;
  bool over = false;
  // SetUpArena runs for arena matches alone, thanks to the short circuit. getRegulationData gives
  // them no special regulation, so m_specialLimit is free for the arena's limits.
  const bool arena =
      match_type == MatchType::ArenaMatch && m_specialLimit.SetUpArena(team, _preDicision, true, _is_game_start);
  if (arena) {
    if (DeckLimitArena::isArenaPracticeCustomSearch()) {
      body += TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_06");
      body += TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_03");
    } else {
      body += TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_02");
    }
    // `|=` on a bool does not short-circuit, so later checks still run and add their text after
    // one has failed. Each check also receives the other limit, where there is one. In the arena
    // the special section comes first, elsewhere the basic one.
    over |= m_specialLimit.CheckRegulation(body, basic ? &m_basicLimit : nullptr);
    if (basic) {
      body += TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_03");
      body += TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_01");
      if (!check_save_cup) over |= m_basicLimit.CheckSubstitution(body);
      over |= m_basicLimit.CheckRegulation(body, &m_specialLimit);
    }
  } else {
    if (basic) {
      // With check_save_cup set, substitutions are left out of both the report and the verdict.
      if (!check_save_cup) over |= m_basicLimit.CheckSubstitution(body);
      over |= m_basicLimit.CheckRegulation(body, special ? &m_specialLimit : nullptr);
    }
    if (special) over |= m_specialLimit.CheckRegulation(body, basic ? &m_basicLimit : nullptr);
  }
  _limit_over = over;

  // A new return added between the swap above and this point must restore these five members as
  // well, or later checks would run with the wrong match.
  mCupScheduleID = saved_cup_schedule;
  mRegulationCupScheduleID = saved_reg_schedule;
  mCareerLeagueID = saved_league;
  mCupType = saved_cup_type;
  mMatchType = saved_match_type;

  const std::string blank = TextDataManager::Change("MSG_FORMATION_D_REGULATION_BLANK_LINE");
  // Without the cup name the report carries no verdict line, and the caller learns the outcome
  // from _limit_over alone.
  if (!_cup_name) return header + blank + body;
  const std::string verdict = over ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_FONTCOLOR_YELLOW"),
                                                           TextDataManager::Change("MSG_FORMATION_D_REGULATION_22"))
                                   : TextDataManager::Change("MSG_FORMATION_D_REGULATION_21");
  return header + verdict + body + blank;
}

// True means that the team may play, and then neither the dialog nor the callback comes into play.
// When a limit is broken the result is false at once, and cb runs later, from the dialog's own
// callback.
bool DeckLimit::IsLimitCheck(bool entry_check, bool pre_dicision, bool check_save_cup, CallRegulationDialogAfter cb,
                             bool is_game_start) {
  std::optional<int> id;
  // At most one of these applies, since mMatchType has a single value. Types without an id, such
  // as a friendly, pass nullopt, which the report accepts for them.
  if (mMatchType == MatchType::RepresentationGame) id = mCupScheduleID;
  if (mMatchType == MatchType::RegulationRepresentationGame) id = mRegulationCupScheduleID;
  if (mMatchType == MatchType::CareerMatch || mMatchType == MatchType::CareerRaidMatch) id = mCareerLeagueID;
  bool over = false;
  const std::string report =
      GetRegulationResultLog(mMatchType, id, mCupType, true, pre_dicision, over, is_game_start, true, check_save_cup);
  if (!over) return true;
  if (report.empty()) return false;
  const std::string head = TextDataManager::Change(entry_check || check_save_cup ? "MSG_FORMATION_D_MATCH_ENTRY_01"
                                                                                 : "MSG_FORMATION_D_DECKCHECK_04");
  DialogManager::GetInstance()->CallAppliDialogBase(
      head + report, BaseDialog::ButtonType::Ok,
      [cb = std::move(cb)](const Ref<Dialog>&, int) {
        if (cb) cb();
      },
      true, {}, false, platform::TextAlign::Top);
  return false;
}

bool DeckLimit::IsCommonLimitCheck() {
  bool over = false;
  // A friendly match has no special regulation, so this checks the basic one alone, whatever match
  // type is currently set. The report restores that type before it returns.
  const std::string report = GetRegulationResultLog(MatchType::FriendlyMatch, std::nullopt, CUP_TYPE::INVALID, false,
                                                    false, over, false, true, false);
  if (over && !report.empty()) {
    DialogManager::GetInstance()->CallAppliDialogBase(
        TextDataManager::Change("MSG_FORMATION_D_MATCH_ENTRY_01") + report, BaseDialog::ButtonType::Ok,
        [](const Ref<Dialog>&, int) {}, true, {}, false, platform::TextAlign::Top);
  }
  return !over;
}

void DeckLimit::SetUpCupParam(bool pre_dicision) {
  m_basicLimit.Reset();
  m_specialLimit.Reset();
  std::shared_ptr<RegulationData> regulation;
  // A cup schedule id wins over a regulation cup id. With neither, the regulation stays null and
  // the special limit gets just the default cost cap.
  if (mCupScheduleID >= 1) {
    m_cupData = CupScheduleDataManager::Get(mCupScheduleID);
    // An id without a row leaves both limits as Reset made them.
    if (!m_cupData) return;
    regulation = RegulationOf(m_cupData);
  } else if (mRegulationCupScheduleID >= 1) {
    m_regCupData = RegulationCupScheduleDataManager::Get(mRegulationCupScheduleID);
    if (!m_regCupData) return;
    regulation = RegulationOf(m_regCupData);
  }
  const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam;
  m_basicLimit.SetUp(team, getBasicRegulationData(), false, false);
  m_specialLimit.SetUp(team, regulation, pre_dicision, false);
}

// Measures the team now on show, not mPlayerTeam as the checks do. Just one of the two limits is
// filled: the special one if the match has such a regulation, otherwise the basic one. SetUp must
// come before the label calls, which read its maximum.
void DeckLimit::SetupCost() {
  m_basicLimit.Reset();
  m_specialLimit.Reset();
  const Ref<Team> team = TeamManager::GetInstance()->mNowShowing;
  const auto special = getRegulationData();
  LimitInfo& limit = special ? m_specialLimit : m_basicLimit;
  limit.SetUp(team, special ? special : getBasicRegulationData(), false, false);
  limit.SetUpCost(team);
  limit.SetUpWeight(team);
}

// Arena

int DeckLimitArena::getArenaMatchType() {
  // Promotion wins over whatever is cached. Otherwise the type comes from the cached opponents,
  // and without any it is None.
  if (GameStateManager::mArenaMatchType == ArenaMatchType::Promotion)
    return static_cast<int>(ArenaMatchType::Promotion);
  const auto arena = Arena::ArenaDataManager::Instance();
  if (arena->HasCachedOpponentList() || arena->HasCachedSelectedOpponent()) return arena->GetCachedLeagueType();
  return static_cast<int>(ArenaMatchType::None);
}

// 0 means that no ranking applies. A league match at its start uses the cached id, and so do other
// types once an opponent is cached. A league match before its start ignores the cache and takes
// the open ranking, or else the next one.
int DeckLimitArena::getArenaRankingId(bool is_game_start) {
  const auto arena = Arena::ArenaDataManager::Instance();
  if (!arena->HasArenaInfo() || GameStateManager::mArenaMatchType == ArenaMatchType::Promotion) return 0;
  const bool league = GameStateManager::mArenaMatchType == ArenaMatchType::League;
  const bool cached = arena->HasCachedOpponentList() || arena->HasCachedSelectedOpponent();
  if ((league && is_game_start) || (!league && cached)) return arena->GetCachedArenaRankingID();
  if (arena->IsOpenRanking()) return arena->CurrentRankingId();
  if (arena->HasNextRanking()) return arena->NextRankingId();
  return 0;
}

// A practice match without a ranking id takes its limits from the selected search values instead
// of a ranking schedule.
bool DeckLimitArena::isArenaPracticeCustomSearch() {
  return getArenaMatchType() == static_cast<int>(ArenaMatchType::Practice) && getArenaRankingId(false) < 1;
}

std::optional<DeckLimit::ArenaRegulationData> DeckLimit::makeArenaRegulationData(bool is_game_start) {
  const auto arena = Arena::ArenaDataManager::Instance();
  const int kind = DeckLimitArena::getArenaMatchType();
  const bool practice = kind == static_cast<int>(ArenaMatchType::Practice);
  // Practice is open to all classes, while the other types need a ranking class.
  if (!arena->HasArenaInfo() || (!practice && !arena->IsRankingClass())) return std::nullopt;
  if (kind == static_cast<int>(ArenaMatchType::League) && is_game_start) return std::nullopt;
  // The comparison relies on the order of ArenaMatchType: whatever is declared after Practice gets
  // no limits.
  if (kind == static_cast<int>(ArenaMatchType::Promotion) || kind > static_cast<int>(ArenaMatchType::Practice))
    return std::nullopt;
  ArenaRegulationData data;
  const int ranking = DeckLimitArena::getArenaRankingId(is_game_start);
  if (practice && ranking < 1) {
    const auto values = arena->GetPracticeMatchOpponentsHistorySearchResultSelectedValues();
    data.m_PitchLimitRarityMax = values.mMaxRarity;
    data.m_PitchLimitTotalRarityMax = values.mMaxTotalRarity;
    data.m_PitchLimitTotalWeightMax = values.mMaxTotalWeight;
    std::string title = TextDataManager::Change("MSG_FORMATION_D_REGCHECK_02");
    data.m_Title = Utility::StringFormat(
        title, Utility::StringFormat(TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_10"),
                                     TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_06")));
    return data;
  }
  const auto schedule = ArenaRankingScheduleDataManager::Get(ranking);
  if (!schedule) return std::nullopt;
  data.m_PitchLimitRarityMax = schedule->pitch_limit_rarity_max;
  data.m_PitchLimitTotalRarityMax = schedule->pitch_limit_total_rarity_max;
  data.m_PitchLimitTotalWeightMax = schedule->pitch_limit_total_weight_max;
  // The title is built in steps, each result being the format for the next fill: match type first,
  // then current or next ranking, and the schedule's name last. Changing the order changes which
  // text lands in which place.
  std::string title = TextDataManager::Change("MSG_FORMATION_D_REGCHECK_02");
  if (practice) title = Utility::StringFormat(title, TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_10"));
  if (kind == static_cast<int>(ArenaMatchType::League))
    title = Utility::StringFormat(title, TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_09"));
  if (ranking == arena->CurrentRankingId()) {
    title = Utility::StringFormat(title, TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_04"));
  } else if (ranking == arena->NextRankingId()) {
    title = Utility::StringFormat(title, TextDataManager::Change("MSG_ARENA_D_FORMATION_REGULATION_05"));
  }
  data.m_Title = Utility::StringFormat(title, schedule->name);
  return data;
}

// Gives usable maxima in every case, where makeArenaRegulationData may give nothing. It starts
// from the defaults and lets only ranking and practice matches replace them.
DeckLimit::ArenaRegulationData DeckLimit::GetArenaMatchMaxRegulationData() {
  ArenaRegulationData data{.m_PitchLimitRarityMax = DEFAULT_MAX_PLAYER_COST,
                           .m_PitchLimitTotalRarityMax = DEFAULT_MAX_COST};
  const int kind = DeckLimitArena::getArenaMatchType();
  if (kind != static_cast<int>(ArenaMatchType::Ranking) && kind != static_cast<int>(ArenaMatchType::Practice))
    return data;
  const int ranking = DeckLimitArena::getArenaRankingId(false);
  // Replaces just the values that are set: rarity 0, total 120 and weight 0 change the total to
  // 120 and leave the other two at their defaults.
  const auto take = [&](int rarity, int total, int weight) {
    if (rarity > 0) data.m_PitchLimitRarityMax = rarity;
    if (total > 0) data.m_PitchLimitTotalRarityMax = total;
    if (weight > 0) data.m_PitchLimitTotalWeightMax = weight;
  };
  if (kind == static_cast<int>(ArenaMatchType::Practice) && ranking < 1) {
    const auto values =
        Arena::ArenaDataManager::Instance()->GetPracticeMatchOpponentsHistorySearchResultSelectedValues();
    take(values.mMaxRarity, values.mMaxTotalRarity, values.mMaxTotalWeight);
  } else if (const auto schedule = ranking >= 1 ? ArenaRankingScheduleDataManager::Get(ranking) : nullptr) {
    take(schedule->pitch_limit_rarity_max, schedule->pitch_limit_total_rarity_max,
         schedule->pitch_limit_total_weight_max);
  }
  return data;
}

ANSWER(TeamHooks::NewDeckLimit, std::shared_ptr<DeckLimit>) { return std::make_shared<DeckLimit>(); }

ANSWER(TeamHooks::ShowTeamCost, void, Team& team) {
  const Ref<Node> block = MenuCommon::IsInstance() ? MenuCommon::Instance()->eFrontFormation : nullptr;
  // The block must be active in the tree, so no cost is worked out for a header that isn't
  // showing.
  const Ref<TeamStatus> header = block && block->IsActiveInTree() ? block->Get<TeamStatus>() : nullptr;
  if (!header) return;
  header->SetParam(&team, team.mTeamType);
  // Follows SetParam, and fills the cost and weight labels from the team that TeamManager holds in
  // mNowShowing.
  team.m_deckLimit->SetupCost();
}
