#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "model/regulation_check.h"

struct GetCampaignItem;

namespace Network {

class MessageSaveUserTeam : public Message {
 public:
  // A deck type of 0 counts as none. A deck without all eleven starters is not sent.
  MessageSaveUserTeam(Callback callback, std::optional<int> deck_type, int deck_num,
                      const std::shared_ptr<TeamData>& deck, int cup_type, std::optional<int> target_schedule_value);

  std::vector<std::shared_ptr<GetCampaignItem>> mGetCampaignItems;
  // Also filled when the regulation refused the deck (CUP_REGULATION_VIOLATION).
  std::vector<std::shared_ptr<RegulationCheck>> mRegulationCheck;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;

 private:
  bool Read(const Json& data) override;
  bool SendContent(std::string& url, Json& data) override;
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode status) override;

  bool m_complete = true;
};

}  // namespace Network
