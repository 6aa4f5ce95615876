/*
 * Declares the window that raises a footballer's awakening level, and the row it lists items with.
 * A row reports a press as an item id and a direction, the same form that the dialog's
 * changeUseItemCnt takes, and a count to display reaches it through SetUseItemCnt. The tab, the
 * page and the chosen counts are fields of the dialog, not of the rows. A static handle makes the
 * dialog reachable without passing it around, and the reply to the request comes in through
 * OnAwakened.
 */
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/game_common_manager.h"
#include "platform/base/easing.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Declarations are enough here, as the header uses these types only behind handles, references and
// shared pointers; a source file that reaches into them needs their own headers.
class Player;
class ProfileHeader;
class LockButton;
struct ItemStack;
namespace Network {
class Message;
}

// One item of the awakening list, with how many of it are chosen.
class AwakeListElement : public platform::Component {
 public:
  using ChangeCallback = std::function<void(int item_id, bool is_add)>;

  // The texture cache comes by non-const reference, so a row can add to the cache its caller owns
  // instead of keeping one itself.
  void Setup(GameCommonManager::TextureCache& itemTextureDic, std::shared_ptr<ItemStack> itemStack, int useCount,
             ChangeCallback onChangeItemCallback, bool isForceLockAdd);
  void SetUseItemCnt(int useCnt, bool isForceLockAdd);
  int ItemId() const;
  // The stack pointer starts null, so this tells a row that was given a stack from one that was
  // not.
  bool HasStack() const { return m_itemStack != nullptr; }
  void OnClickAddButton();
  void OnClickSubButton();

  Ref<platform::RawImage> e_itemRawImage;
  Ref<platform::Text> e_itemNameText, e_itemStockNumText, e_awakePointNumText, e_itemUseNumText;
  Ref<LockButton> e_addButton, e_subButton;

 private:
  std::shared_ptr<ItemStack> m_itemStack;
  ChangeCallback m_onChangeItemCallback;

  COMPONENT(AwakeListElement,
            OPTIONAL(e_itemRawImage, e_itemNameText, e_itemStockNumText, e_awakePointNumText, e_itemUseNumText,
                     e_addButton, e_subButton),
            HANDLERS(OnClickAddButton, OnClickSubButton))
};

// Raises an owned footballer's awakening level with items that carry awakening points, chosen in three paged tabs.
// It stays open after each success.
class AwakeDialog : public platform::Component {
 public:
  // NUM is no tab: standing last, it has the value 3, the number of tabs before it. A new tab must
  // go in front of it to keep that true.
  enum class ToggleType { AWAKE, SPIRIT, ETC, NUM };
  using SuccessCallback = std::function<void(const Ref<Player>& player)>;
  static constexpr const char* AWAKE_DIALOG_RESOURCES_PATH = "Common/Player/Window/AwakeDialog";
  // At 10 to a page, 23 stacks take three pages, the last with 3 rows.
  static constexpr int MAX_PAGE_ITEM = 10;
  static constexpr Vec3 PARAM_ORIGINAL_SCALE{1, 1, 1};
  // Only x and y grow, by 15 percent; z stays 1.
  static constexpr Vec3 PARAM_SCALE_CHANGE_EFFECT_SCALE{1.15f, 1.15f, 1};
  static constexpr float PARAM_SCALE_CHANGE_EFFECT_TIME = 0.15f;

  static Ref<AwakeDialog> Show(const Ref<Player>& player, SuccessCallback callback);
  static void Dismiss();
  // The handle is empty until a dialog is stored in it, so callers must test the result.
  static Ref<AwakeDialog> Instance() { return m_instance; }

  static int itemCategoryAwake();
  static int itemCategorySpirit();
  int sumAwakePoint() const;
  int RequiredPoint() const;
  // Returns a reference, so the list must outlive the call, and a caller should not keep it across
  // a change to the stacks.
  const std::vector<std::shared_ptr<ItemStack>>& TabList(ToggleType type) const;

  void OnClickCloseButton();
  void OnClickExecButton();
  void OnClickUnselectButton();
  void OnClickLeftPageButton();
  void OnClickRightPageButton();
  void OnChangeToggleAwake(bool on);
  void OnChangeToggleSpirit(bool on);
  void OnChangeToggleEtc(bool on);

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  // An instance field in spite of its capitals, and listed in COMPONENT with the other adjustable
  // values.
  float DESTORY_WAIT = 0.1f;
  Color e_enableRequestAwakePointBodyColor{1, 0, 0, 1};
  Color e_disableRequestAwakePointBodyColor{1, 1, 1, 1};
  // The f suffix matters: 100 / 255 in whole numbers would give 0 where 0.39 is meant.
  Color e_addFontColor{0, 100 / 255.f, 1, 1};
  Color e_addFontOutlineColor{165 / 255.f, 200 / 255.f, 1, 1};
  float e_upTextWaitTime = 0.3f;
  float e_upTextAnimTime = 0.5f;
  Vec3 e_upTextPos{30, 17, 0};
  Vec3 e_upTextAnimScale{4, 4, 1};
  platform::Ease e_upTextScaleEase = platform::Ease::InQuad;
  platform::Ease e_upTextMoveEase = platform::Ease::Linear;
  platform::Ease e_upTextAlphaEase = platform::Ease::InQuad;

 private:
  void setToggle(ToggleType type, bool isOn);
  void setPage(int pageNo);
  void changeUseItemCnt(int item_id, bool isAdd);
  void unselectAllItem();
  void updateUI();
  bool OnAwakened(Network::Message& message);
  void startLevelUpAnimation();
  platform::Task AnimateLevelText(Ref<platform::Text> target, std::string text);
  platform::Task FlashText(Ref<platform::Text> target);
  platform::Task Pulse(Ref<Node> target);
  Ref<platform::Text> CopyText(const Ref<platform::Text>& target);

  static inline Ref<AwakeDialog> m_instance;

  Ref<LockButton> e_execLockButton, e_unselectLockButton;
  Ref<ProfileHeader> e_profileHeader;
  Ref<platform::Text> e_awakeLevelSeparateText, e_prevAwakeLevelText, e_nextAwakeLevelText;
  Ref<platform::Text> e_requestAwakePointSeparateText, e_nowRequestAwakePointText, e_maxRequestAwakePointText;
  Ref<platform::Text> e_itemNotFoundText, e_nowPageNumberText, e_maxPageNumberText;
  Ref<Node> e_leftPageButton, e_rightPageButton, e_scrollObj, e_rowTemplate;
  std::vector<Ref<platform::Toggle>> m_awakeListToggles;

  SuccessCallback m_successCallback;
  Ref<Player> m_player;
  // Held by shared ownership, unlike m_player, which is a scene handle.
  std::shared_ptr<Player> m_prePlayer;
  ToggleType m_selectToggleType = ToggleType::AWAKE;
  // The key is a plain int. ToggleType is an enum class and does not convert by itself, so a tab
  // needs a cast to serve as key.
  std::unordered_map<int, std::vector<std::shared_ptr<ItemStack>>> m_itemStackDic;
  int m_nowPageNo = 0;
  platform::OrderedMap<int, int> m_useItemStackCounts;
  GameCommonManager::TextureCache m_itemTextureDic;
  std::vector<Ref<Node>> m_textObjectList;
  int m_animations = 0;
  std::vector<Ref<AwakeListElement>> m_awakeListElements;

  COMPONENT(AwakeDialog,
            OPTIONAL(DESTORY_WAIT, e_enableRequestAwakePointBodyColor, e_disableRequestAwakePointBodyColor,
                     e_addFontColor, e_addFontOutlineColor, e_upTextWaitTime, e_upTextAnimTime, e_upTextPos,
                     e_upTextAnimScale, e_upTextScaleEase, e_upTextMoveEase, e_upTextAlphaEase, e_execLockButton,
                     e_unselectLockButton, e_profileHeader, e_awakeLevelSeparateText, e_prevAwakeLevelText,
                     e_nextAwakeLevelText, e_requestAwakePointSeparateText, e_nowRequestAwakePointText,
                     e_maxRequestAwakePointText, e_itemNotFoundText, e_nowPageNumberText, e_maxPageNumberText,
                     e_leftPageButton, e_rightPageButton, e_scrollObj, e_rowTemplate, m_awakeListToggles),
            HANDLERS(OnClickCloseButton, OnClickExecButton, OnClickUnselectButton, OnClickLeftPageButton,
                     OnClickRightPageButton, OnChangeToggleAwake, OnChangeToggleSpirit, OnChangeToggleEtc))
};
