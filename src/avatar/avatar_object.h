#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "avatar/avatar_define.h"
#include "avatar/avatar_generator.h"
#include "platform/scene/component.h"

namespace platform {
class ClipPlayer;
}

namespace PlayerAvatar {

// One footballer's model: body, head and hair merged into one skinned mesh. It is built once; afterwards only its kit,
// number and expression change.
class AvatarObject : public platform::Component {
 public:
  MEMBER_ENUM(BuildState, NONE, READY, BUILDING, BUILT);

  static constexpr std::string_view SHADER_DISTORTION_TEXTURE_NAME_E = "_DistTexE";
  static constexpr std::string_view SHADER_DISTORTION_TEXTURE_NAME_M = "_DistTexM";
  static constexpr std::string_view SHADER_DISTORTION_RATIO_NAME_E = "_DistRatioE";
  static constexpr std::string_view SHADER_DISTORTION_RATIO_NAME_M = "_DistRatioM";

  void Setup(const std::shared_ptr<AvatarInfomation>& info);
  // Takes over a running build.
  void BuildModel();
  void BuildModelAsync();
  // Carries a resting build on from the step it reached.
  void RequestStartAsyncCoroutine(const Ref<AvatarGenerator>& generator);
  // For a copy of `source`'s node, which needs no build of its own.
  void CopyAvatarData(const Ref<AvatarObject>& source, const std::shared_ptr<AvatarInfomation>& info);

  bool IsBuilt() const { return m_buildState == BuildState::BUILT; }
  bool Visible() const { return m_visible; }
  void Visible(bool visible);
  Ref<platform::ClipPlayer> Animation() const { return m_animation; }
  const AvatarGenerator::ModelId& ModelId() const { return m_modelId; }

  // Both show what the description holds now. A unique body has no kit.
  void UpdateUniform();
  void UpdateUniformNumber(int number);

  Ref<platform::SkinnedRenderer> FaceLookRenderer();
  // Null is the shared material. Until this has succeeded, the three after it do nothing.
  void SetFaceLookMaterial(std::shared_ptr<platform::Material> material = nullptr);
  // Without textures: the shared smile for SMILE, and the shared sad look for any other type.
  void SetFaceLookTexture(AvatarDefine::FaceLookType type,
                          const std::optional<AvatarGenerator::FaceLookTextures>& textures = std::nullopt);
  void SetFaceLookOffset(float eye_x, float eye_y, float mouth_x, float mouth_y);
  void SetFaceLookDistortion(float eye_ratio, float mouth_ratio);

  int mHeadMaterialIndex = -1;
  std::shared_ptr<platform::Material> mFaceLookMat;

 private:
  struct BuildWork {
    int step = 1;  // 0 when it is finished.
    Ref<platform::SkinnedRenderer> hairRenderer;
    Ref<platform::SkinnedRenderer> headRenderer;
    Ref<platform::SkinnedRenderer> bodyRenderer;
    AvatarGenerator::MergeResult result;
    bool useDummyModel = false;
  };

  Task BuildInSlices();
  void RunStep(BuildWork& work);
  void FindHair(BuildWork& work);
  void FindHead(BuildWork& work);
  void FindBody(BuildWork& work);
  void Merge(BuildWork& work);
  void PaintBody(BuildWork& work);
  void PaintFace(BuildWork& work);
  void PaintHair(BuildWork& work);
  void ComposeAtlas();
  bool WearsKit() const;
  // Null without a face-look material.
  std::shared_ptr<platform::Material> FaceLookSlot();

  std::shared_ptr<AvatarInfomation> m_avatarInfo;
  bool m_visible = true;
  AvatarGenerator::TexturePtr m_skinTex;
  AvatarGenerator::TexturePtr m_numberTex;
  AvatarGenerator::TexturePtr m_bodyAtrasTex;
  Ref<platform::SkinnedRenderer> m_packRenderer;
  Ref<platform::ClipPlayer> m_animation;
  BuildState m_buildState = BuildState::NONE;
  std::optional<BuildWork> m_buildAsyncWork;
  platform::TaskHandle m_buildAsync;
  AvatarGenerator::ModelId m_modelId;
  bool m_useOriginalBody = false;

  // A copy needs these to change its kit.
  COMPONENT(AvatarObject, DERIVED(m_skinTex, m_numberTex, m_packRenderer))
};

}  // namespace PlayerAvatar
