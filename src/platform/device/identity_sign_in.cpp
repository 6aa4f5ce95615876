#include "platform/device/identity_sign_in.h"

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace platform {

void SignInWithDeviceIdentity(std::function<void(const std::string& error, const std::string& token)> answer) {
  World::Post([answer] { answer("", ToHex(Sha256("identity:" + Device::Id()))); });
}

}  // namespace platform
