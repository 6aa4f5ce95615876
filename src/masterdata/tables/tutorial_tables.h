#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"
#include "masterdata/tables/tutorial_award_item.h"

namespace platform {
class Texture;
}

// The topics of the short guides that a feature shows when it first opens, and again from help; the guides know them as
// SimpleTutorialManager::Mode.
ENUM(SimpleTutorialManagerMode, StartingMember, StudyingAbroad, Guild, GuildCup, ClubHouse, Cup, UseCoach,
     CoachDescription, SpecialArea, MAX);

namespace SimpleTutorial::Define {
ENUM(SimpleTutorialGroup, NONE, GAME_SUMMARY_GUIDE, ARENA_CLASS_MATCH_GUIDE, ARENA_RANKING_GUIDE,
     STARTING_MEMBER_EDIT_GUIDE, CUP_SUMMARY_GUIDE, USE_COARCH_GUIDE, UNION_CUP_GUIDE, SPECIAL_AREA_GUIDE,
     COARCH_DESCRIPTION_GUIDE, STUDYING_ABROAD_GUIDE, CLUB_UNION_GUIDE, CLUB_HOUSE_GUIDE);
}

// A tutorial step that the server records as an event flag.
struct TutorialsData : DataBase::DataBasis {
  // Nothing when the cell is empty or holds a broken reward.
  std::optional<std::vector<TutorialAwardItem>> GetAwardList() const;

  int id = 0;
  std::string parameter_name;  // The event flag's name; unique.
  int next_tutorial_id = 0;
  std::string get_items;

  RECORD(TutorialsData, FIELDS(id, parameter_name, next_tutorial_id, get_items))
};

class TutorialsDataManager : public DataBase::ManagerBase<TutorialsDataManager, TutorialsData> {
 public:
  // -1 for an unknown name.
  static int GetIdFromName(std::string_view name);

 private:
  void AfterSetup() override;
};

// One page of a short guide.
struct SimpleTutorialsData : DataBase::DataBasis {
  static constexpr std::string_view BUNDLE_FILE_NAME = "simple_tutorials_image{0}";

  void AfterSetup();
  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;
  int group = 0;
  int seq = 0;
  std::string image;
  int assetbundle_no = 0;
  std::string text;

  RECORD(SimpleTutorialsData, FIELDS(id, group, seq, image, assetbundle_no, text))
};

class SimpleTutorialsDataManager : public DataBase::ManagerBase<SimpleTutorialsDataManager, SimpleTutorialsData> {
 public:
  // In page order.
  static Rows GetSimpleTutorialsDataGroup(SimpleTutorial::Define::SimpleTutorialGroup group);
};
