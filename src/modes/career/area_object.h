#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"

// What one row of the career lists shows: a category, a difficulty, an area or a league.
struct AreaParam {
  MEMBER_ENUM(PanelType, CATEGORY, AREA, AREA_EVENT, LEAGUE, DIFFICULTY);

  // The area has a field effect: an area's own, or a league's area's.
  bool HasFieldEffect() const;

  int mId = 0;    // For a category, 1 normal or 2 event.
  int mMode = 0;  // The career mode of a difficulty.
  std::string mName;
  int mClear = 0;  // Bit i is star i + 1; -1 on categories and difficulties.
  std::string mPanelImage;
  int mAssetbundleNo = 0;
  std::optional<std::string> mAwardItems;  // JSON: an area's or a league's evaluation awards.
  std::optional<std::string> mEntryAwardItems;
  bool mIsArea = false;
  PanelType mPanelType = PanelType::CATEGORY;
  bool mIsInvalidMatch = false;
  std::string mSpecialAreaDescText;
};
