#pragma once

#include <array>
#include <functional>

#include "platform/scene/component.h"

class FieldPlayer;
class Player;

// The secretary's advice on a footballer: two pages on the position where his aptitude is highest, or on keeping goal.
// The profile and the allocation window hold it.
class PositionAdvice : public platform::Component {
 public:
  static constexpr int ARRAY_RULE_POSITION = 19;
  static constexpr int ARRAY_RULE_PAGE = 2;
  static constexpr int KEEPER_ROW = 18;  // Formation::PositionBonus::All.
  // By position in the order of the position bonuses, then the keeper; two pages each.
  static const std::array<std::array<const char*, ARRAY_RULE_PAGE>, ARRAY_RULE_POSITION> secretary_advice_msg;

  using OnClickAdviceCallback = std::function<void()>;
  using AllocateCallback = std::function<void()>;

  void Init(const Ref<Player>& player) { m_player = player; }
  void SetCallBack(AllocateCallback callback) { m_allocateCallback = std::move(callback); }
  void SetOnClickAdviceCallBack(OnClickAdviceCallback callback) { m_onClickAdviceCallback = std::move(callback); }
  void OnClickAdvice();
  void AdviceAssistant();
  // The position where his aptitude is highest and above 0, the lower of equals; the keeper row when there is none.
  static int GetHigherAptitudeID(const Ref<FieldPlayer>& player);
  void OnStep() override;

  Ref<Player> m_player;
  int m_bonusId = 0;
  int m_currentCount = 0;
  bool m_msgSet = false;

 private:
  void procAdviceMessage();
  void useCallBack();

  OnClickAdviceCallback m_onClickAdviceCallback;
  AllocateCallback m_allocateCallback;

  COMPONENT(PositionAdvice, HANDLERS(OnClickAdvice))
};
