#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/scene/component.h"

class AnimationControler;
namespace platform {
class Animator;
class Texture;
}  // namespace platform

// The old stadium gives way to the new one, and a tap ends it. Its layout is "Common/CrossOver/StadiumLevelUp".
class StadiumLevelUp : public platform::Component {
 public:
  enum class STATE { OUT_WAIT, IN_WAIT, FINISH, NONE };
  using Callback = std::function<void(Ref<StadiumLevelUp>)>;

  static constexpr const char* BG_IMAGE_FILE_NAME = "BgTop{0}";
  static constexpr const char* STADIUM_BG_BUNDLE_NAME = "stadiumbg";

  // False, and the node is left alone, when that type has no picture.
  static bool LoadBgImage(const Ref<Node>& image, int stadium_type);
  // The picture that it shows; null when that type has none.
  static std::shared_ptr<platform::Texture> BgPicture(int stadium_type);

  void Play(int old_stadium_type, int new_stadium_type, Callback callback);
  void OnClickButton();
  void OnStep() override;

 private:
  // Hides the pictures and lets go of what they showed.
  static void LetGoOf(std::initializer_list<Ref<Node>> pictures);

  Ref<Node> e_OldStadium, e_NewStadium, e_BaseStadium;
  Ref<platform::Animator> e_Animator;
  Ref<AnimationControler> e_AnimCtrl;
  Callback m_callback;
  STATE m_state = STATE::NONE;
  int m_oldStadiumType = 0;
  int m_newStadiumType = 0;

  COMPONENT(StadiumLevelUp, FIELDS(e_OldStadium, e_NewStadium, e_BaseStadium, e_Animator, e_AnimCtrl),
            HANDLERS(OnClickButton))
};
