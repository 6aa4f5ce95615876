#pragma once

#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "social/mentor_records.h"

namespace Network {

class MessageGetTeacherDisciples : public Message, public MentorStatus {
 public:
  MessageGetTeacherDisciples(Callback callback, int type, std::vector<std::string> version_list = {})
      : Message(Command::GetTeacherDisciples, std::move(callback), nullptr, std::move(version_list)) {
    Param("type", type);
  }

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "student_users", mStudentUsers) && GetData(data, "spread_time", mSpreadTime) &&
           GetData(data, "teacher_user", mTeacherUser) && GetData(data, "re_studied_time", mReStudiedTime) &&
           GetData(data, "student_count", mStudentCount) && GetData(data, "cheering_history", mCheeringHistory) &&
           GetData(data, "student_graduate_count", mStudentGraduateCount) &&
           GetData(data, "student_total_count", mStudentTotalCount);
  }
};

// Asks another club to take the user's club on as a disciple.
class MessageProposeDisciples : public Message {
 public:
  MessageProposeDisciples(Callback callback, int user_id) : Message(Command::ProposeDisciples, std::move(callback)) {
    Param("user_id", user_id);
  }

  std::vector<std::shared_ptr<AwardItem>> mAwardItems;

 private:
  bool Read(const Json& data) override { return GetListData(data, "award_items", mAwardItems); }
};

}  // namespace Network
