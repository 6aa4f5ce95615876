#include "platform/base/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

#if defined(__GLIBC__)
// A fixed threshold: the allocator otherwise raises it each time such a block is freed, and then keeps the pictures of
// every scene seen so far in a heap that cannot shrink.
constexpr int kMappedFrom = 256 * 1024;

[[maybe_unused]] const bool tuned = [] { return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1; }();
#endif

std::size_t largest_kept = 5;

thread_local bool on_worker = false;

// Every class's list of live objects, for a worker to hand over what it made to each.
std::mutex lists_mutex;
std::vector<LiveObjects*>& Lists() {
  static auto* lists = new std::vector<LiveObjects*>;
  return *lists;
}

std::vector<std::function<void(std::vector<Memory::Holding>&)>>& Counters() {
  static auto* counters = new std::vector<std::function<void(std::vector<Memory::Holding>&)>>;
  return *counters;
}

// The libraries whose code runs only now and then, and where their code lies once a look has found them.
struct OccasionalCode {
  std::string library;
  bool looked = false;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> code;
  // The pages of it that the process held at the last look for resting code.
  std::size_t held = 0;
};
std::vector<OccasionalCode>& Occasional() {
  static auto* occasional = new std::vector<OccasionalCode>;
  return *occasional;
}

// The executable mappings of a library's file. Their pages are never written, so the file holds what they hold.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> CodeOf(std::string_view library) {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> code;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(library) == std::string::npos) continue;
    std::istringstream fields(line);
    std::string range, permissions;
    fields >> range >> permissions;
    if (permissions != "r-xp") continue;
    const std::size_t dash = range.find('-');
    code.emplace_back(std::stoull(range.substr(0, dash), nullptr, 16),
                      std::stoull(range.substr(dash + 1), nullptr, 16));
  }
  return code;
}

void HandBack(OccasionalCode& occasional) {
  for (const auto& [start, end] : occasional.code) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  occasional.held = 0;
}

void HandBackOccasionalCode() {
  for (OccasionalCode& occasional : Occasional()) {
    // It is named once it is loaded, and stays where it is.
    if (!std::exchange(occasional.looked, true)) occasional.code = CodeOf(occasional.library);
    HandBack(occasional);
  }
}

// The pages of its code that the process holds.
std::size_t HeldPages(const OccasionalCode& occasional) {
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  std::size_t held = 0;
  std::vector<unsigned char> resident;
  for (const auto& [start, end] : occasional.code) {
    resident.resize((end - start + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0) continue;
    held += static_cast<std::size_t>(std::ranges::count_if(resident, [](unsigned char bits) { return bits & 1; }));
  }
  return held;
}

}  // namespace

void Memory::ReturnFree() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  HandBackOccasionalCode();
}

void Memory::AddOccasionalCode(std::string library) { Occasional().push_back({std::move(library), {}}); }

void Memory::HandBackRestingCode() {
  for (OccasionalCode& occasional : Occasional()) {
    if (!std::exchange(occasional.looked, true)) occasional.code = CodeOf(occasional.library);
    const std::size_t held = HeldPages(occasional);
    if (held > 0 && held == occasional.held) {
      HandBack(occasional);
    } else {
      occasional.held = held;
    }
  }
}

void Memory::GiveBackPages(void* begin, std::size_t bytes) {
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(begin) + bytes) / page * page;
  if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

void Memory::Holding::Add(const std::string& name, std::size_t size) {
  ++count;
  bytes += size;
  const auto at = std::ranges::find_if(largest, [size](const auto& entry) { return entry.second < size; });
  if (at == largest.end() && largest.size() >= largest_kept) return;
  largest.emplace(at, name, size);
  if (largest.size() > largest_kept) largest.pop_back();
}

void Memory::AddCounter(std::function<void(std::vector<Holding>&)> counter) {
  Counters().push_back(std::move(counter));
}

std::vector<Memory::Holding> Memory::Count(std::size_t largest) {
  largest_kept = largest;
  std::vector<Holding> holdings;
  for (const auto& counter : Counters()) counter(holdings);
  return holdings;
}

Memory::Heap Memory::HeapUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return {.in_use = info.uordblks + info.hblkhd, .mapped = info.hblkhd, .kept_free = info.fordblks};
#else
  return {};
#endif
}

std::pair<std::size_t, std::size_t> Memory::Resident() {
  std::size_t resident = 0, peak = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    const auto kilobytes = [&line] { return std::stoull(line.substr(line.find_first_of("0123456789"))) << 10; };
    if (line.starts_with("VmRSS:")) resident = kilobytes();
    if (line.starts_with("VmHWM:")) peak = kilobytes();
  }
  return {resident, peak};
}

LiveObjects::LiveObjects() {
  const std::lock_guard lock(lists_mutex);
  Lists().push_back(this);
}

void LiveObjects::Add(const void* object) {
  const std::lock_guard lock(mutex_);
  if (on_worker) {
    in_making_.emplace(object, std::this_thread::get_id());
  } else {
    objects_.insert(object);
  }
}

void LiveObjects::Remove(const void* object) {
  const std::lock_guard lock(mutex_);
  if (in_making_.erase(object) == 0) objects_.erase(object);
}

void LiveObjects::MarkWorkerThread() { on_worker = true; }

void LiveObjects::HandOverMadeHere() {
  const std::thread::id here = std::this_thread::get_id();
  // Not under the lock of the lists, which a class's first object takes while it may hold another's list.
  std::vector<LiveObjects*> lists;
  {
    const std::lock_guard lists_lock(lists_mutex);
    lists = Lists();
  }
  for (LiveObjects* list : lists) {
    const std::lock_guard lock(list->mutex_);
    std::erase_if(list->in_making_, [&](const auto& entry) {
      if (entry.second != here) return false;
      list->objects_.insert(entry.first);
      return true;
    });
  }
}

}  // namespace platform
