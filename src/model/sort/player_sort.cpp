/*
 * Filters and sorts footballers by the player's chosen settings. Sort::Get() drops null entries,
 * lets GetFiltering() narrow the list by foot, position and one catalogue filter, and then orders
 * what is kept and what is left out in the same way. Each ordering takes two stable passes: first
 * by master id, then by a Comparison that walks the key list of the sort type. Filtering also
 * writes to the settings, so that they name the filter that was really applied.
 */
#include "model/sort/player_sort.h"

#include <algorithm>
#include <unordered_set>

#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/sort/sort_filters.h"
#include "model/team_define.h"

namespace PlayerSort {
namespace {

using Define::SortRole;
using Define::SortType;
using enum Define::SortType;

// Three-way comparison: -1, 0 or 1 for a smaller, equal or larger `a`.
int Three(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// Kinds are told apart by the tag of the node, so the footballer has to be on one.
bool IsField(const Player& player) { return player.node()->tag == TeamDefine::FIELD_PLAYER_TAG; }
bool IsKeeper(const Player& player) { return player.node()->tag == TeamDefine::GOALKEEPER_TAG; }

// The low 32 bits of the owned id: a later signing has the larger one.
int SigningOrder(const Player& player) {
  // Helpers all count as 0 and so tie with each other here.
  return player.IsHelper() ? 0 : static_cast<int>(static_cast<uint32_t>(player.m_OwnedFootballerID));
}

// The values that both kinds have, each read from its own class; the power of a keeper is his
// Total(). Empty when class and tag don't agree or the type is not one of these three.
std::optional<int> CommonValue(const Player& player, SortType type) {
  if (const auto* field = dynamic_cast<const FieldPlayer*>(&player); field && IsField(player)) {
    if (type == PlayerPower) return field->PlayerPower();
    if (type == Toughness) return field->Toughness();
    if (type == Mental) return player.mMental;
  } else if (const auto* keeper = dynamic_cast<const GoalKeeper*>(&player); keeper && IsKeeper(player)) {
    if (type == PlayerPower) return keeper->Total();
    if (type == Toughness) return keeper->Toughness();
    if (type == Mental) return player.mMental;
  }
  return std::nullopt;
}

// Maps a sort type to the ability behind it; the names differ in places, as Finish reads Agility()
// and KickPower reads ShotPower(). Empty for types that are no field ability.
std::optional<int> FieldValue(const FieldPlayer& player, SortType type) {
  switch (type) {
    case Finish:
      return player.Agility();
    case Heading:
      return player.Header();
    case Control:
      return player.Control();
    case Assist:
      return player.Assist();
    case Vision:
      return player.Vision();
    case Deffensive:
      return player.Defense();
    case Tackle:
      return player.Tackle();
    case KickPower:
      return player.ShotPower();
    case KickAccuracy:
      return player.ShotAccuracy();
    case Speed:
      return player.Speed();
    case Stamina:
      return player.Stamina();
    default:
      return std::nullopt;
  }
}

std::optional<int> KeeperValue(const GoalKeeper& player, SortType type) {
  switch (type) {
    case Saving:
      return player.Saving();
    case Jump:
      return player.Jump();
    case Positioning:
      return player.Positioning();
    case Reaction:
      return player.Reaction();
    case Coarching:
      return player.Coarching();
    default:
      return std::nullopt;
  }
}

// Relies on the order of the SortType enumerators. Toughness is excepted because keepers have it
// too, and CommonValue() answers for it.
bool IsFieldAbility(SortType type) { return type >= Finish && type <= Stamina && type != Toughness; }
bool IsKeeperAbility(SortType type) { return type >= Saving && type <= Coarching; }

// One sort: the walk down a sort type's key list.
class Comparison {
 public:
  Comparison(SortType main, SortRole role) : m_keys(Sort::TypeSet(main)), m_up(role == SortRole::Up) {}

  int operator()(const Player& a, const Player& b) const {
    // The main key is the last in the list, so the walk starts there and goes down to index 0.
    const int last = static_cast<int>(m_keys.size()) - 1;
    return Compare(a, b, last, m_up);
  }

 private:
  // The tie-breaks have fixed orders; only the main key follows the setting.
  int Next(const Player& a, const Player& b, int index) const {
    // Every key has tied; the stable sort then keeps the order by master id.
    if (--index < 0) return 0;
    const SortType type = m_keys[index];
    // Position breaks ties upwards, from FW (1) to GK (4). The other keys up to Weight do so
    // downwards, larger values first, whichever way the main key runs.
    const bool up = type == Position ? true : (type <= Weight ? false : m_up);
    return Compare(a, b, index, up);
  }

  int Compare(const Player& a, const Player& b, int index, bool up) const {
    // Going down is done by swapping the sides. With levels 50 for `a` and 30 for `b` and `up`
    // false, x is `b`, Three(30, 50) gives -1, and `a` comes first.
    const Player& x = up ? a : b;
    const Player& y = up ? b : a;
    const SortType type = m_keys[index];
    int result = 0;
    switch (type) {
      case Position:
        result = Three(x.mPositionCategory, y.mPositionCategory);
        break;
      case Time:
        result = Three(SigningOrder(x), SigningOrder(y));
        break;
      case Rare:
        result = Three(x.mRarityCount, y.mRarityCount);
        // Equal rarities are told apart by the priority of their specialties before the next key
        // is asked.
        if (result == 0) result = PcFootballerSpecialtiesDataManager::ComparePriority(x.mRarityType, y.mRarityType);
        break;
      case Lv:
        result = Three(x.mCurrentLevel, y.mCurrentLevel);
        break;
      case Specialty:
        result = PcFootballerSpecialtiesDataManager::ComparePriority(x.mRarityType, y.mRarityType);
        break;
      case Weight:
        result = Three(x.mWeight, y.mWeight);
        break;
      case PlayerPower:
      case Toughness:
      case Mental: {
        const auto vx = CommonValue(x, type);
        const auto vy = CommonValue(y, type);
        if (!vx || !vy) return 0;
        result = Three(*vx, *vy);
        break;
      }
      default:
        if (IsFieldAbility(type)) {
          // Keepers have none of these: they come first going up, and last going down.
          if (IsField(x) != IsField(y)) return IsField(x) ? 1 : -1;
          // Two keepers tie without going on to the other keys, so they stay in the order of their
          // master ids.
          if (!IsField(x)) return 0;
          // Both carry the field player tag at this point; the cast relies on that tag standing
          // only on a FieldPlayer.
          const auto vx = FieldValue(static_cast<const FieldPlayer&>(x), type);
          const auto vy = FieldValue(static_cast<const FieldPlayer&>(y), type);
          if (!vx || !vy) return 0;
          result = Three(*vx, *vy);
        } else if (IsKeeperAbility(type)) {
          // The mirror image for keeper abilities: field players come first going up and last
          // going down, and two of them tie.
          if (IsKeeper(x) != IsKeeper(y)) return IsKeeper(x) ? 1 : -1;
          if (!IsKeeper(x)) return 0;
          const auto vx = KeeperValue(static_cast<const GoalKeeper&>(x), type);
          const auto vy = KeeperValue(static_cast<const GoalKeeper&>(y), type);
          if (!vx || !vy) return 0;
          result = Three(*vx, *vy);
        }
        break;
    }
    // Passes on `a` and `b`, not x and y: Compare() swaps anew for the direction of the next key,
    // and sides already swapped would turn that direction round.
    return result != 0 ? result : Next(a, b, index);
  }

  // Refers to the static table in TypeSet(), which outlives each Comparison.
  const std::vector<SortType>& m_keys;
  bool m_up;
};

// An order that does not depend on the input's: master id ascending.
void SortById(std::vector<Ref<Player>>& players) {
  std::ranges::stable_sort(players, {}, [](const Ref<Player>& player) { return player->m_PcFootballerID; });
}

void SortByKeys(std::vector<Ref<Player>>& players, const Comparison& compare) {
  // Stable, so that full ties keep the order which SortById() has set up; that pass therefore has
  // to come first.
  std::ranges::stable_sort(players, [&](const Ref<Player>& a, const Ref<Player>& b) { return compare(*a, *b) < 0; });
}

// Replaces a type outside the table by Position, so that it can serve as an index.
SortType Checked(SortType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < Define::SortTypeAll ? type : Position;
}

}  // namespace

const std::vector<SortType>& Sort::TypeSet(SortType type) {
  // Built once, on the first call. Each list runs from the weakest key to the main one: Rare,
  // {Time, Lv, Position, Rare}, compares rarity first, then position, level and signing order.
  static const std::vector<std::vector<SortType>> kSets = [] {
    std::vector<std::vector<SortType>> sets(Define::SortTypeAll);
    sets[static_cast<int>(Position)] = {Time, Lv, Rare, Position};
    sets[static_cast<int>(Time)] = {Time};
    sets[static_cast<int>(Rare)] = {Time, Lv, Position, Rare};
    sets[static_cast<int>(Lv)] = {Time, Rare, Position, Lv};
    sets[static_cast<int>(PlayerPower)] = {Time, Lv, Rare, Position, PlayerPower};
    sets[static_cast<int>(Specialty)] = {Time, Lv, Position, Rare, Specialty};
    sets[static_cast<int>(Weight)] = {Time, Lv, Position, Weight};
    // The types from Finish on share one pattern, with the type itself as the main key.
    for (int type = static_cast<int>(Finish); type < Define::SortTypeAll; ++type)
      sets[type] = {Time, Lv, Rare, Position, static_cast<SortType>(type)};
    return sets;
  }();
  return kSets[static_cast<int>(Checked(type))];
}

// The same for nodes. Null nodes and those without a Player are dropped, and the footballers left
// out by the filter are not returned.
std::vector<Ref<Node>> Sort::Get(const std::vector<Ref<Node>>& objects, SettingData& settings) {
  std::vector<Ref<Player>> players;
  for (const Ref<Node>& object : objects) {
    if (const Ref<Player> player = object ? object->Get<Player>() : nullptr) players.push_back(player);
  }
  std::vector<Ref<Node>> result;
  for (const Ref<Player>& player : Get(std::move(players), settings)) result.push_back(player->node());
  return result;
}

std::vector<Ref<Player>> Sort::Get(std::vector<Ref<Player>> players, SettingData& settings,
                                   std::optional<std::vector<Ref<Player>>>* rest) {
  // The sorts and filters below dereference every entry.
  std::erase_if(players, [](const Ref<Player>& player) { return !player; });
  const Comparison compare(Checked(settings.mType), settings.mRole == SortRole::Up ? SortRole::Up : SortRole::Down);
  // Stays empty when no filter is set, so the caller can tell this from a filter that left nobody
  // out, which gives an empty list.
  if (rest) rest->reset();
  if (!settings.IsFiltering()) {
    SortById(players);
    SortByKeys(players, compare);
    return players;
  }
  std::vector<Ref<Player>> kept = GetFiltering(players, settings);
  // Membership goes by object, not by master id, because several entries may share a master id.
  std::unordered_set<const Player*> passed;
  for (const Ref<Player>& player : kept) passed.insert(player.get());
  std::vector<Ref<Player>> left_out;
  for (const Ref<Player>& player : players) {
    if (!passed.contains(player.get())) left_out.push_back(player);
  }
  SortById(kept);
  SortById(left_out);
  SortByKeys(kept, compare);
  SortByKeys(left_out, compare);
  if (rest) *rest = std::move(left_out);
  return kept;
}

// Applies the filters one after another, each to what the last one kept. The settings are updated
// on the way.
std::vector<Ref<Player>> Sort::GetFiltering(const std::vector<Ref<Player>>& players, SettingData& settings) {
  std::vector<Ref<Player>> kept = players;
  // -1 stands for either foot.
  if (settings.mFootType != -1) kept = FilterFoot(std::move(kept), settings.mFootType);
  if (settings.IsPositionFilter()) kept = FilterPosition(std::move(kept), settings);
  const int index = GetFilterIndex(settings.mUniqueFilter, settings.mFilterType);
  if (index < 0) {
    // The chosen filter is not in its catalogue, so it is cleared, and only foot and position
    // count.
    settings.ResetUniqueFilter();
    return kept;
  }
  // Not null here: GetFilterIndex() gives -1 when there is no catalogue.
  const Filter* catalogue = CatalogueOf(settings.mUniqueFilter);
  const Filter::FilterElement element = *catalogue->GetFilter(index);
  // No result from the catalogue counts as nobody kept.
  kept = catalogue->Filtering(kept, index).value_or(std::vector<Ref<Player>>{});
  // Stores the kind and id of the element found, so that the settings match the list returned.
  settings.mUniqueFilter = FilterTypeConverter::ToUniqueFilter(element.Type);
  settings.mFilterType = element.ID;
  return kept;
}

std::vector<Ref<Player>> Sort::FilterFoot(std::vector<Ref<Player>> players, int foot) {
  std::erase_if(players, [&](const Ref<Player>& player) { return player->mFoot != foot; });
  return players;
}

std::vector<Ref<Player>> Sort::FilterPosition(std::vector<Ref<Player>> players, const SettingData& settings) {
  std::erase_if(players, [&](const Ref<Player>& player) {
    // Keepers depend on their own flag alone; the position flags are for field players.
    if (IsKeeper(*player)) return !settings.mKeeper;
    const auto* field = dynamic_cast<const FieldPlayer*>(player.get());
    if (!field) return true;
    // The setting has two spare flags past the eighteen aptitudes.
    for (size_t i = 0; i < field->mAptitude.size() && i < settings.m_Position.size(); ++i) {
      // One match is enough. With flags 2 and 5 set, an aptitude of 0 at 2 and 1 at 5 keeps him;
      // with no flag set, no field player stays.
      if (settings.m_Position[i] != 0 && field->mAptitude[i] >= 1) return false;
    }
    return true;
  });
  return players;
}

// The place of the element with this id in the catalogue of `kind`, or -1 when that kind has no
// catalogue.
int Sort::GetFilterIndex(Define::UniqueFilter kind, int id) {
  const Filter* catalogue = CatalogueOf(kind);
  return catalogue ? catalogue->GetFilterIndex(ElementTypeOf(kind), id) : -1;
}

Define::UniqueFilter Sort::GetFilterType(Define::UniqueFilter kind, int index) {
  // A negative index means that no element is chosen, so the kind comes back unchanged; a kind
  // without a catalogue gives Invalid.
  if (index < 0) return kind;
  const Filter* catalogue = CatalogueOf(kind);
  if (!catalogue) return Define::UniqueFilter::Invalid;
  return FilterTypeConverter::ToUniqueFilter(catalogue->GetFilterType(index));
}

int Sort::GetFilterID(Define::UniqueFilter kind, int index) {
  const Filter* catalogue = CatalogueOf(kind);
  return catalogue ? catalogue->GetFilterID(index) : -1;
}

}  // namespace PlayerSort
