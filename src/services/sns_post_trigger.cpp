/*
 * Starts screen posts, either from a button placed in a screen or from a question put to the
 * player. The button hides itself for as long as its post runs and tells its owner through
 * mPostCallback. The anchor marks where a screen wants the button and fills itself from a template
 * on first use.
 */
#include "services/sns_post_trigger.h"

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas_group.h"
#include "services/sns_post_dialog.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SNSPostTrigger);
REGISTER_COMPONENT(SNSPostTriggerAnchor);

namespace {

constexpr const char* kDefaultDescription = "MSG_SNS_POST_DESCRIPTION_TEXT";

}  // namespace

bool SNSPostTrigger::IsActive() const { return ePostCaptureButton->node()->active(); }

void SNSPostTrigger::IsActive(bool active) { ePostCaptureButton->node()->SetActive(active); }

void SNSPostTrigger::OnPostCaptureClicked() {
  if (!IsActive() || m_isCapturing) return;
  Sound::PlayDecideSE();
  // Must come before Post, so that the button is already invisible when the screen is captured.
  SetCapturing(true);
  SNSPostDialog::Post(SNSPostDialog::ImageType::CAPTURE, {}, {},
                      ePostDescTextId.empty() ? kDefaultDescription : ePostDescTextId,
                      Bind([this](bool) { SetCapturing(false); }));
}

// The button must not be in its own picture.
void SNSPostTrigger::SetCapturing(bool capturing) {
  // The post may end after the button has gone.
  if (!ePostCaptureButton) return;
  m_isCapturing = capturing;
  // Made transparent and not inactive, so IsActive keeps its answer during the post.
  ePostCaptureButton->alpha = capturing ? 0 : 1;
  ePostCaptureButton->blocks_hits = !capturing;
  if (mPostCallback) mPostCallback(capturing);
}

void SNSPostTrigger::PostCaptureImage() {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_SNS_POST_CONFIRM_SHARE"), BaseDialog::ButtonType::YesNoClose,
      [](Ref<Dialog>, int result) {
        if (BaseDialog::Result{result} != BaseDialog::Result::Yes) return;
        SNSPostDialog::Post(SNSPostDialog::ImageType::CAPTURE, {}, {}, kDefaultDescription, [](bool is_cancel) {
          // A cancelled post brings the question back; declining it, or posting, ends the round.
          if (is_cancel) PostCaptureImage();
        });
      },
      true, {}, false, platform::TextAlign::Top);
}

Ref<SNSPostTrigger> SNSPostTriggerAnchor::AttachPostTrigger(const Ref<Node>& root) {
  const Ref<SNSPostTriggerAnchor> anchor =
      root ? root->GetInChildren<SNSPostTriggerAnchor>(platform::Include::Inactive) : nullptr;
  if (!anchor) return nullptr;
  // Cloned only into an empty anchor, so repeated calls do not stack up buttons.
  if (anchor->node()->ChildCount() == 0) {
    const Ref<Node> source = anchor->eTriggerTemplate
                                 ? anchor->eTriggerTemplate
                                 : platform::FindTemplate(SNSPostTrigger::SNS_POST_TRIGGER_RESOURCES_PATH);
    source->Clone(anchor->node());
  }
  // Inactive ones are included, so a trigger that was switched off is still found.
  return anchor->node()->GetInChildren<SNSPostTrigger>(platform::Include::Inactive);
}
