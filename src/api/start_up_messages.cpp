/*
 * Names the command and parameters of the start-up requests and copies their replies into public
 * fields. Each constructor hands its command and callback to Message, and each Read runs a chain
 * of GetData calls that stops at the first false.
 */
#include "api/start_up_messages.h"

#include "api/command.h"
#include "api/network_manager.h"

namespace Network {

MessageGetIpCountry::MessageGetIpCountry(Callback callback) : Message(Command::GetIpCountry, callback) {}

MessageGetURLRedirect::MessageGetURLRedirect(std::optional<int> isBuiltForStoreRelease, std::optional<int> regionId,
                                             Callback callback)
    : Message(Command::GetURLRedirect, callback) {
  Param("is_built_for_store_release", isBuiltForStoreRelease);
  Param("region_id", regionId);
}

bool MessageGetURLRedirect::Read(const Json& data) {
  // If one GetData returns false, those after it are not called and their fields stay empty.
  return GetData(data, "api_url", mApiUrl) && GetData(data, "asset_url", mAssetUrl) &&
         GetData(data, "webview_url", mWebviewUrl) && GetData(data, "other_url", mOtherUrl) &&
         GetData(data, "env", mEnv) && GetData(data, "chat_url", mChatURL);
}

MessageGetApplicationStatus::MessageGetApplicationStatus(Callback callback)
    : Message(Command::GetApplicationStatus, callback) {
  // mInstance creates the manager if there is none yet, so building this message can bring the
  // transport to life.
  Param("uuid", NetworkManager::mInstance()->mUUID);
}

bool MessageGetApplicationStatus::Read(const Json& data) {
  return GetData(data, "newest_client_version", mNewClientVersion) &&
         GetData(data, "lowest_client_version", mLowestClientVersion) &&
         GetData(data, "client_update_location", mUpdateLocation) &&
         GetData(data, "server_based_time_flag", mIsServerBasedTime);
}

}  // namespace Network
