#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "modes/career/area_object.h"
#include "modes/career/career_data_manager.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CareerListSwitcher;
class CareerLeftLayout;
class RaidBattleLogWindow;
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
  static constexpr std::array TITLE_NAME_TBL = {"MSG_CATEGORY_T_TITLE", "MSG_DIFFICULTY_T_TITLE", "MSG_AREA_T_AREA",
                                                "MSG_AREA_T_EVENT", "MSG_LEAGUE_T_LEAGUE"};

  // The category that another screen asks the map to open with, once.
  static inline AreaType InitializeArea = AreaType::NONE;

  void OnWake() override;
  void OnStep() override;

  void Init();
  void Exit();

  // What the list and the left layout ask.
  Type CurrentType() const { return m_type; }
  int CurrentCategoryType() const { return CareerDataManager::Instance()->mSelectTypeNo; }
  const std::vector<AreaParam>& Contents() const { return m_contents; }
  const AreaParam& SelectedArea() const { return m_selectArea; }
  int SelectedModeId() const { return m_selectModeId; }
  int DifficultyCount() const;
  int SwitchDifficulty(bool is_forward);
  bool IsNewAddedArea(int area_id) const;
  bool IsNewAddedLeague(int league_id) const;
  bool IsExistNewAddedNormalArea() const { return !m_newNormalAreaIds.empty(); }
  bool IsExistNewAddedEventArea() const { return !m_newEventAreaIds.empty(); }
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
  void OnWorldTourTab();
  void OnEventTab();
  void OnClickLockButton();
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

  // Made public for the tests of the list rules.
  static bool IsUnlocked(const CareerAreasData& area, const CareerDataManager::Panels& open_areas);
  static bool isExistValidEventArea(const std::vector<int>& area_ids);

 private:
  void initProc();
  void changeObject(Type type);
  void showList(Type type);
  std::vector<AreaParam> BuildList(Type type) const;
  void setTitle(TitleName title);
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
  bool ChangeInvalidEventAreaToNormalArea();
  void reloadCareer();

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
  // The per-frame work of the league list: a master update that an entry reply asked for, then the match.
  void leagueUpdate();
  bool masterSetupUpdateProc();

  Ref<CareerListSwitcher> eListSwitcher;
  Ref<CareerLeftLayout> eLeftLayout;
  Ref<RaidBattleLogWindow> eRaidBattleLogWindow;

  State m_state = State::INIT;
  Type m_type = Type::SELECT;
  std::vector<Type> m_prevType;
  int m_selectModeId = DEFAULT_SELECT_MODE_ID;
  int m_selectModeIdCursor = DEFAULT_SELECT_MODE_ID;
  AreaParam m_selectArea;
  AreaParam m_selectLeague;
  std::vector<AreaParam> m_contents;
  bool m_isSetupMaster = false;
  std::vector<int> m_newNormalAreaIds, m_newEventAreaIds, m_outEventAreaIds;

  COMPONENT(CareerAreaSelect, FIELDS(eListSwitcher, eLeftLayout, eRaidBattleLogWindow),
            HANDLERS(OnButtonClickBack, OnButtonClickHelp, OnWorldTourTab, OnEventTab, OnClickLockButton))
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
