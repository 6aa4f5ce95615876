#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/forward.h"
#include "platform/ui/pointer.h"

class DragAndDrop;
class FieldPlayerManager;
class FormationScene;
class Player;
class PlayerPanel;
class TheGame;
namespace FormationMenu {
class FormationEditMenu;
class StartButton;
}  // namespace FormationMenu
namespace Network {
class Message;
}

// The arrow from the bench player to the place that he is to take.
class DragArrow : public platform::Component {
 public:
  void SetDragObject(const Ref<Node>& object);
  void SetDragTarget(const Ref<Node>& target);
  void OnLateStep() override;

  bool EnableDummyDragObject = false;

 private:
  // The dragged object is drawn above the lesson's layer while the arrow holds it, staying in its own slot.
  void Lift(const Ref<Node>& object, bool lifted);

  Ref<Node> m_DragObject, m_DragTarget;
  bool m_TargetChanged = true;

  COMPONENT(DragArrow, OPTIONAL(EnableDummyDragObject))
};

// Keeps its node's world rotation fixed while its parents turn: the finger on the drag arrow stays upright.
class LockRotation : public platform::Component {
 public:
  MEMBER_ENUM(RotationMode, Euler, Quaternion);

  RotationMode Mode() const { return m_Mode; }
  void Mode(RotationMode mode) { m_Mode = mode; }
  Vec3 Euler() const { return m_Euler; }
  void Euler(Vec3 euler) { m_Euler = euler; }
  Quat Quaternion() const { return m_Quaternion; }
  void Quaternion(Quat rotation) { m_Quaternion = rotation; }
  void OnLateStep() override;

 private:
  RotationMode m_Mode = RotationMode::Euler;
  Vec3 m_Euler{0};
  Quat m_Quaternion{1, 0, 0, 0};

  COMPONENT(LockRotation, OPTIONAL(m_Mode, m_Euler))
};

// Put on the bench panel that the lesson lets the player drag: tells the lesson when a drag begins and ends.
class TutorialDragAction : public platform::Component,
                           public platform::BeginDragHandler,
                           public platform::EndDragHandler {
 public:
  platform::Event<> OnBeginDragEvent;
  platform::Event<> OnEndDragEvent;
  void OnBeginDrag(const platform::PointerEvent&) override { OnBeginDragEvent.Invoke(); }
  void OnEndDrag(const platform::PointerEvent&) override { OnEndDragEvent.Invoke(); }

  COMPONENT(TutorialDragAction)
};

// A pointing finger that glides down its parent's height and jumps back, again and again.
class FingerCosAnime : public platform::Component {
 public:
  void OnStart() override { m_StartTime = 0; }
  void OnLateStep() override;

  bool m_IsOverrideAnimation = false;
  float m_PositionRatio = 0;

 private:
  float m_StartTime = 0;

  COMPONENT(FingerCosAnime, OPTIONAL(m_IsOverrideAnimation))
};

// The layer of the formation lessons: the drag arrow, the tap-here sign at kick-off, and the ring around a player.
class TutorialCanvas : public platform::Component {
 public:
  // The layer under that parent, made once.
  static Ref<TutorialCanvas> Load(const Ref<Node>& parent);
  void EnableDragArrow(const Ref<Node>& bench, const Ref<Node>& starting);
  void DisableDragArrow();
  // The kick-off button does only the lesson's action while the sign is shown.
  void EnableKickoffTaphere(const Ref<platform::Button>& button, std::function<void()> action);
  void DisableKickoffTaphere();
  void EnableHilightPlayer(const Ref<Node>& player);
  void DisableHilightPlayer();

  Ref<DragArrow> m_DragArrow;
  Ref<Node> m_KickoffButtonTapHere;
  Ref<Node> m_HilightPlayerObject;

 private:
  Ref<platform::Button> m_KickoffButton;
  std::unique_ptr<platform::Event<>> m_OldKickoffClickedEvent;

  COMPONENT(TutorialCanvas, FIELDS(m_DragArrow, m_KickoffButtonTapHere, m_HilightPlayerObject))
};

// What a lesson works on, all of it on the formation screen.
struct FormationTutorialParam {
  Ref<TheGame> Game;
  Ref<FormationScene> m_SceneRoot;
  Ref<FormationMenu::FormationEditMenu> m_MenuRoot;
  Ref<TutorialCanvas> m_TutorialCanvas;
};

// The lessons of the first match on the formation screen. The screen makes one when it starts, steps it once a frame
// and drops it when Update reports it over.
class FormationTutorial {
 public:
  explicit FormationTutorial(FormationTutorialParam param) : Param(std::move(param)) {}
  virtual ~FormationTutorial() = default;

  // None unless the first match is still to end: the starting-order lesson before kick-off, the half-time one after.
  static std::unique_ptr<FormationTutorial> Create(FormationTutorialParam param);
  static bool IsTutorialMatch();

  virtual bool IsTutorial() const;
  // True once the lesson is over.
  virtual bool Update() = 0;

  FormationTutorialParam Param;
};

// Before kick-off: bring the bench player on for the marked field player, then kick off; the deck is saved first.
class StartingOrderTutorial : public FormationTutorial {
 public:
  using Step = void (StartingOrderTutorial::*)();
  static constexpr int ForceSwapBenchMemberIndex = 4;
  static constexpr int SwapMidfeilderStartingMemberIndex = 7;

  using FormationTutorial::FormationTutorial;
  static std::unique_ptr<StartingOrderTutorial> Create(FormationTutorialParam param);

  bool IsTutorial() const override;
  bool Update() override;
  bool IsCurrent(Step step) const { return m_Sequence == step; }
  int BenchPlayerIndex() const;

  // The lesson's steps, in order.
  void setup();
  void swapPlayerMessage();
  void onSwapPlayerMessage();
  void swapPlayerMonitor();
  void onSwapedPlayer();
  void wait() {}
  void onClickKickoffButton();
  void saveTutorialFlag();
  void startGame();
  void cleanup();

 protected:
  virtual bool IsSkipSwapPlayer() const;
  virtual const char* SWAP_PLAYER_MESSAGE() const { return "MSG_TUTORIAL_S_SECRETARY00073"; }
  virtual int SwapForwardStartingMemberIndex() const { return 9; }
  virtual void afterSetup() {}
  virtual void afterSwapMessage() { onSwapPlayerMessage(); }
  virtual void OnDragEnd();
  virtual void kickoff();
  void OnDragStart();
  void say(const char* key, std::function<void()> then);
  void startWait(float seconds, Step next);
  bool onSavedUserTeam(Network::Message& message);
  Ref<PlayerPanel> StartingPanel(int index) const;
  Ref<PlayerPanel> BenchPanel(int index) const;
  Ref<FormationMenu::StartButton> startButton() const;
  void SetDraggable(bool on);

  int SwapTargetStartingMemberIndex = 9;
  std::vector<Ref<DragAndDrop>> StartingMembers, BenchMembers;
  std::vector<Ref<platform::Button>> DisabledButtons;
  Step m_Sequence = &StartingOrderTutorial::setup;
  Ref<Player> m_BeginSwapPlayer;
  bool m_dragBegun = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// At half-time: a tired field player is pointed out, the bench player replaces him, and the second half kicks off.
class HalfTimeOrderTutorial : public StartingOrderTutorial {
 public:
  static constexpr float HILIGHT_PLAYER_TIME = 3.0f;
  static constexpr float FORCE_STAMINA_DISPLAY_VALUE = 0.3f;

  using StartingOrderTutorial::StartingOrderTutorial;
  static std::unique_ptr<HalfTimeOrderTutorial> Create(FormationTutorialParam param);
  void swapPlayerStartMessage();

 protected:
  bool IsSkipSwapPlayer() const override { return false; }
  const char* SWAP_PLAYER_MESSAGE() const override { return "MSG_TUTORIAL_S_SECRETARY00220"; }
  const char* KICKOFF_MESSAGE() const { return "MSG_TUTORIAL_S_SECRETARY00221"; }
  int SwapForwardStartingMemberIndex() const override { return 8; }
  void afterSetup() override;
  void afterSwapMessage() override;
  void OnDragEnd() override;
  void kickoff() override;
};
