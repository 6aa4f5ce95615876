#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state_param.h"
#include "core/sound.h"
#include "core/stop_watch_timer.h"
#include "core/uniform_items.h"
#include "core/user_data.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

enum class CUP_STEP : int32_t;
enum class ItemCategoryId : int32_t;
enum class OwnedFootballerType : int32_t;
class CupInfoAll;
class PossibilityCupInfo;
class LocalNotificationManager;
struct LoginBonusAll;
struct StartGameInfo;
struct UserAbroad;
struct UserBadges;
namespace Network {
class MessageSignUp;
}  // namespace Network
namespace platform {
struct Pixel;
class Texture;
}  // namespace platform

// The tab that the item shop opens on; the shop knows it as ItemShopDialog::DrawType.
ENUM(ItemShopDrawType, KELO_POINT, ITEM, UNIFORM, EMBLEM, SPIRIT_EXCHANGE, INVALID);

// The kind of an arena match; the session knows it as GameStateManager::ArenaMatchType.
ENUM(ArenaMatchType, None, League, Promotion, Ranking, Practice);

// The state of one session, from StartGame to ExitGame. Main thread only.
class GameStateManager : public platform::Component {
 public:
  MEMBER_ENUM(GameMode, None = -1, Top, Career, Cup, Guild, FriendlyMatch, Opening, Arena, ClubInformation);
  MEMBER_ENUM(CareerMatchType, Official, Friend, Raid);
  MEMBER_ENUM(FriendlyMatchType, Friend, Free);
  using ArenaMatchType = ::ArenaMatchType;
  MEMBER_ENUM(FriendSceneEntryType, NORMAL, NEWS_FRIEND_PROPOSE, NEWS_FRIEND_ACCEPT);
  MEMBER_ENUM(CostType, Training, Match, Kind);
  // These two convert to int, as tables and part lists hold them as numbers.
  enum TimeZoneType { UTC, NATIONAL, PHASE_4, CONTINENT };
  enum BodyTex { PANTS, SHIRT, SOCKS, SHOES, GLOVE, NUM };

  using DateTime = platform::DateTime;
  using TimeSpan = platform::TimeSpan;
  // BODY_ATLAS_TEXELS x BODY_ATLAS_TEXELS pixels, rows from bottom to top.
  using BodyAtlas = std::vector<platform::Pixel>;

  static constexpr Sound::BGM DEFAULT_BGM_PLAY = Sound::BGM::ID_000;
  static constexpr int LIMITED_TIME_OFFER_DAY = 90;
  static constexpr int LOGIN_HOUR = 4;
  static constexpr int CHANGE_USER_TERMINAL_ERROR_ADD_HOURS = 1;
  static constexpr int DAILYTRAINING_HURDLE_MAX = 7;
  // The side of the atlas in the places that the positions of its parts count: each place is BODY_ATLAS_SCALE pixels
  // across, so that the kit of a footballer close to the camera stays sharp.
  static constexpr int BODY_ATLAS_SIZE = 256;
  static constexpr int BODY_ATLAS_SCALE = 2;
  static constexpr int BODY_ATLAS_TEXELS = BODY_ATLAS_SIZE * BODY_ATLAS_SCALE;
  static constexpr std::array<int, 5> TEX_POS_X = {0, 0, 128, 128, 192};
  static constexpr std::array<int, 5> TEX_POS_Y = {0, 128, 0, 64, 64};
  // The emblem's place on the left of the chest, from the atlas's top left: x, y, width, height. The bodies stretch
  // the front of the shirt twice as far upright as across, so a square emblem takes twice its height in width.
  static constexpr std::array<int, 4> BADGE_POS = {49, 207, 16, 8};

  // Feature switches, fixed for the build.
  static constexpr bool DISABLE_REMATCH_FLG = true;
  static constexpr bool DISABLE_INVITE_FLG = false;
  static constexpr bool DISABLE_UNION_FLG = false;
  static constexpr bool DISABLE_OTHERS_FLG = false;
  static constexpr bool DISABLE_DIVISION_FLG = true;

  GameStateManager();
  ~GameStateManager() override;

  // Making the instance clears the session.
  static Ref<GameStateManager> GetInstance();
  static Ref<GameStateManager> mInstance() { return GetInstance(); }
  static bool mIsExistInstance() { return static_cast<bool>(m_instance); }
  static bool IsInGame() { return m_execute; }
  static void SetUserId(int id) { mUserId = id; }
  // Throws without a user.
  static int TutorialStatus();

  // Start and end

  static void StartGame(const std::shared_ptr<StartGameInfo>& start_data);
  static void StartGame(std::shared_ptr<UserData> user_data, TeamDataList team_data_list,
                        OwnedFootballerMap own_footballer, std::vector<int> formation_list,
                        std::shared_ptr<LoginBonusAll> login_bonus_all, std::shared_ptr<UserBadges> user_badge,
                        AdStatusList ad_statuses, const EntryCupList& entry_cups);
  // Opens the first scene, once the slots are filled and the team is set up.
  static void StartGame();
  static void StartGameGetCallbackNextFinish();
  static void StartGameEtc();
  static void InitializeUserDataOnSignUp(const Network::MessageSignUp& msg);
  static void SetRegionGroup(int region_id);
  static void HoldLoginBonus(const std::shared_ptr<LoginBonusAll>& login_bonus_all);
  static void GotoTitle(bool isDelete = false, bool isMaintenance = false);
  static void ChangeRegion();
  // Clears the five slots, the user id and the notice. The other session values stay.
  static void ExitGame(bool force);
  static void ExitGameEtc();
  // Every value that a session hands from screen to screen, as the program starts with it: for a process that plays
  // one session after another from the start, as a test binary does.
  static void ForgetSession();
  static void LocalNotificationInitialize(const std::shared_ptr<UserData>& user);
  static void LocalNotificationRegist(const std::shared_ptr<UserData>& user);
  static void LocalNotificationCancel(const std::shared_ptr<UserData>& user);

  // Time

  static void UpdateServerTime(const std::string& time);
  // In UTC: the server's once it is known, the device's before.
  static DateTime GetCurrentTime();
  static DateTime ConvertTimeToUTCZero(int time_zone_type, DateTime target_time);
  static DateTime GetTimeZoneTypeTime(int time_zone_type, DateTime target_time);
  static DateTime GetTimeZoneTypeTime(int time_zone_type);
  // Minutes east of UTC of the saved region's time; none while the region is unknown.
  static std::optional<int> RegionTimeCorrection() { return TimeCorrection(NATIONAL); }
  // Both bounds count as inside, and one that is no date sets no limit. The time left is given before the start too.
  static bool IsWithinTheTime(int time_zone_type, const std::string& start_at, const std::string& end_at,
                              TimeSpan& remaining_time);
  // Also false without an end, and when the two texts are the same.
  static bool IsWithinTheTime(int time_zone_type, const std::string& start_at, const std::string& end_at);
  static bool IsBeforeTime(int time_zone_type, const std::string& end_at);
  // A login day begins at LOGIN_HOUR, national time.
  static bool IsOtherLoginDay(const std::string& date_str);
  // How many login days have begun while the game ran: by the game clock passing LOGIN_HOUR, or by a reply that moved
  // that clock past it or said that the day's bonus waits. A screen that shows the day's figures fills them again
  // when the count has moved since it filled them.
  static int LoginDayTurns() { return m_loginDayTurns; }
  // A reply says that a new day's bonus waits, whatever the game clock says of the day.
  static void NoteLoginDayBegun() { ++m_loginDayTurns; }
  // The login day that the game clock is in.
  static DateTime CurrentLoginDay();
  static bool IsInLimitTime(TimeSpan remaining);
  // The end is near: at most LIMITED_TIME_OFFER_DAY days away, counting a begun day whole, or past already.
  static bool IsLimitedTimeOffer(DateTime end);

  // Match points. `now` is the points held, `full` the seconds until there are `max`, `pntsec` the seconds for one.

  static void UpdateHealCost();
  static void HealCost(int pntsec, int max, int& now, int& full, TimeSpan& startTime);
  static bool AddCost(bool test, int add, int pntsec, int max, int& now, int& full, TimeSpan& startTime);
  static void CalcCostLastTime(int pntsec, int max, int now, int full, TimeSpan& startTime);
  static bool UserDataAddCostMatch(int add, bool test);
  static int GetOneHealSec(CostType type);

  // Decks

  // With an empty list it only links the held decks to the held footballers again.
  static void UpdateTeamData(TeamDataList new_team_list = {});
  static std::shared_ptr<TeamData> GetTeamData(int deck_num);
  static std::shared_ptr<TeamData> SearchTeamData(int deck_type);
  static int GetCurrentMainDeckNum();
  static int GetCurrentArenaMainDeckNum();
  static int GetCurrentUnionMainDeckNum();
  static int GetCupDeckNum(int schedule_id);
  static int GetRegulationCupDeckNum(int schedule_id);
  static int GetChallengeCupDeckNum();
  static void UpdateUserDeckFlag(const TeamDataList& data_list);

  // Footballers

  static void OwnedFootballerDataReSetup(OwnedFootballerMap footballerData);
  // The whole squad as a reply gives it after another club changed it (a trade): the session takes it, the built team
  // drops the footballers who left and takes in those who came, and the edited deck's reserves follow, so that every
  // screen reads the one squad. A match under way keeps its own until it is over.
  static void TakeSquad(OwnedFootballerMap squad);
  // Searches the held footballers unless it is given others.
  static std::shared_ptr<OwnedFootballerData> SearchOwnedFootballerData(
      OwnedFootballerType type, int playerId, const OwnedFootballerMap* owned_footballers = nullptr);
  static std::shared_ptr<OwnedFootballerData> OverwriteOwnedFootballerData(
      const std::shared_ptr<OwnedFootballerData>& data);

  // Items and money

  static void IncItemStack(int itemId, int count);
  static void DecItemStack(int itemId, int count);
  static int HaveItemStack(int itemId);
  static ItemStackList GetHaveCategoryItemStack(ItemCategoryId category_id);
  static ItemStackList GetHaveCategoryItemStack(int category_id);
  static bool IsOverMoney(int64_t money);
  static bool IsOverMedal(int64_t medal);
  static bool IsBeginnerCampaignTarget();
  // The footer's marks of a cup result to collect go out once the cup hub has shown the results; a beginner cup's
  // mark stays.
  void ClearCupResultNaviFlg();

  // Cups

  static void SetCurrentCupData(const PossibilityCupInfo& possibility);
  static void SetEntryCupData(const EntryCupList& entry_cups);
  static void SetEntryCupData(CurrentCupList current_cups);
  static const CurrentCupList& GetEntryCupData();

  // The loading circle

  void SetLoadingCircleActive(bool active);
  // It stays hidden behind the now-loading image; a remembered wish is applied when that closes.
  void SetLoadingCircle(bool is_active, bool is_save_activate = true);
  bool IsActiveLoadingCircle() const;
  void SetProgressActive(bool active);
  void SetProgress(int percent);
  void UpdateLoadingCircleState();

  // Uniform atlases

  // `tex` and `partsId` are indexed by BodyTex; a null texture or a negative id leaves that part as `baseImage` has it.
  static BodyAtlas AtlasBodyTex(const std::vector<std::shared_ptr<platform::Texture>>& tex,
                                const BodyAtlas* baseImage = nullptr);
  static BodyAtlas AtlasBodyTex(const std::vector<int>& partsId, const BodyAtlas* baseImage = nullptr);
  // Draws a club's emblem on the chest of the shirt in `atlas`, at BADGE_POS; nothing for no emblem or one without a
  // picture.
  static void WearEmblem(BodyAtlas& atlas, std::optional<int> emblem_item_id);
  // `picture` with `scale` pixels across for each of its own: an SVG picture is drawn again at that size, another has
  // its pixels repeated into `made`.
  static const platform::Texture& Enlarged(const platform::Texture& picture, int scale,
                                           std::shared_ptr<platform::Texture>& made);
  static std::shared_ptr<platform::Texture> LoadBodyTexture(int itemID);
  static std::shared_ptr<platform::Texture> LoadGuildBodyTexture(int guild_item_id);
  // Null means the held user.
  void UpdateUserUniform(std::shared_ptr<UserData> user = nullptr);
  void UpdateGuildUniform(const std::shared_ptr<FieldGuildUniformItems>& uniform);
  void UpdateGuildUniform(const std::shared_ptr<KeeperGuildUniformItems>& uniform);
  // The union's shirt, pants and socks with the club's shoes and gloves. Empty when either is null.
  static BodyAtlas GenerateGuildUniform(const std::shared_ptr<UniformItemSet>& item,
                                        const std::shared_ptr<const GuildUniformItems>& uniform);
  const BodyAtlas& GetFeildPlayerBodyTexture(bool guild_uniform) const;
  const BodyAtlas& GetGoalKeeperBodyTexture(bool guild_uniform) const;
  std::shared_ptr<FieldGuildUniformItems> mFieldGuildUniform() const { return m_field_guild_uniform; }
  void ClearGuildUniform();

  // Odds and ends

  static std::string GetAssistantMessage(const std::string& text_key);
  static std::string GetDeviceOS();
  static std::string GetDeviceModel();
  static void DeactivateChildren(const Ref<Node>& object, bool active);

  void OnWake() override;
  void OnStep() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // The slots.
  static inline GameStateParam<std::shared_ptr<UserData>> mUserData;
  static inline GameStateParam<TeamDataList> mTeamData;
  static inline GameStateParam<OwnedFootballerMap> mOwnedFootballerData;
  static inline GameStateParam<std::vector<int>> mFomationData;
  static inline ItemStackParam mItemStack;

  // What screens hand to each other.
  static inline int mUserId = 0;
  static inline std::vector<int> mUserRegionGroup;
  static inline std::string mUpdateLocation;
  static inline int mNewClientVersion = 0;
  static inline int mLowestClientVersion = 0;
  static inline bool mIsServerBasedTime = false;
  static inline bool mUnreceivedLoginBonus = false;
  static inline bool mIsDeckSignUp = false;
  static inline bool mIsStartGame = false;
  static inline std::string mCompulsoryNotice;
  static inline GameMode mGameMode = GameMode::None;
  static inline CareerMatchType mIsCareerMatchType = CareerMatchType::Official;
  static inline FriendlyMatchType mIsFriendlyMatchType = FriendlyMatchType::Friend;
  static inline ArenaMatchType mArenaMatchType = ArenaMatchType::None;
  static CUP_STEP mCupGrade;
  static inline bool mIsReMatch = false;
  static inline bool mIsClubInformation = false;
  static inline bool mFormationEditIs2ndHalf = false;
  static inline int mDailyTrainingGameId = 0;
  static inline int mDailyTrainingTotalPoint = 0;
  static inline int mDailyTrainingMaxPoint = 0;
  static inline std::string mDailyTrainingTransactionKey;
  static inline std::array<bool, DAILYTRAINING_HURDLE_MAX> mDailyTrainingClearFlag{};
  static inline std::vector<std::shared_ptr<UserAbroad>> mUserAbroads;
  static inline int mUserItemStock = 0;
  static const std::shared_ptr<CupInfoAll> mCurrentCupData;
  static inline std::shared_ptr<UserBadges> mUserBadge;  // Null until the first badge reply.
  static inline AdStatusList mAdStatuses;
  static inline std::string mWebsocketJwt;
  static inline int mGachaJumpScheduleId = 0;
  static inline int mGachaScrollScheduleId = 0;
  static inline ItemShopDrawType mShopDrawType = ItemShopDrawType::INVALID;
  static inline int mShopItemId = 0;
  static inline FriendSceneEntryType s_FriendSceneEntryType = FriendSceneEntryType::NORMAL;
  static inline bool m_advertiseModeTimerEnable = false;

  // The title scene's node while it exists, and what a title that is made later must know.
  Ref<Node> mTitleScene;
  bool mIsBackToTitle = false;
  bool mIsMaintenance = false;
  bool mIsChangeRegion = false;
  bool m_IsCashDelete = false;
  // The resource path of the club level-up presentation.
  std::string eClubLevelUp;

 private:
  static const UserData& HeldUser();
  static void StartSessionClock();
  static void WatchLoginDay();
  // Empties the five slots.
  static void ClearSlots();
  static void UserDataSetup(const std::shared_ptr<UserData>& user);
  static void FollowTheServersTutorialStatus(const UserData& user);
  static void OwnedFootballerDataSetup(const OwnedFootballerMap& footballers);
  static bool getRegionTimeCorrection(int& minutes);
  static bool getPhaseTimeCorrection(int& minutes, int time_zone_type);
  static std::optional<int> TimeCorrection(int time_zone_type);
  static LocalNotificationManager& LocalNotifications();

  static inline Ref<GameStateManager> m_instance;
  static inline bool m_execute = false;
  static inline bool m_isInitialLogin = false;
  static inline std::shared_ptr<LoginBonusAll> m_bonusDataAll;
  static inline std::shared_ptr<LocalNotificationManager> localNotificationManager;
  // Shared with the cups' entry state from its first reply on, so that entering and cancelling show here too.
  static inline std::shared_ptr<CurrentCupList> m_entryCups = std::make_shared<CurrentCupList>();

  static inline StopWatchTimer m_updateDataTimer;
  static inline TimeSpan m_nowTime;
  static inline TimeSpan m_lastSecCheckTime;
  static inline bool m_secUpdateFlag = false;
  static inline int m_recoveryTimeCostMatch = 0;
  static inline TimeSpan m_startTimeCostMatch;
  static inline DateTime m_loginDay;
  static inline OwnedFootballerMap m_squadToTake;  // Waits for the match's end.
  static inline int m_loginDayTurns = 0;

  BodyAtlas m_fieldBodyTextures;
  BodyAtlas m_keeperBodyTextures;
  BodyAtlas m_guildFieldBodyTextures;
  BodyAtlas m_guildKeeperBodyTextures;
  std::shared_ptr<FieldGuildUniformItems> m_field_guild_uniform;
  std::shared_ptr<KeeperGuildUniformItems> m_keeper_guild_uniform;
  bool m_shouldActivateLoadingCircle = false;

  COMPONENT(GameStateManager, FIELDS(eClubLevelUp))
};
