/*
 * Declares three components through which scenes and clips drive animators. AnimatorTrigger acts
 * on a footballer who enters it, AnimatorSetting holds one footballer at a time for a rig, and
 * AnimatorTimelineEditorEvent changes what is on screen when a timeline event fires. The methods
 * listed under HANDLERS are the ones that events call by name, so renaming one means changing the
 * list and the clips as well.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/presentation/cut_scene_triggers.h"

namespace platform {
class Animator;
struct AnimatorController;
class Text;
}  // namespace platform
namespace PlayerAvatar {
class AvatarController;
}

// Gives the footballer who enters a state machine, sets one of its bools and hands him the trigger's stored tweens.
class AnimatorTrigger : public PlayerTriggerBase {
 public:
  // The length of both the bundle names and m_SceneName, whose rows belong together.
  static constexpr int kScenes = 15;
  static const std::array<const char*, kScenes> ASSET_BUNDLE_NAME;

  void OnStart() override;
  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  // OnStart calls it, as afterWaiting needs the bundle's name later.
  void AssetBundleStrSet();

  // Goes before e_AnimatorName when both are set.
  std::shared_ptr<platform::AnimatorController> eAnimator;
  // The controller's name in the scene's bundle, also compared with the footballer's present
  // controller to avoid loading it twice.
  std::string e_AnimatorName;
  // Without it a mirrored scene uses eParameterName too.
  bool useReverseAnimation = false;
  std::string eParameterName;
  std::string eRevParameterName;

 private:
  // Empty when no controller name is set or the scene is not in the table.
  std::string m_AssetBundleStr;
  std::array<SceneName, kScenes> m_SceneName{};

  COMPONENT(AnimatorTrigger,
            OPTIONAL(eAnimator, e_AnimatorName, useReverseAnimation, eParameterName, eRevParameterName))
};

// Lends a footballer of the user's team, or a stand-in, to an animated rig of the scene. Its clips' events call it.
class AnimatorSetting : public platform::Component {
 public:
  // Pass -1 to keep the eID set in the scene.
  void SetPlayer(int _id);
  void SetFieldPlayer(int _id) { SetPlayer(_id); }
  void SetKeeper();
  // Needed before another footballer can be taken.
  void ReleasePlayer();
  Ref<Node> Held() const { return m_player; }

  // An index into the field players of the user's team.
  int eID = 0;

 private:
  void Hold(const Ref<Node>& footballer, bool from_team);

  Ref<Node> m_player;
  // Where the footballer belongs outside the rig. Null for a dummy.
  Ref<Node> m_parent;
  Ref<platform::Animator> m_animator;
  // Made by this component when there is no user's team, and destroyed by it on release.
  Ref<PlayerAvatar::AvatarController> m_dummy;

  COMPONENT(AnimatorSetting, OPTIONAL(eID), HANDLERS(SetPlayer, SetFieldPlayer, SetKeeper, ReleasePlayer))
};

// Receives a timeline's events: captions, camera cuts, animator states, loops, triggers and scene changes.
class AnimatorTimelineEditorEvent : public platform::Component {
 public:
  void PopupCaption(int txtno, const std::string& str);
  void PopupCaption_0(const std::string& str) { PopupCaption(0, str); }
  void PopupCaption_1(const std::string& str) { PopupCaption(1, str); }
  void PopupCaption_2(const std::string& str) { PopupCaption(2, str); }
  void PopupCaption_3(const std::string& str) { PopupCaption(3, str); }
  void SwitchCamera(int cameraNo);
  void ChangeAnim(const std::string& next);
  void Loop();
  void ChangeAnimIfLoopEnd(const std::string& next);
  void SetLoopFlag() { m_loopFlag = true; }
  void ResetLoopFlag() { m_loopFlag = false; }
  void SetChangeAnimIfInput(const std::string& next) { m_nextAnim = next; }
  void ResetNextAnim() { m_nextAnim.clear(); }
  bool ChangeScene(const std::string& next);
  void ChangeSceneIfLoopEnd(const std::string& next);
  // Only stores the name; the scene does not change here. NextScene hands it out.
  void SetChangeSceneIfInput(const std::string& next) { m_nextScene = next; }
  const std::string& NextScene() const { return m_nextScene; }
  void ResetNextScene() { m_nextScene.clear(); }
  void SetTrigger(const std::string& trigger);
  // For the timeline's events, which take one argument.
  void ChangeSceneNamed(const std::string& next) { ChangeScene(next); }

  Ref<platform::Animator> e_Animator;
  // One slot for each of PopupCaption_0 to PopupCaption_3.
  std::vector<Ref<platform::Text>> e_Caption = std::vector<Ref<platform::Text>>(4);
  std::vector<Ref<Node>> e_Camera = std::vector<Ref<Node>>(8);
  std::vector<Ref<platform::Animator>> e_Motion = std::vector<Ref<platform::Animator>>(16);

 private:
  // Set by ChangeAnim and replayed by Loop.
  std::string m_currentAnim;
  std::string m_nextAnim;
  std::string m_nextScene;
  // Read by the two methods ending in IfLoopEnd at the moment they are called.
  bool m_loopFlag = false;

  COMPONENT(AnimatorTimelineEditorEvent, OPTIONAL(e_Animator, e_Caption, e_Camera, e_Motion),
            HANDLERS(PopupCaption_0, PopupCaption_1, PopupCaption_2, PopupCaption_3, SwitchCamera, ChangeAnim, Loop,
                     ChangeAnimIfLoopEnd, SetLoopFlag, ResetLoopFlag, SetChangeAnimIfInput, ResetNextAnim,
                     ChangeSceneNamed, ChangeSceneIfLoopEnd, SetChangeSceneIfInput, ResetNextScene, SetTrigger))
};
