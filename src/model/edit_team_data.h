#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/team_data.h"

// The working copy of the deck being edited. It becomes the session's deck only by a save and the server's reply.
class EditTeamData {
 public:
  MEMBER_ENUM(SelectType, MAIN, CUP_ENTRY, REGULATION_ENTRY, ARENA, UNION_CUP, ALL);

  // Both are null when the session has no deck of the current number.
  std::shared_ptr<TeamData> m_CurrentTeamData();
  std::shared_ptr<TeamData> m_OriginTeamData();
  int GetCurrentEditDeckNum() const { return m_currentEditDeckNum; }

  // Both drop the edits; Reload also lists the reserves again.
  void Reset();
  void Reload();
  // Ignored while there are unsaved edits.
  void ChangeCurrentDeck(int deck_num);
  void ChangeCurrentDeck(SelectType select_type);
  void SetDeckName(const std::optional<std::string>& deck_name);
  void SetReserve(bool trade_out, bool update_current_team);
  // Seats the working copy's first reserves on its empty bench places, after those already seated.
  void AddBenchInTutorial();
  void AfterSetup();
  void UpdateUserDeckFlag();
  bool IsEqualsOriginalTeamData();

  bool IsPlayingCurrentDeckTacticsSkillEffect() const;
  void IsPlayingCurrentDeckTacticsSkillEffect(bool playing);
  // Whether the user is entered in the cup now selected.
  static bool IsEntryFlag();
  static std::string GetDefaultDeckName(int deck_num);

  bool m_IsEditing = false;
  std::vector<int64_t> mReserves;
  int mEntryCupType = 0;
  std::optional<int> mEntryScheduleValue;

 private:
  int m_currentEditDeckNum = 1;
  std::shared_ptr<TeamData> m_editTeam;
  std::map<int, bool> m_isPlayingTacticsSkillEffectDic;
};
