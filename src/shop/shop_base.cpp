/*
 * Runs the sideways row of item buttons that the shop dialogs share. A derived dialog hides the
 * old row, takes buttons from the pool with AddObjectItem, and calls sizeSet to fit the content to
 * them. Each frame it then steps the fading, the arrows and any open question about an offer. Two
 * flags describe a button: mIsUse says that it belongs to the present row, and its node's active
 * state says whether it is switched on. They differ for buttons scrolled far away, so code that
 * counts or reuses buttons must pick the right one.
 */
#include "shop/shop_base.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "ui/base_dialog.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/whole_cell_row.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/wait_mark.h"

REGISTER_COMPONENT(ShopBase);

void ShopBase::Init() {
  if (mIsDialog && eCanvasItemTransform) eCanvasItemTransform->SetLocalScale(Vec3(1));
  // The next sizeSet that finds a button shown moves the row to its start. Later ones keep the
  // player's scroll position.
  m_scrollInit = true;
  m_clock.Start();
  if (ePageArrowL) ePageArrowL->SetActive(false);
  if (ePageArrowR) ePageArrowR->SetActive(false);
}

void ShopBase::OnStart() {
  if (mIsDialog) Dialog::OnStart();
}

void ShopBase::Finish(int result) {
  // The derived dialog's clean-up runs first, while the base dialog has not yet been finished.
  ExitProc();
  Dialog::Finish(result);
}

Ref<ButtonItem> ShopBase::AddObjectItem() {
  Ref<ButtonItem> button;
  for (const Ref<ButtonItem>& pooled : m_buttonItemList) {
    // Being inactive isn't enough to be free: panelAlphaProc switches off far buttons that still
    // hold an offer, and mIsUse protects those from being taken.
    if (pooled && !pooled->node()->active() && !pooled->mIsUse && !pooled->IsAdType()) {
      button = pooled;
      break;
    }
  }
  if (!button) {
    button = eItemTemplate->Clone()->Get<ButtonItem>();
    m_buttonItemList.push_back(button);
  }
  button->node()->SetActive(true);
  button->mIsUse = true;
  button->node()->SetParent(eScrollRect->content);
  if (button->eButtonItem) button->eButtonItem->SetActive(false);
  return button;
}

void ShopBase::AllHideObject() {
  // The row is filled anew: a card tapped before may come back with another offer.
  wait_mark::Forget();
  for (const Ref<ButtonItem>& button : m_buttonItemList) {
    if (!button) continue;
    // Buttons stay in the pool for the next row, but their pictures are let go here.
    button->DeleteTexture();
    button->node()->SetActive(false);
    button->mIsUse = false;
  }
}

void ShopBase::sizeSet() {
  const bool any_shown = std::ranges::any_of(
      m_buttonItemList, [](const Ref<ButtonItem>& button) { return button && button->node()->active(); });
  // Leaves m_scrollInit set too, so the move to the start waits for a row that has something to
  // show.
  if (!any_shown) return;
  const Ref<Node> content = eScrollRect->content;
  // Counts the buttons in use, not the active ones, or the content would shrink while far buttons
  // are switched off.
  FitRowContent(content, static_cast<int>(std::ranges::count_if(m_buttonItemList, [](const Ref<ButtonItem>& button) {
                  return button && button->mIsUse;
                })));
  eScrollRect->StopMovement();
  if (m_scrollInit) {
    m_scrollInit = false;
    content->SetAnchoredPosition(Vec2(0));
  }
}

void ShopBase::FitRowContent(const Ref<Node>& content, int count) {
  const Ref<platform::GridLayout> grid = content->Get<platform::GridLayout>();
  if (!grid) return;
  // Comes before the grid's measures are read, so that the width follows whatever the fitting has
  // set.
  if (const Ref<WholeCellRow> row = content->Get<WholeCellRow>()) row->Fit();
  // With a total padding of 20, cells of 200 and gaps of 10, three buttons give 20 + 600 + 20 =
  // 640. The max keeps an empty row from subtracting a gap.
  const float width = grid->padding.Total().x + grid->cell.x * static_cast<float>(count) +
                      grid->gap.x * static_cast<float>(std::max(count - 1, 0));
  content->SetWidth(width);
  platform::RebuildLayout(content);
}

// Switched off while the list is shown, so that buttons switched off far outside the view keep the others' places.
void ShopBase::setGridLayoutGroup(bool flg) {
  if (!eGridLayoutGroup && eScrollRect && eScrollRect->content)
    eGridLayoutGroup = eScrollRect->content->Get<platform::GridLayout>();
  if (eGridLayoutGroup) eGridLayoutGroup->SetEnabled(flg);
}

float ShopBase::ContentX() const { return eScrollRect->content->anchored_position().x; }

float ShopBase::ViewWidth() const {
  // The separately assigned view node wins over the scroll view's own viewport. With neither, the
  // width is 0.
  const Ref<Node> view = eScrollRectTransform ? eScrollRectTransform : eScrollRect->viewport;
  return view ? view->size().x : 0;
}

void ShopBase::panelAlphaProc() {
  if (!eScrollRect) return;
  const float width = ViewWidth(), offset = ContentX();
  for (const Ref<ButtonItem>& button : m_buttonItemList) {
    if (!button || !button->mIsUse) continue;
    // The button's place within the view: the content's offset falls below 0 as the row scrolls
    // on. A button at 450 with an offset of -400 stands at 50.
    const float v = button->GetPosX() + offset;
    // In a view 800 wide, buttons below -100 or above 900 are switched off. They keep mIsUse,
    // which is how a later frame finds them and switches them on again.
    if (v < -DISABLE_WIDTH_SIZE || v > width + DISABLE_WIDTH_SIZE) {
      if (button->node()->active()) button->node()->SetActive(false);
    } else if (!button->node()->active()) {
      button->ResetScale();
      button->node()->SetActive(true);
    }
    if (!button->node()->active()) continue;
    // Fades in proportion to the distance from the nearer edge: in a view 800 wide, 50 gives 0.5,
    // 760 gives 0.4, and 100 to 700 give 1.
    const float alpha = v < ALPHA_WIDTH_SIZE           ? v / ALPHA_WIDTH_SIZE
                        : v > width - ALPHA_WIDTH_SIZE ? (width - v) / ALPHA_WIDTH_SIZE
                                                       : 1;
    button->SetSellAlpha(alpha);
  }
}

void ShopBase::arrowProc() {
  if (!eScrollRect || !(eScrollRectTransform || eScrollRect->viewport)) return;
  const float width = ViewWidth(), content_width = eScrollRect->content->size().x, offset = ContentX();
  const bool in_use =
      std::ranges::any_of(m_buttonItemList, [](const Ref<ButtonItem>& button) { return button && button->mIsUse; });
  // A row that fits the view shows neither arrow, nor does one without buttons in use, whatever
  // width its content still has.
  const bool scrolls = width < content_width && in_use;
  if (ePageArrowL) ePageArrowL->SetActive(scrolls && offset < -ARROW_DISABLE_WIDTH_SIZE);
  if (ePageArrowR) {
    // With a view of 800 and content of 2000, the end lies at -1200 and the arrow goes out from
    // -1199.9 on. The small margin absorbs rounding.
    ePageArrowR->SetActive(scrolls && !(offset <= -(content_width - width - ARROW_DISABLE_WIDTH_SIZE)));
  }
}

void ShopBase::OnButtonClickClose() {
  Sound::PlayCancelSE();
  AllHideObject();
  m_result = static_cast<int>(Result::CLOSE);
  Finish(0);
}

void ShopBase::OnButtonClickLock(const std::string& key) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change(key), BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {}, true, {}, false,
      platform::TextAlign::Top);
}

void ShopBase::Exit() {
  ePageArrowL = nullptr;
  ePageArrowR = nullptr;
}

bool ShopBase::IsListAtRest() const {
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  return !dialogs->IsNetworkAccess() && !dialogs->IsExistDialogOtherThan(DialogKind::ShopList) &&
         !ButtonExclusiveControl::GetInstance()->IsLocked(ButtonExclusiveControl::Layer::Global);
}

void ShopBase::AskAboutOffer(Ref<Node> question, int time_zone_type, std::string end_at) {
  m_offerQuestion = std::move(question);
  m_offerQuestionZone = time_zone_type;
  m_offerQuestionEnd = std::move(end_at);
}

// The words come once the question has gone, as a dialog of its kind stands alone.
void ShopBase::FollowOfferQuestion() {
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  // Looked up afresh on each call, so a question that the player has answered and that has gone is
  // noticed here.
  const Ref<BaseDialog> question = m_offerQuestion ? m_offerQuestion->Get<BaseDialog>() : nullptr;
  if (!question) {
    m_offerQuestion = nullptr;
    // The flag stays set while another base dialog is open, so the message is delayed, not lost.
    if (m_offerEndToTell && !dialogs->IsExistBaseDialog()) {
      m_offerEndToTell = false;
      dialogs->CallAppliDialogBase(TextDataManager::Change("MSG_ERROR_70"), BaseDialog::ButtonType::Ok,
                                   Dialog::Callback{});
    }
    return;
  }
  // An empty end time means that the offer has no limit. During a request the question is left
  // alone, even past its end.
  if (m_offerQuestionEnd.empty() || dialogs->IsNetworkAccess() ||
      GameStateManager::IsBeforeTime(m_offerQuestionZone, m_offerQuestionEnd))
    return;
  m_offerQuestion = nullptr;
  // Set before the question is closed. The message itself comes from a later call, through the
  // branch above.
  m_offerEndToTell = true;
  question->SetResult(BaseDialog::Result::No);
}

bool ShopBase::IsListOutOfDate() {
  if (!IsListAtRest()) return false;
  // Asked only once the list is at rest: the clock reports each turn of the day once, and asking
  // under an open window would use that report up.
  const bool turned = m_clock.Turned();
  return turned || std::ranges::any_of(m_buttonItemList, [](const Ref<ButtonItem>& button) {
           // Looks at active buttons alone, so an offer scrolled far away is noticed when its
           // button is switched on again.
           return button && button->node()->active() && button->IsLimitTimeOver();
         });
}
