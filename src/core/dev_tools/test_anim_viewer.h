#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Bundle;
class ClipPlayer;
struct AnimatorController;
}  // namespace platform

// For a test's enumeration whose labels name animations.
struct TestAnimNameAttributeExtensions {
  static const std::string& GetTestAnimName(platform::NamedEnum auto value) { return platform::EnumLabel(value); }
};

// Gathers the motions of downloaded bundles: their animator controllers, and their models named "model@clip".
class TestAnimViewer : public platform::Component {
 public:
  struct AssetElement {
    bool IsLoad = true;
    std::string FileName;

    RECORD(AssetElement, FIELDS(FileName), OPTIONAL(IsLoad))
  };
  struct AnimationElement {
    std::string AnimName;
    std::shared_ptr<platform::AnimatorController> AnimatorCtrl;
  };
  struct GuiStyle {
    Color color;
    bool bold = false;
    float font_size = 0;
  };

  void OnWake() override;
  // The height of a gap of that many lines.
  float LayoutSpace(float factor) const { return guiStyle.font_size * factor; }

  Ref<Node> OrbitCamera;
  std::vector<AssetElement> AssetBundleFiles;
  Ref<platform::ClipPlayer> animationCtrl;
  std::vector<AnimationElement> playInfos;
  GuiStyle guiStyle;
  float guiScale = 1;

 private:
  void AddController(const std::shared_ptr<platform::AnimatorController>& controller);
  void AddModel(platform::Bundle& bundle, const std::string& asset);

  COMPONENT(TestAnimViewer, FIELDS(AssetBundleFiles), OPTIONAL(OrbitCamera))
};
