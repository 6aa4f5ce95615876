#pragma once

#include <functional>
#include <vector>

#include "core/sound.h"
#include "platform/ui/forward.h"
#include "scout/scout_base.h"

namespace platform {
class Animator;
class ParticleEmitter;
}  // namespace platform
struct OwnedFootballerData;

// The reveal's card of a footballer, on its own clock: the rarity stars come in, the sound counts them, the stars
// flash, and the name plate comes last. The director learns from it when the plate is in.
class AcquisitionPlayer : public Scout::ScoutBase {
 public:
  using LayoutedCallback = std::function<void(bool is_layouted)>;
  static constexpr const char* ANIM_TRIGGER_STAR_IN = "StarIn";
  static constexpr const char* ANIM_TRIGGER_STAR_FLASH = "StarFlash";
  static constexpr const char* ANIM_TRIGGER_NAME_IN = "NameIn";
  static constexpr Sound::SE SE_RARITY = Sound::SE::ID_033;

  void Init(int target_type, int target_value);
  void SetTime(float time) { m_time = time; }
  void SetLayoutedCallback(LayoutedCallback callback) { mLayoutedCallback = std::move(callback); }
  void clear();
  // Hidden, it is emptied.
  void SetActive(bool active) override;

  void OnEnable() override;
  void OnStep() override;
  void OnQuit() override;

  Ref<platform::Animator> eStarAnimator;
  std::vector<Ref<platform::Graphic>> eImageStar;
  std::vector<Ref<platform::Graphic>> eImageEffect;
  std::vector<Ref<platform::ParticleEmitter>> eImageParticle;
  std::vector<Ref<platform::Graphic>> eImageFlash;
  Ref<platform::Animator> eNameAnimator;
  Ref<Node> eRarityObject;
  Ref<Node> eRarityStarObject;
  Ref<Node> eRarityEffectObject;
  Ref<Node> eRarityParticleObject;
  Ref<Node> eRarityFlashObject;
  Ref<Node> eNameObject;
  Ref<platform::Text> eTextName;
  Ref<platform::RawImage> eImageNationality;
  Ref<platform::RawImage> eImagePosition;
  Ref<platform::RawImage> eImageSpeciality;
  float eRarityStarTiming = 1.3f;
  float eRarityFlashTiming = 3.3f;
  float eRaritySeTiming = 1.6f;
  float eNameTiming = 2.8f;
  float eRaritySeMargin = 0.16f;

 private:
  void FillPlate(const std::shared_ptr<OwnedFootballerData>& record);
  void SetRarity(int rarity);
  bool HasArrays() const;
  void HideGroups();

  float m_deltaTime = 0;
  float m_time = 0;
  int m_targetType = 0;
  int m_targetValue = 0;
  int m_rarityId = 0;
  int m_raritySe = 0;
  bool m_starIn = false;
  bool m_starFlash = false;
  bool m_nameIn = false;
  bool m_seCall = false;
  LayoutedCallback mLayoutedCallback;

  COMPONENT(AcquisitionPlayer,
            FIELDS(eImageStar, eImageEffect, eImageParticle, eImageFlash, eRarityObject, eRarityStarObject,
                   eRarityEffectObject, eRarityParticleObject, eRarityFlashObject, eNameObject, eTextName,
                   eImageNationality, eImagePosition, eImageSpeciality, eRarityStarTiming, eRarityFlashTiming,
                   eRaritySeTiming, eNameTiming, eRaritySeMargin),
            OPTIONAL(eStarAnimator, eNameAnimator))
};

// The reveal's card of an item: only its name plate, which comes in on the card's clock.
class AcquisitionItem : public Scout::ScoutBase {
 public:
  static constexpr const char* ANIM_TRIGGER_NAME_IN = "NameIn";

  void Init(int target_type, int target_value);
  void SetTime(float time) { m_time = time; }
  void clear();
  void SetActive(bool active) override;

  void OnEnable() override;
  void OnStep() override;
  void OnQuit() override;

  Ref<platform::Animator> eNameAnimator;
  Ref<Node> eNameObject;
  Ref<platform::Text> eTextName;
  float eNameTiming = 2.8f;

 private:
  float m_deltaTime = 0;
  float m_time = 0;
  int m_targetType = 0;
  int m_targetValue = 0;
  bool m_nameIn = false;

  COMPONENT(AcquisitionItem, FIELDS(eNameObject, eTextName, eNameTiming), OPTIONAL(eNameAnimator))
};
