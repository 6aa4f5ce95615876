/*
 * Times a master table's set-up from CSV, its load from the saved cache and a look-up by id, all
 * on generated rows. The three benchmarks share the table's one instance, so each sets up its own
 * rows and relies on nothing that an earlier one left.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "masterdata/tables/footballer_tables.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"

namespace {

using Footballers = PcFootballerDataManager;

std::string FootballerCsv(int64_t rows) {
  const std::vector<std::string> columns = Footballers::Instance()->Columns();
  std::string csv = platform::Join(columns, ",") + "\n";
  for (int64_t id = 1; id <= rows; ++id) {
    int64_t value = id;
    for (const std::string& column : columns) {
      // Numbers that vary between the columns yet are the same in every run: id 1 gives 38, then
      // 285, then 742. The id column takes the row's number instead, so ids stay unique.
      value = (value * 31 + 7) % 900;
      csv += column == "name" ? "Footballer " + std::to_string(id) : std::to_string(column == "id" ? id : value);
      csv += ',';
    }
    // The comma after the last column becomes the end of the line.
    csv.back() = '\n';
  }
  return csv;
}

void TableSetup(benchmark::State& state) {
  const std::string csv = FootballerCsv(state.range(0));
  for (auto _ : state) {
    if (!Footballers::Instance()->Setup(csv, 1)) state.SkipWithError("the set-up failed");
  }
}

void TableCache(benchmark::State& state) {
  const platform::TemporaryFolder home;
  // The home is set before the save, so that the cache lands in the temporary folder.
  platform::Device::SetHome(home.Path());
  platform::Settings::Set("local_save_passphrase", "a phrase for the benchmark's files");
  Footballers::Instance()->Setup(FootballerCsv(state.range(0)), 1);
  Footballers::Instance()->Save();
  for (auto _ : state) {
    if (!Footballers::Instance()->Load()) state.SkipWithError("the load failed");
  }
  // The table's cache is the only file that the benchmark's home holds.
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(home.Path()))
    if (file.is_regular_file()) bytes += file.file_size();
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void TableLookup(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Footballers::Instance()->Setup(FootballerCsv(rows), 1);
  // The id asked for is that of the last row.
  for (auto _ : state) benchmark::DoNotOptimize(Footballers::Get(rows));
}

BENCHMARK(TableSetup)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TableCache)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TableLookup)->Arg(2'000)->Arg(20'000);

}  // namespace
