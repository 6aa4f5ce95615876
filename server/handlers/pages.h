#pragma once

#include "platform/base/json.h"

namespace server {

// The "web_view_urls" of a master-version reply.
platform::Json WebViewUrls();

}  // namespace server
