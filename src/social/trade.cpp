#include "social/trade.h"

#include "core/not_built.h"

bool TradeUtil::CheckMyTotalLoginDay(bool) {
  NotBuilt("trade");
  return true;
}
