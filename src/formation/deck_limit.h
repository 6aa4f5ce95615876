#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/cup_define.h"
#include "masterdata/tables/pitch_limits.h"
#include "match/engine/the_game.h"
#include "model/regulation_check.h"
#include "platform/base/fields.h"

class Team;
class TeamManager;
struct RegulationData;
struct CupScheduleData;
struct RegulationCupScheduleData;
struct CareerLeaguesData;
struct PcFootballerSpecialtiesData;
struct RegulationCheck;

// One limit on a single specialty, with how many of the eleven have it.
struct RarityChecker {
  RarityChecker(const PitchLimitSpecialties* limit, int count);

  PitchLimitSpecialties mLimit;
  int mCount = 0;
  bool mSafeLimit = false;
};

// Checks the eleven on the pitch against the basic regulation and the one of the coming match, and writes the report
// that names every bound with its verdict.
class DeckLimit {
 public:
  using MatchType = TheGame::MatchType;
  using CallRegulationDialogAfter = std::function<void()>;

  static constexpr int STATING_MENBER_NUM = 11;
  static constexpr int DEFAULT_MAX_PLAYER_COST = 7;
  static constexpr int DEFAULT_MAX_COST = STATING_MENBER_NUM * DEFAULT_MAX_PLAYER_COST;

  // The bounds of an arena match; 0 or less is no bound.
  struct ArenaRegulationData {
    std::string m_Title;
    int m_PitchLimitRarityMax = 0;
    int m_PitchLimitTotalRarityMax = 0;
    int m_PitchLimitTotalWeightMax = 0;
  };

  // One regulation applied to the eleven.
  class LimitInfo {
   public:
    void Reset();
    void SetUp(const Ref<Team>& team, const std::shared_ptr<RegulationData>& regulation, bool pre_dicision, bool main);
    bool SetUpArena(const Ref<Team>& team, bool pre_dicision, bool main, bool is_game_start);
    void SetUpCost(const Ref<Team>& team);
    void SetUpWeight(const Ref<Team>& team);
    // Appends this limit's lines; true when one of them is broken. `compare` is the other limit of the same check.
    bool CheckRegulation(std::string& log, const LimitInfo* compare) const;
    bool CheckSubstitution(std::string& log) const;

    static std::string AlignLimitNationalityLog(std::string_view key, int need, int current,
                                                const std::vector<int>& nationality_ids, bool& over);

    int m_nowCost = 0;
    int m_nowLv = 0;
    int m_maxLv = 0;
    int m_minLv = 0;
    int m_deckMaxCost = 0;
    int m_deckMinCost = 0;
    int m_nowMaxRarity = 0;
    int m_nowMinRarity = 0;
    int m_maxRarities = 0;
    int m_minRarities = 0;
    int m_nowDeckWeight = 0;
    int m_deckMaxWeight = 0;
    int m_nowRarityTypeTotal = -1;
    int m_maxRarityTypeTotal = -1;
    std::vector<int> m_checkRarityType;
    std::optional<std::vector<PitchLimitTotalSpecialties>> m_maxRarityTarget;
    std::optional<std::vector<PitchLimitSpecialties>> m_maxRarityType;
    std::optional<std::vector<RarityChecker>> m_nowRarityType;
    int m_nowNeedFootballerTotal = -1;
    int m_needTotalPcFootballerTotal = 0;
    std::optional<std::vector<PitchNeedTotalPcFootballer>> m_needPcFootballerTarget;
    int m_nowNationalityNum = 0;
    int m_minNationalityTotal = -1;
    std::vector<int> m_minNationalityTarget;
    int m_nowSubstitutionNum = 0;
    int m_maxSubstitutionNum = 0;
    int m_CurrentFormation = 0;
    std::vector<int> m_FormationRestrictios;
    bool m_preDicision = false;
    bool m_isMain = false;

   private:
    void readTeam(const Team& team);
  };

  void SetupCost();
  void SetUpCupParam(bool pre_dicision);
  // Runs the whole check of one match and returns its report. A cup, regulation cup, career or raid match without
  // an id gives an empty report and leaves `_limit_over` as it was.
  std::string GetRegulationResultLog(MatchType match_type, std::optional<int> _cup_id, CUP_TYPE _cup_type,
                                     bool _cup_name, bool _preDicision, bool& _limit_over, bool _is_game_start,
                                     bool indicate_field_effects, bool check_save_cup);
  // True when the deck may play; otherwise shows the report, and `cb` when it closes.
  bool IsLimitCheck(bool entry_check, bool pre_dicision, bool check_save_cup, CallRegulationDialogAfter cb,
                    bool is_game_start);
  bool IsCommonLimitCheck();

  static std::optional<ArenaRegulationData> makeArenaRegulationData(bool is_game_start);
  static ArenaRegulationData GetArenaMatchMaxRegulationData();
  static int GetArenaMatchMaxCost() { return GetArenaMatchMaxRegulationData().m_PitchLimitTotalRarityMax; }
  static int GetArenaMatchMaxWeight() { return GetArenaMatchMaxRegulationData().m_PitchLimitTotalWeightMax; }

  // Texts

  static std::string GetSpecialityName(const std::shared_ptr<PcFootballerSpecialtiesData>& data);
  static std::string GetFieldEffectsText(int field_effect_group, std::string_view title_msg_id);
  static std::string GetCareerFieldEffectsText(int area_id);
  static std::string GetArenaRankingFieldEffectsText(bool _is_game_start);
  static std::string getArenaRegulationTitle(bool _is_game_start);
  // The server's violations as text: only the last one that yields a text shows.
  static std::string GetRegulationErrorLog(const std::vector<std::shared_ptr<RegulationCheck>>& _list,
                                           const Ref<TheGame>& _game);
  static std::string GetRegulationErrorLog(const std::vector<std::shared_ptr<RegulationCheck>>& _list, MatchType _type,
                                           CUP_TYPE _cup_type, int _schedule_id);
  static std::shared_ptr<RegulationData> getBasicRegulationData();

  int mCupScheduleID = 0;
  CUP_TYPE mCupType = CUP_TYPE::INVALID;
  int mRegulationCupScheduleID = 0;
  int mCareerLeagueID = 0;
  MatchType mMatchType = MatchType::RepresentationGame;

  std::shared_ptr<CupScheduleData> m_cupData;
  std::shared_ptr<RegulationCupScheduleData> m_regCupData;
  std::shared_ptr<CareerLeaguesData> m_careerData;
  LimitInfo m_basicLimit;
  LimitInfo m_specialLimit;

 private:
  std::shared_ptr<RegulationData> getRegulationData();
  std::string reportHeader(MatchType match_type, std::optional<int> cup_id, CUP_TYPE cup_type, bool cup_name,
                           bool is_game_start, bool indicate_field_effects) const;
  std::string matchTitle(MatchType match_type, std::optional<int> cup_id, CUP_TYPE cup_type) const;

  // The regulation-cup record of the check now running; a record from an earlier check never shows.
  std::shared_ptr<RegulationCupScheduleData> m_reportRegCupData;
};

namespace DeckLimitArena {
// The arena's side of the checks, from the arena's own data.
int getArenaMatchType();
int getArenaRankingId(bool is_game_start);
bool isArenaPracticeCustomSearch();
}  // namespace DeckLimitArena
