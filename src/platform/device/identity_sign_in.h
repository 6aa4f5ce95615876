#pragma once

#include <functional>
#include <string>

namespace platform {

// Stands in for the account that a phone is signed in to. It answers once, in the next frame, with no error and a token
// that is the same for all runs on this home.
void SignInWithDeviceIdentity(std::function<void(const std::string& error, const std::string& token)> answer);

}  // namespace platform
