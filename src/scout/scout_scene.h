#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/base/enum.h"
#include "platform/ui/forward.h"
#include "scout/gacha_records.h"

struct GachaSchedulesData;
struct GachaStepsData;
struct ItemData;
struct OwnedFootballerData;
class Dialog;
class ScoutDirectorController;

namespace Scout {
class Messanger;
class ScoutBase;
class ScoutTop;
class ScoutDetail;
class ScoutResult;
class ScoutCandidate;
class ScoutHistories;
}  // namespace Scout

// The lottery scene. One state machine, stepped once a frame, leads from the list through a lottery's page, the checks
// and the confirmation to the draw, the reveal and the results. Each state runs an entry step, a waiting step and an
// exit step; the change happens at the end of the frame in which the exit step ran.
class ScoutScene : public SceneBaseInMenuCommon {
 public:
  enum Page { SCENE_TOP, SCENE_DETAIL, SCENE_RESULT, SCENE_CANDIDATE, SCENE_HISTORIES, SCENE_NUM };
  MEMBER_ENUM(State, NON = -2, STARTUP = -1, TOP = 0, DETAIL, VERSION_CHECK, DAYFREE_CHECK, HELD, COST, RECEIVE,
              ACQUISITION, STEP_UP, BONUS, RESULT, RELEASE_CONFIRM, GAME_POINT_OVER, MEDAL_OVER, RELEASE, RELEASED,
              RETRY, RETRY_GO, SEND, BOX_RESET, ERROR, CANDIDATE, HISTORY, TUTORIAL_TOP, TUTORIAL_DETAIL,
              TUTORIAL_VERSION_CHECK, TUTORIAL_DAYFREE_CHECK, TUTORIAL_HELD, TUTORIAL_COST, TUTORIAL_RECEIVE,
              TUTORIAL_ACQUISITION, TUTORIAL_STEP_UP, TUTORIAL_BONUS, TUTORIAL_RESULT, TUTORIAL_TAIL, NUM);
  MEMBER_ENUM(InternalState, INIT, MAIN, TERM, NUM);
  MEMBER_ENUM(TutorialState, Initialize, OpenSecretary, WaitSecretaty, BeginScount, WaitScout, EndScout, WaitTopScene);

  static constexpr int BADGE_MAX_NUMBER = 9999;

  // Game constants, read at each call.
  static int TutorialFiveGachaScheduleId();
  // From this rarity on, an item is revealed as a rare prize.
  static int DemoItemRarityThreshold();
  // The speciality ids of a footballer without one and of the special rarity.
  static int SpecialtyIdNone();
  static int SpecialtyIdSpecial();
  static int CostTypeTicket();
  static int CostTypeGamePoint();
  static int CostTypeMoney();
  static int CostTypeMedal();
  static int TargetTypePcFootballer();
  static int TargetTypeItem();
  static int TargetTypeMaxFootballer();
  static int AddFootballerToUserFootballer();
  static int AddFootballerToClubHouse();
  static int AddFootballerToBox();
  static int AddFootballerToBox2();
  static int AddFootballerToBox3();
  static int AddItemToStacks();
  static int AddItemToBox1();
  static int AddItemToBox2();
  static int ItemCategoryGamePoint();
  static int ItemCategoryFreeMoney();
  static int ItemCategoryTollMoney();
  static int ItemCategoryMedal();
  static int ItemCategoryCoach();
  // The item category of what a currency cost type pays with; 0 for tickets or an unknown type.
  static int CurrencyItemCategory(int cost_type);
  static int MaxGamePoint();
  static int MaxMedal();
  static bool IsCategoryFootballer(int target_type);
  static bool IsCategoryItem(int target_type);
  static bool IsCategoryCoach(const std::shared_ptr<ItemData>& item);
  static bool IsCategoryTrainer(const std::shared_ptr<ItemData>& item);

  // While the player's tutorial has not passed the first lottery.
  static bool IsTutorial();
  static State ConvertNormalState(State state);
  static State ConvertTutorialState(State state);

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnClockTurn() override { m_clockTurned = m_pageClockTurned = true; }
  void OnQuit() override;
  void SetActive(bool active) override;
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() override;

  // The pages' calls.
  void ClickScoutButton(int kind, bool _is_se);
  void ClickDetailButton(int kind);
  void ClickHistoriesButton();
  void ClickNextPageButton();
  void ClickPrevPageButton();
  void ClickCandidateCloseButton();
  void ClickCandidateOkButton();
  void ClickQuitButton();
  void GachaStart(bool continued);
  void ClickOkButton(bool _is_se);
  void ClickRetryButton();
  void ClickReleaseButton(int sell_no);
  void ClickReleaseButton();
  bool RetryScoutReturn();
  void ScoutDirectorCallback();
  bool IsRetryScout() const;
  void OnButtonClickReturn();
  static void CallBackDialogCommon(Ref<Dialog> dialog, int _result);
  void StartReview(bool isRetryGacha, bool isElevenGacha, bool isAddition);
  void ResetReviewFlag() {
    m_retryScoutReview = m_elevenScoutReview = m_additionScoutReview = m_showReviewPrompt = false;
  }

  const std::shared_ptr<Scout::Messanger>& GetMessanger() const { return m_messanger; }
  State GetNowState() const { return m_nowState; }
  bool IsScoutResult() const { return m_nowState == State::RESULT && m_internalState == InternalState::MAIN; }
  Ref<Scout::ScoutTop> GetScoutTop() const;
  Ref<Scout::ScoutDetail> GetScoutDetail() const;
  Ref<Scout::ScoutResult> GetScoutResult() const;
  bool mStepupLimitOver() const { return m_stepupLimitOver; }
  void mStepupLimitOver(bool value) { m_stepupLimitOver = value; }

  // Costs, holdings and counts (scout_scene_costs.cpp).
  static bool IsCategoryMoney(int category);
  static bool IsCategoryGamePoint(int category);
  static bool IsCategoryMedal(int category);
  static std::shared_ptr<ItemData> GetCostItemData(int category);
  static std::string GetCostName(int category);
  int GetCostNum(int cost_type) const;
  int GetTicketNum(int category_id) const;
  int GetMyTicketNum(int category_id) const;
  int searchGachaTicketId(int id) const;
  int searchMyGachaTicketItemId(int category_id) const;
  int searchGachaTicketItemId(int category_id) const;
  bool isCostEnough(bool ticket, bool cost) const;
  int GetCount(int index, bool is_day_free, bool badge, bool& isStepup) const;
  bool isBoxRemain(int id) const;
  static int GetDayFreeIndex(const std::shared_ptr<UserGacha>& gacha);
  static bool IsWithinTheTimeOfDayFree(const std::shared_ptr<UserGacha>& gacha, int index);
  static bool IsDayFree(const std::shared_ptr<UserGacha>& gacha, int index);
  static std::string GetDayFreeGachaTime(const std::shared_ptr<UserGacha>& gacha, bool is_day_free, int index);
  static bool IsDayFreeGacha2DayEndTimeOver(const std::shared_ptr<UserGacha>& gacha);
  bool isHeldExit() const;
  // A page's ticket toggle was set. The choice whether tickets go first is kept on the device; away from a page's main
  // step (`tutorial_detail`: the tutorial's lottery page counts as one) the toggle shows the kept choice again. Whether
  // the kept choice changed, which `SayUseTicket` then tells.
  bool KeepUseTicket(const Ref<platform::Toggle>& toggle, bool tutorial_detail) const;
  static void SayUseTicket(bool tickets, std::function<void(Ref<::Dialog>, int)> closed);

  // Results (scout_scene_draw.cpp).
  static std::shared_ptr<OwnedFootballerData> GetOwnedFootballerData(const std::shared_ptr<GachaResult>& result,
                                                                     bool my_ticket, bool is_day_free);
  static std::shared_ptr<ItemData> GetItemData(const std::shared_ptr<GachaResult>& result);
  static bool IsGachaResultAllPlayer(const std::vector<std::shared_ptr<GachaResult>>& results);
  static bool IsGachaResultAllItem(const std::vector<std::shared_ptr<GachaResult>>& results);
  static bool IsGachaResultMixture(const std::vector<std::shared_ptr<GachaResult>>& results);
  static int GetGachaResultPlayerCount(const std::vector<std::shared_ptr<GachaResult>>& results);
  static int GetGachaResultItemCount(const std::vector<std::shared_ptr<GachaResult>>& results);
  static std::optional<std::string> GetPayeeText(int gacha_result);
  static int getPlayerSellPrice(const std::shared_ptr<OwnedFootballerData>& footballer);
  static int getPlayerSellMedal(const std::shared_ptr<OwnedFootballerData>& footballer);
  // The shown lottery's rows; null when the index, the entry or the row is missing.
  std::shared_ptr<UserGacha> SelectedGacha() const;
  std::shared_ptr<GachaSchedulesData> SelectedSchedule() const;
  std::shared_ptr<GachaStepsData> SelectedStep() const;
  std::shared_ptr<GachaStepsData> DrawnStep() const;
  // The bonus panel waits for the eleven-draw list to close.
  bool IsBonusDue() const { return m_retryAdditionOpen && !m_retryAdditionClose; }

  Ref<Node> eScoutBackGround;
  std::vector<Ref<Scout::ScoutBase>> eScoutObject;

  int mGachaId = -1;
  bool m_IsSelectGachaDayFree = false;
  int m_SelectGachaDayFreeIndex = 0;
  bool m_UsedMyTicket = false;
  int mElevenNo = 0;
  int mElevenCount = 0;
  int mSellNo = 0;
  bool m_elevenScoutReview = false;
  bool m_additionScoutReview = false;
  bool mRetryBack = false;
  TutorialState m_TutorialState = TutorialState::Initialize;

 private:
  using ProcFunc = void (ScoutScene::*)();

  // The driver (scout_scene.cpp).
  void initialize();
  void preproc();
  void preprocInternalInit(State state);
  void transition();
  void ChangeNow();
  void SetHeaderButtonEnable(bool is_active);
  bool HeaderWindowOpen() const;
  void backButtonProc();
  void ClickBackButton();
  void destroy(int keep);
  void rebuild(int page);
  void allScreenDisable();
  void ShowPage(int page, bool show);
  Ref<Scout::ScoutBase> PageAt(int page) const;
  bool isPlayerLoading() const;
  bool WaitForTeam();
  // Sends the draw of the selected lottery, with tickets if the user chose them.
  void SendSelectedDraw(bool day_free);
  // Ends the draw's wait: false, with the next state set, unless the reply drew footballers.
  bool TakeDrawReply();
  void checkSelectedGacha();
  void startFadeIn();
  void startFadeOut();
  void RaiseNetworkAccess();
  void LowerNetworkAccess();
  void Dialog(const std::string& text, int button_type, bool tap_here = false);
  void RunProc(State state);

  void procStartup();
  void procTop();
  void procDetail();
  void procCandidate();
  void procHistory();

  // Costs and confirmations (scout_scene_costs.cpp).
  void procCheckDayFree();
  void procHeld();
  void procCost();
  void procGamePointOver();
  void procMedalOver();
  void timerCheck();
  void ReturnSetUp();
  bool useTicket(const GachaSchedulesData& schedule, const GachaStepsData& step);
  bool useCurrency(const GachaSchedulesData& schedule, const GachaStepsData& step);
  void dispUseDayFreeCostMessage();
  void dispUseSingleCostMessage(const GachaSchedulesData& schedule, const std::shared_ptr<ItemData>& item, int cost,
                                int now_cost);
  void dispUseMultiCostMessage(const GachaSchedulesData& schedule, const std::shared_ptr<ItemData>& item, int cost);
  int getCount(const UserGacha& gacha, const GachaSchedulesData& schedule) const;
  int getStepupCount(const UserGacha& gacha, const GachaSchedulesData& schedule) const;
  int Holding(int cost_type) const;

  // The draw and what follows (scout_scene_draw.cpp).
  void procVersionCheck();
  void procReceive();
  void procAcquisition();
  // Hands the draw to the reveal's director once its scene is loaded; false until then.
  bool GiveTheDrawToTheReveal();
  void procStepUp();
  void procBonus();
  void procResult();
  void procReleaseConfirm();
  void procRelease();
  void procReleased();
  void procRetry();
  void procRetryGo();
  void procSend();
  void procResetBox();
  void SetRetryCountdown();
  void SetStepCountdown();
  bool AllRevealed() const;
  void ShowResultPageAfterReveal();

  // Errors and the tutorial (scout_scene_errors.cpp).
  void procError();
  void procTutorial();
  void procTutorialTop();
  void procTutorialDetail();
  void monitorStateProc(ProcFunc proc);
  void procTutorialResult();
  bool setupDetailTutorial();
  bool setupResultTutorial();
  void onElevenOkTutorial();
  // `named` is the button that the message asks for, which the speech window leaves in sight.
  void OpenSecretary(const std::string& message, std::function<void()> closed, Ref<Node> named = nullptr);
  void ErrorReturn(State state);

  std::vector<Ref<Scout::ScoutBase>> m_scoutBase;
  State m_nowState = State::NON;
  State m_nextState = State::NON;
  State m_prevState = State::NON;
  State m_requestState = State::NON;
  State m_beforeState = State::NON;
  InternalState m_internalState = InternalState::INIT;
  std::shared_ptr<UserGacha> m_SelectedGacha;
  bool m_skipFadeIn = true;
  bool m_resulted = false;
  bool m_back = false;
  bool m_refresh = false;
  int m_reqPage = 0;
  bool m_topFade = false;
  bool m_reqGetPlayGachas = false;
  std::shared_ptr<Scout::Messanger> m_messanger;
  bool m_dialogOpen = false;
  static inline int s_dialogResult = -1;
  bool m_gotoTop = false;
  bool m_gotoKpx = false;
  bool m_retryResume = false;
  // A pending draw whose lottery is not listed is being accepted.
  bool m_acceptUnlisted = false;
  bool m_clockTurned = false;  // A day or a free window turned while the list was shown: it is made again.
  // The same for the open lottery's page or its result: their free-draw notice and prices follow the hour.
  bool m_pageClockTurned = false;
  // Whether a turn of the clock waits for the page or result now resting, with no window over it; it is taken.
  bool TakePageClockTurn();
  bool m_retryAdditionOpen = false;
  bool m_retryAdditionClose = false;
  bool m_retryScoutReview = false;
  bool m_showReviewPrompt = false;
  bool m_jumpGacha = false;
  bool m_scrollGacha = false;
  int m_jumpGachaScheduleId = 0;
  Ref<ScoutDirectorController> m_director;
  int m_sellPrice = 0;
  int m_sellMedal = 0;
  std::shared_ptr<OwnedFootballerData> m_sellPlayerData;
  std::vector<std::string> m_FriendChatRooms;
  bool m_stepupLimitOver = false;
  bool m_directorLoad = false;
  bool m_requestHeaderEnable = false;
  bool m_isResetDayFree_BackToTop = false;
  bool m_networkAccess = false;
  bool m_started = false;
  // The state before the one that needs a dialog's answer, for the error state and the refusals.

  COMPONENT(ScoutScene, FIELDS(eScoutBackGround, eScoutObject))
};
