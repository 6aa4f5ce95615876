#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "modes/career/career_records.h"

namespace Network {

// On success it also replaces the session's formations, if the reply lists them.
class MessageGetCareerStats : public Message {
 public:
  explicit MessageGetCareerStats(Callback callback, std::vector<std::string> version_list = {})
      : Message(Command::GetCareerStats, std::move(callback), nullptr, std::move(version_list)) {}

  std::optional<int> mCurrentNormalAreaId;
  std::optional<int> mCurrentEventAreaId;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenNormalAreas;
  std::vector<std::shared_ptr<UserCareerArea>> mOpenEventAreas;
  std::shared_ptr<UserCareerRaidResult> mChallengeRaid;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
