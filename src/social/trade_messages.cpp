/*
 * Builds the trade requests: each constructor passes its command and callback to the base class
 * and writes the parameters by key. Replies are taken apart by the Read overrides in the header.
 */
#include "social/trade_messages.h"

#include "api/command.h"

namespace Network {

MessageGetTrade::MessageGetTrade(Callback callback, std::optional<int> target_user_id)
    : Message(Command::GetTrade, std::move(callback)) {
  Param("target_user_id", target_user_id);
}

MessageSendGift::MessageSendGift(Callback callback, int to_user_id, int item_id, std::optional<int> count)
    : Message(Command::SendGift, std::move(callback)), ToUserId(to_user_id), ItemId(item_id) {
  // The ids are also kept as members, so whoever handles the answer can still tell what was given
  // to whom.
  Param("to_user_id", to_user_id);
  Param("item_id", item_id);
  Param("cnt", count);
}

MessageProposeTrade::MessageProposeTrade(Callback callback, int to_user_id, const TradeOffer& offer)
    : TradeOfferMessage(Command::ProposeTrade, std::move(callback)) {
  Param("to_user_id", to_user_id);
  WriteOffer(offer);
}

MessageAcceptTrade::MessageAcceptTrade(Callback callback, int trade_id, const TradeOffer& offer)
    : TradeOfferMessage(Command::AcceptTrade, std::move(callback)) {
  Param("trade_id", trade_id);
  // With the default offer there are no footballer ids to loop over and both lists are unset, so
  // the trade id goes alone.
  WriteOffer(offer);
}

MessageCancelTrade::MessageCancelTrade(Callback callback, int trade_id)
    : Message(Command::CancelTrade, std::move(callback)) {
  Param("trade_id", trade_id);
}

}  // namespace Network
