#pragma once

#include <functional>
#include <string>

namespace platform {

// Stands in for the account that a phone is signed in to: "identity.login". It asks on a sheet and answers once, with
// an error text or with a token that is the same for all runs on this home.
void SignInWithDeviceIdentity(std::function<void(const std::string& error, const std::string& token)> answer);

}  // namespace platform
