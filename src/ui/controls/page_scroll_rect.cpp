/*
 * Shows one page at a time by holding the content at minus the page width times mLookWindow, a
 * page index that counts from 0. Arrows and drags change the index, and movePage brings the
 * content there and updates the icons. OnLateStep lays the pages out again whenever the view's
 * width no longer equals ePageWith.
 */
#include "ui/controls/page_scroll_rect.h"

#include <cmath>

#include "core/sound.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text.h"

using platform::PointerEvent;
using platform::Time;
using platform::Tween;

REGISTER_COMPONENT(PageScrollRect);
REGISTER_COMPONENT(Page);

void PageScrollRect::OnStart() {
  if (std::ssize(ePageIconOn) == ePageNum) SetLookPageIcon();
}

void PageScrollRect::OnLateStep() {
  if (ePageNum > 0 && !ePageContents.empty() && ePageWith != node()->size().x) {
    AdjustPageSettingsFromScreenWidth();
    movePage(0);
  }
  ScrollView::OnLateStep();
}

void PageScrollRect::AdjustPageSettingsFromScreenWidth() {
  if (ePageNum <= 0 || ePageContents.empty()) return;
  platform::RebuildLayout(node());
  ePageWith = node()->size().x;
  content->SetWidth(ePageWith * static_cast<float>(ePageNum));
  // Three pages 400 wide give a shift of 400 and pages at -400, 0 and 400. The content's position
  // set here takes no account of the current page, so OnLateStep calls movePage afterwards.
  const float shift = (content->size().x - ePageWith) / 2;
  content->SetLocalPosition({-shift, content->local_position().y, 0});
  float x = -shift;
  for (const Ref<Node>& page : ePageContents) {
    page->SetWidth(ePageWith);
    page->SetAnchoredPosition({x, page->anchored_position().y});
    x += ePageWith;
  }
}

void PageScrollRect::InitLockWindow() {
  mLookWindow = 1;
  movePage(0);
}

void PageScrollRect::SetLookPageIcon() {
  for (int page = 0; page < std::ssize(ePageIconOn); ++page) {
    if (ePageIconOn[page]) ePageIconOn[page]->SetActive(page == mLookWindow);
  }
}

void PageScrollRect::Turn(int step) {
  if (!HasPage(mLookWindow + step)) return;
  mLookWindow += step;
  movePage(eMoveTime);
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
}

void PageScrollRect::movePage(float moveTime) {
  Vec3 target = content->local_position();
  target.x = -ePageWith * static_cast<float>(mLookWindow);
  StopMovement();
  // An older tween would go on pulling the content towards its former target.
  Tween::StopAll(content);
  if (moveTime > 0) {
    Tween::Move(content, target, {.seconds = moveTime, .ease = platform::Ease::OutQuad});
  } else {
    content->SetLocalPosition(target);
  }
  SetLookPageIcon();
}

void PageScrollRect::OnBeginDrag(const PointerEvent& event) {
  Tween::StopAll(content);
  // The drag is measured from where the content was caught, which may be between two pages.
  mDragBeginPos = content->local_position();
  mStartTime = Time::RealNow();
  ScrollView::OnBeginDrag(event);
}

void PageScrollRect::OnEndDrag(const PointerEvent& event) {
  constexpr float kFlicksToAPage = 6;
  const float moved = content->local_position().x - mDragBeginPos.x;
  // The distance for a slow drag shrinks as pages are added: with three pages 400 wide it is over
  // 133, while a quick flick needs only about 67. From six pages on, the flick test adds nothing.
  const bool far = std::abs(moved) * static_cast<float>(ePageNum) > ePageWith;
  const bool flicked = std::abs(moved) > ePageWith / kFlicksToAPage && Time::RealNow() - mStartTime < eFlickTime;
  // Moving the content right uncovers the previous page. If no turn results, movePage glides back
  // to the current one.
  const int next = mLookWindow + (moved > 0 ? -1 : 1);
  if ((far || flicked) && HasPage(next)) mLookWindow = next;
  movePage(eMoveTime);
  ScrollView::OnEndDrag(event);
}
