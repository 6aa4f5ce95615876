#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Animator;
class Camera;
class RenderTexture;
class Texture;
struct AnimatorController;
}  // namespace platform

// Takes still pictures of avatars, one request at a time, a few frames each. The pictures are square and transparent
// around the footballer. While an avatar is photographed it is away from its place in the tree.
class RenderPlayer : public platform::Component {
 public:
  // How each is framed stands in the template.
  MEMBER_ENUM(CameraType, DEFAULT, FORMATION_PANEL, PROFILE_PANEL, SCOUT_RESULT, TRANING, ABROAD, CUP_AWARD1,
              CUP_AWARD2, ICON, SHOP_ICON, CUT, TOP_BANNER, ALL);
  MEMBER_ENUM(ResolutionSize, SIZE_64, SIZE_128, SIZE_256, SIZE_512, ALL);
  MEMBER_ENUM(RequestTag, Default, Formation, HelperSortList);
  MEMBER_ENUM(Priority, LAST, TOP);
  using SetImageCallBack = std::function<void(std::shared_ptr<platform::Texture>)>;

  struct RenderSetting {
    bool operator==(const RenderSetting&) const = default;
    bool Equal(const std::shared_ptr<RenderSetting>& other) const { return other && *this == *other; }

    std::string mMotion{};
    float mMotionNormalizedTime = 0;
    // Lets his size show, by using the medium camera for everybody.
    bool mUseBodySize = false;
    CameraType mCameraType = CameraType::DEFAULT;
    ResolutionSize mSize = ResolutionSize::SIZE_64;
    std::shared_ptr<platform::AnimatorController> mAnimationController{};
  };

  struct CameraSets {
    // By AvatarDefine::ModelSize.
    std::vector<Ref<platform::Camera>> e_CameraList;

    RECORD(CameraSets, FIELDS(e_CameraList))
  };

  static constexpr const char* ASSET_BUNDLE_PATH = "animator_common_playerpicture";
  static constexpr const char* ANIMATOR_NAME = "RenderPlayer";
  static constexpr const char* ANIMATOR_STAND_A = "ScoutStandA";
  static constexpr const char* ANIMATOR_STAND_B = "StandB";
  static constexpr const char* ANIMATOR_STAND_G = "ScoutStandG";
  static constexpr const char* ANIMATOR_STAND_H = "ScoutStandH";
  static constexpr const char* ANIMATOR_STATUS_STAND_A = "StatusStandA";
  static constexpr const char* ANIMATOR_STATUS_STAND_C = "StatusStandC";
  static constexpr const char* LAYER_NAME = "UI";
  static constexpr uint32_t REQUEST_HANDLE_NULL = 0;

  // Wakes it: it switches itself off when it has nothing to do, so always come through here.
  static Ref<RenderPlayer> GetInstance();
  static Ref<RenderPlayer> mInstance() { return GetInstance(); }
  static bool IsExistInstance() { return static_cast<bool>(m_instance); }
  // Empty for a camera without a usual motion.
  static std::string GetDefaultMotionTag(CameraType type);

  // REQUEST_HANDLE_NULL when something is missing. There is no callback for a request that is removed, or whose avatar
  // is destroyed or gets no model. With `useTextureHolder`, equal requests for one avatar share one picture.
  uint32_t RenderRequest(const Ref<PlayerAvatar::AvatarController>& avatar, std::shared_ptr<RenderSetting> setting,
                         SetImageCallBack callback, bool useTextureHolder = false, Priority priority = Priority::LAST);
  void BeginRequestTag(RequestTag tag) { m_requestTag = tag; }
  void EndRequestTag() { m_requestTag = RequestTag::Default; }
  void RemoveRequest(RequestTag tag);
  void RemoveRequest(uint32_t handle);
  void ClearRequest();
  // Forgets the kept pictures too.
  void ResetTextureBackUp();
  // Waiting or being served: a request that ends without its picture, as one whose avatar gets no model, is not.
  bool IsPending(uint32_t handle) const;
  // Any request waiting or being served; asks without waking the renderer.
  static bool HasPendingRequests() {
    return m_instance && (m_instance->m_que.has_value() || !m_instance->m_list.empty());
  }
  bool RenderEnable() const { return enabled(); }
  void RenderEnable(bool enable) { SetEnabled(enable); }

  void OnWake() override;
  void OnLateStep() override;
  void OnQuit() override { node()->Destroy(); }

 private:
  struct RenderQue {
    Ref<PlayerAvatar::AvatarController> mAvatar;
    std::shared_ptr<RenderSetting> mSetting;
    SetImageCallBack mCB;
    bool mUseTextureHolder = false;
    RequestTag m_RequestTag = RequestTag::Default;
    uint32_t m_RequestHandle = REQUEST_HANDLE_NULL;
  };
  struct AvatarBackUp {
    Ref<Node> mParent;
    // An avatar without a parent gets a stand-in for one, which keeps its place in its scene.
    bool mWasRoot = false;
    int mSiblingIndex = 0;
    Ref<Node> mChild;
    Vec3 mPosition{0};
    Vec3 mInPosition{0};
    Vec3 mScale{1};
    Quat mRotate{1, 0, 0, 0};
    bool mVisible = false;
    int mLayer = 0;
  };
  struct TextureHolder {
    std::shared_ptr<platform::Texture> texture;
    Ref<PlayerAvatar::AvatarController> mAvatar;
    RenderSetting mSetting;
  };

  void LoadDefaultController();
  void RemoveRequests(const std::function<bool(const RenderQue&)>& matches);
  std::shared_ptr<platform::Texture> FindHeld(const RenderQue& request) const;
  // False when it must take its frames: then nothing has been done to the avatar, unless it is posed already and its
  // picture waits in a task of its own for what the renderer builds first.
  bool TakeAtOnce(const RenderQue& request);
  Task TakeOnceWarm(RenderQue request);
  void Hand(const RenderQue& request, std::shared_ptr<platform::Texture> picture);
  Task Serve(RenderQue request);
  Task TakePicture(RenderQue request, std::shared_ptr<platform::Texture>* picture);
  // Draws what the chosen camera sees into a picture of its own, and turns the camera off.
  std::shared_ptr<platform::Texture> Shoot();
  Ref<platform::Camera> SelectCamera(const RenderQue& request);
  void BackUp(const PlayerAvatar::AvatarController& avatar);
  // True when the animator has the motion.
  bool Pose(PlayerAvatar::AvatarController& avatar, const RenderSetting& setting);
  void Restore(PlayerAvatar::AvatarController& avatar);
  void Finish();

  // How long a frame may spend on pictures taken at once, after the first, and how many it takes at most: where time
  // stands still within a frame, as in a driven run, the count alone holds the frame to its length in a window.
  static constexpr double kSecondsAtOnce = 0.012;
  static constexpr int kMostAtOnce = 4;

  static inline Ref<RenderPlayer> m_instance;
  static inline uint32_t s_requestHandle = REQUEST_HANDLE_NULL;

  Ref<Node> eBox;
  Ref<platform::Animator> eAnimator;
  std::vector<CameraSets> eCameraList;
  std::vector<std::shared_ptr<platform::RenderTexture>> eRenderTexture;

  std::vector<TextureHolder> m_texture_manager;
  std::shared_ptr<platform::AnimatorController> m_defaultAnimationController;
  std::deque<RenderQue> m_list;
  std::optional<RenderQue> m_que;
  platform::TaskHandle m_task;
  Ref<platform::Camera> m_camera;
  // From the moment the avatar is moved into the box.
  std::optional<AvatarBackUp> m_backup;
  RequestTag m_requestTag = RequestTag::Default;

  COMPONENT(RenderPlayer, FIELDS(eBox, eCameraList, eRenderTexture), OPTIONAL(eAnimator))
};
