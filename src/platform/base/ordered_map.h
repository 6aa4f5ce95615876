/*
 * Keeps the entries in a vector, in insertion order, and a hash index from each key to its
 * position there. Lookups go through the index to the vector, and iteration uses the vector alone.
 * The rule to keep is that index_[entries_[i].first] equals i for every entry, so whatever moves
 * entries must renumber them.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// A hash map that iterates in insertion order. Inserting or erasing invalidates iterators and references.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // Goes through emplace, so of entries with the same key the first one stays.
    for (const value_type& entry : entries) emplace(entry.first, entry.second);
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool contains(const Key& key) const { return index_.contains(key); }
  // A missing key has position size(), which makes this end().
  iterator find(const Key& key) { return begin() + PositionOf(key); }
  const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
  Mapped& at(const Key& key) { return entries_[index_.at(key)].second; }
  const Mapped& at(const Key& key) const { return entries_[index_.at(key)].second; }
  // A copy of the value, or the default value when the key is missing.
  Mapped get(const Key& key) const { return contains(key) ? at(key) : Mapped(); }
  // The default value is built on each call, and dropped by emplace if the key exists.
  Mapped& operator[](const Key& key) { return emplace(key, Mapped()).first->second; }

  // Leaves an existing value as it is. The index is tried first with the position a new entry
  // would get, so one hash lookup both detects the duplicate and records the place.
  std::pair<iterator, bool> emplace(const Key& key, Mapped value) {
    const auto [slot, added] = index_.emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, std::move(value));
    return {begin() + slot->second, added};
  }

  size_t erase(const Key& key) {
    const size_t position = PositionOf(key);
    if (position == size()) return 0;
    index_.erase(key);
    entries_.erase(begin() + position);
    // Entries behind the gap have moved down by one. Erasing b from a, b, c, d changes c from 2 to
    // 1 and d from 3 to 2, so the cost grows with the entries that follow.
    for (size_t i = position; i < size(); ++i) index_[entries_[i].first] = i;
    return 1;
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }

  std::vector<Key> keys() const {
    std::vector<Key> result;
    for (const value_type& entry : entries_) result.push_back(entry.first);
    return result;
  }

  std::vector<Mapped> values() const {
    std::vector<Mapped> result;
    for (const value_type& entry : entries_) result.push_back(entry.second);
    return result;
  }

 private:
  size_t PositionOf(const Key& key) const {
    const auto slot = index_.find(key);
    return slot == index_.end() ? size() : slot->second;
  }

  std::vector<value_type> entries_;
  std::unordered_map<Key, size_t> index_;
};

}  // namespace platform
