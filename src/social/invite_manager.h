#pragma once

#include "core/singleton.h"
#include "social/mentor_records.h"

// What the mentor screens share.
class InviteManager : public Singleton<InviteManager>, public MentorStatus {
 public:
  // What the last application as a disciple earned.
  std::vector<std::shared_ptr<AwardItem>> mAwardItems;
  // The mentor screens redraw once this is set.
  bool m_IsChange = false;
};
