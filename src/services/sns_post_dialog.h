#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "services/sns_post_by.h"

namespace platform {
class Camera;
class InputField;
class RawImage;
class Text;
}  // namespace platform

// One post from start to end: log in, compose the picture, let the player add a text, upload.
class SNSPostDialog : public platform::Component {
 public:
  enum class ImageType { CAPTURE, RESOURCE, LINK };
  using EndCallback = std::function<void(bool is_cancel)>;
  static constexpr const char* SNS_POST_DIALOG_RESOURCES_PATH = "Common/SNSPost/SNSPostDialog";
  static constexpr int RENDER_TEXTURE_SIZE = 1024;

  // `uri` is a resource path or a web address. Either text key may be empty.
  static void Post(ImageType type, const std::string& uri, const std::string& caption_key,
                   const std::string& description_key, EndCallback callback);

  void OnPositiveButtonClicked();
  void OnNegativeButtonClicked();
  void OnCloseButtonClicked() { OnNegativeButtonClicked(); }

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override { CountAsNetworkAccess(false); }

 private:
  enum class View { Hidden, Mask, Editing, Progress };
  using Picture = std::shared_ptr<platform::Texture>;

  void Show(View view, const std::string& progress_key = {});
  void CountAsNetworkAccess(bool on);
  Task Enter();
  Task Prepare();
  Task Compose(Picture source);
  Task Download();
  void SetThumbnail(const Picture& picture);
  Task Upload();
  void ShowFinishDialog(const std::string& key, bool is_cancel);
  void ShowErrorDialog(const std::string& default_key, const std::string& message, Task (SNSPostDialog::*retry)());
  void Exit(bool is_cancel);

  Ref<Node> eOverlayMask, ePostWindow, eProgressWindow, eScreenShot, ePostDialog, eFeedFixText;
  Ref<platform::Camera> eCaptureCamera;
  Ref<platform::RawImage> eCaputureImage, eThumbImage;
  Ref<platform::Text> eDescText, eFeedFixCaption, eProgressText;
  Ref<platform::InputField> ePostText;

  Ref<SNSPostBy> mPostBy;
  ImageType mImageType = ImageType::CAPTURE;
  std::string mImageUri;
  EndCallback mEndCallback;
  int mDownloadTimeout = 60;
  int mPostTimeout = 60;
  bool m_isNetworkAccess = false;
  // The drawing order of its canvas as made, before a raised profile lifts it.
  int m_baseOrder = -1;

  COMPONENT(SNSPostDialog,
            FIELDS(eOverlayMask, ePostWindow, eProgressWindow, eScreenShot, ePostDialog, eFeedFixText, eCaptureCamera,
                   eCaputureImage, eThumbImage, eDescText, eFeedFixCaption, eProgressText, ePostText),
            HANDLERS(OnPositiveButtonClicked, OnNegativeButtonClicked, OnCloseButtonClicked))
};
