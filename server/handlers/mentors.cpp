// Teachers and disciples. A club of at most LIMIT_DISCIPLE_LEVEL may take one teacher among the clubs above that
// level; the teacher cheers its disciples once a day and may send them away, the disciple may leave. Whoever ends a
// relation leaves the disciple waiting a day before it may take another teacher. A disciple that grows above the
// limit graduates. Every award goes to the receiver's present box.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/tables/reward_tables.h"
#include "platform/base/text.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/club/stored_record.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "social/mentor_records.h"

namespace server {
namespace {

// `mentors` holds each disciple's teacher, with the level at which it joined and when it may be cheered again;
// `cheers` every cheer that a disciple received.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS mentors (
  disciple_id INTEGER PRIMARY KEY, teacher_id INTEGER NOT NULL, join_level INTEGER NOT NULL, since TEXT NOT NULL,
  cheer_release TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS mentor_waits (disciple_id INTEGER PRIMARY KEY, until TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS mentor_counts (
  teacher_id INTEGER PRIMARY KEY, total INTEGER NOT NULL DEFAULT 0, graduated INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS mentor_spreads (
  teacher_id INTEGER NOT NULL, spread_type INTEGER NOT NULL, release TEXT NOT NULL, PRIMARY KEY (teacher_id, spread_type));
  CREATE TABLE IF NOT EXISTS cheers (
  id INTEGER PRIMARY KEY AUTOINCREMENT, disciple_id INTEGER NOT NULL, teacher_id INTEGER NOT NULL, record TEXT NOT NULL))");

constexpr const char* kNoTime = "0000-00-00 00:00:00";
constexpr int kMaxStudents = 5;
constexpr double kReStudyHours = 24;
constexpr double kCheerHours = 24;
constexpr double kSpreadHours = 24;
constexpr int kCandidateLimit = 20;
constexpr int kCheersPerPage = 10;
// How another club stands to the caller, in `teacher_disciple`.
constexpr int kIsTeacher = 1, kIsDisciple = 2;

int Limit() { return Constant("LIMIT_DISCIPLE_LEVEL"); }

std::optional<int> TeacherOf(Database& db, int disciple_id) {
  const SqlValue teacher = db.Value("SELECT teacher_id FROM mentors WHERE disciple_id = ?", disciple_id);
  return teacher.IsNull() ? std::nullopt : std::optional(teacher.Int());
}

std::vector<int> DisciplesOf(Database& db, int teacher_id) {
  return db.Ints("SELECT disciple_id FROM mentors WHERE teacher_id = ? ORDER BY since, rowid", teacher_id);
}

// How many disciples a teacher has had, and how many of them have graduated.
std::pair<int, int> CountsOf(Database& db, int teacher_id) {
  const auto row = db.Row("SELECT total, graduated FROM mentor_counts WHERE teacher_id = ?", teacher_id);
  return row ? std::pair((*row)["total"].Int(), (*row)["graduated"].Int()) : std::pair(0, 0);
}

// Until when the disciple may take no teacher; empty when it may.
std::string WaitOf(Database& db, int disciple_id) {
  const SqlValue until = db.Value("SELECT until FROM mentor_waits WHERE disciple_id = ?", disciple_id);
  if (until.IsNull() || until.Text() <= DateText()) return "";
  return until.Text();
}

std::vector<AwardItem> AwardsOf(TeacherAwardType type, const std::function<bool(int)>& value_fits) {
  std::vector<AwardItem> awards;
  for (const auto& row : TeacherAwardDataManager::AllData()) {
    if (row->award_type != type || !value_fits(row->award_value)) continue;
    awards.insert(awards.end(), row->m_TeacherAwardItemList.begin(), row->m_TeacherAwardItemList.end());
  }
  return awards;
}

// "Mentor programme reward".
constexpr int kMentorReason = 18;

std::vector<GetItem> ToPresentBox(Club& club, const std::vector<AwardItem>& awards) {
  std::vector<GetItem> got;
  for (const AwardItem& award : awards) {
    club.AddPresent(award, {.reason_id = kMentorReason});
    got.push_back({static_cast<int>(GetItem::SendType::PRESENT_BOX_FOR_BONUS_ITEM), award.target_type,
                   award.target_value, award.cnt});
  }
  return got;
}

void Tell(Database& db, int user_id, const Club& about, const char* notice_type) {
  UserNotice notice;
  notice.notice_type = Constant(notice_type);
  notice.target_user_id = about.id();
  notice.target_club_name = about.user.club_name;
  Club(db, user_id).AddNotice(notice);
}

void SetTeacher(Club& disciple, std::optional<int> teacher_id) {
  disciple.user.teacher_user_id = teacher_id;
  disciple.Save();
}

// Ends a relation. A graduate waits for nothing; a disciple that leaves or is sent away waits a day.
void EndRelation(Database& db, int disciple_id, bool graduated) {
  const auto teacher = TeacherOf(db, disciple_id);
  if (!teacher) return;
  db.Run("DELETE FROM mentors WHERE disciple_id = ?", disciple_id);
  if (graduated) {
    db.Run("UPDATE mentor_counts SET graduated = graduated + 1 WHERE teacher_id = ?", *teacher);
  } else {
    db.Run("REPLACE INTO mentor_waits VALUES (?, ?)", disciple_id, DateText(Now().AddHours(kReStudyHours)));
  }
}

// The awards of the levels that a disciple has reached since it joined, each once, and the graduation of one that
// has grown above the limit. Runs for the relations of `user_id` on either side before they are read.
void Settle(Request& request, int user_id) {
  Database& db = request.db;
  std::vector<int> disciples = DisciplesOf(db, user_id);
  if (TeacherOf(db, user_id)) disciples.push_back(user_id);
  for (const int disciple_id : disciples) {
    const auto row = db.Row("SELECT * FROM mentors WHERE disciple_id = ?", disciple_id);
    std::optional<Club> other;
    Club& disciple = disciple_id == request.club().id() ? request.club() : other.emplace(db, disciple_id);
    const int join_level = (*row)["join_level"].Int();
    const int level = disciple.user.level;
    if (level > join_level) {
      ToPresentBox(disciple, AwardsOf(TeacherAwardType::DISCIPLE_LEVEL,
                                      [&](int value) { return value > join_level && value <= level; }));
      db.Run("UPDATE mentors SET join_level = ? WHERE disciple_id = ?", level, disciple_id);
    }
    if (level <= Limit()) continue;
    const int teacher_id = (*row)["teacher_id"].Int();
    EndRelation(db, disciple_id, true);
    Tell(db, teacher_id, disciple, "NOTICE_TYPE_DISCIPLES_GRADUATE");
    disciple.user.teacher_user_id = std::nullopt;
    if (other) other->Save();
  }
}

OtherUser SeenInProgramme(Request& request, int other_id) {
  OtherUser seen = Seen(request, other_id);
  const int me = request.club().id();
  if (TeacherOf(request.db, me) == other_id) seen.teacher_disciple = kIsTeacher;
  if (TeacherOf(request.db, other_id) == me) seen.teacher_disciple = kIsDisciple;
  return seen;
}

std::vector<StudentUser> Students(Request& request) {
  std::vector<StudentUser> students;
  for (const int id : DisciplesOf(request.db, request.club().id())) {
    const SqlValue release = request.db.Value("SELECT cheer_release FROM mentors WHERE disciple_id = ?", id);
    students.push_back({std::make_shared<OtherUser>(SeenInProgramme(request, id)), release.Text()});
  }
  return students;
}

SpreadTime SpreadTimes(Database& db, int teacher_id) {
  const auto release = [&](const char* type) {
    const SqlValue time = db.Value("SELECT release FROM mentor_spreads WHERE teacher_id = ? AND spread_type = ?",
                                   teacher_id, Constant(type));
    return time.IsNull() ? std::string(kNoTime) : time.Text();
  };
  return {.twitter_spread_release_time = release("SPREAD_TYPE_TWITTER"),
          .line_spread_release_time = release("SPREAD_TYPE_LINE"),
          .facebook_spread_release_time = release("SPREAD_TYPE_FACEBOOK")};
}

std::optional<CheeringHistory> LastCheer(Database& db, int disciple_id, int teacher_id) {
  const auto row = db.Row("SELECT record FROM cheers WHERE disciple_id = ? AND teacher_id = ? ORDER BY id DESC LIMIT 1",
                          disciple_id, teacher_id);
  if (!row) return std::nullopt;
  return LoadRecord<CheeringHistory>((*row)["record"]);
}

// The other club of a request, which is not the caller.
Club OtherClub(Request& request) {
  const int other_id = request.Arg("user_id");
  Require(other_id != request.club().id(), StatusCode::OWN_TEACHER_ACTION);
  return Club(request.db, other_id);
}

// Clubs above the limit in the caller's division, found by one condition: 1 a club name in part, 2 the caller's
// friends, 3 a home town, 4 a nationality, 5 the caller's union.
API_HANDLER(GetTeacherCandidates) {
  Club& me = request.club();
  Settle(request, me.id());
  Require(me.user.level <= Limit(), StatusCode::LEVEL_INCONSISTENT);
  Require(WaitOf(request.db, me.id()).empty(), StatusCode::EXCOMMUNICATION_TIME);
  const int type = request.Arg("type");
  const std::string value = request.OptionalArg<std::string>("value").value_or("");
  const int limit = std::clamp(request.OptionalArg("cnt").value_or(kCandidateLimit), 0, kCandidateLimit);
  int number = 0;
  const bool is_number = platform::TryParse(value, number);
  std::vector<TeacherCandidates> found;
  for (const int id : request.db.Ints("SELECT id FROM clubs WHERE division_id = ? AND id != ? AND id NOT IN "
                                      "(SELECT user_id FROM country_clubs) ORDER BY id",
                                      me.user.division_id, me.id())) {
    if (static_cast<int>(found.size()) >= limit) break;
    const Club club(request.db, id);
    const UserData& user = club.user;
    if (user.level <= Limit() || !club.HasReached("V260_TUTORIAL_STATUS_SIGN_UP")) continue;
    bool fits = false;
    if (type == Constant("TEACHER_SEARCH_TYPE_CLUB_NAME")) {
      fits = !value.empty() && platform::ContainsIgnoreCase(user.club_name, value);
    } else if (type == Constant("TEACHER_SEARCH_TYPE_FRIEND")) {
      fits = AreFriends(request.db, me.id(), id);
    } else if (type == Constant("TEACHER_SEARCH_TYPE_HOMETOWN")) {
      fits = is_number && user.hometown_id == number;
    } else if (type == Constant("TEACHER_SEARCH_TYPE_NATIONAL")) {
      fits = is_number && user.nationality_id.value_or(0) == number;
    } else if (type == Constant("TEACHER_SEARCH_TYPE_UNION")) {
      fits = me.user.guild_id != 0 && user.guild_id == me.user.guild_id;
    } else {
      throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
    }
    if (!fits) continue;
    found.push_back({std::make_shared<OtherUser>(SeenInProgramme(request, id)),
                     static_cast<int>(DisciplesOf(request.db, id).size())});
  }
  request.Reply("teacher_candidates", found);
  request.Reply("re_studied_time", kNoTime);
}

API_HANDLER(GetTeacherDisciples) {
  Club& me = request.club();
  Database& db = request.db;
  Settle(request, me.id());
  const auto teacher = TeacherOf(db, me.id());
  request.Reply("student_users", Students(request));
  request.Reply("spread_time", SpreadTimes(db, me.id()));
  if (teacher) {
    request.Reply("teacher_user", SeenInProgramme(request, *teacher));
  } else {
    request.Reply("teacher_user", nullptr);
  }
  const std::string wait = WaitOf(db, me.id());
  request.Reply("re_studied_time", wait.empty() ? kNoTime : wait);
  request.Reply("student_count", teacher ? static_cast<int>(DisciplesOf(db, *teacher).size()) : 0);
  const auto cheer = teacher ? LastCheer(db, me.id(), *teacher) : std::nullopt;
  if (cheer) {
    request.Reply("cheering_history", *cheer);
  } else {
    request.Reply("cheering_history", nullptr);
  }
  const auto [total, graduated] = CountsOf(db, me.id());
  request.Reply("student_graduate_count", graduated);
  request.Reply("student_total_count", total);
}

// The caller asks `user_id` to be its teacher, which takes it at once while it has room.
API_HANDLER(ProposeDisciples) {
  Club& me = request.club();
  Database& db = request.db;
  Club teacher = OtherClub(request);
  Settle(request, me.id());
  Require(me.user.division_id == teacher.user.division_id, StatusCode::USER_NOT_FOUND);
  Require(me.user.level <= Limit() && teacher.user.level > Limit(), StatusCode::LEVEL_INCONSISTENT);
  Require(!TeacherOf(db, me.id()) && !TeacherOf(db, teacher.id()), StatusCode::TEACHER_INCONSISTENT);
  Require(WaitOf(db, me.id()).empty(), StatusCode::EXCOMMUNICATION_TIME);
  Require(DisciplesOf(db, teacher.id()).size() < static_cast<size_t>(kMaxStudents), StatusCode::MAX_STUDENTS);

  db.Run("INSERT INTO mentors VALUES (?, ?, ?, ?, ?)", me.id(), teacher.id(), me.user.level, DateText(), kNoTime);
  db.Run("INSERT OR IGNORE INTO mentor_counts (teacher_id) VALUES (?)", teacher.id());
  db.Run("UPDATE mentor_counts SET total = total + 1 WHERE teacher_id = ?", teacher.id());
  db.Run("DELETE FROM mentor_waits WHERE disciple_id = ?", me.id());
  me.user.teacher_user_id = teacher.id();

  const std::vector<AwardItem> first = AwardsOf(TeacherAwardType::DISCIPLE_FIRST, [](int) { return true; });
  ToPresentBox(me, first);
  const int total = CountsOf(db, teacher.id()).first;
  ToPresentBox(teacher, AwardsOf(TeacherAwardType::TEACHER_DISCIPLE_NUM, [&](int value) { return value == total; }));
  Tell(db, teacher.id(), me, "NOTICE_TYPE_DISCIPLES_PROPOSE");
  request.Reply("award_items", first);
}

// `user_id` is the caller's teacher, whom it leaves, or one of its disciples, whom it sends away.
API_HANDLER(CancelDisciples) {
  Club& me = request.club();
  Database& db = request.db;
  Club other = OtherClub(request);
  Settle(request, me.id());
  const bool leaves = TeacherOf(db, me.id()) == other.id();
  Require(leaves || TeacherOf(db, other.id()) == me.id(), StatusCode::TEACHER_INCONSISTENT);
  const int disciple_id = leaves ? me.id() : other.id();
  EndRelation(db, disciple_id, false);
  if (leaves) {
    me.user.teacher_user_id = std::nullopt;
  } else {
    SetTeacher(other, std::nullopt);
  }
  Tell(db, other.id(), me, "NOTICE_TYPE_DISCIPLES_CANCEL");
  request.Reply("re_studied_time", WaitOf(db, disciple_id));
}

// The teacher cheers a disciple: the disciple gets the cheer award, the teacher its bonus, once a day each.
API_HANDLER(Cheering) {
  Club& me = request.club();
  Database& db = request.db;
  Club disciple = OtherClub(request);
  Settle(request, me.id());
  Require(TeacherOf(db, disciple.id()) == me.id(), StatusCode::TEACHER_INCONSISTENT);
  const SqlValue release = db.Value("SELECT cheer_release FROM mentors WHERE disciple_id = ?", disciple.id());
  Require(release.Text() == kNoTime || release.Text() <= DateText(), StatusCode::CHEER_TIME);

  CheeringHistory cheer{.teacher_user_id = me.id(), .teacher_club_name = me.user.club_name, .cheer_time = DateText()};
  // The disciple's box names the teacher: "Support from ...".
  const PresentOrigin from_teacher{.reason_id = 22, .send_user_id = me.id(), .send_club_name = me.user.club_name};
  for (const AwardItem& award : AwardsOf(TeacherAwardType::DISCIPLE_CHEER, [](int) { return true; })) {
    disciple.AddPresent(award, from_teacher);
    cheer.award_items.push_back(std::make_shared<AwardItem>(award));
  }
  db.Run("INSERT INTO cheers VALUES (NULL, ?, ?, ?)", disciple.id(), me.id(), RecordText(cheer));
  db.Run("UPDATE mentors SET cheer_release = ? WHERE disciple_id = ?", DateText(Now().AddHours(kCheerHours)),
         disciple.id());
  Tell(db, disciple.id(), me, "NOTICE_TYPE_DISCIPLES_CHEERING");
  request.Reply("student_users", Students(request));
  request.Reply("award_results", ToPresentBox(me, AwardsOf(TeacherAwardType::TEACHER_BONUS, [](int) { return true; })));
}

// A teacher posted an invitation on a network: the first post on each network in a day earns the post award.
API_HANDLER(TeacherDiscipleSpreadResult) {
  Club& me = request.club();
  Database& db = request.db;
  Require(me.user.level > Limit(), StatusCode::LEVEL_INCONSISTENT);
  const int type = request.Arg("spread_type");
  Require(type == Constant("SPREAD_TYPE_FACEBOOK") || type == Constant("SPREAD_TYPE_TWITTER") ||
          type == Constant("SPREAD_TYPE_LINE"));
  const SqlValue release =
      db.Value("SELECT release FROM mentor_spreads WHERE teacher_id = ? AND spread_type = ?", me.id(), type);
  std::vector<AwardItem> awards;
  if (release.IsNull() || release.Text() <= DateText()) {
    awards = AwardsOf(TeacherAwardType::TEACHER_AWARD, [](int) { return true; });
    ToPresentBox(me, awards);
    db.Run("REPLACE INTO mentor_spreads VALUES (?, ?, ?)", me.id(), type, DateText(Now().AddHours(kSpreadHours)));
  }
  request.Reply("spread_time", SpreadTimes(db, me.id()));
  request.Reply("award_items", awards);
}

// Every cheer that the caller received, newest first.
API_HANDLER(GetCheeringHistories) {
  Database& db = request.db;
  const int me = request.club().id();
  const int count = db.Value("SELECT COUNT(*) FROM cheers WHERE disciple_id = ?", me).Int();
  const int pages = std::max(1, (count + kCheersPerPage - 1) / kCheersPerPage);
  const int page = std::clamp(request.Arg("page"), 1, pages);
  request.Reply("now_page", page);
  request.Reply("max_page", pages);
  request.Reply("count_per_page", kCheersPerPage);
  request.Reply("cheering_histories",
                LoadRecords<CheeringHistory>(db.Rows("SELECT record FROM cheers WHERE disciple_id = ? ORDER BY id "
                                                     "DESC LIMIT ? OFFSET ?",
                                                     me, kCheersPerPage, (page - 1) * kCheersPerPage)));
}

// When a club may be cheered again, or take a teacher again: "mentor-wait ashby" answers both times.
CONTROL("mentor-wait", "CLUB") {
  const int id = Rivals::ClubNamed(control.db, control.Word(0));
  const SqlValue cheer = control.db.Value("SELECT cheer_release FROM mentors WHERE disciple_id = ?", id);
  const std::string wait = WaitOf(control.db, id);
  control.answer = (cheer.IsNull() ? std::string("-") : cheer.Text()) + " / " + (wait.empty() ? "-" : wait);
}

}  // namespace
}  // namespace server
