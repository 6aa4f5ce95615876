#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/status_code.h"
#include "home/secretary_window.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/tables/tutorial_tables.h"
#include "modes/career/mission_award.h"
#include "squad/profile/levelup/level_up_dialog.h"
#include "training/skill_ball_dialog.h"
#include "ui/base_dialog.h"
#include "ui/dialogs/award_param.h"
#include "ui/dialogs/search_tree.h"
#include "ui/dialogs/select_window_dialog.h"

struct GetCampaignItem;
struct LoginBonusSpecial;
struct ItemStack;
struct OwnedFootballerData;
struct WeekTotalPointAward;

// Owns every dialog on screen, one of each kind, with the masks behind them; and blocks the screen during a request.
// An opener throws when its kind is open already, and otherwise returns the dialog's node.
class DialogManager : public platform::Component {
 public:
  using CallType = DialogKind;
  using Callback = std::function<void()>;
  using ButtonType = BaseDialog::ButtonType;
  using TextAlign = platform::TextAlign;
  using OptionalText = std::optional<std::string>;
  enum class REDEEMED_DIALOG_STATE { CLOSED, CLOSING, OPEN };

  static constexpr std::array CANVAS_NAME_TABLE = {"CanvasDialog",     "CanvasError",       "CanvasBackDialog",
                                                   "CanvasSecretary",  "CanvasSkillDialog", "CanvasTutorialSkip",
                                                   "CanvasBack2Dialog"};

  static Ref<DialogManager> GetInstance();
  static Ref<DialogManager> mInstance() { return GetInstance(); }
  static bool IsExistInstance() { return static_cast<bool>(m_instance); }

  // Messages. An empty `ok_name` is "OK", on the Yes button too.
  Ref<Node> CallAppliDialogBase(const std::string& message, ButtonType buttonType, const OptionalText& title,
                                Dialog::Callback callback, bool is_rich = true, const std::string& ok_name = {},
                                bool is_tap_here = false, TextAlign alignment = TextAlign::Center);
  Ref<Node> CallAppliDialogBase(const std::string& message, ButtonType buttonType, Dialog::Callback callback,
                                bool is_rich = true, const std::string& ok_name = {}, bool is_tap_here = false,
                                TextAlign alignment = TextAlign::Center);
  Ref<Node> CallAppliDialogChangeButtonBase(const std::string& message, ButtonType buttonType, const std::string& left,
                                            const std::string& right, Dialog::Callback callback);
  Ref<Node> CallAppliDialogChangeButtonBase(const std::string& message, const std::string& left,
                                            const std::string& right, Dialog::Callback callback);
  Ref<Node> CallAppliDialogBaseInput(const std::string& message, const std::string& defaultParam,
                                     const std::string& placeHolder, ButtonType buttonType, int len,
                                     Dialog::Callback callback);
  Ref<Node> CallAppliDialogError(const std::string& message, ButtonType buttonType, bool isClose,
                                 Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound = true,
                                 const std::string& ok_name = {});
  Ref<Node> CallAppliDialogError(const std::string& message, ButtonType buttonType, Dialog::Callback callback,
                                 Network::StatusCode statusCode, bool is_sound = true, const std::string& ok_name = {});
  Ref<Node> CallWarningDialog(const std::string& message, Dialog::Callback callback);

  // Opens nothing for an empty address.
  Ref<Node> CallWebViewDialog(WebViewDialog::ButtonType buttonType, const std::string& title,
                              const std::string& btn_text, const std::string& url, bool isSecretary, bool is_news,
                              Dialog::Callback callback);
  Ref<Node> CallNewsDialog(Dialog::Callback callback);
  // One campaign of a special login bonus; it closes at once with -1 when it has nothing to show.
  Ref<Node> CallSpecialBonusDialog(const LoginBonusSpecial& bonus, Dialog::Callback callback);
  // A short guide's pages; it closes at once with -1 when the group has none.
  Ref<Node> CallSimpleTutorialDialog(SimpleTutorial::Define::SimpleTutorialGroup group, Dialog::Callback callback);
  // `is_clear` leaves the screen undimmed; `is_down_enable` shows the next-page mark on the last page too.
  Ref<Node> CallSecretaryDialog(const std::string& title, const std::string& message, Dialog::Callback callback,
                                bool is_clear = false, bool is_down_enable = false);
  Ref<Node> CallSecretaryDialogClear(const std::string& title, const std::string& message, Dialog::Callback callback,
                                     bool is_down_enable = false);

  // Choices.
  Ref<Node> CallDivisionDialog(Dialog::Callback callback);
  Ref<Node> CallSelectDialog(const std::vector<SelectWindowDialog::DataParam>& param, int no,
                             SelectWindowDialog::TitleType type, SelectWindowDialog::ButtonType buttonType,
                             Dialog::Callback callback, bool is_priority_up = false, const OptionalText& title = {},
                             const OptionalText& sub_title = {});
  Ref<Node> CallSearchDialog(const std::string& title, const std::string& message, const std::string& button_text,
                             SearchTopClass param, Dialog::Callback callback, bool is_close_message = false,
                             bool is_empty_close = true);

  // Rewards. The sequences wait for other dialogs to close, and call back when their last one is answered.
  Ref<Node> CallAwardDialog(const std::string& title, const std::string& message, const std::vector<AwardParam>& param,
                            Dialog::Callback callback, std::shared_ptr<AwardSubInfo> sub_info = nullptr);
  // The footballer rows of a level-up report; a single row marked so animates its gauge.
  Ref<Node> CallLevelUpDialog(const std::string& title, const std::string& message,
                              LevelUpDialog::ButtonType buttonType,
                              const std::vector<LevelUpReportData::ListItemParam>& rows, Dialog::Callback callback);
  // The missions and prizes for entering of an area or a league, a row each, in the given order.
  Ref<Node> CallMissionAwardDialog(const std::vector<MissionAwardPanel::MISSION_PARAM>& param,
                                   Dialog::Callback callback);
  Ref<Node> CallSecretaryWindowDialog(const std::string& title, const std::string& message,
                                      SecretaryWindow::ButtonType buttonType, const std::vector<AwardItem>& list,
                                      Dialog::Callback callback);
  // The arena's league points after a match; nothing for a match without a result.
  Ref<Node> CallArenaMatchPointDialog(int maxPoint, int getPoint, int currentPoint, int streakCount, int result,
                                      Dialog::Callback callback);
  Ref<Node> CallItemUseSell(const ItemStack& itemStack, Dialog::Callback callback,
                            std::shared_ptr<AwardSubInfo> sub_info);
  // The training screens' choice of one of the footballer's skill slots for a skill item.
  Ref<Node> CallSkillBallUseSkill(SkillBallDialog::ButtonType buttonType,
                                  const std::shared_ptr<OwnedFootballerData>& footballer, int item_id,
                                  Dialog::Callback callback);
  Task CallCampaignItemDialog(std::vector<std::shared_ptr<GetCampaignItem>> campaignItems, Dialog::Callback callback,
                              std::string msg, Callback endCallback);
  Task CallWeekTotalPointAwardDialog(std::vector<std::shared_ptr<WeekTotalPointAward>> getAwards,
                                     Dialog::Callback callback);
  Task CallGetItemDialog(std::vector<std::shared_ptr<GetItem>> getItems, Dialog::Callback callback);

  // What an opener is made of: CreateDialog, the dialog's own set-up, StartDialog.
  template <class T>
  Ref<T> CreateDialog(CallType type, const std::string& template_path) {
    return CreateDialogObject(type, template_path)->Get<T>();
  }
  Ref<Node> StartDialog(CallType type, const Ref<Dialog>& dialog, Dialog::Callback callback);

  // None of these calls the opener back.
  void DestroyDialog(CallType type);
  void DestroyAppliDialog() { DestroyDialog(CallType::Appli); }
  void AllClose();
  void CloseSecretary();

  bool IsExistDialog(CallType type) const { return static_cast<bool>(objectDialog.at(static_cast<size_t>(type))); }
  bool IsExistDialogAll() const;
  bool IsModal() const { return countModal > 0; }
  bool IsNetworkAccess() const { return countNetworkAccess > 0; }
  // Input waits for the requests, unless an error dialog is open.
  bool IsRequestBlocking() const;
  bool IsThisFrameInExistedSecretary() const { return mIsThisFrameInExistedSecretary; }
  bool IsExistBaseDialog() const { return IsExistDialog(CallType::Base); }
  bool IsExistErrorDialog() const { return IsExistDialog(CallType::Error); }
  bool IsExistSpecialBonusDialog() const { return IsExistDialog(CallType::SpecialBonus); }
  bool IsExistNewsDialog() const { return IsExistDialog(CallType::News); }
  bool IsExistSecretaryDialog() const { return IsExistDialog(CallType::Secretary); }
  bool IsExistAwardDialog() const { return IsExistDialog(CallType::Award); }
  bool IsExisItemDialog() const { return IsExistDialog(CallType::Item); }
  bool IsExistShopListDialog() const { return IsExistDialog(CallType::ShopList); }
  bool IsExistSecretaryWindowDialog() const { return IsExistDialog(CallType::SecretaryWindow); }
  bool IsExistWebViewDialog() const { return IsExistDialog(CallType::WebView); }
  bool IsExistSearchDialog() const { return IsExistDialog(CallType::Search); }
  bool IsExistArenaMatchPoint() const { return IsExistDialog(CallType::ArenaMatchPoint); }
  bool IsExistArenaLeagueAwardListDialog() const { return IsExistDialog(CallType::ArenaLeagueAwardList); }

  void AddModal();
  void SubModal();
  void AddNetworkAccess();
  void SubNetworkAccess();
  void UpdateModal();
  void UpdateNetworkAccess();
  void SetLoadingCircleActive(bool active);
  void SetObjectMarkNetworkAccessActive(bool active);
  // Requests in flight show no mark while a screen, such as a logo, stands in front of everything.
  void HideRequestMark(bool hidden);
  void ShowRedeemedDialogIfNeeded(bool is_redeemed);

  void OnWake() override;
  void OnStep() override;
  void OnPause(bool paused) override { mIsPaused = paused; }

  Vec3 ForceOffset{0};

 private:
  static constexpr size_t kKinds = static_cast<size_t>(CallType::Kind);

  Ref<Node> CreateDialogObject(CallType type, const std::string& template_path);
  Ref<BaseDialog> CreateDialogBase(CallType type, const std::string& message, ButtonType buttonType,
                                   const std::string& ok_name);
  Task WaitForNoDialog() const;
  void RequireFree(CallType type) const;
  void CallbackDialog(Ref<Dialog> dialog, int result);

  static inline Ref<DialogManager> m_instance;

  Ref<Node> objectScreenMaskAppli, objectScreenMaskSystem, objectScreenMaskBack, objectScreenMaskBack2;
  Ref<Node> objectScreenMaskSecretary, objectScreenMaskError, objectScreenMaskDisable, objectMarkNetworkAccess;
  std::string e_TemplateDialogBase, e_TemplateDialogWarning, e_TemplateDialogAward, e_TemplateDialogSelectWindow,
      e_TemplateDialogSearchWindow;

  std::array<Ref<Node>, kKinds> objectDialog;
  std::array<Dialog::Callback, kKinds> callbackDialog;
  int countModal = 0;  // Open dialogs plus requests in flight.
  int countNetworkAccess = 0;
  bool mIsThisFrameInExistedSecretary = false;
  bool m_isClearSecretary = false;
  bool mIsPaused = false;
  bool m_isPriorityUp = false;
  bool m_isRequestMarkHidden = false;
  REDEEMED_DIALOG_STATE mRedeemedDialogState = REDEEMED_DIALOG_STATE::CLOSED;

  COMPONENT(DialogManager,
            FIELDS(objectScreenMaskAppli, objectScreenMaskSystem, objectScreenMaskBack, objectScreenMaskBack2,
                   objectScreenMaskSecretary, objectScreenMaskError, objectScreenMaskDisable, objectMarkNetworkAccess,
                   ForceOffset),
            FIELDS(e_TemplateDialogBase, e_TemplateDialogWarning, e_TemplateDialogAward, e_TemplateDialogSelectWindow,
                   e_TemplateDialogSearchWindow))
};
