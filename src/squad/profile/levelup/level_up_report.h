// What grew after a match, coaching or study abroad, shown one popup after another.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/session_types.h"
#include "platform/base/enum.h"
#include "platform/scene/component.h"

class AnimationControler;
struct UserData;
namespace platform {
class Animator;
class Text;
}  // namespace platform

// One footballer or one reward of a report.
struct LevelUpReportDataListItemParam {
  LevelUpReportDataListItemParam() = default;
  LevelUpReportDataListItemParam(int64_t id, std::string name, int old_level, int new_level, int64_t old_experience,
                                 int64_t experience, int old_level_experience, int level_experience, bool is_single,
                                 int limit_break)
      : m_Id(id),
        m_Name(std::move(name)),
        m_OldLevel(old_level),
        m_NewLevel(new_level),
        m_OldExperience(old_experience),
        m_Experience(experience),
        m_OldLevelExperience(old_level_experience),
        m_LevelExperience(level_experience),
        m_IsSingle(is_single),
        m_LimitBreak(limit_break) {}
  LevelUpReportDataListItemParam(int item_id, int item_count) : m_ItemId(item_id), m_ItemCount(item_count) {}
  explicit LevelUpReportDataListItemParam(const ::AwardItem& award) : m_AwardItem(award) {}

  int64_t m_Id = 0;  // The master footballer.
  std::string m_Name;
  int m_OldLevel = 0;
  int m_NewLevel = 0;
  int64_t m_OldExperience = 0;
  int64_t m_Experience = 0;
  int m_OldLevelExperience = 0;
  int m_LevelExperience = 0;
  int m_ItemId = 0;
  int m_ItemCount = 0;
  ::AwardItem m_AwardItem;
  bool m_IsSingle = false;
  int m_LimitBreak = 0;
};

struct LevelUpReportData {
  MEMBER_ENUM(ReportType, FootballerLevelUp, ClubLevelUp, AwardItem, TeacherAwardItem, TeacherEnd, AbroadRelease,
              EntireTrainingRelease, TeacherRelease, ShoesRelease, GrowStadium);

  using ListItemParam = LevelUpReportDataListItemParam;
  using Rows = std::vector<std::shared_ptr<ListItemParam>>;

  LevelUpReportData(ReportType type, std::string message, Rows rows)
      : m_Type(type), m_Message(std::move(message)), m_ItemParams(std::move(rows)) {}
  LevelUpReportData(ReportType type, std::string message, int old_stadium_type, int new_stadium_type)
      : m_Type(type),
        m_Message(std::move(message)),
        m_OldStadiumType(old_stadium_type),
        m_NewStadiumType(new_stadium_type) {}
  std::string ToString() const;

  // The message is a line under the dialog's title, and none without one.
  static std::shared_ptr<LevelUpReportData> CreateFootballerLevelUp(Rows rows,
                                                                    const std::optional<std::string>& message);
  static std::shared_ptr<LevelUpReportData> CreateFootballerLevelUp(const std::optional<std::string>& message, int id,
                                                                    const std::string& name, int oldLevel, int newLevel,
                                                                    int oldExperience, int experience,
                                                                    int old_level_experience, int level_experience,
                                                                    int limit_break);
  static std::shared_ptr<LevelUpReportData> CreateClubLevelUp(int oldLevel, int newLevel);
  // Null when no limit changed.
  static std::shared_ptr<LevelUpReportData> CreateClubLevelUpCost(int oldLevel, int newLevel);
  static std::shared_ptr<LevelUpReportData> CreateLevelUpAward(int newLevel);
  // Null without a disciple award for the level.
  static std::shared_ptr<LevelUpReportData> CreateLevelUpTeacherAward(int newLevel);
  static std::shared_ptr<LevelUpReportData> CreateLevelUpTeacherAward();
  static std::shared_ptr<LevelUpReportData> CreateLevelUpAbroadRelease();
  static std::shared_ptr<LevelUpReportData> CreateLevelUpTeacherRelease();
  static std::shared_ptr<LevelUpReportData> CreateLevelUpGrowStadium(int old_stadium_type, int new_stadium_type);

  ReportType m_Type;
  std::string m_Message;
  Rows m_ItemParams;
  int m_OldStadiumType = 0;
  int m_NewStadiumType = 0;
};

// The reports in showing order. It owns them.
class LevelUpReportList {
 public:
  using Callback = std::function<void()>;

  void Add(std::shared_ptr<LevelUpReportData> report) { list.push_back(std::move(report)); }
  int Count() const { return static_cast<int>(list.size()); }
  std::shared_ptr<LevelUpReportData>& operator[](int index) { return list.at(static_cast<size_t>(index)); }
  void SetTitle(std::string title) { mTitle = std::move(title); }
  // At most one report, with a row for each footballer of both maps whose level rose.
  bool AutoAddFootballerLevelUp(const OwnedFootballerMap* oldOwnedFootballerData,
                                const OwnedFootballerMap* newOwnedFootballerData);
  // True when the club's level rose.
  bool AutoAddClubLevelUp(const std::shared_ptr<UserData>& oldUserData, const std::shared_ptr<UserData>& newUserData);
  bool IsExistLvUpTeam() const;
  void StartReport(Callback callback);

  std::string mTitle;
  std::vector<std::shared_ptr<LevelUpReportData>> list;
};

// Shows a list as a chain of dialogs, on an object of its own, and calls back once after the last.
class LevelUpReport : public platform::Component {
 public:
  using Callback = std::function<void()>;

  // A null list is taken as an empty one.
  static Ref<LevelUpReport> StartReport(const LevelUpReportList* list, const std::string& title, Callback callback);

 private:
  void ShowNext();
  void StartStadiumGrowth();

  int m_index = 0;
  std::vector<std::shared_ptr<LevelUpReportData>> m_list;
  Callback m_callback;
  std::string mTitle;
  int m_oldStadiumType = 0;
  int m_newStadiumType = 0;

  COMPONENT(LevelUpReport)
};

// The popup that opens the chain when the club's level rose.
class ClubLevelUp : public platform::Component {
 public:
  enum class STATE { IN, CLICK_WAIT, OUT, FINISH };
  using Callback = std::function<void(Ref<ClubLevelUp>)>;

  void SetCallback(Callback callback) { m_callback = std::move(callback); }
  void OnClickButton();
  STATE State() const { return m_state; }

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;

 private:
  Ref<Node> e_Emblem, e_EmblemEffect, e_EmblemEffect2;
  Ref<platform::Animator> e_Animator;
  Ref<AnimationControler> e_AnimCtrl;
  Callback m_callback;
  STATE m_state = STATE::IN;

  COMPONENT(ClubLevelUp, OPTIONAL(e_Emblem, e_EmblemEffect, e_EmblemEffect2, e_Animator, e_AnimCtrl),
            HANDLERS(OnClickButton))
};
