#pragma once

#include "platform/scene/component.h"

// The window that presents a club.
class ClubInformation : public platform::Component {
 public:
  static Ref<ClubInformation> CreateInstance();
  static bool IsInstance();
  void SetActive(bool active) { node()->SetActive(active); }
  void SetMyClubInfo();

  static void Close();
};
