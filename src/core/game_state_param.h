#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/session_types.h"

// One slot of the session: its value, the value before the last store, and those who want to hear of a store.
template <class TData>
class GameStateParam {
 public:
  using CallbackSetup = std::function<void(const TData&)>;

  TData& mValue() { return m_value; }
  void mValue(TData value) { UpdateData(std::move(value)); }
  const TData& mPrevValue() const { return m_prevValue; }

  void UpdateData(TData value) {
    m_prevValue = std::exchange(m_value, std::move(value));
    for (const CallbackSetup& callback : std::vector(mOnSetup)) callback(m_value);
  }
  // Afterwards the previous value is the same as the current one.
  void InitialData(TData value) {
    m_value = value;
    UpdateData(std::move(value));
  }
  void ClearData() { InitialData({}); }
  void ResetOnSetup() { mOnSetup.clear(); }

  std::vector<CallbackSetup> mOnSetup;

 private:
  TData m_value{};
  TData m_prevValue{};
};

class ItemStackParam : public GameStateParam<ItemStackMap> {
 public:
  // With a category, only that category is replaced, in place: no previous value is kept and no callback runs.
  void UpdateData(ItemStackMap map, std::optional<int> category = {});
  void UpdateData(const ItemStackList& stacks, std::optional<int> category = {});
};
