/*
 * Runs the whole path of the game's data against a test server: ask which versions are current,
 * download packs or single tables, cache them, and read the caches back at the next start. The
 * fixture plays a start in the order the game needs, boot tables first and the others after them.
 * Tests then break something in between, such as a file, the server or the game itself, and check
 * that the next start or fetch repairs it. The later tests do the same for asset bundles and end
 * with the texts of a language.
 */
#include <gmock/gmock.h>

#include "api/command.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/versions.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/thread_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/data_define.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/json_mapper.h"
#include "platform/base/thread_pool.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/core/probe_scene.h"
#include "tests/support/open_dialog.h"
#include "tests/support/server_test.h"
#include "tests/support/tables.h"
#include "ui/dialog_manager.h"

namespace {

using DownloadResult = AssetBundleLoader::DownloadResult;
using testing::HasSubstr;

class Pipeline : public ServerTest {
 protected:
  Pipeline() {
    SaveDataManager::Data()->m_LanguageID(DataBase::Language::EN);
    OpenGame();
  }

  void OpenGame() {
    // The work of the start below runs after this node is in the scene. A test that has ended the
    // game calls OpenGame again, so everything tied to the old world is made anew here.
    Node::Create("ThreadManager")->Add<Sys::ThreadManager>();
    NetworkManager::mInstance()->mAssetURL = Post(Network::Command::GetURLRedirect)["asset_url"].AsString();
    // Fetched again rather than kept, since the instance from the member's initializer does not
    // belong to a game opened later.
    data = GameTotalDataManager::GetInstance();
    StartUp();
  }

  // Waits for background work between frames, so the limit of 5000 counts frames and not the time
  // a download takes. A timeout fails the test but returns to the caller.
  static void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 5000 && !done(); ++frame) {
      while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    ASSERT_TRUE(done());
  }
  void WaitUntilIdle() {
    StepUntil([&] { return !data->Preparation(); });
  }

  void StartUp() {
    ReadBootTables();
    data->LoadBinaryNotBoot();
    data->DecodeNotBootOfMulti();
    WaitUntilIdle();
  }
  // The built-in languages and texts come first, so names and messages exist before any cache is
  // read. Used alone, this stops a start halfway, with the remaining tables not yet read.
  void ReadBootTables() {
    data->InitAllManager();
    LanguageDataManager::Instance()->LocalSetup();
    TextDataManager::Instance()->LocalSetup();
    data->LoadBinaryBoot();
    data->DecodeBootOfMulti();
    WaitUntilIdle();
  }

  static std::shared_ptr<Network::MessageGetMasterPacks> AskServer() {
    return Call<Network::MessageGetMasterPacks>(TakeResult);
  }
  // The names of the tables that the server's list and the local caches do not agree on, in the
  // order of the check. An empty list means that a start would fetch nothing.
  std::vector<std::string> Outdated() {
    std::vector<std::string> names;
    for (const auto& entry : data->CheckUpdateAll(AskServer()->mVersionsDlSizes, true).keys())
      names.push_back(entry->data_name);
    return names;
  }
  // Returns once the preparation is over. A dialog about a failure is left open, so that the test
  // can read its code.
  bool SetUpAll(GameTotalDataManager::VersionList versions, std::vector<std::string> packs = {}) {
    data->SetupAll(std::move(versions), packs.empty(), packs);
    WaitUntilIdle();
    EXPECT_FALSE(GameStateManager::GetInstance()->IsActiveLoadingCircle());
    return data->IsSetupSuccess();
  }
  // A first installation: all versions together with all packs.
  void Install() {
    const auto reply = AskServer();
    ASSERT_TRUE(SetUpAll(reply->mVersionsList, reply->mPackDlUrlList));
  }

  static size_t CacheFiles(std::string_view extension) {
    return platform::ListFiles(Utility::GetCachePath(), extension).size();
  }

  static DownloadResult FetchBundles(AssetBundleLoader::NameList names) {
    std::optional<DownloadResult> result;
    bool is_start = true;
    StepUntil([&] {
      // Only the first call starts the run; the later ones, one per frame, carry it on. After the
      // result has come, the loader is not called again, as that could begin another check.
      if (!result)
        AssetBundleLoader::mInstance()->CheckAssetBundles([&](DownloadResult ended) { result = ended; },
                                                          std::exchange(is_start, false), names);
      return result.has_value();
    });
    return result.value();
  }

  Ref<GameTotalDataManager> data = GameTotalDataManager::GetInstance();
};

TEST_F(Pipeline, FirstInstallLeavesOneCacheEachAndASecondStartFetchesNothing) {
  EXPECT_EQ(Outdated().size(), DataBase::DataDefine::AllManager().size());
  Install();
  EXPECT_EQ(CacheFiles(".db"), 129u);
  EXPECT_EQ(CacheFiles(".enc") + CacheFiles(".zip"), 0u);
  // The rows are compared as JSON, which covers every mapped field, so a value lost on the way
  // through the cache would show.
  const platform::Json footballers = platform::ToJson(PcFootballerDataManager::AllData());
  EXPECT_GE(footballers.size(), 300u);

  StartUp();
  EXPECT_THAT(Outdated(), testing::IsEmpty());
  EXPECT_TRUE(platform::ToJson(PcFootballerDataManager::AllData()) == footballers);
  EXPECT_TRUE(MaxFootballerDataManager::Get(1)) << "a table that does not stay in memory comes back from its cache";
}

// The title sends the log-in once this holds, and the log-in's footballers are read against their table.
TEST_F(Pipeline, TheLogInWaitsForTheFootballersTableAndNotForATableThatCannotCome) {
  EXPECT_TRUE(data->IsLoginStart()) << "without a cache the table is fetched after the log-in";
  Install();
  // Reads the boot tables only. The footballers now have a cache that is not decoded yet, unlike
  // at the top of the test, where there was no cache to wait for.
  ReadBootTables();
  EXPECT_FALSE(PcFootballerDataManager::Instance()->IsReady());
  EXPECT_FALSE(data->IsLoginStart()) << "between the boot tables and the others";
  data->LoadBinaryNotBoot();
  data->DecodeNotBootOfMulti();
  WaitUntilIdle();
  EXPECT_TRUE(PcFootballerDataManager::Instance()->IsReady());
  EXPECT_TRUE(data->IsLoginStart());
}

TEST_F(Pipeline, ChangedAndDamagedTablesAreFetchedAlone) {
  Install();
  server.Control("change-table items");
  // The server's change and the damaged file are two separate reasons to fetch. The start that
  // follows has to find the damage and drop the version of that table.
  platform::WriteFile(Utility::GetCachePath() + "rarities_o0_r0_all.db", "MBIN and then nothing of use");
  StartUp();
  // A cache that goes missing while the game runs counts as outdated at once, though the version on record is the
  // server's, and the next start fetches it.
  ASSERT_TRUE(platform::DeleteFile(Utility::GetCachePath() + "divisions_o0_r0_en.db"));
  EXPECT_THAT(Outdated(), testing::ElementsAre("rarities", "items", "divisions"));
  StartUp();
  // Passes the full list without packs, and afterwards nothing may be outdated, the three tables
  // included.
  EXPECT_TRUE(SetUpAll(AskServer()->mVersionsList));
  EXPECT_THAT(Outdated(), testing::IsEmpty());
  EXPECT_TRUE(RarityDataManager::Get(7));
}

TEST_F(Pipeline, InstallThatWasCutOffRecordsNothingAndTheNextStartCompletesIt) {
  const auto reply = AskServer();
  // Gives every version but only the first of the packs, as if the installation had stopped there.
  // Tables from the other packs then have no file.
  EXPECT_FALSE(SetUpAll(reply->mVersionsList, {reply->mPackDlUrlList[0]}));
  EXPECT_THAT(DialogText(), HasSubstr("24000"));
  EXPECT_EQ(CacheFiles(".enc"), 0u);
  for (const auto& entry : reply->mVersionsList) {
    // A version may be on record exactly where a cache file exists. A version without a file would
    // keep the table from being fetched, and a file without a version would be fetched for
    // nothing.
    EXPECT_EQ(SaveDataManager::GetMasterVersion(entry->data_name) != 0, data->FileExists(entry->data_name))
        << entry->data_name;
  }
  StartUp();
  EXPECT_TRUE(SetUpAll(reply->mVersionsList));
  EXPECT_THAT(Outdated(), testing::IsEmpty());
}

TEST_F(Pipeline, WhatAKillInMidDownloadLeavesBehindDoesNotSpoilTheNextStart) {
  Install();
  const platform::Json footballers = platform::ToJson(PcFootballerDataManager::AllData());
  const auto reply = AskServer();
  const std::string cache = Utility::GetCachePath();
  const std::string& pack = reply->mPackDlUrlList.at(0);
  // No version was recorded yet. Some caches are whole, one is cut off, and one is only a draft.
  for (const auto& entry : reply->mVersionsList) SaveDataManager::SetMasterVersion(entry->data_name, 0);
  const std::string cut_off = cache + PcFootballerDataManager::GetSaveDataName() + ".db";
  // The first 1000 bytes stay, so the file exists and begins correctly but ends too early.
  platform::WriteFile(cut_off, platform::ReadFile(cut_off).substr(0, 1000));
  RarityDataManager::Instance()->DeleteFile();
  // A draft under a temporary name, next to a download and a pack that hold only their first
  // bytes. None of the three may be taken for a finished file.
  platform::WriteFile(cache + "rarities_o0_r0_all.db.1-1.tmp", "MBIN");
  platform::WriteFile(cache + "rarities_o0_r0_all.enc", "MBIN");
  platform::WriteFile(cache + pack.substr(pack.rfind('/') + 1), "PK\3\4");

  StartUp();
  // Only the two spoiled tables have to be on the list. The check leaves open whether others,
  // whose caches are whole but have no recorded version, appear there too.
  EXPECT_THAT(Outdated(), testing::IsSupersetOf({"pc_footballers", "rarities"}));
  Install();
  EXPECT_EQ(CacheFiles(".db"), 129u);
  EXPECT_EQ(CacheFiles(".enc") + CacheFiles(".zip"), 0u);
  StartUp();
  EXPECT_THAT(Outdated(), testing::IsEmpty());
  EXPECT_TRUE(platform::ToJson(PcFootballerDataManager::AllData()) == footballers);
}

TEST_F(Pipeline, TheGamesEndStopsAnUnpackAndTheNextStartFetchesThePacksAgain) {
  const auto reply = AskServer();
  const std::string cache = Utility::GetCachePath();
  const std::vector<std::string> before = platform::ListFiles(cache);
  // Called directly, because SetUpAll would wait for the end and the game has to stop in the
  // middle.
  data->SetupAll(reply->mVersionsList, false, reply->mPackDlUrlList);
  // Frames pass until the first pack's files are being written.
  for (int frame = 0; CacheFiles(".enc") == 0;) {
    // Looks for the first unpacked file without stepping while work is under way, so the loop is
    // left as soon as one appears and the unpack is likely still running. Only real frames count
    // towards the limit.
    if (platform::BusyScope::Any()) {
      std::this_thread::yield();
      continue;
    }
    ASSERT_LT(++frame, 5000);
    Step();
  }
  platform::World::Quit();
  // Listed right after Quit and once more when the pool is idle: a difference would mean that a
  // worker still wrote or deleted files after the end.
  const std::vector<std::string> left = platform::ListFiles(cache);
  platform::ThreadPool::Shared().WaitUntilIdle();
  EXPECT_EQ(platform::ListFiles(cache), left) << "nothing is written once the game has ended";
  EXPECT_EQ(left, before) << "neither a pack nor any of its files is left to pass for whole";

  // Reads the save data from disk as a new start would, to see what the interrupted installation
  // really recorded.
  ASSERT_TRUE(SaveDataManager::Load());
  EXPECT_FALSE(SaveDataManager::Data()->first_packboot_saved);
  OpenGame();
  EXPECT_EQ(Outdated().size(), DataBase::DataDefine::AllManager().size());
  Install();
  EXPECT_EQ(CacheFiles(".db"), 129u);
  EXPECT_EQ(CacheFiles(".enc") + CacheFiles(".zip"), 0u);
}

TEST_F(Pipeline, EachFailureOfATableShowsItsCode) {
  const auto items = AskServer()->GetVersionData("items");
  const std::string file = Utility::GetCachePath() + "items_o0_r0_en.enc";
  // Sets up the one table, expects the given code, and checks that no version and no download
  // remain. Closing the dialogs and waiting a second gives the next case a clean screen, and the
  // missing file makes it start from a real download.
  const auto expect_failure = [&](const std::string& code) {
    EXPECT_FALSE(SetUpAll({items}));
    EXPECT_THAT(DialogText(), HasSubstr(code));
    EXPECT_EQ(SaveDataManager::GetMasterVersion("items"), 0);
    EXPECT_FALSE(platform::FileExists(file));
    DialogManager::mInstance()->AllClose();
    StepSeconds(1);
  };
  // Content that is no table lies where the download would go, and leads to a different code than
  // a file the server does not have.
  platform::WriteFile(file, std::string(600, 'x'));
  expect_failure("24000");
  // The entry is shared with the closure, so the changed address also applies to the last case.
  // There the same missing file is met in the title scene, where it shows 22000 instead.
  items->file_url += ".gone";
  expect_failure("23000");
  ProbeScene::ReplaceScenes();
  ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::TITLE, true));
  StepSeconds(3);
  expect_failure("22000");
}

TEST_F(Pipeline, BundlesDownloadByVersionAndADamagedOneIsFetchedAgain) {
  Install();
  EXPECT_FALSE(ItemDataManager::Get(301)->LoadIcon());
  // A name without a registry row is passed over and does not fail the run: one file arrives for
  // two names.
  EXPECT_EQ(FetchBundles({{"no_such_bundle", "emblem1"}}), DownloadResult::SUCCESS);
  EXPECT_EQ(CacheFiles(".ast"), 1u);

  const std::string file = Utility::GetCachePath() + "emblem1.ast";
  // Keeps the first 500 bytes. The version of the earlier download is on record by now, so the
  // version alone would not tell that a new fetch is needed.
  platform::WriteFile(file, platform::ReadFile(file).substr(0, 500));
  EXPECT_FALSE(ItemDataManager::Get(301)->LoadIcon());
  EXPECT_EQ(FetchBundles({{"emblem1"}}), DownloadResult::SUCCESS);
  EXPECT_TRUE(ItemDataManager::Get(301)->LoadIcon());

  server.Stop();
  // Run with the server stopped: success can only come from the file already held, while flag1,
  // never fetched, fails.
  EXPECT_EQ(FetchBundles({{"emblem1"}}), DownloadResult::SUCCESS) << "a current bundle needs no server";
  EXPECT_EQ(FetchBundles({{"flag1"}}), DownloadResult::FAIL_NETWORK);
}

TEST_F(Pipeline, BundlesStayReadUpToAFewMegabytesAndALargerOneIsReadAgainWhenAskedForOnceMore) {
  const std::string cache = Utility::GetCachePath();
  // 5 << 20 is 5242880 bytes, well above the few that the small bundle takes.
  const std::string large_text(size_t{5} << 20, 'x');
  platform::WriteFile(cache + "small_1.ast", platform::Bundle::Pack({{"a.txt", "small"}}));
  platform::WriteFile(cache + "large_1.ast", platform::Bundle::Pack({{"b.txt", large_text}}));
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Clone();
  // Weak pointers watch the bundles without holding them; a shared pointer here would keep both
  // alive and hide what the loader lets go.
  const std::weak_ptr<platform::Bundle> small = loader->LoadAssetBundleFromLocal("small_1");
  const std::weak_ptr<platform::Bundle> large = loader->LoadAssetBundleFromLocal("large_1");
  loader->UnLoadAssetBundle();
  EXPECT_FALSE(small.expired());
  EXPECT_TRUE(large.expired());
  // The same object comes back, which shows that the small bundle was not read a second time.
  EXPECT_EQ(loader->LoadAssetBundleFromLocal("small_1"), small.lock());
  EXPECT_EQ(loader->LoadAssetBundleFromLocal("large_1")->LoadText("b"), large_text);
  loader->node()->Destroy();
}

TEST_F(Pipeline, AHeldBundleRunStopsBeforeItsNextDownloadUntilItIsReleased) {
  Install();
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  std::optional<DownloadResult> result;
  const auto check = [&](bool is_start) {
    loader->CheckAssetBundles([&](DownloadResult ended) { result = ended; }, is_start, {{"emblem1", "flag1"}});
  };
  check(true);
  // The first download is already under way when the run is held. It may finish, but flag1 must
  // not begin.
  loader->Suspend();
  EXPECT_TRUE(loader->IsSuspend());
  StepUntil([&] { return !loader->mIsDownload(); });
  // Goes on calling the loader for 20 frames as the game would, so a run that ignored the hold
  // would end or fetch the second file.
  for (int frame = 0; frame < 20; ++frame, Step()) check(false);
  EXPECT_FALSE(result) << "the held run neither ends nor goes on";
  EXPECT_EQ(CacheFiles(".ast"), 1u) << "the file under way arrives";
  // One of two files has arrived, hence 50 percent.
  EXPECT_EQ(loader->GetDownloadPercent(), 50);

  loader->Resume();
  EXPECT_FALSE(loader->IsSuspend());
  StepUntil([&] {
    // No call after the result, so the finished run is not begun again.
    if (!result) check(false);
    return result.has_value();
  });
  EXPECT_EQ(result, DownloadResult::SUCCESS);
  EXPECT_EQ(CacheFiles(".ast"), 2u);
}

TEST_F(Pipeline, BundleRegistryRowsFallBackDeleteAndStayInTheCacheFolder) {
  Install();
  const std::string served =
      AssetBundleDataManager::First([](const auto& row) { return row.file_name == "flag1"; })->download_file_common;
  const std::string header = "id,file_name,appli_version,download_file_common,download_file_ja,download_file_en\n";
  SetTable<AssetBundleDataManager>(header + "1,flags,0," + served + ",flag_3,flag_3");
  EXPECT_EQ(FetchBundles({}), DownloadResult::SUCCESS) << "the English copy is refused, so the common one is taken";
  EXPECT_EQ(SaveDataManager::GetBundleVersion(1), 3);

  // The row with -1 and no file names removes the bundle that the first run stored. The second
  // row's name would lead out of the cache folder, so the run fails and records no version for it,
  // although the file it points to is one the server has.
  SetTable<AssetBundleDataManager>(header + "1,flags,-1,,,\n2,../../escaped,0," + served + ",,");
  EXPECT_EQ(FetchBundles({}), DownloadResult::FAIL_NETWORK);
  EXPECT_EQ(CacheFiles(".ast"), 0u);
  EXPECT_EQ(SaveDataManager::GetBundleVersion(2), 0);
}

TEST_F(Pipeline, RetryAfterALostServerRecordsEachBundleUnderItsOwnId) {
  Install();
  const Ref<AsyncAssetBundleDownload> download = AsyncAssetBundleDownload::GetInstance();
  Step();
  download->DLStart(AsyncAssetBundleDownload::Stage::COMPLETE, {});
  // Waits until some bundles are stored, so the retry continues a run and does not start from
  // nothing.
  StepUntil([] { return CacheFiles(".ast") >= 3; });
  server.Stop();
  StepUntil([&] { return download->IsErrorDialog(); });
  server.Start();
  AnswerDialog();
  StepUntil([&] { return download->IsLoadEnd(); });
  // The server is asked again what is left to download. Had a version been stored under another
  // bundle's id after the retry, some bundle would still count as outdated and the size would not
  // be 0.
  EXPECT_EQ(AskServer()->mAssetbundleDlSize, 0);
}

TEST_F(Pipeline, TextsFollowTheLanguageAndBreakOnlyBetweenTags) {
  EXPECT_THAT(TextDataManager::Change("MSG_ASSET_D_NOSHORTAGE"), HasSubstr("saved.\nFree"));
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::FR);
  // The language is part of the cache files' names, so after the switch the French tables have to
  // be installed before Change can find them.
  Install();
  EXPECT_EQ(TextDataManager::Change("MSG_COMMON_B_YES"), "Oui");
  EXPECT_EQ(TextDataManager::Change("no such key"), "no such key");
  EXPECT_EQ(TextDataManager::getRankText(1, 12), "1er à 12e");

  const Ref<Node> label = Node::Create("Label");
  // The label holds two letters W but not three, so the break has to fall after the second. The
  // tags take no width, and the break goes behind <i>, directly before the next letter.
  label->SetWidth(label->Add<platform::Text>()->WidthOf("W") * 2.1f);
  EXPECT_EQ(TextDataManager::HyphenationString("<b>WW</b><i>WW</i>", label, true, false), "<b>WW</b><i>\nWW</i>");
  // Typed, pasted or received, a text keeps what the typing filter keeps: a symbol with its emoji selector and a
  // combining accent stay, four-byte characters go with the joiners that bound them.
  for (const auto& [text, kept] :
       std::vector<std::pair<std::string, std::string>>{{"a😀bé", "abé"},
                                                        {"Hi \u26BD\uFE0F ok", "Hi \u26BD\uFE0F ok"},
                                                        {"Hello \u26BD😀", "Hello \u26BD"},
                                                        {"Caf"
                                                         "e\u0301",
                                                         "Cafe\u0301"},
                                                        {"a👨\u200D👩b❤\uFE0F", "ab❤\uFE0F"}}) {
    EXPECT_EQ(LanguageDataManager::Return4byteStringDelete(text), kept) << text;
  }
}

}  // namespace
