#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The phone's run-time permissions. A computer has none, so all are granted unless a test says otherwise.
class Permissions {
 public:
  static constexpr int kGranted = 0;
  static constexpr int kDenied = -1;

  enum class Answer { Grant, Deny, DenyForGood };
  using ResultHandler =
      std::function<void(int request_code, const std::vector<std::string>& names, const std::vector<int>& results)>;

  static bool IsGranted(const std::string& name);
  // The user has refused it, and would be asked again.
  static bool ShouldExplain(const std::string& name);
  // The result handler is called before this returns.
  static void Request(const std::vector<std::string>& names, int request_code);
  static void SetResultHandler(ResultHandler handler);

  // Stands for a jump to the system's settings page.
  static void OpenSettings();

  // Takes a permission away. The user gives these answers to the next requests for it, and refuses after them.
  static void Withhold(const std::string& name, std::vector<Answer> answers);
  static void Reset();  // Grants everything again; the handler stays.
};

}  // namespace platform
