/*
 * Simulates permission prompts from answers prepared by Withhold. A permission is granted unless
 * it has an entry in g_withheld, and a Grant answer removes that entry. The functions that touch
 * the entries or the handler share one mutex, which Request releases before it calls the result
 * handler.
 */
#include "platform/device/permissions.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/base/log.h"

namespace platform {
namespace {

using Answer = Permissions::Answer;

struct Withheld {
  std::deque<Answer> answers;
  // Empty until the user has been asked, which keeps ShouldExplain false before the first refusal.
  std::optional<Answer> last_answer;
};

std::mutex g_mutex;
std::map<std::string, Withheld> g_withheld;
Permissions::ResultHandler g_handler;

// The caller must hold g_mutex. After Withhold with Deny and Grant, the first request is denied
// and the second is granted; a third finds no entry and is granted without asking.
int AskUser(const std::string& name) {
  const auto found = g_withheld.find(name);
  if (found == g_withheld.end()) return Permissions::kGranted;
  auto& [answers, last_answer] = found->second;
  // Final: any answers still queued are not used, until Withhold or Reset replaces the entry.
  if (last_answer == Answer::DenyForGood) return Permissions::kDenied;
  last_answer = answers.empty() ? Answer::Deny : answers.front();
  if (!answers.empty()) answers.pop_front();
  if (last_answer != Answer::Grant) return Permissions::kDenied;
  // Has to come last, as `answers` and `last_answer` refer into the erased entry.
  g_withheld.erase(found);
  return Permissions::kGranted;
}

}  // namespace

bool Permissions::IsGranted(const std::string& name) {
  const std::lock_guard lock(g_mutex);
  return !g_withheld.contains(name);
}

bool Permissions::ShouldExplain(const std::string& name) {
  const std::lock_guard lock(g_mutex);
  const auto found = g_withheld.find(name);
  return found != g_withheld.end() && found->second.last_answer == Answer::Deny;
}

void Permissions::Request(const std::vector<std::string>& names, int request_code) {
  std::unique_lock lock(g_mutex);
  std::vector<int> results;
  for (const std::string& name : names) results.push_back(AskUser(name));
  // The copy lets the handler call Request, IsGranted or even SetResultHandler without a deadlock.
  const ResultHandler handler = g_handler;
  lock.unlock();
  if (handler) handler(request_code, names, results);
}

void Permissions::SetResultHandler(ResultHandler handler) {
  const std::lock_guard lock(g_mutex);
  g_handler = std::move(handler);
}

void Permissions::Withhold(const std::string& name, std::vector<Answer> answers) {
  const std::lock_guard lock(g_mutex);
  // Replaces the whole entry, so an earlier DenyForGood is forgotten too.
  g_withheld[name] = {{answers.begin(), answers.end()}};
}

void Permissions::OpenSettings() { LogInfo("the system's permission settings would open now"); }

void Permissions::Reset() {
  const std::lock_guard lock(g_mutex);
  g_withheld.clear();
}

}  // namespace platform
