/*
 * Declares the two things that stand beside the career list: a column of text and pictures that
 * follows the list's tab, list and open row, and a globe that turns to the place of an area. The
 * column takes its tab and list types from CareerListSwitcher, and its private handlers take the
 * rows, tab and list that the switcher's callbacks pass, so a change to those signatures reaches
 * this header too. The globe is reached through static calls on one shared instance. Both keep the
 * handles of their running tasks in members.
 */
#pragma once

#include <map>
#include <string>

#include "masterdata/tables/career_tables.h"
#include "modes/career/career_list.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CareerAreaSelect;
class RemainingTime;
namespace platform {
class Camera;
class MeshRenderer;
class RawImage;
}  // namespace platform

// The left of the map: on the world tour the area on show and the difficulty with its arrows; on the special area the
// event's name, text, picture and time left.
class CareerLeftLayout : public platform::Component {
 public:
  using TabMode = CareerListSwitcher::TabMode;
  using ListType = CareerListSwitcher::ListType;
  // Taken from the switcher, not written again, so that a change of the tab's duration there (now
  // 0.4) applies here as well.
  static constexpr float TRANSITION_DURATION_TAB = CareerListSwitcher::TRANSITION_DURATION_TAB;
  static constexpr float REMAINING_TIME_UPDATE_INTERVAL = 1;

  void OnStart() override;
  // A new visit of the map lays the column out afresh at its first list.
  void Reset() { m_is1stLayouted = false; }

  void OnDifficultyArrawClick(int left_or_right);
  void OnHelpButtonClick();
  // The lesson of the first match keeps the help closed.
  void SetHelpButtonEnable(bool enable);
  void OnClickDetailButton();
  void setReminingTime(int area_id);
  std::string RegulationComplianceText() const;
  bool isSpecialAreaSelected() const;

 private:
  void onWorldTourTab();
  void onSpecialAreaTab();
  void onSwitchList(const CareerListSwitcher::Rows& rows, TabMode tab, ListType list_type);
  void onOpenDetail(const Ref<Node>& row, TabMode tab, ListType list_type);
  // The switcher passes retain_left_panel as true when another row's detail follows at once, or
  // when the special area's league list comes in; a row closed because it scrolled out of view
  // passes false.
  void onCloseDetail(TabMode tab, ListType list_type, bool retain_left_panel);
  void setDispAreaAndDifficulty(bool shown);
  void setDifficultyImageAndText(int difficulty);
  void setSelectedAreaName(const CareerListSwitcher::Rows& rows, TabMode tab, ListType list_type);
  void setAreaName(const AreaParam& content, TabMode tab);
  void showArea(int area_id, const std::string& name, const std::string& description, TabMode tab);
  void setSpecialAreaImage(const AreaParam* content, const CareerAreasData* area);
  void setDispDifficultyArrow(TabMode tab, ListType list_type);
  void transitSpecialAreaPanel(bool fade_out);
  void setSpecialAreaSelected(bool selected);
  platform::Task updateRemainingTime();

  Ref<platform::RawImage> eDifficultyImage;
  Ref<platform::Text> eDifficultyText, eAreaNameText, eSpecialAreaNameText, eSpecialAreaDescText;
  Ref<Node> eDifficultyArrow, eAreaName, eDifficulty, eSpecialAreaPanel, eSpecialAreaDefImage, eRemainingTimeUI,
      eHelpButton;
  Ref<platform::RawImage> eSpecialAreaImage;
  Ref<RemainingTime> eRemainingTime;

  Ref<CareerAreaSelect> m_areaSelect;
  Ref<CareerListSwitcher> m_switcher;
  // False until the first list has been laid out; Reset puts it back so that the next visit counts
  // as a first one.
  bool m_is1stLayouted = false;
  platform::TaskHandle m_remainingTimeTask;
  std::string m_prevSpecialAreaAssetName, m_prevSpecialAreaTextureName;
  // Starts as AREA, whereas the switcher's own list type starts as INVALID, so the two agree only
  // after a first list has been set.
  ListType m_listType = ListType::AREA;
  int m_areaID = 0;
  std::string m_areaName, m_areaDescription;

  // Scene fields and click handlers are listed here by name, so renaming a member means renaming
  // its entry as well.
  COMPONENT(CareerLeftLayout,
            FIELDS(eDifficultyText, eAreaNameText, eSpecialAreaNameText, eSpecialAreaDescText, eDifficultyArrow,
                   eAreaName, eDifficulty, eSpecialAreaPanel, eRemainingTimeUI, eRemainingTime),
            OPTIONAL(eDifficultyImage, eSpecialAreaDefImage, eSpecialAreaImage, eHelpButton),
            HANDLERS(OnDifficultyArrawClick, OnHelpButtonClick, OnClickDetailButton))
};

// The globe beside the list: it turns slowly, and turns to an area's place, zooms in and tints it when one is chosen.
class CareerEarthManager : public platform::Component {
 public:
  static void LookAtAreaById(int career_area_id);
  static void SetRawImage(const Ref<Node>& image);
  static void Show(bool is_animation);
  static void Hide(bool is_animation);
  // The place on show: 0 before any, -1 after turning freely again.
  static int ShownLocationId() { return s_instance ? s_instance->m_currentDisplayLocationDataId : 0; }

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  platform::Task LookAt(int location_id);
  platform::Task animationFieldOfView(float target);
  platform::TaskHandle startFieldOfView(float target);
  void lookAtAreaById(int career_area_id);
  void setRawImage(const Ref<Node>& image);
  void show(bool is_animation);
  void hide(bool is_animation);
  std::shared_ptr<platform::Texture> getMaskTexture(int location_id);
  void setMask(const std::shared_ptr<platform::Texture>& mask, const Color& color);

  // Inline, so that the files including this header share one definition. It can be null, in which
  // case ShownLocationId answers 0, the same as for a globe that has shown no place yet.
  static inline Ref<CareerEarthManager> s_instance;

  Ref<Node> e_Earth;
  Ref<platform::Camera> e_Camera;
  Ref<platform::MeshRenderer> e_EarthRenderer;
  float e_EarthDefaultAnimationSpeed = 12;
  Vec3 e_DefaultRotation{0};
  float e_AnimationDisplayAnimationTime = 0.3f;
  float e_MoveToPositionX = -480;
  float e_FieldOfViewAnimationTime = 0.001f;
  float e_TurnTime = 0.8f;

  Ref<Node> m_rawImage;
  float m_imageDefaultX = 0;
  bool m_isAutoRotate = true;
  float m_defaultFieldOfView = 0;
  // Neither 0 nor -1 is a place, so a test for a place on show has to ask for a value above 0, not
  // merely one other than 0.
  int m_currentDisplayLocationDataId = 0;
  platform::TaskHandle m_lookAtRoutine, m_filedOfViewRoutine;
  // Keyed by a number together with a name, so one number can have several textures. The shared
  // pointers keep each texture loaded for as long as its entry stays here.
  std::map<std::pair<int, std::string>, std::shared_ptr<platform::Texture>> m_textureCache;

  COMPONENT(CareerEarthManager, FIELDS(e_Earth, e_Camera),
            OPTIONAL(e_EarthRenderer, e_EarthDefaultAnimationSpeed, e_DefaultRotation, e_AnimationDisplayAnimationTime,
                     e_MoveToPositionX, e_FieldOfViewAnimationTime, e_TurnTime))
};
