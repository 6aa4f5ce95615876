#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct GuildItemsData;

namespace UnionClient {

class UnionDesignSelectWindow;

// One entry of the union design chooser: an emblem or a kit part that the union owns.
class UnionDesignSelectPanel : public platform::Component {
 public:
  void Init(const Ref<UnionDesignSelectWindow>& window, int index, const GuildItemsData& item, bool committed);
  void SetMarks(bool looked_at, bool committed);
  void OnClickPanel();

  Ref<platform::Text> eText;
  Ref<Node> eSelect, eTelop;
  Ref<platform::RawImage> eItemImage;

 private:
  int m_index = -1;
  Ref<UnionDesignSelectWindow> m_window;

  COMPONENT(UnionDesignSelectPanel, OPTIONAL(eText, eSelect, eItemImage, eTelop), HANDLERS(OnClickPanel))
};

// The chooser of the union's emblem or of one kit part, from the items the union owns. The caller shows its own 3D
// figure in the player area while a kit part is looked at, and reads the answer once IsEnd holds.
class UnionDesignSelectWindow : public platform::Component {
 public:
  MEMBER_ENUM(MODE, EMBLEM, UNIFORM_SHIRT, UNIFORM_PANTS, UNIFORM_SOCKS, NUM);

  void Init(const std::string& title_key, const std::string& info_key, const std::string& confirm_key, MODE mode,
            int player, int index);
  // Looks at the entry of that item, or at none.
  void SelectId(int item_id);
  int GetSelect() const { return m_selecting; }
  // Makes the index both looked at and committed.
  void Init(int index);
  void Open();
  void Close();
  bool IsEnd() const { return m_end; }
  bool IsCancel() const { return m_end && m_cancle; }
  // The item of the looked-at or the committed entry; 0 for none.
  int GetSelectId() const { return itemIdAt(m_selecting); }
  int GetSelectedId() const { return itemIdAt(m_selected); }
  int GetSelected() const { return m_selected; }
  int EntryCount() const { return static_cast<int>(m_itemList.size()); }
  void Select(int index);

  void OnClickOK();
  void OnClickReset();
  void OnClickClose();

  void OnEnable() override;
  void OnStep() override;

  Ref<platform::RawImage> eItemImage;
  Ref<Node> ePlayerImage, eWindowArea, eArrowL, eArrowR, eItemObject;
  Ref<platform::Button> eBtnOk, eBtnReset;
  Ref<platform::Text> eBtnOkText, eBtnResetText, eTitleText, eInfoText, ePreviewText;
  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> eLayout;

 private:
  int itemIdAt(int index) const;
  void redrawMarks();
  void scrollSet();

  MODE m_mode = MODE::EMBLEM;
  std::vector<Ref<UnionDesignSelectPanel>> m_freeItem;
  std::vector<std::shared_ptr<GuildItemsData>> m_itemList;
  int m_selecting = -1;
  int m_selected = -1;
  int m_parts = 0;
  int m_player = 0;
  bool m_end = false;
  bool m_cancle = false;
  std::string m_confirm_text;

  COMPONENT(UnionDesignSelectWindow,
            OPTIONAL(eItemImage, ePlayerImage, eWindowArea, eArrowL, eArrowR, eItemObject, eBtnOk, eBtnReset,
                     eBtnOkText, eBtnResetText, eTitleText, eInfoText, ePreviewText, eScrollRect, eLayout),
            HANDLERS(OnClickOK, OnClickReset, OnClickClose))
};

}  // namespace UnionClient
