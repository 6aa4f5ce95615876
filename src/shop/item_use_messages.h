// The requests that spend an item: on a cost, on a footballer's skills, points or experience.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"

struct OwnedFootballerData;
struct TeamData;

namespace Network {

// The arguments of the request that teaches a footballer a skill.
struct cRequestGiveSkill {
  int64_t mUserFootballerId = 0;
  int mItemId = 0;
  int mSkillSlotNumber = 0;
};

// Slot 0 for a set-play or passive ball.
class MessageUseItemFootballerGiveSkill : public Message {
 public:
  MessageUseItemFootballerGiveSkill(Callback callback, int64_t user_footballer_id, int item_id, int skill_slot_number,
                                    CallbackErrorDialog on_error_dialog = nullptr);

  const std::optional<cRequestGiveSkill>& RequestGiveSkill() const { return m_request; }
  // The whole squad.
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::vector<std::shared_ptr<TeamData>> mUserTeam;

 private:
  bool Read(const Json& data) override;

  std::optional<cRequestGiveSkill> m_request;
};

class MessageUseItemFootballerDelSkill : public Message {
 public:
  MessageUseItemFootballerDelSkill(Callback callback, int64_t user_footballer_id, int item_id, int skill_ball_type,
                                   int slot, CallbackErrorDialog on_error_dialog = nullptr);

  int ItemId() const { return m_itemId; }
  int SkillballType() const { return m_skillBallType; }
  int Slot() const { return m_slot; }
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::optional<std::vector<std::shared_ptr<TeamData>>> mUserTeams;

 private:
  bool Read(const Json& data) override;

  int64_t m_userFootballerId;
  int m_itemId, m_skillBallType, m_slot;
};

}  // namespace Network

namespace Network {

// Spends one item of a kind that meets a cost, such as match points.
class MessageUseItem : public Message {
 public:
  MessageUseItem(Callback callback, int item_id);

  const int ItemId;

 private:
  bool Read(const Json&) override { return true; }
};

// An experience ticket. A running boost of the same kind is replaced only with "is_rewriting", and a ticket is used
// shortly before a maintenance only with "is_forcing".
class MessageUseExpTicket : public Message {
 public:
  MessageUseExpTicket(Callback callback, int item_id, std::optional<int> rewriting, std::optional<int> forcing);

  // Minutes until the maintenance, from the refusal that announced it.
  int GetMaintenanceStartAt() const;

  const int ItemId;
  const std::optional<int> Rewriting, Forcing;

 private:
  bool Read(const Json& data) override;
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode status) override;

  std::string m_maintenanceStartAt;
};

// Gives a footballer his allocated points back.
class MessageUseItemFootballerStatusReset : public Message {
 public:
  MessageUseItemFootballerStatusReset(Callback callback, int64_t user_footballer_id, int item_id);

  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
