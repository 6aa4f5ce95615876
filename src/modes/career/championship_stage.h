#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/base/fields.h"

class Player;
struct FieldGuildUniformItems;
struct KeeperGuildUniformItems;
namespace ClubInfoClient {
class Footballer;
}
namespace UnionClient {
class Footballer;
}

// Where a trophy or a medal sits on the bone that carries it.
struct ChampPosRotData {
  Vec3 position{0};
  Vec3 rotation{0};  // Euler degrees.
  RECORD(ChampPosRotData, OPTIONAL(position, rotation))
};

// What the two stages of the victory ceremony share: the eleven on their stands, their medals, the stadium and a timer
// that stands still while a picture is being shared.
class ChampionshipStage : public SceneBaseInMenuCommon {
 public:
  static constexpr int PLAYER_NUM = 11;
  using PosArray = std::array<int, PLAYER_NUM>;

  // Before the timeline runs, back to rest; once it runs, to its end, which marks the stage ended.
  virtual void End() = 0;
  void Finish() { m_term = true; }
  bool IsEnd() const { return m_term; }
  // Pauses or resumes every tween, animator and particle of the stage.
  void allPause(bool is_pause);

  void SetActive(bool active) override;
  // The eleven stand on their stands: until then no time of the ceremony passes.
  bool IsStanding() const { return m_standing; }
  // The component that builds the eleven while this stage waits hidden for its turn; without one, or once shown, the
  // stage builds them itself.
  void SetBuildHost(const Ref<platform::Component>& host) { m_buildHost = host; }

  std::vector<Ref<ClubInfoClient::Footballer>> ePlayers;
  std::vector<Ref<UnionClient::Footballer>> eGuildPlayers;
  std::vector<Ref<Node>> eMedal;
  ChampPosRotData eMedalPosRot;
  float eTotalTime = 10;
  bool m_term = false;
  bool IsPause = false;

 protected:
  // A footballer built on his stand; no stand where none stands.
  struct Stood {
    Ref<Node> stand;
    Ref<Player> player;
  };
  // Builds the footballer of stand `i` at `place`.
  using StandBuilder = std::function<Stood(size_t i, int place)>;
  // The stands show the club's own eleven in its kit, each at the place that `pos_array` gives him.
  void buildPlayers(int ranking, const PosArray& pos_array, int stadium_id, std::function<void()> then);
  // The same eleven of that deck in the union's kit, on the union's stands.
  void buildGuildPlayers(int ranking, const PosArray& pos_array, int stadium_id, int deck_num,
                         const FieldGuildUniformItems& field, const KeeperGuildUniformItems& keeper,
                         std::function<void()> then);
  // Either kit's eleven stand as many to a frame as its share allows, so that no frame stalls, standing still until
  // the last is there. Then `then` runs.
  void startStanding(int ranking, const PosArray& pos_array, int stadium_id, StandBuilder build,
                     std::function<void()> then);
  Task standPlayers(int ranking, PosArray pos_array, int stadium_id, StandBuilder build, std::function<void()> then);
  // The footballer on stand `i` of the ceremony being shown.
  Ref<Node> standNode(size_t i) const;
  void poseStand(size_t i, const Ref<Node>& stand, const Ref<Player>& player, int ranking);
  void buildStadium(int stadium_id);
  void setShadows();
  void attach(const Ref<Node>& object, const Ref<Node>& player, const char* bone, const ChampPosRotData& pose) const;
  static void setTexture(const Ref<Node>& object, int ranking);
  void initialize();
  float stepTime();

  float m_time = 0;
  PosArray m_positions{};
  bool m_isGuild = false;
  bool m_standing = true;
  Ref<platform::Component> m_buildHost;
  int m_pendingStadium = -1;

  COMPONENT(ChampionshipStage, FIELDS(ePlayers, eMedal), OPTIONAL(eGuildPlayers, eMedalPosRot, eTotalTime))
};

// Part A: the captain lifts the trophy among his medalled team-mates.
class Championship_00_Scene : public ChampionshipStage {
 public:
  enum class STATE { IDLE, INIT, MAIN, FADE, TERM };

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void End() override;

  void InitChamp(int ranking, const PosArray& pos_array, int stadium_id);
  // A union's ceremony: the first deck in the union's kit.
  void InitChampGuild(int ranking, const PosArray& pos_array, int stadium_id,
                      const FieldGuildUniformItems& field_guild_uniform,
                      const KeeperGuildUniformItems& keeper_guild_uniform);
  void SetExitCallback(std::function<void()> action) { mExitCallback = std::move(action); }

  Ref<Node> eTrophy;
  ChampPosRotData eTrophyPosRot;

 private:
  void setTrophy(int ranking);

  STATE m_state = STATE::IDLE;
  std::function<void()> mExitCallback;

  COMPONENT(Championship_00_Scene, FIELDS(eTrophy), OPTIONAL(eTrophyPosRot))
};

// Part B: confetti for the winners, and a board with the competition, the club and its emblem.
class Championship_01_Scene : public ChampionshipStage {
 public:
  enum class STATE { IDLE, INIT, MAIN, TERM };

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void SetActive(bool active) override;
  void End() override;

  void InitChamp(int ranking, const PosArray& pos_array, int stadium_id, const std::string& cup_name);
  // A union's ceremony: the main deck in the union's kit, and the union's name and emblem on the board.
  void InitChampGuild(int ranking, const PosArray& pos_array, int stadium_id, const std::string& cup_name,
                      const FieldGuildUniformItems& field_guild_uniform,
                      const KeeperGuildUniformItems& keeper_guild_uniform);
  void SetEnterCallback(std::function<void()> action) { mEnterCallback = std::move(action); }
  // Shown after part A, in the frame whose black ends its fade-out, with its eleven standing: it begins at once, where
  // its first step would come a frame later.
  void EnterNow();

  float eBoardInTime = 1;
  Ref<Node> eBoardObj, eCupNameObj, eClubNameObj, eEmblemObj;
  std::vector<Ref<Node>> eConfetti;

 private:
  void setConfetti(int ranking);
  // Unless paused: tells the controller, and fades in.
  void enter();

  STATE m_state = STATE::IDLE;
  std::function<void()> mEnterCallback;

  COMPONENT(Championship_01_Scene, FIELDS(eBoardObj, eCupNameObj, eClubNameObj, eEmblemObj),
            OPTIONAL(eBoardInTime, eConfetti))
};
