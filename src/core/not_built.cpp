/*
 * Logs a feature once for each thread that meets it, and for buttons also shows a notice for two
 * seconds.
 */
#include "core/not_built.h"

#include <set>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/layout.h"

// Once for each feature, since some queries are made every frame.
void NotBuilt(std::string_view feature) {
  // Each thread has its own set, so no lock is needed.
  static thread_local std::set<std::string, std::less<>> reported;
  if (!reported.contains(feature)) platform::LogInfo("not built: " + *reported.emplace(feature).first);
}

void NotBuilt(std::string_view feature, ShowNotice) {
  static constexpr float kNoticeSeconds = 2;
  static Ref<Node> notice;
  NotBuilt(feature);
  // A repeated press replaces the notice instead of stacking a second one.
  if (notice) notice->Destroy();
  notice = platform::Instantiate("Common/GUI/Notice");
  notice->DestroyAfter(kNoticeSeconds);
}
