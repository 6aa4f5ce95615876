#include "social/trade.h"

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "social/other_user_util.h"
#include "ui/dialog_manager.h"

namespace {

// A club must have played on as many days as for presents.
bool HasPlayedEnough(int total_login_day, bool show_dialog, const char* shortage_key) {
  const int limit = GameConstantDataManager::Get("PRESENT_LIMIT_LOGIN_DAY")->intValue;
  if (total_login_day >= limit) return true;
  if (show_dialog) {
    DialogManager::GetInstance()->CallAppliDialogBase(
        Utility::StringFormat(TextDataManager::Change(shortage_key), limit), BaseDialog::ButtonType::Ok, nullptr);
  }
  return false;
}

}  // namespace

bool TradeUtil::CheckMyTotalLoginDay(bool show_dialog) {
  const auto& user = GameStateManager::mUserData.mValue();
  return HasPlayedEnough(user ? user->total_login_day : 0, show_dialog, "MSG_FRIENDSHIP_D_PLAYERPLAYTIMESHORTAGE01");
}

bool TradeUtil::CheckTotalLoginDay(const std::shared_ptr<OtherUser>& other_user, bool show_dialog) {
  if (!other_user) return false;
  return HasPlayedEnough(other_user->total_login_day, show_dialog, "MSG_FRIENDSHIP_D_TARGETPLAYERPLAYTIMESHORTAGE01");
}

bool TradeUtil::IsCanTrade(const std::shared_ptr<OtherUser>& other_user) {
  using FriendList::OtherUserUtil;
  return OtherUserUtil::IsSamePublisher(other_user) && OtherUserUtil::IsSameDivision(other_user) &&
         !OtherUserUtil::IsTrading(other_user) && CheckTotalLoginDay(other_user, false);
}
