#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/scene_base.h"
#include "platform/ui/forward.h"

namespace platform {
class ParticleEmitter;
}

// The victory ceremony, loaded over the screen that ends a competition: the club's captain lifts the trophy among
// his team-mates, confetti falls, and a board names the competition and the club.
class ChampionshipController : public SceneBaseInMenuCommon {
 public:
  using Callback = std::function<void()>;
  enum class STATE { IDLE, INIT, IN, A_PART, B_PART, OUT, TERM };
  enum class PART { A, B };
  static constexpr std::array TROPHY_MEDAL_TEX_NAME = {"TrophyGold", "TrophySilver", "TrophyBronze"};
  static constexpr float A_PART_SECONDS = 4.0f;
  static constexpr float B_PART_SECONDS = 3.0f;

  void OnWake() override;
  void OnStep() override;
  void SetActive(bool active) override;

  void Init(Callback callback, int ranking, PART part, int stadium_id, const std::string& cup_name);
  bool IsInitEnd() const { return m_state != STATE::IDLE && m_state != STATE::INIT; }
  void OnClickSkip();

 private:
  void ShowTeam();
  void End();

  Ref<Node> eTeam, eTrophy, eBoard;
  Ref<platform::Text> eCupName, eClubName, eTitle;
  Ref<Node> eEmblem;
  Ref<platform::ParticleEmitter> eConfetti;

  Callback m_callback;
  STATE m_state = STATE::IDLE;
  PART m_part = PART::A;
  int m_ranking = 1;
  int m_stadium_id = 1;
  std::string m_cup_name;
  float m_time = 0;
  bool m_term = false;

  COMPONENT(ChampionshipController, FIELDS(eTeam, eTrophy, eBoard, eCupName, eClubName, eTitle, eEmblem, eConfetti),
            HANDLERS(OnClickSkip))
};
