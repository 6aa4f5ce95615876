#pragma once

#include <memory>

struct WebViewUrlData;

// The running page of that type for the session's user or, before a log-in, for the save record. Null without one.
std::shared_ptr<WebViewUrlData> FindTitlePage(int url_type);
