#include "platform/device/identity_sign_in.h"

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"

namespace platform {

void SignInWithDeviceIdentity(std::function<void(const std::string& error, const std::string& token)> answer) {
  using Outcome = StandIn::Outcome;
  StandIn::Ask({"identity.login", {}}, "Device account", "Sign in with this device's account?",
               [answer](Outcome outcome) {
                 if (outcome == Outcome::Success) return answer("", ToHex(Sha256("identity:" + Device::Id())));
                 answer(outcome == Outcome::Cancel ? "Cancelled" : "Simulated failure", "");
               });
}

}  // namespace platform
