#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"
#include "platform/scene/component.h"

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

// One entry of the map's strip of panels: it carries no picture, and keeps the order and place of the listed entries
// for the map's insertion and focus steps. What the user sees is the list switcher's list.
class AreaObject : public platform::Component {
 public:
  using Callback = std::function<void(const AreaParam&)>;
  static constexpr int STAR_NUM = 3;
  static constexpr float PANEL_WIDTH = 640;

  // The picture bundle's name for a panel type, with {0} for its number; empty for any other value.
  static std::string GetAssetName(int panel_type);

  int GetId() const { return m_areaParam.mId; }
  void SetParam(const AreaParam* param);
  void SetEnable(bool flg) { m_IsEnable = flg; }
  bool IsEnable() const { return m_IsEnable; }
  void SetActive(bool flg);
  float GetPosX() const;
  bool IsAnimeFinish() const { return true; }
  bool IsStateNone() const { return true; }

  void OnClickButton();
  void OnClickButtonDisable();
  void OnClickButtonLegend();
  // The dialog of the panel's missions, then its prizes for entering; none when it has no award text.
  void OnClickButtonMission();

  bool mIsUse = false;

 private:
  AreaParam m_areaParam;
  Callback m_callback;
  bool m_IsEnable = false;

  COMPONENT(AreaObject, HANDLERS(OnClickButton, OnClickButtonDisable, OnClickButtonLegend, OnClickButtonMission))
};
