/*
 * Checks how data reaches the disk and comes back: whole-file writes, a queued background writer,
 * gzip and zip, MessagePack and the settings file. Files live in temporary folders, and a scope
 * simulates a full disk. Much of it asks that a failure leaves nothing behind: no half-written
 * file, no extracted folder. The MessagePack tests run a general unpacker and a planned one over
 * the same bytes and expect the same values and refusals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <optional>

#include "platform/base/clock.h"
#include "platform/base/compression.h"
#include "platform/base/files.h"
#include "platform/base/message_pack.h"
#include "platform/base/message_pack_mapper.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace platform {
namespace {

struct PackedPart {
  int16_t size = 0;
  RECORD(PackedPart, FIELDS(size))
};

// A record is packed as an array in the order of FIELDS. The tests below address its 12 entries by
// position, so a field added or moved here changes their indices too.
struct PackedRow {
  bool on = false;
  int8_t small = 0;
  uint8_t tiny = 0;
  int32_t number = 0;
  uint32_t count = 0;
  int64_t big = 0;
  float ratio = 0;
  double exact = 0;
  std::string name;
  std::optional<int> maybe;
  std::vector<PackedPart> parts;
  PackedPart part;
  RECORD(PackedRow, FIELDS(on, small, tiny, number, count, big, ratio, exact, name, maybe, parts, part))
};

// Runs of plain fields of one kind, side by side, as a table's rows have them.
struct PackedRuns {
  int32_t first = 0, second = 0, third = 0;
  int16_t low = 0, high = 0;
  std::string name;
  uint8_t level = 0;
  bool on = false, off = false;
  int64_t big = 0, bigger = 0;
  float ratio = 0, other_ratio = 0;
  int32_t last = 0;
  // Position 4 is high, the last of its run of two; the test of too large numbers relies on that.
  RECORD(PackedRuns,
         FIELDS(first, second, third, low, high, name, level, on, off, big, bigger, ratio, other_ratio, last))
};

using Names = std::vector<std::string>;

TEST(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "saves/game.sav";
  WriteFile(path, "old", FileAccess::OwnerOnly);
  {
    // The scope closes before the checks, so only this write meets the full disk.
    const FullDiskScope full(4);
    EXPECT_THROW(WriteFile(path, "something longer"), FileError);
  }
  // The old text and the single file together show that the failed write neither touched its
  // target nor left a temporary file beside it. The permissions stay those of the first write.
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(ListFiles(folder.Path() + "saves"), Names{"game.sav"});
  EXPECT_EQ(static_cast<int>(std::filesystem::status(path).permissions()), 0600);
}

// Writes to one file that queue behind another are made once, with the latest contents; a failure is told and leaves
// the file as it was.
TEST(FileWriter, WritesTheLatestContentsOnceAndTellsOfAFailure) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "saves/game.sav";
  FileWriter writer;
  std::latch go(1);
  std::atomic<int> made = 0;
  std::atomic<int> told_written = 0;
  // Holds the writer inside the first piece of work, so that the three writes below pile up.
  // Without the latch "a" could be on disk before "b" arrives, and more than one write would be
  // made.
  writer.Write(folder.Path() + "first", [&go] {
    go.wait();
    return std::string("1");
  });
  // Whoever waits for replaced contents hears of the write that carried the latest ones.
  for (const char* text : {"a", "b", "c"}) {
    // The contents are made when the write is carried out, not when it is queued. That is why the
    // text is captured by value, and why the counter shows that "a" and "b" were never made.
    writer.Write(
        path, [&made, text] { return ++made, std::string(text); }, FileAccess::Shared,
        [&told_written](bool done) { told_written += done; });
  }
  EXPECT_TRUE(BusyScope::Any());
  // Has to come before Finish, which would otherwise wait for a write that cannot end.
  go.count_down();
  EXPECT_TRUE(writer.Finish());
  EXPECT_FALSE(BusyScope::Any());
  EXPECT_EQ(ReadFile(path), "c");
  EXPECT_EQ(made, 1);
  // All three callers are told of success, though only the contents of the last were written.
  EXPECT_EQ(told_written, 3);
  {
    const FullDiskScope full(0);
    // An empty optional tells a callback that never ran from one that reported failure. Finish
    // waits for it, so the reference stays valid.
    std::optional<bool> told;
    writer.Write(path, [] { return std::string("longer"); }, FileAccess::Shared, [&told](bool done) { told = done; });
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(told, false);
  }
  // A failure is reported by one Finish and does not stick to the next.
  EXPECT_TRUE(writer.Finish());
  EXPECT_EQ(ReadFile(path), "c");
  EXPECT_EQ(ListFiles(folder.Path() + "saves"), Names{"game.sav"});
}

TEST(Files, KeepsOutsideNamesInsideTheirFolder) {
  // Two dots inside a name are harmless; only a part that is nothing but dots climbs.
  EXPECT_EQ(JoinUnder("/cache", "a/b..c.enc"), "/cache/a/b..c.enc");
  // The last name is given with its length of 3, since otherwise it would end at the zero byte and
  // be a plain "a".
  for (const std::string& name : Names{"", "..", "../a", "a/../../b", "/etc/passwd", "a\\b", {"a\0b", 3}}) {
    EXPECT_THROW(JoinUnder("/cache", name), FileError) << name;
  }
}

TEST(Compression, InflatesGzipAndRefusesDamage) {
  // Fixed bytes, so that reading is not tested only against what GzipCompress writes.
  EXPECT_EQ(GzipDecompress(FromHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000")), "hello");
  EXPECT_EQ(GzipDecompress(GzipCompress("")), "");
  const std::string large(300'000, 'x'), packed = GzipCompress(large);
  EXPECT_EQ(GzipDecompress(packed), large);
  // The limit holds for the unpacked size: a small packed text may not grow to 300,000 bytes when
  // 1000 are allowed.
  EXPECT_THROW(GzipDecompress(packed, 1000), std::runtime_error);
  // Even one byte missing from the trailer counts as damage, although the contents before it are
  // complete.
  EXPECT_THROW(GzipDecompress(packed.substr(0, packed.size() - 1)), std::runtime_error);
}

TEST(Compression, ExtractsOnlySoundArchives) {
  const TemporaryFolder folder;
  const std::string zip = folder.Path() + "pack.zip", out = folder.Path() + "out";
  const std::string sound = WriteZip({{"a.enc", "first"}, {"b.db", ""}});
  std::string flipped = sound;
  // The first match is the name in the entry itself. Six bytes on lies past its five letters, so
  // the name stays whole and what follows it is damaged by one bit.
  flipped[sound.find("a.enc") + 6] ^= 1;
  // The last archive has a good entry before the one that climbs out; even so, nothing of it may
  // be extracted, not so much as the folder.
  for (const std::string& bad : Names{"", "junk", flipped, WriteZip({{"a.enc", "x"}, {"../escaped", "x"}})}) {
    WriteFile(zip, bad);
    EXPECT_THROW(ExtractZip(zip, out), std::runtime_error);
    EXPECT_FALSE(FolderExists(out));
  }
  WriteFile(zip, sound);
  std::stop_source stopped;
  stopped.request_stop();
  // Being stopped is no error: it returns false, and like a failure it leaves no folder.
  EXPECT_FALSE(ExtractZip(zip, out, stopped.get_token()));
  EXPECT_FALSE(FolderExists(out));
  EXPECT_TRUE(ExtractZip(zip, out));
  EXPECT_EQ(ReadFile(out + "/a.enc"), "first");
  EXPECT_EQ(DeleteFilesByExtension(out, ".enc"), 1);
  EXPECT_EQ(ListFiles(out), Names{"b.db"});
  EXPECT_TRUE(ReadZip(WriteZip({})).empty());
}

TEST(MessagePack, WritesStringsWithoutTheEightBitForm) {
  // 31 is the longest string whose length fits in the first byte: 0xa0 + 31 is 0xbf. From 32 on
  // the writer goes straight to the 16-bit form da, passing over d9, and 65536 needs the 32-bit
  // db.
  for (const auto& [size, header] : {std::pair{31, "bf"}, {32, "da0020"}, {65536, "db00010000"}}) {
    MessagePackWriter writer;
    writer.WriteString(std::string(size, 'x'));
    EXPECT_EQ(ToHex(writer.Bytes().substr(0, writer.Bytes().size() - size)), header);
    EXPECT_EQ(MessagePackReader(writer.Bytes()).ReadString().size(), static_cast<size_t>(size));
  }
  // The reader accepts the eight-bit form all the same.
  EXPECT_EQ(MessagePackReader("\xD9\x02ok").ReadString(), "ok");
}

TEST(MessagePack, ReadsBackWhatItWroteAndRefusesTheRest) {
  // The values sit on the edges between encodings: 127 and -32 still fit in one byte, 128 and -33
  // do not, and 65536 is past 16 bits.
  const int64_t numbers[] = {0, 127, 128, -32, -33, -129, 65536, INT32_MIN, INT64_MIN, INT64_MAX};
  MessagePackWriter writer;
  writer.WriteMapHeader(1);
  writer.WriteString("skipped");
  writer.WriteArrayHeader(2);
  writer.WriteNil();
  writer.WriteBool(true);
  writer.WriteFloat(0.1f);
  for (const int64_t number : numbers) writer.WriteInt(number);

  MessagePackReader reader(writer.Bytes());
  // One Skip has to pass the map with its key and the whole nested array, or the next read would
  // start in the middle.
  reader.Skip();
  // The value was stored as a float, so it equals 0.1f and not the double 0.1.
  EXPECT_EQ(reader.ReadDouble(), 0.1f);
  for (const int64_t number : numbers) EXPECT_EQ(reader.ReadInt(), number);
  EXPECT_TRUE(reader.AtEnd());

  // In turn: nothing to read, a byte the format never uses, a string of 5 with 3 bytes present, an
  // array claiming over four billion entries with none following, and nested arrays that end too
  // early.
  for (const char* bad : {"", "c1", "a5616263", "ddffffffff", "9291"}) {
    EXPECT_THROW(MessagePackReader(FromHex(bad)).Skip(), MessagePackError) << bad;
  }
  EXPECT_THROW(MessagePackReader("\x01").ReadString(), MessagePackError);
}

// The unpacker that reads a table's rows must read exactly what the general one reads, and refuse what it refuses.
TEST(MessagePack, ARecordUnpackerReadsWhatTheGeneralUnpackerReads) {
  const RecordUnpacker unpacker(kValueType<PackedRow>);
  // The first row takes the limits of its fields and a string too long for the short form; the
  // second has the empty optional, list and string.
  const PackedRow rows[] = {
      {true, -128, 255, INT32_MIN, UINT32_MAX, INT64_MIN, 0.5f, 0.1, std::string(40, 'n'), 7, {{-3}, {300}}, {9}},
      {false, 127, 0, 65536, 128, INT64_MAX, -2, 1e300, "", std::nullopt, {}, {INT16_MIN}},
  };
  for (const PackedRow& row : rows) {
    MessagePackWriter writer;
    PackValue(writer, ValueOf(row));
    PackedRow general, planned;
    MessagePackReader first(writer.Bytes()), second(writer.Bytes());
    UnpackValue(first, ValueOf(general));
    unpacker.Unpack(second, &planned);
    EXPECT_EQ(ValueOf(planned).Print(), ValueOf(general).Print());
    EXPECT_EQ(ValueOf(planned).Print(), ValueOf(row).Print());
    EXPECT_TRUE(second.AtEnd());
  }

  // Numbers that do not fit their field, a record of another length, and the wrong type.
  const auto row_with = [](int field, auto value) {
    // Builds a row of 12 that is valid except for the entry at the given position, which the
    // callback writes. With -1 no entry is replaced. Whole zeros also serve for the float and
    // double fields.
    MessagePackWriter writer;
    writer.WriteArrayHeader(12);
    for (int i = 0; i < 12; ++i) {
      if (i == field) {
        value(writer);
      } else if (i == 8) {
        writer.WriteString("x");
      } else if (i == 9) {
        writer.WriteNil();
      } else if (i == 10) {
        writer.WriteArrayHeader(0);
      } else if (i == 11) {
        writer.WriteArrayHeader(1), writer.WriteInt(0);
      } else {
        i == 0 ? writer.WriteBool(false) : writer.WriteInt(0);
      }
    }
    return writer.Take();
  };
  // The first four numbers lie just outside their fields' ranges. Then come a number for a bool, a
  // number for a string, and 40000 for a nested 16-bit field. The last changes the array header
  // from 12 entries to 11.
  const std::string bad[] = {
      row_with(1, [](MessagePackWriter& w) { w.WriteInt(128); }),
      row_with(2, [](MessagePackWriter& w) { w.WriteInt(-1); }),
      row_with(3, [](MessagePackWriter& w) { w.WriteInt(int64_t{INT32_MAX} + 1); }),
      row_with(4, [](MessagePackWriter& w) { w.WriteInt(-1); }),
      row_with(0, [](MessagePackWriter& w) { w.WriteInt(1); }),
      row_with(8, [](MessagePackWriter& w) { w.WriteInt(1); }),
      row_with(11, [](MessagePackWriter& w) { w.WriteArrayHeader(1), w.WriteInt(40000); }),
      row_with(-1, [](MessagePackWriter&) {}).replace(0, 1, "\x9b"),
  };
  const std::string good = row_with(-1, [](MessagePackWriter&) {});
  PackedRow row;
  MessagePackReader reader(good);
  // The unaltered row must pass, or the refusals below would prove nothing about the altered
  // entries.
  EXPECT_NO_THROW(unpacker.Unpack(reader, &row));
  for (const std::string& bytes : bad) {
    PackedRow general, planned;
    MessagePackReader first(bytes), second(bytes);
    EXPECT_THROW(UnpackValue(first, ValueOf(general)), MessagePackError) << ToHex(bytes);
    EXPECT_THROW(unpacker.Unpack(second, &planned), MessagePackError) << ToHex(bytes);
  }
}

TEST(MessagePack, ARecordUnpackerReadsRunsOfFieldsOfOneKindAsTheGeneralUnpackerDoes) {
  const RecordUnpacker unpacker(kValueType<PackedRuns>);
  const PackedRuns row{1, -2, INT32_MAX, INT16_MIN, 300, "n", 255, true, false, INT64_MIN, 5, 0.5f, -1, 9};
  MessagePackWriter writer;
  PackValue(writer, ValueOf(row));
  PackedRuns planned;
  MessagePackReader reader(writer.Bytes());
  unpacker.Unpack(reader, &planned);
  EXPECT_EQ(ValueOf(planned).Print(), ValueOf(row).Print());
  EXPECT_TRUE(reader.AtEnd());

  // A number too large for the last field of a run.
  MessagePackWriter bad;
  bad.WriteArrayHeader(14);
  for (int i = 0; i < 14; ++i) {
    // 40000 does not fit in 16 bits and stands second in its run, so checking only the first field
    // of a run would let it through.
    if (i == 4) {
      bad.WriteInt(40000);
    } else if (i == 5) {
      bad.WriteString("n");
    } else if (i == 7 || i == 8) {
      bad.WriteBool(true);
    } else {
      bad.WriteInt(1);
    }
  }
  PackedRuns general;
  MessagePackReader first(bad.Bytes()), second(bad.Bytes());
  EXPECT_THROW(UnpackValue(first, ValueOf(general)), MessagePackError);
  EXPECT_THROW(unpacker.Unpack(second, &planned), MessagePackError);
}

TEST(Settings, NamesWhatIsMissingAndNeverAValue) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "client.json";
  // Writes the text as the settings file, loads it and returns the message of the failure, or
  // nothing when both steps succeed.
  const auto complaint = [&](const char* json) -> std::string {
    WriteFile(path, json);
    try {
      Settings::Load(path);
      Settings::Require({"port", "api_url"});
      return "";
    } catch (const SettingsError& error) {
      return error.what();
    }
  };
  // The text breaks off inside a value, and the message names only the file, so the value does not
  // end up in a log.
  EXPECT_EQ(complaint(R"({"key": "secret)"), "The settings file " + path + " is not a JSON object");
  EXPECT_EQ(complaint(R"({"port": 80})"), "The setting \"api_url\" is missing from " + path);
  // The load itself succeeded, so its values stay readable after Require has thrown; a number is
  // handed out as text.
  EXPECT_EQ(Settings::Get("port"), "80");
  // The settings are shared by the whole process and must not reach the next test.
  Settings::Clear();
}

}  // namespace
}  // namespace platform
