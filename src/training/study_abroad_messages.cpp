// The replies of the study-abroad and allocation requests, which carry a footballer of the user's own club.
#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "training/training_messages.h"

namespace Network {
namespace {

// Writes the user's own id into the footballer that was just read. A null pointer gives false,
// which makes the calling Read fail.
bool OwnFootballer(const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (!footballer) return false;
  footballer->user_id = GameStateManager::mUserId;
  return true;
}

}  // namespace

bool MessageUseAbroadTicket::Read(const Json& data) {
  // The chain runs left to right and stops at the first failure, so the footballer is read before
  // OwnFootballer touches him, and the lists are not read after a failure.
  return GetData(data, "user_footballer", mUserFootballer) && OwnFootballer(mUserFootballer) &&
         GetListData(data, "user_abroads", mUserAbroads) && GetListData(data, "user_item_stacks", mUserItemStacks);
}

bool MessageGetAbroadFootballer::Read(const Json& data) {
  // The campaign coefficient is read last, so it is not read when an earlier part fails.
  return GetData(data, "user_footballer", mUserFootballer) && OwnFootballer(mUserFootballer) &&
         GetListData(data, "user_abroads", mUserAbroads) && GetListData(data, "user_item_stacks", mUserItemStacks) &&
         GetData(data, "footballer_exp_campaign_coefficient", mFootballerExpCampaignCoefficient);
}

bool MessageAssignBonusPoints::Read(const Json& data) {
  return GetData(data, "user_footballer", mOwnedFootballer) && OwnFootballer(mOwnedFootballer);
}

}  // namespace Network
