#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/session_types.h"
#include "core/uniform_items.h"
#include "platform/scene/component.h"

class ClubInfoDesignSelectWindow;
class Flick;
namespace ClubInfoClient {
class Footballer;
}
namespace Network {
class Message;
}
namespace platform {
class RawImage;
class ScrollView;
class Text;
}  // namespace platform

// One item in the picker's strip.
class ClubInfoDesignSelectPanel : public platform::Component {
 public:
  void Init(const Ref<ClubInfoDesignSelectWindow>& window, int index, int item_id, bool selected);
  void Select(bool selecting, bool selected);

 private:
  void OnClick_Panel();

  Ref<platform::Text> eText;
  Ref<Node> eSelect, eTelop;
  Ref<platform::RawImage> eItemImage, eSecretaryImage;
  int m_index = -1;
  Ref<ClubInfoDesignSelectWindow> m_window;

  COMPONENT(ClubInfoDesignSelectPanel, FIELDS(eText, eSelect, eItemImage, eSecretaryImage, eTelop),
            HANDLERS(OnClick_Panel))
};

// Picks the club's emblem, its secretary or one kit part from the items it owns, and saves the choice.
// In a layout without a strip it is only a 3D preview of the club's kit.
class ClubInfoDesignSelectWindow : public platform::Component {
 public:
  MEMBER_ENUM(Mode, INVALID = -1, EMBLEM, SECRETARY, FP_UNIFORM_SHIRT, FP_UNIFORM_PANTS, FP_UNIFORM_SOCKS,
              GK_UNIFORM_SHIRT, GK_UNIFORM_PANTS, GK_UNIFORM_SOCKS, NUM);

  void Init(Mode mode, const ItemStackList& items = {});
  void SetActive(bool active);
  // Highlights a panel; -1 for none.
  void Select(int index);
  bool isVisiblePreview() const { return m_mode != Mode::EMBLEM && m_mode != Mode::SECRETARY; }
  bool isPreviewFieldPlayer() const { return m_mode >= Mode::FP_UNIFORM_SHIRT && m_mode <= Mode::FP_UNIFORM_SOCKS; }

  // The master id of the footballer who models the club's field-player or keeper kit.
  static int GetPreviewFootballerID(bool isFieldPlayer);

  void OnEnable() override;
  void OnStep() override;

  // A kit part has been confirmed at some time.
  bool m_IsUniformChange = false;

 private:
  void ClickOK();
  void ClickRESET();
  bool CallbackMessage(Network::Message& message);

  int& KitPart(UniformItems& field, UniformItems& keeper) const;
  int IndexInUse() const;
  std::optional<int> HighlightedItem() const;
  void BuildStrip();
  void ClearStrip();
  void ShowLargePicture();
  void StepStrip();
  void PlaceStrip();
  void RebuildPreview();
  void TurnPreview();

  Ref<platform::RawImage> eItemImage, eSecretaryImage;
  Ref<Node> ePlayerImage, eArrowL, eArrowR, eItemObject, eBgBlack, eRectPreviewAvater, ePreviewText;
  Ref<platform::ScrollView> eScrollRect;
  Ref<ClubInfoClient::Footballer> ePreviewFootballer;
  Ref<Flick> eFlick;
  float eFlickMagnification = 0.2f;
  Ref<platform::Text> eTitleText, eInfoText;

  Mode m_mode = Mode::INVALID;
  std::vector<Ref<ClubInfoDesignSelectPanel>> m_free_item;
  int m_selecting = -1;
  int m_selected = -1;
  ItemStackList m_itemStack;
  FieldUniformItems m_previewFieldUniform;
  KeeperUniformItems m_previewKeeperUniform;
  bool m_reset_preview = false;
  bool m_centre_strip = false;
  float m_turn = 0;
  int m_assistant_item_id = -1;  // The club's secretary when the window was last shown.

  COMPONENT(ClubInfoDesignSelectWindow, FIELDS(ePlayerImage, ePreviewFootballer, eFlick, eRectPreviewAvater),
            OPTIONAL(eItemImage, eSecretaryImage, eArrowL, eArrowR, eScrollRect, eItemObject, eBgBlack,
                     eFlickMagnification, eTitleText, eInfoText, ePreviewText),
            HANDLERS(ClickOK, ClickRESET))
};
