#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_changer.h"
#include "match/presentation/cut_scene_triggers.h"

// State machines in a cut scene: a trigger that hands the entering footballer a controller, a rig that borrows a
// footballer of the user's team for its clips, and the receiver of a timeline's events.

namespace platform {
class Animator;
struct AnimatorController;
class Camera;
class Text;
}  // namespace platform
namespace PlayerAvatar {
class AvatarController;
}

// Gives the footballer who enters a controller, from the scene or from the scene's animator bundle, sets one of its
// parameters and hands him the stored tweens of the trigger's own object.
class AnimatorTrigger : public PlayerTriggerBase {
 public:
  static constexpr size_t kBundledScenes = 15;
  static const std::array<const char*, kBundledScenes> ASSET_BUNDLE_NAME;

  void OnStart() override;
  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  // Finds the animator bundle of the scene on show; a scene without one leaves it empty.
  void AssetBundleStrSet();
  const std::string& AssetBundleStr() const { return m_AssetBundleStr; }

  std::shared_ptr<platform::AnimatorController> eAnimator;
  std::string e_AnimatorName;
  bool useReverseAnimation = false;
  std::string eParameterName;
  std::string eRevParameterName;

 private:
  std::string m_AssetBundleStr;
  std::array<SceneChanger::SceneName, kBundledScenes> m_SceneName{};

  COMPONENT(AnimatorTrigger,
            OPTIONAL(eAnimator, e_AnimatorName, useReverseAnimation, eParameterName, eRevParameterName))
};

// Lends a footballer of the user's team, or a stand-in outside a match, to the animated rig on its object. The clips
// of the scene call it through their events.
class AnimatorSetting : public platform::Component {
 public:
  // `_id` is the index of the field player; -1 keeps `eID`.
  void SetPlayer(int _id);
  void SetFieldPlayer(int _id) { SetPlayer(_id); }
  void SetKeeper();
  void ReleasePlayer();
  const Ref<Node>& Held() const { return m_player; }

  int eID = 0;

 private:
  void Hold(const Ref<Node>& footballer);
  void SetUp();

  Ref<Node> m_player;
  Ref<Node> m_parent;
  Ref<platform::Animator> m_animator;
  Ref<PlayerAvatar::AvatarController> m_dummy;  // Only when this component made it.

  COMPONENT(AnimatorSetting, OPTIONAL(eID), HANDLERS(SetPlayer, SetFieldPlayer, SetKeeper, ReleasePlayer))
};

// Receives the events of a timeline: captions, camera cuts, animator states and loops, triggers and scene changes.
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
  bool IsWaitInputAnim() const { return !m_nextAnim.empty(); }
  const std::string& NextAnim() const { return m_nextAnim; }
  void ResetNextAnim() { m_nextAnim.clear(); }
  // False when the name is no scene's.
  bool ChangeScene(const std::string& next);
  void ChangeSceneIfLoopEnd(const std::string& next);
  void SetChangeSceneIfInput(const std::string& next) { m_nextScene = next; }
  bool IsWaitInputScene() const { return !m_nextScene.empty(); }
  const std::string& NextScene() const { return m_nextScene; }
  void ResetNextScene() { m_nextScene.clear(); }
  void SetTrigger(const std::string& trigger);
  bool LoopFlag() const { return m_loopFlag; }
  const std::string& CurrentAnim() const { return m_currentAnim; }

  Ref<platform::Animator> e_Animator;
  std::vector<Ref<platform::Text>> e_Caption = std::vector<Ref<platform::Text>>(4);
  std::vector<Ref<platform::Camera>> e_Camera = std::vector<Ref<platform::Camera>>(8);
  std::vector<Ref<platform::Animator>> e_Motion = std::vector<Ref<platform::Animator>>(16);

 private:
  std::string m_currentAnim;
  std::string m_nextAnim;
  std::string m_nextScene;
  bool m_loopFlag = false;

  COMPONENT(AnimatorTimelineEditorEvent, OPTIONAL(e_Animator, e_Caption, e_Camera, e_Motion),
            HANDLERS(PopupCaption_0, PopupCaption_1, PopupCaption_2, PopupCaption_3, SwitchCamera, ChangeAnim, Loop,
                     ChangeAnimIfLoopEnd, SetLoopFlag, ResetLoopFlag, SetChangeAnimIfInput, ResetNextAnim, ChangeScene,
                     ChangeSceneIfLoopEnd, SetChangeSceneIfInput, ResetNextScene, SetTrigger))
};
