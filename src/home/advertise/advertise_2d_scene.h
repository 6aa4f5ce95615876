#pragma once

#include <memory>
#include <string>

#include "home/advertise/advertise_base.h"

namespace platform {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
}  // namespace platform

// The home screen's demo: the set is drawn once into a texture, the footballers are let go, and the picture fades in.
class Advertise2DScene : public AdvertiseBase {
 public:
  static bool m_IsAdvertise2DSetupEnd() { return s_setupEnd; }

  Ref<platform::RawImage> Snapshot() const { return eSnapshot; }
  // Lets go of the texture at once, whether the picture has faded in or not, and unloads the scene.
  void DestroyScene() override;

  void OnWake() override;

 private:
  Task TakeSnapShot();
  void FollowLoadingImage();
  void ReleaseTexture();

  static inline bool s_setupEnd = false;

  Ref<Node> eEnv;
  Ref<platform::Camera> eCamera;
  Ref<platform::Canvas> eCanvas;
  Ref<platform::RawImage> eSnapshot;
  int eRenderTextureSize = 512;
  int eRenderTextureDepthBit = 24;
  bool eIsAntiAliasing = false;
  float eSnapshotFadeTime = 0.5f;
  std::string ePlayerLayerName;
  std::shared_ptr<platform::RenderTexture> mTempRenderTexture;

  COMPONENT(Advertise2DScene, FIELDS(eEnv, eCamera, eCanvas, eSnapshot),
            OPTIONAL(eRenderTextureSize, eRenderTextureDepthBit, eIsAntiAliasing, eSnapshotFadeTime, ePlayerLayerName))
};
