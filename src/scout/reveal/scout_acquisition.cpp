/*
 * Plays the plates that present a drawn footballer or item, with parts appearing at set times.
 * Init stores the target and has to come before the node is enabled, because OnEnable fills the
 * plate from it and hides the timed parts. OnStep then adds up the time and shows each part once
 * its moment has passed, with a flag per part so that its trigger fires once. SetActive(false)
 * empties the plate before hiding it.
 */
#include "scout/reveal/scout_acquisition.h"

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "scout/reveal/scout_director_controller.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"

namespace {

// Lets go of the picture but keeps the image component for the next target.
void Drop(const Ref<platform::RawImage>& image) {
  if (image) image->texture = nullptr;
}

int DemoFootballerRarityThreshold() {
  const auto row = GameConstantDataManager::Get("SCOUT_FOOTBALLER_DEMO_RARITY_THRESHOLD");
  // Without a row the threshold is 0, so any rarity from 0 up gets the glow.
  return row ? row->intValue : 0;
}

}  // namespace

// ---- AcquisitionPlayer

void AcquisitionPlayer::Init(int target_type, int target_value) {
  m_time = 0;
  m_starIn = m_starFlash = m_nameIn = m_seCall = false;
  m_targetType = target_type;
  m_targetValue = target_value;
}

// SetRarity needs an element in each of the four lists; with one empty, the plate is not filled at
// all.
bool AcquisitionPlayer::HasArrays() const {
  return !eImageStar.empty() && !eImageEffect.empty() && !eImageParticle.empty() && !eImageFlash.empty();
}

void AcquisitionPlayer::HideGroups() {
  for (const Ref<Node>& group :
       {eRarityObject, eRarityStarObject, eRarityEffectObject, eRarityParticleObject, eRarityFlashObject, eNameObject})
    SetShown(group, false);
}

void AcquisitionPlayer::OnEnable() {
  m_time = 0;
  // m_seCall is not reset here but in Init, so once the sounds are done, enabling again without
  // Init plays none.
  m_starIn = m_starFlash = m_nameIn = false;
  if (HasArrays() && eTextName && eImageNationality && eImagePosition && eImageSpeciality) {
    if (const auto record = ScoutDirectorController::MakeRecord(m_targetType, m_targetValue)) {
      FillPlate(record);
      record->commonData = nullptr;
    }
  }
  // Comes after filling: SetRarity chooses the elements within the groups, and OnStep brings the
  // groups themselves in later.
  HideGroups();
}

void AcquisitionPlayer::FillPlate(const std::shared_ptr<OwnedFootballerData>& record) {
  const auto& master = record->commonData;
  if (!master) return;
  SetRarity(master->rarity_id);
  eTextName->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), master->name, master->playing_year));
  GameCommonManager::SetNationalityImage(eImageNationality->node(), master->nationality_id, true);
  GameCommonManager::SetPositionImage(eImagePosition->node(), master->position_id);
  // Switched on first because an earlier footballer may have left it hidden; it goes off again
  // when the specialty has no picture.
  eImageSpeciality->node()->SetActive(true);
  if (!GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), master->other_pc_footballers_specialty_id))
    eImageSpeciality->node()->SetActive(false);
}

// The stars, their glows, sparks and flashes up to the rarity's own.
void AcquisitionPlayer::SetRarity(int rarity) {
  // Stored even when it is below 1, since OnStep uses it for the glow and the number of sounds.
  m_rarityId = rarity;
  m_raritySe = 0;
  // The elements then stay as they were.
  if (rarity < 1 || !HasArrays()) return;
  // The limit is included because element 0 is not a star: rarity 3 shows elements 0 to 3, the bar
  // and three stars.
  const auto shown = [rarity](size_t i) { return static_cast<int>(i) <= rarity; };
  for (size_t i = 0; i < eImageStar.size(); ++i) SetShown(eImageStar[i], shown(i));
  for (size_t i = 0; i < eImageEffect.size(); ++i) SetShown(eImageEffect[i], shown(i));
  for (size_t i = 0; i < eImageParticle.size(); ++i) SetShown(eImageParticle[i], shown(i));
  for (size_t i = 0; i < eImageFlash.size(); ++i) SetShown(eImageFlash[i], shown(i));
  // The stars take the colour of their tier; the first element is the bar behind them.
  const Color colour = Color::Named(Scout::RarityColour(rarity));
  for (size_t i = 1; i < eImageStar.size(); ++i)
    if (eImageStar[i]) eImageStar[i]->color = colour;
  for (size_t i = 1; i < eImageParticle.size(); ++i)
    if (eImageParticle[i]) eImageParticle[i]->colors = {colour, Color::Named("text")};
}

void AcquisitionPlayer::OnStep() {
  m_deltaTime = platform::Time::Delta();
  // The time runs from OnEnable. A long step may pass several timings at once; their parts then
  // all appear in that step, in the order below.
  m_time += m_deltaTime;
  if (m_time >= eRarityStarTiming && !m_starIn) {
    // Until this moment the branch below hides the groups again on each step, in case something
    // else has shown them.
    SetShown(eRarityObject, true);
    SetShown(eRarityStarObject, true);
    // A rare footballer's stars glow, and their sparks fly with the glow.
    if (m_rarityId >= DemoFootballerRarityThreshold()) {
      SetShown(eRarityEffectObject, true);
      SetShown(eRarityParticleObject, true);
    }
    Utility::AnimatorSetTrigger(eStarAnimator, ANIM_TRIGGER_STAR_IN);
    m_starIn = true;
  } else if (!m_starIn) {
    for (const Ref<Node>& group : {eRarityObject, eRarityStarObject, eRarityEffectObject}) SetShown(group, false);
  }
  if (m_time >= eRarityFlashTiming && !m_starFlash) {
    SetShown(eRarityFlashObject, true);
    Utility::AnimatorSetTrigger(eStarAnimator, ANIM_TRIGGER_STAR_FLASH);
    m_starFlash = true;
  } else if (!m_starFlash) {
    SetShown(eRarityFlashObject, false);
  }
  // One sound for each star, a beat apart; at least one.
  if (!m_seCall && m_time >= eRaritySeTiming + eRaritySeMargin * static_cast<float>(m_raritySe - 1)) {
    // m_raritySe counts the sounds played and starts at 0, so the first is due one margin before
    // eRaritySeTiming. With a timing of 1.0, a margin of 0.2 and rarity 3, they are due at 0.8,
    // 1.0 and 1.2. A step plays one at most, so late ones follow on the next steps.
    Sound::Play(SE_RARITY);
    ++m_raritySe;
    // Checked after playing, which is why a rarity of 0 still gets one sound.
    if (m_raritySe >= m_rarityId) m_seCall = true;
  }
  if (m_time >= eNameTiming && !m_nameIn) {
    SetShown(eNameObject, true);
    if (eNameAnimator) {
      Utility::AnimatorSetTrigger(eNameAnimator, ANIM_TRIGGER_NAME_IN);
      // Tells the owner that the name is in place; clear sends false to take that back. Without a
      // name animator, true is not sent.
      if (mLayoutedCallback) mLayoutedCallback(true);
    }
    m_nameIn = true;
  } else if (!m_nameIn) {
    SetShown(eNameObject, false);
  }
}

// Empties the single elements and leaves the groups alone, which OnEnable hides before the next
// showing.
void AcquisitionPlayer::clear() {
  if (eTextName) eTextName->SetText("");
  Drop(eImageNationality);
  Drop(eImagePosition);
  Drop(eImageSpeciality);
  for (const auto& star : eImageStar) SetShown(star, false);
  for (const auto& effect : eImageEffect) SetShown(effect, false);
  for (const auto& particle : eImageParticle) SetShown(particle, false);
  for (const auto& flash : eImageFlash) SetShown(flash, false);
  if (mLayoutedCallback) mLayoutedCallback(false);
}

// Activating does not fill anything here; that is left to OnEnable, so call Init first for a new
// target.
void AcquisitionPlayer::SetActive(bool active) {
  if (!active) clear();
  node()->SetActive(active);
}

void AcquisitionPlayer::OnQuit() {
  // The node may be gone already, and then there is nothing to destroy.
  if (node()) node()->Destroy();
}

// ---- AcquisitionItem

void AcquisitionItem::Init(int target_type, int target_value) {
  // Only stores the target; the text is set in OnEnable.
  m_time = 0;
  m_nameIn = false;
  m_targetType = target_type;
  m_targetValue = target_value;
}

void AcquisitionItem::OnEnable() {
  m_time = 0;
  m_nameIn = false;
  // Another target type, or an item without a row, leaves the text as it was, which is empty after
  // clear.
  if (m_targetType == ScoutScene::TargetTypeItem() && eTextName)
    if (const auto item = ItemDataManager::Get(m_targetValue))
      eTextName->SetText(Utility::StringFormat(TextDataManager::Change("MSG_GACHADETAIL_T_45"), item->name));
  SetShown(eNameObject, false);
}

void AcquisitionItem::OnStep() {
  m_deltaTime = platform::Time::Delta();
  m_time += m_deltaTime;
  // Runs once per showing; up to then the name is hidden on each step.
  if (m_time >= eNameTiming && !m_nameIn) {
    SetShown(eNameObject, true);
    if (eNameAnimator) {
      // The animator may sit on a node of its own that is inactive, so it is switched on before
      // the trigger is set.
      eNameAnimator->node()->SetActive(true);
      Utility::AnimatorSetTrigger(eNameAnimator, ANIM_TRIGGER_NAME_IN);
    }
    m_nameIn = true;
  } else if (!m_nameIn) {
    SetShown(eNameObject, false);
  }
}

void AcquisitionItem::clear() {
  if (eTextName) eTextName->SetText("");
}

void AcquisitionItem::SetActive(bool active) {
  // The text is removed before hiding, so the old name cannot show up with the next target.
  if (!active) clear();
  node()->SetActive(active);
}

void AcquisitionItem::OnQuit() {
  if (node()) node()->Destroy();
}

REGISTER_COMPONENT(AcquisitionPlayer);
REGISTER_COMPONENT(AcquisitionItem);
