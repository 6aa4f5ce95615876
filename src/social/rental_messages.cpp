/*
 * Loads and saves the helpers that the user borrows from friends and from the guild, and the
 * footballer that the user lends. The message classes check and read the replies, and Messanger
 * sends them and keeps the results for the screen. SendRequest notes the command and raises
 * m_connect; the reply method tests the answer, copies its fields and lowers m_connect again. As
 * m_command holds a single command, one request should be answered before the next is sent. When
 * an error leaves the screen, the hook at the end gives up the last request.
 */
#include "social/rental_messages.h"

#include <algorithm>
#include <utility>

#include "api/command.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/text_data.h"
#include "model/edit_team_data.h"
#include "model/team_manager.h"
#include "social/rental_player.h"
#include "squad/requests/squad_messages.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"

namespace Network {

MessageGetUserCupHelperSetting::MessageGetUserCupHelperSetting(Callback callback)
    : Message(Command::GetUserCupHelperSetting, std::move(callback)) {}

MessageSaveUserCupHelperFootballer::MessageSaveUserCupHelperFootballer(int cup_helper_user_footballer_id,
                                                                       Callback callback)
    : Message(Command::SaveUserCupHelperFootballer, std::move(callback)) {
  Param("cup_helper_user_footballer_id", cup_helper_user_footballer_id);
}

MessageGetUserGuildCupHelperSetting::MessageGetUserGuildCupHelperSetting(Callback callback)
    : Message(Command::GetUserGuildCupHelperSetting, std::move(callback)) {}

namespace {

// The order ties position to key: element 0 of an id array is cup_helper_user_id_1, element 4 is
// cup_helper_user_id_5. Reading and sending both use it, so a changed order would move helpers to
// other places.
constexpr const char* kIdKeys[] = {"cup_helper_user_id_1", "cup_helper_user_id_2", "cup_helper_user_id_3",
                                   "cup_helper_user_id_4", "cup_helper_user_id_5"};

// A key that must be there, holding a whole number; null reads as 0.
bool ReadInt(const Json& data, const char* key, int& value) {
  // Looked up first to tell a missing key, which fails the reply, from a null, which is a valid 0.
  const Json* found = data.Find(key);
  if (!found) return false;
  if (found->IsNull()) {
    value = 0;
    return true;
  }
  return JsonUtility::GetData(data, key, value);
}

// The ids are pointers to the message's own members and are written as they are read. If the third
// key is missing, the first two members have already changed, so the values count only when this
// returns true.
bool ReadSetting(const Json& data, int& manual_mode, std::array<int*, 5> ids) {
  if (!ReadInt(data, "manual_mode", manual_mode)) return false;
  for (size_t place = 0; place < ids.size(); ++place)
    if (!ReadInt(data, kIdKeys[place], *ids[place])) return false;
  return true;
}

// A name that another club gave its footballer means something only to a reader of its language.
void DropForeignNames(const std::shared_ptr<OtherUser>& lender, const std::shared_ptr<OwnedFootballerData>& lent) {
  const auto& user = GameStateManager::mUserData.mValue();
  // While no user data is loaded the reader's language is unknown, and the names are dropped as
  // well.
  if (!lender || (user && lender->language_id == user->language_id)) return;
  // The name can sit in two records, the lender's own helper footballer and the footballer lent
  // with the helper, so both are cleared.
  if (lender->helper_user_footballer) lender->helper_user_footballer->other_user_footballer_name.clear();
  if (lent) lent->other_user_footballer_name.clear();
}

// "helpers" must be there; a list maps each element whole, and null leaves no list.
template <class T>
bool ReadHelpers(const Json& data, std::shared_ptr<std::vector<std::shared_ptr<T>>>& helpers) {
  const Json* found = data.Find("helpers");
  if (!found) return false;
  // Emptied before the null test, so a null in the reply succeeds without a list. Messanger then
  // keeps the helpers it had, whereas an empty list replaces them.
  helpers = nullptr;
  if (found->IsNull()) return true;
  auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
  if (!JsonUtility::GetData(data, "helpers", *list)) return false;
  // The loop below dereferences each element, so a single null fails the whole reply.
  if (std::ranges::any_of(*list, [](const auto& helper) { return helper == nullptr; })) return false;
  for (const auto& helper : *list) DropForeignNames(helper->other_user, helper->user_footballer);
  // Handed over only now, so a reply that failed above leaves no half-read list behind.
  helpers = std::move(list);
  return true;
}

// Param belongs to the message, so the constructors pass it in as a lambda, and both save requests
// share one way of naming the places.
void SetParams(auto&& param, int manual_mode, std::array<int, 5> ids) {
  param("manual_mode", manual_mode);
  for (size_t place = 0; place < ids.size(); ++place) param(kIdKeys[place], ids[place]);
}

}  // namespace

bool MessageGetUserCupHelperSetting::Read(const Json& data) {
  if (!ReadSetting(
          data, mManualMode,
          {&mCupHelperUserId1, &mCupHelperUserId2, &mCupHelperUserId3, &mCupHelperUserId4, &mCupHelperUserId5}))
    return false;
  if (!ReadHelpers(data, mHelpers)) return false;
  // This key may be absent, and the member then keeps the value it had; if it is there, it must be
  // readable.
  return !data.Has("max_rental_select_friend") ||
         JsonUtility::GetData(data, "max_rental_select_friend", mMaxRentalSelectFriend);
}

MessageSaveUserCupHelperSetting::MessageSaveUserCupHelperSetting(Callback callback, int manualMode, int helperUserId1,
                                                                 int helperUserId2, int helperUserId3,
                                                                 int helperUserId4, int helperUserId5)
    : Message(Command::SaveUserCupHelperSetting, std::move(callback)) {
  SetParams([this](const char* key, int value) { Param(key, value); }, manualMode,
            {helperUserId1, helperUserId2, helperUserId3, helperUserId4, helperUserId5});
}

bool MessageGetUserGuildCupHelperSetting::Read(const Json& data) {
  if (!ReadSetting(
          data, mManualMode,
          {&mCupHelperUserId1, &mCupHelperUserId2, &mCupHelperUserId3, &mCupHelperUserId4, &mCupHelperUserId5}))
    return false;
  if (!ReadHelpers(data, mHelpers)) return false;
  // A reply without a guild fails, so Messanger does not have to test for null when it stores it.
  return GetData(data, "guild", mGuild) && mGuild;
}

MessageSaveUserGuildCupHelperSetting::MessageSaveUserGuildCupHelperSetting(Callback callback, int manualMode,
                                                                           int cupHelperUserId1, int cupHelperUserId2,
                                                                           int cupHelperUserId3, int cupHelperUserId4,
                                                                           int cupHelperUserId5)
    : Message(Command::SaveUserGuildCupHelperSetting, std::move(callback)) {
  SetParams([this](const char* key, int value) { Param(key, value); }, manualMode,
            {cupHelperUserId1, cupHelperUserId2, cupHelperUserId3, cupHelperUserId4, cupHelperUserId5});
}

}  // namespace Network

namespace RentalPlayerSetting {

using Network::Command;
using Network::Message;
using Network::StatusCode;

// Sends a message of type M and routes its answer to the given member function. The command is
// noted before the send because OnSave compares the answer with it.
template <class M, class... Args>
void Messanger::SendRequest(Command command, bool (Messanger::*reply)(Message&), Args&&... args) {
  m_command = command;
  // The callback owns a reference, so the Messanger lives until the answer even if the screen lets
  // it go. shared_from_this needs the object to be held by a shared pointer already.
  auto self = shared_from_this();
  s_waiting = self;
  auto callback = [self, reply](Message& message) { return ((*self).*reply)(message); };
  // The message types take their callback either first, as MessageSaveUserCupHelperSetting does,
  // or last, as MessageSaveUserCupHelperFootballer does. The compiler picks the form that fits, so
  // a type that takes it in the middle would not build.
  if constexpr (std::is_constructible_v<M, Message::Callback, Args...>) {
    Network::Send<M>(std::move(callback), std::forward<Args>(args)...);
  } else {
    Network::Send<M>(std::forward<Args>(args)..., std::move(callback));
  }
  // Marks the wait for an answer. The reply methods lower it on each path by which they return,
  // and a new one has to do the same or the wait would not end.
  m_connect = true;
}

void Messanger::GetUserCupHelperSetting() {
  SendRequest<Network::MessageGetUserCupHelperSetting>(Command::GetUserCupHelperSetting,
                                                       &Messanger::OnGetUserCupHelperSetting);
}

void Messanger::SaveUserCupHelperSetting(int manual_mode, int user_id_1, int user_id_2, int user_id_3, int user_id_4,
                                         int user_id_5) {
  SendRequest<Network::MessageSaveUserCupHelperSetting>(Command::SaveUserCupHelperSetting, &Messanger::OnSave,
                                                        manual_mode, user_id_1, user_id_2, user_id_3, user_id_4,
                                                        user_id_5);
}

void Messanger::GetUserGuildCupHelperSetting() {
  SendRequest<Network::MessageGetUserGuildCupHelperSetting>(Command::GetUserGuildCupHelperSetting,
                                                            &Messanger::OnGetUserGuildCupHelperSetting);
}

void Messanger::SaveUserGuildCupHelperSetting(int manual_mode, int user_id_1, int user_id_2, int user_id_3,
                                              int user_id_4, int user_id_5) {
  // Set aside until the answer comes: OnSaveUserGuildCupHelperSetting makes these the current
  // guild setting only when the save succeeded. The friends' save keeps no such copy, so its
  // members change with the next load.
  m_manual_mode = manual_mode;
  m_helper_user_ids = {user_id_1, user_id_2, user_id_3, user_id_4, user_id_5};
  SendRequest<Network::MessageSaveUserGuildCupHelperSetting>(Command::SaveUserGuildCupHelperSetting,
                                                             &Messanger::OnSaveUserGuildCupHelperSetting, manual_mode,
                                                             user_id_1, user_id_2, user_id_3, user_id_4, user_id_5);
}

void Messanger::SaveUserCupHelperFootballer(int pc_footballer_id) {
  SendRequest<Network::MessageSaveUserCupHelperFootballer>(Command::SaveUserCupHelperFootballer, &Messanger::OnSave,
                                                           pc_footballer_id);
}

void Messanger::GetUserTeam() {
  SendRequest<Network::MessageGetUserTeam>(Command::GetUserTeam, &Messanger::OnGetUserTeam, std::nullopt, std::nullopt);
}

// Records the status in either case and ends the wait on a failure. On success m_connect stays
// raised, and the caller lowers it after copying the reply, so the wait does not end before the
// data is in place.
bool Messanger::Accept(Message& message, Command command) {
  m_statusCode = message.mStatusCode;
  if (message.mCommand == command && message.mIsSuccess) return true;
  m_connect = false;
  return false;
}

bool Messanger::OnGetUserCupHelperSetting(Message& message) {
  if (!Accept(message, Command::GetUserCupHelperSetting)) return false;
  const auto reply = message.As<Network::MessageGetUserCupHelperSetting>();
  m_friendManualMode = reply->mManualMode;
  m_friendHelperUserIds = {reply->mCupHelperUserId1, reply->mCupHelperUserId2, reply->mCupHelperUserId3,
                           reply->mCupHelperUserId4, reply->mCupHelperUserId5};
  m_maxRentalSelectFriend = reply->mMaxRentalSelectFriend;
  // Without a list the helpers from an earlier load stay, although the mode and the ids above are
  // already new.
  if (reply->mHelpers) {
    // Sorts the reply's own list, which is then shared and not copied. The sort is stable, so
    // helpers that compare equal stay in the order the server sent.
    std::ranges::stable_sort(*reply->mHelpers, CupHelperPlayedAtSort);
    m_friendHelpers = reply->mHelpers;
  }
  m_connect = false;
  return true;
}

bool Messanger::OnSave(Message& message) {
  m_statusCode = message.mStatusCode;
  // Tested before Accept, which would treat this status as a plain failure. All three conditions
  // must hold; otherwise the reply goes the common way below.
  if (message.mCommand == Command::SaveUserCupHelperFootballer &&
      message.mStatusCode == StatusCode::USER_FOOTBALLER_NOT_FOUND && message.mSquadCame) {
    // The footballer chosen has left the club, as in a trade that the other club concluded: said here, and the window
    // stays for another choice.
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_HELPER_D_LENTGONE"),
                                                      BaseDialog::ButtonType::Ok, &RentalPlayer::CallBackDialogCommon,
                                                      true, {}, false, platform::TextAlign::Top);
    m_connect = false;
    return true;
  }
  // Two requests end here, the friends' setting and the lent footballer, so the expected command
  // is the one noted by SendRequest.
  if (!Accept(message, m_command)) return false;
  m_connect = false;
  return true;
}

bool Messanger::OnGetUserGuildCupHelperSetting(Message& message) {
  m_statusCode = message.mStatusCode;
  // This also comes before Accept, since the status is an answer the screen can live with. The
  // guild members are not touched and keep what an earlier load left; m_statusCode tells the
  // screen what happened.
  if (message.mCommand == Command::GetUserGuildCupHelperSetting &&
      message.mStatusCode == StatusCode::GUILD_NOT_BELONG) {
    // Not in a union: said here, without the error dialog.
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_HELPER_D_GUILDHELPER5"),
                                                      BaseDialog::ButtonType::Ok, &RentalPlayer::CallBackDialogCommon,
                                                      true, {}, false, platform::TextAlign::Top);
    m_connect = false;
    return true;
  }
  if (!Accept(message, Command::GetUserGuildCupHelperSetting)) return false;
  const auto reply = message.As<Network::MessageGetUserGuildCupHelperSetting>();
  m_guildManualMode = reply->mManualMode;
  m_guildHelperUserIds = {reply->mCupHelperUserId1, reply->mCupHelperUserId2, reply->mCupHelperUserId3,
                          reply->mCupHelperUserId4, reply->mCupHelperUserId5};
  // As with the friends, a reply without a list leaves the helpers of an earlier load in place.
  if (reply->mHelpers) {
    std::ranges::stable_sort(*reply->mHelpers, GuildHelperPlayedAtSort);
    m_guildHelpers = reply->mHelpers;
  }
  m_guild = reply->mGuild;
  m_connect = false;
  return true;
}

bool Messanger::OnSaveUserGuildCupHelperSetting(Message& message) {
  if (!Accept(message, Command::SaveUserGuildCupHelperSetting)) return false;
  // The new setting comes from what was sent, not from the reply, so no further load is needed to
  // show it.
  m_guildManualMode = m_manual_mode;
  m_guildHelperUserIds = m_helper_user_ids;
  m_connect = false;
  return true;
}

bool Messanger::OnGetUserTeam(Message& message) {
  m_statusCode = message.mStatusCode;
  // Accept is not used here because the two failures part: an answer to another command just ends
  // the wait, while a failed load of the team also sets up its own error handling.
  if (message.mCommand != Command::GetUserTeam) {
    m_connect = false;
    return false;
  }
  if (!message.mIsSuccess) {
    m_connect = false;
    // These statuses leave the club nothing to show.
    message.OnErrorDialog([](Message&, StatusCode status) {
      if (status == StatusCode::UNKNOWN_ERROR || status == StatusCode::USER_NOT_FOUND ||
          status == StatusCode::USER_CLUB_NOT_FOUND)
        GameStateManager::GotoTitle(false, false);
      return false;
    });
    return false;
  }
  const auto reply = message.As<Network::MessageGetUserTeam>();
  // The footballers and the teams are stored whether or not a TeamManager exists; only the refresh
  // of the edited team below depends on one.
  GameStateManager::mOwnedFootballerData.mValue(reply->mUserFootballers);
  GameStateManager::UpdateTeamData(reply->mUserTeams);
  if (TeamManager::IsExistInstance()) {
    const auto& edit = TeamManager::GetInstance()->mEditTeam;
    if (edit) {
      // Reload comes before the two entry fields are set, so it cannot overwrite what the reply
      // brought.
      edit->Reload();
      edit->mEntryCupType = reply->mCupType;
      edit->mEntryScheduleValue = reply->mTargetScheduleValue;
      TeamManager::Footballers footballers;
      // The reply holds the footballers by id, while AddPlayerReserves takes them as a plain list,
      // so the ids are left behind.
      for (const auto& [id, footballer] : reply->mUserFootballers) footballers.push_back(footballer);
      TeamManager::GetInstance()->AddPlayerReserves(footballers);
    }
  }
  m_connect = false;
  return true;
}

}  // namespace RentalPlayerSetting

// A retry dialog keeps the helpers' request waiting, and the screen with it, until the resend is answered; an error
// that leaves the screen ends the wait, as no reply will come.
HOOK(GameHooks::OnErrorLeavesScreen) { RentalPlayerSetting::Messanger::AbandonLast(); }
