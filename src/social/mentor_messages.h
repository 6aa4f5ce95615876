#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "model/owned_footballer_data.h"
#include "social/mentor_records.h"

namespace Network {

// Clubs that may become the user's teacher, found by one condition.
class MessageGetTeacherCandidates : public Message {
 public:
  MessageGetTeacherCandidates(Callback callback, std::optional<int> cnt, int type, std::optional<std::string> value,
                              std::optional<int> own_nationality);

  std::vector<std::shared_ptr<TeacherCandidates>> mTeacherCandidates;
  std::string mReStudiedTime;

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "teacher_candidates", mTeacherCandidates) &&
           GetData(data, "re_studied_time", mReStudiedTime);
  }
};

class MessageGetTeacherDisciples : public Message, public MentorStatus {
 public:
  MessageGetTeacherDisciples(Callback callback, int type, std::vector<std::string> version_list = {});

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
  MessageProposeDisciples(Callback callback, int user_id);

  std::vector<std::shared_ptr<AwardItem>> mAwardItems;

 private:
  bool Read(const Json& data) override { return GetListData(data, "award_items", mAwardItems); }
};

// Ends a relation: the user's teacher when a disciple leaves, the disciple when a teacher sends one away.
class MessageCancelDisciples : public Message {
 public:
  MessageCancelDisciples(Callback callback, int user_id);

  std::string mReStudiedTime;

 private:
  bool Read(const Json& data) override { return GetData(data, "re_studied_time", mReStudiedTime); }
};

// Reports a recruiting post on one network.
class MessageTeacherDiscipleSpreadResult : public Message {
 public:
  MessageTeacherDiscipleSpreadResult(Callback callback, int spread_type);

  std::shared_ptr<SpreadTime> mSpreadTime;
  std::vector<std::shared_ptr<AwardItem>> mAwardItems;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "spread_time", mSpreadTime) && GetListData(data, "award_items", mAwardItems);
  }
};

// The teacher cheers one of its disciples.
class MessageCheering : public Message {
 public:
  MessageCheering(Callback callback, int user_id);

  std::vector<std::shared_ptr<StudentUser>> mStudentUsers;
  // Null when the reply brought none.
  std::optional<std::vector<std::shared_ptr<GetItem>>> mAwardResults;

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "student_users", mStudentUsers) && GetData(data, "award_results", mAwardResults);
  }
};

// One page of the cheers that the user received.
class MessageGetCheeringHistories : public Message {
 public:
  MessageGetCheeringHistories(Callback callback, int page);

  int mNowPage = 0;
  int mMaxPage = 0;
  int mCountPerPage = 0;
  std::vector<std::shared_ptr<CheeringHistory>> mCheeringHistories;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "now_page", mNowPage) && GetData(data, "max_page", mMaxPage) &&
           GetData(data, "count_per_page", mCountPerPage) &&
           GetListData(data, "cheering_histories", mCheeringHistories);
  }
};

}  // namespace Network
