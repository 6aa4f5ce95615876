// Downloads from a peer that misbehaves in ways the real server cannot be made to.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "api/network_manager.h"
#include "api/versions.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/text_data.h"
#include "platform/base/clock.h"
#include "platform/base/compression.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/tables.h"
#include "tools/catalog/catalog.h"
#include "ui/dialog_manager.h"

namespace {

using DownloadResult = AssetBundleLoader::DownloadResult;
using testing::HasSubstr;

// Answers each connection with the next prepared bytes, and keeps it open.
class ScriptedPeer {
 public:
  ScriptedPeer() {
    // Port 0 lets the system pick a free port. getsockname then writes the chosen one back into
    // this struct, from which the url is built.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* const any = reinterpret_cast<sockaddr*>(&address);
    // Each of these calls returns zero on success, so the chain stops at the first that fails. The
    // order is fixed: the port is known only once the socket is bound.
    if (bind(listener_, any, size) || listen(listener_, 4) || getsockname(listener_, any, &size))
      throw std::runtime_error("cannot listen");
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // Started last, when the socket already listens. thread_ is also the last member declared, so
    // the mutex and the queue that Serve uses exist before it runs.
    thread_ = std::thread(&ScriptedPeer::Serve, this);
  }
  ~ScriptedPeer() {
    // Shutting the listener down makes the blocked accept return an error, which ends the loop in
    // Serve and lets the join return. The descriptor is closed only after that, so that Serve
    // never calls accept on a number that may have been given out again.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  void Answer(const std::string& body) { Add(body, body.size()); }
  // Promises the whole length but sends half of it. As the connection stays open, the client sees
  // neither the rest nor an end, and has to run out of patience.
  void StallHalfway(const std::string& body) { Add(body.substr(0, body.size() / 2), body.size()); }

  std::string url;

 private:
  void Add(const std::string& sent, size_t promised) {
    const std::lock_guard lock(mutex_);
    answers_.push_back("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(promised) +
                       "\r\n\r\n" + sent);
  }

  void Serve() {
    // Connections are collected and closed only when the peer ends. Closing one after its answer
    // would turn a stall into a plain early end of the body.
    std::vector<int> connections;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      connections.push_back(connection);
      char request[4096];
      // A connection that closes without sending a request uses up no answer, so the queue stays
      // in step with the requests.
      if (recv(connection, request, sizeof request, 0) <= 0) continue;
      const std::lock_guard lock(mutex_);
      // A request that no test prepared for gets a 404 at once rather than a wait.
      if (answers_.empty())
        answers_.push_back("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
      // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and end the
      // whole test process.
      send(connection, answers_.front().data(), answers_.front().size(), MSG_NOSIGNAL);
      answers_.pop_front();
    }
    for (const int connection : connections) close(connection);
  }

  const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::mutex mutex_;
  std::deque<std::string> answers_;
  std::thread thread_;
};

class DownloadFaults : public GameTest {
 protected:
  DownloadFaults() {
    // A short patience, in milliseconds, lets a stalled download fail quickly. The setting is not
    // held by the fixture, so the destructor has to put the default back for later tests.
    platform::SetHttpPatience(300);
    NetworkManager::mInstance()->mAssetURL = peer.url;
    data->InitAllManager();
    LanguageDataManager::Instance()->LocalSetup();
    TextDataManager::Instance()->LocalSetup();
    // The number at the end of the download's name is the version on offer: fetching flags_4
    // records version 4 for bundle 7.
    SetTable<AssetBundleDataManager>("id,file_name,download_file_common\n7,flags,flags_4");
  }
  ~DownloadFaults() override { platform::SetHttpPatience(platform::kDefaultHttpPatienceMs); }

  // Steps frames until the condition holds, at most 5000. Sleeping while background work is busy
  // keeps slow work from using up the frames. The assertion at the end leaves only this helper, so
  // a caller goes on after a timeout.
  static void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 5000 && !done(); ++frame) {
      while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    ASSERT_TRUE(done());
  }

  void StartSetup(std::vector<std::string> packs = {}) {
    const auto entry = std::make_shared<Network::Versions>("rarities", peer.url + "rarities.enc", 5);
    data->SetupAll({entry}, true, std::move(packs));
  }
  // Waits for the setup to end and checks what has to hold whichever way it went: no loading
  // circle, no hold on the screen, version 5 recorded on success and 0 on failure, and a dialog
  // only on failure. The dialogs are closed so that the next setup in the same test starts without
  // one.
  bool FinishSetup() {
    StepUntil([&] { return !data->Preparation(); });
    EXPECT_FALSE(GameStateManager::GetInstance()->IsActiveLoadingCircle());
    EXPECT_FALSE(platform::Device::KeepsAwake());
    EXPECT_EQ(SaveDataManager::GetMasterVersion("rarities"), data->IsSetupSuccess() ? 5 : 0);
    EXPECT_EQ(DialogText().empty(), data->IsSetupSuccess()) << "a failure is told, and nothing else";
    DialogManager::GetInstance()->AllClose();
    Step();
    return data->IsSetupSuccess();
  }

  static DownloadResult FetchBundles() {
    std::optional<DownloadResult> result;
    const auto note = [&](DownloadResult ended) { result = ended; };
    bool is_start = true;
    StepUntil([&] {
      // The loader is driven by calling it again in each frame. std::exchange hands over true in
      // the first call and false in the later ones, so that a run is started once and then
      // continued.
      if (!result) AssetBundleLoader::mInstance()->CheckAssetBundles(note, std::exchange(is_start, false));
      return result.has_value();
    });
    // Throws if the run never ended, so a timeout cannot pass for a result.
    return result.value();
  }

  ScriptedPeer peer;
  const Ref<GameTotalDataManager> data = GameTotalDataManager::GetInstance();
  const std::string table =
      catalog::Catalog({}).File("rarities", "en", Utility::getEncryptPassphrase(Utility::PhraseType::MASTER));
  const std::string bundle = platform::Bundle::Pack({{"note.txt", std::string(400, 'x')}});
  const std::string bundle_file = Utility::GetCachePath() + "flags.ast";
};

TEST_F(DownloadFaults, AStalledTableOffersRetryAndIsFetchedAgain) {
  // Two answers for the same file: the first request gets the stalled one, and the retry that
  // follows the dialog gets the whole one.
  peer.StallHalfway(table);
  peer.Answer(table);
  StartSetup();
  StepUntil([] { return static_cast<bool>(OpenDialog()); });
  EXPECT_THAT(DialogText(), HasSubstr(TextDataManager::Change("MSG_TIMEOUT_D_AGAIN")));
  EXPECT_FALSE(GameStateManager::GetInstance()->IsActiveLoadingCircle());
  AnswerDialog();
  EXPECT_TRUE(FinishSetup());
}

TEST_F(DownloadFaults, ATableThatIsDamagedOrFindsNoRoomIsNotRecorded) {
  // An empty body, a table that lacks its last 16 bytes, and 600 bytes that are no table at all.
  // Each arrives with a matching Content-Length, so the transfer itself succeeds and the content
  // has to be what fails.
  for (const std::string& body : {std::string(), table.substr(0, table.size() - 16), std::string(600, 'x')}) {
    peer.Answer(body);
    StartSetup();
    EXPECT_FALSE(FinishSetup());
  }
  // No room for the download, then none for its cache.
  for (const size_t room : {size_t{0}, table.size()}) {
    const platform::FullDiskScope full(static_cast<int64_t>(room));
    peer.Answer(table);
    StartSetup();
    EXPECT_FALSE(FinishSetup());
  }
  // Neither a download nor a half-written cache may stay behind after any of the five failures.
  EXPECT_THAT(platform::ListFiles(Utility::GetCachePath()), testing::IsEmpty());
}

TEST_F(DownloadFaults, APackThatIsDamagedOrLeavesTheCacheFolderWritesNothing) {
  const std::string whole = platform::WriteZip({{"rarities_o0_r0_all.enc", table}});
  // The first entry is a good table and only the second climbs out of the folder, so the pack has
  // to be refused as a whole: nothing of the good entry may remain either.
  const std::string escaping = platform::WriteZip({{"rarities_o0_r0_all.enc", table}, {"../escaped", "x"}});
  for (const std::string& body : {std::string(), whole.substr(0, whole.size() / 2), escaping}) {
    peer.Answer(body);
    StartSetup({peer.url + "pack.zip"});
    EXPECT_FALSE(FinishSetup());
  }
  peer.Answer(whole);
  // The pack itself is whole here, but the last part of its address is "..", which as a file name
  // would mean the parent folder.
  StartSetup({peer.url + ".."});
  EXPECT_FALSE(FinishSetup());
  EXPECT_THAT(platform::ListFiles(Utility::GetCachePath()), testing::IsEmpty());
  EXPECT_FALSE(platform::FileExists(Utility::GetCachePath() + "../escaped"));
}

TEST_F(DownloadFaults, OnlyAWholeBundleReplacesTheOneThatIsHeld) {
  platform::WriteFile(bundle_file, "held");
  // Version 3 on record against the 4 on offer makes the bundle outdated, so each attempt really
  // downloads.
  SaveDataManager::UpdateBundleVersion(7, 3);
  for (const std::string& body : {std::string(), "<p>" + bundle, bundle.substr(0, bundle.size() - 1)})
    peer.Answer(body);
  peer.StallHalfway(bundle);
  // Each attempt takes one of the four queued answers: empty, with bytes in front, one byte short,
  // stalled. None of them may touch the held file or its version.
  for (int attempt = 0; attempt < 4; ++attempt) {
    EXPECT_EQ(FetchBundles(), DownloadResult::FAIL_NETWORK) << attempt;
    EXPECT_EQ(platform::ReadFile(bundle_file), "held");
    EXPECT_EQ(SaveDataManager::GetBundleVersion(7), 3);
  }
  peer.Answer(bundle);
  EXPECT_EQ(FetchBundles(), DownloadResult::SUCCESS);
  EXPECT_EQ(SaveDataManager::GetBundleVersion(7), 4);
}

TEST_F(DownloadFaults, ABundleThatFindsNoRoomStopsTheDownloaderWithItsMessage) {
  const Ref<AsyncAssetBundleDownload> download = AsyncAssetBundleDownload::GetInstance();
  Step();
  const platform::FullDiskScope full;
  peer.Answer(bundle);
  // Queues one good answer, so the full disk is the only thing that can fail the run.
  download->DLStart(AsyncAssetBundleDownload::Stage::COMPLETE, {});
  StepUntil([&] { return download->IsErrorDialog(); });
  EXPECT_THAT(DialogText(), HasSubstr("could not be saved"));
  AnswerDialog();
  StepUntil([&] { return download->IsAllDownloadFail(); });
  EXPECT_EQ(SaveDataManager::GetBundleVersion(7), 0);
}

}  // namespace
