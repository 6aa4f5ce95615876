/*
 * Checks how the save record reaches the disk and comes back. Save hands the record over and
 * FinishWriting reports whether the write succeeded, so tests that look at the file or at a
 * failure call both. Restart drops what is held in memory and loads again, which makes the file
 * the source of the values checked afterwards. Forked processes stand in for a game that is killed
 * or quits, and tests with hand-written JSON cover damaged and differently shaped saves.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/utility.h"
#include "masterdata/language.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "model/sort/player_sort_setting.h"
#include "platform/app.h"
#include "platform/base/message_pack.h"
#include "platform/base/settings.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

using DataBase::Language;
using platform::DateTime;
using testing::ElementsAre;

namespace {

class SaveDataTest : public GameTest {
 protected:
  static SaveData& Data() { return *SaveDataManager::Data(); }
  static std::string Path() { return Utility::GetDocumentPath() + "game.sav"; }

  // Drops the record and the bundle version first, so that values still in memory can't pass for
  // loaded ones.
  static bool Restart() {
    SaveDataManager::Data(nullptr);
    SaveDataManager::ClearBundleVersion();
    return SaveDataManager::Load();
  }

  // Wraps the JSON as the game's own file does, as one MessagePack string that is then encrypted,
  // so a test can choose contents that Save would not produce.
  static void WriteSave(const std::string& path, const std::string& json) {
    platform::MessagePackWriter writer;
    writer.WriteString(json);
    platform::WriteFile(path, Utility::EncryptData(writer.Bytes()));
  }
};

TEST_F(SaveDataTest, SettingsSurviveARestart) {
  EXPECT_EQ(Data().m_Version, 3);
  EXPECT_EQ(Data().m_LanguageID(), Language::Kind);
  Data().m_EnableBgm = false;
  Data().m_PlayerSortSettingTrade->m_Position[3] = 1;
  Data().m_TutorialEventData->SetEventFlag(63);
  Data().m_AbroadEndList = {DateTime(2030, 6, 1)};
  Data().m_MedalTradeLastOpenedUtcTime = DateTime::UtcNow();
  Data().mYoungProtect.SetBirth(2011, 4, 19);
  SaveDataManager::SetCampaignDisplayed(8);
  SaveDataManager::UpdateBundleVersion(4, 11);
  SaveDataManager::UpdateBundleVersion(4, 12);
  // Only "items" is still listed after the restart; the other two names are dropped on the way.
  for (const char* table : {"items", "web_view_urls", "dropped_table"}) SaveDataManager::SetMasterVersion(table, 5);
  ASSERT_TRUE(SaveDataManager::Save());
  ASSERT_TRUE(SaveDataManager::FinishWriting());
  // The three bytes skipped are the MessagePack header of a string of 256 to 65535 bytes: one type
  // byte and two for the length.
  EXPECT_THAT(
      Utility::decodeData(platform::ReadFile(Path()), platform::Settings::Get("local_save_passphrase")).substr(3),
      testing::StartsWith(R"({"m_Version":3,"m_EnableBgm":false,"m_SeEnable":true,"m_TwitterAccessToken":"",)"));

  ASSERT_TRUE(Restart());
  // Loading must also pass the setting on to Sound, which keeps its own copy.
  EXPECT_FALSE(Data().m_EnableBgm || Sound::mEnableBgm());
  EXPECT_EQ(Data().m_PlayerSortSettingTrade->m_Position[3], 1);
  EXPECT_TRUE(Data().m_TutorialEventData->GetEventFlag(63));
  EXPECT_THAT(Data().m_AbroadEndList, ElementsAre(DateTime(2030, 6, 1)));
  // Holds only while the test's clock reads the same at both calls.
  EXPECT_EQ(Data().m_MedalTradeLastOpenedUtcTime.ToBinary(), DateTime::UtcNow().ToBinary());
  EXPECT_EQ(Data().mYoungProtect.mHalvaneCommonLib.age + Data().mYoungProtect.mHalvaneCommonLib.adate, "1B20300515");
  EXPECT_TRUE(SaveDataManager::IsCampaignDisplayed(8));
  // The second update for 4 replaced 11 with 12 instead of adding an entry.
  EXPECT_EQ(SaveDataManager::GetAssetbundleVersion(), "[12]");
  EXPECT_THAT(Data().mMasterVersions().keys(), ElementsAre("items"));
}

TEST_F(SaveDataTest, ADamagedFileLeavesTheHeldRecordAlone) {
  ASSERT_TRUE(SaveDataManager::Save());
  ASSERT_TRUE(SaveDataManager::FinishWriting());
  // Changed after the save, so 9 exists only in memory and would be lost if a failed load replaced
  // the record.
  Data().region_id = 9;
  std::string bytes = platform::ReadFile(Path());
  bytes[100] ^= 1;
  platform::WriteFile(Path(), bytes);
  EXPECT_FALSE(SaveDataManager::Load());
  // An unfinished object, a wrong root type, and two objects whose last field can't be parsed.
  // Those two turn the music off before the bad field, so a load that applied fields as it read
  // them would show in Sound.
  for (const char* json : {"{", "[]", R"({"m_EnableBgm":false,"m_MedalTradeLastOpenedUtcTimeStr":"soon"})",
                           R"({"m_EnableBgm":false,"m_strAssetbundleVer":"[1"})"}) {
    WriteSave(Path(), json);
    EXPECT_FALSE(SaveDataManager::Load()) << json;
  }
  EXPECT_EQ(Data().region_id, 9);
  EXPECT_TRUE(Sound::mEnableBgm());
}

TEST_F(SaveDataTest, ArraysOfAnotherVersionAreAligned) {
  // Short arrays are filled up with defaults and long ones cut: three viewed entries become five,
  // seven menu entries become five, one sort position becomes twenty. A null object and one
  // missing from the JSON are both created.
  WriteSave(Path(), R"({"m_CareerClearData":[{"id":4}],"m_SecretaryNaviLastViewed":["a","b","c"],
      "m_FooterMenu":[1,2,3,4,5,6,7],"m_TutorialEventData":{"m_EventFlag":[1]},"m_PlayerSortSettingRental":null,
      "m_PlayerSortSettingTrade":{"m_Position":[1]}})");
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Data().m_CareerClearData.size(), 10u);
  EXPECT_EQ(Data().m_CareerClearData[0].id, 4);
  EXPECT_THAT(Data().m_SecretaryNaviLastViewed, ElementsAre("a", "b", "c", "", ""));
  EXPECT_THAT(Data().m_FooterMenu, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Data().m_TutorialEventData->m_EventFlag, ElementsAre(1, 0, 0));
  EXPECT_EQ(Data().m_PlayerSortSettingTrade->m_Position.size(), 20u);
  EXPECT_TRUE(Data().m_PlayerSortSettingRental && Data().m_ScoutUseTicket);
}

TEST_F(SaveDataTest, AFullDiskOrAKillKeepsAWholeFile) {
  Data().region_id = 1;
  ASSERT_TRUE(SaveDataManager::Save());
  ASSERT_TRUE(SaveDataManager::FinishWriting());
  Data().region_id = 2;
  {
    const platform::FullDiskScope full_disk(500);
    // Save succeeds even on a full disk because it only hands the record over; the failure appears
    // in FinishWriting.
    EXPECT_TRUE(SaveDataManager::Save());
    EXPECT_FALSE(SaveDataManager::FinishWriting());
  }
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Data().region_id, 1);

  // The child saves until it is killed, after 2 ms in the first round and 15.3 ms in the last, so
  // the kill lands at different points of a write. Even rounds wait for each write, odd rounds
  // pile up saves. The child flips only the music setting, so any whole file still has region 1.
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    // Each save changes something, or the same contents would not be written again.
    while (writer == 0) {
      Data().m_EnableBgm = !Data().m_EnableBgm;
      SaveDataManager::Save();
      if (round % 2 == 0) SaveDataManager::FinishWriting();
    }
    usleep(2000 + 700 * round);
    kill(writer, SIGKILL);
    // Waits until the child is gone, so that it can't write while the parent loads.
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Data().region_id, 1);
  }
}

// The frame only hands the record over; quitting waits for the disk, which then holds the last of many saves whole.
TEST_F(SaveDataTest, AQuitWritesTheLastSaveHandedOver) {
  const pid_t game = fork();
  ASSERT_NE(game, -1);
  if (game == 0) {
    for (int region = 1; region <= 40; ++region) {
      Data().region_id = region;
      SaveDataManager::Save();
    }
    platform::App::Shutdown();
    // Leaves without running exit handlers or the rest of the test program, so Shutdown alone must
    // have finished the write.
    std::_Exit(0);
  }
  // Starts as a failure, so a waitpid that sets nothing can't pass for a normal exit.
  int status = 1;
  waitpid(game, &status, 0);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Data().region_id, 40);
}

// A save that changes nothing writes nothing, which a full disk shows; a failed write or a file taken away is written
// again.
TEST_F(SaveDataTest, TheSameContentsAreWrittenOnce) {
  ASSERT_TRUE(SaveDataManager::Save());
  ASSERT_TRUE(SaveDataManager::FinishWriting());
  {
    const platform::FullDiskScope full_disk(500);
    EXPECT_TRUE(SaveDataManager::Save());
    EXPECT_TRUE(SaveDataManager::FinishWriting());
    Data().region_id = 7;
    // The second attempt has the same contents as the first and must fail too: a failed write may
    // not count as written.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_TRUE(SaveDataManager::Save());
      EXPECT_FALSE(SaveDataManager::FinishWriting());
    }
  }
  ASSERT_TRUE(SaveDataManager::Save());
  ASSERT_TRUE(SaveDataManager::FinishWriting());
  platform::DeleteFile(Path());
  ASSERT_TRUE(SaveDataManager::Save());
  // FinishWriting is left out on purpose: loading must find the record that was just handed over.
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Data().region_id, 7);
}

TEST_F(SaveDataTest, AnOldSaveMovesOutOfTheInternalFolder) {
  const platform::TemporaryFolder internal;
  platform::Settings::Set("internal_files_folder", internal.Path());
  // This test writes no save to the home folder, so region 6 can only come from the internal one.
  WriteSave(internal.Path() + "Documents/game.sav", R"({"region_id":6})");
  platform::WriteFile(internal.Path() + "Library/Caches/items.db", "stale");
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Data().region_id, 6);
  EXPECT_TRUE(platform::FileExists(home_.Path() + "Documents/game.sav"));
  EXPECT_FALSE(platform::FolderExists(internal.Path() + "Documents") ||
               platform::FolderExists(internal.Path() + "Library/Caches"));
}

TEST_F(SaveDataTest, ANewUserKeepsOnlyTheDevicesChoices) {
  Data().m_LanguageID(Language::JA);
  Data().region_id = 3;
  Data().first_packboot_saved = Data().first_boot_saved = true;
  Data().m_FooterMenu[1] = 1;
  // Language, region and first_packboot_saved outlive the change of user, while first_boot_saved
  // and the menu choice return to their defaults.
  Data().CreateUserInit();
  EXPECT_EQ(Data().m_LanguageID(), Language::JA);
  EXPECT_EQ(Data().m_OldLanguageID(), Language::Kind);
  EXPECT_EQ(Data().region_id, 3);
  EXPECT_TRUE(Data().first_packboot_saved);
  EXPECT_FALSE(Data().first_boot_saved || Data().m_FooterMenu[1]);
}

TEST_F(SaveDataTest, ANewCareerAreaStartsFreshInTheLastSpareSlot) {
  SetTable<CareerAreasDataManager>("id,start_at,end_at\n1,2030-01-01,2031-01-01\n2,2029-01-01,2030-01-01");
  auto& slots = Data().m_CareerClearData;
  // At the test's date, 15 May 2030, area 1 is running and area 2 has ended. That leaves two spare
  // slots, the empty 2 and the ended 7, and the later one is taken.
  slots.assign(10, {1, "", false});
  slots[2] = {};
  slots[7] = {2, "2029/12/31 10:00:00", true};

  SaveDataManager::SetCareerClearInfo(5, false, false);
  EXPECT_EQ(slots[7].id, 5);
  EXPECT_TRUE(slots[7].date_str.empty() && !slots[7].is_clear_1);
  SaveDataManager::SetCareerClearInfo(5, true, true);
  // A later result without a clear must not take back the clear or its date.
  SaveDataManager::SetCareerClearInfo(5, false, false);
  EXPECT_TRUE(slots[7].is_clear_1);
  EXPECT_EQ(slots[7].date_str, "2030/05/15 12:00:00");
}

TEST_F(SaveDataTest, EndedCampaignsAreForgotten) {
  SetTable<CampaignSchedulesDataManager>("id,start_at,end_at\n1,2030-05-01,2030-05-14\n2,2030-05-01,2030-05-16");
  // Campaign 2 runs until 16 May and 3 has no row in the table, so neither is removed. With
  // nothing changed, no file may be written.
  Data().m_CampaignDisplayedList = {2, 3};
  SaveDataManager::RemoveCampaignOutOfPeriod();
  SaveDataManager::FinishWriting();
  EXPECT_FALSE(platform::FileExists(Path()));
  // Campaign 1 ended on 14 May, so the next clean-up removes it, and the restart shows that the
  // shortened list was saved.
  SaveDataManager::SetCampaignDisplayed(1);
  SaveDataManager::RemoveCampaignOutOfPeriod();
  ASSERT_TRUE(Restart());
  EXPECT_THAT(Data().m_CampaignDisplayedList, ElementsAre(2, 3));
}

}  // namespace
