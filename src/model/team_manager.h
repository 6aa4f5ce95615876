#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "avatar/avatar_infomation.h"
#include "model/edit_team_data.h"
#include "model/team.h"
#include "platform/scene/component.h"

struct UserData;
struct OtherUser;
namespace PlayerSort {
class SettingData;
}

// Builds and owns the user's team and the opposing one. Making it starts the loading of the user's deck.
class TeamManager : public platform::Component {
 public:
  using Footballer = std::shared_ptr<OwnedFootballerData>;
  using Footballers = std::vector<Footballer>;
  using BodyAtlas = std::vector<platform::Pixel>;
  using CallbackLoadPlayer = std::function<void(Ref<Player>)>;

  struct CreatePlayerUniformInfo {
    int number = 0;
    std::shared_ptr<UniformAvatarInfomation> info;
    PlayerAvatar::BodyPixels image;
  };

  static Ref<TeamManager> GetInstance();
  static Ref<TeamManager> mInstance() { return GetInstance(); }
  static bool IsExistInstance() { return static_cast<bool>(m_instance); }
  static void DestroyManager();
  static Ref<Team> FindPlayerTeam() { return s_playerTeamInstance; }
  static Ref<Team> FindOpposingTeam() { return s_opposingTeamInstance; }

  // The user's team

  // A footballer's object is kept as long as the same master footballer comes into its slot.
  Task LoadPlayerTeam();
  void LoadDefaultPlayerTeam();
  // True once the user's team is built. A team that no load is building (one cut off half-way with the screen that
  // ran it) is built again, by the manager, so that what waits for it does not wait for ever.
  bool EnsurePlayerTeam();
  bool IsBuildingPlayerTeam() const { return m_pendingLoads > 0; }
  bool IsTeamManagerSettingFinishWithModel() const;
  // Moves the existing objects into the slots of the deck being edited.
  void SwitchPlayerTeam();
  void ReloadPlayerTeamParameter();
  void ChangeFormation(int formation_index);
  // Nothing when the deck being edited is the main deck already.
  std::optional<int> GetNewMainDeckNum() const;

  // Single footballers

  // Reuses `player` when he shows the same master footballer, and otherwise replaces him.
  static void CreateFieldPlayerAvatarAsync(Ref<Player>& player, const Footballer& footballer,
                                           const CreatePlayerUniformInfo& uniform, const Ref<Team>& team,
                                           bool generate);
  static Ref<PlayerAvatar::AvatarController> CreateAvatarCommon(int number,
                                                                std::shared_ptr<PersonAvatarInfomation> person,
                                                                std::shared_ptr<UniformAvatarInfomation> uniform,
                                                                PlayerAvatar::BodyPixels pixels,
                                                                const Ref<Node>& parent, bool generate, bool async);
  // For a list: he stands in no slot, and the caller owns him.
  Task LoadPlayer(std::shared_ptr<UserData> user, Footballer footballer, CallbackLoadPlayer callback);
  static void AddCollider(const Ref<Node>& object);
  static void ChangeTargetLayer(const Ref<Node>& object, int layer);
  static void ChangeTargetLayer(const Ref<Node>& object, std::string_view layer_name);

  // The opposing team

  // Both make an empty team, which InitOpposingTeam then fills. A nationality of -1 means the club's own.
  static Ref<Team> InstantiateOpposingTeam(const std::shared_ptr<OpponentData>& opponent, OpponentType type);
  static Ref<Team> InstantiateNPCTeam(const std::shared_ptr<NpcClubData>& club, int formation_id,
                                      int nationality_id = -1);
  Task InitOpposingTeam(Ref<TheGame> game);
  void DestroyOpposingTeam();
  static void GiveTactialPoints(const Ref<Team>& team);

  // Reserves

  bool AddPlayerReserves(const Footballers& footballers);
  bool AddPlayerReserves(const Ref<Node>& object);
  // Keeps only the listed ones. Both forms drop every helper.
  bool RemovePlayerReserves(const std::vector<int64_t>& kept_ids, bool destroy);
  bool RemovePlayerReserves(const Ref<Player>& player);
  // After a reply replaced the club's footballers: those who left are dropped from the reserves, and those who came
  // join them, so that every screen built on the team shows the squad that the club holds.
  void FollowSquad(const OwnedFootballerMap& squad);
  // Those who are in no slot of the team; nobody without a team.
  Footballers CheckOutOfPlayer(const Footballers& footballers) const;
  std::vector<Ref<Node>> Sort(PlayerSort::SettingData& settings, bool reserves_only) const;

  // Squad queries

  // The numbers of the decks that hold him.
  static std::vector<int> CheckStartingMemberPlayer(int64_t owned_footballer_id);
  static std::vector<int> CheckStartingMemberPlayer(const Ref<Player>& player);
  static bool IsTrading(const Ref<Player>& player, bool ignore_club_house = false);
  static bool IsTrading(int64_t owned_footballer_id);
  static bool IsStudyingAbroad(const Ref<Player>& player);
  static bool IsStudyingAbroad(int64_t owned_footballer_id);
  static bool IsCanSell(const Ref<Player>& player);
  static bool IsCanSell(int footballer_id);
  static bool IsProtect(const Ref<Player>& player);

  // Presentation

  // For every active footballer, in a team or not.
  static void ReadyForCutScene();
  static void ReadyForNormalScene();
  static void ResetAnimationState();
  Task UpdateTeamUniform();
  // That kit, drawn over the user's own, with the club's emblem on its shirt.
  static BodyAtlas FastCreateUserUniformTexture(const std::shared_ptr<UniformItemSet>& items, bool is_field_player);
  // The same with another club's emblem.
  static BodyAtlas FastCreateUserUniformTexture(const std::shared_ptr<UniformItemSet>& items, bool is_field_player,
                                                std::optional<int> emblem_item_id);
  // What a footballer of that position wears for `club` (the user's own club when null): the club's kit with its
  // emblem on the shirt, the body drawn only when `draw_body`. A footballer of another club is drawn in that club's
  // colours wherever he shows, never in the user's.
  struct ClubKit {
    std::shared_ptr<UniformAvatarInfomation> uniform;
    BodyAtlas body;
  };
  static ClubKit KitOf(const std::shared_ptr<OtherUser>& club, FootballerPositionType position, bool draw_body = true);

  // Field effects and passive skills

  static bool IsFieldEffectValidGameMode();
  static int GetFieldEffectGroupId();
  static void ApplyFieldEffect(const Ref<TheGame>& game, const Ref<Team>& team);
  // Without a deck every rate returns to 100.
  static void ApplyFieldEffectToPlayers(const Ref<Team>& team, const std::shared_ptr<TeamData>& deck, int group);
  static void ClearFieldEffect();
  void ApplyPassiveSkill(const Ref<TheGame>& game, const Ref<Team>& team);

  void OnWake() override;
  void OnStart() override;
  void OnQuit() override { Destroy(); }
  void Destroy();

  static inline bool mOtherClubInfo = false;
  Ref<Team> mPlayerTeam;
  Ref<Team> mOpposingTeam;
  Ref<Team> mNowShowing;
  const std::shared_ptr<EditTeamData> mEditTeam = std::make_shared<EditTeamData>();
  bool IsTeamManagerSettingFinish = false;

 private:
  // A place on the bench or among the reserves: one of the user's footballers, or a helper.
  struct playerIdData {
    int64_t PlayerID = 0;
    std::shared_ptr<CupHelper> helperData;
  };
  struct LoadPlan {
    std::vector<playerIdData> bench;
    std::vector<playerIdData> reserves;
  };

  static Ref<Team> createPlayerTeamObject();
  static Ref<Team> createOpposingTeamObject();
  static Ref<Player> CreatePlayerObject(const CommonFootballerData& master, bool is_keeper,
                                        const CreatePlayerUniformInfo& uniform, const Ref<Team>& team, bool generate);
  static LoadPlan PlanBenchAndReserves(const TeamData& deck, const Ref<TheGame>& game);
  CreatePlayerUniformInfo OwnUniform(const UserData& user, bool is_keeper, int number_index) const;
  Ref<Player> BuildOwn(Ref<Node>& slot, const playerIdData& entry, int number_index);
  Task LoadFirstTeam();
  void TakeClubDetails(const UserData& user, const std::shared_ptr<TeamData>& deck);
  void LoadGoalKeeper(int64_t id);
  void LoadFieldPlayer(int index, int64_t id);
  void LoadSubPlayer(int index, const playerIdData& entry);
  void SetupReserve(const std::vector<playerIdData>& plan);
  bool LoadReserves(int index, const playerIdData& entry);

  Task LoadOpposingTeam(Ref<Team> team);
  Task LoadOpposingUserTeam(Ref<Team> team);
  Task LoadOpposingNpcTeam(Ref<Team> team);
  void LoadOpposingPlayer(const Ref<Team>& team, int member, const Footballer& footballer);
  void LoadOpponendtUniformTexture(const std::shared_ptr<UniformItemSet>& field,
                                   const std::shared_ptr<UniformItemSet>& keeper, std::optional<int> emblem_item_id);
  void LoadOpponentUnionUniformTexture(const UserData& base);

  void DeckSetPitchPlayer(const Ref<Player>& current, int64_t id);
  void DeckSetBenchPlayer(const Ref<TheGame>& game, const TeamData& deck, int index);

  static inline Ref<TeamManager> m_instance;
  static inline Ref<Team> s_playerTeamInstance;
  static inline Ref<Team> s_opposingTeamInstance;

  PlayerAvatar::BodyPixels m_opponentFieldBodyTextures;
  PlayerAvatar::BodyPixels m_opponentKeeperBodyTextures;
  int m_NpcParamCorrectionSeed = 0;
  int m_pendingLoads = 0;
  int m_runningLoads = 0;
};
