/*
 * Pages through a union's trophies and opens a small window with the details of a tapped one.
 * OnWake loads the pictures from the trophy bundle, SetData stores the union's records and draws
 * the first page, and setPage redraws the slots, background and score from those records. The
 * arrows change the page number at once but leave the redraw to OnStep, which waits for the
 * fade-out. Slots, the rows of the achievement type list and tapped numbers share one order, so
 * slot 0 is row 0 and trophy number 1.
 */
#include "union/union_trophy_room.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/guild.h"
#include "union/union_texts.h"

REGISTER_COMPONENT(UnionTrophyRoom);
REGISTER_COMPONENT(UnionTrophyInfoWindow);
REGISTER_DIALOG_KIND(UnionTrophyInfoWindow, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

using UnionClient::Format;
using UnionClient::Text;

// Gives null for an index outside the list, so a layout with fewer images or buttons than slots is
// tolerated. An element found may still be an empty Ref, which is why callers test both the
// pointer and what it points to.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void UnionTrophyRoom::OnWake() {
  m_nowState = STATE::NORMAL;
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  const auto bundle = loader ? loader->LoadAssetBundleFromLocal(TROPHY_ASSET_FILE_NAME) : nullptr;
  // Without the bundle the slots keep the pictures of the layout.
  if (!bundle) return;
  // Once the bundle is loaded, the layout's picture is cleared first, so a slot whose file is
  // absent from the bundle ends up with no texture.
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const auto* image = At(eTrophyImage, slot);
    if (!image || !*image) continue;
    (*image)->texture = nullptr;
    if (bundle->Contains(TROPHY_FILE_NAME_TABLE[slot]))
      (*image)->texture = bundle->LoadTexture(TROPHY_FILE_NAME_TABLE[slot]);
  }
  // A texture absent from the bundle stays null here, and setPage then leaves the current
  // background or cover in place.
  for (int type = 0; type < static_cast<int>(BgType::Max); ++type) {
    if (bundle->Contains(BG_FILE_NAME_TABLE[type])) eBgTexture[type] = bundle->LoadTexture(BG_FILE_NAME_TABLE[type]);
    if (bundle->Contains(BG_COVER_FILE_NAME_TABLE[type]))
      eBgCoverTexture[type] = bundle->LoadTexture(BG_COVER_FILE_NAME_TABLE[type]);
  }
}

void UnionTrophyRoom::SetData(std::vector<std::shared_ptr<GuildGetAchievement>> achievements,
                              std::vector<std::shared_ptr<GuildAchievementStatus>> statuses, bool is_my_union) {
  m_guildGetAchievements = std::move(achievements);
  m_guildAchievementStatuses = std::move(statuses);
  m_isMyUnion = is_my_union;
  m_page = 0;
  platform::SetText(eTitleText, Text("MSG_COMMON_B_TROPHYROOM"));
  platform::SetText(eTrophyText, Text("MSG_GUILD_T_TROPHYROOMNUM2"));
  // The total counts the won trophies of all kinds, so it is set here once and does not change
  // with the page.
  platform::SetText(eTrophyNumText, Format("MSG_COMMON_T_PAGES", static_cast<int>(m_guildGetAchievements.size()),
                                           static_cast<int>(GuildAchievementDataManager::Count())));
  setPage(0);
}

bool UnionTrophyRoom::isWon(int achievement_id) const {
  return std::ranges::any_of(m_guildGetAchievements,
                             [&](const auto& won) { return won && won->guild_achievement_id == achievement_id; });
}

void UnionTrophyRoom::setPage(int page) {
  m_page = page;
  // Pages count from 0 and achievement types from 1, so page 2 reads type 3.
  const int type = page + 1;
  // The score stays 0 when the union has no status record for this type; otherwise the first
  // matching record counts.
  int value = 0;
  for (const auto& status : m_guildAchievementStatuses)
    if (status && status->guild_achievement_type == type) {
      value = status->value;
      break;
    }
  // Everything is hidden first, because the loop below shows only won slots and the next goal;
  // slots of the previous page would otherwise remain.
  for (const Ref<Node>& slot : eTrophyParentObj) platform::SetShown(slot, false);

  const auto rows = GuildAchievementDataManager::GetTypeList(static_cast<GuildAchievementType>(type));
  // Index of the unwon row with the lowest value1, or -1 when all are won. With targets 10, 20 and
  // 30 and only the first won, slot 0 is lit, slot 1 becomes the silhouette and slot 2 stays
  // hidden. On equal targets the earlier row is kept.
  int next = -1;
  const auto show_slot = [&](int slot, const Color& color) {
    // The dereference relies on the caller passing a slot below eTrophyParentObj.size(), which the
    // loop bound ensures for next as well.
    platform::SetShown(*At(eTrophyParentObj, slot), true);
    if (const auto* image = At(eTrophyImage, slot); image && *image) (*image)->color = color;
    if (const auto* button = At(eTrophyButton, slot); button && *button) (*button)->SetInteractable(m_isMyUnion);
  };
  for (int slot = 0; slot < static_cast<int>(rows.size()) && slot < static_cast<int>(eTrophyParentObj.size()); ++slot) {
    if (isWon(rows[slot]->id)) {
      show_slot(slot, eTrophyDefaultColor);
    } else if (next < 0 || rows[slot]->value1 < rows[next]->value1) {
      next = slot;
    }
  }
  if (next >= 0) show_slot(next, eTrophyNonActiveColor);

  const int bg = static_cast<int>(BG_TYPE_TABLE[page]);
  if (eBgImage && eBgTexture[bg]) eBgImage->texture = eBgTexture[bg];
  if (eBgCoverImage && eBgCoverTexture[bg]) eBgCoverImage->texture = eBgCoverTexture[bg];

  // Only page 0 has a score text that takes a second argument, the member limit; it falls back to
  // 0 if the constant is not found.
  const auto max_users = GameConstantDataManager::GetConstantData("MAX_GUILD_USER");
  platform::SetText(eScoreText, page == 0 ? Format(SCORE_TEXT_TABLE[page], value, max_users ? max_users->intValue : 0)
                                          : Format(SCORE_TEXT_TABLE[page], value));
}

void UnionTrophyRoom::ClickLeftArrow() {
  if (m_nowState != STATE::NORMAL) return;
  Sound::PlayDecideSE();
  // Wraps around: from page 0 the left arrow leads to page 4. The slots still show the old page
  // until the fade ends, and the waiting state blocks further arrow and trophy clicks meanwhile.
  m_page = m_page == 0 ? static_cast<int>(Type::Max) - 1 : m_page - 1;
  m_nowState = STATE::WAIT_FADE_OUT;
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME, false);
}

void UnionTrophyRoom::ClickRightArrow() {
  if (m_nowState != STATE::NORMAL) return;
  Sound::PlayDecideSE();
  m_page = m_page == static_cast<int>(Type::Max) - 1 ? 0 : m_page + 1;
  m_nowState = STATE::WAIT_FADE_OUT;
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME, false);
}

void UnionTrophyRoom::OnStep() {
  if (m_nowState != STATE::WAIT_FADE_OUT) return;
  // Without a fader there is nothing to wait for, so the page changes on the next step.
  if (Fader::IsInstance() && Fader::Instance()->IsFade()) return;
  m_nowState = STATE::NORMAL;
  setPage(m_page);
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, false);
}

// Looks the trophy up on the current page and returns its text and winning date. A number outside
// 1 to the row count gives two empty strings; an unwon trophy gives its condition with an empty
// date.
std::pair<std::string, std::string> UnionTrophyRoom::TrophyInfo(int number) const {
  const auto rows = GuildAchievementDataManager::GetTypeList(static_cast<GuildAchievementType>(m_page + 1));
  if (number < 1 || number > static_cast<int>(rows.size())) return {};
  const auto& row = rows[number - 1];
  // Named as the activity log names it, so that the window reads without counting places in the room.
  const std::string heading = Format("MSG_GUILD_T_GUILDTROPHY1", m_page + 1, number, row->name);
  const std::string condition = Format(INFO_TEXT_TABLE[m_page], row->value1);
  const std::string info = Format("MSG_COMMON_TEXTMERGE_NEWLINE", heading, condition);
  std::string date;
  for (const auto& won : m_guildGetAchievements) {
    if (!won || won->guild_achievement_id != row->id) continue;
    platform::DateTime at;
    // A record whose time cannot be parsed is skipped, so the date stays empty unless another
    // record of the same trophy has a readable one.
    if (!platform::DateTime::TryParse(won->achievement_at, at)) continue;
    const std::string when = GameStateManager::GetTimeZoneTypeTime(1, at).ToString(GameCommonManager::GetYMDHMS());
    date = Format("MSG_GUILD_T_TROPHYGETTIME", Text("MSG_GUILD_T_ACHIEVEMENTDAY"), when);
    break;
  }
  return {info, date};
}

void UnionTrophyRoom::ClickTrophy(int number) {
  if (m_nowState != STATE::NORMAL || !m_isMyUnion) return;
  const auto [info, date] = TrophyInfo(number);
  // Empty info means the number has no row on this page, so no window opens.
  if (info.empty()) return;
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallUnionTrophyInfoDialog(info, date, nullptr);
}

// ---- The trophy's window

void UnionTrophyInfoWindow::SetData(const std::string& info, const std::string& date) {
  platform::SetText(eInfoText, info);
  platform::SetText(eDateText, date);
  // The date's frame is hidden along with the text for a trophy without a date.
  platform::SetShown(eDateBaseObj, !date.empty());
  platform::SetText(eTitleText, Text("MSG_GUILD_T_TROPHYGETINFO"));
  platform::SetText(eBtnText, Text("MSG_COMMON_B_OK"));
}

void UnionTrophyInfoWindow::OnButtonClickOk() {
  // The flag lets only the first press through, so Finish runs once even if the button and the
  // back key both arrive.
  if (std::exchange(m_answered, true)) return;
  Sound::PlayDecideSE();
  Finish(0);
}

void UnionTrophyInfoWindow::OnStep() {
  OnBackKey([this] { OnButtonClickOk(); });
}

// The texts are filled in before StartDialog, so the window has its content when it is started.
Ref<Node> DialogManager::CallUnionTrophyInfoDialog(const std::string& info, const std::string& date,
                                                   Dialog::Callback callback) {
  const Ref<UnionTrophyInfoWindow> dialog =
      CreateDialog<UnionTrophyInfoWindow>(CallType::UnionTrophyInfoWindow, "Scene/Union/UnionTrophyInfoWindow");
  dialog->SetData(info, date);
  return StartDialog(CallType::UnionTrophyInfoWindow, dialog, std::move(callback));
}
