#pragma once

#include <memory>

struct UserData;

class LocalNotificationManager {
 public:
  void registAll(const std::shared_ptr<UserData>& user);
  void cancelAll(const std::shared_ptr<UserData>& user);
};
