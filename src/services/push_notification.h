#pragma once

// The push facade. This platform has nothing to do for any of it.
class PushNotification {
 public:
  static void Start() {}
  static void ResetPushBadge() {}
};
