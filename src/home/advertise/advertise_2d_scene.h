#pragma once

#include <memory>
#include <string>

#include "home/advertise/advertise_base.h"

namespace platform {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
class Texture;
}  // namespace platform

// The home screen's demo: the set is drawn once into a texture, the footballers are let go, and the picture fades in.
class Advertise2DScene : public AdvertiseBase {
 public:
  static bool m_IsAdvertise2DSetupEnd() { return s_setupEnd; }

  Ref<platform::RawImage> Snapshot() const { return eSnapshot; }
  // The last photo taken, while the club it showed is as it was: the main deck's eleven, their shirt numbers and the
  // kits. The home screen shows it at once on a later visit, under the photo that is taken again. Null otherwise.
  static std::shared_ptr<platform::Texture> KeptPhoto();
  // Lets go of the texture at once, whether the picture has faded in or not, and unloads the scene.
  void DestroyScene() override;

  void OnWake() override;

 private:
  Task TakeSnapShot();
  void FitPhoto();
  void FollowLoadingImage();
  void ReleaseTexture();

  // What a photo shows, so that a kept one can be told from a club that has changed since.
  static std::string PhotoKey();

  static inline bool s_setupEnd = false;
  static inline std::shared_ptr<platform::Texture> s_keptPhoto;
  static inline std::string s_keptKey;

  Ref<Node> eEnv;
  Ref<platform::Camera> eCamera;
  Ref<platform::Canvas> eCanvas;
  Ref<platform::RawImage> eSnapshot;
  // The photo's largest side in pixels; it is taken at the size that it is drawn, up to this.
  int eRenderTextureSize = 512;
  int eRenderTextureDepthBit = 24;
  bool eIsAntiAliasing = false;
  float eSnapshotFadeTime = 0.5f;
  std::string ePlayerLayerName;
  std::shared_ptr<platform::RenderTexture> mTempRenderTexture;
  std::string m_photoKey;

  COMPONENT(Advertise2DScene, FIELDS(eEnv, eCamera, eCanvas, eSnapshot),
            OPTIONAL(eRenderTextureSize, eRenderTextureDepthBit, eIsAntiAliasing, eSnapshotFadeTime, ePlayerLayerName))
};
