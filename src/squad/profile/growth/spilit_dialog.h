#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct ItemData;
struct OwnedFootballerData;
namespace Network {
class Message;
}

// Spends one limit-break item on an owned footballer. On success it stores the returned footballer where he lives,
// takes the item off the stack, hands him and its camera to the caller, and closes.
class SpilitDialog : public platform::Component {
 public:
  using LimitBreakedCallback =
      std::function<void(std::shared_ptr<OwnedFootballerData> after, Ref<platform::Camera> camera)>;
  static constexpr const char* SPILIT_DIALOG_RESOURCES_PATH = "Common/Player/Window/SpilitDialog";

  // Opens nothing without both records or for an id of 0 or less.
  static Ref<SpilitDialog> Show(std::shared_ptr<OwnedFootballerData> player_data,
                                std::shared_ptr<ItemData> spilit_imte_data,
                                LimitBreakedCallback limit_breaked_callback);
  static void Dismiss();

  void OnPositiveButtonClicked();
  void OnNegativeButtonClicked();
  void OnCloseButtonClicked();
  bool CanBreak() const { return m_canBreak; }

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void setUp(std::shared_ptr<OwnedFootballerData> player_data, std::shared_ptr<ItemData> item,
             LimitBreakedCallback callback);
  bool OnLimitBreak(Network::Message& message);
  platform::Task PollBackKey();
  void exit();

  Ref<platform::Camera> eDialogCamera;
  Ref<platform::Button> ePositiveButton;
  Ref<Node> ePositiveButtonDisableMask;
  std::vector<Ref<platform::Image>> eLimitBreakImages;
  Ref<platform::RawImage> eSpilitIcon;
  Ref<platform::Text> eSpilitName, eStockCount;
  // Beside the marks: the breaks made of those that he may have; and the level cap that this break gives.
  Ref<platform::Text> eBreaksText, eLevelCapText;

  std::shared_ptr<OwnedFootballerData> m_playerData;
  std::shared_ptr<ItemData> m_spilitItemData;
  LimitBreakedCallback m_limitBreakedCallback;
  bool m_canBreak = false;

  COMPONENT(SpilitDialog,
            OPTIONAL(eDialogCamera, ePositiveButton, ePositiveButtonDisableMask, eLimitBreakImages, eSpilitIcon,
                     eSpilitName, eStockCount, eBreaksText, eLevelCapText),
            HANDLERS(OnPositiveButtonClicked, OnNegativeButtonClicked, OnCloseButtonClicked))
};
