#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock_watch.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

struct ExchangeMedalData;
class ButtonItem;
class CampaignTelopScroll;

// The base of every dialog that sells or exchanges things in a sideways row of item buttons: it keeps the pool of
// buttons, fits the row to the laid-out grid, hides buttons far outside the view, fades those near its edges and shows
// the page arrows. A derived dialog fills the row and steps these each frame.
class ShopBase : public Dialog {
 public:
  MEMBER_ENUM(Result, CLOSE, KIND);

  static constexpr float DISABLE_WIDTH_SIZE = 100;
  static constexpr float ALPHA_WIDTH_SIZE = 100;
  static constexpr float ARROW_DISABLE_WIDTH_SIZE = 0.1f;

  virtual void Init();
  void OnStart() override;
  void Finish(int result) override;
  virtual void ExitProc() {}

  // A free, non-advert button under the list's content, with its inner part hidden until the layout is done.
  Ref<ButtonItem> AddObjectItem();
  void AllHideObject();
  void sizeSet();
  // Makes a row's content as wide as its buttons in use, which stays so while far ones are switched off.
  static void FitRowContent(const Ref<Node>& content, int count);
  void setGridLayoutGroup(bool flg);
  void panelAlphaProc();
  void arrowProc();
  void OnButtonClickClose();
  void OnButtonClickLock(const std::string& key);
  // The medal exchange answers its offers here.
  virtual void OnButtonClickMedal(const std::shared_ptr<const ExchangeMedalData>& /*offer*/) {}
  void Exit();
  // No window stands over the list (the shop's own window aside) and no tap's work or request is under way: the list
  // may be asked again.
  bool IsListAtRest() const;
  // While the list is at rest: a listed offer's countdown has run out, or the day has turned since the list was opened
  // or last asked again (the daily and monthly quotas start again). It says so once for each turn.
  bool IsListOutOfDate();
  // The yes-or-no question about one offer of the list, opened over it: while it is open it follows the offer's time
  // (FollowOfferQuestion, each frame), and once that is over it closes as a No and says "This offer has ended.", as the
  // offer's count window does.
  void AskAboutOffer(Ref<Node> question, int time_zone_type, std::string end_at);
  void FollowOfferQuestion();

  ClockWatch m_clock;
  Ref<Node> m_offerQuestion;
  int m_offerQuestionZone = 0;
  std::string m_offerQuestionEnd;
  bool m_offerEndToTell = false;
  bool mIsDialog = false;
  int m_result = static_cast<int>(Result::KIND);
  bool m_scrollInit = false;
  std::vector<Ref<ButtonItem>> m_buttonItemList;

 protected:
  // The content offset, and the view's width.
  float ContentX() const;
  float ViewWidth() const;

  Ref<Node> eItemTemplate;
  Ref<Node> ePageArrowL, ePageArrowR;
  Ref<CampaignTelopScroll> eCampaignTelopScroll;
  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> eScrollRectTransform;
  Ref<platform::GridLayout> eGridLayoutGroup;
  Ref<platform::Text> eTitleText;
  Ref<Node> eButtonClose;
  Ref<Node> eCanvasItemTransform;

  COMPONENT(ShopBase, FIELDS(eItemTemplate, eScrollRect),
            OPTIONAL(ePageArrowL, ePageArrowR, eCampaignTelopScroll, eScrollRectTransform, eGridLayoutGroup, eTitleText,
                     eButtonClose, eCanvasItemTransform),
            HANDLERS(OnButtonClickClose))
};
