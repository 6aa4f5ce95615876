/*
 * Orders lists of lent footballers and cup members by reducing each record to a tuple and
 * comparing the tuples. The first element ranks what the record lacks, so incomplete records sort
 * behind complete ones without being read further. GuildHelper::GetCupHelper converts one kind of
 * helper to the other.
 */
#include "model/cup_helper.h"

#include <tuple>

#include "platform/base/date_time.h"

namespace {

// The rank of a record by what it has, then its time: the lower the earlier.
std::tuple<int, int64_t> PlayedAtKey(const OtherUser* other_user, bool present) {
  if (!present) return {3, 0};
  if (!other_user) return {2, 0};
  platform::DateTime time;
  if (!platform::DateTime::TryParse(other_user->played_at, time)) return {1, 0};
  // Negated so that the newest comes first: ticks of 200 and 100 become -200 and -100.
  return {0, -time.Ticks()};
}

}  // namespace

bool CupHelperPlayedAtSort(const std::shared_ptr<CupHelper>& a, const std::shared_ptr<CupHelper>& b) {
  // A null record and a record without its club both yield a null pointer, so presence is passed
  // separately.
  return PlayedAtKey(a ? a->other_user.get() : nullptr, a != nullptr) <
         PlayedAtKey(b ? b->other_user.get() : nullptr, b != nullptr);
}

bool GuildHelperPlayedAtSort(const std::shared_ptr<GuildHelper>& a, const std::shared_ptr<GuildHelper>& b) {
  return PlayedAtKey(a ? a->other_user.get() : nullptr, a != nullptr) <
         PlayedAtKey(b ? b->other_user.get() : nullptr, b != nullptr);
}

bool GuildCupMemberToSortAtPlayed(const std::shared_ptr<GuildCupMember>& a, const std::shared_ptr<GuildCupMember>& b) {
  return PlayedAtKey(a ? a->user.get() : nullptr, a != nullptr) <
         PlayedAtKey(b ? b->user.get() : nullptr, b != nullptr);
}

bool GuildHelperUserIdSort(const std::shared_ptr<GuildHelper>& a, const std::shared_ptr<GuildHelper>& b) {
  const auto key = [](const std::shared_ptr<GuildHelper>& helper) {
    if (!helper) return std::tuple<int, int>{2, 0};
    if (!helper->other_user) return std::tuple<int, int>{1, 0};
    return std::tuple<int, int>{0, helper->other_user->user_id};
  };
  return key(a) < key(b);
}

std::shared_ptr<CupHelper> GuildHelper::GetCupHelper() const {
  auto helper = std::make_shared<CupHelper>();
  // The records are shared, not copied: Setup on the result changes this helper's footballer too.
  // cup_result stays empty.
  helper->other_user = other_user;
  helper->user_footballer = user_footballer;
  if (user_footballer) {
    helper->footballer_type = user_footballer->footballer_type;
    helper->footballer_id = user_footballer->footballer_id;
  }
  return helper;
}
