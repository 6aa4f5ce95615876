// The pages of the lottery scene and the buttons of its list.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/gacha_prizes.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "platform/ui/pointer.h"
#include "scout/gacha_records.h"
#include "scout/scout_base.h"
#include "scout/scout_box.h"

class ScoutScene;
class ScoutScroller;
class SNSPostTrigger;
struct OwnedFootballerData;
namespace PlayerAvatar {
class AvatarController;
}
class DynamicScrollList;
class LockButton;
class LockToggle;
class LabelToggle;
struct GachaUnitsData;
class Page;
class LockRawImage;
class RemainingTime;
class Flick;
struct GachaSchedulesData;
struct GachaStepsData;
struct ItemData;
struct OwnedFootballerData;
namespace platform {
class Animator;
class LinearLayout;
class GridLayout;
class Camera;
class CameraView;
class Toggle;
}  // namespace platform

namespace Scout {

class Footballer;
class Messanger;
class ScoutResultEleven;
class ScoutResultAddition;
class MobPlayer;
class Coach;
class Trainer;

// A button of the lottery list that follows which one stands nearest the centre of the list.
class PanelButton : public ScoutBase {
 public:
  static constexpr int INDEX_NOTHING = -2;
  static constexpr int INDEX_HISTORIES = -1;
  static constexpr const char* ANIME_IDLE = "IDLE";
  static constexpr const char* ANIME_IN = "IN";
  static constexpr const char* ANIME_OUT = "OUT";

  void SetActive(bool active) override;
  virtual void Init();
  virtual void Lock(bool enabled);
  virtual void Unlock();
  virtual void SetActiveTapIcon(bool flag);
  virtual void ClickScoutButton();
  virtual void ClickDetailButton();
  virtual void ClickHistoriesButton();
  virtual void clear();
  void OnStep() override;
  void OnLateStep() override;

  // The shared tracking, for tests and the list.
  static int CurrentIndex() { return s_currentIndex; }
  static void ResetTracking();

  Ref<ScoutScene> eScoutScene;
  Ref<platform::Image> eBaseImage;
  Ref<LockButton> eLockButton;
  Ref<platform::RawImage> eThemeImage;
  Ref<LockRawImage> eLockThemeImage;
  Ref<platform::Text> eTextScoutTitle;
  Ref<Node> eLockImage;
  Ref<Node> eEffectImage;
  Ref<platform::Animator> eEffectAnimator;
  Ref<Node> eLayoutRect;
  Ref<Node> eTapIcon;
  int m_Index = -1;

 protected:
  // The candidate step; the late step of the history button promotes the candidate.
  void CandidateStep();
  void PromoteStep();
  float Distance(const Ref<Node>& rect) const;

  bool m_lockedButton = false;
  bool m_lockedTheme = false;
  Ref<Node> m_layoutRect;
  Ref<Node> m_scrollLayoutRect;

  static inline int s_currentIndex = INDEX_NOTHING;
  static inline int s_candidateIndex = INDEX_NOTHING;
  static inline int s_fomerIndex = INDEX_NOTHING;
  static inline bool s_requestCurrent = false;
  static inline Ref<Node> s_currentLayoutRect;
  static inline Ref<Node> s_candidateLayoutRect;
  static inline Ref<Node> s_currentScrollRect;

  COMPONENT(PanelButton,
            OPTIONAL(eScoutScene, eBaseImage, eLockButton, eThemeImage, eLockThemeImage, eTextScoutTitle, eLockImage,
                     eEffectImage, eEffectAnimator, eLayoutRect, eTapIcon),
            HANDLERS(ClickScoutButton, ClickDetailButton, ClickHistoriesButton))
};

// What one lottery's button shows.
struct ScoutContentHolder {
  using Action = std::function<void(const ScoutContentHolder&)>;

  // Copies every field, the click action too.
  void ApplyContentHolder(const ScoutContentHolder& other) { *this = other; }

  int m_Index = -1;
  std::shared_ptr<GachaSchedulesData> m_ScheduleData;
  std::shared_ptr<GachaStepsData> m_StepData;
  std::shared_ptr<platform::Texture> m_Texture;
  int m_Count = 0;
  bool m_IsDayFree = false;
  int m_DayFreeIndex = 0;
  std::string m_DayFreeText;
  bool m_IsNextDayFree = false;
  Action m_OnClick;
};

// One lottery in the list, and the chosen one large beside it.
class TopButton : public PanelButton, public platform::PointerDownHandler, public platform::PointerUpHandler {
 public:
  using Action = std::function<void()>;

  void UpdateView(const ScoutContentHolder& content);
  void SetActive(bool active) override;
  void OnLateStep() override {}
  void Lock(bool enabled) override;
  void Unlock() override;
  void ClickScoutButton() override;
  void clear() override;
  void EffectIn();
  void EffectOut();
  // Each shows or hides its badge and remembers that, for Unlock.
  void setEnableNoticeBadge();
  void setDisableNoticeBadge();
  void setEnableDayFreeBadge();
  void setDisableDayFreeBadge();
  // Whether the highlight was last told to come in.
  bool IsEffectIn() const { return m_effectIn; }
  void SetEvent(Action on_pointer_down, Action on_pointer_up);
  void SetScale(Vec3 scale);
  const ScoutContentHolder& Content() const { return m_content; }

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

  Ref<Node> eObjectNotice;
  Ref<platform::Text> eTextNotice;
  Ref<Node> eObjectNumber;
  Ref<platform::Text> eTextNumber;
  std::vector<Ref<Node>> eObjectCost;
  std::vector<Ref<platform::RawImage>> eImageCostIcon;
  std::vector<Ref<platform::Text>> eTextCostValue;
  Ref<platform::Text> eTextCostOr;
  Ref<Node> eObjectDayFree;
  Ref<platform::Text> eTextDayFree;
  Ref<Node> e_ScaleTransform;
  Color e_PressedColor{0.75f, 0.75f, 0.75f, 1};

 private:
  ScoutContentHolder m_content;
  bool m_noticeBadge = false;
  bool m_numberBadge = false;
  bool m_lockButton = false;
  bool m_lockThemeImage = false;
  bool m_dayFreeBadge = false;
  bool m_effectIn = false;
  Action m_onPointerDown;
  Action m_onPointerUp;
  ScoutContentHolder::Action m_onClick;

  COMPONENT(TopButton, FIELDS(e_PressedColor),
            OPTIONAL(eObjectNotice, eTextNotice, eObjectNumber, eTextNumber, eObjectCost, eImageCostIcon,
                     eTextCostValue, eTextCostOr, eObjectDayFree, eTextDayFree, e_ScaleTransform))
};

// The button that leads to the draw history; it lights up while it is the panel button nearest the centre.
class HistoryButton : public PanelButton {
 public:
  using PanelButton::Init;
  // Sets the button up with its picture; the width of its layout rectangle with a picture, else 0.
  float Init(std::shared_ptr<platform::Texture> texture);
  void clear() override;
  void OnEnable() override;

  Ref<platform::Text> eTextExplanation;

  COMPONENT(HistoryButton, OPTIONAL(eTextExplanation))
};

// The list of running lotteries: the row at the centre of the list is the chosen one, shown large beside it.
class ScoutTop : public ScoutBase {
 public:
  static constexpr int HISTORY_ID = -1;
  static constexpr int NOT_GACHA_ID = -2;
  static constexpr float REMAINING_TIME_UPDATE_INTERVAL = 1.0f;

  // One entry of the line of what the club holds of what the chosen lottery costs.
  struct UserItemInfo {
    Ref<Node> e_RootObject;
    Ref<platform::RawImage> e_Image;
    Ref<platform::Text> e_Text;

    RECORD(UserItemInfo, FIELDS(e_RootObject, e_Image, e_Text))
  };

  static void SetJumpGachaId(int id);
  static void ApplyScroll() { s_jumpGacha = true; }

  void SetActive(bool active) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { clear(); }
  void OnStep() override;
  void AllButtonDisable();
  void AllButtonEnable();
  void Refresh();
  // The list made again for the game's clock as it is now, at the lottery in the middle: the free scouts' labels and
  // counts of a new day, or of a free window that opened or closed. Its free windows' bounds go to the scene's watch.
  void FollowClock();
  virtual void ClickDetailButton(int kind);
  void ClickScoutButton(int kind);
  void OnClickGoButton();
  void OnClickDetailButton();
  void ClickHistoriesButton();

  Ref<ScoutScene> eScoutScene;
  Ref<platform::Text> eTitleText;
  Ref<Node> eScoutButton;
  Ref<platform::ScrollView> eScrollArea;
  Ref<Node> eTimerRoot;
  Ref<RemainingTime> eTimerText;
  Ref<Node> e_CenterPanelParent;
  Ref<DynamicScrollList> e_ScrollList;
  Ref<ScoutScroller> e_Scroller;
  Ref<Node> e_CenterUIParentObject;
  Ref<Node> e_UpArrow;
  Ref<Node> e_DownArrow;
  std::vector<UserItemInfo> e_InfoArray;
  Ref<Node> eEmpty;
  Ref<platform::Text> eCenterDescription;
  Ref<platform::Button> eGoButton;

 private:
  void clear();
  void generate();
  Task generateNew();
  void updateCenterPanel();
  void UpdateHoldings(const GachaSchedulesData& schedule);
  Task UpdateRemainTime(std::shared_ptr<GachaSchedulesData> schedule);
  ScoutContentHolder MakeHolder(int index);
  // The row a lottery has in the list; -1 when it has none.
  int RowOf(int gacha_index) const;
  void onClickPanel(const ScoutContentHolder& holder);
  void onClickCenterPanel(const ScoutContentHolder& holder);
  void onPointerDownPanel();

  int m_selectGachaId = NOT_GACHA_ID;
  std::vector<Ref<TopButton>> m_panels;
  std::vector<ScoutContentHolder> m_holders;
  bool m_isInit = false;
  Ref<TopButton> m_centerPanel;
  int m_currentCenterIndex = -1;
  ScoutContentHolder m_centerPanelContent;
  platform::TaskHandle m_updateRemainTime;
  platform::TaskHandle m_generate;
  static inline int s_jumpGachaId = NOT_GACHA_ID;
  static inline bool s_jumpGacha = false;

  COMPONENT(ScoutTop,
            FIELDS(eScoutScene, eTitleText, eScoutButton, eScrollArea, eTimerRoot, eTimerText, e_CenterPanelParent,
                   e_ScrollList, e_Scroller, e_CenterUIParentObject, e_InfoArray),
            OPTIONAL(e_UpArrow, e_DownArrow, eEmpty, eCenterDescription, eGoButton),
            HANDLERS(OnClickGoButton, OnClickDetailButton, ClickHistoriesButton))
};

// Beside a pick-up: the footballer's flag, position, speciality, name and skills, or the item it is.
class ScoutDetailStatus : public ScoutBase {
 public:
  MEMBER_ENUM(TextSkillIndex, SKILL_1, SKILL_2, SKILL_3, MAX);

  void Init(const PickupUnits* pickup);
  void SetActive(bool active) override;
  // The name of a skill, or of the passive skill when there is no skill id; empty without its row.
  static std::string SkillName(int skill_id, int passive_skill_id);

  Ref<Node> ePlayerInfo;
  Ref<platform::RawImage> eImageNationality;
  Ref<platform::RawImage> eImagePosition;
  Ref<platform::RawImage> eImageSpeciality;
  Ref<platform::Text> eTextName;
  Ref<platform::Text> eTextSkillTitle;
  std::vector<Ref<platform::Text>> eTextSkill;
  Ref<platform::Text> eTextSetPlaySkill;
  Ref<platform::Text> eTextPassiveSkill;

 private:
  void clear();
  static void setSkillInfo(int skill_id, int passive_skill_id, const Ref<platform::Text>& line);
  static void setItemInfo(int item_id, const Ref<platform::Text>& line);

  COMPONENT(ScoutDetailStatus, OPTIONAL(ePlayerInfo, eImageNationality, eImagePosition, eImageSpeciality, eTextName,
                                        eTextSkillTitle, eTextSkill, eTextSetPlaySkill, eTextPassiveSkill))
};

// Beside a drawn footballer: flag, position, stars, level, speciality, name, total, where he went, and every skill.
class ScoutResultStatus : public ScoutBase {
 public:
  void OnEnable() override { generate(); }
  void Refresh() { generate(); }
  void SetActive(bool active) override;
  void LockTutorialSecondScoutEnd();

  Ref<ScoutScene> eScoutScene;
  Ref<platform::RawImage> eImageNationality;
  Ref<platform::RawImage> eImagePosition;
  Ref<platform::RawImage> eImageRarity;
  Ref<platform::Text> eTextLevelTitle;
  Ref<platform::Text> eTextLevel;
  Ref<platform::RawImage> eImageSpeciality;
  Ref<platform::Text> eTextName;
  Ref<platform::Text> eTextTotal;
  Ref<platform::Text> eTextPayee;
  Ref<platform::Text> eTextStatusTitle;
  Ref<platform::Text> eTextSkillTitle;
  std::vector<Ref<platform::Text>> eTextSkillLabel;
  std::vector<Ref<platform::Text>> eTextSkill;
  Ref<platform::Text> eTextSetPlaySkillLabel;
  Ref<platform::Text> eTextSetPlaySkill;
  Ref<platform::Text> eTextPassiveSkillLabel;
  Ref<platform::Text> eTextPassiveSkill;
  Ref<LockButton> eLockButtonData;

  // Where a drawn footballer went, as the page says it: a copy of one the club has says so and that he waits in the
  // present box; empty for a result that goes nowhere a footballer can.
  static std::string PayeeLine(int gacha_result);

 private:
  void clear();
  void generate();
  static void setSkill(int skill_id, int passive_skill_id, const Ref<platform::Text>& label,
                       const Ref<platform::Text>& line);

  COMPONENT(ScoutResultStatus,
            OPTIONAL(eScoutScene, eImageNationality, eImagePosition, eImageRarity, eTextLevelTitle, eTextLevel,
                     eImageSpeciality, eTextName, eTextTotal, eTextPayee, eTextStatusTitle, eTextSkillTitle,
                     eTextSkillLabel, eTextSkill, eTextSetPlaySkillLabel, eTextSetPlaySkill, eTextPassiveSkillLabel,
                     eTextPassiveSkill, eLockButtonData),
            HANDLERS(LockTutorialSecondScoutEnd))
};

// The items of a draw, each on its own card, beside the drawn item.
class ScoutResultItem : public ScoutBase {
 public:
  void OnEnable() override { generate(); }
  void Refresh() { generate(); }
  void SetActive(bool active) override;

  Ref<ScoutScene> eScoutScene;
  Ref<Node> eScrollbar;
  Ref<platform::ScrollView> eScrollArea;
  Ref<Node> eLayout;
  Ref<Node> eItemPanelObject;
  Ref<platform::Text> eTitleText;

 private:
  void clear();
  void generate();

  std::vector<Ref<ScoutBase>> m_itemPanels;

  COMPONENT(ScoutResultItem, FIELDS(eScoutScene, eLayout, eItemPanelObject),
            OPTIONAL(eScrollbar, eScrollArea, eTitleText))
};

// One lottery before its draw: its pick-ups in 3D, what a draw costs, and the draw button.
class ScoutDetail : public ScoutBase {
 public:
  MEMBER_ENUM(State, IDLE, OUT, GENERATE, IN, SCOUT, NUM);
  static constexpr float SLIDE_STEP = 2.25f;  // A frame.
  static constexpr float SLIDE_MAX = 18;
  // The view slides out to half of `SLIDE_MAX`, jumps to the far side and slides back in.
  static constexpr int CAMERA_SLIDE_CORRECT = 2;
  static constexpr float SWIPE_ANGLE_LOW = 45;
  static constexpr float SWIPE_ANGLE_HIGH = 135;
  // The stars of a featured footballer, by rarity; none for 0.
  static constexpr std::array<const char*, 8> ICON_RARITY_DETAIL = {"",          "RareStar1", "RareStar2", "RareStar3",
                                                                    "RareStar4", "RareStar5", "RareStar6", "RareStar7"};
  static constexpr const char* RARITY_PICTURE_PATH = "Scene/Scout/Sprite/";

  // One line of the price: the icon of what is paid and how much.
  struct Cost {
    Ref<platform::RawImage> image;
    Ref<platform::Text> text;

    RECORD(Cost, FIELDS(image, text))
  };

  void SetGachaId(int id);
  void UpdateDayFree();
  void Reset() { m_state = State::IDLE; }
  bool isBusy() const { return m_state != State::IDLE; }
  void BadgeUpdate();
  void SetMask(bool shown);
  void ClickScoutButton();
  void ClickNextButton();
  void ClickPrevButton();
  void ClickUseTicket();
  void ClickBoxButton();
  void ClickDataButton();
  void SetActive(bool active) override;
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override { clear(); }

  State state() const { return m_state; }
  int PickupIndex() const { return m_gachaIndex; }
  float Slide() const { return m_slide; }

  Ref<ScoutScene> eScoutScene;
  Ref<platform::RawImage> eImageBgEffect;
  Ref<platform::Text> eTextTitle;
  Ref<platform::Text> eTextDescription;
  Ref<Footballer> eFootballer;
  Ref<MobPlayer> eMobPlayer;
  Ref<Coach> eCoach;
  Ref<Trainer> eTrainer;
  Ref<Node> eStage;
  Ref<platform::RawImage> eImageItem;
  Ref<platform::Text> eTextPickup;
  Ref<Node> eRarityWindow;
  Ref<platform::RawImage> eImageRarity;
  Ref<platform::Button> eButtonLeft;
  Ref<platform::Button> eButtonRight;
  Ref<Node> eCostInfo;
  std::vector<Cost> eCost;
  Ref<Node> eCostBaseL;
  Ref<Node> eCostBaseS;
  Ref<platform::Toggle> eToggleTicket;
  Ref<platform::Text> eTextCostTicket;
  Ref<Node> eObjectNumScout;
  Ref<platform::Text> eTextNumScout;
  Ref<Node> eNoticeRetry;
  Ref<platform::Text> eTextNoticeRetry;
  Ref<Node> eNoticeLimit;
  Ref<platform::Text> eTextLimit;
  Ref<RemainingTime> eRemainingTime;
  Ref<Node> eObjectDayFree;
  Ref<platform::Text> eTextDayFree;
  Ref<platform::Button> eButtonScout;
  Ref<Node> eButtonBox;
  Ref<ScoutDetailBox> eBoxWindow;
  Ref<Node> eMaskObject;
  Ref<Node> eButtonData;
  Ref<Flick> eFlick;
  // The 3D view, and its cameras: one for each body size, so that every footballer is framed alike.
  Ref<platform::CameraView> eLayer0;
  std::vector<Ref<platform::Camera>> eLayer0Camera;
  // The captions over the view and the price beside it.
  Ref<Node> eLayer4;
  Ref<Node> eLayer5;
  // The 3D view's picture, which fades while it slides.
  Ref<platform::Graphic> eImageFootballer;
  Ref<ScoutDetailStatus> eScoutDetailStatus;
  Ref<ScoutDetailStatus> eStatus;
  Ref<Node> ePlayerLineUpInfo;
  Ref<platform::Text> eTextPlayerLineUp;
  Ref<platform::Text> eTextPlayerLineUpInfo;
  Ref<Node> eItemLineUpInfo;
  Ref<platform::Text> eTextItemLineUp;
  Ref<platform::Text> eTextItemLineUpInfo;
  Ref<platform::Text> eTextCostInfo;
  Ref<platform::Text> eTextCostOr;
  Ref<platform::Text> eTextCostDayFree;

 private:
  void clear();
  void generate(bool is_update_dayfree);
  void setCostInfo(int index, const std::shared_ptr<ItemData>& item, int cost);
  void SelectCamera();
  void TakeSwipe();
  void generate_pickup();
  void ShowPickupFigure(bool every_frame);
  void HideFigures();
  void ShowFigure();
  void DropAvatar();
  const PickupUnits* CurrentPickup() const;
  // The item a pick-up shows, after the region's substitution; null for a footballer or a missing row.
  std::shared_ptr<ItemData> PickupItem(const PickupUnits& pickup) const;

  int m_gachaId = -1;
  std::shared_ptr<GachaSchedulesData> m_schedule;
  std::shared_ptr<GachaStepsData> m_step;
  std::vector<PickupUnits> m_pickupUnits;
  std::shared_ptr<OwnedFootballerData> m_pickupPlayer;
  int m_pickupRarityID = -1;
  // The figure made for the profile window; the page destroys it with the window.
  Ref<Node> m_pickupAvatar;
  // The profile window's type: the lottery list's.
  int m_profileType = 8;
  int m_gachaIndex = 0;
  int m_gachaIndexAdd = 1;
  float m_slide = 0;
  int m_pickupScale = 1;
  State m_state = State::IDLE;
  bool m_isDayFree = false;
  int m_dayFreeIndex = 0;
  std::string m_dayFreeTimeTex;
  bool m_isInitialize = false;
  bool m_isDialog = false;
  bool m_profileActive = false;

  COMPONENT(ScoutDetail,
            OPTIONAL(eScoutScene, eImageBgEffect, eTextTitle, eTextDescription, eFootballer, eMobPlayer, eCoach,
                     eTrainer, eStage, eImageItem, eTextPickup, eRarityWindow, eImageRarity, eButtonLeft, eButtonRight,
                     eCostInfo, eCost, eCostBaseL, eCostBaseS, eToggleTicket, eTextCostTicket, eObjectNumScout,
                     eTextNumScout, eNoticeRetry, eTextNoticeRetry, eNoticeLimit, eTextLimit, eRemainingTime,
                     eObjectDayFree, eTextDayFree, eButtonScout, eButtonBox, eBoxWindow, eMaskObject, eButtonData,
                     eFlick, eLayer0, eLayer0Camera, eLayer4, eLayer5, eImageFootballer, eScoutDetailStatus, eStatus,
                     ePlayerLineUpInfo, eTextPlayerLineUp, eTextPlayerLineUpInfo, eItemLineUpInfo, eTextItemLineUp,
                     eTextItemLineUpInfo, eTextCostInfo, eTextCostOr, eTextCostDayFree),
            HANDLERS(ClickScoutButton, ClickNextButton, ClickPrevButton, ClickUseTicket, ClickBoxButton,
                     ClickDataButton))
};

// What the next draw of the same lottery costs and how often the club can pay for it, or the retries left.
class ScoutResultInfo : public ScoutBase {
 public:
  void Refresh() { generate(); }
  void OnEnable() override { generate(); }
  void SetActive(bool active) override;
  void ClickUseTicket();

  // The cost lines; empty when that way of paying does not apply.
  std::string useTicket(bool is_cost_check);
  std::string useCurrency(bool is_cost_check);

  Ref<ScoutScene> eScoutScene;
  Ref<platform::RawImage> eIconImage;
  Ref<platform::Text> eNoticeText;
  Ref<platform::Toggle> eToggleTicket;
  Ref<platform::Text> eCostTextTicket;
  Ref<platform::Text> eNoticeTextTicket;

 private:
  void clear();
  void generate();
  void WriteCostLine();

  bool m_isInitialize = false;

  COMPONENT(ScoutResultInfo,
            FIELDS(eScoutScene, eIconImage, eNoticeText, eToggleTicket, eCostTextTicket, eNoticeTextTicket),
            HANDLERS(ClickUseTicket))
};

// What the draw gave: the last result in the server's order, a footballer in the club's kit with his status or the
// drawn items, what the next draw costs, and what may be done with the draw. Its overlays are the box, the bonus and
// the list of every result.
class ScoutResult : public ScoutBase {
 public:
  // The buttons of one layout: the footballer's or the items'.
  struct ResultButton {
    Ref<platform::RawImage> buttonScout;
    Ref<Node> badgeNumScout;
    Ref<platform::Text> textNumScout;
    Ref<platform::Button> buttonOK;
    Ref<platform::Text> textButtonOK;
    Ref<platform::Button> buttonRelease;
    Ref<platform::Text> textButtonRelease;
    Ref<platform::RawImage> buttonRetry;
    Ref<platform::Button> buttonBox;
    Ref<platform::Button> buttonList;
    Ref<platform::Text> textButtonList;
    Ref<platform::Button> buttonQuit;
    Ref<platform::Text> textButtonQuit;

    RECORD(ResultButton,
           FIELDS(buttonScout, badgeNumScout, textNumScout, buttonOK, textButtonOK, buttonRelease, textButtonRelease,
                  buttonRetry, buttonBox, buttonList, textButtonList, buttonQuit, textButtonQuit))
  };

  void SetActive(bool active) override;
  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override { clear(); }
  void Refresh();
  void UpdateDayFree();
  void BadgeUpdate();
  bool IsOpenList() const;
  void LockTutorialSecondScoutEnd() {}
  void ClickScoutButton();
  void ClickOkButton();
  void ClickReleaseButton();
  void ClickRetryButton();
  void ClickQuitButton();
  void ClickDataButton();
  void ClickBoxButton();
  void ClickListButton();

  // What the scene asks of its overlays.
  void SetMask(bool shown);
  void ShowEleven(bool shown);
  bool IsElevenShown() const { return IsOpenList(); }
  void ClickElevenBackOkButton();
  void ShowAddition(bool shown);
  bool IsAdditionShown() const;
  void ClickAdditionBackOkButton();
  Ref<platform::Button> ElevenOkButton() const;
  // The button set in use; null before the first fill.
  const ResultButton* InUse() const { return m_resultButton; }

  Ref<ScoutScene> eScoutScene;
  Ref<ScoutResultStatus> eScoutResultStatus;
  Ref<ScoutResultInfo> eScoutResultPlayerInfo;
  Ref<ScoutResultItem> eScoutResultItem;
  Ref<ScoutResultInfo> eScoutResultItemInfo;
  Ref<ScoutResultBox> eScoutResultBox;
  Ref<ScoutResultAddition> eScoutResultAddition;
  Ref<ScoutResultEleven> eScoutResultEleven;
  Ref<Node> eLayer4;
  Ref<Node> eLayer5;
  Ref<platform::RawImage> eImageFootballer;
  Ref<platform::Text> eTitleText;
  Ref<Node> ePlayerGet;
  ResultButton eResultButtonPlayer;
  Ref<Node> eItemGet;
  ResultButton eResultButtonItem;
  Ref<Node> eNoticeLimit;
  Ref<platform::Text> eTextLimit;
  Ref<Node> eNoticeRetry;
  Ref<RemainingTime> eRemainingTime;
  Ref<platform::Text> eTextRetry;
  Ref<Node> eMaskObject;
  Ref<Node> eObjectDayFree;
  Ref<platform::Text> eTextDayFree;

 private:
  void clear();
  void generate();
  bool IsRetryPending() const;
  void SetBadge();
  void SetDayFreeLine();
  bool TakeDayFree(const std::shared_ptr<UserGacha>& gacha);
  void SetLimit(const std::string& end_time);
  void createTexture();
  void setTexture(std::shared_ptr<platform::Texture> texture);
  void setFaceLookScoutResultPlayer(int look);
  void RequestRender();
  void clearProfileWindowResource();
  void clearAvatar();

  std::shared_ptr<GachaSchedulesData> m_schedule;
  std::shared_ptr<GachaStepsData> m_step;
  std::shared_ptr<OwnedFootballerData> m_resultPlayer;
  Ref<PlayerAvatar::AvatarController> m_resultAvatar;
  Ref<PlayerAvatar::AvatarController> m_avatar;
  int m_profileType = 9;  // The profile window of a scouted footballer.
  ResultButton* m_resultButton = nullptr;
  Ref<SNSPostTrigger> mPostTrigger;
  bool m_isDayFree = false;
  int m_dayFreeIndex = 0;
  std::string m_dayFreeTimeTex;
  bool m_firstFrame = true;
  uint32_t m_renderRequest = 0;

  COMPONENT(ScoutResult,
            FIELDS(eScoutScene, eScoutResultStatus, eScoutResultPlayerInfo, eScoutResultItem, eScoutResultItemInfo,
                   eScoutResultBox, eScoutResultAddition, eScoutResultEleven, eImageFootballer, eTitleText, ePlayerGet,
                   eResultButtonPlayer, eItemGet, eResultButtonItem, eNoticeLimit, eNoticeRetry, eRemainingTime,
                   eTextRetry, eMaskObject),
            OPTIONAL(eLayer4, eLayer5, eObjectDayFree, eTextDayFree, eTextLimit),
            HANDLERS(ClickScoutButton, ClickOkButton, ClickReleaseButton, ClickRetryButton, ClickQuitButton,
                     ClickDataButton, ClickBoxButton, ClickListButton, LockTutorialSecondScoutEnd))
};

// What a lottery's draw may give: its footballers, its items, or a word about it, one at a time. Only the cards that
// fit the view and a few more exist; they move along as the list scrolls.
class ScoutCandidate : public ScoutBase {
 public:
  MEMBER_ENUM(Mode, PLAYER, ITEM, EXPLAIN, NUM);
  static constexpr int CANDIDATE_PANEL_ID = 1;
  static constexpr int GENERATE_PANEL_COUNT_CORRECT = 4;

  void SetGachaId(int id);
  void ClickPlayerButton();
  void ClickItemButton();
  void ClickExplainButton();
  void ClickCloseButton();
  void ClickOkButton();
  void SetActive(bool active) override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override { clear(); }

  Mode mode() const { return m_modeId; }

  Ref<ScoutScene> eScoutScene;
  Ref<platform::ScrollView> eObjectPanel;
  Ref<Node> eObjectList;
  float eObjectListPositionX = 0;
  Ref<Node> eScrollbar;
  Ref<platform::LinearLayout> eLayout;
  Ref<platform::Text> eTitleText;
  Ref<platform::Text> eTextSubTitle;
  Ref<platform::Text> eTextTotal;
  Ref<platform::Text> eTextTotalNum;
  Ref<Node> eToggleGroup;
  Ref<platform::Toggle> eTogglePlayer;
  Ref<platform::Toggle> eToggleItem;
  Ref<platform::Toggle> eToggleExplain;
  Ref<LockToggle> eLockTogglePlayer;
  Ref<LockToggle> eLockToggleItem;
  Ref<LockToggle> eLockToggleExplain;
  Ref<LabelToggle> eLabelTogglePlayer;
  Ref<LabelToggle> eLabelToggleItem;
  Ref<LabelToggle> eLabelToggleExplain;
  Ref<Node> eObjectCandidate;
  Ref<Node> eObjectExplain;
  Ref<platform::Text> eTextExplain;
  // By target-type code; the one at CANDIDATE_PANEL_ID gives the row height.
  std::vector<Ref<Node>> eCandidatePanel;
  Ref<platform::Text> eTextEmpty;
  Ref<platform::Text> eTextBtnFootballer;
  Ref<platform::Text> eTextBtnItem;
  Ref<platform::Text> eTextBtnExplain;
  Ref<platform::Text> eTextBtnOK;

 private:
  void clear();
  void clearPanel();
  void generate(Mode mode);
  void generatePanel();
  // The count beside the lists: the mode's list, or all that the lottery may give for the explanation.
  void SayCount();
  float Pitch() const;
  const std::vector<std::shared_ptr<GachaUnitsData>>* List() const;

  int m_gachaId = 0;
  Mode m_modeId = Mode::PLAYER;
  int m_listedId = 0;
  std::vector<Ref<ScoutBase>> m_candidatePanel;
  std::vector<Ref<Node>> m_candidateObjects;
  std::array<std::vector<std::shared_ptr<GachaUnitsData>>, 3> m_gachaUnitsList;

  COMPONENT(ScoutCandidate, FIELDS(eScoutScene, eObjectPanel, eObjectList, eCandidatePanel),
            OPTIONAL(eObjectListPositionX, eScrollbar, eLayout, eTitleText, eTextSubTitle, eTextTotal, eTextTotalNum,
                     eToggleGroup, eTogglePlayer, eToggleItem, eToggleExplain, eLockTogglePlayer, eLockToggleItem,
                     eLockToggleExplain, eLabelTogglePlayer, eLabelToggleItem, eLabelToggleExplain, eObjectCandidate,
                     eObjectExplain, eTextExplain, eTextEmpty, eTextBtnFootballer, eTextBtnItem, eTextBtnExplain,
                     eTextBtnOK),
            HANDLERS(ClickPlayerButton, ClickItemButton, ClickExplainButton, ClickCloseButton, ClickOkButton))
};

// The club's draws, a page at a time: one card per drawn prize, made from the template of its target type.
class ScoutHistories : public ScoutBase {
 public:
  static constexpr int CELL_POSITION_CORECT = 2;
  static constexpr const char* DEFAULT_PAGE_NUM_TEXT = "0";

  void OnEnable() override;
  void SetActive(bool active) override;
  void ClickNextPageButton();
  void ClickPrevPageButton();

  // Fills a card's cost lines: the currency first, then the own ticket, then the ticket; the rest are hidden.
  static void SetCostInfo(const std::vector<Ref<Node>>& objects, const std::vector<Ref<platform::Text>>& names,
                          const std::vector<Ref<platform::Text>>& numbers, const std::shared_ptr<GachaHistory>& record);

  Ref<ScoutScene> eScoutScene;
  Ref<platform::ScrollView> eObjectPanel;
  Ref<Node> eObjectList;
  float eObjectListPositionX = -7.0f;
  Ref<Node> eScrollbar;
  // The list content's grid: its cell height, row gap, top and bottom padding and columns place the rows.
  Ref<platform::GridLayout> eLayout;
  Ref<platform::Text> eTitleText;
  Ref<platform::Text> eTextSubTitle;
  Ref<platform::Text> eTextTotal;
  Ref<platform::Text> eTextNumberCount;
  // By target-type code; a code without a template gets no card.
  std::vector<Ref<Node>> eHistoryPanel;
  Ref<platform::Text> eTextEmpty;
  Ref<Page> ePage;

 private:
  void clear();
  void generate();
  void fill(const Ref<Node>& card, const std::shared_ptr<GachaHistory>& record);
  static void setCostInfo(const Ref<platform::Text>& name, const Ref<platform::Text>& number,
                          const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<ItemData>& item,
                          int count);

  std::vector<Ref<ScoutBase>> m_panels;

  COMPONENT(ScoutHistories, FIELDS(eObjectPanel, eObjectList, eHistoryPanel, eTextEmpty, ePage),
            OPTIONAL(eScoutScene, eObjectListPositionX, eScrollbar, eLayout, eTitleText, eTextSubTitle, eTextTotal,
                     eTextNumberCount),
            HANDLERS(ClickNextPageButton, ClickPrevPageButton))
};

}  // namespace Scout
