/*
 * Holds the data that the mentor messages read from the server and the mentor screens show. Times
 * stay text as they were sent, and whoever shows or compares them has to parse them. The nested
 * records are shared pointers, null until something fills them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/other_user.h"

// Until when a post on each network earns no reward.
struct SpreadTime {
  std::string twitter_spread_release_time;
  std::string line_spread_release_time;
  std::string facebook_spread_release_time;

  RECORD(SpreadTime, FIELDS(twitter_spread_release_time, line_spread_release_time, facebook_spread_release_time))
};

struct StudentUser {
  std::shared_ptr<OtherUser> other_user;
  std::string cheer_release_time;

  RECORD(StudentUser, FIELDS(other_user, cheer_release_time))
};

struct CheeringHistory {
  int teacher_user_id = 0;
  std::string teacher_club_name;
  std::vector<std::shared_ptr<AwardItem>> award_items;
  std::string cheer_time;

  RECORD(CheeringHistory, FIELDS(teacher_user_id, teacher_club_name, award_items, cheer_time))
};

// A club that may become the user's teacher.
struct TeacherCandidates {
  std::shared_ptr<OtherUser> other_user;
  int student_count = 0;

  RECORD(TeacherCandidates, FIELDS(other_user, student_count))
};

// The club's teacher and its disciples.
struct MentorStatus {
  // There is no RECORD here: MessageGetTeacherDisciples inherits these members and fills them one
  // by one. Its Read stops at the first that fails, so the later ones then keep their former
  // values.
  std::vector<std::shared_ptr<StudentUser>> mStudentUsers;
  std::shared_ptr<SpreadTime> mSpreadTime;
  std::shared_ptr<OtherUser> mTeacherUser;
  std::string mReStudiedTime;
  int mStudentCount = 0;
  std::shared_ptr<CheeringHistory> mCheeringHistory;
  int mStudentGraduateCount = 0;
  int mStudentTotalCount = 0;
};
