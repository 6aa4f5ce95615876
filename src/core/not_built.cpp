#include "core/not_built.h"

#include <string>

#include "platform/base/log.h"
#include "platform/scene/layout.h"

void NotBuilt(std::string_view feature) { platform::LogInfo("not built: " + std::string(feature)); }

void NotBuilt(std::string_view feature, ShowNotice) {
  static constexpr float kNoticeSeconds = 2;
  static Ref<Node> notice;
  NotBuilt(feature);
  if (notice) notice->Destroy();
  notice = platform::Instantiate("Common/GUI/Notice");
  notice->DestroyAfter(kNoticeSeconds);
}
