#pragma once

#include <vector>

#include "platform/ui/forward.h"
#include "platform/ui/scroll_view.h"

// Pages side by side, turned by a drag, a flick or arrows. The first page shows at the content's local x of 0.
class PageScrollRect : public platform::ScrollView {
 public:
  // Makes each page as wide as the view. It follows later changes of the width by itself.
  void AdjustPageSettingsFromScreenWidth();
  // Jumps to the second page.
  void InitLockWindow();
  int GetCurrentPage() const { return mLookWindow; }
  void GoToRight() { Turn(1); }
  void GoToLeft() { Turn(-1); }
  void SetLookPageIcon();

  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;
  // The wheel would leave it between two pages.
  void OnWheel(const platform::PointerEvent&) override {}
  void OnStart() override;
  void OnLateStep() override;

  float ePageWith = 0;
  int ePageNum = 0;
  float eMoveTime = 0.3f;
  float eFlickTime = 0.2f;
  std::vector<Ref<Node>> ePageIconOn;
  std::vector<Ref<Node>> ePageContents;

 private:
  bool HasPage(int page) const { return page >= 0 && page < ePageNum; }
  void Turn(int step);
  void movePage(float moveTime);

  Vec3 mDragBeginPos{0};
  float mStartTime = 0;
  int mLookWindow = 1;

  COMPONENT(PageScrollRect,
            OPTIONAL(ePageWith, ePageNum, eMoveTime, eFlickTime, ePageIconOn, ePageContents, mLookWindow),
            HANDLERS(GoToRight, GoToLeft))
};

// The parts of a page indicator, for a list screen to fill in.
class Page : public platform::Component {
 public:
  void OnQuit() override { Remove(); }

  Ref<platform::Button> eButtonArrowL;
  Ref<platform::Text> eTextCurrentPage;
  Ref<platform::Text> eTextMaxPage;
  Ref<platform::Text> eTextSeparator;
  Ref<platform::Button> eButtonArrowR;

  COMPONENT(Page, FIELDS(eButtonArrowL, eTextCurrentPage, eTextMaxPage, eTextSeparator, eButtonArrowR))
};
