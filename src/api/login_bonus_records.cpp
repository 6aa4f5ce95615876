/*
 * Takes the log-in bonus blocks out of a reply as shared records. The GetJson methods go through
 * ReadRecord and ReadBlock, which turn a block that is missing, null or unfit for its record into
 * a null pointer instead of an exception.
 */
#include "api/login_bonus_records.h"

#include <optional>

#include "platform/base/json_mapper.h"
#include "platform/base/text.h"

using platform::Json;

namespace {

template <class T>
std::optional<T> ReadBlock(const Json& reply, std::string_view key) {
  const Json* block = reply.Find(key);
  if (!block || block->IsNull()) return std::nullopt;
  try {
    return platform::FromJson<T>(*block);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Block is the shape found in the reply: T itself, or a list that becomes the first member of a T,
// as for the specials and the continues.
template <class T, class Block = T>
std::shared_ptr<T> ReadRecord(const Json& reply, std::string_view key) {
  std::optional<Block> block = ReadBlock<Block>(reply, key);
  return block ? std::make_shared<T>(T{std::move(*block)}) : nullptr;
}

}  // namespace

// Tests for the block without mapping it, so this can be true while GetJsonLoginBonuses gives null
// for the same reply.
bool LoginBonuses::GetTodayFirstPlay(const Json& reply) {
  const Json* block = reply.Find("login_bonuses");
  return block && !block->IsNull();
}

std::shared_ptr<LoginBonuses> LoginBonuses::GetJsonLoginBonuses(const Json& reply) {
  return ReadRecord<LoginBonuses>(reply, "login_bonuses");
}

void LoginBonusSpecial::AfterSetup() { description = platform::Replace(description, "\\n", "\n"); }

std::shared_ptr<LoginSpecials> LoginSpecials::GetJsonLoginSpecials(const Json& reply) {
  return ReadRecord<LoginSpecials, std::vector<LoginBonusSpecial>>(reply, "login_specials");
}

std::shared_ptr<LoginComebacks> LoginComebacks::GetJsonLoginComebacks(const Json& reply) {
  return ReadRecord<LoginComebacks>(reply, "login_comebacks");
}

std::shared_ptr<LoginContinues> LoginContinues::GetJsonLoginContinues(const Json& reply) {
  return ReadRecord<LoginContinues, std::vector<LoginBonusContinue>>(reply, "login_continues");
}
