/*
 * Keeps one process-wide map of owned footballers keyed by id, so a later delivery of the same
 * footballer replaces the earlier entry, and a null footballer is ignored on adding and removing
 * alike.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/session_types.h"
#include "model/owned_footballer_data.h"

// The club-house footballers that replies have delivered so far.
class StockyardDataManager {
 public:
  enum class StockyardType { DEFAULT, FORMATION_EDIT, PLAYER_SELL };
  using Footballer = std::shared_ptr<OwnedFootballerData>;

  static StockyardDataManager* mInstance() {
    static StockyardDataManager m_instance;
    return &m_instance;
  }
  // Empties the map only: the instance lives on, and mType keeps the mode last set.
  static void Release() { mInstance()->m_ownedList.clear(); }

  Footballer Get(int64_t id) const { return m_ownedList.get(id); }
  void Add(const Footballer& footballer) {
    if (footballer) m_ownedList[footballer->id] = footballer;
  }
  void AddList(const std::vector<Footballer>& footballers) {
    for (const Footballer& footballer : footballers) Add(footballer);
  }
  void Remove(const Footballer& footballer) {
    if (footballer) m_ownedList.erase(footballer->id);
  }

  // The mode of the next club-house screen.
  static inline StockyardType mType = StockyardType::DEFAULT;

 private:
  OwnedFootballerMap m_ownedList;
};
