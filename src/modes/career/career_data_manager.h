#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/career_records.h"
#include "core/singleton.h"
#include "model/opponent_type.h"
#include "model/owned_footballer_data.h"
#include "modes/career/area_object.h"
#include "platform/base/date_time.h"

struct AwardItem;
struct CareerAreasData;
struct GetItem;
struct NpcClubData;
struct OfficialGameNpcClubId;
struct OpponentData;
struct OtherUser;
struct TeamData;
struct UserData;
namespace Network {
class Message;
class MessageGetLeagueStats;
}  // namespace Network

// The career between scenes: what the server says of the areas and leagues, the league being played, the next
// opponent, and what the last match brought.
class CareerDataManager : public KeloSingletonBehaviour<CareerDataManager> {
 public:
  // The category; the per-category arrays are indexed by it.
  enum Type { INVALID, NORMAL, EVENT, MAX };

  static constexpr const char* THIS_OBJECT_NAME = "CareerDataManager";
  static constexpr const char* ASSET_BUNDLE_PATH = "animator_careerraid";
  static constexpr int MY_RANKING_NO = 0;
  static constexpr char CLEAR_CHAR_FLG = '1';
  static constexpr int MAX_DROP_NUM = 5;
  static constexpr char DROP_FLG = '1';
  static constexpr int CAMPAIGN_TYPE_NUM = 13;
  // The names of the career campaign kinds are those of CampaignSchedulesDataManager::kCareerTypeNames.
  static constexpr int INIT_UNIFORM_OFFSET = 1;

  using AreaAward = CareerAreaAward;
  using LeagueAwards = CareerLeagueAwards;
  using Areas = std::vector<std::shared_ptr<UserCareerArea>>;

  // One listed category, difficulty, area or league.
  struct PanelData {
    int id = 0;
    int clear = 0;  // -1 for difficulties.
    int career_mode_id = 0;
    std::string name;
    std::string text;
    std::string evaluations;
    std::string league_drops;
    std::optional<std::string> panel_image;
    int panel_image_assetbundle_no = 0;
    std::string background_image;
    int background_assetbundle_no = 0;
    std::string awards;
    bool isAdd = false;  // Newly opened, still to be shown so.
  };
  using Panels = std::vector<std::shared_ptr<PanelData>>;

  struct CareerStatusResponse {
    std::optional<int> mCurrentNormalAreaId;
    std::optional<int> mCurrentEventAreaId;
    std::optional<Panels> mOpenNormalAreas;
    std::optional<Panels> mOpenEventAreas;
    std::shared_ptr<UserCareerRaidResult> mChallengeRaid;
  };

  struct AreaStatusResponse {
    // Also sets the category of the league to the selected one, or clears it.
    void current_league_id(std::optional<int> id);

    std::optional<int> currentLeagueID;
    std::optional<int> CurrentLeagueCategory;
    std::optional<Panels> leagues;
  };

  void OnWake() override;
  void OnDestroy() override;

  static Ref<CareerDataManager> GetInstance() { return Instance(); }

  int GetAreaId() const;
  int GetLeagueId() const;
  std::shared_ptr<const CareerAreasData> GetSelectArea() const;
  std::optional<std::string> GetAreaName() const;
  std::optional<std::string> GetLeagueName() const;
  std::shared_ptr<PanelData> GetSelectLeagueData(bool is_ignore_current_league_id = false) const;
  std::shared_ptr<PanelData> GetResponseLeagueData(int id) const;
  bool IsAddArea() const;
  // The remembered category and areas of the save record.
  void ParamLoad();

  // Replies.
  void SetCareerStatusResonse(std::optional<int> current_normal_area_id, std::optional<int> current_event_area_id,
                              const Areas& open_normal_areas, const Areas& open_event_areas,
                              const std::shared_ptr<UserCareerRaidResult>& challenge_raid);
  void SetCareerStatusResonse(std::optional<int> current_normal_area_id, std::optional<int> current_event_area_id,
                              const std::optional<Areas>& open_normal_areas,
                              const std::optional<Areas>& open_event_areas,
                              const std::shared_ptr<UserCareerRaidResult>& challenge_raid);
  void SetOpenNormalAreaData(const Panels& areas);
  void SetOpenEventAreaData(const Panels& areas);
  // Merges the leagues of an area's reply into the known ones. True when it was a refresh of known leagues.
  bool MergeLeagues(const std::vector<std::shared_ptr<UserCareerLeague>>& leagues);
  void SetLeagueRanking(const std::vector<std::shared_ptr<LeagueRanking>>& rankings);
  void SetSaveCareerMatchResponse(const std::shared_ptr<UserCareerLeagueResult>& league_result,
                                  const std::vector<std::shared_ptr<LeagueRanking>>& rankings,
                                  const std::shared_ptr<OtherUser>& next_match_user,
                                  const std::vector<std::shared_ptr<ResultCareerAward>>& league_awards,
                                  const std::vector<std::shared_ptr<ResultCareerAward>>& area_awards,
                                  const std::shared_ptr<UserCareerRaidResult>& appear_raid);
  void SetUpdatePanelData(const std::shared_ptr<GetItem>& result_drop_items);
  void SetIsPlayStatus();
  void SetRaidClubStatus(int club_power, int skill1_level, int skill2_level, int skill3_level, int setplay_skill_level);
  // The standing and the derived numbers from a league's reply.
  void TakeLeagueStats(const Network::MessageGetLeagueStats& reply);
  void UpdateStanding();

  // Opponents.
  void SetOpponentData(const std::shared_ptr<OtherUser>& user, const std::shared_ptr<TeamData>& user_team,
                       const std::vector<std::shared_ptr<OwnedFootballerData>>& user_footballers,
                       const std::string& transaction_key, int npc_seed);
  void SetOpponentDataRaid(const std::shared_ptr<TeamData>& user_team, int raid_id, const std::string& transaction_key,
                           int npc_seed);
  // Level 1 footballers for a deck whose slots hold master ids: the field players, then the keeper.
  static OwnedFootballerMap SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id);
  static std::shared_ptr<OwnedFootballerData> getOwndFootballerData(int64_t id, int user_id, OwnedFootballerType type,
                                                                    int footballer_id);
  // Replaces kit items that are not kit with the defaults.
  static std::shared_ptr<UserData> checkUniform(const std::shared_ptr<UserData>& user_data);
  // The strength at which the current opponent plays. Never null.
  std::shared_ptr<OfficialGameNpcClubId> GetNpcClubStatus() const;

  // League progress.
  int getFrientdGameNum() const;
  bool IsCareerLeagueOfficalGame() const;
  bool IsPrevCareerLeagueOfficalGame() const;
  int GetCareerLeagueOfficalGameNum() const;
  int GetCareerLeagueOfficalGameNumMax() const;
  std::shared_ptr<LeagueRanking> GetMyRankingData() const;
  int GetMyRanking() const;
  int GetMyPoint() const;
  int GetMyGoalDiff() const;
  int GetMyWin() const;
  int GetMyLose() const;
  int GetMyDraw() const;

  // Periods and raids.
  bool GetLeagueLimitTime(platform::TimeSpan& remaining_time, int area_id) const;
  bool GetRaidLimitTime(platform::TimeSpan& remaining_time) const;
  int GetLeagueRaidId() const;
  bool IsLeagueRaid() const { return static_cast<bool>(mCareerStatusResponse.mChallengeRaid); }
  int GetCareerRaidLevel() const;
  std::string GetCareerRaidEndAt() const;
  bool IsRaidDropItem(int no) const;

  // Flag strings.
  static int GetClearParam(const std::optional<std::string>& evaluations);
  static bool IsNoFlag(const std::optional<std::string>& value, int no);

  // Back into the career after a match: the area's and league's state, then the next match or the final table.
  void GotoCareerScene();
  bool callbackMessage(Network::Message& message);

  int mSelectTypeNo = 0;
  std::array<int, 3> mSelectAreaNo{};  // By category.
  std::array<int, 3> mSelectLeagueNo{};
  AreaParam mSelectLeague;
  CareerStatusResponse mCareerStatusResponse;
  AreaStatusResponse mAreaStatusResponse;
  Panels mDifficultyDataList;
  std::shared_ptr<OfficialGameNpcClubId> m_raidClubStatus;
  std::array<int, CAMPAIGN_TYPE_NUM> CAMPAIGN_NO{};

  // The next match, set with its opponent.
  std::string mTransactionKey;
  std::shared_ptr<OpponentData> mOpponentData;
  OpponentType mOpponentType = OpponentType::NpcTeam;
  std::string mTeamName;
  int mEmblemNo = 0;
  std::shared_ptr<NpcClubData> mNpcOpponent;
  int m_NpcParamCorrectionSeed = 0;
  int m_MatchPointCost = 0;

  // The league being played, as the last reply left it.
  std::shared_ptr<UserCareerLeagueResult> mUserCareerLeagueResult;
  std::vector<std::shared_ptr<LeagueRanking>> mLeagueRanking;
  std::shared_ptr<OtherUser> mNextMatchUser;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultLeagueAwards;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultAreaAwards;
  std::vector<LeagueAwards> mLeagueAwardList;
  std::vector<AwardItem> mDropAwardItemList;
  int mLeagueStepNum = 0;  // The official game due, and the league's number of them.
  int mLeagueStepMax = 0;
  int mRank = 0;
  int mPoint = 0;
  int mGoalDiff = 0;
  int mWin = 0;
  int mLose = 0;
  int mDraw = 0;
  // Set when a league flow returns to the map, which reads and clears them.
  bool mIsLeagueClear = false;
  bool mIsEventLeagueTimeUp = false;
  bool mIsResultRanking = false;
  std::optional<int> EntriedNormalLeagueId;
  std::optional<int> EntriedEventLeagueId;

 private:
  void MergeAreas(std::optional<Panels>& list, const Panels& areas, bool is_event);
};
