/*
 * Describes what can be bought with medals or exchange tickets, and the boost tickets. Both
 * product types inherit their columns and setup from one base row, so a change there reaches both
 * exchanges. Each adds its own icon bundle and manager, while boost tickets have a separate row
 * type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/award_item.h"
#include "masterdata/manager_base.h"

namespace platform {
// A forward declaration is enough here, because the header only names the type inside a
// shared_ptr.
class Texture;
}

// The columns that medal and ticket products share.
struct ExchangeProductData : DataBase::DataBasis {
  void AfterSetup();
  // "Daily" or "Monthly" in the current language; empty for other products.
  std::string PeriodMessageId() const;

  int id = 0;
  std::string name;
  int exchange_num = 0;  // The price.
  // The raw text of the list, which AfterSetup reads into exchange_item.
  std::string exchange_items;
  std::string description;
  int seq = 0;
  std::string image;
  int assetbundle_no = 0;
  int limit_level = 0;  // Not 0: only for clubs up to this level.
  int limit_number = 0;
  int exchange_type = 0;  // 1 daily, 2 monthly.
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  // Filled by AfterSetup rather than read from a column, so it must not be relied on before setup
  // has run.
  std::vector<ExchangeItem> exchange_item;

  RECORD(ExchangeProductData,
         FIELDS(id, name, exchange_num, exchange_items, description, seq, image, assetbundle_no, limit_level,
                limit_number, exchange_type, time_zone_type, start_at, end_at),
         DERIVED(exchange_item))
};

struct ExchangeMedalData : ExchangeProductData {
  // The slot in the name is for a number; LoadIcon passes this pattern together with
  // assetbundle_no.
  static constexpr std::string_view EXCHANGE_BUNDLE_NAME = "item_medal{0}";

  std::shared_ptr<platform::Texture> LoadIcon() const;

  RECORD(ExchangeMedalData)
};

class ExchangeMedalDataManager : public DataBase::ManagerBase<ExchangeMedalDataManager, ExchangeMedalData> {
 public:
  // Returns the whole table: neither the sale period nor limit_level is checked here.
  static Rows MakeList() { return AllData(); }
  // Whether a product has gone on sale since the user last opened this exchange.
  static bool IsNewProductExists();
};

struct ExchangeTicketsData : ExchangeProductData {
  static constexpr std::string_view EXCHANGE_BUNDLE_NAME = "item_exchange_ticket{0}";

  std::shared_ptr<platform::Texture> LoadIcon() const;

  int exchange_ticket_item_id = 0;
  int exchange_ticket_item_seq = 0;

  RECORD(ExchangeTicketsData, FIELDS(exchange_ticket_item_id, exchange_ticket_item_seq))
};

class ExchangeTicketsDataManager : public DataBase::ManagerBase<ExchangeTicketsDataManager, ExchangeTicketsData> {
 public:
  static Rows MakeList() { return AllData(); }
  static bool IsNewProductExists();
};

// Numbering starts at 1, so CLUB is 2 and UNION is 3. A value-initialized field holds 0, which is
// none of these.
ENUM(ExperienceType, FOOTBALLER = 1, CLUB, UNION, FOOTBALLER_CLUB, CLUB_UNION, ALL, FOOTBALLER_CLUB_OUEN);

// What a boost ticket raises.
struct ExperienceTicketsData : DataBase::DataBasis {
  // Only the two single types CLUB and UNION are current. Combined ones such as CLUB_UNION count
  // as obsolete, and so does an unset 0.
  bool IsObsolete() const {
    return experience_type != ExperienceType::CLUB && experience_type != ExperienceType::UNION;
  }

  int id = 0;
  int item_id = 0;
  ExperienceType experience_type{};
  float experience_value = 0;
  std::string experience_time;

  RECORD(ExperienceTicketsData, FIELDS(id, item_id, experience_type, experience_value, experience_time))
};

class ExperienceTicketsDataManager : public DataBase::ManagerBase<ExperienceTicketsDataManager, ExperienceTicketsData> {
 public:
  static Rows MakeList() { return AllData(); }
  static Row GetItemId(int item_id);
};
