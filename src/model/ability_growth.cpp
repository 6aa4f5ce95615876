// How abilities grow with level and limit breaks. The server never sends the grown values, so every rounding and every
// draw here is part of the game's data: a ratio of 3 turns a base of 10 into 41, not 40.
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "model/pc_footballer_data.h"
#include "platform/base/decimal.h"

namespace {

using platform::Decimal;
using Levels = FootballerLevelDataManager;
using Values = std::array<int, 17>;

const Decimal kOne = Decimal::Parse("1.0");

int Sum(const Values& values) { return std::accumulate(values.begin(), values.end(), 0); }

int DrawCount(const Values& base, const Decimal& share) { return (Decimal(Sum(base)) * share).ToInt(); }

// False, and no number is used up, when nothing has any weight.
bool Draw(const Values& weights, Values& counts) {
  const auto total = static_cast<uint32_t>(Sum(weights));
  if (total == 0) return false;
  // A pick weighted by value: with weights 5, 0, 3 and 5 drawn, the running sum goes 5, 5, 8 and
  // first passes 5 at the third, which gets the point. An ability of weight 0 can never be picked.
  const uint32_t drawn = Utility::Xorshift::Rand() % total;
  uint32_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += static_cast<uint32_t>(weights[i]);
    if (running <= drawn) continue;
    ++counts[i];
    break;
  }
  return true;
}

// An ability stops being drawn once it has gained its base value, `lifts` + 1 times over.
void CloseFullAbilities(Values& weights, const Values& counts, const Values& base, int lifts) {
  for (size_t i = 0; i < weights.size(); ++i) {
    // With a base of 10 the weight closes at a count of 10 for no lifts and at 20 for one. A
    // closed weight stays 0 until the caller restores it.
    if (weights[i] <= counts[i] - lifts * base[i]) weights[i] = 0;
  }
}

std::shared_ptr<LimitBreakData> LimitBreakRow(int count) {
  return LimitBreakDataManager::First([&](const auto& row) { return row.limit_break_number == count; });
}

// The first of the rows with the highest value.
template <class Row>
std::shared_ptr<Row> Highest(const std::vector<std::shared_ptr<Row>>& rows, int Row::* column) {
  std::shared_ptr<Row> best;
  for (const auto& row : rows) {
    if (!best || (*row).*column > (*best).*column) best = row;
  }
  return best;
}

Values GrowByFirstRule(const Values& base, const FootballerLevelData& level, int limit_break_count) {
  Decimal rise(level.ability_rise_ratio);
  // A missing limit break row merely adds nothing here, whereas the second rule gives up without
  // one.
  if (const auto limit_break = LimitBreakRow(limit_break_count)) rise += Decimal(limit_break->ability_rise_ratio);

  Values weights = base;
  Values counts{};
  bool uncapped = false;
  // With a base sum of 100 and a rise of 1.5 there are 150 draws. The first 100 fill each ability
  // up to its base; then nothing has weight, the base weights return, and the other 50 fall
  // without a limit. A failed Draw leaves `left` alone, so restoring the weights costs no point.
  for (int left = DrawCount(base, rise); left >= 1;) {
    if (!uncapped) CloseFullAbilities(weights, counts, base, 0);
    if (Draw(weights, counts)) {
      --left;
    } else if (rise > kOne) {
      weights = base;
      uncapped = true;
    } else {
      break;
    }
  }
  return counts;
}

// The second rule. Each phase spreads a share of the base sum, and scales the counts to the ratio at its top.
class PhasedGrowth {
 public:
  // The weights begin as the base and carry over from phase to phase, so the order of the Run
  // calls changes the result.
  explicit PhasedGrowth(const Values& base) : base_(base), continous_initial_abilities(base) {}

  // False when the ratio at the top is 0.
  bool Run(const Decimal& reached, const Decimal& top, bool full = false) {
    if (top == Decimal(0)) return false;
    const Decimal scale = kOne / top;
    // For a base sum of 100, reached 1 and top 4, the scale is 0.25: 25 draws are made, and each
    // is later worth 1 / 0.25 = 4 points.
    const int draws = DrawCount(base_, reached * scale);
    full ? RunFull(scale, draws) : RunDrawn(scale, draws);
    return true;
  }

  Values Result() const {
    Values values;
    // Rounding up is what makes 41 of a base of 10 at ratio 3: 1 / 3 is cut to a finite decimal,
    // 10 divided by it lands just above 30, the ceiling is 31, and the base is added on top.
    for (size_t i = 0; i < values.size(); ++i) values[i] = allocated_abilities[i].Ceiling().ToInt();
    return values;
  }

 private:
  void RunFull(const Decimal& scale, int draws) {
    // The numbers are drawn and dropped so that the next phase starts at the same place in the
    // sequence as after RunDrawn, which uses one number for each point.
    for (int i = 0; i < draws; ++i) Utility::Xorshift::Rand();
    for (size_t i = 0; i < base_.size(); ++i) allocated_abilities[i] = Decimal(base_[i]) / scale;
    // Everything counts as full, with the base as its gain. The next drawn phase therefore begins
    // with a failed Draw, which reopens the weights with one lift.
    continous_initial_abilities = {};
    continous_leveled_abilities = base_;
  }

  void RunDrawn(const Decimal& scale, int draws) {
    Values& weights = continous_initial_abilities;
    Values counts = continous_leveled_abilities;
    int lifts = 0;
    while (draws >= 1) {
      CloseFullAbilities(weights, counts, base_, lifts);
      if (Draw(weights, counts)) {
        --draws;
      } else {
        weights = base_;
        ++lifts;
      }
    }
    // An ability filled by the last draw must be closed now, while the counts still include what
    // they started with; below they are cut down to this phase's own gain.
    CloseFullAbilities(weights, counts, base_, lifts);
    for (size_t i = 0; i < counts.size(); ++i) {
      continous_leveled_abilities[i] = counts[i] - continous_leveled_abilities[i];
      allocated_abilities[i] += Decimal(continous_leveled_abilities[i]) / scale;
    }
  }

  Values base_;
  std::array<Decimal, 17> allocated_abilities{};
  Values continous_initial_abilities;
  Values continous_leveled_abilities{};
};

std::optional<Values> GrowBySecondRule(const Values& base, const FootballerLevelData& level, int limit_break_count) {
  const auto ratio = [](const auto& row) { return Decimal(row.ability_rise_ratio); };
  // The highest level open without a limit break; it separates the first phase from the second.
  const auto cap = Levels::TryGet(level.rarity_id, Levels::GetLevelMax(level.rarity_id, 0));
  const auto limit_break = LimitBreakRow(limit_break_count);
  if (!cap || !limit_break) return {};

  PhasedGrowth growth(base);
  const bool at_cap = level.level >= cap->level;
  // Past the cap this phase still runs to the cap's ratio only, as the next one covers the levels
  // above it.
  if (!growth.Run(ratio(at_cap ? *cap : level), ratio(*cap), at_cap)) return {};
  if (level.level > cap->level) {
    const auto top = Highest(Levels::MakeList(level.rarity_id), &FootballerLevelData::level);
    // Ratios count from the cap: at 2 for the cap, 3 for the top level and 2.5 for this one, half
    // of the base sum is drawn. A top level with the cap's own ratio ends the calculation without
    // a result.
    if (!growth.Run(ratio(level) - ratio(*cap), ratio(*top) - ratio(*cap))) return {};
  }
  const auto last_break = Highest(LimitBreakDataManager::AllData(), &LimitBreakData::limit_break_number);
  // Runs for a count of 0 too, so the table needs a row for that count.
  if (!growth.Run(ratio(*limit_break), ratio(*last_break))) return {};
  return growth.Result();
}

}  // namespace

bool PcFootballerData::CalcLeveledAbilities(const std::shared_ptr<PcFootballerData>& pc_data, int level,
                                            std::optional<AbilityData>& leveled_abilities, bool is_add_initial,
                                            int limit_break_count) {
  // Cleared first, so that a false return leaves no values of an earlier call behind.
  leveled_abilities.reset();
  const auto row = pc_data ? Levels::TryGet(pc_data->rarity_id, level) : nullptr;
  if (!row) return false;

  const auto base = pc_data->UnlevelAbilities();
  const int growth_id = pc_data->GrowthId();
  const bool first_rule = growth_id < GameConstantDataManager::Get("NEW_LOGIC_FOOTBALLER_ID")->intValue;
  // Seeding from the growth id gives the same footballer the same growth on each call. It must
  // come right before the rule, since a draw in between would shift the points, and it restarts
  // the generator for its other users.
  Utility::Xorshift::Seed(Utility::Xorshift::RANDOM_DEFAULT_SEED + static_cast<uint32_t>(growth_id));
  auto grown =
      first_rule ? GrowByFirstRule(base, *row, limit_break_count) : GrowBySecondRule(base, *row, limit_break_count);
  if (!grown) return false;

  // Without is_add_initial the caller gets the gain alone.
  for (size_t i = 0; is_add_initial && i < base.size(); ++i) (*grown)[i] += base[i];
  leveled_abilities = AbilityData{*grown};
  return true;
}
