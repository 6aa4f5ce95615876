/*
 * Decides whether clubs may trade, words the notices about their trades, and builds the footballer
 * records that trade rows display. Limits and type numbers are looked up by name in the game
 * constants, so the rules follow the master data. The three ways to create a footballer record
 * meet in the one that takes a target type and value. The state kept between calls is one shared
 * texture, which is null until LoadLanguageTexture finds it and again after Clear.
 */
#include "social/trade.h"

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/user_box.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "social/other_user_util.h"
#include "social/trade_records.h"
#include "ui/dialog_manager.h"

namespace {

// A club must have played on as many days as for presents.
bool HasPlayedEnough(int total_login_day, bool show_dialog, const char* shortage_key) {
  const int limit = GameConstantDataManager::Get("PRESENT_LIMIT_LOGIN_DAY")->intValue;
  // The limit itself is enough: with a limit of 7, a club with 7 days passes and one with 6 does
  // not.
  if (total_login_day >= limit) return true;
  if (show_dialog) {
    // The limit is passed as the format argument, so the message can name the days required.
    DialogManager::GetInstance()->CallAppliDialogBase(
        Utility::StringFormat(TextDataManager::Change(shortage_key), limit), BaseDialog::ButtonType::Ok, nullptr, true,
        {}, false, platform::TextAlign::Top);
  }
  return false;
}

}  // namespace

bool TradeUtil::CheckMyTotalLoginDay(bool show_dialog) {
  // Without user data the days count as 0, which fails any limit above 0.
  const auto& user = GameStateManager::mUserData.mValue();
  return HasPlayedEnough(user ? user->total_login_day : 0, show_dialog, "MSG_FRIENDSHIP_D_PLAYERPLAYTIMESHORTAGE01");
}

bool TradeUtil::CheckTotalLoginDay(const std::shared_ptr<OtherUser>& other_user, bool show_dialog) {
  if (!other_user) return false;
  return HasPlayedEnough(other_user->total_login_day, show_dialog, "MSG_FRIENDSHIP_D_TARGETPLAYERPLAYTIMESHORTAGE01");
}

bool TradeUtil::IsCanTrade(const std::shared_ptr<OtherUser>& other_user) {
  using FriendList::OtherUserUtil;
  // The login days are checked last and with show_dialog false, so asking about a club opens no
  // message from here.
  return OtherUserUtil::IsSamePublisher(other_user) && OtherUserUtil::IsSameDivision(other_user) &&
         !OtherUserUtil::IsTrading(other_user) && CheckTotalLoginDay(other_user, false);
}

int TradeUtil::CalcItemTotalNum(const std::vector<UserItemStack>& item_list) {
  // Adds up the counts, not the stacks: stacks of 2 and 3 give 5, and an empty list gives 0.
  int total = 0;
  for (const UserItemStack& stack : item_list) total += stack.cnt;
  return total;
}

int TradeUtil::GetTradeFootballerMax() { return GameConstantDataManager::Get("MAX_TRADE_FOOTBALLER")->intValue; }

KeptText TradeUtil::NotifyText(const TradeNotify& trade_notify) {
  struct Notice {
    const char* type;
    const char* key;
    bool names_club;
    // The same news naming the club, when the notice carries its name.
    const char* key_with_club = nullptr;
  };
  // Rows without key_with_club leave it null, and those two have names_club set, so their one text
  // takes the club name.
  static constexpr Notice kNotices[] = {
      {"TRADE_NOTIFY_TYPE_REQUEST", "MSG_TRADE_D_ANNOUNCE02", false, "MSG_TRADE_D_ANNOUNCE02_CLUB"},
      {"TRADE_NOTIFY_TYPE_RESPONSE", "MSG_TRADE_D_ANNOUNCE03", false, "MSG_TRADE_D_ANNOUNCE03_CLUB"},
      {"TRADE_NOTIFY_TYPE_CANCELED_DEAD", "MSG_TRADE_D_TRADECANCELREPORT", false, "MSG_TRADE_D_TRADECANCELREPORT_CLUB"},
      {"TRADE_NOTIFY_TYPE_COMPLETE", "MSG_TRADE_D_TRADECOMPLETION", true},
      {"TRADE_NOTIFY_TYPE_BACK_TRADE_TICKET", "MSG_TRADE_D_ANNOUNCE01", true},
  };
  for (const Notice& notice : kNotices) {
    const auto constant = GameConstantDataManager::Get(notice.type);
    // A type whose constant has no row is skipped, and the search goes on with the next one.
    if (!constant || constant->intValue != trade_notify.type) continue;
    // A request from club "A" takes the _CLUB text with "A" filled in; with an empty name it falls
    // through to the plain text, which takes no argument.
    if (notice.key_with_club && !trade_notify.target_club_name.empty())
      return KeptText::Of(notice.key_with_club, {trade_notify.target_club_name});
    return notice.names_club ? KeptText::Of(notice.key, {trade_notify.target_club_name}) : KeptText::Of(notice.key);
  }
  return {};
}

void TradeUtil::DispNotify(const std::shared_ptr<TradeNotify>& trade_notify) {
  if (!trade_notify) return;
  DialogManager::GetInstance()->CallAppliDialogBase(NotifyText(*trade_notify).Text(), BaseDialog::ButtonType::Ok,
                                                    nullptr, true, {}, false, platform::TextAlign::Top);
}

std::shared_ptr<OwnedFootballerData> TradeUtil::CreateOwnedFootballerData(
    int target_type, int target_value, int cnt, const std::shared_ptr<OtherUser>& other_user) {
  // The record belongs to the other club when one is given, otherwise to the user; without an
  // owner there is no user_id to build it with.
  const std::shared_ptr<UserData> owner =
      other_user ? other_user->GetConvertUserData() : GameStateManager::mUserData.mValue();
  if (!owner) return nullptr;
  const auto constant = [](const char* name) {
    const auto row = GameConstantDataManager::Get(name);
    return row ? row->intValue : 0;
  };
  std::shared_ptr<MaxFootballerData> max;
  int footballer_id = target_value;
  // For this type target_value is the id of a MaxFootballerData row, and the footballer's own id
  // must be read from that row.
  if (target_type == constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    max = MaxFootballerDataManager::Get(target_value);
    if (!max) return nullptr;
    footballer_id = max->pc_footballer_id;
  } else if (target_type != constant("TARGET_TYPE_PC_FOOTBALLER")) {
    return nullptr;
  }
  // Id 0 marks a record made for showing; TradeConditionPanel tests for it to choose the kind of
  // profile.
  auto footballer = std::make_shared<OwnedFootballerData>(0, owner->user_id, OwnedFootballerType::Pc, footballer_id);
  // Another club comes first: its footballer gets LEVEL_1 whatever cnt says, even for a max
  // target. For the user's own plain footballer cnt is the level, so a cnt of 30 gives level 30.
  if (other_user) {
    footballer->level = OwnedFootballerData::LEVEL_1;
    footballer->SetupOtherTeam(0);
  } else if (max) {
    footballer->SetupMaxFootballer(max);
  } else {
    footballer->level = cnt;
    footballer->SetupMyTeam(0);
  }
  return footballer;
}

std::shared_ptr<OwnedFootballerData> TradeUtil::CreateOwnedFootballerData(
    const std::shared_ptr<UserBox>& user_box, const std::shared_ptr<OtherUser>& other_user) {
  return user_box ? CreateOwnedFootballerData(user_box->target_type, user_box->target_value, user_box->cnt, other_user)
                  : nullptr;
}

std::shared_ptr<OwnedFootballerData> TradeUtil::CreateOwnedFootballerData(
    const UserBoxTradeFootballer& trade_box, const std::shared_ptr<OtherUser>& other_user) {
  return CreateOwnedFootballerData(trade_box.target_type, trade_box.target_value, trade_box.cnt, other_user);
}

void TradeUtil::LoadLanguageTexture() {
  // Dropping the old texture first means that a missing loader, file or bundle leaves null and not
  // the picture of an earlier load.
  Clear();
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  if (!loader || !AssetBundleLoader::IsExistFile(LANGUAGE_ASSET_BUNDLE_NAME)) return;
  if (const auto bundle = loader->LoadAssetBundleFromLocal(LANGUAGE_ASSET_BUNDLE_NAME))
    s_itemSelectedTexture = bundle->LoadTexture(ITEM_SELECTED_TEXTURE_NAME);
  // The bundle is released once the texture has been taken from it; s_itemSelectedTexture holds
  // its own reference.
  loader->UnLoadAssetBundle();
}

// Gives up this class's reference alone; a caller still holding the pointer from
// GetItemSelectedTexture keeps the texture alive.
void TradeUtil::Clear() { s_itemSelectedTexture = nullptr; }

std::shared_ptr<platform::Texture> TradeUtil::GetItemSelectedTexture() { return s_itemSelectedTexture; }
