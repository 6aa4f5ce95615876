// The cup helpers: the footballer the club lends to others, and which friends' or union members' footballers it
// borrows for cups.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "api/message.h"
#include "model/cup_helper.h"

struct Guild;

namespace Network {

// The automatic switch and the five places of a helper setting, as the friends' and the union's replies carry them.
struct CupHelperSettingFields {
  int mManualMode = 0;
  int mCupHelperUserId1 = 0, mCupHelperUserId2 = 0, mCupHelperUserId3 = 0, mCupHelperUserId4 = 0, mCupHelperUserId5 = 0;
};

// The friends' helpers and how the club chooses among them.

class MessageGetUserCupHelperSetting : public Message, public CupHelperSettingFields {
 public:
  // A plain record of the setting's keys, which the request reads one by one.
  struct CupHelperSettingData {
    int manual_mode = 0;
    int cup_helper_user_id_1 = 0, cup_helper_user_id_2 = 0, cup_helper_user_id_3 = 0, cup_helper_user_id_4 = 0,
        cup_helper_user_id_5 = 0;
  };

  explicit MessageGetUserCupHelperSetting(Callback callback);

  // Null when the reply's list is null.
  std::shared_ptr<std::vector<std::shared_ptr<CupHelper>>> mHelpers;
  std::optional<int> mMaxRentalSelectFriend;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserCupHelperSetting : public Message {
 public:
  MessageSaveUserCupHelperSetting(Callback callback, int manualMode, int helperUserId1, int helperUserId2,
                                  int helperUserId3, int helperUserId4, int helperUserId5);
};

// Lends the owned footballer with that id (as 32 bits) to other clubs.
class MessageSaveUserCupHelperFootballer : public Message {
 public:
  MessageSaveUserCupHelperFootballer(int cup_helper_user_footballer_id, Callback callback);
};

// The union members' helpers; the server answers GUILD_NOT_BELONG to a club without a union.
class MessageGetUserGuildCupHelperSetting : public Message, public CupHelperSettingFields {
 public:
  explicit MessageGetUserGuildCupHelperSetting(Callback callback);

  std::shared_ptr<std::vector<std::shared_ptr<GuildHelper>>> mHelpers;
  std::shared_ptr<Guild> mGuild;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserGuildCupHelperSetting : public Message {
 public:
  MessageSaveUserGuildCupHelperSetting(Callback callback, int manualMode, int cupHelperUserId1, int cupHelperUserId2,
                                       int cupHelperUserId3, int cupHelperUserId4, int cupHelperUserId5);
};

}  // namespace Network

namespace RentalPlayerSetting {

// The helper setting screen's requests, one at a time, and what their replies left. The screen polls IsConnect and
// then reads the fields; a failure keeps what was there and records only the status.
class Messanger : public std::enable_shared_from_this<Messanger> {
 public:
  static constexpr int kPlaces = 5;

  void GetUserCupHelperSetting();
  void SaveUserCupHelperSetting(int manual_mode, int user_id_1, int user_id_2, int user_id_3, int user_id_4,
                                int user_id_5);
  void GetUserGuildCupHelperSetting();
  void SaveUserGuildCupHelperSetting(int manual_mode, int user_id_1, int user_id_2, int user_id_3, int user_id_4,
                                     int user_id_5);
  // Sends the owned footballer's id, although the parameter is named after the master record.
  void SaveUserCupHelperFootballer(int pc_footballer_id);
  // The own club's squad and decks, into the session and the deck being edited.
  void GetUserTeam();
  // True while a request is in flight, also while a dialog offers to send it again. A request that an error takes
  // to the title or the top reaches no reply: leaving the screen for it ends the wait.
  bool IsConnect() const { return m_connect; }
  // The request ends without a reply, so that the screen waiting for it takes it as refused.
  void Abandon() {
    if (!std::exchange(m_connect, false)) return;
    m_statusCode = Network::StatusCode::CLIENT_NETWORK_TIMEOUT;
  }
  // Abandons the request sent last, if it still waits.
  static void AbandonLast() {
    if (const auto last = s_waiting.lock()) last->Abandon();
  }

  Network::StatusCode mStatusCode() const { return m_statusCode; }
  Network::Command mCommand() const { return m_command; }
  const std::vector<std::shared_ptr<CupHelper>>* mFriendHelpers() const { return m_friendHelpers.get(); }
  int mFriendManualMode() const { return m_friendManualMode; }
  const std::array<int, kPlaces>& mFriendHelperUserIds() const { return m_friendHelperUserIds; }
  int mFriendHelperUserId1() const { return m_friendHelperUserIds[0]; }
  std::optional<int> mMaxRentalSelectFriend() const { return m_maxRentalSelectFriend; }
  const std::shared_ptr<Guild>& mGuild() const { return m_guild; }
  const std::vector<std::shared_ptr<GuildHelper>>* mGuildHelpers() const { return m_guildHelpers.get(); }
  int mGuildManualMode() const { return m_guildManualMode; }
  const std::array<int, kPlaces>& mGuildHelperUserIds() const { return m_guildHelperUserIds; }

 private:
  template <class M, class... Args>
  void SendRequest(Network::Command command, bool (Messanger::*reply)(Network::Message&), Args&&... args);
  // The common start of every reply: its status, and whether it belongs to the request this callback serves.
  bool Accept(Network::Message& message, Network::Command command);
  bool OnGetUserCupHelperSetting(Network::Message& message);
  bool OnSave(Network::Message& message);
  bool OnGetUserGuildCupHelperSetting(Network::Message& message);
  bool OnSaveUserGuildCupHelperSetting(Network::Message& message);
  bool OnGetUserTeam(Network::Message& message);

  // The messenger whose request was sent last, whose wait an error that leaves the screen ends.
  static inline std::weak_ptr<Messanger> s_waiting;

  Network::Command m_command{};
  Network::StatusCode m_statusCode = Network::StatusCode::BEFORE_SEND;
  bool m_connect = false;
  std::shared_ptr<std::vector<std::shared_ptr<CupHelper>>> m_friendHelpers;
  int m_friendManualMode = 0;
  std::array<int, kPlaces> m_friendHelperUserIds{};
  std::optional<int> m_maxRentalSelectFriend;
  std::shared_ptr<Guild> m_guild;
  std::shared_ptr<std::vector<std::shared_ptr<GuildHelper>>> m_guildHelpers;
  int m_guildManualMode = 0;
  std::array<int, kPlaces> m_guildHelperUserIds{};
  // The union save in flight.
  int m_manual_mode = 0;
  std::array<int, kPlaces> m_helper_user_ids{};
};

}  // namespace RentalPlayerSetting
