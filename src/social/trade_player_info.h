// One footballer offered in a trade: one of the club's own, or a footballer waiting in its present box.
#pragma once

#include <memory>

struct OwnedFootballerData;
struct UserBox;

class TradePlayerInfo {
 public:
  explicit TradePlayerInfo(std::shared_ptr<OwnedFootballerData> owned) : m_ownedFootballerData(std::move(owned)) {}
  explicit TradePlayerInfo(std::shared_ptr<UserBox> box) : m_userBox(std::move(box)) {}

  bool IsOwnedFootballer() const { return m_ownedFootballerData != nullptr; }
  bool IsUserBox() const { return m_userBox != nullptr; }
  const std::shared_ptr<OwnedFootballerData>& GetOwnedFootballerData() const { return m_ownedFootballerData; }
  const std::shared_ptr<UserBox>& GetUserBox() const { return m_userBox; }

 private:
  std::shared_ptr<OwnedFootballerData> m_ownedFootballerData;
  std::shared_ptr<UserBox> m_userBox;
};
