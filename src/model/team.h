#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/field_player.h"
#include "model/footballer_position_type.h"
#include "model/goal_keeper.h"
#include "model/opponent_type.h"
#include "model/team_define.h"
#include "model/team_skills.h"
#include "platform/scene/component.h"

class DeckLimit;
class TheGame;
struct NpcClubData;
struct Opponent;
struct OpponentData;
struct TeamData;

// A side's record in its league.
struct TeamResult {
  int mWin = 0;
  int mLoose = 0;
  int mDraw = 0;
  int mWinPts = 0;
  int mGoalPts = 0;
};

// One side as live objects. Empty slots read as empty, and everything that walks the slots skips them.
class Team : public platform::Component {
 public:
  MEMBER_ENUM(TeamRole, None = -1, Captain, PK, RightCornerKick, LeftCornerKick, LongFreeKick, ShortFreeKick);
  MEMBER_ENUM(Roles, LeftSide, RightSide, CenterMF, FW, LeftFW, RightFW, CenterFW, Top, SecondTop, DeffensiveMF, LeftDF,
              RightDF, CenterBack, LastLine, ForeCheck, BuildUp, MidControl, MidPressure, LeftControl, RightControl,
              LeftSideBack, RighSideBack, LeftCenterBack, RighCenterBack, LeftSideHalf, RightSideHalf, LeftDH, RightDH,
              LeftWing, RightWing, ExcludeAllMax, All = 99);
  using EditTacticsSkill = ::EditTacticsSkill;
  using EnabledPassiveSkill = ::EnabledPassiveSkill;
  using EnabledNationalityBoostSkill = ::EnabledNationalityBoostSkill;
  using PlayerList = std::vector<Ref<Player>>;
  using TacticsSkills = std::vector<std::shared_ptr<TacticsSkillData>>;

  // The moment at which passive skills are judged. The lists name who played the first half.
  struct HalfTime {
    HalfTime Reversed() const { return {opponent_goals, my_goals, opponent_first_half, my_first_half}; }

    int my_goals = 0;
    int opponent_goals = 0;
    std::vector<OwnedFootballerID> my_first_half;
    std::vector<OwnedFootballerID> opponent_first_half;
  };

  static constexpr int OFFSET_OPPONENT_MEMBER_ID = 100;
  static constexpr int UNIFORM_NUMBER_OFFSET = 2;

  // Both take the club's names, crest, nationality and formation, but build nobody.
  void SetSource(const std::shared_ptr<OpponentData>& club, OpponentType type);
  void SetSource(const std::shared_ptr<NpcClubData>& club);

  // Slots

  Ref<GoalKeeper> GetGoalKeeperData() const;
  Ref<FieldPlayer> GetFieldPlayerData(int index) const;
  Ref<Player> GetSubPlayerData(int index) const;
  int GetReserveNum() const { return static_cast<int>(mReserves.size()); }
  bool IsExistPlayerScript() const;
  // The field players come first, then the keeper.
  PlayerList PlayersOnThePitch(Player::Category category = Player::TYPED_CATEGORY_ALL) const;
  PlayerList SubstitutePlayers(Player::Category category = Player::TYPED_CATEGORY_ALL) const;
  PlayerList ReservePlayers(Player::Category category = Player::TYPED_CATEGORY_ALL) const;
  PlayerList Players(Player::Category category = Player::TYPED_CATEGORY_ALL) const;
  // The eighteen slots, empty ones too: keeper, field, bench.
  std::array<Ref<Player>, TeamDefine::PITCH_PLAYER_NUM> Members() const;
  Ref<Node>& MemberSlot(int member);
  bool IsInPitchFootballerId(int footballer_id) const;

  // Member ids

  void SetupMemberID(bool is_opposing, bool force = false);
  int GetGoalKeeperMemberID() const;
  int GetFieldPlayerMemberID(int index) const;
  std::vector<int> GetFieldPlayersMemberIDs() const;
  Ref<Node> SearchPlayerObject(int member_id) const;
  Ref<Player> SearchPlayerData(int member_id) const;

  // Roles

  void Init();
  // As decks number them: 1 to 10 is a field slot, 11 the keeper.
  void SetupRole(int captain, int fk_short, int fk_long, int ck_left, int ck_right, int pk);
  void SetupRole(const std::shared_ptr<TeamData>& deck);
  void SetupRole(const std::shared_ptr<NpcClubData>& club);
  void ResetPlayerRole();
  Ref<Player> GetRolePlayerData(TeamRole role) const;
  int GetRolePlayerMemberID(TeamRole role) const;
  int SelectedFormationIndex() const { return mFormationID - 1; }
  void DefineTheRole(int formation_index);
  // The field slots that play a tactical role.
  const std::vector<int>& RoleSlots(Roles role) const;
  void SetupPosition();
  void UpdateDefenseLines();

  // The match

  int GetFirstHalfKeeperFromSubPlayers() const;
  int GetFirstHalfPlayerFromSubPlayersNum() const;
  void SaveParametersAndTacticalPointsInFirstHalf();
  void ResetPlayersParamInGame();
  void ResetPlayersStamina();
  Ref<TheGame> theGame();

  // Skills

  // Judges the passive skills and nationality boosts of this side and of the opponent, if any, from scratch. The
  // tactical bonuses and totals follow with the next SumTheTotal.
  void ApplyPassiveSkills(const Ref<Team>& opponent, const std::optional<HalfTime>& half_time = {});
  void UpdateActiveTacticsSkillList();
  const TacticsSkills& FindActiveTacticsSkillList(TacticsSkillData::TriggerTacticsType tactics, bool is_my_team_attack,
                                                  bool is_my_team_member) const;
  bool CheckBelongOwnedFootballer(const OwnedFootballerID& id) const;

  // Editing

  // Drops `source` on `target`; an empty one stands for an empty place. A keeper and a field player change places only
  // when neither is on the pitch.
  void ChangePlayer(const Ref<Player>& target, const Ref<Player>& source, bool is_user_edit);
  int GetBenchCount() const;
  // These keep the reserves' position ids in step. The last two drop every helper.
  void AppendReserve(const Ref<Player>& player);
  void DropFromReserves(const Ref<Player>& player);
  void KeepReserves(const std::function<bool(const Player&)>& keep, bool destroy);
  // Moves reserves up into empty bench slots.
  void Refresh();
  void GenerateBenchPlayer();
  void CleanBenchPlayer();
  // Writes the team into the deck being edited.
  bool UpdateTeamData();

  // Shirt numbers

  void InitFieldAndSubUniformNumber(const std::shared_ptr<TeamData>& deck, bool is_opposing);
  // At once, also while the team's node is inactive, as it is when a screen closes.
  void UpdateFieldAndSubUniformNumber();
  int GetUniformNumberInit(int index, bool reserve, bool keeper) const;
  // Of one of the eleven, by his owned id; 0 for anybody else.
  int GetUniformNumber(int64_t owned_footballer_id) const;
  // By master id, in the deck being edited; -1 when it has none. A reserve gets his number into `list` now.
  int GetUniformNumber(int footballer_id, std::vector<int>& list) const;
  static int GetUniformNumber(FootballerPositionType position);

  // Totals

  void UpdateCaptaincyBonus();
  void SumTheTotal();
  // Also shows them in the header.
  void UpdateTheTotal();
  void SetTeamCostLabel(std::shared_ptr<DeckLimit> limit, bool display);
  int GetMaxRearityCost() const;
  int GetRarityTypeNum(int rarity_type) const;
  int GetMaxRearity() const;
  int GetMinRearity() const;
  int GetMaxTotalWeight() const;
  int GetNationalityNum(int nationality_id) const;
  int GetFriendPlayerNum() const;
  int GetSettingFriendPlayerNum() const;
  // A deck's power from records alone. Only the top screen's form has the captaincy and picks the best position types.
  static int GetPower(const std::shared_ptr<TeamData>& deck,
                      const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers, int& param, int& bonus,
                      int& boost, bool is_top_scene);
  static int GetPower(const std::shared_ptr<Opponent>& opponent, int& param, int& bonus, int& boost);
  static int CalcCaptaincyBonusForCaptainForTopScene(const std::shared_ptr<OwnedFootballerData>& captain);

  // Presentation and life

  void ShowPlayers() { DrawPlayers(true); }
  void HidePlayers() { DrawPlayers(false); }
  void ResetTeamAndPlayers();

  std::string mTeamName;
  std::string m_ShortTeamName;
  int mEmblermID = 0;
  int mNationalityID = 0;
  std::array<bool, Formation::kCount> mSelectableFormatons{};
  std::vector<int> mFormationList;
  std::shared_ptr<OpponentData> mTeamSource;
  std::shared_ptr<NpcClubData> mNpcTeamSource;
  OpponentType mUserOrNPC{};
  // By TeamRole: a field slot, 11 for the keeper, or -1.
  std::array<int, TeamDefine::MAX_TEAM_ROLE> mRolePositions{};
  TeamResult mResult;
  bool TeamSetUp = false;
  int mFormationID = 0;
  std::vector<std::vector<int>> mRoleIndex;  // By Roles; empty until DefineTheRole.
  TeamDefine::TEAM mTeamType = TeamDefine::TEAM::PLAYER;
  bool mIsSwitchingTeamList = false;
  bool mIsUseGuildUniform = false;
  bool m_IsSetupedMemberID = false;
  int mTotalParameter = 0;
  int mTotalBonus = 0;
  std::shared_ptr<DeckLimit> m_deckLimit;

  // Each carries a Player.
  Ref<Node> mGoalKeeper;
  std::array<Ref<Node>, TeamDefine::FIELD_PLAYER_NUM> mFieldPlayers;
  std::array<Ref<Node>, TeamDefine::SUB_PLAYER_NUM> mSubPlayers;
  std::vector<Ref<Node>> mReserves;

  std::vector<std::shared_ptr<EditTacticsSkill>> EditTacticsSkillList;  // The disabled ones too.
  std::vector<std::shared_ptr<EnabledPassiveSkill>> EnabledPassiveSkillList;
  std::vector<std::shared_ptr<EnabledNationalityBoostSkill>> EnabledNationalityBoostSkillList;
  bool IsUpdatedTacticsSkill = false;
  bool IsPlayingTacticsSkillEffect = false;
  Ref<Player> TargetTacticsSkillEffectPlayer;

 private:
  using TacticsKey = std::tuple<TacticsSkillData::TriggerTacticsType, TacticsSkillData::TriggerAttackTurnType,
                                TacticsSkillData::TargetTeamType>;

  void DrawPlayers(bool draw);
  bool changeNullPlayer(const Ref<Player>& target, const Ref<Player>& source);
  void changeRole(Player& source, Player& destination);
  bool Exchange(const Ref<Player>& target, const Ref<Player>& source);
  Ref<Node>* SlotOf(const Ref<Node>& object);
  void updateUniformNumberList();
  void settingUniformNumber();

  Ref<TheGame> m_theGame;
  std::vector<int> m_uniformNumberList;  // In the order of Members; -1 for an empty slot.
  std::string m_editTacticsSkillListHash;
  std::map<TacticsKey, TacticsSkills> m_activeTacticsSkillDic;
};
