#include "ui/controls/campaign_telop_scroll.h"

#include <algorithm>
#include <utility>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"

using platform::TimeSpan;

REGISTER_COMPONENT(CampaignTelopScroll);

namespace {

std::string Announce(const std::string& text) {
  return Utility::StringFormat(TextDataManager::Change("MSG_TEAMTRAINING_T_CAMPAIGN"), text);
}

}  // namespace

void CampaignTelopScroll::AddString(std::string text) { AddData({.mText = std::move(text)}); }

void CampaignTelopScroll::AddData(CampaignData data) {
  m_sources.push_back({.entry = data});
  mCampaignData.push_back(std::move(data));
}

// A text that was passing by must not finish its pass over a list that no longer has it.
void CampaignTelopScroll::AllClear() {
  m_state = STATE::NONE;
  if (e_TelopText) {
    if (m_isDefault) Rewind();
    e_TelopText->SetText("");
  }
  mCampaignData.clear();
  m_sources.clear();
  m_started = false;
  m_clock.Start();
}

void CampaignTelopScroll::AddType(const std::vector<int>& types) {
  m_sources.push_back({.types = types});
  m_clock.WatchCampaigns(types);
  AddCampaigns(m_sources.back());
}

void CampaignTelopScroll::AddType(std::nullopt_t) {
  m_sources.push_back({.all = true});
  if (CampaignSchedulesDataManager::IsSetup()) {
    std::vector<int> types;
    for (const auto& row : CampaignSchedulesDataManager::AllDataToArray()) types.push_back(row->campaign_type);
    m_clock.WatchCampaigns(types);
  }
  AddCampaigns(m_sources.back());
}

void CampaignTelopScroll::AddType(const std::vector<std::string>& type_names) {
  if (!GameConstantDataManager::IsSetup()) return;
  std::vector<int> types;
  for (const std::string& name : type_names) types.push_back(GameConstantDataManager::Get(name)->intValue);
  AddType(types);
}

void CampaignTelopScroll::AddCampaigns(const Source& source) {
  if (!GameConstantDataManager::IsSetup() || !CampaignSchedulesDataManager::IsSetup()) return;
  const auto user = GameStateManager::mUserData.mValue();
  for (const auto& row : CampaignSchedulesDataManager::AllDataToArray()) {
    if (row->division_id != 0 && !(user && user->division_id == row->division_id)) continue;
    if (!GameStateManager::IsWithinTheTime(row->time_zone_type, row->start_at, row->end_at)) continue;
    if (source.all || std::ranges::count(source.types, row->campaign_type) > 0)
      mCampaignData.push_back({.mText = row->text});
  }
}

// The entries are made again from what was added; a list that reads as before goes on undisturbed.
void CampaignTelopScroll::FollowCampaigns() {
  if (!m_clock.Turned()) return;
  std::vector<CampaignData> before = std::exchange(mCampaignData, {});
  for (const Source& source : m_sources) {
    if (source.entry) {
      mCampaignData.push_back(*source.entry);
    } else {
      AddCampaigns(source);
    }
  }
  const auto text = [](const CampaignData& entry) { return entry.mText; };
  if (std::ranges::equal(before, mCampaignData, {}, text, text)) return;
  // One that its screen has not started yet waits for it; one started with nothing to show, or left with nothing by
  // the campaigns that ended, starts with the campaign that begins.
  if (!m_started) return;
  m_state = STATE::NONE;
  if (e_TelopText) {
    if (m_isDefault) Rewind();
    e_TelopText->SetText("");
  }
  startTelop(0);
}

void CampaignTelopScroll::startTelop(int index) {
  m_started = true;
  if (index < 0 || index >= Count()) return;
  m_state = STATE::INIT;
  m_index = index;
  e_TelopText->SetText(Announce(mCampaignData[index].mText + AddTimeString()));
  e_TelopText->node()->SetActive(false);
}

bool CampaignTelopScroll::IsTimeEnd(int index) const {
  return HasTime(index) && mCampaignData[index].mEndTime < GameStateManager::GetCurrentTime();
}

// Written as a time of day, so whole days are dropped.
std::string CampaignTelopScroll::AddTimeString() const {
  if (!HasTime(m_index)) return {};
  const TimeSpan left = std::max(mCampaignData[m_index].mEndTime - GameStateManager::GetCurrentTime(), TimeSpan());
  return Utility::StringFormat(TextDataManager::Change("MSG_GAME_B_EVENTTIME"),
                               platform::DateTime(left.Ticks()).ToString(GameCommonManager::GetElapsedHMS()));
}

// Hiding resets the animator, so an entry that was coming in would never arrive.
void CampaignTelopScroll::OnEnable() {
  if (m_state == STATE::IN) m_state = STATE::INIT;
}

void CampaignTelopScroll::OnStep() {
  FollowCampaigns();
  RefreshTime();
  switch (m_state) {
    case STATE::INIT:
      // Taken once: the entry animation may have moved the text when a pass is begun again after hiding.
      if (!std::exchange(m_isDefault, true))
        m_defaultPos = {e_BgRect->size().x, e_TelopText->node()->anchored_position().y};
      Rewind();
      e_TelopText->node()->SetActive(true);
      BeginEntry(*e_TelopAnim, *e_TelopAnimCtrl);
      break;
    case STATE::IN:
      StepEntry(*e_TelopAnim, *e_TelopAnimCtrl);
      break;
    case STATE::WAIT:
      StepRest(e_TelopAnim);
      break;
    case STATE::MOVE:
      if (!StepExit()) break;
      m_state = STATE::NEXT_SETTING;
      Rewind();
      break;
    case STATE::NEXT_SETTING:
      startTelop(m_index + 1 < Count() ? m_index + 1 : 0);
      break;
    case STATE::NONE:
      break;
  }
}

void CampaignTelopScroll::RefreshTime() {
  if (m_state == STATE::NONE || !HasTime(m_index)) return;
  mUpdateTime -= platform::Time::RealDelta();
  if (mUpdateTime > 0) return;
  mUpdateTime = UPDATE_TIME;
  e_TelopText->SetText(Announce(mCampaignData[m_index].mText) + AddTimeString());
}
