#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/scrim.h"
#include "ui/base_dialog.h"
#include "ui/dialog_kind_forward.h"

namespace Network {
enum class StatusCode : int32_t;
}
namespace SimpleTutorial::Define {
enum class SimpleTutorialGroup : int32_t;
}
enum class ArenaMatchType : int32_t;
enum class ExchangeDialogButtonType;
enum class ExchangeTicketsExchangeDialogButtonType;
enum class ItemBuyDialogButtonType;
enum class ItemCategoryId : int32_t;
enum class ItemDialogButtonType : int32_t;
enum class ItemShopDrawType : int32_t;
enum class LevelUpDialogButtonType : int32_t;
enum class SecretaryWindowButtonType;
enum class SelectWindowDialogButtonType;
enum class SelectWindowDialogTitleType;
enum class SkillBallDialogButtonType : int32_t;
enum class UnionHumanResourceWindowType;
enum class UnionInfoWindowType;
enum class UnionInvitationWindowType;
enum class WebViewDialogButtonType : int32_t;
struct ArenaFootballerItemTextureDictParam;
struct AwardItem;
struct AwardParam;
struct AwardSubInfo;
struct ExchangeMedalData;
struct ExchangeTicketsData;
struct GetCampaignItem;
struct GetItem;
struct Guild;
struct GuildNotice;
struct GuildScoutUser;
struct GuildStatus;
struct ItemStack;
struct LevelUpReportDataListItemParam;
struct LoginBonusSpecial;
struct MissionAwardPanelMissionParam;
struct Opponent;
struct OtherUser;
struct OwnedFootballerData;
struct SearchTopClass;
struct SelectWindowDialogDataParam;
struct TrainingResultCommonWindowPanelParam;
struct UserShop;
struct UserTradeItem;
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

  // Every opener of the game is declared here, once, and defined in its dialog's own .cpp, beside the dialog and its
  // kind's REGISTER_DIALOG_KIND. A nested type that an opener takes is declared beside its class as <Class><Name>
  // (`SkillBallDialogButtonType`), which the class names with `using`, so that this header can declare it.

  // Messages (base_dialog_openers.cpp). An empty `ok_name` is "OK", on the Yes button too.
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
  // A dialog that its caller built, in the Appli slot.
  Ref<Node> CallAppliDialog(const Ref<Dialog>& dialog, Dialog::Callback callback);

  // Opens nothing for an empty address.
  Ref<Node> CallWebViewDialog(WebViewDialogButtonType buttonType, const std::string& title, const std::string& btn_text,
                              const std::string& url, bool isSecretary, bool is_news, Dialog::Callback callback);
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
  Ref<Node> CallSelectDialog(const std::vector<SelectWindowDialogDataParam>& param, int no,
                             SelectWindowDialogTitleType type, SelectWindowDialogButtonType buttonType,
                             Dialog::Callback callback, bool is_priority_up = false, const OptionalText& title = {},
                             const OptionalText& sub_title = {});
  Ref<Node> CallSearchDialog(const std::string& title, const std::string& message, const std::string& button_text,
                             SearchTopClass param, Dialog::Callback callback, bool is_close_message = false,
                             bool is_empty_close = true);

  // Rewards. The sequences wait for other dialogs to close, and call back when their last one is answered.
  Ref<Node> CallAwardDialog(const std::string& title, const std::string& message, const std::vector<AwardParam>& param,
                            Dialog::Callback callback, std::shared_ptr<AwardSubInfo> sub_info = nullptr);
  // The footballer rows of a level-up report; a single row marked so goes to the single report, without the jingle.
  Ref<Node> CallLevelUpDialog(const std::string& title, const std::string& message, LevelUpDialogButtonType buttonType,
                              const std::vector<LevelUpReportDataListItemParam>& param, Dialog::Callback callback);
  Ref<Node> CallLevelUpSingleDialog(const std::string& title, const std::string& message,
                                    LevelUpDialogButtonType buttonType, const LevelUpReportDataListItemParam& param,
                                    Dialog::Callback callback);
  // The missions and prizes for entering of an area or a league, a row each, in the given order.
  Ref<Node> CallMissionAwardDialog(const std::vector<MissionAwardPanelMissionParam>& param, Dialog::Callback callback);
  Ref<Node> CallSecretaryWindowDialog(const std::string& title, const std::string& message,
                                      SecretaryWindowButtonType buttonType, const std::vector<AwardItem>& list,
                                      Dialog::Callback callback);
  Ref<Node> CallTrainingResultDialog(const std::string& title, const std::string& message,
                                     const std::vector<TrainingResultCommonWindowPanelParam>& param_list,
                                     Dialog::Callback callback, std::optional<float> button_delay_time = {});
  Task CallCampaignItemDialog(std::vector<std::shared_ptr<GetCampaignItem>> campaignItems, Dialog::Callback callback,
                              std::string msg, Callback endCallback);
  Task CallWeekTotalPointAwardDialog(std::vector<std::shared_ptr<WeekTotalPointAward>> getAwards,
                                     Dialog::Callback callback);
  Task CallGetItemDialog(std::vector<std::shared_ptr<GetItem>> getItems, Dialog::Callback callback);

  // Items, the shop and exchanges. A missing offer opens nothing.
  Ref<Node> CallItemUseSell(ItemDialogButtonType type, const ItemStack& itemStack, Dialog::Callback callback,
                            std::shared_ptr<AwardSubInfo> sub_info);
  // `limit` is the purchases left, -1 for no limit; `user_shop_data` may be null.
  Ref<Node> CallItemShop(ItemDialogButtonType type, int id, int iap_id, int limit, const std::string& price,
                         std::shared_ptr<UserShop> user_shop_data, const std::vector<int>& campaign_item_id_list,
                         Dialog::Callback callback);
  Ref<Node> CallItemListDialog(ItemCategoryId category, Dialog::Callback callback);
  Ref<Node> CallItemTradeListDialog(const std::vector<UserTradeItem>& userTradeItemList, ItemCategoryId category,
                                    Dialog::Callback callback);
  Ref<Node> CallPresentListDialog(const OtherUser& otherUser, Dialog::Callback callback);
  Ref<Node> CallShopListDialog(ItemShopDrawType drawType, int item_id, Dialog::Callback callback);
  Ref<Node> CallItemBuyDialog(const std::string& title, const std::string& sub_title, const std::string& message,
                              const std::string& money, int purchase_type, ItemBuyDialogButtonType type,
                              Dialog::Callback callback);
  Ref<Node> CallItemBuyDialog(const std::string& title, const std::string& sub_title, const std::string& message,
                              int32_t money, int purchase_type, ItemBuyDialogButtonType type,
                              Dialog::Callback callback);
  // bonus_items names the items other than coins that came with the purchase ("" when none did).
  Ref<Node> CallKpxCoinBuyDialog(const std::string& name, const std::string& kpx_coin_num,
                                 const std::string& free_coin_num, Dialog::Callback callback,
                                 const std::string& bonus_items = "");
  Ref<Node> CallYoungProtect(Dialog::Callback callback);
  Ref<Node> CallExchangeMedalDialog(ExchangeDialogButtonType type,
                                    const std::shared_ptr<ExchangeMedalData>& exchangeMedalData, int now_exchange_count,
                                    Dialog::Callback callback);
  Ref<Node> CallExchangeTicketsDialog(ExchangeTicketsExchangeDialogButtonType type,
                                      const std::shared_ptr<ExchangeTicketsData>& exchange_tickets_data,
                                      int now_exchange_count, Dialog::Callback callback);
  Ref<Node> CallAchievementListDialog(Dialog::Callback callback);

  // Training: a footballer for a skill item, then one of his skill slots.
  Ref<Node> CallSkillBallUseFootballer(SkillBallDialogButtonType type, const std::string& title,
                                       const std::vector<std::shared_ptr<OwnedFootballerData>>& data, int itemId,
                                       Dialog::Callback callback);
  Ref<Node> CallSkillBallUseSkill(SkillBallDialogButtonType buttonType,
                                  const std::shared_ptr<OwnedFootballerData>& footballer, int item_id,
                                  Dialog::Callback callback);

  // Unions. The log shows its page only when `guild_data` is given; `callbackPage` asks for the page at an offset.
  Ref<Node> CallUnionLogDialog(const std::string& title, const std::vector<GuildNotice>* guild_data, int total_count,
                               Dialog::Callback callback, std::function<void(int offset)> callbackPage);
  Ref<Node> CallFreeOfferReadingDialog(const GuildScoutUser& guild_scout_data, Dialog::Callback callback);
  Ref<Node> CallUnionInfoDialog(UnionInfoWindowType type, const Guild& guild, const GuildStatus& status,
                                Dialog::Callback callback);
  Ref<Node> CallUnionTrophyInfoDialog(const std::string& info, const std::string& date, Dialog::Callback callback);
  Ref<Node> CallUnionInvitationDialog(UnionInvitationWindowType type, const GuildScoutUser& data,
                                      Dialog::Callback callback);
  Ref<Node> CallUnionHumanResourceDialog(UnionHumanResourceWindowType type, Dialog::Callback callback);

  // The arena.
  Ref<Node> CallArenaMatchConfirmDialog(ArenaMatchType arena_match_type, Dialog::Callback callback);
  Ref<Node> CallArenaMatchOpponentConfirmDialog(const Opponent& opponent,
                                                const ArenaFootballerItemTextureDictParam& texture_dict_param,
                                                Dialog::Callback callback);
  // The league points after a match; nothing for a match without a result.
  Ref<Node> CallArenaMatchPointDialog(int maxPoint, int getPoint, int currentPoint, int streakCount, int result,
                                      Dialog::Callback callback);
  Ref<Node> CallArenaRankingDetailDialog(int scheduleId, Dialog::Callback callback);
  Ref<Node> CallArenaLeagueAwardListDialog(const std::vector<std::vector<AwardItem>>& joinAward,
                                           const std::vector<std::vector<AwardItem>>& classAward,
                                           Dialog::Callback callback);
  Ref<Node> CallArenaRankingAwardListDialog(int scheduleId, Dialog::Callback callback);
  Ref<Node> CallArenaOpponentSearchDialog(Dialog::Callback callback);
  Ref<Node> CallArenaScoutMultiplePlayDialog(const std::string& content, int multiCount, Dialog::Callback callback);

  // What an opener is made of: CreateDialog on its kind's canvas, the dialog's own set-up, StartDialog.
  template <class T>
  Ref<T> CreateDialog(CallType type, const std::string& template_path) {
    return CreateDialogObject(type, template_path)->Get<T>();
  }
  Ref<Node> StartDialog(CallType type, const Ref<Dialog>& dialog, Dialog::Callback callback);
  // For a sequence of dialogs: ends once none is open.
  Task WaitForNoDialog() const;

  // None of these calls the opener back.
  void DestroyDialog(CallType type);
  void DestroyAppliDialog();
  void AllClose();
  void CloseSecretary();

  bool IsExistDialog(CallType type) const { return static_cast<bool>(objectDialog.at(static_cast<size_t>(type))); }
  bool IsExistDialogAll() const;
  // Whether a dialog other than that one is open.
  bool IsExistDialogOtherThan(CallType type) const;
  // Raises a full window, such as a footballer's profile, over the open dialogs, one of which mostly opened it; the
  // dialogs opened while it stands, its own questions among them, open over it in turn. It rises over the window of
  // `opener` as well, when that is given: one that is no dialog, such as the trade window over a club's information.
  // Returns how far it rose.
  int StandOverDialogs(const Ref<platform::Canvas>& window, const Ref<Node>& opener = nullptr);
  // A window that opens from one raised so stands over the dialogs too, and the dialogs opened while it stands over it.
  void KeepDialogsOver(const Ref<platform::Canvas>& window);
  // Raises a node that opens over the windows, such as a new dialog, over those that stand over the dialogs, where its
  // own canvas lies beneath them.
  void KeepOverRaisedWindows(const Ref<Node>& object);
  // How far the standing windows that StandOverDialogs raised have risen, as the windows that they open rise as well.
  int RaisedLift();
  bool IsModal() const { return countModal > 0; }
  bool IsNetworkAccess() const { return countNetworkAccess > 0; }
  // Input waits for the requests, unless an error dialog is open.
  bool IsRequestBlocking() const;
  bool IsThisFrameInExistedSecretary() const { return mIsThisFrameInExistedSecretary; }
  bool IsExistSystemDialog() const;
  bool IsExistAppliDialog() const;
  bool IsExistBaseDialog() const;
  bool IsExistErrorDialog() const;
  bool IsExistWarningDialog() const;
  bool IsExistSpecialBonusDialog() const;
  bool IsExistNewsDialog() const;
  bool IsExistSecretaryDialog() const;
  bool IsExistAwardDialog() const;
  bool IsExisLevelDialog() const;
  bool IsExistMissionAwardDialog() const;
  bool IsExisItemDialog() const;
  bool IsExisSkillBallDialog() const;
  bool IsExistItemListDialog() const;
  bool IsExistShopListDialog() const;
  bool IsExistMedalExchangeDialog() const;
  bool IsExistAchievementListDialog() const;
  bool IsExistSecretaryWindowDialog() const;
  bool IsExistSelectWindowDialog() const;
  bool IsExistWebViewDialog() const;
  bool IsExistDivisionDialog() const;
  bool IsExistItemBuyDialog() const;
  bool IsExistTrainingResultDialog() const;
  bool IsExistKpxCoinBuyDialog() const;
  bool IsExistYoungProtectDialog() const;
  bool IsExistTicketExchangeDialog() const;
  bool IsExistSearchDialog() const;
  bool IsExistSimpleTutorialDialog() const;
  bool IsExistUnionLogWindow() const;
  bool IsExistFreeOfferReadingWindow() const;
  bool IsExistUnionInfoWindow() const;
  bool IsExistUnionTrophyInfoWindow() const;
  bool IsExistUnionInvitationWindow() const;
  bool IsExistUnionHumanResourceWindow() const;
  bool IsExistArenaMatchConfirmDialog() const;
  bool IsExistArenaMatchOpponentConfirmDialog() const;
  bool IsExistArenaMatchPoint() const;
  bool IsExistArenaRankingDetailDialog() const;
  bool IsExistArenaLeagueAwardListDialog() const;
  bool IsExistArenaOpponentSearchDialog() const;
  bool IsExistArenaScoutMultiplePlayDialog() const;
  bool IsExistSelectWindowUpDialog() const { return IsExistSelectWindowDialog() && m_isPriorityUp; }
  bool IsExistSelectWindowNormalDialog() const { return IsExistSelectWindowDialog() && !m_isPriorityUp; }

  void AddModal();
  void SubModal();
  void AddNetworkAccess();
  void SubNetworkAccess();
  void UpdateModal();
  void UpdateNetworkAccess();
  // The mark of a wait of the screen's own, shown beside that of the requests in flight until the screen ends it.
  void SetLoadingCircleActive(bool active);
  void SetObjectMarkNetworkAccessActive(bool active);
  // The look of what a request in flight holds still, once it has held it for a moment.
  void FollowRequestWait();
  static constexpr float kRequestWaitShown = 0.3f;
  // Requests in flight show no mark while a screen, such as a logo, stands in front of everything.
  void HideRequestMark(bool hidden);
  void ShowRedeemedDialogIfNeeded(bool is_redeemed);

  void OnWake() override;
  void OnStep() override;
  void OnPause(bool paused) override { mIsPaused = paused; }

  Vec3 ForceOffset{0};

 private:
  Ref<Node> CreateDialogObject(CallType type, const std::string& template_path);
  Ref<BaseDialog> CreateDialogBase(CallType type, const std::string& message, ButtonType buttonType,
                                   const std::string& ok_name);
  void RequireFree(CallType type) const;
  // Just under the highest of its open dialogs that KeepOverRaisedWindows raised, so that a question over a raised
  // window holds the taps of that window and of the dialogs beneath it; else in its own place.
  void LayMask(DialogMask mask, const Node& object, std::optional<int> dialog_over_windows);
  // The shade of each kind of mask.
  std::vector<std::pair<DialogMask, Ref<Node>>> Masks() const;
  // Where a dialog of the kind takes presses: the dialog, with its kind's shade.
  std::vector<Ref<Node>> InFront(CallType type, const Ref<Node>& object) const;
  void LayRequestBlocker();
  void CallbackDialog(Ref<Dialog> dialog, int result);

  static inline Ref<DialogManager> m_instance;

  Ref<Node> objectScreenMaskAppli, objectScreenMaskSystem, objectScreenMaskBack, objectScreenMaskBack2;
  Ref<Node> objectScreenMaskSecretary, objectScreenMaskError, objectScreenMaskDisable, objectMarkNetworkAccess;

  std::vector<Ref<Node>> objectDialog = std::vector<Ref<Node>>(dialog_kinds::Count());  // By kind.
  // The windows raised over the dialogs, while they stand.
  std::vector<Ref<platform::Canvas>> m_windowsOverDialogs;
  // Each window that StandOverDialogs raised, and how far in all.
  std::vector<std::pair<Ref<platform::Canvas>, int>> m_raisedWindows;
  // The dialogs that KeepOverRaisedWindows raised, and where each mask lies when none is open.
  std::vector<Ref<Node>> m_dialogsOverWindows;
  std::map<DialogMask, int> m_maskOrders;
  std::optional<int> m_blockerOrder;
  std::vector<Dialog::Callback> callbackDialog = std::vector<Dialog::Callback>(dialog_kinds::Count());
  int countModal = 0;  // Open dialogs plus requests in flight.
  int countNetworkAccess = 0;
  bool mIsThisFrameInExistedSecretary = false;
  bool m_isClearSecretary = false;
  bool mIsPaused = false;
  bool m_isPriorityUp = false;
  bool m_isRequestMarkHidden = false;
  bool m_isLoadingCircleAsked = false;
  Ref<platform::Scrim> m_requestShade;
  std::optional<float> m_requestBlockedSince;
  REDEEMED_DIALOG_STATE mRedeemedDialogState = REDEEMED_DIALOG_STATE::CLOSED;

  COMPONENT(DialogManager, FIELDS(objectScreenMaskAppli, objectScreenMaskSystem, objectScreenMaskBack,
                                  objectScreenMaskBack2, objectScreenMaskSecretary, objectScreenMaskError,
                                  objectScreenMaskDisable, objectMarkNetworkAccess, ForceOffset))
};
