/*
 * Asks the server about both providers in one request and passes each link in the answer to Show.
 */
#include "title/sns_lamp.h"

#include <vector>

#include "api/account_messages.h"
#include "platform/ui/toggle.h"
#include "title/sns_procedure.h"

REGISTER_COMPONENT(SNSLamp);

void SNSCheck::SNSCheckStart() {
  if (m_step == SnsCheckState::FB_STANDBY) m_step = SnsCheckState::FB_CHECK_CHECK;
}

void SNSCheck::OnStep() {
  if (m_step != SnsCheckState::FB_CHECK_CHECK) return;
  // Set before sending, so that the next step does not send a second request.
  m_step = SnsCheckState::FB_CHECK_CHECK_WAIT;
  Network::Send<Network::MessageSocialUserLoginCheck>(
      Bind(&SNSCheck::callbackSocialUserLoginCheckMessage),
      std::vector<UserSpData>{{SnsProcedure::kFacebook}, {SnsProcedure::kApple}});
}

bool SNSCheck::callbackSocialUserLoginCheckMessage(Network::Message& message) {
  for (const UserSocials& link : message.As<Network::MessageSocialUserLoginCheck>()->m_social_logins) Show(link);
  // Until this runs, SnsCheckCheckEndGet stays true and SNSCheckStart is ignored.
  m_step = SnsCheckState::FB_STANDBY;
  return true;
}

void SNSLamp::Show(const UserSocials& link) {
  // Either lamp may be absent.
  if (link.sns_type == SnsProcedure::kFacebook && e_LampFacebook) e_LampFacebook->SetOn(link.alive != 0);
  if (link.sns_type == SnsProcedure::kApple && e_LampApple) e_LampApple->SetOn(link.alive != 0);
}
