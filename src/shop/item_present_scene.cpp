/*
 * Opens the box of things to give another club as a dialog and switches it between its four
 * present tabs. Init stores the receiver's id and name, lets the base class set itself up, and
 * then lays this screen's own texts and toggles over that setup. After that a tap on a tab reaches
 * OnTogglePresent, which keeps one toggle lit, sets the draw type and has the base redraw the
 * list.
 */
#include "shop/item_present_scene.h"

#include "core/other_user.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemPresentScene);

Ref<Node> DialogManager::CallPresentListDialog(const OtherUser& otherUser, Dialog::Callback callback) {
  const Ref<ItemPresentScene> box = CreateDialog<ItemPresentScene>(CallType::ItemList, "Common/Shop/PresentListDialog");
  box->Init(otherUser);
  return StartDialog(CallType::ItemList, box, std::move(callback));
}

const char* ItemPresentScene::GuideOf(TOGGLE_TYPE type) {
  switch (type) {
    case TOGGLE_TYPE::PRESENT_AVATAR_FP:
    case TOGGLE_TYPE::PRESENT_AVATAR_GK:
      return "MSG_FRIENDSHIP_T_PRESENTITEMGUID03";
    case TOGGLE_TYPE::PRESENT_EMBLEM:
      return "MSG_FRIENDSHIP_T_PRESENTITEMGUID02";
    // PRESENT_ITEM gets this general guide, the same text that Init shows first.
    default:
      return "MSG_FRIENDSHIP_T_PRESENTITEMGUID";
  }
}

void ItemPresentScene::Init(const OtherUser& user) {
  mIsDialog = true;
  m_targetUserId = user.user_id;
  m_targetClubName = user.club_name;
  ItemBaseScene::Init(ItemCategoryId::NONE);
  if (eTitleText) eTitleText->SetText(TextDataManager::Change("MSG_FRIENDSHIP_T_PRESENT_TITLE"));
  if (eInfoText) {
    eInfoText->node()->SetActive(true);
    eInfoText->SetText(TextDataManager::Change("MSG_FRIENDSHIP_T_GUIDE01"));
  }
  SetEmptyText(TextDataManager::Change("MSG_FRIENDSHIP_T_NOITEM"));
  setInfoText(TextDataManager::Change("MSG_FRIENDSHIP_T_PRESENTITEMGUID"));
  for (size_t i = 0; i < eToggle.size(); ++i) {
    if (!eToggle[i]) continue;
    const auto type = static_cast<TOGGLE_TYPE>(i);
    const bool on = type == TOGGLE_TYPE::PRESENT_ITEM;
    eToggle[i]->SetOnSilently(on);
    // The lit toggle takes no tap, so the open tab cannot be tapped off, and ITEM and SELL stay
    // locked here whichever tab is lit.
    eToggle[i]->SetInteractable(type != TOGGLE_TYPE::ITEM && type != TOGGLE_TYPE::SELL && !on);
  }
  mDrawType = DrawType::PresentItem;
}

bool ItemPresentScene::isOn(TOGGLE_TYPE type) const {
  const size_t index = static_cast<size_t>(type);
  return index < eToggle.size() && eToggle[index] && eToggle[index]->is_on();
}

void ItemPresentScene::setInfoText(const std::string& text) {
  if (e_TextInfo) e_TextInfo->SetText(text);
}

void ItemPresentScene::OnTogglePresent(TOGGLE_TYPE type, DrawType draw) {
  const size_t index = static_cast<size_t>(type);
  // A toggle that is off, or missing from the layout, leaves the list as it is; only its label and
  // the guide text below are updated.
  if (isOn(type)) {
    for (size_t i = 0; i < eToggle.size(); ++i) {
      if (!eToggle[i] || i == index) continue;
      eToggle[i]->SetOnSilently(false);
      eToggle[i]->SetInteractable(static_cast<TOGGLE_TYPE>(i) != TOGGLE_TYPE::ITEM &&
                                  static_cast<TOGGLE_TYPE>(i) != TOGGLE_TYPE::SELL);
    }
    eToggle[index]->SetInteractable(false);
    mDrawType = draw;
    RedrawFromStart();
  }
  if (index < eLabelToggle.size() && eLabelToggle[index]) eLabelToggle[index]->UpdateView();
  setInfoText(TextDataManager::Change(GuideOf(type)));
}
