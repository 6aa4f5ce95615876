#pragma once

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AllocateHeader;
class LockButton;
class LongPress;
class Player;
class PositionAdvice;
struct OwnedFootballerData;
namespace Network {
class Message;
}

// One ability's row of the allocation window: its grown value, the points it holds, and plus and minus buttons that
// repeat while held.
class AllocateParam : public platform::Component {
 public:
  // The ability, whether it is a keeper's row, and true for up.
  using CallBackClick = std::function<void(int type, bool is_keeper, bool up)>;

  static constexpr float BASE_TEXT_OFS_AT_DISP_CAP = -6;
  static constexpr float PLUS_TEXT_OFS_AT_DISP_CAP = -12;

  void Init(int type, bool is_keeper, const std::string& label, int base, int bonus, int allocatable_pt, bool limit,
            CallBackClick callback, int cap, bool disp_cap);
  void SetBonus(int bonus, bool limit);
  void SetBonusText(int bonus);
  void LimitLock();
  // The text that shows the points now.
  Ref<platform::Text> ValidText() const;
  void Reset() {}
  void OnClickPlusButton();
  void OnClickMinusButton();

  int m_type = 0;
  bool m_isKeeper = false;
  int m_baseParam = 0;
  int m_bonusParam = 0;
  int m_firstBonusParam = 0;
  int m_abilityCap = INT_MAX;
  bool m_isModCapPos = false;

  Ref<LongPress> eMinusBtn, ePlusBtn;
  Ref<platform::Text> eLabelText, eBaseText, eBonusText, eCapText, ePlusText;

 private:
  CallBackClick m_callback;
  Ref<LockButton> m_minusLock, m_plusLock;

  COMPONENT(AllocateParam, FIELDS(eMinusBtn, ePlusBtn, eLabelText, eBaseText, eBonusText, eCapText),
            OPTIONAL(ePlusText), HANDLERS(OnClickPlusButton, OnClickMinusButton))
};

// The window that spends a footballer's unspent ability points, by hand with a row for each ability of his role, or
// automatically; it also takes every spent point back with a status-reset item. It opens over the profile and stays
// open after each saved change.
class AllocateWindow : public platform::Component {
 public:
  // The abilities, in the order of the records' fields and of the request's keys.
  enum PLAYER_PARAM {
    SHOOT,
    HEAD,
    CONTROL,
    ASSIST,
    VISION,
    DEFENSE,
    TACKLE,
    KICK,
    KICK_ACCURACY,
    SPEED,
    TOUGH,
    STAMINA,
    SAVING,
    JUMP,
    POSITIONING,
    REACTION,
    COARCHING,
    NUM,
    FP_NUM = SAVING
  };
  enum KEEPER_PARAM { K_TOUGH, K_SAVING, K_JUMP, K_POSITIONING, K_REACTION, K_COARCHING, K_NUM };
  static constexpr std::array<int, K_NUM> KEEPER_LIST = {TOUGH, SAVING, JUMP, POSITIONING, REACTION, COARCHING};
  static constexpr const char* AllocateTemplateName = "Common/Player/Window/AllocateWindow";
  static constexpr platform::Color ABILITY_NORMAL_COLOR{1, 1, 1, 1};
  static constexpr platform::Color ABILITY_AUTO_ALLOCATED_COLOR{1, 235 / 255.f, 4 / 255.f, 1};
  static constexpr platform::Color ABILITY_CAPPED_COLOR{1, 0, 0, 1};
  using Params = std::array<int, NUM>;

  // With the footballer after each saved assignment or reset, and with null when the window closes.
  using EndCallback = std::function<void(const Ref<Player>& player)>;

  // Null while the window cannot be made.
  static Ref<AllocateWindow> InstantiateAllocateWindow();
  // Without the end callback.
  static void DeleteAllocateWindow();
  static int GetPLAYER_PARAM(int keeper_row) {
    return keeper_row >= 0 && keeper_row < K_NUM ? KEEPER_LIST[keeper_row] : NUM;
  }
  static int GetKeeperIndex(int ability);
  static int LabelOf(int ability);

  void Init(const Ref<Player>& player, EndCallback callback, bool is_auto);
  void SetPlayerParams(const Ref<Player>& player, bool is_auto);
  // Answers the opener with null, and goes.
  void Close();

  void OnClickDecideButton();
  void OnClickAutoAllocation();
  void OnClickResetAllocate();
  void OnClickHelpButton();
  void OnClickClose();
  void OnClickCancelButton() { OnClickClose(); }
  void OnClickUpDownButton(int type, bool is_keeper, bool up);

  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  // What the window holds now, for the rows and the request.
  const Params& param() const { return m_param; }
  int point() const { return m_point; }

  Ref<Player> mPlayer;
  EndCallback mEndCallback;
  bool mIsAuto = false;

  Ref<AllocateHeader> eHeader;
  Ref<PositionAdvice> eAdvice;
  std::vector<Ref<AllocateParam>> eFpParam, eGkParam;
  Ref<Node> eFpBase, eGkBase;
  Ref<LockButton> e_OkLockButton;
  Ref<platform::Button> eAutoAllocButton, eResetAllocateButton;
  Ref<Node> eAutoAllocDisableMask, eResetAllocateDisableMask;
  // The label of the button that closes the window: it cancels only while points are spent in it and not saved.
  Ref<platform::Text> eCancelText;

 private:
  std::shared_ptr<OwnedFootballerData> Record() const;
  bool IsKeeper() const;
  void SetupRows();
  bool setActiveAutoAllocButton(int points, std::shared_ptr<OwnedFootballerData> record, bool only_check);
  void setActiveResetAllocateButton();
  void autoAllocation(const std::shared_ptr<OwnedFootballerData>& record);
  void changeAutoAllocTextColor(int ability, const Ref<platform::Text>& text);
  int calcTempTotalPoint() const;
  void LockDecide();
  void ShowUnsaved(bool unsaved);
  Ref<AllocateParam> RowOf(int ability) const;
  void SetNewParameter();
  bool OnAssigned(Network::Message& message);
  bool OnResetItems(Network::Message& message);
  bool OnReset(Network::Message& message);
  // Stores the reply's record, gives it to the footballer and his team, tells the opener and fills the window again.
  void TakeRecord(const std::shared_ptr<OwnedFootballerData>& record);
  void ShowHelp(bool first_time);

  Params m_curParam{};
  Params m_initParam{};
  Params m_param{};
  int m_prevPoint = 0;
  int m_point = 0;
  int m_abilityCap = INT_MAX;
  bool m_isDispCap = false;
  bool m_isCappedColor = false;
  std::optional<Params> m_additionalAbility;
  bool m_isStockYard = false;
  bool m_registered = false;

  COMPONENT(AllocateWindow,
            OPTIONAL(eHeader, eAdvice, eFpParam, eGkParam, eFpBase, eGkBase, e_OkLockButton, eAutoAllocButton,
                     eResetAllocateButton, eAutoAllocDisableMask, eResetAllocateDisableMask, eCancelText),
            HANDLERS(OnClickDecideButton, OnClickAutoAllocation, OnClickResetAllocate, OnClickHelpButton, OnClickClose,
                     OnClickCancelButton))
};
