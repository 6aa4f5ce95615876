// Buttons for the services whose own screens are elsewhere.

#include "services/kelo_review_prompt.h"
#include "services/rewarded_ads_manager.h"
#include "services/sns_post_trigger.h"
#include "services/web_contact_manager.h"

namespace {

// Each handler passes its press straight on to the service. The stage keeps no state of its own,
// only the node that it shows or hides.
class ServicesStage : public platform::Component {
 public:
  void OnStart() override { SNSPostTriggerAnchor::AttachPostTrigger(node()); }
  // Asked again on every frame, so the node follows the manager's answer without being told of a
  // change.
  void OnStep() override { e_Advert->SetActive(RewardedAdsManager::mInstance()->IsActive(AD_TYPE::SHOP)); }

 private:
  void OnSupport() { WebContactManager::GetInstance(this)->ShowChoiceDialog(false); }
  // The same type that OnStep asks about, so what is offered is what is shown.
  void OnAdvert() { RewardedAdsManager::mInstance()->ShowAd(AD_TYPE::SHOP, nullptr); }
  void OnAreaEnd() { KeloReviewPrompt::s_Instance()->ShowReviewPrompt(KeloReviewPrompt::ReviewEventKind::AREA_END, 4); }

  Ref<Node> e_Advert;

  COMPONENT(ServicesStage, FIELDS(e_Advert), HANDLERS(OnSupport, OnAdvert, OnAreaEnd))
};

}  // namespace

REGISTER_COMPONENT(ServicesStage);
