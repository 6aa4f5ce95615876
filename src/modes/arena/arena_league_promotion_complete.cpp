/*
 * Plays the promotion celebration as a small state machine. StartEffect places the emblems and
 * activates the node, OnStep moves from IN to CLICK_WAIT and from OUT to FINISH when the animation
 * control reports its end, and OnClickButton makes the step between them. FINISH hides the
 * component and runs the callback.
 */
#include "modes/arena/arena_league_promotion_complete.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "platform/scene/animator.h"
#include "platform/ui/raw_image.h"
#include "ui/controls/animation_controler.h"

REGISTER_COMPONENT(ArenaLeaguePromotionComplete);

namespace {

// The shift is relative to where the image stands, so repeated calls add up.
void MoveDown(const Ref<platform::RawImage>& image, int by) {
  if (!image) return;
  Vec3 position = image->node()->local_position();
  position.y -= static_cast<float>(by);
  image->node()->SetLocalPosition(position);
}

void Put(const Ref<platform::RawImage>& image, const std::shared_ptr<platform::Texture>& texture, int offset) {
  if (!image) return;
  image->texture = texture;
  MoveDown(image, offset);
}

}  // namespace

// Level 1 gives 44 and level 7 gives 0; a level outside the table also gives 0, so its emblem
// stays in place.
int ArenaLeaguePromotionComplete::Offset(int level) {
  return level >= 1 && level <= static_cast<int>(TBL_POS.size()) ? TBL_POS[level - 1] : 0;
}

void ArenaLeaguePromotionComplete::OnWake() {
  m_state = STATE::IN;
  if (e_AnimCtrl) e_AnimCtrl->m_IsFinish = false;
}

void ArenaLeaguePromotionComplete::StartEffect(int before, int after, ArenaClassesDataManager::ClassImages& textures,
                                               Callback callback) {
  Init(before, after, textures);
  // Storing the callback after Init has activated the node is early enough, as it is read in
  // FINISH, which comes after a tap.
  m_callback = std::move(callback);
}

void ArenaLeaguePromotionComplete::Init(int before, int after, ArenaClassesDataManager::ClassImages& textures) {
  const auto after_texture = ArenaClassesDataManager::LoadClassImage(after, textures);
  const auto before_texture = ArenaClassesDataManager::LoadClassImage(before, textures);
  Put(e_AfterRankImage, after_texture, Offset(after));
  for (const auto& image : e_EffectAfterRankEffects) Put(image, after_texture, Offset(after));
  // The old emblem moves by half the offset, in whole numbers: level 3 gives 36 / 2 = 18, and
  // level 6 gives 1 / 2 = 0.
  Put(e_BeforeRankImage, before_texture, Offset(before) / 2);
  for (const auto& image : e_EffectBeforeRankEffects) Put(image, before_texture, Offset(before) / 2);
  node()->SetActive(true);
}

void ArenaLeaguePromotionComplete::OnEnable() {
  // The flag is set only when the state is IN, and it keeps the jingle from playing again if the
  // node is enabled a second time.
  if (m_state != STATE::IN || std::exchange(m_jinglePlayed, true)) return;
  Sound::Play(Sound::JINGLE::ID_003);
}

void ArenaLeaguePromotionComplete::OnClickButton() {
  if (m_state != STATE::CLICK_WAIT) return;
  Sound::StopJingle();
  Sound::PlayDecideSE();
  e_Animator->Play("ArenaClassRankUpOut");
  // The flag is still true from the entry animation; left so, OnStep would go from OUT to FINISH
  // without waiting for the exit.
  e_AnimCtrl->m_IsFinish = false;
  m_state = STATE::OUT;
}

void ArenaLeaguePromotionComplete::OnStep() {
  switch (m_state) {
    case STATE::IN:
      if (e_AnimCtrl->m_IsFinish) m_state = STATE::CLICK_WAIT;
      break;
    case STATE::OUT:
      if (e_AnimCtrl->m_IsFinish) m_state = STATE::FINISH;
      break;
    case STATE::FINISH:
      GameStateManager::DeactivateChildren(node(), false);  // Not stepped again: the callback runs once.
      if (m_callback) m_callback(this);
      break;
    default:
      break;
  }
}
