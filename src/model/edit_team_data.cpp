/*
 * Keeps a clone of one saved deck for editing, together with the list of owned footballers who are
 * not placed in it. The clone is made on first access or by Reload, and edits touch it alone until
 * a reset or another deck replaces it. m_IsEditing guards it: while set, ChangeCurrentDeck does
 * nothing. The remaining functions pick the deck for a cup, keep a per-deck effect flag and supply
 * default names.
 */
#include "model/edit_team_data.h"

#include <algorithm>
#include <iterator>

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/team_manager.h"

namespace {

constexpr const char* kBasicNames[] = {"MSG_FORMATION_T_DEFAULT_NAME_01", "MSG_FORMATION_T_DEFAULT_NAME_02",
                                       "MSG_FORMATION_T_DEFAULT_NAME_03", "MSG_FORMATION_T_DEFAULT_NAME_04",
                                       "MSG_FORMATION_T_DEFAULT_NAME_05"};
constexpr const char* kArenaNames[] = {"MSG_ARENA_T_FORMATION_DEFAULT_NAME_01", "MSG_ARENA_T_FORMATION_DEFAULT_NAME_02",
                                       "MSG_ARENA_T_FORMATION_DEFAULT_NAME_03", "MSG_ARENA_T_FORMATION_DEFAULT_NAME_04",
                                       "MSG_ARENA_T_FORMATION_DEFAULT_NAME_05"};

std::shared_ptr<TeamData> FlaggedDeck(const char* deck_type) {
  return GameStateManager::SearchTeamData(GameConstantDataManager::Get(deck_type)->intValue);
}

int FlaggedOrMainDeckNum(const char* deck_type) {
  // Without a deck flagged for the cup, editing starts from the main deck.
  const auto deck = FlaggedDeck(deck_type);
  return deck ? deck->deck_num : GameStateManager::GetCurrentMainDeckNum();
}

}  // namespace

std::shared_ptr<TeamData> EditTeamData::m_CurrentTeamData() {
  // Loads on demand. When the session has no such deck the copy stays null, and the next call
  // tries again.
  if (!m_editTeam) Reload();
  return m_editTeam;
}

std::shared_ptr<TeamData> EditTeamData::m_OriginTeamData() {
  if (!m_editTeam) Reload();
  return GameStateManager::GetTeamData(m_currentEditDeckNum);
}

void EditTeamData::Reset() {
  const auto saved = GameStateManager::GetTeamData(m_currentEditDeckNum);
  m_editTeam = saved ? saved->Clone() : nullptr;
  m_IsEditing = false;
}

void EditTeamData::Reload() {
  // Must come first: SetReserve reads the new working copy to tell who is placed.
  Reset();
  SetReserve(false, false);
}

void EditTeamData::ChangeCurrentDeck(int deck_num) {
  if (m_IsEditing) return;
  const Ref<Team> shown = TeamManager::IsExistInstance() ? TeamManager::mInstance()->mNowShowing : nullptr;
  // Stored before the number changes, because the flag is filed under the current deck; afterwards
  // it would land on the new one. The instance check above keeps this from starting the team
  // manager.
  IsPlayingCurrentDeckTacticsSkillEffect(shown && shown->IsPlayingTacticsSkillEffect);
  m_currentEditDeckNum = deck_num;
  Reload();
}

void EditTeamData::ChangeCurrentDeck(SelectType select_type) {
  switch (select_type) {
    case SelectType::MAIN:
      return ChangeCurrentDeck(GameStateManager::GetCurrentMainDeckNum());
    case SelectType::CUP_ENTRY:
      return ChangeCurrentDeck(FlaggedOrMainDeckNum("DECK_TYPE_CUP"));
    case SelectType::REGULATION_ENTRY:
      return ChangeCurrentDeck(FlaggedOrMainDeckNum("DECK_TYPE_REGULATION_CUP"));
    case SelectType::ARENA:
      return ChangeCurrentDeck(GameStateManager::GetCurrentArenaMainDeckNum());
    case SelectType::UNION_CUP:
      return ChangeCurrentDeck(GameStateManager::GetCurrentUnionMainDeckNum());
    case SelectType::ALL:
      return;
  }
}

void EditTeamData::SetDeckName(const std::optional<std::string>& deck_name) {
  // The call also loads the working copy, which the next line dereferences.
  if (!deck_name || !m_CurrentTeamData()) return;
  m_editTeam->deck_name = *deck_name;
  m_IsEditing = true;
}

void EditTeamData::SetReserve(bool trade_out, bool update_current_team) {
  mReserves.clear();
  for (const auto& [id, owned] : GameStateManager::mOwnedFootballerData.mValue()) {
    // Without a working copy nobody counts as placed, and the whole club is listed.
    const bool placed = m_editTeam && m_editTeam->IsPlayerInTeam(id);
    // With trade_out, footballers whose other_trade is above 0 are left out as well.
    if (!placed && !(trade_out && owned->other_trade > 0)) mReserves.push_back(id);
  }
  // Drops ids from the deck's own reserves that the fresh list no longer holds; those that stay
  // keep their order.
  if (update_current_team && m_editTeam)
    std::erase_if(m_editTeam->reserves, [&](int64_t id) { return std::ranges::count(mReserves, id) == 0; });
}

void EditTeamData::AddBenchInTutorial() {
  if (!m_editTeam || m_editTeam->reserves.empty()) return;
  auto& bench = m_editTeam->subPlayers;
  std::vector<int64_t> seated;
  // An id of 0 marks an empty place. A bench of 5, 0, 7, 0 with reserves 8, 9, 10 becomes 5, 7, 8,
  // 9, and 10 stays in reserve.
  std::ranges::copy_if(bench, std::back_inserter(seated), [](int64_t id) { return id != 0; });
  if (seated.size() >= bench.size()) return;
  auto& reserves = m_editTeam->reserves;
  // Limited by both the empty places and the reserves, so neither range is overrun.
  const auto moved = static_cast<std::ptrdiff_t>(std::min(bench.size() - seated.size(), reserves.size()));
  seated.insert(seated.end(), reserves.begin(), reserves.begin() + moved);
  reserves.erase(reserves.begin(), reserves.begin() + moved);
  // The seated close up to the front, so old entries must go first or an id could stand twice.
  bench.fill(0);
  std::ranges::copy(seated, bench.begin());
}

void EditTeamData::AfterSetup() {
  if (const auto deck = m_CurrentTeamData()) deck->AfterSetup();
}

void EditTeamData::UpdateUserDeckFlag() {
  // The flags go from the saved deck to the working copy. Fetching the saved deck first also loads
  // the copy that the condition then tests.
  if (const auto saved = m_OriginTeamData(); saved && m_editTeam) m_editTeam->SetDeckFlag(*saved);
}

bool EditTeamData::IsEqualsOriginalTeamData() { return TeamData::Equals(m_CurrentTeamData(), m_OriginTeamData()); }

bool EditTeamData::IsPlayingCurrentDeckTacticsSkillEffect() const {
  // Looks up without inserting; a deck never recorded counts as not playing.
  const auto entry = m_isPlayingTacticsSkillEffectDic.find(m_currentEditDeckNum);
  return entry != m_isPlayingTacticsSkillEffectDic.end() && entry->second;
}

void EditTeamData::IsPlayingCurrentDeckTacticsSkillEffect(bool playing) {
  m_isPlayingTacticsSkillEffectDic[m_currentEditDeckNum] = playing;
}

bool EditTeamData::IsEntryFlag() {
  // The regulation and normal cups count as entered when a deck is flagged for them; other types
  // compare with the entry type held by the edited team.
  const CUP_TYPE selected = GameStateManager::mCurrentCupData->mSelectCupType;
  if (selected == CUP_TYPE::REGULATION_CUP) return FlaggedDeck("DECK_TYPE_REGULATION_CUP") != nullptr;
  if (selected == CUP_TYPE::NORMAL_CUP) return FlaggedDeck("DECK_TYPE_CUP") != nullptr;
  return TeamManager::mInstance()->mEditTeam->mEntryCupType == static_cast<int>(selected);
}

std::string EditTeamData::GetDefaultDeckName(int deck_num) {
  const bool arena = deck_num >= TeamDefine::MIN_ARENA_DECK_NUM;
  // Basic and arena decks are numbered in separate blocks, and the index counts from the start of
  // its own: the second arena deck has index 1. A number outside its block gets no name.
  const int index = deck_num - (arena ? TeamDefine::MIN_ARENA_DECK_NUM : TeamDefine::MIN_BASIC_DECK_NUM);
  if (index < 0 || index >= TeamDefine::DECK_NUM) return "";
  return TextDataManager::Change((arena ? kArenaNames : kBasicNames)[index]);
}
