#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "social/mentor_records.h"

// What the mentor screens share.
class InviteManager : public Singleton<InviteManager>, public MentorStatus {
 public:
  // What the last application as a disciple earned.
  std::vector<std::shared_ptr<AwardItem>> mAwardItems;
  // What the last recruiting post earned.
  std::vector<std::shared_ptr<AwardItem>> mAwardResults;
  // What the user received for its last cheer; none when the reply brought none.
  std::optional<std::vector<std::shared_ptr<GetItem>>> mCheerAwardResults;
  // Set when the club information window changed the relation over the mentor screen, which then redraws.
  bool m_IsChange = false;
};
