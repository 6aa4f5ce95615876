#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"

// What the two halves of IManagerBase share: the set-up and lookups, and the cache.
namespace DataBase {

// A table's rows in source order, with an index by key. Never changed once it is installed. The index is open
// addressing over the rows' positions, so that it costs no allocation per row.
class RowSet {
 public:
  void Reserve(size_t count);
  // False when the key is taken.
  bool Add(std::string key, std::shared_ptr<void> row);
  std::shared_ptr<void> Find(std::string_view key) const;

  const std::vector<std::string>& keys() const { return m_keys; }
  const std::vector<std::shared_ptr<void>>& rows() const { return m_rows; }

 private:
  // The slot that holds the key, or the empty one where it would go.
  size_t SlotOf(std::string_view key) const;
  void Rehash(size_t slot_count);

  std::vector<std::string> m_keys;
  std::vector<std::shared_ptr<void>> m_rows;
  // A position plus one, or 0 for an empty slot; a power of two long, and at most half full.
  std::vector<uint32_t> m_slots;
};

// Tells a task when it has used its share of a frame. It reads the real clock: virtual time stands still in a frame.
class FrameBudget {
 public:
  void Restart() { m_start = Clock::now(); }
  bool IsSpent() const { return Clock::now() - m_start > std::chrono::milliseconds(IManagerBase::FRAME_NEXT_MSEC); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point m_start = Clock::now();
};

struct IManagerBase::State {
  platform::Value View(const AnyRow& row) const { return {*row_type, row.get()}; }

  std::string managerName;
  std::string databaseName;
  TableInfo info;
  const platform::ValueType* row_type = nullptr;
  AnyRow (*make_row)() = nullptr;

  std::atomic<int> masterVersion = 0;
  std::atomic<bool> isReady = false;

  std::mutex mutex;
  std::shared_ptr<const RowSet> dictionary;  // Null after Reset.
  std::string last_error;

  // The rows of the built-in copy for lookups that leave the table alone, read once.
  std::once_flag built_in_read;
  std::shared_ptr<const RowSet> built_in;
};

}  // namespace DataBase
