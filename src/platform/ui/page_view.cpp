/*
 * Fetches a page over HTTP, lays it out and scrolls it, with `OnStep` polling the transfers and
 * moving a flicked page. `Load` clears the view and starts a transfer, redirects are followed from
 * step to step, and `ShowHtml` takes the body that arrives. Laying out asks for pictures, which
 * may start transfers of their own, and an arrived picture has the whole page laid out again.
 * `scroll_` is how far the page has moved up, and drawing, taps and links share it through
 * `PageOrigin`.
 */
#include "platform/ui/page_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/base/date_time.h"
#include "platform/device/device.h"
#include "platform/net/curl_library.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr int kTimeoutMs = 20'000;
constexpr int kMostRedirects = 5;
constexpr size_t kMostPictures = 64;
constexpr float kWheelStep = 64;
// The share of its speed that a flicked page keeps for a second.
constexpr float kGlide = 0.05f;
constexpr float kBarWidth = 4, kShortestBar = 32;

// A link as an absolute address; it stays as it is when that cannot be worked out.
std::string Resolve(const std::string& base, const std::string& link) {
  const CurlLibrary& curl = Curl();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl.url(), curl.url_cleanup);
  char* text = nullptr;
  // The order matters: with the base already set, curl reads the link as relative to it, so
  // `b.html` on a page at `/x/a.html` becomes `/x/b.html`.
  if (curl.url_set(url.get(), CURLUPART_URL, base.c_str(), 0) ||
      curl.url_set(url.get(), CURLUPART_URL, link.c_str(), 0) || curl.url_get(url.get(), CURLUPART_URL, &text, 0)) {
    return link;
  }
  std::string resolved = text;
  curl.free(text);
  return resolved;
}

std::string& Language() {
  static std::string code;
  return code;
}

std::unique_ptr<HttpTransfer> Fetch(const std::string& url) {
  HttpHeaders headers;
  if (!Language().empty()) headers.emplace_back("Accept-Language", Language());
  return std::make_unique<HttpTransfer>(
      HttpRequest{.url = url, .headers = std::move(headers), .total_timeout_ms = kTimeoutMs});
}

// Works byte by byte and keeps the length, so that a place found in the lowered copy holds in the
// original. The cast matters because `tolower` is undefined for negative values.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// The page without the heading that its body opens with, when the title reads that heading whole: "Today's events"
// under "Today's events", "Schedule" under "Event schedule". A heading that says more than the title stays.
std::string WithoutShownTitle(const std::string& html, const std::string& title) {
  if (title.empty()) return html;
  const size_t body = Lowered(html).find("<body");
  const size_t start = body == std::string::npos ? 0 : html.find('>', body);
  if (start == std::string::npos) return html;
  const size_t open = html.find_first_not_of(" \t\r\n", body == std::string::npos ? 0 : start + 1);
  if (open == std::string::npos || Lowered(std::string_view(html).substr(open, 3)) != "<h1") return html;
  const size_t inner = html.find('>', open);
  const size_t close = inner == std::string::npos ? inner : Lowered(html).find("</h1>", inner);
  if (close == std::string::npos) return html;
  const std::string heading = Lowered(html.substr(inner + 1, close - inner - 1));
  // A heading with further tags inside is left alone, since its source is not what the reader
  // sees.
  if (heading.empty() || heading.find('<') != std::string::npos) return html;
  if (Lowered(title).find(heading) == std::string::npos) return html;
  return html.substr(0, open) + html.substr(close + 5);
}

}  // namespace

REGISTER_COMPONENT(PageView);

PageView::PageView() { color.a = 0.3f; }

PageView::~PageView() = default;

void PageView::SetLanguage(std::string code) { Language() = std::move(code); }

// `ShowHtml` comes first because it drops the running transfer and hides the notices; called
// later, it would undo both steps below.
void PageView::Load(const std::string& url) {
  ShowHtml({}, url);
  transfer_ = Fetch(url_);
  redirects_ = 0;
  ShowNotices(true, false);
}

void PageView::ShowHtml(std::string html, std::string url) {
  html_ = std::move(html);
  url_ = std::move(url);
  transfer_.reset();
  // Pictures are kept by the address as the page writes it, which may mean another file under the
  // new `url_`, so they go before the layout asks for any.
  pictures_.clear();
  scroll_ = speed_ = 0;
  ShowNotices(false, false);
  LayOut();
}

void PageView::SetShownTitle(std::string title) {
  if (std::exchange(shown_title_, std::move(title)) != shown_title_) LayOut();
}

void PageView::Follow(const std::string& link) {
  if (link.empty() || link.starts_with('#')) return;
  const std::string target = Resolve(url_, link);
  // Other schemes are handed on as the page wrote them, not resolved.
  if (!target.starts_with("http://") && !target.starts_with("https://")) return on_link.Invoke(link);
  const auto here = Url::Parse(url_), there = Url::Parse(target);
  if (here && there && here->host == there->host) {
    Load(target);
  } else {
    Device::OpenUrl(target);
  }
}

void PageView::SetScreenMargins(const Margins& margins) { screen_margins_ = margins; }

Rect PageView::ViewRect() const {
  const Ref<Canvas> root = Canvas::RootOf(*node());
  if (!screen_margins_ || !root) return rect();
  const Rect screen = root->Viewport();
  const Margins& m = *screen_margins_;
  const auto min = ScreenToLocal(*node(), screen.min() + Vec2(m.left, m.bottom));
  const auto max = ScreenToLocal(*node(), screen.max() - Vec2(m.right, m.top));
  return min && max ? Rect::FromCorners(*min, *max) : rect();
}

// `ReceivePictures` stands first in its condition so that it runs on every step, whether or not
// the size has changed.
void PageView::OnStep() {
  if (transfer_ && transfer_->IsDone()) ReceivePage();
  if (ReceivePictures() || (page_ && page_->view_size() != ViewRect().size())) LayOut();
  // A finger that comes to rest before it lifts does not flick.
  if (dragging_) speed_ *= 0.8f;
  if (dragging_ || speed_ == 0) return;
  ScrollBy(speed_ * Time::RealDelta());
  // The power makes the slowing independent of the frame rate: 1000 units a second become 50 after
  // one second. Below 1 the speed drops to 0, or the glide would never end.
  speed_ = std::abs(speed_) < 1 ? 0 : speed_ * std::pow(kGlide, Time::RealDelta());
}

void PageView::ReceivePage() {
  // Taking the transfer out leaves `transfer_` empty, so the view no longer counts as loading
  // unless a redirect starts another.
  const HttpResponse response = std::exchange(transfer_, nullptr)->Response();
  if (response.Ok()) return ShowHtml(response.body, url_);
  const std::string moved_to = response.Header("Location");
  // Five redirects are followed and a sixth counts as a failure, which ends a loop of them. `url_`
  // moves along, so links and pictures resolve against the final address.
  if (response.status / 100 == 3 && !moved_to.empty() && ++redirects_ <= kMostRedirects) {
    url_ = Resolve(url_, moved_to);
    transfer_ = Fetch(url_);
  } else {
    ShowNotices(false, true);
  }
}

bool PageView::ReceivePictures() {
  bool arrived = false;
  for (auto& [address, picture] : pictures_) {
    if (!picture.transfer || !picture.transfer->IsDone()) continue;
    if (picture.transfer->Response().Ok()) picture.texture = Texture::Decode(picture.transfer->Response().body);
    // A picture that failed keeps its entry with no texture, so it is not fetched again at the
    // next layout.
    picture.transfer.reset();
    arrived = arrived || picture.texture;
  }
  return arrived;
}

std::shared_ptr<Texture> PageView::FindPicture(const std::string& address) {
  if (const auto known = pictures_.find(address); known != pictures_.end()) return known->second.texture;
  // An address beyond the first 64 gets no entry and stays without a picture.
  if (pictures_.size() < kMostPictures) pictures_[address].transfer = Fetch(Resolve(url_, address));
  return nullptr;
}

void PageView::LayOut() {
  page_.reset();
  if (html_.empty()) return;
  page_ = std::make_unique<Page>(WithoutShownTitle(html_, shown_title_), ViewRect().size(),
                                 [this](const std::string& address) { return FindPicture(address); });
  // The new page may be shorter than the last, so the scroll is brought back into range.
  ScrollBy(0);
}

void PageView::ShowNotices(bool loading, bool failed) {
  // Remembered even while the view is disabled, so that `OnEnable` can bring the failure notice
  // back.
  failed_ = failed;
  if (loading_notice) loading_notice->SetActive(loading && enabled());
  if (failure_notice) failure_notice->SetActive(failed && enabled());
}

void PageView::OnDisable() {
  if (loading_notice) loading_notice->SetActive(false);
  if (failure_notice) failure_notice->SetActive(false);
}

void PageView::ScrollBy(float distance) {
  // A page 1000 high in a view of 400 scrolls from 0 to 600; one that fits, or none at all, stays
  // at 0.
  scroll_ = std::clamp(scroll_ + distance, 0.0f, page_ ? std::max(page_->Height() - ViewRect().height, 0.0f) : 0);
}

Vec2 PageView::PageOrigin() const {
  const Rect view = ViewRect();
  return {view.x, view.max().y + scroll_};
}

std::string PageView::PlainText() const { return page_ ? page_->PlainText() : ""; }

std::vector<Page::Link> PageView::Links() const {
  std::vector<Page::Link> links = page_ ? page_->Links() : std::vector<Page::Link>();
  for (Page::Link& link : links)
    link.rect = Rect::FromCorners(link.rect.min() + PageOrigin(), link.rect.max() + PageOrigin());
  return links;
}

void PageView::OnDrag(const PointerEvent& event) {
  // Both points are converted before subtracting, which gives the distance in the node's units at
  // whatever scale it is shown.
  const float distance =
      PointerInNode(*node(), event.position).y - PointerInNode(*node(), event.position - event.delta).y;
  ScrollBy(distance);
  dragging_ = true;
  // Averages the old speed with the newest: at 200, a drag of 10 units in 0.02 seconds, which is
  // 500, gives 350. The least time of a millisecond avoids dividing by zero.
  speed_ = Lerp(speed_, distance / std::max(Time::RealDelta(), 1e-3f), 0.5f);
}

void PageView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void PageView::OnPointerClick(const PointerEvent& event) {
  if (page_ && !event.dragging) Follow(page_->LinkAt(PointerInNode(*node(), event.position) - PageOrigin()));
}

void PageView::OnWheel(const PointerEvent& event) {
  speed_ = 0;
  ScrollBy(-event.wheel.y * kWheelStep);
}

void PageView::Draw(Painter& painter) const {
  if (!page_) return;
  const Rect view = ViewRect();
  painter.ClipTo(view);
  const Placement placement = painter.context.placement;
  painter.context.placement = placement * Placement{.origin = PageOrigin()};
  page_->Draw(painter);
  // Restored before the bar is drawn, which is placed in the node's coordinates and must not
  // scroll with the page.
  painter.context.placement = placement;

  const float hidden = page_->Height() - view.height;
  if (hidden < 1) return;
  // In a view 400 high, a page of 1000 gets a bar of 160. Scrolled by 300 of the hidden 600, it
  // stands 120 above the view's bottom, and at 600 it rests on it.
  const float length = std::max(view.height * view.height / page_->Height(), kShortestBar);
  const float bottom = view.y + (view.height - length) * (1 - scroll_ / hidden);
  painter.FillBox({view.max().x - 2 * kBarWidth, bottom, kBarWidth, length}, kBarWidth, color);
}

}  // namespace platform
