#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class ImageLocalize;
struct TipsData;

// The full-screen overlay for long waits: the logo or, in tips mode, the secretary with a tip that a tap changes.
class NowLoadingImage : public platform::Component {
 public:
  using CallbackFadeInTiming = std::function<void()>;

  static Ref<NowLoadingImage> Instance();
  // IsEnable without making the overlay.
  static bool IsShown() { return m_instance && m_instance->IsEnable(); }
  // Shown wholly, with no black or fade over it and not on its way out, since a frame before this one: the frame that
  // raises it over a black draws it under that black, and its fade-in shows it dimmed. Work that it covers takes long
  // frames from then on, or the first sight of it waits for them.
  static bool InSight();
  // How long a fading close keeps the overlay up, at most, while the faces that the screen behind it asked for are
  // taken.
  static constexpr float kLongestFaceWait = 2;

  void Enable();
  void Disable(bool fade);
  bool IsEnable() const { return e_rootObject->active(); }
  // Tips mode ends with every close.
  void SetTipsActive(bool flg);
  void SetTipsType(int type) { m_tips_type = type; }
  void SetProgressActive(bool flg);
  void SetProgress(int percent);
  void SettingBgTexure();

  void OnStep() override;

 private:
  void Init();
  void NextTip();
  void close();
  // A fading close over a screen that shows lets that screen come through the overlay as it fades, where a fade-out
  // to black and a fade-in would black the screen out a second time, straight after the black that brought it.
  void Dissolve();
  static bool BlackBehind();
  bool Whole() const;
  bool FacesAwaited() const;

  static inline Ref<NowLoadingImage> m_instance;

  Ref<Node> e_rootObject, eSecretaryObj, eLogoObject;
  // Fades the whole overlay as it goes.
  Ref<platform::CanvasGroup> m_group;
  Ref<platform::Text> m_percentText, eNowLoadingText, eTextTipsTitle, eTextTips;
  Ref<ImageLocalize> eBgImageLocalize;
  Ref<platform::RawImage> eBgTexture;
  std::shared_ptr<platform::Texture> eDefaultTexture, eTipsTexture;

  bool m_disable = false;  // A fading close is under way.
  // The first frame whose step found it whole in sight; -1 while it is not.
  std::int64_t m_wholeFrom = -1;
  // When the fading close was asked for, as Time::RealNow counts.
  float m_disableSince = 0;
  // When the overlay began to fade away, as Time::RealNow counts; below 0 while it does not.
  float m_dissolveSince = -1;
  bool m_tips = false;
  int m_tips_type = 3;
  size_t m_last_tips_no = 0;
  std::vector<std::shared_ptr<TipsData>> m_tips_list;
  CallbackFadeInTiming m_callbackFadeInTiming;

  COMPONENT(NowLoadingImage,
            FIELDS(e_rootObject, eSecretaryObj, eLogoObject, m_percentText, eNowLoadingText, eTextTipsTitle, eTextTips,
                   eBgImageLocalize, eBgTexture, eDefaultTexture, eTipsTexture))
};
