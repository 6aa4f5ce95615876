#pragma once

#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

class WindowNewsPanel;
struct UserNotice;
namespace Network {
class Message;
}
namespace platform {
class ScrollView;
}

// The club's own notices, a page at a time. It finishes with 0 when closed, and with 1 after a jump to a screen.
class NewsDialog : public Dialog {
 public:
  enum class State { Invalid, Init, NetWait, Wait };

  static constexpr int NEWS_MAX_NUM = 30;
  static constexpr int INIT_PAGE_NUM = 1;

  void SetInit();
  void OnButtonClickLeft();
  void OnButtonClickRight();
  void OnCloseButton();
  void OnNewsButton();
  // Marks it as read, then goes to its screen.
  void SendSaveUserNotices(std::shared_ptr<UserNotice> notice);

  void OnWake() override;
  void OnStep() override;

 private:
  void RequestPage();
  bool CallbackMessage(Network::Message& message);
  void HidePanels();
  Ref<WindowNewsPanel> TakePanel();
  void ShowPage();
  void GotoScene();
  void ShowNoticeDialog(const char* text_key);
  void DropUrlTable();

  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> eContent, eScrollbar, ePanelTemplate, ePageArrowL, ePageArrowR, eEmpty;
  Ref<platform::Text> ePageNumber01, ePageNumber02;

  int mNewsMaxNum = NEWS_MAX_NUM;  // On a page.
  int mNewsOffset = 0;
  int mNewsMax = 0;  // On all pages.
  std::vector<std::shared_ptr<UserNotice>> mUserNotices;
  std::shared_ptr<UserNotice> mUserNotice;
  bool mLoadDataManager = false;
  std::vector<Ref<WindowNewsPanel>> mPanelList;
  State mState = State::Invalid;

  COMPONENT(NewsDialog,
            FIELDS(eScrollRect, eContent, eScrollbar, ePanelTemplate, ePageArrowL, ePageArrowR, eEmpty, ePageNumber01,
                   ePageNumber02),
            HANDLERS(OnButtonClickLeft, OnButtonClickRight, OnCloseButton, OnNewsButton))
};
