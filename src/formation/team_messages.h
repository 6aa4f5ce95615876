#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/message.h"

struct GetCampaignItem;

namespace Network {

class MessageSaveUserTeam : public Message {
 public:
  // A deck type of 0 counts as none.
  MessageSaveUserTeam(Callback callback, std::optional<int> deck_type, int deck_num,
                      const std::shared_ptr<TeamData>& deck, int cup_type, std::optional<int> target_schedule_value);

  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
