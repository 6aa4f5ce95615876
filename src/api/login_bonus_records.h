// The bonus blocks of the log-in and sign-up replies. A reader gives null for a block that is absent or malformed,
// which never fails the reply.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/base/fields.h"

namespace platform {
class Json;
}

// Adds no field of its own to AwardItem, so everything it holds is declared there.
struct LoginItem : AwardItem {
  RECORD(LoginItem)
};

// One day of the bonus, with the items that day gives.
struct LoginBonusDaily {
  int login_day = 0;  // From 1.
  std::vector<LoginItem> login_bonus_items;

  RECORD(LoginBonusDaily, FIELDS(login_day, login_bonus_items))
};

struct LoginBonuses {
  // The plain bool has no third state, so a caller cannot tell a missing flag from a false one.
  static bool GetTodayFirstPlay(const platform::Json& reply);
  static std::shared_ptr<LoginBonuses> GetJsonLoginBonuses(const platform::Json& reply);

  std::vector<LoginBonusDaily> login_bonus_five_days;
  int get_login_bonus_day = 0;

  RECORD(LoginBonuses, FIELDS(login_bonus_five_days, get_login_bonus_day))
};

struct LoginBonusSpecial {
  void AfterSetup();

  std::string name;
  int login_day = 0;
  int next_day = 0;
  int feature_bonus_day = 0;
  // The outer list is the days and the inner one the items of that day. Day n stands at index n -
  // 1, so day 3 is login_items_all_days[2], and a day of 0, the default of login_day, has no
  // entry.
  std::vector<std::vector<LoginItem>> login_items_all_days;  // Day 1 first.
  std::string start_at;
  std::string end_at;
  std::string background_color_code;
  std::string character_assetbundle;
  std::string character_image;
  std::string campaign_assetbundle;
  std::string campaign_image;
  std::string description;

  RECORD(LoginBonusSpecial, FIELDS(name, login_day, next_day, feature_bonus_day, login_items_all_days, start_at, end_at,
                                   background_color_code, character_assetbundle, character_image, campaign_assetbundle,
                                   campaign_image, description))
};

// Unlike LoginBonuses it has no RECORD, so its reader has to fill the list itself.
struct LoginSpecials {
  static std::shared_ptr<LoginSpecials> GetJsonLoginSpecials(const platform::Json& reply);

  std::vector<LoginBonusSpecial> login_specials;
};

struct LoginComebacks {
  static std::shared_ptr<LoginComebacks> GetJsonLoginComebacks(const platform::Json& reply);

  int present_reason_id = 0;
  std::vector<LoginItem> login_comeback_items;

  RECORD(LoginComebacks, FIELDS(present_reason_id, login_comeback_items))
};

struct LoginBonusContinue {
  int continue_day = 0;
  std::vector<LoginItem> login_continue_items;

  RECORD(LoginBonusContinue, FIELDS(continue_day, login_continue_items))
};

struct LoginContinues {
  static std::shared_ptr<LoginContinues> GetJsonLoginContinues(const platform::Json& reply);

  std::vector<LoginBonusContinue> login_continues;
};

struct LoginBonusAll {
  bool IsTodayFirstPlay() const { return mTodayFirstPlay; }

  bool mTodayFirstPlay = false;
  // Each block starts as an empty object, not null, so a look at it before a reply finds empty
  // lists and zero days. The readers can return null, and assigning such a result replaces the
  // empty object, so check the pointer after that.
  std::shared_ptr<LoginBonuses> mNormal = std::make_shared<LoginBonuses>();
  std::shared_ptr<LoginSpecials> mSpecial = std::make_shared<LoginSpecials>();
  std::shared_ptr<LoginComebacks> mComeback = std::make_shared<LoginComebacks>();
  std::shared_ptr<LoginContinues> mContinue = std::make_shared<LoginContinues>();
};
