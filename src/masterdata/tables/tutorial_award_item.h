#pragma once

#include "platform/base/fields.h"

// A reward for finishing a tutorial step.
struct TutorialAwardItem {
  int send_to = 0;
  int present_reason_id = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(TutorialAwardItem, FIELDS(send_to, present_reason_id, target_type, target_value, cnt))
};
