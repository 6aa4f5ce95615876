/*
 * Declares the panel that shows one notice and the test for a notice's kind. SetParam fills the
 * panel, SetDialog names the dialog that a tap goes to, and TitleOf needs no panel.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class NewsDialog;
struct UserNotice;

// The kinds are the names of game constants, without their "NOTICE_TYPE_".
bool IsNoticeOfKind(const UserNotice& notice, std::initializer_list<std::string_view> kinds);

// One notice in the news dialog.
class WindowNewsPanel : public platform::Component {
 public:
  // Cast straight from a notice's cup_type, so the order fixes the numbers: CUP_SCHEDULES is 1 and
  // NONE is 4.
  enum class CupType {
    INVALID,
    CUP_SCHEDULES,
    REGULATION_CUP_SCHEDULES,
    CHALLENGE_CUP_SCHEDULE,
    NONE,
    BEGINNER_CUP_SCHEDULES
  };

  static std::string TitleOf(const UserNotice& notice);

  void SetParam(std::shared_ptr<UserNotice> notice);
  const std::shared_ptr<UserNotice>& GetParam() const { return mUserNotice; }
  // Until this is called a tap does nothing.
  void SetDialog(const Ref<NewsDialog>& dialog);
  void OnButtonClick();

  bool mIsUse = false;
  Ref<Node> eNewObject;

 private:
  static bool getCupName(const UserNotice& notice, std::string& cup, std::string& phase);

  Ref<NewsDialog> mNewsDialog;
  std::shared_ptr<UserNotice> mUserNotice;
  Ref<platform::Text> eTextClub, eTextTime;

  COMPONENT(WindowNewsPanel, FIELDS(eNewObject, eTextClub, eTextTime), HANDLERS(OnButtonClick))
};
