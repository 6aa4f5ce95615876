/*
 * Exercises the shared table base mainly through the divisions table: CSV text is set up into
 * rows, saved as an encrypted cache file, and read back either at a start or at the first lookup
 * after a reset. Two versions are watched throughout, the one the table holds and the one in the
 * save data, since a failure to read or write the cache has to drop the recorded one so that the
 * table is fetched again. Other tests damage the cache, fill the disk, or read from one thread
 * while another replaces the rows.
 */
#include "masterdata/manager_base.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/training_tables.h"
#include "platform/base/message_pack.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"
#include "tests/masterdata/table_test.h"

namespace {

using Divisions = DivisionDataManager;

class ManagerBaseTest : public TableTest {
 protected:
  // The ids are out of numeric order, "007" shows the conversion to 7, the @note line is skipped
  // as a comment, and North has no image cell.
  static constexpr const char* kTwoDivisions = "id,name,image\n9,North\n@note\n007,South,s";

  static DataBase::IManagerBase& Table() { return *Divisions::Instance(); }
  static std::string CachePath() { return Utility::GetCachePath() + Divisions::GetSaveDataName() + ".db"; }
  // The decrypted content of the cache file. Tests cut or change this and encrypt it again, so
  // that the damage lies in the content and not in the container.
  static std::string Payload() {
    return Utility::decodeData(platform::ReadFile(CachePath()), platform::Settings::Get("local_save_passphrase"));
  }
  static int SavedVersion() { return SaveDataManager::GetMasterVersion("divisions"); }

  // Writes a file such as the server would send: the CSV as one MessagePack string, encrypted with
  // the passphrase for tables and not the one for local caches.
  static void Download(const std::string& csv) {
    platform::MessagePackWriter writer;
    writer.WriteString(csv);
    platform::WriteFile(Utility::GetCachePath() + "d.enc",
                        Utility::EncryptData(writer.Bytes(), platform::Settings::Get("master_passphrase")));
  }
  // Adds a long comment line, which brings a small table over the minimum size of a download
  // without changing its rows.
  static std::string Padded(const std::string& csv) { return csv + "\n@" + std::string(256, '-'); }

  // Follows the steps of a start: drop what is in memory, read the cache file, then decode it.
  // With rows_needed false the rows are left for the first lookup.
  static bool StartUp(bool rows_needed) {
    Table().Clear();
    Table().LoadBinary();
    return Table().Decode(rows_needed, 0);
  }

  // Start gets the callback and returns the task, which a component on a fresh node runs as the
  // frames step. If the callback has not come after 100 frames, value() throws rather than
  // returning a made-up result.
  template <class Start>
  static bool RunToEnd(Start start) {
    std::optional<bool> result;
    Node::Create("Runner")->Add<platform::Component>()->StartTask(start([&](bool ok) { result = ok; }));
    for (int frame = 0; frame < 100 && !result; ++frame) Step();
    return result.value();
  }
};

TEST_F(ManagerBaseTest, RowsKeepSourceOrderAndAreKeyedByTheirConvertedId) {
  ASSERT_TRUE(Table().Setup(kTwoDivisions, 3));
  EXPECT_THAT(Divisions::AllIdnt(), ElementsAre("9", "7"));
  EXPECT_EQ(Divisions::Get(7)->image, "s");
  EXPECT_EQ(Divisions::Get(8), nullptr);
  EXPECT_EQ(Divisions::GetMasterVersionData().version, 3);
  EXPECT_EQ(DataBase::IManagerBase::Find("divisions"), &Table());

  // This table is keyed by the position of the row, so equal words do not clash. The comment line
  // takes no number: the second word is 1 and not 2.
  SetTable<NgWordDataManager>("word\nsame\n@note\nsame");
  EXPECT_THAT(NgWordDataManager::AllIdnt(), ElementsAre("0", "1"));
}

TEST_F(ManagerBaseTest, BadTextFailsAndLeavesTheOldRows) {
  // 2147483648 is one more than a 32-bit int can hold. A comment line in first place leaves the
  // table without a header, though the same line is harmless between rows.
  const std::pair<const char*, const char*> cases[] = {
      {"id,name\n1,a", "not found column-name=[image] in DivisionData"},
      {"id,name,image\n1.5,a", "fail set source=[1.5]"},
      {"id,name,image\n2147483648,a", "fail set source=[2147483648]"},
      {"id,name,image\n1,a\n1,b", "exist idnt=[1]"},
      {"id,name,image,name\n1,a", "exist column-name=[name]"},
      {"id,name,image\n,a", "empty first cell"},
      {"@note\nid,name,image\n1,a", "columnDic is null"},
      {"id,name,image\n1,\"a", "malformed csv"},
  };
  ASSERT_TRUE(Table().Setup(kTwoDivisions, 3));
  for (const auto& [csv, error] : cases) {
    EXPECT_FALSE(Table().Setup(csv, 4)) << csv;
    EXPECT_THAT(Table().LastError(), HasSubstr(error));
    // A failed setup clears readiness but keeps the two rows and version 3 from before the loop,
    // so readers still have a complete table. Each case starts from that same state.
    EXPECT_FALSE(Table().IsReady());
    EXPECT_EQ(Divisions::Count(), 2);
    EXPECT_EQ(Table().MasterVersion(), 3);
  }
}

TEST_F(ManagerBaseTest, CellsConvertByTheirFieldsType) {
  // A space before a number and a carriage return after it are accepted. The enum takes 99 as a
  // plain number.
  SetTable<PcFootballerDataManager>("id,position_id,weight\n 12,99,-3\r");
  EXPECT_EQ(PcFootballerDataManager::Get(12)->position_id, static_cast<FootballerPositionType>(99));
  EXPECT_EQ(PcFootballerDataManager::Get(12)->weight, -3);
  SetTable<PositionBonusDataManager>("id,finish,speed\n1,1e-3,-.5");
  EXPECT_EQ(PositionBonusDataManager::Get(1)->finish, 0.001f);
  EXPECT_EQ(PositionBonusDataManager::Get(1)->speed, -0.5f);
  // An int would hold 40000; it has to fail here because the limit is that of the field's own
  // type.
  EXPECT_FALSE(TrySetTable<EntireTraningsDataManager>("id,fw_rate\n1,40000"));
}

TEST_F(ManagerBaseTest, FileNamesFollowTheLanguageAndCannotLeaveTheFolder) {
  SetTable<LanguageDataManager>("id,language_code\n2,en\n8,fr");
  // Only en and fr are in the languages table. DE has no row there and falls back to the name for
  // all languages, while Kind gives the English name. The earth locations keep one name whatever
  // the language is.
  const std::pair<DataBase::Language, const char*> cases[] = {{DataBase::Language::FR, "areas_o0_r0_fr"},
                                                              {DataBase::Language::Kind, "areas_o0_r0_en"},
                                                              {DataBase::Language::DE, "areas_o0_r0_all"}};
  for (const auto& [language, name] : cases) {
    SaveDataManager::Data()->m_LanguageID(language);
    EXPECT_EQ(AreaDataManager::GetSaveDataName(), name);
    EXPECT_EQ(EarthLocationDataManager::GetSaveDataName(), "earth_locations_o0_r0_all");
  }
  // The code becomes part of a file name, so one with path separators has to be refused when the
  // table is set up.
  EXPECT_FALSE(TrySetTable<LanguageDataManager>("id,language_code\n2,/../../x"));
}

// Workers name per-language files while the game sets the languages table up, or while its rows are let go: naming
// them reads the built-in rows then, and leaves the table, its rows and its version as they were.
TEST_F(ManagerBaseTest, NamingALanguagesFilesLeavesTheLanguagesTableAsItIs) {
  DataBase::IManagerBase& languages = *LanguageDataManager::Instance();
  const std::string two = WithAllColumns(languages, "id,language_code\n2,en\n8,fr");
  const std::string three = WithAllColumns(languages, "id,language_code\n2,en\n8,fr\n9,de");
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::FR);
  // Saved first, so that after the Reset there is a cache which a careless lookup could load. The
  // count of 0 below then shows that naming a file did not load it.
  ASSERT_TRUE(languages.Setup(two, 7) && languages.Save());
  languages.Reset();
  EXPECT_EQ(AreaDataManager::GetSaveDataName(), "areas_o0_r0_fr");
  EXPECT_EQ(languages.MasterVersion(), 7);
  EXPECT_EQ(LanguageDataManager::Count(), 0);

  std::atomic<bool> done = false;
  std::thread worker([&] {
    while (!done) EXPECT_EQ(AreaDataManager::GetSaveDataName(), "areas_o0_r0_fr");
  });
  // The table set up in each round has three rows and the cache has two. If the worker's naming
  // reloaded the cache in between, the count would be 2 and the round would be counted as changed.
  int changed = 0;
  for (int round = 0; round < 300; ++round) {
    languages.Clear();
    languages.Setup(three, 7);
    changed += LanguageDataManager::Count() != 3 || languages.MasterVersion() != 7;
  }
  // Has to come before the join, as the worker loops until it is set.
  done = true;
  worker.join();
  EXPECT_EQ(changed, 0) << "times that the rows set up were gone or their version was not theirs";
}

TEST_F(ManagerBaseTest, ADownloadIsCachedAndAResetTableReadsItBack) {
  Download(kTwoDivisions);
  EXPECT_FALSE(Table().SetupFromEnc(Utility::GetCachePath(), "d.enc", 5)) << "shorter than the minimum";
  Download(Padded(kTwoDivisions));
  ASSERT_TRUE(Table().SetupFromEnc(Utility::GetCachePath(), "d.enc", 5));

  // A row handed out earlier outlives the Reset. Count does not load anything and so gives 0,
  // whereas AllData reads the cache back, in source order.
  const auto held = Divisions::Get(9);
  Table().Reset();
  EXPECT_EQ(Divisions::Count(), 0);
  EXPECT_EQ(held->name, "North");
  EXPECT_THAT(IdsOf(Divisions::AllData()), ElementsAre(9, 7));

  // With the file gone as well, a lookup after the Reset finds nothing to read and gives an empty
  // list.
  Table().DeleteFile();
  Table().Reset();
  EXPECT_THAT(Divisions::AllData(), IsEmpty());
}

TEST_F(ManagerBaseTest, ALargeTableFindsEveryKeyAfterTheCache) {
  std::string csv = "id,name,image\n";
  // The ids are multiples of 7, from 7 to 7000, so 8 lies within the range and is still absent.
  for (int id = 1; id <= 1000; ++id) csv += std::to_string(id * 7) + ",n" + std::to_string(id) + ",\n";
  ASSERT_TRUE(Table().Setup(csv, 2));
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached);
    if (cached) {
      ASSERT_TRUE(Table().Save());
      Table().Reset();
      ASSERT_TRUE(Table().Load());
    }
    EXPECT_EQ(Divisions::Count(), 1000);
    for (int id = 1; id <= 1000; ++id) ASSERT_EQ(Divisions::Get(id * 7)->name, "n" + std::to_string(id));
    EXPECT_EQ(Divisions::Get(8), nullptr);
    // Keys are held in their converted form: 7 is present, but the text "07" matches no key.
    EXPECT_FALSE(Divisions::ContainsId("07"));
    EXPECT_EQ(Divisions::AllIdnt().back(), "7000");
  }
}

TEST_F(ManagerBaseTest, TheBuiltInCopyHasVersionZeroAndAMissingOneIsReadyAndEmpty) {
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::EN);
  NationalityDataManager::Instance()->LocalSetup();
  EXPECT_TRUE(NationalityDataManager::IsSetup());
  EXPECT_EQ(NationalityDataManager::GetMasterVersion(), 0);

  RarityDataManager::Instance()->LocalSetup();
  // Ready means that setup has finished, even with nothing found; IsSetup is true only where there
  // was a copy to read.
  EXPECT_TRUE(RarityDataManager::Instance()->IsReady());
  EXPECT_FALSE(RarityDataManager::IsSetup());
}

TEST_F(ManagerBaseTest, StartUpDecodesRowsOrLeavesThemForTheFirstLookup) {
  EXPECT_TRUE(StartUp(true)) << "a missing cache is ready and empty";
  EXPECT_EQ(Table().MasterVersion(), 0);

  ASSERT_TRUE(RunToEnd([](auto done) { return Table().SetupAsync(kTwoDivisions, 5, done); }));
  ASSERT_TRUE(RunToEnd([](auto done) { return Table().SaveAsync(done); }));
  EXPECT_EQ(SavedVersion(), 5);
  // A failed setup for version 6 must not disturb the cache of version 5 that the loop below
  // starts from.
  EXPECT_FALSE(RunToEnd([](auto done) { return Table().SetupAsync("id\n1", 6, done); }));

  for (const bool rows_needed : {true, false}) {
    ASSERT_TRUE(StartUp(rows_needed));
    EXPECT_EQ(Table().MasterVersion(), 5);
    // Counted before Get, because the lookup is what brings the rows in when they were left
    // undecoded.
    EXPECT_EQ(Divisions::Count(), rows_needed ? 2 : 0);
    EXPECT_EQ(IdOf(Divisions::Get(7)), 7);
  }
}

TEST_F(ManagerBaseTest, ADamagedCacheLosesBothVersions) {
  ASSERT_TRUE(Table().Setup(kTwoDivisions, 5) && Table().Save());
  const std::string payload = Payload();
  std::vector<std::string> files = {"", "not a container"};
  // Cuts the content off at every fifth byte and encrypts each piece properly, so reading has to
  // notice the early end itself.
  for (size_t size = 0; size < payload.size(); size += 5)
    files.push_back(Utility::EncryptData(payload.substr(0, size)));
  // A cache keeps each row's fields by position: one of an older layout, or written for another description of the
  // row, is fetched again rather than read into the wrong fields.
  for (const auto& texts : {std::vector<std::string>{"ManagerBase", "5", "0"},
                            {"ManagerBase", "rows in field order 2", "DivisionData{id:int;}", "5", "0"}}) {
    platform::MessagePackWriter writer;
    for (const std::string& text : texts) writer.WriteString(text);
    files.push_back(Utility::EncryptData(writer.Bytes()));
  }

  for (const std::string& file : files) {
    platform::WriteFile(CachePath(), file);
    // Set again for each file, because the failed start before it has put the record to 0 and the
    // check would otherwise prove nothing.
    SaveDataManager::SetMasterVersion("divisions", 5);
    EXPECT_FALSE(StartUp(true));
    EXPECT_EQ(Table().MasterVersion(), 0);
    EXPECT_EQ(SavedVersion(), 0);
    EXPECT_THAT(Divisions::AllData(), IsEmpty());
  }

  // Any byte may be wrong; the load may even succeed, but nothing escapes it.
  for (size_t i = 0; i < payload.size(); ++i) {
    std::string changed = payload;
    changed[i] = static_cast<char>(platform::Random::Bits());
    platform::WriteFile(CachePath(), Utility::EncryptData(changed));
    EXPECT_NO_THROW(Table().Load());
  }
}

// A large cache's digest is checked while its rows are read: rows read from one whose digest fails are not kept, at
// the start as on a later load, though each of them reads well.
TEST_F(ManagerBaseTest, ALargeCacheWhoseDigestFailsKeepsNoneOfItsRows) {
  std::string csv = "id,name,image\n";
  for (int id = 1; id <= 3000; ++id) csv += std::to_string(id) + "," + std::string(100, 'n') + ",\n";
  ASSERT_TRUE(Table().Setup(csv, 5) && Table().Save());
  const std::string good = platform::ReadFile(CachePath());
  ASSERT_GT(good.size(), 300'000u);
  // A block of the cipher within the names, past the middle: changing one of its bytes turns that block into other
  // bytes of a name and changes one byte of the next, so every row still reads. The cipher follows a header of 20
  // bytes, and the payload follows its digest of 32.
  const std::string plain = std::string(32, '-') + Payload();
  // Blocks have 16 bytes, so size / 32 is the block in the middle: for 320000 bytes, block 10000
  // at byte 160000. Comparing 32 bytes asks for two neighbouring blocks that both lie within a
  // name. A name of 100 letters has such a pair wherever it starts, since 47 letters are enough.
  size_t block = plain.size() / 32;
  while (plain.compare(block * 16, 32, std::string(32, 'n')) != 0) ++block;
  // The undamaged pass comes first and shows that the same steps keep all 3000 rows when nothing
  // was changed.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    std::string file = good;
    if (damaged) file[20 + block * 16 + 3] ^= '\x01';
    platform::WriteFile(CachePath(), file);
    SaveDataManager::SetMasterVersion("divisions", 5);
    EXPECT_EQ(StartUp(true), !damaged);
    EXPECT_EQ(Divisions::Count(), damaged ? 0 : 3000);
    EXPECT_EQ(SavedVersion(), damaged ? 0 : 5);
    if (damaged) EXPECT_THAT(Table().LastError(), HasSubstr("digest"));

    // The same file goes through the other way in, a plain Load, which must also leave neither
    // rows nor version.
    Table().Clear();
    EXPECT_EQ(Table().Load(), !damaged);
    EXPECT_EQ(Divisions::Count(), damaged ? 0 : 3000);
    EXPECT_EQ(Table().MasterVersion(), damaged ? 0 : 5);
  }
}

TEST_F(ManagerBaseTest, AFailedCacheWriteFailsTheTableAndRecordsNoVersion) {
  Download(Padded(kTwoDivisions));
  SaveDataManager::SetMasterVersion("divisions", 5);
  // Begins after the download was written, so that the only write to fail is that of the cache.
  const platform::FullDiskScope full_disk;

  EXPECT_FALSE(Table().SetupFromEnc(Utility::GetCachePath(), "d.enc", 5));
  EXPECT_EQ(Table().MasterVersion(), 0);
  EXPECT_EQ(SavedVersion(), 0);

  // Setting up in memory needs no disk and still succeeds. Only the save fails, and it may record
  // neither version 6 nor leave a file.
  ASSERT_TRUE(Table().Setup(kTwoDivisions, 6));
  EXPECT_FALSE(RunToEnd([](auto done) { return Table().SaveAsync(done); }));
  EXPECT_EQ(SavedVersion(), 0);
  EXPECT_FALSE(Table().FileExists());
}

TEST_F(ManagerBaseTest, ReadersSeeWholeTablesWhileAWorkerReplacesThem) {
  ASSERT_TRUE(Table().Setup(kTwoDivisions, 1));
  std::atomic<bool> done = false;
  std::thread worker([&] {
    // Every round puts in the same two rows, so any other list that the reading thread sees is a
    // table caught half replaced.
    for (int i = 0; i < 300; ++i) Table().Setup(kTwoDivisions, i);
    done = true;
  });
  while (!done) EXPECT_THAT(IdsOf(Divisions::AllData()), ElementsAre(9, 7));
  worker.join();
}

// Catches a table that is listed but not registered, and a field that the mappers cannot handle.
TEST_F(ManagerBaseTest, EveryListedTableSetsUpFromItsColumnsAndSurvivesTheCache) {
  for (const auto& entry : DataBase::DataDefine::AllManager()) {
    SCOPED_TRACE(entry.name);
    DataBase::IManagerBase* table = DataBase::IManagerBase::Find(entry.name);
    ASSERT_NE(table, nullptr);
    std::string header;
    std::string row;
    for (const std::string& column : table->Columns()) {
      // The first column and the usual key columns get a 1, because an empty first cell or key
      // would be refused. The other cells stay empty, which each field's type has to accept.
      const bool needed =
          header.empty() || column == "id" || column == "level" || column == "seq" || column == "text_key";
      header += column + ",";
      row += needed ? "1," : ",";
    }
    ASSERT_TRUE(table->Setup(header + "\n" + row, 2)) << table->LastError();
    // The round trip runs every field type of the table through both the writer and the reader of
    // the cache.
    EXPECT_TRUE(table->Save() && table->Load());
  }
}

}  // namespace
