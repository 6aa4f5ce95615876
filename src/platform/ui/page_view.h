#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/page.h"
#include "platform/ui/pointer.h"

namespace platform {

class HttpTransfer;

// Shows a web page in its node's rectangle, on a transparent ground, and scrolls it. A link to the same server opens
// here, one to another server in the browser, and one of any other scheme goes to `on_link`. `color` is that of the
// scroll bar. Disable the component to hide the page.
class PageView final : public Graphic,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerClickHandler,
                       public WheelHandler {
 public:
  PageView();
  ~PageView() override;

  Event<std::string> on_link;
  // Shown while a page is on its way, and when it could not be had, as long as the view is enabled: a page of a tab
  // that is not shown loads behind the one shown without a notice over it.
  Ref<Node> loading_notice;
  Ref<Node> failure_notice;

  // Whole screen pixels between the page and each side of the screen, as a view laid over the game is placed. Without
  // them the page fills its node's rectangle.
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };
  void SetScreenMargins(const Margins& margins);

  void Load(const std::string& url);
  // The language that every page view asks its pages in, as a phone's web view asks in its owner's: "fr", or empty
  // for none. A page may still name its own language in its address.
  static void SetLanguage(std::string code);
  // `url` is what its links and pictures are relative to.
  void ShowHtml(std::string html, std::string url = {});
  // The title that the window around the view shows: a page that opens with a heading reading the same leaves it out,
  // so that the title is not read twice. Empty for none.
  void SetShownTitle(std::string title);
  void Follow(const std::string& link);

  const std::string& url() const { return url_; }
  // Where the page is shown, in the node's coordinates.
  Rect ViewRect() const;
  bool IsLoading() const { return transfer_ != nullptr; }
  std::string PlainText() const;
  // In the node's coordinates, as it is scrolled now.
  std::vector<Page::Link> Links() const;

  void Draw(Painter& painter) const override;
  void OnEnable() override { ShowNotices(IsLoading(), failed_); }
  void OnDisable() override;
  void OnStep() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  struct Picture {
    std::unique_ptr<HttpTransfer> transfer;
    std::shared_ptr<Texture> texture;
  };

  void ReceivePage();
  // Returns whether one arrived.
  bool ReceivePictures();
  std::shared_ptr<Texture> FindPicture(const std::string& address);
  void LayOut();
  void ShowNotices(bool loading, bool failed);
  void ScrollBy(float distance);
  Vec2 PageOrigin() const;

  std::optional<Margins> screen_margins_;
  std::string url_;
  std::string html_;
  std::string shown_title_;
  std::unique_ptr<HttpTransfer> transfer_;
  int redirects_ = 0;
  std::map<std::string, Picture> pictures_;
  std::unique_ptr<Page> page_;
  float scroll_ = 0;
  float speed_ = 0;
  bool dragging_ = false;
  bool failed_ = false;

  COMPONENT(PageView, OPTIONAL(on_link, loading_notice, failure_notice))
};

}  // namespace platform
