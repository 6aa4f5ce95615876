/*
 * Runs the lessons on the formation screen, one before kick-off and one at half-time, as a small
 * state machine. Update calls the step held in a member pointer; a step that needs the player or
 * the server parks the machine in an empty wait step, and a callback sets the next one. The
 * half-time lesson keeps this sequence and overrides its hooks. The widgets at the top draw the
 * arrow, the finger and the signs that the lessons switch on and off. Callbacks can outlive a
 * lesson, so they hold a weak pointer to its alive flag and leave the lesson alone once that has
 * expired.
 */
#include "title/formation_tutorial.h"

#include "platform/ui/canvas.h"

#include <cmath>
#include <numbers>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "formation/formation_edit_menu.h"
#include "formation/formation_scene.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/start_button.h"
#include "formation/team_messages.h"
#include "home/menu_common.h"
#include "home/secretary_manager.h"
#include "masterdata/tables/assistant_tables.h"
#include "match/engine/the_game.h"
#include "model/edit_team_data.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(DragArrow);
REGISTER_COMPONENT(LockRotation);
REGISTER_COMPONENT(TutorialDragAction);
REGISTER_COMPONENT(FingerCosAnime);
REGISTER_COMPONENT(TutorialCanvas);

namespace {

using Flag = TutorialData::Define::EventFlag;

// Without user data the status counts as 0, the same as a user who has made no progress.
int Status() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->v260_tutorial_status : 0;
}

// The centre of the rectangle, not the node's origin, which lies wherever the pivot is. A node
// without a rectangle gives its origin.
Vec3 CentreOf(const Ref<Node>& node) {
  const Vec2 centre = node->has_rect() ? node->LocalRect().center() : Vec2(0);
  return node->ToWorld(Vec3(centre, 0));
}

}  // namespace

// Widgets

void DragArrow::SetDragObject(const Ref<Node>& object) {
  // Setting the same object again must not touch its canvas. On a change the old object is lowered
  // before the new one is raised; either may be null.
  if (m_DragObject != object) {
    Lift(m_DragObject, false);
    Lift(object, true);
  }
  m_DragObject = object;
  m_TargetChanged = true;
}

void DragArrow::Lift(const Ref<Node>& object, bool lifted) {
  if (!object) return;
  const Ref<platform::Canvas> layer = node()->GetInParents<platform::Canvas>();
  if (lifted) {
    const Ref<platform::Canvas> own = object->GetOrAdd<platform::Canvas>();
    // One above the layer that holds the arrow: with the layer at order 10 the object is drawn at
    // 11. It also has to take hits itself, or the raised panel could not be dragged.
    own->order = (layer ? layer->order : 0) + 1;
    own->takes_hits = true;
  } else if (const Ref<platform::Canvas> own = object->Get<platform::Canvas>()) {
    own->RemoveNow();
  }
}

void DragArrow::SetDragTarget(const Ref<Node>& target) {
  m_DragTarget = target;
  m_TargetChanged = true;
}

// From the dragged object to its target: placed at the one, turned to the other and as long as the way between.
void DragArrow::OnLateStep() {
  if (!m_DragObject || !m_DragTarget || !node()->has_rect()) return;
  const Ref<Node> parent = node()->parent();
  const Vec2 from = Vec2(parent->ToLocal(CentreOf(m_DragObject)));
  const Vec2 to = Vec2(parent->ToLocal(CentreOf(m_DragTarget)));
  const Vec2 way = to - from;
  node()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // The pivot is the middle of the left edge, so the arrow starts at the dragged object and both
  // its turn and its width run from there.
  node()->SetPivot({0, 0.5f});
  // With the anchors in the parent's middle, the anchored position counts from the centre of the
  // parent's rectangle, so that centre is taken off.
  node()->SetAnchoredPosition(from - (parent->has_rect() ? parent->LocalRect().center() : Vec2(0)));
  // The factor turns radians into degrees. A way of (30, 40) gives about 53.13 degrees here and a
  // width of 50 below, while the height stays as it is.
  node()->SetLocalEuler({0, 0, std::atan2(way.y, way.x) * 57.29578f});
  node()->SetSize({glm::length(way), node()->size().y});
  m_TargetChanged = false;
}

void LockRotation::OnLateStep() {
  // In Euler mode the quaternion is worked out anew each time, so one set through Quaternion()
  // lasts only in Quaternion mode.
  if (m_Mode == RotationMode::Euler) m_Quaternion = platform::FromEuler(m_Euler);
  node()->SetRotation(m_Quaternion);
}

void FingerCosAnime::OnLateStep() {
  m_StartTime += platform::Time::Delta();
  // The time wraps at pi, so the cosine runs only from 1 to -1: the ratio is 0 at the start, 0.5
  // at pi/2 and close to 1 just before it drops back to 0. With the override on, m_PositionRatio
  // is left to whoever sets it.
  if (!m_IsOverrideAnimation) m_PositionRatio = (1 - std::cos(std::fmod(m_StartTime, std::numbers::pi_v<float>))) / 2;
  const Ref<Node> parent = node()->parent();
  const float height = parent && parent->has_rect() ? parent->size().y : 0;
  const Vec2 place = node()->anchored_position();
  node()->SetAnchoredPosition({place.x, -m_PositionRatio * height});
}

Ref<TutorialCanvas> TutorialCanvas::Load(const Ref<Node>& parent) {
  // Inactive children are searched too, so that a hidden layer is found again and not made twice.
  if (const auto found = parent->GetInChildren<TutorialCanvas>(platform::Include::Inactive)) return found;
  const Ref<Node> canvas = platform::Instantiate("Common/Tutorial/FormationTutorialCanvas", parent);
  return canvas ? canvas->Get<TutorialCanvas>() : nullptr;
}

void TutorialCanvas::EnableDragArrow(const Ref<Node>& bench, const Ref<Node>& starting) {
  m_DragArrow->node()->SetActive(true);
  m_DragArrow->SetDragObject(bench);
  m_DragArrow->SetDragTarget(starting);
}

void TutorialCanvas::DisableDragArrow() {
  m_DragArrow->SetDragObject(nullptr);
  m_DragArrow->SetDragTarget(nullptr);
  m_DragArrow->node()->SetActive(false);
}

void TutorialCanvas::EnableKickoffTaphere(const Ref<platform::Button>& button, std::function<void()> action) {
  if (!button) return;
  // The button's own listeners are set aside only if none are held yet. Otherwise a second call
  // before DisableKickoffTaphere would store the lesson's action in their place and lose them.
  if (!m_OldKickoffClickedEvent) {
    m_OldKickoffClickedEvent = std::make_unique<platform::Event<>>(button->on_click);
    button->on_click = {};
  }
  m_KickoffButton = button;
  button->on_click.Add(std::move(action));
  button->SetInteractable(true);
  button->node()->SetActive(true);
  const Vec3 centre = CentreOf(button->node());
  m_KickoffButtonTapHere->SetActive(true);
  m_KickoffButtonTapHere->SetPosition(centre);
}

void TutorialCanvas::DisableKickoffTaphere() {
  m_KickoffButtonTapHere->SetActive(false);
  // Gives the button its own listeners back. After the reset a further call only hides the sign.
  if (m_KickoffButton && m_OldKickoffClickedEvent) m_KickoffButton->on_click = *m_OldKickoffClickedEvent;
  m_OldKickoffClickedEvent.reset();
}

void TutorialCanvas::EnableHilightPlayer(const Ref<Node>& player) {
  m_HilightPlayerObject->SetActive(true);
  m_HilightPlayerObject->SetPosition(CentreOf(player));
}

void TutorialCanvas::DisableHilightPlayer() { m_HilightPlayerObject->SetActive(false); }

// The lessons

bool FormationTutorial::IsTutorialMatch() {
  return Status() < TutorialData::ToID(Flag::V260_TUTORIAL_STATUS_MATCH_END);
}

bool FormationTutorial::IsTutorial() const { return IsTutorialMatch(); }

std::unique_ptr<FormationTutorial> FormationTutorial::Create(FormationTutorialParam param) {
  if (!IsTutorialMatch()) return nullptr;
  // The parameters are copied here and moved only in the last call, since this attempt gives null
  // in the second half and they are needed again. With no Game at all, the starting-order lesson
  // is chosen.
  if (auto starting = StartingOrderTutorial::Create(param)) return starting;
  return HalfTimeOrderTutorial::Create(std::move(param));
}

std::unique_ptr<StartingOrderTutorial> StartingOrderTutorial::Create(FormationTutorialParam param) {
  if (!IsTutorialMatch() || (param.Game && param.Game->m_Is2ndHalf)) return nullptr;
  return std::make_unique<StartingOrderTutorial>(std::move(param));
}

std::unique_ptr<HalfTimeOrderTutorial> HalfTimeOrderTutorial::Create(FormationTutorialParam param) {
  if (!IsTutorialMatch() || !param.Game || !param.Game->m_Is2ndHalf) return nullptr;
  return std::make_unique<HalfTimeOrderTutorial>(std::move(param));
}

bool StartingOrderTutorial::IsTutorial() const { return IsTutorialMatch() && m_Sequence != nullptr; }

bool StartingOrderTutorial::Update() {
  // While the loading image is up no step runs, so even the setup waits until the screen can be
  // seen.
  if (NowLoadingImage::IsShown()) return false;
  // The setup names the step to follow, and that one runs in this same call.
  if (m_Sequence == &StartingOrderTutorial::setup) setup();
  if (m_Sequence) {
    // Switched off again before each step, so nothing that turned it on in between lasts; cleanup
    // gives it back.
    DragAndDrop::mClickable(false);
    (this->*m_Sequence)();
  }
  // When startGame has just run, its cleanup follows in the same call. The null step then marks
  // the lesson as over, for IsTutorial as well.
  if (m_Sequence == &StartingOrderTutorial::cleanup) {
    cleanup();
    m_Sequence = nullptr;
  }
  return !IsTutorialMatch() || !m_Sequence;
}

Ref<PlayerPanel> StartingOrderTutorial::StartingPanel(int index) const {
  const auto& menu = Param.m_MenuRoot;
  if (!menu || !menu->m_field) return nullptr;
  // Index 10 is passed to the field as -1; the other indices go through unchanged.
  return index == 10 ? menu->m_field->Panel(-1) : menu->m_field->Panel(index);
}

Ref<PlayerPanel> StartingOrderTutorial::BenchPanel(int index) const {
  const auto& menu = Param.m_MenuRoot;
  return menu && menu->m_bench ? menu->m_bench->Panel(index) : nullptr;
}

int StartingOrderTutorial::BenchPlayerIndex() const {
  const int count = static_cast<int>(BenchMembers.size());
  // The fifth bench player if there are that many, otherwise the last: 7 members give index 4, 3
  // give 2, and none give -1, which callers must test before they use it. The list is filled by
  // setup, so the answer is -1 until then.
  return count == 0 ? -1 : std::min(count - 1, ForceSwapBenchMemberIndex);
}

void StartingOrderTutorial::SetDraggable(bool on) {
  for (const auto* members : {&StartingMembers, &BenchMembers})
    for (const auto& drag : *members)
      if (drag) drag->SetEnabled(on);
}

// True when the team was saved in an earlier run of this lesson: the swap is then not asked for
// again and the lesson goes on at the kick-off.
bool StartingOrderTutorial::IsSkipSwapPlayer() const {
  return Status() >= TutorialData::ToID(Flag::V260_TUTORIAL_STATUS_SAVE_USER_TEAM);
}

void StartingOrderTutorial::setup() {
  SwapTargetStartingMemberIndex = SwapForwardStartingMemberIndex();
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->SetBackButtonEnable(false);
    MenuCommon::Instance()->DisableFooterMenu();
  }
  if (Param.m_MenuRoot) {
    for (const auto& button : Param.m_MenuRoot->node()->GetAllInChildren<platform::Button>()) {
      // Only buttons that were usable are noted, so that cleanup does not switch on one that was
      // already off.
      if (!button->interactable()) continue;
      button->SetInteractable(false);
      DisabledButtons.push_back(button);
    }
  }
  StartingMembers.clear();
  BenchMembers.clear();
  for (int index = 0; index <= 10; ++index) {
    const auto panel = StartingPanel(index);
    // A missing panel still takes its place as null, which keeps the list at 11 entries and lets
    // the swap target's index be used on it directly.
    StartingMembers.push_back(panel ? panel->node()->Get<DragAndDrop>() : nullptr);
  }
  for (int index = 0; index < 7; ++index) {
    const auto panel = BenchPanel(index);
    if (panel && panel->mPlayer) BenchMembers.push_back(panel->node()->Get<DragAndDrop>());
  }
  SetDraggable(false);
  const int bench = BenchPlayerIndex();
  // A marked bench player of category 2 moves the target to index 7, in place of the lesson's own
  // 9, or 8 at half-time.
  const auto on = bench >= 0 ? BenchPanel(bench) : nullptr;
  if (on && on->mPlayer && on->mPlayer->mPositionCategory == 2)
    SwapTargetStartingMemberIndex = SwapMidfeilderStartingMemberIndex;
  // Comes after the target is settled, because the half-time lesson marks that panel here.
  afterSetup();
  m_Sequence = IsSkipSwapPlayer() ? &StartingOrderTutorial::onSwapedPlayer : &StartingOrderTutorial::swapPlayerMessage;
}

void StartingOrderTutorial::say(const char* key, std::function<void()> then) {
  const auto& user = GameStateManager::mUserData.mValue();
  const auto assistant = AssistantDataManager::GetFromItemId(user ? user->assistant_item_id : 0);
  std::weak_ptr<bool> alive = m_alive;
  const Ref<Node> dialog = DialogManager::GetInstance()->CallSecretaryDialog(
      assistant ? assistant->name : "", GameStateManager::GetAssistantMessage(key),
      [alive, then = std::move(then)](Ref<Dialog>, int) {
        // The window may close after the lesson has been dropped. The action holds a bare pointer
        // to the lesson, so it runs only while the flag lives; which answer closed the window
        // makes no difference.
        if (alive.lock()) then();
      });
  // Every lesson speaks of the marked bench player and the one he replaces, which her window leaves in sight.
  const int bench = BenchPlayerIndex();
  std::vector<Ref<Node>> named;
  for (const auto& panel : {bench >= 0 ? BenchPanel(bench) : nullptr, StartingPanel(SwapTargetStartingMemberIndex)})
    if (panel) named.push_back(panel->node());
  if (dialog) dialog->Get<SecretaryManager>()->KeepClearOf(std::move(named));
}

void StartingOrderTutorial::swapPlayerMessage() {
  // Set before the message is called, so that the next Update does not open it again and a step
  // set by the answer is not overwritten.
  m_Sequence = &StartingOrderTutorial::wait;
  say(SWAP_PLAYER_MESSAGE(), [this] { afterSwapMessage(); });
}

void StartingOrderTutorial::onSwapPlayerMessage() {
  const int bench = BenchPlayerIndex();
  const auto panel = bench >= 0 ? BenchPanel(bench) : nullptr;
  const auto target = StartingPanel(SwapTargetStartingMemberIndex);
  // With either panel missing there is nothing to drag, so the lesson goes straight to the
  // kick-off and does not wait for a swap that cannot come.
  if (!panel || !target) {
    m_Sequence = &StartingOrderTutorial::onSwapedPlayer;
    return;
  }
  // Just this one panel can be picked up; setup switched the others off.
  if (const auto drag = BenchMembers[bench]) drag->SetEnabled(true);
  // The relay is added once per panel, since a second one would report each drag twice.
  if (!panel->node()->Get<TutorialDragAction>()) {
    const auto relay = panel->node()->Add<TutorialDragAction>();
    std::weak_ptr<bool> alive = m_alive;
    relay->OnBeginDragEvent.Add([this, alive] {
      if (alive.lock()) OnDragStart();
    });
    relay->OnEndDragEvent.Add([this, alive] {
      if (alive.lock()) OnDragEnd();
    });
  }
  if (Param.m_TutorialCanvas) Param.m_TutorialCanvas->EnableDragArrow(panel->node(), target->node());
  m_Sequence = &StartingOrderTutorial::swapPlayerMonitor;
}

void StartingOrderTutorial::OnDragStart() {
  // The target takes part only from the start of a drag to its end, so that the player on it
  // cannot be dragged away himself.
  if (const auto drag = StartingMembers[SwapTargetStartingMemberIndex]) drag->SetEnabled(true);
  const auto target = StartingPanel(SwapTargetStartingMemberIndex);
  m_BeginSwapPlayer = target ? target->mPlayer : nullptr;
  m_dragBegun = true;
}

void StartingOrderTutorial::OnDragEnd() {
  if (const auto drag = StartingMembers[SwapTargetStartingMemberIndex]) drag->SetEnabled(false);
}

void StartingOrderTutorial::swapPlayerMonitor() {
  // Before the first drag m_BeginSwapPlayer is null, and any player on the target would look like
  // a change. A drop that leaves the target's player in place keeps the lesson here, ready for
  // another try.
  if (!m_dragBegun) return;
  const auto target = StartingPanel(SwapTargetStartingMemberIndex);
  if (target && target->mPlayer != m_BeginSwapPlayer) onSwapedPlayer();
}

// Reached after the swap, directly when the swap is skipped or impossible, and again after a
// failed save. It therefore has to cope with an arrow that is already off and a relay that is
// already gone.
void StartingOrderTutorial::onSwapedPlayer() {
  if (Param.m_TutorialCanvas) Param.m_TutorialCanvas->DisableDragArrow();
  SetDraggable(false);
  const int bench = BenchPlayerIndex();
  if (const auto panel = bench >= 0 ? BenchPanel(bench) : nullptr)
    if (const auto relay = panel->node()->Get<TutorialDragAction>()) relay->Remove();
  TeamManager::GetInstance()->mEditTeam->m_IsEditing = false;
  const Ref<Node> kickoff = Param.m_MenuRoot ? Param.m_MenuRoot->node()->FindDeep("Kickoff") : nullptr;
  if (Param.m_TutorialCanvas && kickoff) {
    std::weak_ptr<bool> alive = m_alive;
    Param.m_TutorialCanvas->EnableKickoffTaphere(kickoff->Get<platform::Button>(), [this, alive] {
      if (alive.lock()) onClickKickoffButton();
    });
  }
  // From here the tap on the kick-off button moves the lesson on, not Update.
  m_Sequence = &StartingOrderTutorial::wait;
}

// The tap sounds and shows at once, not only once the deck has been saved: the start button is pressed, and holds the
// screen while the deck and the lesson's step are saved behind it.
void StartingOrderTutorial::onClickKickoffButton() {
  Sound::PlayDecideSE();
  if (const Ref<FormationMenu::StartButton> start = startButton()) start->Press(false);
  // Virtual: before the match this saves the deck first, at half-time it starts the game at once.
  kickoff();
}

Ref<FormationMenu::StartButton> StartingOrderTutorial::startButton() const {
  const Ref<Node> kickoff = Param.m_MenuRoot ? Param.m_MenuRoot->node()->FindDeep("Kickoff") : nullptr;
  return kickoff ? kickoff->GetInParents<FormationMenu::StartButton>() : nullptr;
}

void StartingOrderTutorial::kickoff() {
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  const auto deck = edit->m_CurrentTeamData();
  // The button gets its own listeners back before anything else, because startGame may end up
  // invoking them.
  if (Param.m_TutorialCanvas) Param.m_TutorialCanvas->DisableKickoffTaphere();
  if (!deck) {
    m_Sequence = &StartingOrderTutorial::saveTutorialFlag;
    return;
  }
  std::weak_ptr<bool> alive = m_alive;
  // The step stays at wait until the reply. If the lesson is gone by then, the handler only
  // reports whether the message succeeded.
  Network::Send<Network::MessageSaveUserTeam>(
      [this, alive](Network::Message& message) { return alive.lock() ? onSavedUserTeam(message) : message.mIsSuccess; },
      std::nullopt, edit->GetCurrentEditDeckNum(), deck, 0, std::nullopt);
}

bool StartingOrderTutorial::onSavedUserTeam(Network::Message& message) {
  if (!message.mIsSuccess) {
    // The kick-off button is the lesson's again, so that the player can try once more.
    if (const Ref<FormationMenu::StartButton> start = startButton(); start && start->IsPressed()) {
      start->CancelLock();
      // The lesson keeps the way back shut, as it did before the press.
      if (MenuCommon::IsInstance()) MenuCommon::Instance()->SetBackButtonEnable(false);
    }
    // kickoff has already removed the lesson's action from the button, so it is put back here
    // together with the tap sign.
    onSwapedPlayer();
    return false;
  }
  GameStateManager::UpdateTeamData(message.As<Network::MessageSaveUserTeam>()->mUserTeams);
  TeamManager::GetInstance()->mEditTeam->Reload();
  m_Sequence = &StartingOrderTutorial::saveTutorialFlag;
  return true;
}

void StartingOrderTutorial::saveTutorialFlag() {
  const int reached = TutorialData::ToID(Flag::V260_TUTORIAL_STATUS_SAVE_USER_TEAM);
  // A status that is already there is not sent again, as when the lesson was resumed after the
  // save.
  if (Status() >= reached) {
    m_Sequence = &StartingOrderTutorial::startGame;
    return;
  }
  // Has to come before the sending, whose callback sets the next step; set afterwards, it could
  // overwrite that step and leave the lesson waiting.
  m_Sequence = &StartingOrderTutorial::wait;
  TutorialData::EventData& progress = *SaveDataManager::Data()->m_TutorialEventData;
  progress.SetEventFlag(Flag::V260_TUTORIAL_STATUS_SAVE_USER_TEAM);
  std::weak_ptr<bool> alive = m_alive;
  // The reply's outcome is not looked at: the match starts even if the progress was not stored.
  // The callback is reset whether or not the lesson still lives.
  const bool sent = progress.SendUserSaveData([this, alive](Network::Message&) {
    SaveDataManager::Data()->m_TutorialEventData->ResetCallBack();
    if (alive.lock()) m_Sequence = &StartingOrderTutorial::startGame;
  });
  // With nothing sent no callback will come, so the lesson moves on by itself.
  if (!sent) m_Sequence = &StartingOrderTutorial::startGame;
}

void StartingOrderTutorial::startGame() {
  const Ref<Node> kickoff = Param.m_MenuRoot ? Param.m_MenuRoot->node()->FindDeep("Kickoff") : nullptr;
  // Set ahead of the early returns, so that the lesson ends and gives the screen back even when
  // there is no button to start with.
  m_Sequence = &StartingOrderTutorial::cleanup;
  const auto button = kickoff ? kickoff->Get<platform::Button>() : nullptr;
  if (!button) return;
  const Ref<FormationMenu::StartButton> start = startButton();
  // A start button pressed by the tap carries on from that press. One that is not pressed is
  // started afresh, and without a start button the kick-off button's own listeners are invoked.
  if (start && start->IsPressed()) return start->StartPressed();
  button->SetInteractable(true);
  if (start) return start->StartGame(false);
  button->on_click.Invoke();
}

// What a start under way holds, the start button and the taps on the panels, it gives back itself if it stops.
void StartingOrderTutorial::cleanup() {
  const Ref<FormationMenu::StartButton> start = startButton();
  const bool starting = start && start->IsPressed();
  SetDraggable(true);
  if (!starting) DragAndDrop::mClickable(true);
  for (const auto& button : DisabledButtons)
    if (button && !(starting && start->IsOwnButton(button->node()))) button->SetInteractable(true);
  // Emptied because cleanup can run twice in one Update: when the half-time tap has set it as the
  // step, it runs as that step and then once more in the check after it.
  DisabledButtons.clear();
}

void StartingOrderTutorial::startWait(float seconds, Step next) {
  m_Sequence = &StartingOrderTutorial::wait;
  std::weak_ptr<bool> alive = m_alive;
  if (!Param.m_SceneRoot) return;
  // The values go in as parameters, not captures: the lambda object is gone once this statement
  // ends, while the coroutine's frame keeps its own copies of the parameters across the wait.
  Param.m_SceneRoot->StartTask(
      [](float wait, std::weak_ptr<bool> alive, StartingOrderTutorial* self, Step next) -> platform::Task {
        co_await platform::Seconds(wait);
        if (alive.lock()) self->m_Sequence = next;
      }(seconds, alive, this, next));
}

// At half-time

void HalfTimeOrderTutorial::afterSetup() {
  if (const auto target = StartingPanel(SwapTargetStartingMemberIndex); target && target->mPlayer) {
    target->UpdateParam();
    // The 0.3 goes to the panel's gauge, not to the player, so that he looks tired whatever his
    // real value is.
    target->SetForceGauge(FORCE_STAMINA_DISPLAY_VALUE);
  }
}

void HalfTimeOrderTutorial::afterSwapMessage() {
  if (const auto target = StartingPanel(SwapTargetStartingMemberIndex); target && Param.m_TutorialCanvas)
    Param.m_TutorialCanvas->EnableHilightPlayer(target->node());
  // The ring stays for 3 seconds before the next message. The cast to the base's step type holds
  // because the step is called on this same half-time object.
  startWait(HILIGHT_PLAYER_TIME, static_cast<Step>(&HalfTimeOrderTutorial::swapPlayerStartMessage));
}

void HalfTimeOrderTutorial::swapPlayerStartMessage() {
  if (Param.m_TutorialCanvas) Param.m_TutorialCanvas->DisableHilightPlayer();
  m_Sequence = &StartingOrderTutorial::wait;
  // The drag is opened only after this second message, where the lesson before kick-off opens it
  // after its first.
  say(KICKOFF_MESSAGE(), [this] { onSwapPlayerMessage(); });
}

void HalfTimeOrderTutorial::OnDragEnd() {
  // The base shuts the target again first. The marked bench panel is then updated and given the
  // same 0.3 that the target's panel got in afterSetup.
  StartingOrderTutorial::OnDragEnd();
  const int bench = BenchPlayerIndex();
  if (const auto panel = bench >= 0 ? BenchPanel(bench) : nullptr; panel && panel->mPlayer) {
    panel->UpdateParam();
    panel->SetForceGauge(FORCE_STAMINA_DISPLAY_VALUE);
  }
}

// Neither the deck nor the lesson's progress is saved here. startGame runs inside the tap, and the
// next Update does the cleanup.
void HalfTimeOrderTutorial::kickoff() {
  if (Param.m_TutorialCanvas) Param.m_TutorialCanvas->DisableKickoffTaphere();
  startGame();
}
