#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
class PageView;
}

// A page viewer with an address field, for trying pages out.
class DebugWebView : public platform::Component {
 public:
  static constexpr const char* LOCAL_CONTENT_PATH = "kelo-webview-test.html";

  void LoadUrl();
  void LoadUrlFromTextField();
  // Without "://" it names a file in the temporary cache.
  void loadUrl(const std::string& url);

  void OnWake() override;

 private:
  void OnLink(const std::string& message);

  static inline bool s_isInitialized = false;

  std::string Url;
  Ref<platform::InputField> UrlField;
  Ref<platform::PageView> e_WebView;

  COMPONENT(DebugWebView, FIELDS(Url, UrlField, e_WebView), HANDLERS(LoadUrl, LoadUrlFromTextField, OnLink))
};
