// What screens ask of the session: decks, footballers, items, cups, limits and the loading circle.
#include <algorithm>
#include <utility>

#include "api/network_define.h"
#include "avatar/assistant_image.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_badges.h"
#include "core/utility.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "model/edit_team_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "ui/loading_circle.h"
#include "ui/now_loading_image.h"

namespace {

constexpr int kFirstDeckNum = 1;
constexpr int kFirstArenaDeckNum = 101;

// The row is dereferenced at once, so the name must exist in the constants table.
int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// Null entries are skipped and the first match in list order wins. The result is the held deck
// itself, so a change made through it is a change to the session's deck.
std::shared_ptr<TeamData> FindDeck(const auto& test) {
  for (const auto& deck : GameStateManager::mTeamData.mValue()) {
    if (deck && test(*deck)) return deck;
  }
  return nullptr;
}

// The type comes by the name of its constant. With no union deck and a main deck numbered 3,
// GetCurrentUnionMainDeckNum gets 3; without a main deck either, it gets 1.
int DeckNumOfType(std::string_view type_constant, int fallback) {
  const auto deck = GameStateManager::SearchTeamData(Constant(type_constant));
  return deck ? deck->deck_num : fallback;
}

// The deck that the player chose for a cup counts only for that schedule, and only while it exists.
int CupDeckNum(int schedule_id, int SaveData::* chosen, std::string_view type_constant) {
  const auto saved = SaveDataManager::Data();
  // One saved schedule id covers both kinds of cup deck. A deck chosen for schedule 12 is passed
  // over when schedule 15 asks.
  if (saved && saved->m_Regist_deck_num_cup_schedule_id == schedule_id &&
      GameStateManager::GetTeamData(*saved.*chosen)) {
    return *saved.*chosen;
  }
  // Falls back in steps: a deck of the cup's own type, then the main deck, then kFirstDeckNum.
  return DeckNumOfType(type_constant, GameStateManager::GetCurrentMainDeckNum());
}

}  // namespace

void GameStateManager::UpdateTeamData(TeamDataList new_team_list) {
  // An empty list means "no new decks", so this method cannot be used to clear them.
  if (!new_team_list.empty()) mTeamData.UpdateData(std::move(new_team_list));
  for (const auto& deck : mTeamData.mValue()) {
    if (!deck) continue;
    deck->SetIsUser(true);
    deck->AfterSetup();
  }
}

std::shared_ptr<TeamData> GameStateManager::GetTeamData(int deck_num) {
  return FindDeck([&](const TeamData& deck) { return deck.deck_num == deck_num; });
}

std::shared_ptr<TeamData> GameStateManager::SearchTeamData(int deck_type) {
  return FindDeck([&](const TeamData& deck) { return deck.CheckDeckType(deck_type); });
}

int GameStateManager::GetCurrentMainDeckNum() { return DeckNumOfType("DECK_TYPE_MAIN", kFirstDeckNum); }

int GameStateManager::GetCurrentArenaMainDeckNum() { return DeckNumOfType("DECK_TYPE_SPARE_1", kFirstArenaDeckNum); }

int GameStateManager::GetCurrentUnionMainDeckNum() {
  return DeckNumOfType("DECK_TYPE_GUILD_CUP", GetCurrentMainDeckNum());
}

int GameStateManager::GetCupDeckNum(int schedule_id) {
  return CupDeckNum(schedule_id, &SaveData::m_Cup_main_deck_num, "DECK_TYPE_CUP");
}

int GameStateManager::GetRegulationCupDeckNum(int schedule_id) {
  return CupDeckNum(schedule_id, &SaveData::m_Regulation_cup_main_deck_num, "DECK_TYPE_REGULATION_CUP");
}

// Unlike the other cups, no schedule id is compared, so the saved choice holds for every schedule,
// and the main deck follows directly when that deck is gone.
int GameStateManager::GetChallengeCupDeckNum() {
  const auto saved = SaveDataManager::Data();
  const auto chosen = saved ? GetTeamData(saved->m_Challenge_cup_main_deck_num) : nullptr;
  return chosen ? chosen->deck_num : GetCurrentMainDeckNum();
}

void GameStateManager::UpdateUserDeckFlag(const TeamDataList& data_list) {
  for (const auto& given : data_list) {
    // Decks are paired by number. A given deck that is not held is ignored, and a held deck that
    // is not given keeps its flags.
    if (const auto held = given ? GetTeamData(given->deck_num) : nullptr) held->SetDeckFlag(*given);
  }
}

// Every reply that carries the club's footballers comes through here: the screens and the built team follow it.
void GameStateManager::OwnedFootballerDataReSetup(OwnedFootballerMap footballerData) {
  // An empty squad, or one that comes before the decks, is dropped and the held footballers stay
  // as they were.
  if (footballerData.empty() || mTeamData.mValue().empty()) return;
  mOwnedFootballerData.UpdateData(std::move(footballerData));
  // Reads the slot again, as the argument has been moved from by now.
  if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->FollowSquad(mOwnedFootballerData.mValue());
}

void GameStateManager::TakeSquad(OwnedFootballerMap squad) {
  // Before the game has begun the log-in's own squad stands.
  if (squad.empty() || !m_execute) return;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Covers the way into a match as well as the match itself. A later squad replaces the one that
  // waits, so only the newest is kept.
  if (changer && (changer->GetNowScene() == SceneName::MATCH || changer->GetNextScene() == SceneName::MATCH)) {
    m_squadToTake = std::move(squad);
    return;
  }
  // The squad now being taken is newer than one still waiting, which must not overwrite it
  // afterwards.
  m_squadToTake.clear();
  // The ids found in both squads, gathered while the slot still holds the old one: with 1, 2, 3
  // held and 2, 3, 4 given, these are 2 and 3.
  std::vector<int64_t> kept;
  for (const auto& [id, footballer] : mOwnedFootballerData.mValue())
    if (squad.contains(id)) kept.push_back(id);
  const bool has_team = TeamManager::IsExistInstance();
  if (!kept.empty() && has_team) TeamManager::GetInstance()->RemovePlayerReserves(kept, true);
  OwnedFootballerDataReSetup(std::move(squad));
  // Comes after the slot is replaced, so that the reserves are set from the new squad.
  if (has_team && TeamManager::GetInstance()->mEditTeam) TeamManager::GetInstance()->mEditTeam->SetReserve(false, true);
}

std::shared_ptr<OwnedFootballerData> GameStateManager::SearchOwnedFootballerData(
    OwnedFootballerType type, int playerId, const OwnedFootballerMap* owned_footballers) {
  // Type and player id must both match, as the id alone does not settle which footballer is meant.
  for (const auto& [id, footballer] : owned_footballers ? *owned_footballers : mOwnedFootballerData.mValue()) {
    if (footballer && footballer->footballer_type == type && footballer->footballer_id == playerId) return footballer;
  }
  return nullptr;
}

std::shared_ptr<OwnedFootballerData> GameStateManager::OverwriteOwnedFootballerData(
    const std::shared_ptr<OwnedFootballerData>& data) {
  const auto held = data ? mOwnedFootballerData.mValue().get(data->id) : nullptr;
  // This only replaces, never adds: the id must be held already and still stand for the same
  // footballer.
  if (!held || held->footballer_id != data->footballer_id) return nullptr;
  // Only the map's pointer changes. Code that kept the earlier pointer goes on seeing the old
  // object.
  return mOwnedFootballerData.mValue().at(data->id) = data;
}

void GameStateManager::IncItemStack(int itemId, int count) {
  ItemStackMap& stacks = mItemStack.mValue();
  if (const auto stack = stacks.get(itemId)) {
    stack->cnt += count;
    // A stack that runs out is removed, not kept at zero: 3 held with a count of -5 gives -2, and
    // the entry goes. An item that is not held gets a stack only from a positive count.
    if (stack->cnt < 1) stacks.erase(itemId);
  } else if (count > 0) {
    stacks[itemId] = std::make_shared<ItemStack>(itemId, count);
  }
}

void GameStateManager::DecItemStack(int itemId, int count) { IncItemStack(itemId, -count); }

int GameStateManager::HaveItemStack(int itemId) {
  const auto stack = mItemStack.mValue().get(itemId);
  return stack ? stack->cnt : 0;
}

ItemStackList GameStateManager::GetHaveCategoryItemStack(ItemCategoryId category_id) {
  return GetHaveCategoryItemStack(static_cast<int>(category_id));
}

ItemStackList GameStateManager::GetHaveCategoryItemStack(int category_id) {
  ItemStackList stacks = mItemStack.mValue().values();
  std::erase_if(stacks, [&](const auto& stack) { return stack->category != category_id; });
  return stacks;
}

// The argument is the amount to be added, and reaching the limit exactly is not over it: with a
// limit of 1000 and 900 held, 100 gives false and 101 true.
bool GameStateManager::IsOverMoney(int64_t money) { return money + HeldUser().game_point > Constant("MAX_GAME_POINT"); }

bool GameStateManager::IsOverMedal(int64_t medal) { return medal + HeldUser().medal > Constant("MAX_MEDAL"); }

void GameStateManager::ClearCupResultNaviFlg() {
  if (!mUserBadge) return;
  mUserBadge->is_cup_award = 0;
  mUserBadge->is_regulation_cup_award = 0;
  mUserBadge->is_challenge_cup_award = 0;
}

// The limit level itself still counts as a beginner.
bool GameStateManager::IsBeginnerCampaignTarget() { return HeldUser().level <= Constant("ROOKIE_LIMIT_CLUB_LEVEL"); }

void GameStateManager::SetCurrentCupData(const PossibilityCupInfo& possibility) {
  // The entry state is overwritten in place, so pointers to it stay good.
  const auto& entry_state = mCurrentCupData->mPossibilityCup;
  *entry_state = possibility;
  // Points at the list inside the entry state while sharing ownership of the whole state, so later
  // changes to that list show in GetEntryCupData without a copy.
  m_entryCups = {entry_state, &entry_state->current_cups};
}

void GameStateManager::SetEntryCupData(const EntryCupList& entry_cups) {
  CurrentCupList cups;
  for (const auto& entry : entry_cups) cups.emplace_back(entry->ConvertCurrentCup())->is_login_api = true;
  SetEntryCupData(std::move(cups));
}

void GameStateManager::SetEntryCupData(CurrentCupList current_cups) {
  // A list of its own, which ends any sharing with the entry state until SetCurrentCupData links
  // them again.
  m_entryCups = std::make_shared<CurrentCupList>(std::move(current_cups));
}

// The reference lasts only until the next call that sets the cups.
const CurrentCupList& GameStateManager::GetEntryCupData() { return *m_entryCups; }

void GameStateManager::SetLoadingCircleActive(bool active) {
  if (const auto circle = LoadingCircle::Instance()) circle->node()->SetActive(active);
}

void GameStateManager::SetLoadingCircle(bool is_active, bool is_save_activate) {
  // With is_save_activate false the circle changes for now, but the earlier wish is what
  // UpdateLoadingCircleState brings back.
  if (is_save_activate) m_shouldActivateLoadingCircle = is_active;
  SetLoadingCircleActive(is_active && !NowLoadingImage::Instance()->IsEnable());
}

// Tells what is shown, not what is wished: false while the now-loading image hides a wanted
// circle.
bool GameStateManager::IsActiveLoadingCircle() const {
  const auto circle = LoadingCircle::Instance();
  return circle && circle->node()->active();
}

void GameStateManager::SetProgressActive(bool active) {
  if (const auto circle = LoadingCircle::Instance()) circle->SetProgressActive(active);
}

void GameStateManager::SetProgress(int percent) {
  if (const auto circle = LoadingCircle::Instance()) circle->SetProgress(percent);
}

// Does not look at the now-loading image, so it belongs after that has closed.
void GameStateManager::UpdateLoadingCircleState() { SetLoadingCircleActive(m_shouldActivateLoadingCircle); }

std::string GameStateManager::GetAssistantMessage(const std::string& text_key) {
  const int item_id = AssistantImage::GetAssistantId();
  if (const auto assistant = item_id != -1 ? AssistantDataManager::GetFromItemId(item_id) : nullptr) {
    std::string line =
        AssistantTextsDataManager::GetMessage(text_key, assistant->message_type, assistant->message_base_type);
    // An empty line means the assistant has no words of its own for this key, and the default
    // voice below speaks instead.
    if (!line.empty()) return line;
  }
  return AssistantTextsDataManager::GetMessage(text_key, "MSG_TYPE1", "MSG_BASE_FEMALE");
}

std::string GameStateManager::GetDeviceOS() { return platform::Device::OperatingSystem(); }

std::string GameStateManager::GetDeviceModel() { return platform::Device::Model(); }

// Sets the object and its whole subtree to `active`, parents first, so true also switches on
// children that had been off on their own.
void GameStateManager::DeactivateChildren(const Ref<Node>& object, bool active) {
  if (object) object->SetActive(active);
  if (!object) return;
  for (const Ref<Node>& child : object->Children()) DeactivateChildren(child, active);
}
