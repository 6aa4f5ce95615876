/*
 * Fills a list panel's texts, frames and badge from one footballer, then settles the front cover,
 * which carries either a reason against picking him or his number. getNgPlayerText finds the
 * reason; the cover methods then share mIsDisabled, mHasFrontNgText and the text in eSelectText to
 * decide what may be shown. The ignore flags have to be set before SetPlayerParams, which works
 * out the reason.
 */
#include "squad/panel_info.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team_define.h"
#include "model/team_manager.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "ui/controls/count_badge.h"

REGISTER_COMPONENT(PanelInfo);

namespace {

// Rarities 1 to 3 are bronze, 4 silver, 5 and 6 gold, 7 violet.
int RarityBand(int rarity) { return rarity <= 3 ? 0 : rarity == 4 ? 1 : rarity <= 6 ? 2 : 3; }

}  // namespace

void PanelInfo::SetPlayerParams(const Ref<Player>& player) {
  ProfileInfo::SetPlayerParams(player);
  if (!player) return;
  setLvText(*player);
  setTotal(*player);
  setAwake(*player);
  setAllocateBadge(player);
  updateFrontText();
  SetShown(e_SelectFrame, false);
}

void PanelInfo::SetRare() {
  ProfileInfo::SetRare();
  if (!m_player) return;
  // Rarity 5 falls in band 2, so the third frame shows and the others hide; a layout with fewer
  // frames then shows none.
  const int band = RarityBand(m_player->mRarityCount);
  for (int i = 0; i < static_cast<int>(eRarityFrames.size()); ++i) SetShown(eRarityFrames[i], i == band);
}

void PanelInfo::SetName() {
  if (!eNameText || !m_player) return;
  const std::string& name = m_player->mUserFootballerName.empty() ? m_player->mName : m_player->mUserFootballerName;
  eNameText->SetText(NameText(name, m_player->mPlayingYear));
}

void PanelInfo::setLvText(const Player& player) {
  if (!eLv) return;
  eLv->SetText(
      TextDataManager::Change("MSG_PLAYERLIST_T_PLAYER_INFO_02") +
      Utility::StringFormat(TextDataManager::Change("MSG_PLAYERLIST_T_PLAYER_INFO_02_NUM"), player.mCurrentLevel));
}

// Field players and goalkeepers get their totals from different methods. For another kind of
// Player the text stays as it was.
void PanelInfo::setTotal(const Player& player) {
  if (!eTotal) return;
  int total = 0;
  if (const auto* field = dynamic_cast<const FieldPlayer*>(&player)) {
    total = field->PlayerPower();
  } else if (const auto* keeper = dynamic_cast<const GoalKeeper*>(&player)) {
    total = keeper->Total();
  } else {
    return;
  }
  eTotal->SetText(Utility::StringFormat(TextDataManager::Change("MSG_PLAYERLIST_T_PLAYER_INFO_06"), total));
}

void PanelInfo::setAwake(const Player& player) {
  if (!eAwake) return;
  eAwake->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_PLAYERLIST_T_PLAYER_INFO_AWAKE"), player.mAwakeLevel));
  // Set both ways, so that a panel reused for another footballer gets the text back.
  SetShown(eAwake, player.mAwakeLevel > 0);
}

void PanelInfo::setAllocateBadge(const Ref<Player>& player) {
  if (!eBadge) return;
  const auto owned = getOwnedFootballerData(player);
  // Without an owned record the badge gets 0 rather than keeping the last footballer's points.
  eBadge->SetCount(owned ? owned->ability_bonus_point : 0, TeamDefine::COLOR_ADD_POINT);
}

std::shared_ptr<OwnedFootballerData> PanelInfo::getOwnedFootballerData(const Ref<Player>& player) const {
  return player ? GameStateManager::mOwnedFootballerData.mValue().get(player->m_OwnedFootballerID) : nullptr;
}

// The first check that applies gives the reason, so one who meets both the first and the last gets
// INFO_01. The first has no ignore flag and cannot be waived.
std::string PanelInfo::getNgPlayerText() {
  std::string reason;
  if (!m_player) {
  } else if (!TeamManager::CheckStartingMemberPlayer(m_player).empty()) {
    reason = "MSG_PLAYERLIST_D_INFO_01";
  } else if (!m_isTradingIgnore && TeamManager::IsTrading(m_player)) {
    reason = "MSG_PLAYERLIST_D_INFO_02";
  } else if (!m_isStudyingAbroadIgnore && TeamManager::IsStudyingAbroad(m_player)) {
    reason = "MSG_PLAYERLIST_D_INFO_03";
  } else if (!m_isCanSellIgnore && !TeamManager::IsCanSell(m_player)) {
    reason = "MSG_PLAYERLIST_D_INFO_04";
  } else if (!m_isProtectIgnore && TeamManager::IsProtect(m_player)) {
    reason = "MSG_PLAYERLIST_D_INFO_05";
  }
  // Written on each call, also back to false. setPanelActive therefore sets its own value after
  // calling this.
  mIsDisabled = !reason.empty();
  return reason.empty() ? "" : TextDataManager::Change(reason);
}

void PanelInfo::updateFrontText() {
  mHasFrontNgText = false;
  if (!eFrontParts) return;
  const std::string reason = getNgPlayerText();
  if (reason.empty()) {
    eFrontParts->SetActive(false);
    return;
  }
  // mHasFrontNgText stays false here although mIsDisabled is already set, so updateIndexText has
  // to test both.
  if (!eNgText) return;
  mHasFrontNgText = true;
  eFrontParts->SetActive(true);
  SetShown(eNgText, true);
  SetShown(eSelectText, false);
  eNgText->SetText(reason);
}

void PanelInfo::updateIndexText(bool disp, const std::string& text) {
  if (!eFrontParts || !eSelectText) return;
  // A reason keeps the cover, so no number is written over it. Empty text still wipes an old
  // number.
  if (mHasFrontNgText || mIsDisabled) {
    if (text.empty()) {
      SetShown(eSelectText, false);
      eSelectText->SetText("");
    }
    return;
  }
  eFrontParts->SetActive(disp);
  if (!disp) return;
  SetShown(eNgText, false);
  SetShown(eReleaseText, false);
  SetShown(eSelectText, true);
  SetShown(e_SelectFrame, true);
  eSelectText->SetText(text);
}

void PanelInfo::setPanelActive(bool active) {
  if (mHasFrontNgText || !getNgPlayerText().empty()) {
    mIsDisabled = true;
    SetShown(eSelectText, false);
    return;
  }
  // Any text left in eSelectText ends the call here, so a numbered panel keeps its number while
  // others are greyed.
  if (!eFrontParts || !eSelectText || !eSelectText->text().empty()) return;
  mIsDisabled = !active;
  // The cover is up exactly when the panel may not be picked; the texts on it are then hidden, as
  // there is no reason to give.
  eFrontParts->SetActive(!active);
  SetShown(e_SelectFrame, active);
  SetShown(eNgText, active);
  if (!active) {
    SetShown(eReleaseText, false);
    SetShown(eSelectText, false);
    SetShown(eCancelBtn, false);
  }
}

void PanelInfo::OnDestroy() { ProfileInfo::OnDestroy(); }
