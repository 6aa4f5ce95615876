#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "core/item_stack.h"
#include "core/reply_records.h"

namespace Network {

class MessageGetDailyTraining : public Message {
 public:
  explicit MessageGetDailyTraining(Callback callback, std::vector<std::string> version_list = {})
      : Message(Command::GetDailyTraining, std::move(callback), nullptr, std::move(version_list)) {}

  int mDailyTrainingGameType = 0;
  int mDailyTotalPoint = 0;
  int mDailyMaxPoint = 0;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "daily_training_game_type", mDailyTrainingGameType) &&
           GetData(data, "daily_total_point", mDailyTotalPoint) && GetData(data, "daily_max_point", mDailyMaxPoint);
  }
};

class MessageGetAbroadTraining : public Message {
 public:
  explicit MessageGetAbroadTraining(Callback callback, std::vector<std::string> version_list = {})
      : Message(Command::GetAbroadTraining, std::move(callback), nullptr, std::move(version_list)) {}

  std::vector<std::shared_ptr<UserAbroad>> mUserAbroads;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;  // The study-abroad tickets.

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "user_abroads", mUserAbroads) && GetListData(data, "user_item_stacks", mUserItemStacks);
  }
};

}  // namespace Network
