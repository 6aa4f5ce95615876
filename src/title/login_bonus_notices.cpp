/*
 * Decides which log-in notices are due and fills their windows: campaigns, web pages and cups.
 * CampaignWindow keeps a cursor, m_campaign with mSimilarTypeOffset, that getNextCampaign searches
 * from; Init advances it and shows what was found, while IsDue and NextPicture look ahead without
 * moving it. The web windows only open dialogs, and only when there is a URL. CupWindow announces
 * one cup, chosen by Held, and records in the save data that the notice was given.
 */
#include "title/login_bonus_notices.h"

#include "api/cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/local_time_zone.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "title/login_bonus_scene.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace Login {

REGISTER_COMPONENT(CampaignWindow);
REGISTER_COMPONENT(NewsWindow);
REGISTER_COMPONENT(EventWindow);
REGISTER_COMPONENT(CupWindow);

namespace {

using CONDITION = CampaignWindow::CONDITION;

// The condition is a column of the table. type is not checked here, so callers must pass 0 to
// kTypes - 1.
bool Has(int type, CONDITION condition) {
  return CampaignWindow::DISPLAY_CONDITION_TBL[type][static_cast<int>(condition)];
}

// An absent row gives no value rather than 0, so callers can tell a missing constant from a real
// zero.
std::optional<int> ConstantValue(const char* name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? std::optional(row->intValue) : std::nullopt;
}

const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

std::string DateAndTime(const std::string& text, int time_zone_type, bool date) {
  platform::DateTime when;
  if (!platform::DateTime::TryParse(text, when)) return {};
  // The text is in the row's own time zone, so it goes to UTC first and from there to the player's
  // local time.
  when = LocalTimeZone::ConvertToLocalTime(GameStateManager::ConvertTimeToUTCZero(time_zone_type, when));
  return when.ToString(date ? GameCommonManager::GetYMD(GameCommonManager::YMDType::NOT_YEAR)
                            : GameCommonManager::GetHMS(true));
}

// The two pages switch into each other through their upper button.
void OpenCalendarPage(const char* type_constant, const char* title_key, const char* button_key, bool with_secretary,
                      void (*other_page)()) {
  const std::string url = WebViewUrlDataManager::UrlForUser(type_constant);
  if (url.empty()) return;
  DialogManager::mInstance()->CallWebViewDialog(WebViewDialog::ButtonType::UpClose, TextDataManager::Change(title_key),
                                                TextDataManager::Change(button_key), url, with_secretary, false,
                                                [other_page](Ref<Dialog>, int result) {
                                                  if (result == 1) other_page();
                                                });
}

// Declared ahead because each page passes the other's function as its target.
void OpenEventPage();
void OpenSchedulePage() {
  OpenCalendarPage("URL_WEBVIEW_TYPE_SCHEDULE", "MSG_WEBSCHEDULE_T_TITLE_TOP", "MSG_WEBSCHEDULE_B_TODAYBUTTON", false,
                   &OpenEventPage);
}
void OpenEventPage() {
  OpenCalendarPage("URL_WEBVIEW_TYPE_EVENT", "MSG_WEBTODAY_T_TITLE_TOP", "MSG_WEBTODAY_B_SCHEDULEBUTTON", true,
                   &OpenSchedulePage);
}

}  // namespace

// Campaigns

std::shared_ptr<CampaignSchedulesData> CampaignWindow::getCampaignSchedulesData(int type, int offset) {
  if (type < 0 || type >= kTypes || offset < 0) return nullptr;
  const std::optional<int> campaign_type = ConstantValue(CAMPAIGN_TYPE_TBL[type]);
  if (!campaign_type || !User()) return nullptr;
  const int division = User()->division_id;
  // place counts only rows that suit the division and run now, so offsets have no gaps: with rows
  // A running, B ended and C running, offset 1 gives C.
  int place = 0;
  for (const auto& row : CampaignSchedulesDataManager::MakeList(*campaign_type)) {
    // Division 0 marks a row for every division.
    if (row->division_id != 0 && row->division_id != division) continue;
    if (!GameStateManager::IsWithinTheTime(row->time_zone_type, row->start_at, row->end_at)) continue;
    if (place++ == offset) return row;
  }
  return nullptr;
}

std::string CampaignWindow::getCampaignAssetFileName(std::optional<int> bundle_number) {
  const std::string base = AssetBundleData::GetLoginBonusAssetFileName(AssetBundleData::LOGIN_BONUS::CAMPAIGN);
  // Number 3 gives the base name followed by 3; without a number the base name itself is the file.
  return bundle_number ? base + std::to_string(*bundle_number) : base;
}

bool CampaignWindow::isContains(const std::shared_ptr<CampaignSchedulesData>& campaign) {
  if (!campaign || !AssetBundleLoader::mInstance()) return false;
  const std::string file = getCampaignAssetFileName(campaign->assetbundle_no);
  if (!AssetBundleLoader::IsExistFile(file)) return false;
  const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(file);
  // Only looked up: a campaign that is not shown has none of its picture decoded.
  return bundle && bundle->Contains(campaign->image);
}

// Searches from the cursor and returns the first type with a due row, or a value of kTypes or more
// when the types run out. store_offset stores the place alone; the type moves only when the caller
// assigns the result to m_campaign, as Init does. Storing one without the other would leave the
// two out of step.
int CampaignWindow::getNextCampaign(bool store_offset, std::shared_ptr<CampaignSchedulesData>* due) {
  int offset = mSimilarTypeOffset;
  // A positive offset means that the last type may hold further rows, so the search stays on it;
  // otherwise it starts at the next type. From NON, which is -1, that is type 0.
  int type = offset <= 0 ? m_campaign + 1 : m_campaign;
  std::shared_ptr<CampaignSchedulesData> found;
  const std::optional<int> login_value = ConstantValue("CAMPAIGN_TYPE_VIEW_LOGIN_VALUE");
  const bool first_play = eLoginBonusScene && eLoginBonusScene->IsTodayFirstPlay();
  while (type < kTypes) {
    const auto row = getCampaignSchedulesData(type, offset);
    // For types that allow several rows this already points at the next place, even when the
    // current row is then chosen. Finding no row resets it to 0. With two rows of type 4, neither
    // of them due, the places run 0, 1, 2; the third finds nothing and the search goes on to type
    // 5.
    offset = Has(type, CONDITION::ALLOW_SIMILAR_TYPE) && row ? offset + 1 : 0;
    if (isContains(row)) {
      // A row whose target_value equals login_value is due whether or not this is the day's first
      // play; other rows need that first play.
      if (Has(type, CONDITION::FIRST_PLAY) && ((login_value && row->target_value == *login_value) || first_play)) {
        found = row;
        break;
      }
      if (Has(type, CONDITION::ASSET_UPDATE)) {
        // Types with several rows are remembered row by row, while the others share the one
        // m_CampaignAssetUpdate flag. Here shown means that the row is to be shown, not that it
        // has been.
        const bool shown = Has(type, CONDITION::ALLOW_SIMILAR_TYPE) ? !SaveDataManager::IsCampaignDisplayed(row->id)
                                                                    : SaveDataManager::Data()->m_CampaignAssetUpdate;
        if (shown) {
          found = row;
          break;
        }
      }
    }
    if (offset <= 0) ++type;
  }
  if (store_offset) mSimilarTypeOffset = offset;
  if (due) *due = found;
  return type;
}

bool CampaignWindow::Init() {
  std::shared_ptr<CampaignSchedulesData> campaign;
  m_campaign = getNextCampaign(true, &campaign);
  // Marked as displayed at once, so that the next search passes over this row. The campaign test
  // comes first because m_campaign can lie past the table when nothing is due.
  if (campaign && Has(m_campaign, CONDITION::ASSET_UPDATE) && Has(m_campaign, CONDITION::ALLOW_SIMILAR_TYPE)) {
    SaveDataManager::SetCampaignDisplayed(campaign->id);
  }
  m_coming = nullptr;
  if (m_campaign >= kTypes || !campaign) return false;
  m_shown = campaign;

  DisplayType display = DisplayType::NONE;
  if (eTitleText) eTitleText->SetText(campaign->text);
  if (const auto picture = eRawImage ? PictureOf(*campaign) : nullptr) eRawImage->texture = picture;
  if (campaign->is_display != 0) {
    platform::DateTime start;
    platform::TimeSpan left;
    // A display start that cannot be parsed counts as already begun, so the countdown is shown.
    const bool begun =
        !platform::DateTime::TryParse(campaign->display_start_at, start) ||
        GameStateManager::IsWithinTheTime(campaign->time_zone_type, campaign->display_start_at, "", left);
    if (begun) {
      // Told as every other countdown to a campaign's end tells it (the home banner, the shop, the scout): whole days
      // from one day left, the day under way counting as one, then hours, then minutes. Whole days only from two
      // days left read "3 days" one day and "39:45:06" the next for the same campaign.
      e_CampaignRemainTime->SetType(RemainingTime::RemainingType::ABOUT_TIME, RemainingTime::WarningType::DAY_1);
      e_CampaignRemainTime->SetTime(campaign->time_zone_type, campaign->display_end_at, true);
      display = DisplayType::OPEN;
    } else {
      ShowSchedule(*campaign);
      display = DisplayType::PRE_OPEN;
    }
  }
  setDisplayType(display);
  return true;
}

std::shared_ptr<platform::Texture> CampaignWindow::NextPicture() {
  std::shared_ptr<CampaignSchedulesData> due;
  if (getNextCampaign(false, &due) >= kTypes || !due) return nullptr;
  return PictureOf(*due);
}

void CampaignWindow::MakeNextPictureReady() {
  m_coming = eRawImage ? eRawImage->WillShow(NextPicture()) : nullptr;
  if (m_coming) m_coming->MakeReadyAside();
}

std::shared_ptr<platform::Texture> CampaignWindow::PictureOf(const CampaignSchedulesData& campaign) {
  const std::string file = getCampaignAssetFileName(campaign.assetbundle_no);
  if (!AssetBundleLoader::mInstance() || !AssetBundleLoader::IsExistFile(file)) return nullptr;
  return DataBase::LoadPicture(file, campaign.image);
}

void CampaignWindow::ShowSchedule(const CampaignSchedulesData& campaign) {
  const int zone = campaign.time_zone_type;
  e_ScheduleText->SetText(Utility::StringFormat(
      TextDataManager::Change("MSG_CAMPAIGN_T_CAMPAIGN_SCHEDULE"), DateAndTime(campaign.display_start_at, zone, true),
      DateAndTime(campaign.display_start_at, zone, false), DateAndTime(campaign.display_end_at, zone, true),
      DateAndTime(campaign.display_end_at, zone, false)));
}

// A campaign whose countdown runs out while its window rests is not counted down past its end: the window gives its
// dates instead, in the look of a schedule.
void CampaignWindow::OnStep() {
  if (m_display_type != DisplayType::OPEN || !m_shown || !e_CampaignRemainTime->mIsEnd()) return;
  ShowSchedule(*m_shown);
  // Leaving OPEN also ends the check above, so the switch happens once per countdown.
  setDisplayType(DisplayType::PRE_OPEN);
}

// NONE hides both the countdown and the schedule; Init uses it when is_display is 0.
void CampaignWindow::setDisplayType(DisplayType type) {
  m_display_type = type;
  const bool open = type == DisplayType::OPEN;
  e_CountDownIconObject->SetActive(open);
  e_CountDownValueText->node()->SetActive(open);
  e_CountDownLabelText->SetText(TextDataManager::Change("MSG_CAMPAIGN_T_CAMPAIGN_END"));
  e_CountDownLabelText->node()->SetActive(open);
  e_ScheduleText->node()->SetActive(type == DisplayType::PRE_OPEN);
}

void CampaignWindow::Clear() {
  m_shown = nullptr;
  m_coming = nullptr;
  if (eRawImage) eRawImage->texture = nullptr;
}

// Web pages

void NewsWindow::OpenNews() {
  const std::string url = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_NEWS");
  if (url.empty()) return;
  DialogManager::mInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "", url, false,
                                                true, nullptr);
}

void EventWindow::OpenEvent() { OpenEventPage(); }

void EventWindow::OpenSchedule() { OpenSchedulePage(); }

// Cups

bool CupWindow::IsGuildCupNotice() {
  const auto& user = User();
  return user && user->guild_id != 0 && GuildCupSchedulesDataManager::GetHeldPeriodData(user->division_id);
}

namespace {
bool HasEnteredCup(std::initializer_list<int> types) {
  for (const auto& cup : LoginBonusScene::mEntryCups) {
    if (cup && std::ranges::find(types, cup->cup_type) != types.end()) return true;
  }
  return false;
}
}  // namespace

// Types 1 and 2 count here, and type 3 only in IsChallengeCupNotice, which Held does not ask: a
// player entered in a type 3 cup alone gets NON unless a guild cup is held.
bool CupWindow::IsCupNotice() { return !KeloUtility::IsLockedCup() && HasEnteredCup({1, 2}); }

bool CupWindow::IsChallengeCupNotice() { return !KeloUtility::IsLockedCup() && HasEnteredCup({3}); }

// A guild cup wins when both are held.
CupWindow::CUP CupWindow::Held() { return IsGuildCupNotice() ? CUP::GUILD : IsCupNotice() ? CUP::NATIONAL : CUP::NON; }

std::shared_ptr<platform::Texture> CupWindow::TitlePicture(CUP cup) {
  const std::string name = TITLE_TEXTURE_NAME[static_cast<int>(cup)];
  return name.empty() ? nullptr : LoginBonusScene::LoadLanguageTexture(name);
}

void CupWindow::Init() {
  m_cup = Held();
  const auto title = TitlePicture(m_cup);
  for (const auto& image : eImageTitle) {
    if (!image) continue;
    if (title) image->texture = title;
    image->node()->SetActive(m_cup != CUP::NON);
  }
}

void CupWindow::OnEnable() {
  if (eAnimationMaterial) eAnimationMaterial->SetActive(false);
  Sound::Play(Sound::JINGLE::ID_002);
  if (const auto saved = SaveDataManager::Data()) {
    // The notice is recorded when the window is enabled, not when it is dismissed.
    saved->m_LoginCupNotice = true;
    SaveDataManager::Save();
  }
}

void CupWindow::OnStep() {
  // Held back until the screen fade is over. OnEnable switches it off, so this wait applies each
  // time the window is enabled.
  if (eAnimationMaterial && !eAnimationMaterial->active() && !(Fader::IsInstance() && Fader::Instance()->IsFade())) {
    eAnimationMaterial->SetActive(true);
  }
}

void CupWindow::Exit() {
  Sound::StopJingle();
  if (eAnimationMaterial) eAnimationMaterial->SetActive(false);
}

void CupWindow::Clear() {
  for (const auto& image : eImageTitle) {
    if (!image) continue;
    image->texture = nullptr;
    // The nodes are destroyed here, so the list is emptied afterwards and a later Init has no
    // titles to fill.
    image->node()->Destroy();
  }
  eImageTitle.clear();
}

}  // namespace Login
