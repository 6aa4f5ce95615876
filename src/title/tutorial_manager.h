#pragma once

#include <array>
#include <vector>

#include "core/tutorial_data.h"
#include "platform/scene/component.h"

class ButtonPanel;
class SpotSquare;

// Steers the screens through the step tutorial: it locks the header and footer buttons that the progress has not
// reached yet, and shows two overlays above every scene: a dark layer with copies of the buttons to press, and a mask
// with one open rectangle.
class TutorialManager : public platform::Component {
 public:
  MEMBER_ENUM(TopButtons, EMBLEM, LEVEL, MATCH_COST, TRAINING_COST, COIN, CHAT, NEWS, SCHEDULE, PRESENT, ACHIEVEMENT,
              COMMUNITY, MENU, TOPMENU, MATCH, TRAINING, SCOUT, SHOP, TEAM, OTHER, All);
  static constexpr size_t kButtonCount = static_cast<size_t>(TopButtons::All);
  // By TopButtons: 1 is locked.
  using ButtonMask = std::array<int, kButtonCount>;

  // One row of the lock table: the flag that selects it and its mask.
  class BtnDisableData {
   public:
    static constexpr size_t Count = kButtonCount;
    BtnDisableData(TutorialData::Define::EventFlag flag, const std::vector<int>& data);
    // Everything but these is locked.
    BtnDisableData(TutorialData::Define::EventFlag flag, std::initializer_list<TopButtons> free);
    static ButtonMask CreateButtonMask(std::initializer_list<TopButtons> free);
    static ButtonMask DisableAllButtonsMask();
    TutorialData::Define::EventFlag OnFlag() const { return m_OnFlag; }
    const ButtonMask& Data() const { return m_Data; }

   private:
    TutorialData::Define::EventFlag m_OnFlag;
    ButtonMask m_Data{};
  };

  static Ref<TutorialManager> GetInstance();
  static Ref<TutorialManager> mInstance() { return GetInstance(); }
  static bool IsExistInstance();

  // The mask of the furthest row whose flag the saved progress has; all locked without one.
  const ButtonMask& GetButtonDisableValue() const;
  bool IsButtonDisable() const;

  // Copies onto the button overlay at the object's screen place; the copy belongs to the overlay.
  Ref<Node> SetButton(const Ref<Node>& object, bool is_clear);
  Ref<Node> SetDragButton(const Ref<Node>& object, bool is_clear);
  // Any object, such as a tap mark.
  Ref<Node> CloneObject(const Ref<Node>& object, bool is_clear);
  void EndButton();
  bool IsSetButton() const;
  const Ref<Node>& GetButtonObj() const { return s_buttonPanel; }

  // The open rectangle, centred at (x, y) from the screen's centre.
  void SetMask(int x, int y, int width, int height);
  Ref<SpotSquare> SetMaskClear(int x, int y, int width, int height);
  void SetMask(const Ref<Node>& object);
  void SetMaskClear(const Ref<Node>& object);
  void SetMask(const Ref<Node>& object, Vec2 scale, bool is_clear);
  void SetMask(const Ref<Node>& left, const Ref<Node>& right);
  // `left_edges`: up to the right object's left edge, else to its right edge.
  void SetMask(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale, bool left_edges);
  // A copy above the mask's panels, at the object's screen place; the copy belongs to the mask.
  Ref<Node> SetMaskObject(const Ref<Node>& object);
  void EndMask();
  bool IsSetMask() const;

  void OnWake() override;
  void OnDestroy() override;

 private:
  Ref<ButtonPanel> Buttons() const;
  Ref<SpotSquare> ShowMask();
  bool Show(const Ref<Node>& overlay);
  void Hide(const Ref<Node>& overlay);

  static inline Ref<TutorialManager> m_instance;
  static inline Ref<Node> s_buttonPanel;
  static inline Ref<Node> s_spotSquare;

  std::vector<BtnDisableData> m_DisableButtonData;

  COMPONENT(TutorialManager)
};
