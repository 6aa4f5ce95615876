/*
 * Asks on a simulated sheet whether to sign in, then turns the outcome into either a token or an
 * error text.
 */
#include "platform/device/identity_sign_in.h"

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"

namespace platform {

void SignInWithDeviceIdentity(std::function<void(const std::string& error, const std::string& token)> answer) {
  using Outcome = StandIn::Outcome;
  StandIn::Ask(
      {"identity.login", {}}, StandIn::Say("Device account", "Compte de l'appareil"),
      StandIn::Say("Sign in with this device's account?", "Se connecter avec le compte de cet appareil\u00a0?"),
      [answer](Outcome outcome) {
        // The token is a hash of the device id, so it stays the same as long as the id does and
        // does not show it. An empty error means success; a scripted Silence brings no answer at
        // all.
        if (outcome == Outcome::Success) return answer("", ToHex(Sha256("identity:" + Device::Id())));
        answer(outcome == Outcome::Cancel ? "Cancelled" : "Simulated failure", "");
      });
}

}  // namespace platform
