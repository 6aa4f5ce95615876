/*
 * Prepares exchange products after loading, finds their icons and tells whether something new is
 * on sale. Medal and ticket exchanges share one test and differ only in the save field that holds
 * their last opening time. Experience tickets stand apart and are looked up by item id.
 */
#include "masterdata/tables/exchange_tables.h"

#include <memory>
#include <optional>
#include <string>

#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"

REGISTER_TABLE(ExchangeMedalDataManager, .name = "exchange_medals", .per_language = true);
REGISTER_TABLE(ExchangeTicketsDataManager, .name = "exchange_tickets", .per_language = true);
REGISTER_TABLE(ExperienceTicketsDataManager, .name = "experience_tickets");

namespace {

// The save is read once, when the predicate is built, so one search compares its rows with the
// same time. Without a save the default time stands in, and a product already on sale can count as
// new.
auto IsNewSince(platform::DateTime SaveData::* last_opened) {
  const std::shared_ptr<SaveData> save = SaveDataManager::Data();
  return [opened = save ? (*save).*last_opened : platform::DateTime()](const ExchangeProductData& product) {
    const std::optional<platform::DateTime> start = DataBase::ParseUtc(product.time_zone_type, product.start_at);
    // The end date must parse as well. A limit_level of 10 admits clubs at level 10 but not 11,
    // and 0 admits all.
    return start && opened < *start && DataBase::ParseDate(product.end_at) && DataBase::IsRunning(product) &&
           (product.limit_level == 0 || DataBase::UserClubLevel() <= product.limit_level);
  };
}

}  // namespace

void ExchangeProductData::AfterSetup() {
  // If reading the list ends as Stopped, the description keeps its raw line breaks.
  if (DataBase::ReadList(exchange_items, exchange_item) != DataBase::ListEnd::Stopped)
    description = DataBase::WithLineBreaks(description);
}

std::shared_ptr<platform::Texture> ExchangeMedalData::LoadIcon() const {
  return DataBase::LoadPicture(EXCHANGE_BUNDLE_NAME, assetbundle_no, image);
}

bool ExchangeMedalDataManager::IsNewProductExists() {
  return Any(IsNewSince(&SaveData::m_MedalTradeLastOpenedUtcTime));
}

std::shared_ptr<platform::Texture> ExchangeTicketsData::LoadIcon() const {
  return DataBase::LoadPicture(EXCHANGE_BUNDLE_NAME, assetbundle_no, image);
}

bool ExchangeTicketsDataManager::IsNewProductExists() {
  return Any(IsNewSince(&SaveData::m_ExchangeTicketLastOpenedUtcTime));
}

auto ExperienceTicketsDataManager::GetItemId(int item_id) -> Row {
  return First([&](const auto& row) { return row.item_id == item_id; });
}

std::string ExchangeProductData::PeriodMessageId() const {
  if (exchange_type == 1) return TextDataManager::Change("MSG_MEDAL_T_DAILY");
  if (exchange_type == 2) return TextDataManager::Change("MSG_MEDAL_T_MONTHLY");
  return {};
}
