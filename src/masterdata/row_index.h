#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace DataBase {

// Finds the rows of a table that share a key without a scan, for the lookups that every duel of a match makes. It is
// built on first use and again when the table has new rows, and keeps no row alive.
template <class TData>
class RowIndex {
 public:
  using AllRows = std::shared_ptr<const std::vector<std::shared_ptr<void>>>;
  using Key = std::array<int, 3>;

  explicit RowIndex(Key (*key_of)(const TData&)) : key_of_(key_of) {}

  // In table order.
  std::vector<std::shared_ptr<TData>> Find(const AllRows& rows, const Key& key) {
    const std::lock_guard lock(mutex_);
    if (indexed_.lock() != rows) Build(rows);
    std::vector<std::shared_ptr<TData>> found;
    const auto entry = positions_.find(key);
    if (entry == positions_.end()) return found;
    found.reserve(entry->second.size());
    for (const size_t position : entry->second) found.push_back(std::static_pointer_cast<TData>((*rows)[position]));
    return found;
  }

 private:
  void Build(const AllRows& rows) {
    indexed_ = rows;
    positions_.clear();
    for (size_t i = 0; i < rows->size(); ++i)
      positions_[key_of_(*static_cast<const TData*>((*rows)[i].get()))].push_back(i);
  }

  Key (*key_of_)(const TData&);
  std::mutex mutex_;
  typename AllRows::weak_type indexed_;
  std::map<Key, std::vector<size_t>> positions_;
};

}  // namespace DataBase
