#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "masterdata/tables/career_tables.h"
#include "modes/career/area_object.h"
#include "modes/career/career_data_manager.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AreaObject;
class CareerListSwitcher;
class CareerLeftLayout;
class RaidBattleLogWindow;
namespace platform {
class CanvasGroup;
}
namespace Network {
class Message;
class MessageGetLeagueStats;
class MessageGetCareerStats;
}  // namespace Network

// The career map: the category tabs, the difficulty, the areas of the category and the leagues of an area, and the
// way from a league into its next match.
class CareerAreaSelect : public platform::Component {
 public:
  enum class State {
    INIT,
    WAIT,
    AREA_TYPE,
    DIFFICULTY_SELECT,
    NORMAL_AREA,
    EVENT_AREA,
    LEAGUE,
    IN,
    OUT,
    ADD_WAIT,
    ADD_FOCUS,
    ADD_MOVE,
    ADD_SCALE,
    SELECT_FOCUS,
    MAX
  };
  // The list on show.
  enum class Type { SELECT, NORMAL, EVENT, LEAGUE, DIFFICULTY, BACK };
  enum class AreaType { NONE, NORMAL, EVENT };
  enum class TitleName { CATEGORY, DIFICULTY, AREA, EVENT, LEAGUE, NUM };

  static constexpr int DEFAULT_SELECT_MODE_ID = -1;
  static constexpr int DEFAULT_CLEAR_NUM = -1;
  static constexpr const char* WORLDTOUR_PANEL_FILE_NAME = "career_worldtour_panel";
  static constexpr const char* EVENT_PANEL_FILE_NAME = "career_event_panel";
  // The strip's panels overlap by this much.
  static constexpr float OBJECT_DEFF = -76.8f;
  static constexpr float FOCUS_MOVE_SPEED = 4.0f;
  // Of the insertion steps; it holds nothing back.
  static constexpr float WAIT_TIME = 0.3f;
  static constexpr std::array TITLE_NAME_TBL = {"MSG_CATEGORY_T_TITLE", "MSG_DIFFICULTY_T_TITLE", "MSG_AREA_T_AREA",
                                                "MSG_AREA_T_EVENT", "MSG_LEAGUE_T_LEAGUE"};

  // The category that another screen asks the map to open with, once.
  static inline AreaType InitializeArea = AreaType::NONE;

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;

  void Init();
  void Exit();

  // What the list and the left layout ask.
  Type CurrentType() const { return m_type; }
  int CurrentCategoryType() const { return CareerDataManager::Instance()->mSelectTypeNo; }
  const std::vector<AreaParam>& Contents() const { return m_contents; }
  Ref<CareerListSwitcher> ListSwitcher() const { return eListSwitcher; }
  int RemainingTimeAreeaId = 0;
  Ref<AreaObject> FindAreaObject(const AreaParam* param) const;
  bool ChangeInvalidEventAreaToNormalArea();
  // The areas of a category (1 normal, 2 event), the leagues of an area, and the difficulties, as they are listed.
  std::vector<std::shared_ptr<const CareerAreasData>> getSeasonData(int type) const;
  std::vector<std::shared_ptr<const CareerLeaguesData>> getLeagueData(int area_id) const;
  CareerDataManager::Panels getDifficultyData() const;
  std::shared_ptr<CareerDataManager::PanelData> getResponseSeasonData(int id) const;
  void RefreshCurrentEventAreas();
  int SelectedModeId() const { return m_selectModeId; }
  int DifficultyCount() const;
  int SwitchDifficulty(bool is_forward);
  bool IsNewAddedArea(int area_id) const;
  bool IsNewAddedLeague(int league_id) const;
  bool IsExistNewAddedNormalArea() const { return !m_newNormalAreaIds.empty(); }
  bool IsExistNewAddedEventArea() const { return !m_newEventAreaIds.empty(); }
  // A list is asked for or on its way in.
  bool IsChangingList() const { return m_state == State::WAIT || m_state == State::OUT || m_state == State::IN; }
  std::optional<int> EntriedAreaId() const;
  std::optional<int> EntriedLeagueId() const;
  bool GetSpecialAreaRemainingTime(platform::TimeSpan& remain_time, int area_id) const;
  // False, after the message, when the event area of the row has run out.
  bool CheckSpecialAreaRemainingTime(const AreaParam& param);
  std::optional<int> FindEntrirdLeagueId(std::optional<int> area_id, std::optional<int> league_id) const;

  // The rows' buttons and the tabs.
  void OnButtonClickArea(const AreaParam& area);
  void OnButtonClickLeague(const AreaParam& league);
  void OnButtonClickBack();
  void OnButtonClickHelp();
  void OpenRaidLog(std::optional<int> area_id, std::optional<int> league_id);
  void SetEntriedLeagueIdForRetire(bool is_area, std::function<void()> action);
  void SendRetireLeague(int league_id, std::function<void()> success_action);
  void CallGetLeagueStats(int league_id, std::function<void(Network::MessageGetLeagueStats&)> success,
                          std::function<void(Network::MessageGetLeagueStats&)> failed);
  void RefreshNewEventAreas();

  // Asks for the opponent of the selected league and, with it, goes into the match.
  static void GotoMatchScene();
  // The opponent's reply: the league's state for the match, the opponent, then the match.
  static bool callbackGetCareerMatchOpponent(Network::Message& message);
  // Back through the blank scene, which opens the map afresh.
  static void GotoCareerBlankToBack();
  // The club is still in the lesson of its first match.
  static bool IsMatchingTutorial();

  // Made public for the tests of the list rules.
  static bool IsUnlocked(const CareerAreasData& area, const CareerDataManager::Panels& open_areas);
  static bool isExistValidEventArea(const std::vector<int>& area_ids);

 private:
  void initProc();
  void changeObject(Type type);
  // The header's return goes one list back, or with to_back false does the menu's own return.
  void setReturn(bool to_back);
  void switchList(AreaType area_type, Type list_type);
  void setupListSwitcher(int category, bool is_set_callback);
  void onPrevSwitchTabCallback(std::function<void()> next, bool is_event);
  void onWorldTourTabCallback();
  void onEventTabCallback();
  void onClickLockButtonCallback(bool is_invalid_event);
  void offerToContinue(int area_id);
  void setTitleNameChange(TitleName title);
  void setTouchable(bool is_touchable);
  // The per-frame steps of the lists.
  void backButtonProc();
  void inUpdate();
  void outUpdate();
  void addWaitUpdate();
  void addFocusUpdate();
  void addMoveUpdate();
  void addScaleUpdate();
  void selectFocusUpdate();
  // The strip and the list on show.
  void changeScrollObject(int num);
  int changeScrollCategoryObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param);
  int changeScrollNormalEventObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param,
                                    std::vector<int>& insert_order_list, bool& is_add);
  int changeScrollLeagueObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param, bool& is_add);
  int changeScrollDifficultyObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param, bool& is_add);
  Ref<AreaObject> getObject();
  void clearObject();
  void addObject();
  void clearPanelInsertion(Type type);
  float Pitch() const { return m_contentsOneWidth + OBJECT_DEFF; }
  void sortObjectsByX();
  void placeStrip(float x);
  void skipCategory(int category, bool is_save);
  void skipDifficulty(int difficulty, bool is_use_saved);
  void setDifficulty(AreaType area_type, int difficulty, bool is_use_saved);
  void difficultyListUpdate();
  void repairCurrentAreas(std::optional<int>& normal, std::optional<int>& event);
  void SaveNewAddedAreas(const std::vector<std::shared_ptr<UserCareerArea>>& normal,
                         const std::vector<std::shared_ptr<UserCareerArea>>& event);
  void SaveNewAddedLeague(const std::vector<std::shared_ptr<UserCareerLeague>>& leagues);
  void DeleteSavedLeagueId(int league_id, bool is_save);
  void setEntriedLeague(std::optional<int> league, int category);
  void clearEntriedLeague(int category);
  // Back to a fresh map of the selected category: its panels removed and the career status asked for again.
  void reloadCareer(bool is_set_callback);

  bool callbackMessageGetCareerStatsFromInitProc(Network::Message& message);
  bool callbackMessageGetCareerStatsFromCategory(Network::Message& message);
  bool callbackMessageGetCareerStats(Network::Message& message);
  bool callbackMessageGetAreaStats(Network::Message& message);
  bool callbackMessageGetAreaStatsFromCategory(Network::Message& message);
  void takeAreaStats(Network::Message& message);
  void takeCareerStats(Network::MessageGetCareerStats& reply);

  // League entry, retire and continue.
  void openEntryDialog(const AreaParam& league);
  void SendSaveEntryLeague(int league_id);
  bool callbackMessageSaveEntryLeague(Network::Message& message);
  bool isContinueable(int area_id, int league_id) const;
  void openContinueMatchDialog(int area_id, int league_id);
  void callbackOpenContinuMatchDialog(int result, int league_id);
  void callbackMessageGetLeagueStatsFromMatchDialog(Network::MessageGetLeagueStats& reply);
  static void setForLeagueSituation_statusInit();
  // The per-frame work of the league list: the back key, unless tables that an entry reply listed are being set up.
  void leagueUpdate();
  // Asks for the match once those tables are set up.
  platform::Task matchAfterMasterSetup();

  Ref<CareerListSwitcher> eListSwitcher;
  Ref<CareerLeftLayout> eLeftLayout;
  Ref<RaidBattleLogWindow> eRaidBattleLogWindow;

  Ref<platform::ScrollView> eScrollRect;
  Ref<platform::Text> eTitleNameText;
  Ref<platform::CanvasGroup> eRaycaster;
  Ref<Node> e_EarthImage;
  Ref<Node> eBackButton;  // Shown where the list can go back.

  State m_state = State::INIT;
  State m_nextState = State::NORMAL_AREA;
  Type m_type = Type::SELECT;
  Type m_nextType = Type::NORMAL;
  bool m_isScrollAnimFinish = true;
  bool m_isAddAnimation = false;
  int m_addAnimeCnt = 0;
  float m_focusX = 0, m_focusPoxX = 0;
  int m_focusNo = 0;
  float m_contentsOneWidth = 0;
  float m_waitTime = 0;
  Ref<AreaObject> m_scaleAreaObj;
  std::vector<Ref<AreaObject>> m_objectList;
  bool m_isSwitcherReady = false;
  std::vector<Type> m_prevType;
  int m_selectModeId = DEFAULT_SELECT_MODE_ID;
  int m_selectModeIdCursor = DEFAULT_SELECT_MODE_ID;
  AreaParam m_selectArea;
  AreaParam m_selectLeague;
  std::vector<AreaParam> m_contents;
  // From an entry reply that lists tables to set up until the set-up is over.
  platform::TaskHandle m_masterWait;
  std::vector<int> m_newNormalAreaIds, m_newEventAreaIds, m_outEventAreaIds;

  COMPONENT(CareerAreaSelect, FIELDS(eListSwitcher, eLeftLayout, eRaidBattleLogWindow, eScrollRect, eTitleNameText),
            OPTIONAL(eRaycaster, e_EarthImage, eBackButton), HANDLERS(OnButtonClickBack, OnButtonClickHelp))
};

// The CAREER scene's controller.
class CareerScene : public SceneBaseInMenuCommon {
 public:
  void OnWake() override;
  void init() override;
  void exit() override;

 private:
  Ref<CareerAreaSelect> eAreaSelect;

  COMPONENT(CareerScene, FIELDS(eAreaSelect))
};

// A passage without a screen: back into the career scene, or on to the next league match.
class CareerBlankScene : public SceneBase {
 public:
  void OnWake() override;
  void OnStep() override;

 private:
  bool m_isDone = false;

  COMPONENT(CareerBlankScene)
};
