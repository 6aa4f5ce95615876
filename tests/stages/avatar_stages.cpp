// The stages that show footballers, their motions, their portraits and the stadiums.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "avatar/ambient_light_manager.h"
#include "avatar/avatar_controller.h"
#include "avatar/fog_manager.h"
#include "avatar/plane_shadow.h"
#include "avatar/render_player.h"
#include "avatar/stadium_manager.h"
#include "model/pc_footballer_data.h"
#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/ui/raw_image.h"
#include "tests/stages/sample_avatars.h"

namespace {

using PlayerAvatar::AvatarController;
using FaceLookType = PlayerAvatar::AvatarDefine::FaceLookType;

// Gives the stage a home of its own, with the bundles in it. It must wake before anything that needs them.
class AvatarBundles : public platform::Component {
  // The home in use is read before SetHome replaces it, because OnDestroy has to put it back. The
  // new folder must already be the home when InstallAvatarBundles runs, or the bundles would not
  // land in the stage's own folder.
  void OnWake() override {
    earlier_home_ = platform::Device::Home();
    platform::Device::SetHome(home_.emplace().Path());
    InstallAvatarBundles();
  }

  // Undoes OnWake in reverse. The device gets its earlier home back before the folder is dropped,
  // so it never points at a folder that is gone.
  void OnDestroy() override {
    platform::Device::SetHome(earlier_home_);
    home_.reset();
  }

  std::string earlier_home_;
  // Optional so that the folder exists only from OnWake to OnDestroy, not for as long as the
  // component object does.
  std::optional<platform::TemporaryFolder> home_;
};

// Creates a sample footballer under the parent. The parent's layer is given to his whole tree, so
// a camera that selects by layer treats him as it treats the parent.
Ref<AvatarController> Place(const Ref<Node>& parent, int look, int number, int kit) {
  const Ref<AvatarController> avatar = AvatarController::Create(SampleAvatar(look, number, kit), true, false);
  avatar->node()->SetParent(parent);
  avatar->node()->SetLayerOfTree(parent->layer);
  return avatar;
}

// Starts a motion at a chosen point. The shared match motions are set up on the avatar's own
// player first, because Play finds a motion by name and returns false for one it lacks. That
// throws, so a misspelt name stops the stage instead of leaving a still figure. The fraction
// counts in lengths of the motion, so 0.5 begins halfway, and a speed of 0 holds the pose.
void Play(const Ref<AvatarController>& avatar, const std::string& motion, float fraction, float speed) {
  const Ref<platform::ClipPlayer> clips = avatar->GetAnimation();
  AvatarController::setUpMotion(AvatarController::getMatchMotionData()->Get<platform::ClipPlayer>(), clips);
  if (!clips->Play(motion)) throw std::runtime_error("There is no motion " + motion);
  clips->State(motion)->SetNormalizedTime(fraction);
  clips->State(motion)->speed = speed;
}

// A row of different footballers, centred on its node.
class AvatarRow : public platform::Component {
  void OnStart() override {
    // The length of numbers decides how many footballers stand in the row; an empty list places
    // none.
    for (int i = 0; i < std::ssize(numbers); ++i) {
      const Ref<AvatarController> avatar = Place(node(), first_look + i, numbers[i], kit < 0 ? i : kit);
      // Subtracting half of the last index centres the row. Three footballers stand at -1, 0 and 1
      // steps, four at -1.5, -0.5, 0.5 and 1.5; the division by 2.f keeps those halves.
      avatar->node()->SetLocalPosition(step * (i - (std::ssize(numbers) - 1) / 2.f));
      avatar->node()->SetLocalEuler({0, turn, 0});
      // Each footballer starts 0.37 of the motion after his neighbour, so that the row does not
      // move in unison.
      Play(avatar, motion, 0.37f * i, 1);
      if (shadows) PlaneShadow::setCaster(avatar->node());
    }
  }

  std::vector<int> numbers;
  int first_look = 0;
  int kit = -1;  // Negative gives each his own.
  Vec3 step{0.8f, 0, 0};
  float turn = 180;
  std::string motion = "Stand";
  bool shadows = false;

  COMPONENT(AvatarRow, FIELDS(numbers, first_look, kit, step, turn, motion, shadows))
};

// The frames of one motion, side by side.
class MotionStrip : public platform::Component {
  void OnStart() override {
    constexpr int kFrames = 6;
    for (int i = 0; i < kFrames; ++i) {
      const Ref<AvatarController> avatar = Place(node(), 2, number, 0);
      avatar->node()->SetLocalPosition({1.4f * i, 0, 0});
      avatar->node()->SetLocalEuler({0, turn, 0});
      // The product with until is a float, so the division keeps its fraction. With until at 1 the
      // frames lie at 0, 1/6 and so on to 5/6; the end point itself is left out. Speed 0 freezes
      // each one there.
      Play(avatar, motion, until * i / kFrames, 0);
    }
  }

  std::string motion;
  // The part of the motion that the strip spans: 0.5 puts the last of the six frames at 5/12.
  float until = 1;
  float turn = 105;
  int number = 9;

  COMPONENT(MotionStrip, FIELDS(motion, until, turn, number))
};

class Portrait : public platform::Component {
  void OnStart() override {
    const Ref<AvatarController> avatar = Place(node()->Root(), look, look + 1, look);
    // Hidden so that the footballer does not stand in the stage beside his own picture.
    avatar->SetVisible(false);
    const auto row = std::make_shared<CommonFootballerData>();
    row->face_param_smile_eye = row->face_param_smile_mouth = row->face_param_sad_eye = row->face_param_sad_mouth = 447;
    avatar->SetFaceLook(face, row);
    // An empty motion falls back to the default tag for the chosen camera, so a stage that sets
    // only the camera still gets a motion that goes with it.
    const auto setting = std::make_shared<RenderPlayer::RenderSetting>(
        RenderPlayer::RenderSetting{.mMotion = motion.empty() ? RenderPlayer::GetDefaultMotionTag(camera) : motion,
                                    .mCameraType = camera,
                                    .mSize = resolution});
    // The picture comes through the callback, so the image keeps whatever texture it had until the
    // request delivers.
    RenderPlayer::GetInstance()->RenderRequest(
        avatar, setting,
        Bind([this](std::shared_ptr<platform::Texture> picture) { Get<platform::RawImage>()->texture = picture; }));
  }

  int look = 0;
  std::string motion;
  RenderPlayer::CameraType camera = RenderPlayer::CameraType::FORMATION_PANEL;
  RenderPlayer::ResolutionSize resolution = RenderPlayer::ResolutionSize::SIZE_256;
  FaceLookType face = FaceLookType::NORMAL;

  COMPONENT(Portrait, FIELDS(look, motion, camera, resolution, face))
};

class StadiumStage : public platform::Component {
  void OnStart() override {
    Show(stadium);
    PlaneShadow::changeLight();
    PlaneShadow::setBallCaster("Ball");
  }

  // The stadium, shadows, ambient light and fog are reached through statics and shared instances,
  // not held by this component. They must be reset here, or the next stage would start with this
  // one's.
  void OnDestroy() override {
    StadiumManager::DestroyStadium();
    PlaneShadow::terminate();
    AmbientLightManager::mInstance()->SetDefault();
    FogManager::mInstance()->SetDefault();
  }

  // Also a handler, so the stadium can be changed while the stage runs. One id drives stadium,
  // light and fog, which keeps them matched, and the shadow receiver is named again after each new
  // stadium.
  void Show(int id) {
    StadiumManager::InstantiateStadium(id);
    AmbientLightManager::mInstance()->SetAmbientLightFromStadiumID(id);
    FogManager::mInstance()->SetFogFromStadiumID(id);
    PlaneShadow::setReceiver("Field 1");
  }

  int stadium = 17;

  COMPONENT(StadiumStage, FIELDS(stadium), HANDLERS(Show))
};

}  // namespace

REGISTER_COMPONENT(AvatarBundles);
REGISTER_COMPONENT(AvatarRow);
REGISTER_COMPONENT(MotionStrip);
REGISTER_COMPONENT(Portrait);
REGISTER_COMPONENT(StadiumStage);
