/*
 * Keeps one prompt per game type alive across scenes and puts its dialog behind a fixed order of
 * tests, which the derived class answers.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"

// When to ask for a store review. T is the game's prompt, which supplies the conditions, the dialog and the answers.
template <class T>
class ReviewPrompt : public platform::Component {
 public:
  static constexpr const char* OBJECT_NAME = "ReviewPrompt";

  static Ref<T> s_Instance() {
    // OnWake sets s_instance, so the return below relies on Add having run it.
    if (!s_instance) Node::Create(OBJECT_NAME)->Add<T>();
    return s_instance;
  }

  void OnWake() override {
    if (s_instance) return node()->Destroy();
    // Valid only if T itself derives from ReviewPrompt<T>.
    s_instance = static_cast<T*>(this);
    node()->KeepAcrossScenes();
  }

 protected:
  struct Question {
    std::string title, msg, btn1, btn2, btn3;
    bool tapWait = false;
  };

  void showReviewPrompt(int kind, int val, const Question& question) {
    // Runs first, so that both tests below see whatever it changes.
    checkVersion();
    if (!isReviewed() && isExecutable(kind, val)) showDialog(question);
  }

  virtual bool isReviewed() const = 0;
  virtual bool isExecutable(int kind, int val) const = 0;
  virtual void showDialog(const Question& question) = 0;
  virtual void checkVersion() = 0;
  virtual void updateExecLogData() = 0;
  virtual void openStorePage() = 0;
  virtual void openSupportPage() = 0;
  virtual void onExecExtra() = 0;
  virtual void close(int index) = 0;

 private:
  static inline Ref<T> s_instance;
};
