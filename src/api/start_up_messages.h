/*
 * Declares the requests a client makes while starting up: where the servers are, which client
 * versions count and which country the user is in. A caller passes a callback at construction and
 * finds the reply in the public fields once the private Read has filled them.
 */
#pragma once

#include <optional>
#include <string>

#include "api/message.h"

namespace Network {

class MessageGetURLRedirect : public Message {
 public:
  MessageGetURLRedirect(std::optional<int> isBuiltForStoreRelease, std::optional<int> regionId, Callback callback);

  std::string mApiUrl;
  std::string mAssetUrl;
  std::string mWebviewUrl;
  std::string mOtherUrl;
  std::string mEnv;
  std::string mChatURL;

 private:
  bool Read(const Json& data) override;
};

class MessageGetApplicationStatus : public Message {
 public:
  explicit MessageGetApplicationStatus(Callback callback);

  int mNewClientVersion = 0;
  int mLowestClientVersion = 0;
  std::string mUpdateLocation;
  // A flag received as a number and stored as it came, with no conversion to bool.
  int mIsServerBasedTime = 0;

 private:
  bool Read(const Json& data) override;
};

class MessageGetIpCountry : public Message {
 public:
  explicit MessageGetIpCountry(Callback callback);

  std::string mCountryCode;

 private:
  bool Read(const Json& data) override { return GetData(data, "country_code", mCountryCode); }
};

}  // namespace Network
