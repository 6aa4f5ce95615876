#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/scene_base.h"
#include "modes/career/championship_stage.h"
#include "platform/ui/forward.h"

class SNSPostTrigger;
struct FieldGuildUniformItems;
struct KeeperGuildUniformItems;

// The victory ceremony, loaded over the screen that ends a competition: it loads its two stages, gives them the place,
// the line-up, the stadium and the competition's name, plays the trophy part (winners only) and the board part, lets
// the user share a picture meanwhile, and says when it is over.
class ChampionshipController : public SceneBaseInMenuCommon {
 public:
  using Callback = std::function<void()>;
  enum class STATE { IDLE, INIT, IN, A_PART, B_PART, OUT, TERM };
  enum class PART { A, B };
  using PosArray = ChampionshipStage::PosArray;
  static constexpr std::array TROPHY_MEDAL_TEX_NAME = {"TrophyGold", "TrophySilver", "TrophyBronze"};

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void OnLateStep() override;
  void SetActive(bool active) override;
  void OnDestroy() override;

  // With both union kits, a union's ceremony; with either missing, the club's.
  void Init(Callback callback, int ranking, PART part, int stadium_id, const std::string& cup_name,
            std::shared_ptr<FieldGuildUniformItems> field_guild_uniform = nullptr,
            std::shared_ptr<KeeperGuildUniformItems> keeper_guild_uniform = nullptr);
  bool IsInitEnd() const;
  void ClickSkipButton();
  void End();
  bool IsEnd() const { return m_term; }
  void SetPart(PART part) { m_part = part; }
  STATE State() const { return m_state; }
  PART Part() const { return m_part; }
  int Ranking() const { return m_ranking; }
  int StadiumId() const { return m_stadium_id; }
  const PosArray& Positions() const { return m_posArray; }

  // The order of the places on the stands: the captain's first when the deck names one, the rest drawn at random.
  static PosArray MakePositions(int captain_position);

 private:
  bool initApart();
  bool initBpart(bool activate);
  // Once part A has ended: part B shows and A goes.
  void showBpartOnceAEnds();
  bool findStage(SceneName scene, Ref<ChampionshipStage>& stage) const;
  void initStage(const Ref<ChampionshipStage>& stage) const;
  void endScene();
  void setPause(bool is_pause);
  platform::Task enterSNSPostTrigger();
  platform::Task hideTeamBoard(Ref<Node> board, bool is_hide);
  void showShare(bool shown);
  bool raiseLoadingSign();
  void dropLoadingSign(bool fade);
  void settleCover();

  Ref<Championship_00_Scene> m_a_part;
  Ref<Championship_01_Scene> m_b_part;
  Ref<SNSPostTrigger> mPostTrigger;
  Callback m_callback;
  float m_time = 0;
  STATE m_state = STATE::IDLE;
  bool m_term = false;
  PART m_part = PART::A;
  int m_ranking = 1;
  int m_stadium_id = 1;
  std::string m_cup_name;
  PosArray m_posArray{};
  Vec3 m_team_man_pos{0};
  std::shared_ptr<FieldGuildUniformItems> m_field_guild_uniform;
  std::shared_ptr<KeeperGuildUniformItems> m_keeper_guild_uniform;
  bool mIsPause = false;
  bool m_isShareStarted = false;
  bool m_b_prepared = false;
  // Whether the screen beneath has let go of what the loading sign drew over the ceremony.
  bool m_coverSettled = false;
  bool m_loadingSign = false;  // The ceremony raised the loading sign, and lowers it.
  float m_signRaisedAt = 0;    // As Time::RealNow counts.

  COMPONENT(ChampionshipController, HANDLERS(ClickSkipButton))
};
