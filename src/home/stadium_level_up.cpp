/*
 * Changes the stadium picture in two animations, with m_IsFinish of the AnimationControler as the
 * signal that one has ended. Play sets up three pictures and waits for the first animation; OnStep
 * then gives the base picture the new stadium and starts the second, and a tap after its end leads
 * to FINISH. The next step lets go of the pictures, hides the node and calls back.
 */
#include "home/stadium_level_up.h"

#include <utility>

#include "core/game_common_manager.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/format.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/ui/image.h"
#include "ui/controls/animation_controler.h"

REGISTER_COMPONENT(StadiumLevelUp);

namespace {

// Null when there is no loader, so callers check it.
std::shared_ptr<platform::Bundle> StadiumPictures() {
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  return loader ? loader->LoadAssetBundleFromLocal(StadiumLevelUp::STADIUM_BG_BUNDLE_NAME) : nullptr;
}

}  // namespace

bool StadiumLevelUp::LoadBgImage(const Ref<Node>& image, int stadium_type) {
  const auto picture = BgPicture(stadium_type);
  return picture && GameCommonManager::ChangeImage(image, picture, true);
}

std::shared_ptr<platform::Texture> StadiumLevelUp::BgPicture(int stadium_type) {
  const auto bundle = StadiumPictures();
  // Type 3 asks for BgTop3.
  return bundle ? bundle->LoadTexture(platform::Format(BG_IMAGE_FILE_NAME, stadium_type)) : nullptr;
}

void StadiumLevelUp::LetGoOf(std::initializer_list<Ref<Node>> pictures) {
  for (const Ref<Node>& picture : pictures) {
    if (!picture) continue;
    picture->SetActive(false);
    // The images give up their pictures first, or ForgetUnusedTextures would still find them in
    // use.
    if (const auto image = picture->Get<platform::Image>()) image->sprite = nullptr;
  }
  // Each is as large as the screen, and larger while it zooms: the bundle keeps none that nothing shows any more.
  if (const auto bundle = StadiumPictures()) bundle->ForgetUnusedTextures();
}

void StadiumLevelUp::Play(int old_stadium_type, int new_stadium_type, Callback callback) {
  m_oldStadiumType = old_stadium_type;
  m_newStadiumType = new_stadium_type;
  LoadBgImage(e_OldStadium, m_oldStadiumType);
  LoadBgImage(e_NewStadium, m_newStadiumType);
  LoadBgImage(e_BaseStadium, m_oldStadiumType);
  m_state = STATE::OUT_WAIT;
  e_AnimCtrl->m_IsFinish = false;
  m_callback = std::move(callback);
}

void StadiumLevelUp::OnStep() {
  // Reading the flag clears it, ready for the second animation.
  if (m_state == STATE::OUT_WAIT && std::exchange(e_AnimCtrl->m_IsFinish, false)) {
    LoadBgImage(e_BaseStadium, m_newStadiumType);
    // Faded out, the old stadium is seen no more.
    LetGoOf({e_OldStadium});
    m_state = STATE::IN_WAIT;
    e_Animator->Play("StadiumLevelUpIn");
  } else if (m_state == STATE::FINISH) {
    LetGoOf({e_OldStadium, e_NewStadium, e_BaseStadium});
    node()->SetActive(false);
    // The member is emptied before the call, so the callback runs once and may itself call Play
    // with a new one.
    if (const Callback callback = std::exchange(m_callback, nullptr)) callback(this);
  }
}

void StadiumLevelUp::OnClickButton() {
  // A tap before the second animation has finished is ignored, and the clean-up is left to OnStep.
  if (m_state == STATE::IN_WAIT && std::exchange(e_AnimCtrl->m_IsFinish, false)) m_state = STATE::FINISH;
}
