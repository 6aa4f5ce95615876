#pragma once

#include <string>
#include <string_view>

#include "platform/ui/page_view.h"
#include "ui/dialog.h"

class AnimationControler;

ENUM(WebViewDialogButtonType, SystemNotSet = -1, Close, UpClose, Kind);

// Shows a web page, whose links in the game's own scheme lead to its screens. See DialogManager::CallWebViewDialog.
class WebViewDialog : public Dialog {
 public:
  MEMBER_ENUM(Result, Close, Up, CloseSceneChange, Kind);
  using ButtonType = WebViewDialogButtonType;
  enum class Status { None, In, Normal, Out };

  // These two throw on a dialog that is active.
  void SetParam(const std::string& title, const std::string& btn_text, ButtonType buttonType, bool isSecretary,
                bool is_news);
  void Open(const std::string& url);
  void SetButtonType(ButtonType type);
  void UpdateButtonType();
  // The opener hears of it when the dialog has slid out.
  void SetResult(Result result);
  bool IsOpen() const;
  void Close(bool visibility);
  Ref<Node> GetButton(Result result) const;
  void TriggerOpenURL(const std::string& host);
  // Whether a page's in-app link to this path takes the player anywhere: one of the game's link destinations.
  static bool FollowsLink(std::string_view path);

  // Where a page laid over a dialog of size `frame` (in units of the 1334 x 750 reference screen) stands on a screen
  // of `screen` pixels: `low` and `high` are the page's lower-left and upper-right corners less the dialog's.
  static platform::PageView::Margins ScreenMargins(Vec2 screen, Vec2 frame, Vec2 low, Vec2 high);

  void OnButtonClickClose();
  void OnButtonClickUp();
  void CloseSceneChangeFromScheme();

  void OnStart() override;
  void OnStep() override;

 private:
  void RequireInactive() const;
  void PlaceWebView();

  Ref<Node> eButtonClose, eButtonUp, eSecretary, e_TitlePouup;
  Ref<platform::PageView> eWebView, eSecretaryWebView, e_NewsWebView;
  Ref<platform::Text> eTitleText, eBtnText;

  Ref<platform::PageView> mWebView;
  Ref<AnimationControler> m_AnimCtrl;
  Status state = Status::None;
  ButtonType mButtonType = ButtonType::SystemNotSet;
  Result mResult = Result::Close;
  std::string mUrl;

  COMPONENT(WebViewDialog,
            FIELDS(eButtonClose, eButtonUp, eSecretary, e_TitlePouup, eWebView, eSecretaryWebView, e_NewsWebView,
                   eTitleText, eBtnText),
            HANDLERS(OnButtonClickClose, OnButtonClickUp, TriggerOpenURL))
};
