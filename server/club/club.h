#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/user_notice.h"
#include "core/award_item.h"
#include "core/item_stack.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_badges.h"
#include "core/user_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/date_time.h"
#include "server/framework/database.h"

namespace server {

// Where an owned footballer is.
enum class Place { Squad, ClubHouse };

// Why a present was sent and by whom. A reason of 0 takes the club's `present_reason`.
struct PresentOrigin {
  int reason_id = 0;
  int send_user_id = 0;
  std::string send_club_name;
  int clubhouse_level = 0;
  int clubhouse_other_can_trade = 0;
  int limit_break = 0;
};

// One club's stored state. Everything but `user` is read from and written to the database at once, and records come
// as copies: change one, then Store it. A failed check throws a Refusal with the game's status code.
class Club {
 public:
  // Writes down, while it lives, everything that its club is granted: each item once, with its total, in the order of
  // its first grant, and each footballer, formation and title as it came. A settling that runs several rules tells what
  // it brought as one list so, whichever rule granted what.
  class Tally {
   public:
    explicit Tally(Club& club);
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    const std::vector<AwardItem>& granted() const { return granted_; }

   private:
    friend class Club;
    void Add(const AwardItem& award);
    Club& club_;
    Tally* outer_;
    std::vector<AwardItem> granted_;
  };

  // Refuses with USER_NOT_FOUND.
  Club(Database& db, int user_id);
  // The club that control commands act on: the last to be made that is no rival and no club of the in-country cup.
  static Club Newest(Database& db);
  // An empty club of level 1; returns its user id. Without an invitation id it draws an unused one.
  static int Create(Database& db, int account_id, int division_id, std::optional<int64_t> invitation_id = {});

  int id() const { return user.user_id; }
  // Stores `user`. A request does so for its own club.
  void Save();
  // The present reason of what a command grants: a scout's, a login's, a match's, a purchase's.
  static int PresentReasonOf(std::string_view path);
  // Makes the game's table classes judge regions and time zones as this club's client does.
  void MakeCurrent() const;

  // Rewards and prices. Currencies are items too, so these two serve for everything.

  // What does not fit goes to the club house or the present box. A footballer's `cnt` is his level.
  GetItem Grant(const AwardItem& award);
  std::vector<GetItem> Grant(const std::vector<AwardItem>& awards);
  GetItem GrantItem(int item_id, int count);
  // Straight into the present box, whatever room there is; returns the present's id. An item may be received until
  // its reason's days have passed.
  int64_t AddPresent(const AwardItem& award, const PresentOrigin& origin = {});
  // A currency's balance or a stack's count, and how many more of it the club can hold.
  int Holding(int item_id) const;
  int Room(int item_id) const;
  void Spend(int item_id, int count);
  void SpendMoney(int amount);
  void SpendCoins(int amount);  // The free ones first.
  void SpendMedals(int amount);
  void SpendMatchPoints(int points);
  // Gives back what a match that never counted had spent, as far as the points have not recovered since: never more
  // than the club would hold had it not been spent.
  void ReturnMatchPoints(int points);
  void RefillMatchPoints();
  // Each new level refills the match points and grants its awards, which are returned.
  std::vector<GetItem> AddSupporters(int count);

  // Footballers, oldest first.

  std::vector<OwnedFootballerData> Footballers(Place place = Place::Squad) const;
  int FootballerCount(Place place) const;
  int Capacity(Place place) const;
  // From either place. These refuse an id that the club does not own.
  OwnedFootballerData Footballer(int64_t id) const;
  Place PlaceOf(int64_t id) const;
  bool OwnsFootballer(int footballer_id) const;
  // Without regard to capacity.
  OwnedFootballerData AddFootballer(int footballer_id, int level = 1, Place place = Place::Squad);
  void Store(const OwnedFootballerData& footballer);
  void Move(int64_t id, Place place);
  void RemoveFootballer(int64_t id);
  // Once the footballer whom the club lends to its friends and union has left it, by a sale, a gift or a trade, and
  // no copy of him is left, the club lends no one until it chooses another.
  void ForgetHelperIfGone(const OwnedFootballerData& gone);
  // Raises his level and ability points up to his present cap, and stores him.
  void AddExperience(OwnedFootballerData& footballer, int experience);
  // One more limit break, which raises his cap: he goes on from his level as he reached it, and stores him.
  void BreakLimit(OwnedFootballerData& footballer);

  // Decks, by number.

  std::vector<TeamData> Decks() const;
  std::optional<TeamData> Deck(int deck_num) const;
  TeamData MainDeck() const;
  bool IsInDeck(int64_t id) const;
  // Stores the wire fields: call WorkToParam after editing the working arrays.
  void Store(const TeamData& deck);

  // The rest.

  std::vector<UserItemStack> Items(std::optional<int> category = std::nullopt) const;
  int ItemCount(int item_id) const;
  std::vector<int> Formations() const;
  bool HasNickname(int nickname_id) const;
  void AddNotice(UserNotice notice);
  // A question of this notice kind that the same club has asked again since asks no more: only its newest notice can
  // wait for the answer, the earlier ones were taken back or answered before it came. For the inbox's reading.
  void LetGoOfQuestionsAskedAgain(int notice_type);
  UserBadges Badges();
  // Another club has changed this club's squad, as a concluded or cancelled trade does: its next reply, whatever the
  // command, carries the squad in its common block, so that its game never shows the squad as it was.
  void TellSquadChanged();
  // The squad has gone out with a reply: the next ones need not carry it.
  void SquadSent();

  // The tutorial's status never falls.
  void ReachTutorialStep(std::string_view name);
  bool HasReached(std::string_view tutorial_step) const;
  // Whether the club has grown into the features that the stage opens, whatever stage its game last reported: the
  // stage's club level reached (and, where the stage asks for team power, the stage reported too). A stage without a
  // condition is open.
  bool HasOpened(UnlockContentStageManager::UnlockStage stage) const;
  platform::DateTime NationalTime(platform::DateTime utc) const;
  // Numbers the days, which change at 04:00 national time.
  int64_t LoginDay(platform::DateTime utc) const;

  Database& db;
  UserData user;
  int account_id = 0;
  // The reason of the presents that the request under way sends to this club (a row of "present_reasons").
  int present_reason = 0;

 private:
  GetItem::SendType GrantStack(const AwardItem& award);
  GetItem::SendType GrantFootballer(const AwardItem& award, int& is_new);
  void SetItemCount(int item_id, int count);
  void RecoverMatchPoints(int64_t elapsed_seconds);

  // The tallies open on this club; a copy of the club starts with none, as it may outlive them.
  struct OpenTally {
    Tally* tally = nullptr;
    OpenTally() = default;
    OpenTally(const OpenTally&) {}
    OpenTally& operator=(const OpenTally&) { return *this; }
  } tally_;
};

}  // namespace server
