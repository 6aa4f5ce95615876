// The server and the transport as peers: the wire format, hostile input, and what goes wrong between them.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "api/network_define.h"
#include "api/start_up_messages.h"
#include "core/save_data_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/compression.h"
#include "platform/base/crypto.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "tests/support/open_dialog.h"
#include "tests/support/server_test.h"
#include "tests/support/tables.h"

namespace Network {
namespace {

using platform::Settings;

class WireTest : public ServerTest {
 protected:
  static constexpr const char* kBody = R"({"common": {"client_version": 53, "token": "t"}})";

  WireTest() {
    SaveDataManager::Data()->region_id = 1;
    SetTable<RegionDataManager>("id,retry_count,timeout_open_stream\n1,2,500");
    SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  }

  // A client of its own, so that the server is checked against the format and not against the transport.
  static std::string Encrypt(const std::string& bytes) {
    const std::string stream = platform::Pbkdf2Sha1(Settings::Get("request_passphrase"), kSalt, 23, 48);
    return platform::AesCbcEncrypt(bytes, stream.substr(0, 32), stream.substr(32));
  }
  static std::string Key() {
    return "?key=" + platform::EscapeUriData(
                         platform::Base64Encode(platform::RsaEncrypt(kSalt, Settings::Get("request_public_key"))));
  }
  static platform::HttpResponse Fetch(const std::string& path, std::optional<std::string> body = {}) {
    return platform::HttpTransfer({.url = Settings::Get("api_url") + path, .body = std::move(body)}).Wait();
  }

  static constexpr std::string_view kSalt = "0123456789abcdef";
};

TEST_F(WireTest, BadRequestsGetTheirCodesAndTheServerCarriesOn) {
  const std::string good = Encrypt(platform::GzipCompress(kBody));
  const std::tuple<std::string, std::string, int> cases[] = {
      {"get_url_redirect", good, 5},
      {"get_url_redirect?key=AAAA", good, 5},
      {"get_url_redirect" + Key(), "plain", 6},
      {"get_url_redirect" + Key(), Encrypt(kBody), 6},
      {"get_url_redirect" + Key(), Encrypt(platform::GzipCompress("[1")), 2},
      {"get_url_redirect" + Key(), Encrypt(platform::GzipCompress(R"({"common": 3})")), 4},
      {"no_such_command" + Key(), good, 1},
      {"login" + Key(), good, 4},
      {"login" + Key(), Encrypt(platform::GzipCompress(platform::Replace(kBody, "53", "52"))), 8},
      {"get_badge" + Key(), good, 3},
      {"get_badge" + Key() + "&session_id=guess", good, 3},
      {"get_url_redirect" + Key(), good, 0}};
  for (const auto& [path, body, code] : cases) {
    const platform::HttpResponse response = Fetch("api/v100/" + path, body);
    ASSERT_EQ(response.status, 200) << path;
    const Json reply = Json::Parse(response.body).value();
    EXPECT_EQ(reply["result_code"].AsInt(), code) << path;
    EXPECT_TRUE(reply["time"].AsString().starts_with("20300515 12") && reply["common"].IsObject());
  }
  EXPECT_EQ(Fetch("update").status, 200);
  EXPECT_EQ(Fetch("update/%2e%2e/keys/request.key").status, 404);
}

// No file that the game reads holds a private key: the store signs with its own, kept in its own home.
TEST_F(WireTest, KeysAreKeptPrivateAndOutliveARestart) {
  const std::string settings = platform::ReadFile(server.ClientSettings());
  const std::string store_home = server.store().home().string() + "/";
  for (const std::string& file : {server.ClientSettings().string(), std::string("content/settings.json")})
    EXPECT_THAT(platform::ReadFile(file), testing::Not(testing::HasSubstr("PRIVATE"))) << file;
  EXPECT_EQ(Json::Parse(settings).value()["store_public_key"].AsString(), platform::ReadFile(store_home + "store.pub"));
  EXPECT_THAT(platform::ReadFile(store_home + "store.key"), testing::HasSubstr("PRIVATE KEY"));
  for (const std::string& key :
       {home.Path() + "server/keys/tls.key", home.Path() + "server/keys/request.key", store_home + "store.key"}) {
    EXPECT_EQ(std::filesystem::status(key).permissions(), std::filesystem::perms(0600)) << key;
  }
  EXPECT_FALSE(platform::FileExists(home.Path() + "server/keys/store.key"));
  server.Stop();
  server.Start();
  EXPECT_EQ(platform::ReadFile(server.ClientSettings()), settings);
}

TEST_F(WireTest, TheClientFollowsTheRedirectAndReadsTheStatus) {
  const auto redirect = Call<MessageGetURLRedirect>(1, 1, TakeSuccess);
  ASSERT_TRUE(redirect->mIsSuccess);
  EXPECT_EQ(redirect->mApiUrl, Settings::Get("api_url"));
  server.Control("clock +2d");
  const auto status = Call<MessageGetApplicationStatus>(TakeSuccess);
  EXPECT_EQ(status->mLowestClientVersion, NetworkDefine::CLIENT_VERSION);
  EXPECT_EQ(status->mServerTime.Day(), 17);
}

TEST_F(WireTest, AServerOfAnotherAuthorityHearsNothing) {
  Settings::Set("pinned_certificate", platform::GenerateAuthority("Kelo local authority").certificate);
  EXPECT_FALSE(Call<MessageGetApplicationStatus>(TakeSuccess)->mIsDone);
  EXPECT_TRUE(OpenDialog());
  EXPECT_EQ(server.Control("count get_application_status"), "0");
}

TEST_F(WireTest, TheRetryButtonReachesAServerThatIsBack) {
  server.Stop();
  const auto status = Call<MessageGetApplicationStatus>(TakeSuccess);
  EXPECT_FALSE(status->mIsDone);
  server.Start();
  AnswerDialog();
  WaitForTransport();
  EXPECT_TRUE(status->mIsSuccess);
}

TEST_F(WireTest, ASilentServerMeetsTheRegionsDeadline) {
  NetworkDefine::SetupTimeOutValue();
  // Frames, and with them the deadline, move on once the server has been silent this long.
  platform::SetHttpPatience(1000);
  server.Control("hold-reply");
  Call<MessageGetApplicationStatus>(TakeSuccess);
  EXPECT_EQ(DialogText(), "MSG_TIMEOUT_D_AGAIN");
}

TEST_F(WireTest, ADelayIsDueUntilItsReplyHasGoneOut) {
  server.Control("delay 0.2 get_application_status");
  EXPECT_EQ(server.Control("delays"), "1");
  const auto status = Call<MessageGetApplicationStatus>(TakeSuccess);
  WaitForTransport();
  EXPECT_TRUE(status->mIsSuccess);
  EXPECT_EQ(server.Control("delays"), "0");
}

// A held reply waits for its release however long it takes, while the next request of the same command goes through.
TEST_F(WireTest, AHeldReplyWaitsForItsRelease) {
  const std::string path = "api/v100/get_url_redirect";
  server.Control("hold-reply get_url_redirect");
  const platform::HttpTransfer held({.url = Settings::Get("api_url") + path, .body = "plain"});
  while (server.Control("held-replies") != "1") std::this_thread::yield();
  EXPECT_EQ(Fetch(path, "plain").status, 200);
  EXPECT_FALSE(held.IsDone());
  server.Control("release-replies");
  EXPECT_EQ(held.Wait().status, 200);
  EXPECT_EQ(server.Control("held-replies"), "0");

  // A hold that still waits for its request ends with the release.
  server.Control("hold-reply get_url_redirect always");
  server.Control("release-replies");
  EXPECT_EQ(Fetch(path, "plain").status, 200);
}

// "every" loses the first reply of each request, however often the command comes, and spares the resends that
// carry the request's token; "each" loses only the first of the command.
TEST_F(WireTest, AFaultOnEveryRequestSparesItsResends) {
  server.Control("lose-reply every");
  for (const char* count : {"2", "4"}) {
    const auto status = Call<MessageGetApplicationStatus>(TakeSuccess);
    WaitForTransport();
    EXPECT_TRUE(status->mIsSuccess);
    EXPECT_EQ(server.Control("count get_application_status"), count);
  }
  server.Control("clear-faults");
  server.Control("lose-reply each");
  for (const char* count : {"6", "7"}) {
    Call<MessageGetApplicationStatus>(TakeSuccess);
    WaitForTransport();
    EXPECT_EQ(server.Control("count get_application_status"), count);
  }
  // A refusal whose reply is lost is given to the resend too, as the server would refuse it again.
  server.Control("clear-faults");
  server.Control("lose-reply every");
  server.Control("status 27 get_application_status");
  const auto refused = Call<MessageGetApplicationStatus>(TakeResult);
  WaitForTransport();
  EXPECT_EQ(refused->mStatusCode, StatusCode::NOT_ENOUGH_GAME_POINT);
  EXPECT_EQ(server.Control("count get_application_status"), "9");
}

// "sent" counts a request and its resends once, and a fault laid on every request outlives a stop of the server
// until it is cleared.
TEST_F(WireTest, AFaultOnEveryRequestOutlivesAStop) {
  server.Control("lose-reply every");
  Call<MessageGetApplicationStatus>(TakeSuccess);
  WaitForTransport();
  EXPECT_EQ(server.Control("count get_application_status"), "2");
  EXPECT_EQ(server.Control("sent get_application_status"), "1");

  server.Stop();
  server.Start();
  const auto after_stop = Call<MessageGetApplicationStatus>(TakeSuccess);
  WaitForTransport();
  EXPECT_TRUE(after_stop->mIsSuccess);
  EXPECT_EQ(server.Control("count get_application_status"), "2");
  EXPECT_EQ(server.Control("sent get_application_status"), "1");

  server.Control("clear-faults");
  server.Stop();
  server.Start();
  Call<MessageGetApplicationStatus>(TakeSuccess);
  WaitForTransport();
  EXPECT_EQ(server.Control("count get_application_status"), "1");
}

}  // namespace
}  // namespace Network
