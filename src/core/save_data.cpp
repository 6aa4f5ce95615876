/*
 * Moves the device's saved state between the form that the game works with and the form that is
 * stored. Serialize refreshes the version, the asset bundle details and the mirrors, while
 * AfterSetup rebuilds the working members and then passes the asset bundle and sound settings on.
 * Both first make sure that the sub-objects and arrays exist. The table versions are shared
 * between threads, so a mutex in this file guards them.
 */
#include "core/save_data.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <utility>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/language.h"
#include "model/sort/player_sort_setting.h"
#include "platform/base/text.h"

using platform::DateTime;

namespace {

using YoungProtectData = HalvaneCommonLibYoungProtectData;

// Its addresses are fetched anew after every start, so its version is never read back.
constexpr std::string_view kWebViewUrlTable = "web_view_urls";

// The decode workers record versions while the main thread may read or save them.
std::mutex master_versions_mutex;

bool IsMasterTable(std::string_view name) {
  return std::ranges::any_of(DataBase::DataDefine::AllManager(), [&](const auto& entry) { return entry.name == name; });
}

template <class T, class Length>
void CreateIfEmpty(std::vector<T>& array, Length length) {
  // Sizes only an empty array, so stored values stay as they are. SECRETARY_MSG::MAX is 5, for
  // example, which gives five empty texts.
  if (array.empty()) array.resize(static_cast<size_t>(length));
}

std::string Today() { return GameStateManager::GetCurrentTime().ToString(YoungProtectData::DATE_FORMAT); }

}  // namespace

void SaveData::YoungProtect::SetBirth(int year, int month, int age) {
  mAgeYear = year;
  mAgeMonth = month;
  // At 19 the flag is false and the shared text becomes "1B"; at 20 it is true and the text is
  // "1A".
  mIsAdault = age >= YOUNG_AGE;
  mHasAgeConfirm = true;
  mHalvaneCommonLib = {
      .age =
          std::to_string(YoungProtectData::VERSION) + (mIsAdault ? YoungProtectData::ADAULT : YoungProtectData::CHILD),
      .adate = Today(),
      .pagree = YoungProtectData::PARENT_DISAGREE,
      .pdate = Today(),
  };
}

void SaveData::YoungProtect::SetParentAgree(bool agree) {
  mHasParentConfirm = agree;
  mHalvaneCommonLib.pagree = agree ? YoungProtectData::PARENT_AGREE : YoungProtectData::PARENT_DISAGREE;
  mHalvaneCommonLib.pdate = Today();
}

SaveData::SaveData() : m_languageID(DataBase::Language::Kind) {
  // The children and arrays that ListMembers hands out are created and sized before
  // SaveArrayLength is called.
  CheckMemberInstance();
  m_saveMasterVersions.resize(DataBase::DataDefine::AllManager().size());
  SaveArrayLength();
}

void SaveData::Clear() {
  SaveData fresh;
  // Copies each listed member from this record into the fresh one. A field that should outlive a
  // user has to be named in the call below.
  const auto keep = [&](auto... fields) { ((fresh.*fields = this->*fields), ...); };
  keep(&SaveData::m_WebViewUrls, &SaveData::m_oldLanguageID, &SaveData::m_strAssetbundleVer,
       &SaveData::m_strAssetbundleId, &SaveData::career_select_type, &SaveData::career_select_normal_area,
       &SaveData::career_select_event_area, &SaveData::first_packboot_saved, &SaveData::m_LonelinessGroupRoomId,
       &SaveData::m_SelectedSupport, &SaveData::m_IsExternalAchievementLogin);
  // The assignment also replaces the table versions, which other threads may be using. The mutex
  // is not recursive, so nothing that takes it may be called from here on.
  const std::lock_guard lock(master_versions_mutex);
  *this = std::move(fresh);
}

SaveData& SaveData::InitialSetup() {
  Clear();
  // Clear alone leaves the version at 0.
  m_Version = VERSION;
  return *this;
}

void SaveData::CreateUserInit() {
  const auto language = m_languageID;
  // Taken out beforehand, because InitialSetup resets all of them.
  const auto kept = std::tuple(region_id, nationality_id, m_Resolution);
  InitialSetup();
  m_LanguageID(language);
  std::tie(region_id, nationality_id, m_Resolution) = kept;
}

// Points at the members themselves, so that CheckMemberInstance can fill the null ones in place. A
// new sort setting belongs in this list, or it is neither created nor listed as a child.
std::vector<SaveData::SortSetting*> SaveData::SortSettings() {
  return {&m_PlayerSortSettingFormation, &m_PlayerSortSettingClubHouse,          &m_PlayerSortSettingPlayerList,
          &m_PlayerSortSettingSellList,  &m_PlayerSortSettingIndividualTraining, &m_PlayerSortSettingRental,
          &m_PlayerSortSettingTrade};
}

void SaveData::CheckMemberInstance() {
  for (SortSetting* setting : SortSettings()) {
    if (!*setting) *setting = std::make_shared<PlayerSort::SettingData>();
  }
  if (!m_TutorialEventData) m_TutorialEventData = std::make_shared<TutorialData::EventData>();
  CreateIfEmpty(m_CareerClearData, CAREER_INFO_NUM);
  CreateIfEmpty(m_SecretaryNaviLastViewed, SECRETARY_MSG::MAX);
  CreateIfEmpty(m_TutorialCupScore, TUTORIAL_CUP_SCORE::MAX);
  CreateIfEmpty(m_FooterMenu, FOOTER_MENUS::NUM);
}

void SaveData::ListMembers(Members& members) {
  members.AddArray(m_CareerClearData);
  members.AddArray(m_SecretaryNaviLastViewed);
  members.AddArray(m_TutorialCupScore);
  members.AddArray(m_FooterMenu);
  members.AddArray(m_saveMasterVersions);
  // These are raw pointers and the record stays the owner, so the settings must already exist.
  for (SortSetting* setting : SortSettings()) members.AddChild(setting->get());
  members.AddChild(m_TutorialEventData.get());
}

void SaveData::Serialize() {
  CheckMemberInstance();
  m_Version = VERSION;
  m_strAssetbundleVer = SaveDataManager::GetAssetbundleVersion();
  m_strAssetbundleId = SaveDataManager::GetAssetbundleId();

  m_saveMasterVersions.clear();
  // Walks a copy, so the lock is not held during the loop. Names that are not master tables are
  // dropped.
  for (const auto& [name, version] : mMasterVersions()) {
    if (IsMasterTable(name)) m_saveMasterVersions.push_back({name, version});
  }
  // This only pads, since there cannot be more known names than tables. With 40 tables and 38
  // versions, two slots with an empty key follow, which AfterSetup skips.
  m_saveMasterVersions.resize(DataBase::DataDefine::AllManager().size());

  m_abroadEndList.clear();
  for (const DateTime& end : m_AbroadEndList) m_abroadEndList.push_back(end.Ticks());
  // Written as the text of the binary form, which AfterSetup reads back with FromBinary; the list
  // above uses plain ticks instead.
  m_MedalTradeLastOpenedUtcTimeStr = std::to_string(m_MedalTradeLastOpenedUtcTime.ToBinary());
  m_ExchangeTicketLastOpenedUtcTimeStr = std::to_string(m_ExchangeTicketLastOpenedUtcTime.ToBinary());
  m_displayedCampaignScheduleIds = m_CampaignDisplayedList;
  m_CareerNewLeages = m_CareerNewLeageList;
}

void SaveData::AfterSetup() {
  // Whatever can throw comes before anything outside this record changes.
  CheckMemberInstance();
  // Emptied first, so that a second call does not double the list.
  m_AbroadEndList.clear();
  for (const int64_t ticks : m_abroadEndList) m_AbroadEndList.emplace_back(ticks);
  m_MedalTradeLastOpenedUtcTime = DateTime::FromBinary(platform::ParseLong(m_MedalTradeLastOpenedUtcTimeStr));
  m_ExchangeTicketLastOpenedUtcTime = DateTime::FromBinary(platform::ParseLong(m_ExchangeTicketLastOpenedUtcTimeStr));
  m_CampaignDisplayedList = m_displayedCampaignScheduleIds;
  m_CareerNewLeageList = m_CareerNewLeages;
  for (const MasterVersion& slot : m_saveMasterVersions) {
    // Merges into the versions already present: a stored name overwrites its entry, and the others
    // stay.
    if (!slot.key.empty() && slot.key != kWebViewUrlTable) SetMasterVersion(slot.key, slot.version);
  }
  SaveDataManager::SetupAssetbundle(m_strAssetbundleVer, m_strAssetbundleId);

  Sound::mEnableBgm(m_EnableBgm);
  Sound::mEnableSe(m_SeEnable);
}

void SaveData::Untold::AfterSetup() {
  const auto take = [](std::vector<std::string>& read, std::vector<KeptText>& into) {
    // Older texts go in front to keep the reading order: "a" and "b" taken into a list holding "c"
    // give "a", "b", "c". Clearing the source keeps a second call from adding them again.
    into.insert(into.begin(), read.begin(), read.end());
    read.clear();
  };
  take(deals, deal_texts);
  take(alone, alone_texts);
  take(left_matches, left_match_texts);
}

std::string SaveData::ToString() const { return Utility::ToDefaultString(*this); }

// Setting the same language twice makes the old one equal to the current one.
void SaveData::m_LanguageID(DataBase::Language language) { m_oldLanguageID = std::exchange(m_languageID, language); }

void SaveData::SetMasterVersion(const std::string& name, int version) {
  const std::lock_guard lock(master_versions_mutex);
  m_masterVersions[name] = version;
}

int SaveData::GetMasterVersion(const std::string& name) const {
  const std::lock_guard lock(master_versions_mutex);
  return m_masterVersions.get(name);
}

SaveData::MasterVersionMap SaveData::mMasterVersions() const {
  const std::lock_guard lock(master_versions_mutex);
  // The copy is made while the lock is held, so the caller can walk it freely while other threads
  // record versions.
  return m_masterVersions;
}

void SaveData::mMasterVersions(MasterVersionMap versions) {
  const std::lock_guard lock(master_versions_mutex);
  m_masterVersions = std::move(versions);
}
