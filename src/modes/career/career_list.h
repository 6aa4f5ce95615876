#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/career/area_object.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CareerAreaSelect;
class CareerDetailPanel;
namespace platform {
class Camera;
class Toggle;
}  // namespace platform

// One row of the career list: an area or a league, its stars, and its buttons.
class CareerAreaItemPanel : public platform::Component {
 public:
  void OnUpdateItemPanel(const AreaParam& content, const Ref<CareerAreaSelect>& select);
  const AreaParam& ContentArea() const { return m_content; }
  bool IsDetailOpen() const;
  void CloseDetail();

  void OnClickSelectButton();
  void OnClickLegendButton();
  void OnClickRetireButton();
  void OnClickDetailButton();
  void OnClickRankButton();

  bool mIsUse = false;

 private:
  void SetDetailButtonText(bool is_open);
  void dispDetailPanel();
  static bool isLegendExist(const AreaParam& content);

  Ref<platform::Text> eAreaName, eCaption;
  std::vector<Ref<Node>> eClearStars;
  Ref<Node> eClearStarAnchor, eMatchButton, eLegendButton, eRetireButton, eDetailButton, eNewBadge, eEntered;
  Ref<CareerDetailPanel> eDetailPanel;

  AreaParam m_content;
  Ref<CareerAreaSelect> m_select;

  COMPONENT(CareerAreaItemPanel,
            FIELDS(eAreaName, eCaption, eClearStars, eClearStarAnchor, eMatchButton, eLegendButton, eRetireButton,
                   eDetailButton, eNewBadge, eEntered, eDetailPanel),
            HANDLERS(OnClickSelectButton, OnClickLegendButton, OnClickRetireButton, OnClickDetailButton,
                     OnClickRankButton))
};

// What an open row shows: an area's three missions, or a league's standing, missions and prizes.
class CareerDetailPanel : public platform::Component {
 public:
  void SetDetail(const AreaParam& area_param);

 private:
  void ShowMissions(const AreaParam& area_param);
  void ShowStanding(const AreaParam& league);
  void ShowPrizes(const AreaParam& league);

  Ref<Node> eMissionTemplate, eMissions, eStanding, ePrizes, ePrizeTemplate;
  Ref<platform::Text> eStandingText, eNextText;

  COMPONENT(CareerDetailPanel,
            FIELDS(eMissionTemplate, eMissions, eStanding, ePrizes, ePrizeTemplate, eStandingText, eNextText))
};

// The tabbed list of the career map: world tour and special area, and the rows of the list on show.
class CareerListSwitcher : public platform::Component {
 public:
  static constexpr float TRANSITION_DURATION_LIST = 0.25f;

  void SwitchTab(bool is_event);
  void SetSpecialAreaLocked(bool locked);
  void DisplaySpecialAreaLockButtonOnly();
  void UpdateNewBadge(bool normal, bool event);
  // Rebuilds the rows; newly opened ones are announced by the secretary, one after another.
  void Show(const std::vector<AreaParam>& contents, const Ref<CareerAreaSelect>& select, bool can_go_back);
  void CloseAllDetails(const Ref<CareerAreaItemPanel>& except);

 private:
  platform::Task AnnounceNew(std::vector<AreaParam> added);

  Ref<platform::Toggle> eWorldTourTab, eEventTab;
  Ref<Node> eEventLock, eWorldTourBadge, eEventBadge, eRowTemplate, eContent, eEmpty, eBackButton;
  Ref<platform::ScrollView> eScrollRect;

  std::vector<Ref<CareerAreaItemPanel>> m_rows;
  bool m_isSettingTab = false;

  COMPONENT(CareerListSwitcher, FIELDS(eWorldTourTab, eEventTab, eEventLock, eWorldTourBadge, eEventBadge, eRowTemplate,
                                       eContent, eEmpty, eBackButton, eScrollRect))
};

// The left of the map: what is chosen, the difficulty arrows, an event's time left, and the globe.
class CareerLeftLayout : public platform::Component {
 public:
  void Refresh(const Ref<CareerAreaSelect>& select);
  void setReminingTime(int area_id);
  void OnDifficultyArrawClick(bool right);

  void OnStep() override;

 private:
  Ref<platform::Text> eTitle, eAreaName, eDifficultyName, eRemainTime, eDescription;
  Ref<Node> eDifficulty, eSpecialAreaPanel, eHelpButton;
  Ref<CareerAreaSelect> m_select;
  int m_remainAreaId = 0;
  float m_updateTime = 0;

  COMPONENT(CareerLeftLayout,
            FIELDS(eTitle, eAreaName, eDifficultyName, eRemainTime, eDescription, eDifficulty, eSpecialAreaPanel,
                   eHelpButton),
            HANDLERS(OnDifficultyArrawClick))
};

// The globe beside the list: it turns slowly, and turns to an area's place when one is chosen.
class CareerEarthManager : public platform::Component {
 public:
  static void LookAtAreaById(int career_area_id);

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  platform::Task LookAt(int location_id);
  platform::Task animationFieldOfView(float target);
  void lookAtAreaById(int career_area_id);

  static inline Ref<CareerEarthManager> s_instance;

  Ref<Node> e_Earth;
  Ref<platform::Camera> e_Camera;
  float e_EarthDefaultAnimationSpeed = 12;
  Vec3 e_DefaultRotation{0};
  float e_FieldOfViewAnimationTime = 0.4f;
  float e_TurnTime = 0.8f;

  bool m_isAutoRotate = true;
  float m_defaultFieldOfView = 0;
  int m_currentDisplayLocationDataId = 0;
  platform::TaskHandle m_lookAtRoutine, m_filedOfViewRoutine;

  COMPONENT(CareerEarthManager, FIELDS(e_Earth, e_Camera, e_EarthDefaultAnimationSpeed, e_DefaultRotation,
                                       e_FieldOfViewAnimationTime, e_TurnTime))
};
