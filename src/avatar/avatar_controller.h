#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "avatar/animation_id.h"
#include "avatar/avatar_define.h"
#include "avatar/avatar_infomation.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/component.h"

struct CommonFootballerData;

namespace PlayerAvatar {

class AvatarObject;

// One footballer's avatar, wherever it is shown. It owns the description; the model is its child for as long as
// somebody claims it. Without a model, the calls on it do nothing.
class AvatarController : public platform::Component {
 public:
  // Who claims the model: a screen, or the portrait service.
  MEMBER_ENUM(AccessFlag, None = 0, Normal = 1, RenderPlayer = 2);
  using StopMode = platform::ClipPlayer::StopMode;

  static constexpr std::string_view NAME_AVATAR = "PlayerAvatar";
  static constexpr std::string_view LEGACY_ASSETBUNDLE = "motion_legacy";
  static constexpr std::string_view LEGACY_MODEL_MOTION = "ModelMotion";

  // On a new root node, for the caller to parent and name. It copies the description.
  static Ref<AvatarController> Create(const std::shared_ptr<AvatarInfomation>& info, bool isGenerate, bool isAsync);
  // A footballer of the master table for a portrait, in his kit and usual shirt number: under `parent`, hidden out of
  // sight and running on the spot. Footballer 1 stands in for an id without a row; null when neither has one.
  static Ref<AvatarController> CreateForPortrait(int footballer_id, const Ref<Node>& parent);
  // A built figure in a kit, without a face.
  static Ref<AvatarController> CreateDummy(const std::shared_ptr<UniformAvatarInfomation>& uniform, BodyPixels pixels);
  // A copy of the node, with a built model of its own.
  static Ref<Node> CopyAvatar(const Ref<Node>& source);

  const std::shared_ptr<AvatarInfomation>& mInfomation() const { return m_infomation; }
  void mInfomation(const std::shared_ptr<AvatarInfomation>& info) { m_infomation->CopyFrom(info); }

  // Replaces the model. Only the portrait service borrows one that is claimed already.
  void Generate(bool isAsync, AccessFlag access = AccessFlag::Normal);
  // The model goes with the last claim.
  void CleanAvatar(AccessFlag access = AccessFlag::Normal);
  bool IsClean(AccessFlag access = AccessFlag::Normal) const;
  Ref<AvatarObject> Model() const { return m_avatar; }
  bool IsBuiltModel() const;
  void ForceBuiltModel();
  bool IsVisible() const;
  void SetVisible(bool visible);
  void UpdateUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform, BodyPixels pixels);
  void UpdateUniformNumber(int number);

  // Without an id: any clip, the default clip, or all clips.
  Ref<platform::ClipPlayer> GetAnimation() const;
  std::shared_ptr<platform::ClipState> GetAnimationState(AnimationId id) const;
  bool IsPlayingAnimation(std::optional<AnimationId> id = {}) const;
  void PlayAnimation(std::optional<AnimationId> id = {}, StopMode mode = StopMode::SameLayer);
  void CrossFadeAnimation(AnimationId id, bool isPlayBackwords = false, float fadeLength = 0.3f,
                          StopMode mode = StopMode::SameLayer);
  void StopAnimation(std::optional<AnimationId> id = {});

  // The row says how this face smiles or looks sad. The look grows over `anim_duration`, after `wait_time`.
  void SetFaceLook(AvatarDefine::FaceLookType type, const std::shared_ptr<CommonFootballerData>& row,
                   float wait_time = 0, float anim_duration = 0);

  // A model comes with the standing and running clips. The rest are loaded for a match, into both its teams.
  static Ref<Node> getMatchMotionData();
  static void LoadMotion2();
  static void setUpMotion(const Ref<platform::ClipPlayer>& source, const Ref<platform::ClipPlayer>& target);
  static void DestroyMotion();

  void OnCopiedFrom(const Component& source) override;

 private:
  void DestroyModel();
  Task AnimateFaceLook(float eye_ratio, float mouth_ratio, float wait_time, float duration);

  static inline Ref<platform::ClipPlayer> m_animetionData;

  const std::shared_ptr<AvatarInfomation> m_infomation = std::make_shared<AvatarInfomation>();
  Ref<AvatarObject> m_avatar;
  int m_GenerateFlag = 0;
  platform::TaskHandle m_faceLookTask;
};

}  // namespace PlayerAvatar
