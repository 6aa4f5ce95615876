#pragma once

#include "platform/base/enum.h"
#include "services/review_prompt.h"

// Asks for a review after a good moment. Any answer ends the asking until VERSION changes.
class KeloReviewPrompt : public ReviewPrompt<KeloReviewPrompt> {
 public:
  enum class ReviewEventKind { AREA_END, CUP_END, SCOUT_RESULT };
  // Each name is a game constant that switches its occasion on.
  MEMBER_ENUM(ReviewTrigger, INVALID, ENABLE_REVIEW_PROMPT_POINT_1, ENABLE_REVIEW_PROMPT_POINT_2,
              ENABLE_REVIEW_PROMPT_POINT_3, ENABLE_REVIEW_PROMPT_POINT_4);
  static constexpr int VERSION = 3;
  static constexpr int BUTTON_INDEX_DOREVIEW = 0;
  static constexpr int BUTTON_INDEX_SUPPORT = 1;
  static constexpr int BUTTON_INDEX_NEVERREVIEW = 2;
  static constexpr int EXCELLENCE_AREA_ID = 4;

  // `val` is the area's id, or the number of rare footballers just scouted; `exVal` is one of those footballers.
  void ShowReviewPrompt(ReviewEventKind kind, int val, int exVal = 0) { ShowReviewPrompt(kind, false, val, exVal); }
  void ShowReviewPrompt(ReviewEventKind kind, bool tapWait, int val, int exVal);
  void CheckVersion() { checkVersion(); }
  // Callers wait while this holds.
  bool IsExistDialog() const;

  void OnStep() override;

 private:
  bool isReviewed() const override;
  bool isExecutable(int kind, int val) const override;
  void showDialog(const Question& question) override;
  void checkVersion() override;
  void updateExecLogData() override;
  void openStorePage() override;
  void openSupportPage() override;
  void onExecExtra() override;
  void close(int index) override;
  void ReleaseBackKey();

  bool m_activeWindow = false;
};
