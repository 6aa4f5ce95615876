#pragma once

#include <array>
#include <functional>
#include <vector>

#include "masterdata/tables/arena_tables.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AnimationControler;
namespace platform {
class Animator;
}

// The celebration of a class promotion: the old and the new emblem, an entry, a wait for a tap and an exit. Then it
// hides itself and reports back.
class ArenaLeaguePromotionComplete : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IN, CLICK_WAIT, OUT, FINISH);
  using Callback = std::function<void(Ref<ArenaLeaguePromotionComplete>)>;

  // How far each class's emblem sits below its place, by class level 1 to 7.
  static constexpr std::array<int, 7> TBL_POS = {44, 39, 36, 28, 16, 1, 0};

  void StartEffect(int before, int after, ArenaClassesDataManager::ClassImages& textures, Callback callback);
  void Init(int before, int after, ArenaClassesDataManager::ClassImages& textures);
  void OnClickButton();

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  STATE m_state = STATE::IN;

 private:
  static int Offset(int level);

  Ref<platform::Animator> e_Animator;
  Ref<AnimationControler> e_AnimCtrl;
  Ref<platform::RawImage> e_AfterRankImage, e_BeforeRankImage;
  std::vector<Ref<platform::RawImage>> e_EffectAfterRankEffects, e_EffectBeforeRankEffects;
  Callback m_callback;
  bool m_jinglePlayed = false;

  COMPONENT(ArenaLeaguePromotionComplete, FIELDS(e_Animator, e_AnimCtrl, e_AfterRankImage, e_BeforeRankImage),
            OPTIONAL(e_EffectAfterRankEffects, e_EffectBeforeRankEffects), HANDLERS(OnClickButton))
};
