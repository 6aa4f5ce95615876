#include "ui/dialog_manager.h"

#include <algorithm>

#include "core/native_utility.h"
#include "core/singleton.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/device/native_alert.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/scrim.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_kind.h"
#include "ui/now_loading_image.h"
#include "ui/wait_mark.h"

REGISTER_COMPONENT(DialogManager);

// The kinds that the manager fills itself, or whose dialogs the caller builds.
REGISTER_DIALOG_KIND(System, .mask = DialogMask::Appli, .canvas = "CanvasDialog");
REGISTER_DIALOG_KIND(Appli, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

Ref<DialogManager> DialogManager::GetInstance() {
  if (!m_instance) platform::Instantiate("Common/GUI/DialogManager");
  return m_instance;
}

void DialogManager::OnWake() {
  if (m_instance) return node()->Destroy();
  m_instance = this;
  CommonObject::Attach(node());
  if (const Ref<Node> wait = node()->Find("CanvasNetworkAccessMask/RequestWait"))
    m_requestShade = wait->Get<platform::Scrim>();
  if (m_requestShade) m_requestShade->SetClear(true);
  UpdateModal();
  UpdateNetworkAccess();
}

void DialogManager::RequireFree(CallType type) const {
  if (IsExistDialog(type)) throw std::runtime_error("DialogManager#StartDialog exist type=" + platform::EnumName(type));
}

Ref<Node> DialogManager::CreateDialogObject(CallType type, const std::string& template_path) {
  RequireFree(type);
  const Ref<Node> place = node()->Find(dialog_kinds::PlaceOf(type, m_isPriorityUp).canvas);
  const Ref<Node> object = platform::Instantiate(template_path, place);
  KeepOverRaisedWindows(object);
  return object;
}

Ref<Node> DialogManager::StartDialog(CallType type, const Ref<Dialog>& dialog, Dialog::Callback callback) {
  RequireFree(type);
  const Ref<Node> object = dialog->node();
  dialog->m_callType = type;
  object->SetLocalPosition(object->local_position() + ForceOffset);
  objectDialog[static_cast<size_t>(type)] = object;
  callbackDialog[static_cast<size_t>(type)] = std::move(callback);
  // Its kind's mask shades the screen behind it: a shade of the dialog's own would darken it a second time, so that a
  // window looked darker behind than the question that it leads to. A shade that holds the dialog itself stays.
  if (dialog_kinds::PlaceOf(type, m_isPriorityUp).mask != DialogMask::None) {
    for (const Ref<Node>& child : object->Children())
      if (child->ChildCount() == 0 && child->Get<platform::Scrim>()) child->SetActive(false);
  }
  AddModal();
  // Most dialogs open under the finger that tapped the button that asked for them, and one of their buttons or their
  // close mark may lie just there: the second tap of a double tap would answer a question that was never read. Nor is
  // a tap made on the screen beneath as the dialog came, which now lands on its shade, however late it reaches the
  // frame, an answer to it. A tap on a dialog that stood there before and that it does not cover, as the log-in's
  // error over the news that opens beneath it, is for that one, which the player read.
  platform::Input::CameInFront(InFront(type, object));
  dialog->SetCallback(Bind(&DialogManager::CallbackDialog));
  dialog->Enter();
  return object;
}

std::vector<Ref<Node>> DialogManager::InFront(CallType type, const Ref<Node>& object) const {
  std::vector<Ref<Node>> in_front{object};
  const DialogMask mask = dialog_kinds::PlaceOf(type, m_isPriorityUp).mask;
  for (const auto& [kind, shade] : Masks())
    if (kind == mask) in_front.push_back(shade);
  return in_front;
}

// The slot is free by the time the opener hears, so that it can open another dialog of the same kind. A tap made on
// the dialog or its shade that has not reached it yet, as the second of a quick double tap on its OK, is for nothing
// once it has gone: the screen beneath, which it closes on, was not what the player saw there.
void DialogManager::CallbackDialog(Ref<Dialog> dialog, int result) {
  const auto slot = static_cast<size_t>(dialog->m_callType);
  if (objectDialog[slot] != dialog->node()) return;
  const Dialog::Callback callback = callbackDialog[slot];
  if (dialog->mIsClose) {
    platform::Input::WentFromFront(InFront(dialog->m_callType, dialog->node()));
    objectDialog[slot] = nullptr;
    callbackDialog[slot] = nullptr;
    if (countModal > 0) SubModal();
  }
  if (callback) callback(dialog, result);
}

Ref<Node> DialogManager::CallAppliDialog(const Ref<Dialog>& dialog, Dialog::Callback callback) {
  return StartDialog(CallType::Appli, dialog, std::move(callback));
}

Task DialogManager::WaitForNoDialog() const {
  while (IsExistDialogAll()) co_await platform::NextFrame();
}

void DialogManager::DestroyDialog(CallType type) {
  const Ref<Node> object = std::exchange(objectDialog.at(static_cast<size_t>(type)), nullptr);
  if (!object) return;
  platform::Input::WentFromFront(InFront(type, object));
  if (const Ref<Dialog> dialog = object->Get<Dialog>()) dialog->Gone();
  BackButtonManager::Instance()->DeleteList(object);
  object->Destroy();
  SubModal();
}

void DialogManager::AllClose() {
  for (size_t slot = 0; slot < dialog_kinds::Count(); ++slot) DestroyDialog(static_cast<CallType>(slot));
  callbackDialog.assign(dialog_kinds::Count(), nullptr);
}

void DialogManager::DestroyAppliDialog() { DestroyDialog(CallType::Appli); }

bool DialogManager::IsExistSystemDialog() const { return IsExistDialog(CallType::System); }
bool DialogManager::IsExistAppliDialog() const { return IsExistDialog(CallType::Appli); }
bool DialogManager::IsExistBaseDialog() const { return IsExistDialog(CallType::Base); }
bool DialogManager::IsExistErrorDialog() const { return IsExistDialog(CallType::Error); }
bool DialogManager::IsExistWarningDialog() const { return IsExistDialog(CallType::Warning); }
bool DialogManager::IsExistSpecialBonusDialog() const { return IsExistDialog(CallType::SpecialBonus); }
bool DialogManager::IsExistNewsDialog() const { return IsExistDialog(CallType::News); }
bool DialogManager::IsExistSecretaryDialog() const { return IsExistDialog(CallType::Secretary); }
bool DialogManager::IsExistAwardDialog() const { return IsExistDialog(CallType::Award); }
bool DialogManager::IsExisLevelDialog() const { return IsExistDialog(CallType::Level); }
bool DialogManager::IsExistMissionAwardDialog() const { return IsExistDialog(CallType::MissionAward); }
bool DialogManager::IsExisItemDialog() const { return IsExistDialog(CallType::Item); }
bool DialogManager::IsExisSkillBallDialog() const { return IsExistDialog(CallType::SkillBall); }
bool DialogManager::IsExistItemListDialog() const { return IsExistDialog(CallType::ItemList); }
bool DialogManager::IsExistShopListDialog() const { return IsExistDialog(CallType::ShopList); }
bool DialogManager::IsExistMedalExchangeDialog() const { return IsExistDialog(CallType::MedalExchange); }
bool DialogManager::IsExistAchievementListDialog() const { return IsExistDialog(CallType::AchievementList); }
bool DialogManager::IsExistSecretaryWindowDialog() const { return IsExistDialog(CallType::SecretaryWindow); }
bool DialogManager::IsExistSelectWindowDialog() const { return IsExistDialog(CallType::SelectWindow); }
bool DialogManager::IsExistWebViewDialog() const { return IsExistDialog(CallType::WebView); }
bool DialogManager::IsExistDivisionDialog() const { return IsExistDialog(CallType::Division); }
bool DialogManager::IsExistItemBuyDialog() const { return IsExistDialog(CallType::ItemBuy); }
bool DialogManager::IsExistTrainingResultDialog() const { return IsExistDialog(CallType::TrainingResult); }
bool DialogManager::IsExistKpxCoinBuyDialog() const { return IsExistDialog(CallType::KpxCoinBuy); }
bool DialogManager::IsExistYoungProtectDialog() const { return IsExistDialog(CallType::YoungProtect); }
bool DialogManager::IsExistTicketExchangeDialog() const { return IsExistDialog(CallType::ExchangeTicket); }
bool DialogManager::IsExistSearchDialog() const { return IsExistDialog(CallType::Search); }
bool DialogManager::IsExistSimpleTutorialDialog() const { return IsExistDialog(CallType::SimpleTutorial); }
bool DialogManager::IsExistUnionLogWindow() const { return IsExistDialog(CallType::UnionLogWindow); }
bool DialogManager::IsExistFreeOfferReadingWindow() const { return IsExistDialog(CallType::FreeOfferReadingWindow); }
bool DialogManager::IsExistUnionInfoWindow() const { return IsExistDialog(CallType::UnionInfoWindow); }
bool DialogManager::IsExistUnionTrophyInfoWindow() const { return IsExistDialog(CallType::UnionTrophyInfoWindow); }
bool DialogManager::IsExistUnionInvitationWindow() const { return IsExistDialog(CallType::UnionInvitationWindow); }
bool DialogManager::IsExistUnionHumanResourceWindow() const {
  return IsExistDialog(CallType::UnionHumanResourceWindow);
}
bool DialogManager::IsExistArenaMatchConfirmDialog() const { return IsExistDialog(CallType::ArenaMatchConfirm); }
bool DialogManager::IsExistArenaMatchOpponentConfirmDialog() const {
  return IsExistDialog(CallType::ArenaMatchOpponentConfirm);
}
bool DialogManager::IsExistArenaMatchPoint() const { return IsExistDialog(CallType::ArenaMatchPoint); }
bool DialogManager::IsExistArenaRankingDetailDialog() const { return IsExistDialog(CallType::ArenaRankingDetail); }
bool DialogManager::IsExistArenaLeagueAwardListDialog() const { return IsExistDialog(CallType::ArenaLeagueAwardList); }
bool DialogManager::IsExistArenaOpponentSearchDialog() const { return IsExistDialog(CallType::ArenaOpponentSearch); }
bool DialogManager::IsExistArenaScoutMultiplePlayDialog() const {
  return IsExistDialog(CallType::ArenaScoutMultiplePlay);
}

bool DialogManager::IsExistDialogAll() const {
  return std::ranges::any_of(objectDialog, [](const Ref<Node>& object) { return static_cast<bool>(object); });
}

bool DialogManager::IsExistDialogOtherThan(CallType type) const {
  for (size_t i = 0; i < objectDialog.size(); ++i) {
    if (objectDialog[i] && i != static_cast<size_t>(type)) return true;
  }
  return false;
}

int DialogManager::StandOverDialogs(const Ref<platform::Canvas>& window, const Ref<Node>& opener) {
  if (!window) return 0;
  int lift = 0;
  const auto rise_over = [&](const Ref<Node>& object) {
    if (!object) return;
    // A dialog raised over other raised windows has a canvas of its own.
    const Ref<platform::Canvas> own = object->Get<platform::Canvas>();
    const Ref<platform::Canvas> canvas = own && own->order != 0 ? own : platform::Canvas::RootOf(*object);
    if (canvas && canvas != window) lift = std::max(lift, canvas->order + 1 - window->order);
  };
  for (const Ref<Node>& object : objectDialog) rise_over(object);
  rise_over(opener);
  window->order += lift;
  if (lift > 0) {
    KeepDialogsOver(window);
    const auto raised = std::ranges::find_if(m_raisedWindows, [&](const auto& other) { return other.first == window; });
    if (raised != m_raisedWindows.end()) {
      raised->second += lift;
    } else {
      m_raisedWindows.emplace_back(window, lift);
    }
  }
  return lift;
}

int DialogManager::RaisedLift() {
  std::erase_if(m_raisedWindows, [](const auto& raised) { return !raised.first; });
  int lift = 0;
  for (const auto& raised : m_raisedWindows) lift = std::max(lift, raised.second);
  return lift;
}

void DialogManager::KeepOverRaisedWindows(const Ref<Node>& object) {
  if (!object) return;
  std::erase_if(m_windowsOverDialogs, [](const Ref<platform::Canvas>& standing) { return !standing; });
  const Ref<platform::Canvas> root = platform::Canvas::RootOf(*object);
  std::optional<int> floor;
  for (const Ref<platform::Canvas>& standing : m_windowsOverDialogs)
    if (standing->node()->IsActiveInTree() && (!root || standing->order >= root->order))
      floor = std::max(floor.value_or(standing->order), standing->order);
  if (!floor) return;
  // One above for its mask, which UpdateModal lays over the raised windows and the dialogs beneath them.
  object->GetOrAdd<platform::Canvas>()->order = *floor + 2;
  m_dialogsOverWindows.push_back(object);
}

void DialogManager::LayMask(DialogMask mask, const Node& object, std::optional<int> dialog_over_windows) {
  const Ref<platform::Canvas> canvas = platform::Canvas::RootOf(object);
  if (!canvas) return;
  const int resting = m_maskOrders.try_emplace(mask, canvas->order).first->second;
  canvas->order = dialog_over_windows ? std::max(resting, *dialog_over_windows - 1) : resting;
}

void DialogManager::KeepDialogsOver(const Ref<platform::Canvas>& window) {
  std::erase_if(m_windowsOverDialogs, [](const Ref<platform::Canvas>& standing) { return !standing; });
  if (window) m_windowsOverDialogs.push_back(window);
  UpdateNetworkAccess();
}

// A window raised over the dialogs, and a dialog raised over it in turn, lie above the blocker's own place: it goes
// above them while they stand, so that a request sent from one of them holds its taps too.
void DialogManager::LayRequestBlocker() {
  const Ref<platform::Canvas> canvas = platform::Canvas::RootOf(*objectScreenMaskDisable);
  if (!canvas) return;
  const int resting = m_blockerOrder.value_or(canvas->order);
  m_blockerOrder = resting;
  int order = resting;
  for (const Ref<platform::Canvas>& standing : m_windowsOverDialogs)
    if (standing && standing->node()->IsActiveInTree()) order = std::max(order, standing->order + 1);
  for (const Ref<Node>& dialog : m_dialogsOverWindows)
    if (const Ref<platform::Canvas> own = dialog ? dialog->Get<platform::Canvas>() : nullptr)
      order = std::max(order, own->order + 1);
  canvas->order = order;
}

void DialogManager::AddModal() {
  ++countModal;
  UpdateModal();
}

void DialogManager::SubModal() {
  if (--countModal < 0) throw std::runtime_error("DialogManager#SubModal wrong count=" + std::to_string(countModal));
  UpdateModal();
}

void DialogManager::AddNetworkAccess() {
  ++countNetworkAccess;
  AddModal();
  UpdateNetworkAccess();
}

void DialogManager::SubNetworkAccess() {
  if (--countNetworkAccess < 0)
    throw std::runtime_error("DialogManager#SubNetworkAccess wrong count=" + std::to_string(countNetworkAccess));
  UpdateNetworkAccess();
  SubModal();
}

std::vector<std::pair<DialogMask, Ref<Node>>> DialogManager::Masks() const {
  using enum DialogMask;
  return {{Appli, objectScreenMaskAppli}, {System, objectScreenMaskSystem},       {Back, objectScreenMaskBack},
          {Back2, objectScreenMaskBack2}, {Secretary, objectScreenMaskSecretary}, {Error, objectScreenMaskError}};
}

void DialogManager::UpdateModal() {
  const std::vector<std::pair<DialogMask, Ref<Node>>> masks = Masks();
  std::erase_if(m_dialogsOverWindows, [](const Ref<Node>& object) { return !object; });
  // Her clear talk keeps the screen in sight but takes its taps all the same, the header's among them: what lies
  // beneath shows its locked look while she speaks, as the shade of any other talk or question darkens it.
  if (const Ref<platform::Scrim> scrim = objectScreenMaskSecretary->Get<platform::Scrim>())
    scrim->SetClear(m_isClearSecretary);
  for (const auto& [mask, object] : masks) {
    bool wanted = mask == DialogMask::Appli && IsExistArenaLeagueAwardListDialog() && IsExisItemDialog();
    std::optional<int> over_windows;
    for (size_t slot = 0; slot < dialog_kinds::Count(); ++slot) {
      const Ref<Node>& dialog = objectDialog[slot];
      if (!dialog || dialog_kinds::PlaceOf(static_cast<CallType>(slot), m_isPriorityUp).mask != mask) continue;
      wanted = true;
      const Ref<platform::Canvas> own = dialog->Get<platform::Canvas>();
      if (own && std::ranges::count(m_dialogsOverWindows, dialog))
        over_windows = std::max(over_windows.value_or(own->order), own->order);
    }
    object->SetActive(IsModal() && wanted);
    LayMask(mask, *object, over_windows);
  }
  objectScreenMaskSecretary->Get<platform::Graphic>()->SetTint(Color::White().WithAlpha(m_isClearSecretary ? 0 : 1));
  // An error is always answerable: a screen that holds the input across its requests must not bury the dialog that
  // tells of their failure.
  objectScreenMaskDisable->SetActive(IsModal() && IsRequestBlocking());
  // The blocker comes whenever a request goes out, also under a finger that was already on a button: that press was
  // made on what the player saw, and reaches it once the answer has come (a new one on the blocker takes nothing).
  platform::Input::HoldReleasesWhile(
      this, [blocker = objectScreenMaskDisable] { return blocker && blocker->IsActiveInTree(); });
  UpdateNetworkAccess();
}

bool DialogManager::IsRequestBlocking() const { return IsNetworkAccess() && !IsExistErrorDialog(); }

void DialogManager::UpdateNetworkAccess() {
  LayRequestBlocker();
  // The error that tells of a failure is read whole: no wait's mark is drawn across its text, a screen's own no more
  // than that of the requests, which that error has ended.
  SetObjectMarkNetworkAccessActive((IsRequestBlocking() || m_isLoadingCircleAsked) && !IsExistErrorDialog());
}

// A request that keeps the player waiting shows what it holds still with its locked look, as the locks of a screen's
// own wait do: under the mark alone the screen looked live and took no tap. A reply that comes at once changes nothing
// in sight. A wait of the screen's own, as the shop's for the store, holds the screen as a request does and looks it
// the same way, the header and every figure that stands among the controls with them, where only what the screen
// itself had locked showed it; the error that ends either stays live.
void DialogManager::FollowRequestWait() {
  if (!m_requestShade) return;
  const bool blocking = objectScreenMaskDisable->IsActiveInTree() || (m_isLoadingCircleAsked && !IsExistErrorDialog());
  if (!blocking)
    m_requestBlockedSince.reset();
  else if (!m_requestBlockedSince)
    m_requestBlockedSince = platform::Time::RealNow();
  m_requestShade->node()->SetActive(blocking &&
                                    platform::Time::RealNow() - *m_requestBlockedSince >= kRequestWaitShown);
}
// A wait of the screen's own, as the shop's for the store, keeps its mark until the screen says it is over: the end of
// a request sent meanwhile, such as the purchase's payload, hid it, and the shop then waited with nothing to say so.
void DialogManager::SetLoadingCircleActive(bool active) {
  m_isLoadingCircleAsked = active;
  UpdateNetworkAccess();
}
void DialogManager::SetObjectMarkNetworkAccessActive(bool active) {
  if (objectMarkNetworkAccess)
    objectMarkNetworkAccess->SetActive(active && !m_isRequestMarkHidden && !NowLoadingImage::IsShown());
}

void DialogManager::HideRequestMark(bool hidden) {
  m_isRequestMarkHidden = hidden;
  UpdateNetworkAccess();
}

void DialogManager::OnStep() {
  FollowRequestWait();
  if (objectMarkNetworkAccess)
    wait_mark::Place(*objectMarkNetworkAccess, objectMarkNetworkAccess->IsActiveInTree(),
                     IsModal() || m_isLoadingCircleAsked);
  mIsThisFrameInExistedSecretary = IsExistSecretaryDialog();
  // A tap turns her page or ends her talk, and sounds as a button's does.
  if (platform::Input::PointerPressed() && IsExistSecretaryDialog()) {
    Sound::PlayDecideSE();
    CloseSecretary();
  }
  // Her next talk may have opened in that call, and keeps the mask that it asked for.
  if (!IsExistSecretaryDialog()) m_isClearSecretary = false;
}

// An alert that is closed while the game is paused must not come back with the check that follows the resume.
void DialogManager::ShowRedeemedDialogIfNeeded(bool is_redeemed) {
  using enum REDEEMED_DIALOG_STATE;
  if (mRedeemedDialogState == CLOSING) {
    mRedeemedDialogState = CLOSED;
  } else if (mRedeemedDialogState == CLOSED && is_redeemed) {
    mRedeemedDialogState = OPEN;
    const auto closed = Bind([this] { mRedeemedDialogState = mIsPaused ? CLOSING : CLOSED; });
    NativeUtility::ShowAlertDialog(
        [closed](platform::NativeAlert& alert) {
          alert.title = TextDataManager::Change("MSG_PROMO_CODE_D_TITLE_GIFT_CARD_SPRINKLE");
          alert.message = TextDataManager::Change("MSG_PROMO_CODE_D_SENT_TO_PRESENT_BOX");
          alert.buttons = {{TextDataManager::Change("MSG_COMMON_B_OK"), closed}};
        },
        false);
  }
}
