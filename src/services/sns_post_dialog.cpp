/*
 * Runs one post through a window that is kept and reused. Post stores the request and starts
 * Enter, which logs in and goes on to Prepare; that composes or downloads the thumbnail and opens
 * the editing view. The player's button starts Upload. Failures offer a retry of the step that
 * failed, and each way out goes through Exit, which resets the window and runs the caller's
 * callback.
 */
#include "services/sns_post_dialog.h"

#include <algorithm>

#include "api/network_define.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/app.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SNSPostDialog);

namespace {

using platform::Texture;
using ClientError = SNSPostBy::ClientError;
using PostResult = SNSPostBy::PostResult;

// Empty for a success.
std::string FailureOf(const platform::HttpTransfer& download) {
  // Tested first, so a transfer stalled by a lost connection is reported as that and not as a
  // timeout. The response is read after IsDone has been confirmed.
  if (!Network::NetworkDefine::IsEnableNetwork()) return SNSPostBy::NotifyClientError(ClientError::UNCONNECT);
  if (!download.IsDone()) return SNSPostBy::NotifyClientError(ClientError::TIMEOUT);
  const platform::HttpResponse& response = download.Response();
  if (response.error != platform::HttpError::None) return std::string(platform::Trim(response.error_text));
  // Any other status becomes the message itself, so 404 gives "404".
  return response.status == 200 ? "" : std::to_string(response.status);
}

// Rows run from the bottom, so the top ones come last.
std::shared_ptr<Texture> OpaqueTopRows(const Texture& texture, int rows) {
  const std::vector<platform::Pixel>& all = texture.pixels();
  // Copies the last rows * width pixels: 512 rows of a 1024 wide texture are the last 524,288.
  // `rows` must not exceed the texture's height, or the range would begin before the data.
  std::vector<platform::Pixel> pixels(all.end() - rows * texture.width(), all.end());
  for (platform::Pixel& pixel : pixels) pixel.a = 255;
  return std::make_shared<Texture>(texture.width(), rows, std::move(pixels));
}

}  // namespace

void SNSPostDialog::Post(ImageType type, const std::string& uri, const std::string& caption_key,
                         const std::string& description_key, EndCallback callback) {
  Ref<SNSPostDialog> dialog = platform::World::Find<SNSPostDialog>();
  if (!dialog) dialog = platform::Instantiate(SNS_POST_DIALOG_RESOURCES_PATH)->Get<SNSPostDialog>();
  // Over a footballer's profile that stands over a dialog, as the profile's other windows are. The window outlives its
  // posts, hidden, so it is not one that the dialogs opened later keep over.
  if (const Ref<platform::Canvas> canvas = dialog->node()->GetInChildren<platform::Canvas>()) {
    // Stored once, so that lifts do not add up over several posts: with an order of 10 and a lift
    // of 100, each post gets 110.
    if (dialog->m_baseOrder < 0) dialog->m_baseOrder = canvas->order;
    const Ref<DialogManager> manager = DialogManager::mInstance();
    canvas->order = dialog->m_baseOrder + (manager ? manager->RaisedLift() : 0);
  }
  // Exit takes the node off this list again.
  BackButtonManager::Instance()->AddList(dialog->node());
  dialog->mImageType = type;
  dialog->mImageUri = uri;
  dialog->mEndCallback = std::move(callback);
  // An empty caption key leaves the caption as it stands, whereas an empty description key clears
  // the description.
  if (!caption_key.empty()) dialog->eFeedFixCaption->SetText(TextDataManager::Change(caption_key));
  dialog->eDescText->SetText(description_key.empty() ? "" : TextDataManager::Change(description_key));
  // Started after the fields are set, because Enter and the steps behind it read them.
  dialog->StartTask(dialog->Enter());
}

void SNSPostDialog::OnWake() {
  const auto constant = GameConstantDataManager::GetConstantData("SNS_POST_TIMEOUT_MAGNIFICATION");
  const float factor = constant ? std::max(constant->floatValue, 1.f) : 1.f;
  // The network timeout is in milliseconds and these are in seconds: a factor of 2 and 30000 give
  // 60. The factor is at least 1, so the table can lengthen the wait but not shorten it.
  mDownloadTimeout = mPostTimeout = platform::ToInt(factor * Network::NetworkDefine::GetTimeOutReadWriteTime() / 1000);
}

void SNSPostDialog::OnStep() {
  // The back button closes the post just while the editing window is up, so it does not break off
  // a transfer.
  if (ePostWindow->IsActiveInTree()) BackButtonManager::Instance()->BackButtonProc(node(), [this] { Exit(true); });
}

// Switches the whole window to one view. Mask keeps ePostDialog on with neither inner window, and
// Progress also counts as network access until another view replaces it.
void SNSPostDialog::Show(View view, const std::string& progress_key) {
  ePostDialog->SetActive(view != View::Hidden);
  ePostWindow->SetActive(view == View::Editing);
  eProgressWindow->SetActive(view == View::Progress);
  if (view == View::Progress) eProgressText->SetText(TextDataManager::Change(progress_key));
  CountAsNetworkAccess(view == View::Progress);
}

void SNSPostDialog::CountAsNetworkAccess(bool on) {
  // Acts on a change alone, so additions and subtractions stay balanced however often a view is
  // shown again.
  if (std::exchange(m_isNetworkAccess, on) == on) return;
  if (on) return DialogManager::GetInstance()->AddNetworkAccess();
  // OnDestroy comes through here too, when the manager may already be gone.
  if (DialogManager::IsExistInstance()) DialogManager::GetInstance()->SubNetworkAccess();
}

Task SNSPostDialog::Enter() {
  mPostBy = SNSPostBy::FindOrCreate(SNSPostBy::PostApp::FACEBOOK, node());
  eOverlayMask->SetActive(true);
  // A capture hides the window from the start, so that it is not in the picture.
  Show(mImageType == ImageType::CAPTURE ? View::Hidden : View::Mask);
  PostResult result = PostResult::NONE;
  // The lambda may refer to the local result, since this routine stays suspended until OnLogIn
  // ends. NONE and LOGIN_SUCCESS both go on to Prepare.
  co_await mPostBy->OnLogIn([&](PostResult answer, const std::string&) { result = answer; });
  if (result == PostResult::LOGIN_FAILED) co_return ShowFinishDialog("MSG_SNS_POST_LOGIN_ERROR", true);
  if (result == PostResult::LOGIN_CANCELLED) co_return ShowFinishDialog("MSG_SNS_POST_LOGIN_CANCELED", true);
  co_await Prepare();
}

Task SNSPostDialog::Prepare() {
  if (mImageType == ImageType::LINK) {
    co_await Download();
  } else {
    // A null picture tells Compose to capture the screen.
    co_await Compose(mImageType == ImageType::RESOURCE ? Texture::Load(mImageUri) : nullptr);
  }
  eOverlayMask->SetActive(false);
  // After a failed download there is no thumbnail, so the editing view stays closed behind the
  // error dialog.
  if (eThumbImage->texture) Show(View::Editing);
}

Task SNSPostDialog::Compose(Picture source) {
  if (!source) {
    // The screen is complete only once the frame has been drawn.
    co_await platform::EndOfFrame();
    source = platform::App::Capture();
  }
  const auto target = std::make_shared<platform::RenderTexture>(RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE);
  const float scale = static_cast<float>(RENDER_TEXTURE_SIZE) / source->width();
  // A 2048x1024 picture has scale 0.5 and height 512. A 512x1024 one has scale 2 and height 2048,
  // of which 1024 rows are kept. The minimum of 1 stops a very wide picture from ending with no
  // rows.
  const int height = std::max(platform::ToInt(scale * source->height()), 1);
  // What a tall picture has below the square is cut off, so the description moves up with the cut.
  const int rows = std::min(height, RENDER_TEXTURE_SIZE);
  eCaptureCamera->target = target;
  eCaputureImage->texture = source;
  eCaputureImage->node()->SetSize(Vec2(RENDER_TEXTURE_SIZE, height));
  eDescText->node()->parent()->SetSize(Vec2(RENDER_TEXTURE_SIZE, rows));
  // The text grows or shrinks with the picture, so it keeps its proportion to it.
  eDescText->node()->SetLocalScale({scale, scale, 1});
  eScreenShot->SetActive(true);
  // The new sizes have to be laid out and drawn by the camera before the target's pixels are read.
  co_await platform::NextFrame();
  co_await platform::NextFrame();
  co_await platform::EndOfFrame();

  Show(View::Mask);
  // Copies the pixels, so the target can be let go just below.
  SetThumbnail(OpaqueTopRows(*target, rows));
  eScreenShot->SetActive(false);
  eCaputureImage->texture = nullptr;
  eCaptureCamera->target = nullptr;
}

Task SNSPostDialog::Download() {
  Show(View::Progress, "MSG_SNS_POST_DOWNLOADING");
  const platform::HttpTransfer download({.url = mImageUri});
  const float deadline = platform::Time::RealNow() + static_cast<float>(mDownloadTimeout);
  co_await platform::While([&] { return !download.IsDone() && platform::Time::RealNow() < deadline; });
  const std::string failure = FailureOf(download);
  // If the body yields no picture, `failure` stays empty and the same error dialog appears without
  // a detail.
  if (const Picture picture = failure.empty() ? Texture::Decode(download.Response().body) : nullptr)
    co_return SetThumbnail(picture);
  co_await platform::NextFrame();
  // The retry is Prepare and not Download, because Prepare also opens the editing view afterwards.
  ShowErrorDialog("MSG_SNS_POST_DOWNLOAD_ERROR", failure, &SNSPostDialog::Prepare);
}

void SNSPostDialog::SetThumbnail(const Picture& picture) {
  const Ref<Node> thumbnail = eThumbImage->node();
  const float height = thumbnail->size().y;
  eThumbImage->texture = picture;
  // Keeps the height and fits the width to the picture: 1024x512 in a height of 200 becomes 400
  // wide.
  thumbnail->SetSize(Vec2(platform::ToInt(height / picture->height() * picture->width()), platform::ToInt(height)));
  thumbnail->SetActive(true);
  eFeedFixText->SetActive(mImageType == ImageType::LINK);
}

void SNSPostDialog::OnPositiveButtonClicked() {
  Sound::PlayDecideSE();
  StartTask(Upload());
}

void SNSPostDialog::OnNegativeButtonClicked() {
  Sound::PlayCancelSE();
  Exit(true);
}

Task SNSPostDialog::Upload() {
  Show(View::Progress, "MSG_SNS_POST_UPLOADING");
  const bool is_link = mImageType == ImageType::LINK;
  // A link sends its address; its thumbnail is there for the player to see and is not uploaded.
  const SNSPostBy::Content content = is_link ? SNSPostBy::Content(mImageUri) : eThumbImage->texture;
  // Optional, so that a failure with an empty message is still told apart from a success.
  std::optional<std::string> failure;
  co_await mPostBy->OnPost(mPostTimeout, content, ePostText->text(), is_link ? eFeedFixCaption->text() : "",
                           [&](PostResult result, const std::string& message) {
                             if (result != PostResult::POST_SUCCESS) failure = message;
                           });
  if (failure) co_return ShowErrorDialog("MSG_SNS_POST_UPLOAD_ERROR", *failure, &SNSPostDialog::Upload);
  ShowFinishDialog("MSG_SNS_POST_UPLOADED", false);
}

void SNSPostDialog::ShowFinishDialog(const std::string& key, bool is_cancel) {
  Show(View::Hidden);
  eOverlayMask->SetActive(false);
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change(key), BaseDialog::ButtonType::Ok,
                                                    Bind([this, is_cancel](Ref<Dialog>, int) {
                                                      // The dialog can be answered after this component's
                                                      // node has gone.
                                                      if (node()) Exit(is_cancel);
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}

void SNSPostDialog::ShowErrorDialog(const std::string& default_key, const std::string& message,
                                    Task (SNSPostDialog::*retry)()) {
  std::string key = default_key;
  // Client errors are recognised by their label and get a text of their own; other messages are
  // put into the default text.
  if (SNSPostBy::IsNotifiedClientError(ClientError::TIMEOUT, message)) key = "MSG_SNS_POST_ERROR_TIMEOUT";
  if (SNSPostBy::IsNotifiedClientError(ClientError::UNCONNECT, message)) key = "MSG_SNS_POST_ERROR_UNCONNECT";
  Show(View::Hidden);
  const auto on_answer = Bind([this, retry](Ref<Dialog>, int result) {
    if (!node()) return;
    // Both No and closing the dialog end the post as cancelled.
    if (BaseDialog::Result{result} != BaseDialog::Result::Yes) return Exit(true);
    // Exit has not run, so the player's text and the thumbnail are still there for the second try.
    StartTask((this->*retry)());
  });
  const Ref<Node> dialog = DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(TextDataManager::Change(key), message), BaseDialog::ButtonType::YesNoClose, on_answer, true,
      {}, false, platform::TextAlign::Top);
  dialog->Get<BaseDialog>()->SetYesButtonName(TextDataManager::Change("MSG_COMMON_B_RETRY"));
}

void SNSPostDialog::Exit(bool is_cancel) {
  ePostText->SetText("");
  eThumbImage->texture = nullptr;
  eThumbImage->node()->SetActive(false);
  // Also gives back the network access if a transfer was being shown.
  Show(View::Hidden);
  BackButtonManager::Instance()->DeleteList(node());
  StopAllTasks();
  // Comes after the thumbnail has been released above, so that its texture can be freed.
  Texture::FreeUnused();
  // Last, because it may start the next post.
  if (const EndCallback callback = std::exchange(mEndCallback, nullptr)) callback(is_cancel);
}
