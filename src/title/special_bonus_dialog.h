#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"

#include "api/login_bonus_records.h"
#include "ui/dialog.h"
#include "ui/dialogs/award_view.h"

class LeagueItemFrame;

namespace Login {

// One day of a special login bonus: its number, its first reward, and whether it has been received.
class DaySpecialBonusItem : public AwardView {
 public:
  // False, and hidden, for a day without rewards.
  bool initUI(const std::vector<LoginItem>& login_item_list, int bonus_day, int days_left_bonus, bool is_enable_button,
              bool is_done, bool is_done_next, bool is_disp_link);
  void OnClickButtonBonusItem();
  void SetEnabledCheck(bool enabled);
  void ResetPosition() { node()->SetLocalPosition(Vec3(0)); }
  // The stamp of a day that is received now.
  Task FadeInUnlockItem(float seconds);
  Task FadeOutDayLight(float seconds, int times);
  // The link to the next day slides in; the light sweeps over the bubble as it lights up.
  Task MoveUnlockBubbleLink(float seconds);
  Task MoveLight(float seconds);
  Vec3 GetBonusItemPosition() const {
    return (e_bonusItemUnlockedImage ? e_bonusItemUnlockedImage : node())->Position();
  }
  int bonus_day() const { return m_bonusDay; }
  int days_left() const { return m_daysLeftBonus; }
  bool is_done() const { return e_checkImage && e_checkImage->active(); }
  // The details of one reward: a footballer's profile, or an item's card.
  static void ShowReward(const AwardItem& reward, const std::shared_ptr<AwardSubInfo>& caption) {
    IsFootballer(reward) ? OpenProfile(reward, caption) : OpenItem(reward, caption);
  }
  static bool IsFootballer(const AwardItem& reward);

  Ref<platform::Text> e_dayText, e_itemCntText;
  Ref<Node> e_dayBubbleLinkObj, e_dayBubbleLockedImage, e_dayBubbleUnlockedImage, e_dayBubbleLockedLightImage,
      e_checkImage, e_bonusItemLockedImage, e_bonusItemUnlockedImage;
  Ref<platform::Button> e_button;
  Ref<LeagueItemFrame> e_awardIcon;
  Ref<Node> e_dayBubbleLinkUnlockedImage, e_light, e_lightRect;

 private:
  void SetFaceImage(const std::shared_ptr<platform::Texture>&) override {}

  std::vector<LoginItem> m_loginBonusList;
  int m_bonusDay = 0;
  int m_daysLeftBonus = 0;
  std::optional<float> m_linkRestX;

  COMPONENT(DaySpecialBonusItem,
            FIELDS(e_dayText, e_itemCntText, e_checkImage, e_bonusItemLockedImage, e_bonusItemUnlockedImage,
                   e_awardIcon),
            OPTIONAL(e_dayBubbleLinkObj, e_dayBubbleLockedImage, e_dayBubbleUnlockedImage, e_dayBubbleLockedLightImage,
                     e_button, e_dayBubbleLinkUnlockedImage, e_light, e_lightRect),
            HANDLERS(OnClickButtonBonusItem))
};

// A campaign of login days: every day's reward in a row with today in the middle, today's reward and tomorrow's
// announced by the secretary, and the featured reward still to come. It sends nothing: the log-in gave today's.
class SpecialBonusDialog : public Dialog {
 public:
  enum class Result { NONE = -1, CLOSE, KIND };
  enum class STATE { IDLE, RECEIVE_BONUS, NUM };
  static constexpr int SIDE_SCROLL_EMPTY_ITEM_NUM = 3;
  static constexpr int FEATURE_PARTICLE_NUM = 10;
  static constexpr float DISPLAY_SCROLL_ARROW_MARGIN_X = 5.0f;

  void Init(const LoginBonusSpecial& bonus);
  void Enter() override;
  void OnStart() override;
  void OnStep() override;

  void OnClickButtonClose();
  void OnClickButtonOk();
  void OnClickButtonScreen() { OnClickButtonOk(); }
  void OnClickButtonFeatureBonusItem();

  STATE state() const { return m_state; }
  const std::vector<Ref<DaySpecialBonusItem>>& days() const { return m_dayBonusList; }
  // The day whose reward stands out, and the days left to it; none when the campaign names none.
  static std::optional<int> FeaturedDay(const LoginBonusSpecial& bonus);
  static bool isFootballerAward(const AwardItem& award);

 private:
  bool hasNextBonus() const { return m_bonus.next_day > 0; }
  const std::vector<LoginItem>* getItemList(int day) const;
  const LoginItem* getItem(int day) const;
  // Never without a day table.
  bool isReceivedAllBonuses() const {
    return !m_bonus.login_items_all_days.empty() && m_bonus.login_day >= std::ssize(m_bonus.login_items_all_days);
  }
  void BuildRow();
  void CentreToday();
  void ShowFeature();
  void ShowSpeaker();
  Task Present();
  Task Announce(const LoginItem* item, const char* footballer_key, const char* item_key, bool tomorrow);
  void close();
  void setResult(Result result);
  void UpdateScrollArrows();
  void StartSparkles();
  Task Sparkle(Ref<Node> sparkle);
  Task MoveLockedLight(Ref<DaySpecialBonusItem> from, Ref<DaySpecialBonusItem> to);

  Ref<platform::Image> e_dialogBackgroundImage;
  Ref<platform::Text> e_nameText, e_descriptionText, e_periodText;
  Ref<platform::RawImage> e_campaignImage;
  Ref<platform::ScrollView> e_scrollRect;
  Ref<Node> e_scrollContent, e_emptyItemBase;
  Ref<DaySpecialBonusItem> e_daySpecialBonusItemBase;
  Ref<Node> e_bonusItemCheckImage;
  Ref<Node> e_featureBonusObj;
  Ref<platform::Text> e_featureBonusText, e_featureItemCntText;
  Ref<LeagueItemFrame> e_featureAwardIcon;
  Ref<Node> e_finishedBonusObj;
  Ref<platform::Text> e_finishedBonusText;
  Ref<platform::Image> e_secretaryScreenMask;
  Ref<Node> e_secretaryScreenMaskObj, e_secretaryPanel, e_secretaryImageObj, e_characterImageObj;
  Ref<platform::RawImage> e_characterImage;
  Ref<platform::Text> e_SecretaryText;
  Ref<Node> e_bonusReceiveObj, e_todayBonusItem, e_nextBonusItem;
  Ref<Node> e_okButton, e_screenButton, e_closeButton;
  Ref<Node> e_scrollLeftImage, e_scrollRightImage;
  Ref<Node> e_bonusItemLockedLightRect, e_bonusItemLockedLight, e_bonusItemLockedLightImage;
  Ref<Node> e_featureLightParticle, e_featureLightParticleImageBase;

  LoginBonusSpecial m_bonus;
  Result m_result = Result::NONE;
  STATE m_state = STATE::IDLE;
  bool m_isForceClose = true;
  bool m_finished = false;
  std::function<void()> m_callbackNext;
  std::vector<Ref<DaySpecialBonusItem>> m_dayBonusList;
  std::optional<LoginItem> m_featureItem;
  int m_daysLeftFeatureBonus = 0;
  bool m_isFinishTodayBonus = false, m_isFinishTomorrowBonus = false;
  // While the presentation runs, an exception anywhere closes the dialog rather than leaving it stuck.
  std::unique_ptr<platform::LogListener> m_logWatch;
  std::string m_messageOnClose;

  COMPONENT(SpecialBonusDialog,
            FIELDS(e_dialogBackgroundImage, e_nameText, e_descriptionText, e_periodText, e_campaignImage, e_scrollRect,
                   e_scrollContent, e_emptyItemBase, e_daySpecialBonusItemBase, e_bonusItemCheckImage,
                   e_featureBonusObj, e_featureBonusText, e_featureItemCntText, e_featureAwardIcon, e_finishedBonusObj,
                   e_finishedBonusText, e_secretaryScreenMaskObj, e_secretaryPanel, e_secretaryImageObj,
                   e_characterImageObj, e_characterImage, e_SecretaryText, e_bonusReceiveObj, e_todayBonusItem,
                   e_nextBonusItem, e_okButton, e_screenButton, e_closeButton),
            OPTIONAL(e_secretaryScreenMask, e_scrollLeftImage, e_scrollRightImage, e_bonusItemLockedLightRect,
                     e_bonusItemLockedLight, e_bonusItemLockedLightImage, e_featureLightParticle,
                     e_featureLightParticleImageBase),
            HANDLERS(OnClickButtonClose, OnClickButtonOk, OnClickButtonScreen, OnClickButtonFeatureBonusItem))
};

}  // namespace Login
