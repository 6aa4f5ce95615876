/*
 * Registers the master tables, spreads them over worker lists, and decides which of them are out
 * of date. InitAllManager must run first, since the other methods walk the lists it builds.
 * Decoding runs one worker for each list, and callers follow it through atomic flags and counters
 * instead of joining. Preparation gathers those flags with the loading and set-up marks, and the
 * methods that start work refuse while it is true. The download and set-up runs use the same lists
 * and the same StartWorkers.
 */
#include "masterdata/game_total_data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "api/versions.h"
#include "core/save_data_manager.h"
#include "core/thread_manager.h"
#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/manager_base.h"
#include "masterdata/master_save_load_async.h"
#include "platform/base/log.h"
#include "platform/net/http.h"

namespace {

using DataBase::DataDefine;

// The worker lists of the boot tables, in their order; later ones share the last list.
constexpr int bootThreadNo[] = {0, 3, 5, 1, 2, 2, 3, 4, 5, 6, 1, 4, 1, 3, 7, 5, 6, 7};
// The largest tables each open a list of their own. The log-in waits for the footballers, so nothing joins theirs.
constexpr std::string_view kLargeTables[] = {
    "pc_footballers", "cup_schedules", "regulation_cup_schedules", "regulation_cup_phases", "challenge_cup_schedules",
    "npc_clubs",      "skill_emitters"};

}  // namespace

Ref<GameTotalDataManager> GameTotalDataManager::GetInstance() {
  if (!m_instance) Node::Create("GameTotalDataManager")->Add<GameTotalDataManager>();
  return m_instance;
}

void GameTotalDataManager::OnWake() {
  // A second component removes its own node and leaves the first one registered.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  CommonObject::Attach(node());
  m_storagePath = Utility::GetCachePath();
}

void GameTotalDataManager::OnQuit() { node()->Destroy(); }

void GameTotalDataManager::OnDestroy() {
  // m_www is emptied before the abort, which is how StartDownloadFile recognises a transfer that
  // was given up.
  if (m_www) std::exchange(m_www, nullptr)->Abort();
  Cancel(m_bootListThreads);
  Cancel(m_notBootListThreads);
}

void GameTotalDataManager::InitAllManager() {
  // Workers walk the lists that are rebuilt here. They stop before their next table.
  Cancel(m_bootListThreads);
  Cancel(m_notBootListThreads);
  while (IsWorkngBootOfMulti() || IsWorkngNotBootOfMulti()) std::this_thread::yield();

  ClearAll();
  m_isNotBootDecodeStarted = false;
  m_totalList = m_bootList = m_notBootList = {};
  for (int k = 0; k < m_numThread; ++k) m_bootListThreads[k].dataList = m_notBootListThreads[k].dataList = {};
  mIsReady = true;
  for (m_readyCount = 0; m_readyCount < std::ssize(DataDefine::AllManager()); ++m_readyCount) {
    // The position is passed on as the table's id, and SetupOf uses it to index AllManager again,
    // so the two must stay in step.
    const DataDefine::Entry& entry = DataDefine::AllManager()[m_readyCount];
    Table* table = Table::Find(entry.name);
    if (!table) throw std::runtime_error("GameTotalDataManager generate fail null type=" + std::string(entry.name));
    m_totalList.push_back(table);
    if (entry.IsBootDB) {
      // The first 18 boot tables follow bootThreadNo; the 19th and later go to list 7.
      const int list = m_bootList.size() < std::size(bootThreadNo) ? bootThreadNo[m_bootList.size()] : m_numThread - 1;
      // Boot tables are marked as needed whatever their IsStayDB says.
      m_bootListThreads[list].dataList.push_back({table, true, m_readyCount});
      m_bootList.push_back(table);
    } else {
      const auto large = std::ranges::find(kLargeTables, entry.name);
      // A large table takes the list of its position in kLargeTables, 0 to 6. The others rotate
      // over lists 1 to 7: with 9 tables already placed, 9 % 7 + 1 gives list 3. List 0 is thus
      // left to the first large table, whose end IsLoginStart watches.
      const size_t list =
          large != std::end(kLargeTables) ? large - kLargeTables : m_notBootList.size() % (m_numThread - 1) + 1;
      m_notBootListThreads[list].dataList.push_back({table, entry.IsStayDB, m_readyCount});
      m_notBootList.push_back(table);
    }
  }
  m_pcFootBaller = Table::Find(kLargeTables[0]);
  mIsReady = false;
}

void GameTotalDataManager::LoadBinary(const std::vector<Table*>& tables) {
  PreCheckAll();
  for (m_loadCount = 0; m_loadCount < std::ssize(tables); ++m_loadCount) tables[m_loadCount]->LoadBinary();
}

void GameTotalDataManager::DecodeBootOfMulti() {
  PreCheckAll();
  StartWorkers(m_bootListThreads, &GameTotalDataManager::DecodeOf);
}

void GameTotalDataManager::DecodeNotBootOfMulti() {
  PreCheckAll();
  StartWorkers(m_notBootListThreads, &GameTotalDataManager::DecodeOf);
  // Set after the workers are marked as working; in the other order IsLoginStart could take an
  // idle list 0 for a finished one.
  m_isNotBootDecodeStarted = true;
}

void GameTotalDataManager::DecodeOf(const ThreadData& data) { data.body->Decode(data.isNeed, data.id); }

// A list is marked as working before its worker is queued, so that Preparation cannot read false in between.
void GameTotalDataManager::StartWorkers(Threads& threads, Work work) {
  // Reset before a worker can count, since SetupOfMulti reads this as the progress of the present
  // run.
  m_decodeCount = 0;
  for (Thread& thread : threads) {
    thread.cancel = false;
    thread.working = true;
    Sys::ThreadManager::Run(Bind([this, &thread, work] {
      for (const ThreadData& data : thread.dataList) {
        // A cancelled worker finishes its current table and leaves the rest undone and uncounted.
        if (thread.cancel) break;
        // A failed table marks the whole run as failed, but the list goes on and the table is
        // still counted.
        if (!platform::Guard(data.body->DatabaseName(), [&] { (this->*work)(data); })) m_isSuccessSetup = false;
        ++m_decodeCount;
      }
      thread.working = false;
    }));
  }
}

bool GameTotalDataManager::IsWorking(const Threads& threads) {
  return std::ranges::any_of(threads, [](const Thread& thread) { return thread.working.load(); });
}

void GameTotalDataManager::Cancel(Threads& threads) {
  // Idle workers get no cancel mark. StartWorkers clears the marks of the last run.
  for (Thread& thread : threads) thread.cancel = thread.working.load();
}

bool GameTotalDataManager::PreparationSetupOther() const {
  return mIsLoading || IsWorkngBootOfMulti() || IsWorkngNotBootOfMulti();
}

void GameTotalDataManager::PreCheckAll() const {
  // Keeps two runs from sharing the thread lists and counters.
  if (Preparation()) throw std::runtime_error("PreProcessAll fail is already in progress");
}

void GameTotalDataManager::PreCheckSetupOther() const {
  if (PreparationSetupOther()) throw std::runtime_error("PreCheckSetupOther fail is already in progress");
}

// A damaged or missing cache leaves the table not ready for good, so the end of its worker counts too; the boot tables'
// workers, which end before it starts, do not.
bool GameTotalDataManager::IsLoginStart() const {
  return m_pcFootBaller &&
         (m_pcFootBaller->IsReady() || (m_isNotBootDecodeStarted && !m_notBootListThreads[0].working));
}

void GameTotalDataManager::WorkngCancelNotBootOfMulti() {
  // This only asks: a worker still completes its current table, so IsWorkngNotBootOfMulti may stay
  // true for a while.
  Cancel(m_notBootListThreads);
  MasterSaveLoadAsync::GetInstance()->ResetSourceDatas();
}

bool GameTotalDataManager::CheckUpdate(int managerVersion, int newestVersion) {
  return !DataDefine::IsUseLocal && managerVersion != newestVersion;
}

bool GameTotalDataManager::CheckUpdate(const VersionList& versions) const {
  // Null entries and names that are not registered are passed over, so a list with tables unknown
  // to this client does not force an update.
  return std::ranges::any_of(versions, [&](const auto& entry) {
    const Table* table = entry ? Registered(entry->data_name) : nullptr;
    return table && CheckUpdate(table->MasterVersion(), entry->version);
  });
}

auto GameTotalDataManager::CheckUpdateAll(const VersionSizes& versions_sizes, bool useSavedata) const -> VersionSizes {
  const VersionList versions = versions_sizes.keys();
  VersionSizes wanted;
  for (const Table* table : m_totalList) {
    const auto entry = EntryOf(versions, *table);
    // A matching version is not enough: a table whose cache file is gone is wanted again. A table
    // without an entry is left out.
    if (entry && (CheckUpdate(LocalVersion(*table, useSavedata), entry->version) || !table->FileExists()))
      wanted[entry] = versions_sizes.at(entry);
  }
  return wanted;
}

int GameTotalDataManager::LocalVersion(const Table& table, bool useSavedata) {
  // The saved number can be read without the table being loaded, while MasterVersion asks the
  // table itself.
  return useSavedata ? SaveDataManager::GetMasterVersion(table.DatabaseName()) : table.MasterVersion();
}

std::shared_ptr<Network::Versions> GameTotalDataManager::EntryOf(const VersionList& versions, const Table& table) {
  const auto found = std::ranges::find_if(
      versions, [&](const auto& entry) { return entry && entry->data_name == table.DatabaseName(); });
  return found == versions.end() ? nullptr : *found;
}

auto GameTotalDataManager::Registered(const std::string& name) const -> Table* {
  const auto found = std::ranges::find(m_totalList, name, &Table::DatabaseName);
  return found == m_totalList.end() ? nullptr : *found;
}

bool GameTotalDataManager::FileExists() const { return std::ranges::all_of(m_totalList, &Table::FileExists); }
bool GameTotalDataManager::AnyFileExists() const { return std::ranges::any_of(m_totalList, &Table::FileExists); }

bool GameTotalDataManager::FileExists(const std::string& db_name) const {
  const Table* table = Registered(db_name);
  return table && table->FileExists();
}

void GameTotalDataManager::ClearAll() { std::ranges::for_each(m_totalList, &Table::Clear); }

void GameTotalDataManager::LoadAll() {
  PreCheckAll();
  StartTask(LoadAllProcess());
}

Task GameTotalDataManager::LoadAllProcess() {
  mIsLoading = m_isSuccessLoad = true;
  for (m_loadCount = 0; m_loadCount < std::ssize(m_totalList);) {
    // Counted up before the load, so the loop moves on after a failure as well.
    const int id = m_loadCount++;
    if (m_totalList[id]->Load(id)) {
      // One table is loaded per frame at most while loads succeed; a failed one goes straight on
      // to the next.
      co_await platform::NextFrame();
    } else {
      m_isSuccessLoad = false;
    }
  }
  mIsLoading = false;
}
