#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
class ProfileHeader;
class ProfileImageViewer;
class ProfileStatusViewer;
class SkillViewer;
class HeatMapViewer;
class ProfileSpilitButton;
class LockButton;
class SelectSkillBallWindow;
class AllocateWindow;
class PositionAdvice;
struct AwardSubInfo;
struct UserBox;
struct ItemData;
struct ItemStack;
struct CommonFootballerData;
struct OwnedFootballerData;
struct SkillBallData;
namespace platform {
class Camera;
class Canvas;
}  // namespace platform
namespace Network {
class Message;
}

// One footballer in full: his figure with the decks he plays in, header, abilities, skills and aptitude map, and for
// the user's own footballers the growth buttons. Openers make it, show it, call one Init, and delete it in the
// callback, which gets the footballer when an action changed him and null otherwise. The window never deletes itself.
class ProfileWindow : public platform::Component {
 public:
  using PlayerCallback = std::function<void(const Ref<Player>& changed)>;
  enum class Type {
    INVALID = -1,
    DEFAULT,
    ABROAD,
    TRADE,
    TRADE_OPPONENT,
    SELL,
    CLUBHOUSE,
    FRIEND,
    OPPOSING_TEAM,
    SCOUT_LIST,
    SCOUT_RESULT,
    PRESENT_BOX,
    RENTAL,
    AWARD,
    MEDAL,
    POINT_ERASER,
    ALL
  };
  enum class DispType {
    Invalid = -1,
    Default,
    ClubHouse,
    SellScene,
    Friend,
    ChangeLimit,
    ParameterMask,
    Rental,
    Award
  };

  static constexpr const char* GOAL_KEEPER_OBJECT_NAME = "Goal Keeper";
  static constexpr const char* FIELD_PLAYER_OBJECT_NAME = "Field Player";
  static constexpr int DEFAULT_UNIFORM_NUMBER = 1;
  static constexpr int BENCH_POSISION_ID = 11;
  static constexpr const char* PROFILE_WINDOW_RESOURCES_PATH = "Common/Player/Window/ProfileWindowNew";
  static constexpr const char* SPILIT_EFFECT_RESOURCES_PATH = "Common/Player/Window/SpilitEffect";
  static constexpr std::array<DispType, 15> CONVERT_LIST = {
      DispType::Default,   DispType::Default, DispType::Default,       DispType::ChangeLimit, DispType::SellScene,
      DispType::ClubHouse, DispType::Friend,  DispType::ParameterMask, DispType::Friend,      DispType::Award,
      DispType::Friend,    DispType::Rental,  DispType::Award,         DispType::ChangeLimit, DispType::Default};
  static DispType Convert(Type type);

  // Inactive until it is shown, and over the dialogs that are open; over the window of `opener` too, when that is
  // given, for a window that is no dialog and lies over the profile's own place. Empty when it cannot be made.
  static Ref<ProfileWindow> InstantiateProfileWindow(const Ref<Node>& opener = nullptr);
  static void DeleteProfileWindow(const Ref<ProfileWindow>& window);
  // Every profile window, hidden ones too; then an open limit-break dialog.
  static void DeleteProfileWindow();
  // The item a limit break of that footballer spends, or null.
  static std::shared_ptr<ItemData> GetSpilitItemData(const std::shared_ptr<CommonFootballerData>& record);

  void Init(const Ref<Player>& player, PlayerCallback callback, Type type, std::shared_ptr<UserBox> user_box = nullptr,
            bool is_protect_invisible = false, std::shared_ptr<AwardSubInfo> sub_info = nullptr,
            std::shared_ptr<OwnedFootballerData> owned_footballer = nullptr);
  // Told each time the footballer changes while the window stays open (points spent, a skill learnt, his name), so
  // that the list behind it can show him as he is now; the close callback still tells the change once more.
  void ListenWhileOpen(PlayerCallback listener) { m_changeListener = std::move(listener); }
  // A footballer named by a reward triple, on a footballer object of the window's own.
  void Init(int target_type, int target_value, int cnt, PlayerCallback callback, Type type, bool disable_trade,
            std::shared_ptr<UserBox> user_box, std::shared_ptr<AwardSubInfo> sub_info);
  // Opens a window on that reward triple which deletes itself once closed, then runs `closed`; false when none can be
  // made.
  static bool OpenReward(int target_type, int target_value, int cnt, Type type, bool disable_trade = false,
                         std::shared_ptr<UserBox> user_box = nullptr, std::shared_ptr<AwardSubInfo> sub_info = nullptr,
                         std::function<void()> closed = nullptr);
  void Release();
  // A window of the profile's own, such as its skills, is raised as far as the open profile, to stay above it.
  static void StandWithProfile(const Ref<Node>& window);
  // How far the open profiles have been raised over dialogs, as the windows that they open are raised as well.
  static int Lift();

  void OnClickClose();
  void OnClickProtectButton();
  void OnClickPlayerEditButton();
  void OnClickAllocatableButton();
  void OnClickAutoAllocatableButton();
  void OnClickSpilitButton();
  void OnClickAwakeButton();
  void OnClickUseSkillBallButton();
  // The rename window calls it when it ends, after showing this window again.
  void EndPlayerEdit();
  // Uses the item on slot 0 to 4.
  void onUseSkillItem(const std::shared_ptr<ItemData>& item, int itemId, int slot, const Ref<Node>& window);
  // Spends the points in the training screens' window; the profile hides until it closes.
  void OpenAllocation(const Ref<AllocateWindow>& window, bool is_auto);
  // The steps of a use, from the list of items to the question before it.
  void OpenSkillItemSelection(const Ref<SelectSkillBallWindow>& window);
  void OnSelectSkillItem(int item_id, const Ref<Node>& window);
  void OnSkillSlotChosen(int item_id, int result, int slot, const Ref<Node>& window);

  static int SkillBallTypeSetplay();
  static int SkillBallTypePassive();

  const Ref<Player>& player() const { return m_player; }
  const std::shared_ptr<OwnedFootballerData>& ownedPlayerData() const { return m_ownedPlayerData; }
  bool changed() const { return m_changed; }
  bool IsOwnedPlayer() const;

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  void TakeSessionRecord();
  void setPlayerParams(const Ref<Player>& player);
  void RefreshAfterChange(bool set_parameter);
  void ChangeTheButton();
  void setupAwakeButton();
  void setSubInfo();
  void SetProtectImage();
  void allocatableButtonClicked(bool is_auto);
  void FetchItemStacks(std::optional<int> category, std::function<void()> then);
  void OnLimitBroken(const std::shared_ptr<OwnedFootballerData>& after, const Ref<platform::Camera>& camera,
                     const std::shared_ptr<ItemData>& item);
  void startSpilitEffect(const std::shared_ptr<ItemData>& item, const Ref<platform::Camera>& keep,
                         std::function<void()> on_end);
  void setCameraAndCanvasActive(const Ref<platform::Camera>& keep, bool active);
  void OnAwakened(const Ref<Player>& player);

  // Skill balls and spoits.
  bool checkedUseableSkillBallItem(const ItemStack& stack) const;
  void changeDisplayUseSkillBallButton();
  void onUseSkillBall(int item_id, int slot, const Ref<Node>& window);
  void onUseSkillSpoit(int item_id, int slot, const Ref<Node>& window);
  bool onUsedSkillBallMessage(Network::Message& message, Ref<Node> window);
  bool onUsedSkillSpoitMessage(Network::Message& message, Ref<Node> window);
  void updateUseSkillballPlayer(const std::shared_ptr<OwnedFootballerData>& record,
                                const std::shared_ptr<SkillBallData>& row, int slot);
  void FillSkillItems(const Ref<SelectSkillBallWindow>& window);
  void ChooseSkillSlot(int item_id, const Ref<Node>& window);
  void ShowSkillItemSelection(const Ref<Node>& window);
  void RaiseDialog(const Ref<Node>& dialog);
  void RestoreDialog(const Ref<Node>& dialog);

  void OnRewardClosed(const Ref<Player>& changed, Ref<Node> temporary);

  Ref<Player> m_player;
  Ref<ProfileHeader> eHeader;
  Ref<ProfileImageViewer> eFaceViwer;
  Ref<ProfileStatusViewer> eStatus;
  Ref<SkillViewer> eSkill;
  Ref<HeatMapViewer> eHeatMap;
  Ref<Node> e_PlayerEditButton;
  Ref<Node> eAllocate;
  Ref<platform::Text> eBaseFootballerName;
  Ref<Node> eProtectButton;
  Ref<platform::Button> eAutoAllocButton;
  Ref<Node> eAutoAllocDisableMask;
  Ref<ProfileSpilitButton> eProfileSpilitButton;
  Ref<Node> eInvalidSpilitImage;
  Ref<Node> eSubInfoSliceImageObj, eSubInfoObj;
  Ref<Node> eSubInfoTextBg;
  Ref<platform::Text> eSubInfoText;
  Ref<Node> eSubInfoCheckedTextBg;
  Ref<platform::Text> eSubInfoCheckedText;
  std::shared_ptr<OwnedFootballerData> m_ownedPlayerData;
  bool m_isUpdatedItemStack = false;
  std::shared_ptr<UserBox> m_uerBox;
  std::shared_ptr<AwardSubInfo> m_subInfo;
  std::vector<Ref<platform::Camera>> m_activeCameras;
  std::vector<Ref<platform::Canvas>> m_activeCanvases;
  Type m_type = Type::INVALID;
  DispType m_dispType = DispType::Invalid;
  bool m_changed = false;
  PlayerCallback m_changeListener;
  void MarkChanged();
  bool m_useObjectLimitBreak = false;
  PlayerCallback m_playerCallback;
  PlayerCallback m_playerSecoundCallback;
  Ref<PositionAdvice> eAdvice;
  Ref<LockButton> eAwakeButton;
  Ref<Node> eUseSkillBallButton;
  Ref<platform::Text> eUseSkillBallButtonText;
  float m_OldWorldCameraDepth = std::numeric_limits<float>::quiet_NaN();
  bool m_registered = false;

  COMPONENT(ProfileWindow,
            OPTIONAL(eHeader, eFaceViwer, eStatus, eSkill, eHeatMap, e_PlayerEditButton, eAllocate, eBaseFootballerName,
                     eProtectButton, eAutoAllocButton, eAutoAllocDisableMask, eProfileSpilitButton, eInvalidSpilitImage,
                     eSubInfoSliceImageObj, eSubInfoObj, eSubInfoTextBg, eSubInfoText, eSubInfoCheckedTextBg,
                     eSubInfoCheckedText, eAwakeButton, eUseSkillBallButton, eUseSkillBallButtonText, eAdvice),
            HANDLERS(OnClickClose, OnClickProtectButton, OnClickPlayerEditButton, OnClickAllocatableButton,
                     OnClickAutoAllocatableButton, OnClickSpilitButton, OnClickAwakeButton, OnClickUseSkillBallButton))
};
