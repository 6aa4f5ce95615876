// The catalogues that a footballer list's unique filter picks one element from.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/sort/player_sort_setting.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

class Player;
struct ArenaRankingScheduleData;
struct CupScheduleData;
struct RegulationCupScheduleData;

// An ordered list of filter elements, built from the tables, and the filtering of footballers by one of them.
class Filter : public platform::Component {
 public:
  MEMBER_ENUM(FilterType, Invalid = -1, Rarelity, Logic, Special, Boost, Country, ArenaBonus, Cup);

  // An arena season. Shared by the copies of its element, so that the live view's numbering is seen by all.
  struct ArenaBoostInfomation {
    static constexpr int EndGameNumber = -1;
    static constexpr int CurrentGameNumber = 0;
    static constexpr int NextGameNumber = 1;

    std::shared_ptr<ArenaRankingScheduleData> Data;
    int GameNumber = EndGameNumber;
  };

  // The dates of a normal or a regulation cup.
  struct CupInfomation {
    void Set(const std::shared_ptr<const CupScheduleData>& schedule);
    void Set(const std::shared_ptr<const RegulationCupScheduleData>& schedule);

    int ID = 0;
    int RegulationID = 0;
    std::string Name;
    platform::DateTime EntryStartTime;
    // Unknown for a cup whose last phase has no row: such a cup is not live.
    std::optional<platform::DateTime> EndTime;

   private:
    std::shared_ptr<const CupScheduleData> m_cup;
    std::shared_ptr<const RegulationCupScheduleData> m_regulationCup;
  };

  struct FilterElement {
    FilterElement() = default;
    FilterElement(FilterType type, int id, std::string label, std::shared_ptr<const void> data = nullptr)
        : Type(type), ID(id), Data(std::move(data)), m_LabelText(std::move(label)) {}

    std::string Label() const;
    std::shared_ptr<ArenaBoostInfomation> Arena() const;
    std::shared_ptr<const CupInfomation> Cup() const;

    FilterType Type = FilterType::Rarelity;
    int ID = 0;
    // A SkillLogicIdData, an ArenaBoostInfomation or a CupInfomation; nothing for the others.
    std::shared_ptr<const void> Data;
    std::string m_LabelText;
  };

  static constexpr int SpecialSkillID = 0;
  static constexpr int EntryAppendDays = 14;

  int Count() const { return static_cast<int>(m_FilterList.size()); }
  const std::vector<FilterElement>& Filters() const { return m_FilterList; }
  // What the window lists now: live cups, and at most the current and the next arena season.
  std::vector<FilterElement> LiveFilters() const;
  std::optional<FilterElement> GetFilter(int index) const;
  FilterType GetFilterType(int index) const;
  int GetFilterID(int index) const;
  std::optional<std::string> GetFilterLabel(int index) const;
  int GetFilterIndex(FilterType type, int id) const;
  static bool IsLiveCupFilter(const FilterElement& element, platform::DateTime date);
  // Those who match the element at `index`; nothing for an index outside the list.
  std::optional<std::vector<Ref<Player>>> Filtering(const std::vector<Ref<Player>>& players, int index) const;
  static bool Matches(const FilterElement& element, const Player& player);

 protected:
  void appendRarelityFilter();
  void appendSkillFilter();
  void appendSpecialSkillFilter();
  void appendBoostSkillFilter();
  void appendArenaBonusFilter();
  void appendCupFilter();
  void appendNationalityFilter();

  std::vector<FilterElement> m_FilterList;
};

namespace FilterTypeConverter {
PlayerSort::Define::UniqueFilter ToUniqueFilter(Filter::FilterType type);
}

// The three catalogues are made on first use, on objects of their own, and shared by every list.
template <class Self>
class FilterCatalogue : public Filter {
 public:
  static Ref<Self> mInstance() {
    if (!s_instance) platform::Node::Create(platform::TypeName(typeid(Self)))->template Add<Self>();
    return s_instance;
  }
  static void UpdateFilter() {
    if (s_instance) s_instance->Build();
  }
  static void DestroyManager() {
    if (s_instance) s_instance->node()->Destroy();
    s_instance = nullptr;
  }

  void OnWake() override {
    if (s_instance && s_instance != Ref<Self>(static_cast<Self*>(this))) {
      node()->Destroy();
      return;
    }
    s_instance = Ref<Self>(static_cast<Self*>(this));
    static_cast<Self*>(this)->Build();
  }
  void OnQuit() override { DestroyManager(); }

 private:
  static inline Ref<Self> s_instance;
};

class SortRarelity : public FilterCatalogue<SortRarelity> {
 public:
  void Build();

  COMPONENT(SortRarelity)
};

class SortSkills : public FilterCatalogue<SortSkills> {
 public:
  void Build();

  COMPONENT(SortSkills)
};

class SortNationalities : public FilterCatalogue<SortNationalities> {
 public:
  void Build();
  void OnEnable() override { Build(); }

  COMPONENT(SortNationalities)
};

namespace PlayerSort {
// The catalogue that holds elements of this kind; null for a kind outside the seven.
Filter* CatalogueOf(Define::UniqueFilter kind);
Filter::FilterType ElementTypeOf(Define::UniqueFilter kind);
}  // namespace PlayerSort
