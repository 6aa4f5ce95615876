#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "platform/ui/forward.h"
#include "scout/gacha_result.h"
#include "scout/reveal/scout_figures.h"

namespace platform {
class Light;
class ParticleEmitter;
}  // namespace platform
namespace Scout {
class Footballer;
class MobPlayer;
class Coach;
class Trainer;
}  // namespace Scout
class SNSPostTrigger;
class OwnedFootballerData;
struct ScoutEffectData;

// The reveal of what a draw gave. Each prize has its build-up, its flash and its card; the rarer the prize, the longer
// the build-up, the warmer the light and the bigger the burst. A tap moves on to the next prize, and after a second the
// rest can be skipped. It sits on the root of its own scene, which the caller loads beside its screen, and calls its
// caller back once.
class ScoutDirectorController : public SceneBaseInMenuCommon {
 public:
  using Callback = std::function<void()>;
  MEMBER_ENUM(State, IDLE, INIT, IN, A_PART, B_PART, C_PART, OUT, TERM);
  MEMBER_ENUM(Part, A, B, C);
  MEMBER_ENUM(Target, FOOTBALLER, ITEM, COACH, TRAINER, NUM);
  MEMBER_ENUM(PartB, NORMAL, RARE, NUM);
  MEMBER_ENUM(PartC, NORMAL, RARE, NUM);
  // How the build-up lights the figures: not at all, in silver, or in gold.
  enum class Effect { NON = -1, NORMAL = 0, SPECIAL = 1 };
  using SceneName = SceneChanger::SceneName;

  // One footballer of the draw that may decide the build-up's effect.
  struct ScoutEffectDataSet {
    Effect effect = Effect::NON;
    int pc_footballer_id = 0;
    std::shared_ptr<ScoutEffectData> eff_data;
  };
  // The parts that stage a draw, chosen by its first prize; part C follows the first prize's rarity too.
  struct SceneChoice {
    Target target = Target::FOOTBALLER;
    SceneName part_a = SceneName::SCOUT_DIRECTOR_A;
    SceneName part_b = SceneName::SCOUT_DIRECTOR_B_01_01;
    SceneName part_c = SceneName::SCOUT_DIRECTOR_C_01_01;
  };

  static constexpr float SKIP_WAIT_TIME = 1.0f;
  // The build-up of the first prize, in seconds from its start.
  static constexpr float PART_A_TOTAL_TIME = 5.5f;
  static constexpr float PART_A_COLOR_FULL_TIMING = 2.08f;
  static constexpr float PART_A_COLOR_HALF_TIMING = 3.32f;
  // The figures are darkened by this, and lit again by as much.
  static constexpr float AVATAR_FALL_COLOR_RATIO = 15.0f;

  static SceneChoice ChooseScenes(int target_type, int target_value);
  // The highest effect drawn among the candidates, each drawn by its row's weights; NON without candidates.
  static Effect selectScoutEffect(std::vector<ScoutEffectDataSet>& candidates);
  static Effect testScoutEffect(const ScoutEffectData& row);
  static PartB selectScoutEffectBgForPartB(const std::shared_ptr<OwnedFootballerData>& record);
  static PartC SelectScoutEffectBgForPartC(const std::shared_ptr<OwnedFootballerData>& record);
  static Scout::FigureBase::SHOES_TEX SelectScoutEffectShoesTex(Effect effect);
  // The footballer record of a footballer prize; null for anything else.
  static std::shared_ptr<OwnedFootballerData> MakeRecord(int target_type, int target_value);
  // The arena sends the effect of its draw.
  void setArenaPartAEffect(Effect effect);
  static constexpr float WAIT_TIME_AFTER_SNS_POST = 2.0f;

  // Sharing the card is offered in the lottery and for a career match's awards.
  bool isSNSPostTriggerValid() const;
  void setPause(bool is_pause, float extend_time);
  bool IsPause() const { return mIsPause; }

  // A whole draw, from part A or B.
  void Init(const std::vector<std::shared_ptr<GachaResult>>& results, Callback callback, Part part);
  // One prize alone.
  void Init(int target_type, int target_value, Callback callback, Part part);
  bool IsInitEnd() const { return m_state != State::IDLE && m_state != State::INIT; }
  bool IsEnd() const { return m_state == State::TERM || m_state == State::IDLE; }
  // Ends at once, without the callback.
  void End();
  void OnClickSkip();
  void OnClickTap();

  void OnWake() override;
  void OnStep() override;
  void SetActive(bool active) override;

  Ref<Node> eStage;
  Ref<Node> eCamera;
  Ref<platform::Light> eKeyLight;
  Ref<Scout::Footballer> eFootballer;
  Ref<Scout::MobPlayer> eMobPlayer;
  Ref<Scout::Coach> eCoach;
  Ref<Scout::Trainer> eTrainer;
  Ref<platform::ParticleEmitter> eGlow;
  Ref<platform::ParticleEmitter> eBurst;
  Ref<platform::ParticleEmitter> eSparks;
  Ref<platform::Image> eBackdrop;
  Ref<platform::Image> eBackdropRare;
  Ref<platform::Image> eFlash;
  Ref<platform::Image> eHalo;
  Ref<Node> eCard;
  Ref<Node> eStars;
  Ref<platform::Text> eTextName;
  Ref<platform::Text> eTextInfo;
  Ref<platform::Text> eTextCounter;
  Ref<Node> eTapHint;
  Ref<Node> eSkip;
  Ref<platform::RawImage> eItemIcon;

 private:
  struct Shown {
    int rarity = 0;
    bool rare_background = false;
    Target target = Target::FOOTBALLER;
    int footballer_id = 0;
    int item_id = 0;
    std::string name;
    std::string info;
  };

  Shown Describe(const GachaResult& result) const;
  Task Run();
  Effect ChooseEffect() const;
  void ShowBackdrop(bool rare);
  Task BuildUp(bool first, int tier);
  // The first prize's build-up: his figure stands dark, lights up with the drawn effect, and darkens again.
  Task Silhouette(Shown shown, Effect effect, int tier);
  void SetFigureColour(float ratio);
  Task Reveal(Shown shown, bool first, Scout::FigureBase::SHOES_TEX shoes);
  void ShowFigure(const Shown& shown, Scout::FigureBase::SHOES_TEX shoes);
  void OfferShare(const Shown& shown);
  void SetHalo(Color colour, float alpha);
  void HideAll();
  void Finish();

  std::vector<std::shared_ptr<GachaResult>> m_results;
  Callback m_callback;
  Part m_part = Part::A;
  SceneChoice m_scenes;
  Effect m_arenaPartAEffect = Effect::NON;
  bool m_isArenaPartA = false;
  // The figure of the build-up is still dark, and the reveal brings it back to full colour.
  bool m_dark = false;
  State m_state = State::IDLE;
  float m_elapsed = 0;
  bool m_tapped = false;
  bool m_skip = false;
  bool m_wasActive = false;
  bool mIsPause = false;
  Ref<SNSPostTrigger> mPostTrigger;
  platform::TaskHandle m_run;

  COMPONENT(ScoutDirectorController,
            FIELDS(eStage, eCamera, eKeyLight, eFootballer, eMobPlayer, eCoach, eTrainer, eGlow, eBurst, eSparks,
                   eBackdrop, eFlash, eHalo, eCard, eStars, eTextName, eTextInfo, eTextCounter, eTapHint, eSkip,
                   eItemIcon),
            OPTIONAL(eBackdropRare), HANDLERS(OnClickSkip, OnClickTap))
};
