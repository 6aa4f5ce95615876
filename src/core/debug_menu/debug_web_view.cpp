/*
 * Shows test pages in a web view, either from a web address or from files in the temporary cache
 * folder. OnWake writes a small local page there once per run of the program. Both load functions
 * end in loadUrl, which tells the two kinds of address apart.
 */
#include "core/debug_menu/debug_web_view.h"

#include <fmt/format.h>

#include <utility>

#include "api/network_define.h"
#include "core/debug.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/ui/input_field.h"
#include "platform/ui/page_view.h"

REGISTER_COMPONENT(DebugWebView);

namespace {

// This is a format string: {} takes the server's address directly before "news", and a literal
// brace added to the page has to be doubled.
constexpr const char* LOCAL_CONTENT = R"(<!doctype html><meta charset="utf-8"><title>Test pages</title>
<ul><li><a href="{}news?region_id=1&language_id=1&client_type=2">News</a></li><li><a href="kelo:test">A message</a></li></ul>
)";

}  // namespace

void DebugWebView::OnWake() {
  // exchange sets the flag and returns its old value, so later instances leave here without
  // writing again.
  if (std::exchange(s_isInitialized, true)) return;
  const std::string path = platform::Device::TemporaryCacheFolder() + LOCAL_CONTENT_PATH;
  platform::WriteFile(path, fmt::format(LOCAL_CONTENT, Network::NetworkDefine::URL_SERVER()));
  Debug::Log("local content path = " + path);
}

void DebugWebView::LoadUrl() {
  UrlField->SetText(Url);
  loadUrl(Url);
}

void DebugWebView::LoadUrlFromTextField() { loadUrl(UrlField->text()); }

void DebugWebView::loadUrl(const std::string& url) {
  if (platform::Contains(url, "://")) {
    Debug::Log("loadURL: " + url);
    return e_WebView->Load(url);
  }
  // Text without "://" is taken as a name inside the cache folder. The file is read by its plain
  // path, while the address has spaces escaped: "a b.html" ends as "a%20b.html". An unreadable
  // file gives an empty page.
  const std::string path = platform::JoinUnder(platform::Device::TemporaryCacheFolder(), url);
  const std::string address = "file://" + platform::Replace(path, " ", "%20");
  Debug::Log("loadURL: " + address);
  e_WebView->ShowHtml(platform::TryReadFile(path).value_or(""), address);
}

void DebugWebView::OnLink(const std::string& message) { Debug::LogFormat("CallFromJS[{0}]", message); }
