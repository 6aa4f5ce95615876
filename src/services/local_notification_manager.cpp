#include "services/local_notification_manager.h"

#include "core/not_built.h"

void LocalNotificationManager::registAll(const std::shared_ptr<UserData>&) { NotBuilt("local notifications"); }

void LocalNotificationManager::cancelAll(const std::shared_ptr<UserData>&) { NotBuilt("local notifications"); }
