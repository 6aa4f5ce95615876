/*
 * Presents a login bonus that runs over several days, as a row of day cells, a stamp on today's
 * cell, and a speaker who names today's reward and then tomorrow's. Init fills the dialog and
 * starts Present, a coroutine that plays these parts in turn and waits for a tap through
 * m_callbackNext after each announcement. While it runs, m_state is RECEIVE_BONUS: the close
 * button is hidden and the back key counts as that tap. Closing by the player and forced closing
 * both end in setResult, which finishes the dialog once.
 */
#include "title/special_bonus_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/kelo_utility.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/client_utility.h"
#include "ui/controls/league_item_frame.h"
#include "ui/controls/whole_cell_row.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace Login {

REGISTER_COMPONENT(DaySpecialBonusItem);
REGISTER_COMPONENT(SpecialBonusDialog);
REGISTER_DIALOG_KIND(SpecialBonus, .mask = DialogMask::Back2, .canvas = "CanvasBack2Dialog");

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A constant without a row matches no reward, instead of being read as type 0.
bool IsTargetType(const AwardItem& award, const char* constant) {
  const auto row = GameConstantDataManager::GetConstantData(constant);
  return row && award.target_type == row->intValue;
}

// The same cnt is worded as a level for a footballer and as a number for other rewards.
std::string CountText(const AwardItem& award) {
  return Utility::StringFormat(
      Text(SpecialBonusDialog::isFootballerAward(award) ? "MSG_LOGBO_T_REWARD_LEVEL" : "MSG_LOGBO_T_REWARD_NUM"),
      award.cnt);
}

// Accepts an absent node, and touches the node only on a change, so it can be called on each step.
void ShowOnly(const Ref<Node>& node, bool shown) {
  if (node && node->active() != shown) node->SetActive(shown);
}

// Runs a value from 0 to 1 over the time, eased out, and ends with 1.
Task Progress(const Ref<Node>& owner, float seconds, std::function<void(float)> apply) {
  // Applied at once, so that nothing is drawn in its old state before the tween's first step.
  apply(0);
  const Ref<platform::Tween> tween =
      platform::Tween::Value(owner, 0, 1, {.seconds = seconds, .ease = platform::Ease::OutSine}, apply);
  // The handle turns empty when the tween is gone. The last apply then sets the exact end value,
  // whatever the final eased step was.
  co_await platform::While([tween] { return static_cast<bool>(tween); });
  apply(1);
}

// Null stands for no picture; both names are needed to load one.
std::shared_ptr<platform::Texture> BundlePicture(const std::string& bundle, const std::string& asset) {
  if (bundle.empty() || asset.empty()) return nullptr;
  return DataBase::LoadPicture(bundle, asset);
}

// Empty when the text is not a date. Init then leaves the whole period blank rather than show half
// of it.
std::string LocalDate(const std::string& utc) {
  platform::DateTime when;
  if (!platform::DateTime::TryParse(utc, when)) return {};
  return LocalTimeZone::ConvertToLocalTime(when).ToString(GameCommonManager::GetYMD());
}

}  // namespace

// A day

bool DaySpecialBonusItem::initUI(const std::vector<LoginItem>& login_item_list, int bonus_day, int days_left_bonus,
                                 bool is_enable_button, bool is_done, bool is_done_next, bool is_disp_link) {
  // Hidden first, so a day without rewards returns false and its cell stays out of sight.
  node()->SetActive(false);
  if (login_item_list.empty()) return false;
  m_loginBonusList = login_item_list;
  m_bonusDay = bonus_day;
  m_daysLeftBonus = days_left_bonus;
  e_dayText->SetText(Utility::StringFormat(Text("MSG_LOGBO_T_DAY_NUM"), bonus_day));
  ShowOnly(e_dayBubbleLinkObj, is_disp_link);
  ShowOnly(e_dayBubbleLinkUnlockedImage, is_disp_link && is_done_next);
  ShowOnly(e_dayBubbleLockedImage, !is_done);
  ShowOnly(e_dayBubbleUnlockedImage, is_done);
  ShowOnly(e_dayBubbleLockedLightImage, false);
  ShowOnly(e_bonusItemLockedImage, !is_done);
  ShowOnly(e_bonusItemUnlockedImage, is_done);
  ShowOnly(e_checkImage, is_done);
  ShowOnly(e_light, false);
  if (e_button) e_button->SetInteractable(is_enable_button);
  // The cell pictures the first reward only; OnClickButtonBonusItem shows the rest.
  const LoginItem& first = m_loginBonusList.front();
  platform::Guard("a day's reward picture", [&] { e_awardIcon->SetData(first.target_type, first.target_value, 0); });
  e_itemCntText->SetText(CountText(first));
  node()->SetActive(true);
  return true;
}

void DaySpecialBonusItem::SetEnabledCheck(bool enabled) { ShowOnly(e_checkImage, enabled); }

void DaySpecialBonusItem::OnClickButtonBonusItem() {
  if (m_loginBonusList.empty()) return;
  auto caption = std::make_shared<AwardSubInfo>();
  // Below 1 the day has been reached, so the caption says received; otherwise it names the days
  // left.
  caption->m_Type = m_daysLeftBonus < 1 ? AwardSubInfo::Type::CHECKED : AwardSubInfo::Type::DEFAULT;
  caption->m_InfoText = m_daysLeftBonus < 1
                            ? Text("MSG_LOGBO_T_REWARD_DONE")
                            : Utility::StringFormat(Text("MSG_LOGBO_T_REWARD_NOT_DONE"), m_daysLeftBonus);
  // A single reward opens its own view, by its type. Several open the award list, even if just one
  // of them turns out to be valid.
  if (m_loginBonusList.size() == 1) {
    const LoginItem& reward = m_loginBonusList.front();
    if (!KeloUtility::IsValidAwardItem(reward)) return;
    caption->m_Cnt = reward.cnt;
    if (SpecialBonusDialog::isFootballerAward(reward)) return OpenProfile(reward, caption);
    // A lone reward that is neither a footballer nor an item opens nothing, and makes no sound.
    if (!IsTargetType(reward, "TARGET_TYPE_ITEM")) return;
    Sound::PlayDecideSE();
    return OpenItem(reward, caption);
  }
  std::vector<AwardParam> known;
  for (const LoginItem& reward : m_loginBonusList) {
    if (KeloUtility::IsValidAwardItem(reward)) known.push_back({reward});
  }
  // Nothing opens when all rewards of the day are invalid.
  if (known.empty()) return;
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallAwardDialog(
      Text("MSG_LOGBO_T_SPECIAL_AWARD_DIALOG_TITLE"),
      Utility::StringFormat(Text("MSG_LOGBO_T_SPECIAL_AWARD_DIALOG_MESSAGE"), m_bonusDay), known, nullptr, caption);
}

Task DaySpecialBonusItem::FadeInUnlockItem(float seconds) {
  if (!e_bonusItemUnlockedImage) co_return;
  // The unlocked picture fades in on top of the locked one, which goes only after the fade. In the
  // other order the cell would stand empty for a moment.
  e_bonusItemUnlockedImage->SetActive(true);
  const auto image = e_bonusItemUnlockedImage->Get<platform::Graphic>();
  co_await Progress(node(), seconds, [image](float r) {
    if (image) image->SetAlpha(r);
  });
  ShowOnly(e_bonusItemLockedImage, false);
  ShowOnly(e_dayBubbleLockedImage, false);
  ShowOnly(e_dayBubbleUnlockedImage, true);
}

Task DaySpecialBonusItem::FadeOutDayLight(float seconds, int times) {
  if (!e_dayBubbleLockedLightImage) co_return;
  e_dayBubbleLockedLightImage->SetActive(true);
  const auto light = e_dayBubbleLockedLightImage->Get<platform::Graphic>();
  for (int blink = 0; blink < times; ++blink) {
    // Progress starts each round at 0, which brings the light back to full before it fades again.
    // With 0.5 seconds and 3 times, that makes three blinks in about one and a half seconds.
    co_await Progress(node(), seconds, [light](float r) {
      if (light) light->SetAlpha(1 - r);
    });
  }
  if (light) light->SetAlpha(0);
  e_dayBubbleLockedLightImage->SetActive(false);
}

Task DaySpecialBonusItem::MoveUnlockBubbleLink(float seconds) {
  const Ref<Node> link = e_dayBubbleLinkUnlockedImage;
  if (!link) co_return;
  // It slides in from a little to the left of where the layout rests it.
  const float rest = m_linkRestX.value_or(link->anchored_position().x);
  // The resting place is read once and kept. A run that began while the link was still shifted
  // would otherwise take the shifted place for the resting one.
  m_linkRestX = rest;
  link->SetActive(true);
  co_await Progress(node(), seconds, [link, rest](float r) {
    // At r = 0 the link stands 12 to the left of its rest, at 0.5 it stands 6 to the left, and at
    // 1 it is at rest.
    if (link) link->SetAnchoredPosition({rest - 12 + 12 * r, link->anchored_position().y});
  });
}

Task DaySpecialBonusItem::MoveLight(float seconds) {
  const Ref<Node> bubble = e_dayBubbleUnlockedImage, light = e_light, rect = e_lightRect;
  if (!bubble || !light || !rect) co_return;
  bubble->SetActive(true);
  light->SetActive(true);
  const auto glow = bubble->Get<platform::Graphic>();
  // One value drives both: the bubble fades in while the light's rectangle travels from -100
  // through 0 to 100.
  co_await Progress(node(), seconds, [glow, rect](float r) {
    if (glow) glow->SetAlpha(r);
    if (rect) rect->SetAnchoredPosition({rect->anchored_position().x, -100 + 200 * r});
  });
  if (light) light->SetActive(false);
}

// The dialog

bool DaySpecialBonusItem::IsFootballer(const AwardItem& reward) {
  return SpecialBonusDialog::isFootballerAward(reward);
}

// Two target types count as a footballer, and both get the level wording and the profile view.
bool SpecialBonusDialog::isFootballerAward(const AwardItem& award) {
  return IsTargetType(award, "TARGET_TYPE_PC_FOOTBALLER") || IsTargetType(award, "TARGET_TYPE_MAX_FOOTBALLER");
}

// A day below 1 means not set. A feature_bonus_day of 7 gives 7; with 0 there and a next_day of 4
// it gives 4; with neither there is no featured day.
std::optional<int> SpecialBonusDialog::FeaturedDay(const LoginBonusSpecial& bonus) {
  if (bonus.feature_bonus_day >= 1) return bonus.feature_bonus_day;
  if (bonus.next_day >= 1) return bonus.next_day;
  return std::nullopt;
}

// Days count from 1, so day 1 is at index 0. Days outside the bonus give null, which lets callers
// ask for tomorrow without checking first. The pointer goes into m_bonus and must not be kept
// across another Init.
const std::vector<LoginItem>* SpecialBonusDialog::getItemList(int day) const {
  if (day < 1 || day > std::ssize(m_bonus.login_items_all_days)) return nullptr;
  return &m_bonus.login_items_all_days[day - 1];
}

// Null both for a day outside the bonus and for a day without rewards.
const LoginItem* SpecialBonusDialog::getItem(int day) const {
  const auto list = getItemList(day);
  return list && !list->empty() ? &list->front() : nullptr;
}

void SpecialBonusDialog::Init(const LoginBonusSpecial& bonus) {
  m_callbackNext = nullptr;
  m_dayBonusList.clear();
  m_result = Result::NONE;
  m_state = STATE::IDLE;
  // Stays set if an exception ends Init before its last line. Enter and OnStep then close the
  // half-filled dialog.
  m_isForceClose = true;
  m_bonus = bonus;
  const std::string colour =
      bonus.background_color_code.empty() ? Text("MSG_LOGBO_T_SPECIAL_BG_COLOR_CODE") : bonus.background_color_code;
  ClientUtility::ChangeColorByHtmlString(e_dialogBackgroundImage, colour);
  e_nameText->SetText(Utility::StringFormat(Text("MSG_LOGBO_T_SPECIAL_NAME"), bonus.name));
  e_descriptionText->SetText(Utility::StringFormat(Text("MSG_LOGBO_T_SPECIAL_DESCRIPTION"), bonus.description));
  e_emptyItemBase->SetActive(false);
  e_daySpecialBonusItemBase->node()->SetActive(false);
  e_bonusItemCheckImage->SetActive(false);
  ShowOnly(e_bonusItemLockedLight, false);
  ShowOnly(e_bonusItemLockedLightImage, false);

  const std::string start = LocalDate(bonus.start_at), end = LocalDate(bonus.end_at);
  e_periodText->SetText(
      start.empty() || end.empty() ? "" : Utility::StringFormat(Text("MSG_LOGBO_T_SPECIAL_PERIOD_TEXT"), start, end));
  BuildRow();
  e_campaignImage->node()->SetActive(false);
  if (const auto picture = BundlePicture(bonus.campaign_assetbundle, bonus.campaign_image)) {
    e_campaignImage->texture = picture;
    e_campaignImage->node()->SetActive(true);
  }
  ShowFeature();
  e_finishedBonusText->SetText("");
  // This box and the featured reward exclude each other: ShowFeature returns early unless
  // hasNextBonus is true.
  e_finishedBonusObj->SetActive(!hasNextBonus());
  if (!hasNextBonus())
    e_finishedBonusText->SetText(
        Text(isReceivedAllBonuses() ? "MSG_LOGBO_T_SPECIAL_COMPLETE" : "MSG_LOGBO_T_SPECIAL_NOT_COMPLETE"));
  ShowSpeaker();
  // Comes after ShowSpeaker, which hides the panels and clears the callback that Present goes on
  // to use.
  StartTask(Present());
  m_isForceClose = false;
}

// The days only: blank cells at the row's ends would stand in view beside them.
void SpecialBonusDialog::BuildRow() {
  const Ref<Node> row = e_scrollContent;
  const int days = static_cast<int>(m_bonus.login_items_all_days.size());
  const int today = m_bonus.login_day;
  for (int day = 1; day <= days; ++day) {
    const Ref<DaySpecialBonusItem> cell = e_daySpecialBonusItemBase->node()->Clone(row)->Get<DaySpecialBonusItem>();
    // Today still counts as locked, because Present unlocks it in view of the player. With today 3
    // of 5, days 1 and 2 are done, the link after day 1 is unlocked, and the link after day 2
    // waits for its animation. Day 5 has 2 days left and, as the last day, no link.
    cell->initUI(*getItemList(day), day, std::max(0, day - today), true, day < today, day < today - 1, day < days);
    // Added even if initUI hid the cell, so that day n stays at index n - 1.
    m_dayBonusList.push_back(cell);
  }
  CentreToday();
}

// Today as near the middle of the view as the row allows, once the row has been laid out with its days fitted to
// the view, and at whole days: none stands cut at either edge. The arrows turn it by the days that the view holds.
void SpecialBonusDialog::CentreToday() {
  const int today = m_bonus.login_day;
  if (today < 1 || today > std::ssize(m_dayBonusList) || !m_dayBonusList[today - 1]) return;
  // The sizes and positions read below are valid only after a layout pass. Fit changes them, so a
  // second pass follows it.
  platform::RebuildLayout(node());
  const Ref<Node> content = e_scrollContent, cell = m_dayBonusList[today - 1]->node();
  const Ref<WholeCellRow> whole = content->Get<WholeCellRow>();
  if (whole) {
    whole->Fit();
    platform::RebuildLayout(node());
  }
  const float width = content->size().x, view = e_scrollRect->node()->size().x;
  // A row that fits needs no scrolling, and with equal widths the division at the end would be by
  // zero.
  if (width <= view) return;
  const float from_left = cell->local_position().x - content->LocalRect().x;
  const float pitch = whole ? whole->Pitch() : 0;
  // Example with a width of 1000, a view of 300 and a pitch of 100: a cell at 480 asks for an
  // offset of 330. That rounds to 300, three whole days, and becomes 300 / 700, about 0.43, as the
  // normalized position. The clamp keeps the first and last days from being pulled away from the
  // edges.
  float offset = std::clamp(from_left - view / 2, 0.f, width - view);
  // Rounding up could pass the end of the row, so the offset is limited once more.
  if (pitch > 0) offset = std::min(std::round(offset / pitch) * pitch, width - view);
  e_scrollRect->SetNormalizedX(offset / (width - view));
}

void SpecialBonusDialog::ShowFeature() {
  e_featureBonusText->SetText("");
  e_featureBonusObj->SetActive(false);
  if (!hasNextBonus()) return;
  const std::optional<int> day = FeaturedDay(m_bonus);
  // A featured day 7 on login day 3 leaves 4. A day already past gives 0, not a negative count.
  m_daysLeftFeatureBonus = day ? std::max(0, *day - m_bonus.login_day) : 0;
  // The count is shown only for a real feature day that is still ahead. When FeaturedDay fell back
  // to next_day, the general text is used although that day's reward is still shown below.
  e_featureBonusText->SetText(
      m_daysLeftFeatureBonus < 1 || m_bonus.feature_bonus_day < 1
          ? Text("MSG_LOGBO_T_SPECIAL_NOT_COMPLETE")
          : Utility::StringFormat(Text("MSG_LOGBO_T_SPECIAL_FEATURE_DAYS_LEFT"), m_daysLeftFeatureBonus));
  const LoginItem* item = day ? getItem(*day) : nullptr;
  // Without a reward the text above stays set, but the reward's box remains hidden and
  // m_featureItem is left as it was.
  if (!item) return;
  m_featureItem = *item;
  platform::Guard("the featured reward's picture",
                  [&] { e_featureAwardIcon->SetData(item->target_type, item->target_value, 0); });
  e_featureItemCntText->SetText(CountText(*item));
  StartSparkles();
  e_featureBonusObj->SetActive(true);
}

void SpecialBonusDialog::ShowSpeaker() {
  e_secretaryPanel->SetActive(false);
  e_SecretaryText->SetText("");
  const auto character = BundlePicture(m_bonus.character_assetbundle, m_bonus.character_image);
  const bool own_character = !m_bonus.character_assetbundle.empty() && !m_bonus.character_image.empty();
  // The names decide who speaks, not the loaded picture. If a named character's picture cannot be
  // loaded, neither figure is shown.
  e_secretaryImageObj->SetActive(!own_character);
  e_characterImageObj->SetActive(own_character);
  if (own_character) {
    e_characterImage->texture = character;
    e_characterImage->node()->SetActive(character != nullptr);
  }
  e_bonusReceiveObj->SetActive(false);
  e_okButton->SetActive(false);
  e_screenButton->SetActive(false);
  m_callbackNext = nullptr;
}

Task SpecialBonusDialog::Present() {
  const Ref<SpecialBonusDialog> self = this;
  // While the presentation runs, an error in the log closes the dialog, since a coroutine that
  // broke off would leave the player with no close button.
  m_logWatch = std::make_unique<platform::LogListener>([self](platform::LogLevel level, std::string_view text) {
    if (level != platform::LogLevel::Error) return;
    const std::string message(text);
    // Posted instead of done here, because the handler destroys this very listener.
    platform::World::Post([self, message] {
      // Several errors may have been posted before the first one is handled; the cleared
      // m_logWatch makes the later ones do nothing.
      if (!self || !self->m_logWatch) return;
      self->m_logWatch.reset();
      self->m_messageOnClose = platform::Format("Handle exception. Forced close. log : {0}", message);
      self->close();
    });
  });
  m_state = STATE::RECEIVE_BONUS;
  // Held still until the end, because the stamp is placed at the position that today's check mark
  // has at one moment.
  e_scrollRect->SetEnabled(false);
  // The stamp plays on the undimmed row; the dimming comes with the secretary.
  const float dimmed = e_secretaryScreenMask ? e_secretaryScreenMask->color.a : 0;
  if (e_secretaryScreenMask) e_secretaryScreenMask->SetAlpha(0);
  e_secretaryScreenMaskObj->SetActive(true);
  co_await platform::NextFrame();
  // The animation would otherwise play out behind the screen fade.
  co_await platform::While([] { return Fader::IsInstance() && Fader::Instance()->IsFade(); });

  // The stamp on today's cell.
  const int today = m_bonus.login_day;
  const Ref<DaySpecialBonusItem> cell =
      today >= 1 && today <= std::ssize(m_dayBonusList) ? m_dayBonusList[today - 1] : nullptr;
  // Exists from the second day on: with today 3 it is index 1, the cell of day 2.
  const Ref<DaySpecialBonusItem> yesterday =
      today >= 2 && today - 1 <= std::ssize(m_dayBonusList) ? m_dayBonusList[today - 2] : nullptr;
  if (cell && cell->node()->active()) {
    if (yesterday) {
      // Started without waiting, so the link, the travelling light and the unlocking below run
      // side by side, each for 0.55 seconds.
      StartTask(yesterday->MoveUnlockBubbleLink(0.55f));
      StartTask(MoveLockedLight(yesterday, cell));
    }
    co_await cell->FadeInUnlockItem(0.55f);
    StartTask(cell->MoveLight(0.5f));
    // The large check mark stands in for the cell's own until it has landed.
    cell->SetEnabledCheck(false);
    e_bonusItemCheckImage->SetActive(true);
    e_bonusItemCheckImage->SetPosition(cell->e_checkImage->Position());
    co_await Progress(node(), 0.5f, [this](float r) {
      // Shrinks from 8 times the size to 1; at r = 0.5 it is 4.5.
      const float scale = 8 + (1 - 8) * r;
      e_bonusItemCheckImage->SetLocalScale({scale, scale, 1});
    });
    e_bonusItemCheckImage->SetActive(false);
    cell->SetEnabledCheck(true);
    co_await platform::Seconds(0.25f);
  }
  // The dimming found at the start comes back for the announcements.
  if (e_secretaryScreenMask) e_secretaryScreenMask->SetAlpha(dimmed);

  co_await Announce(getItem(today), "MSG_LOGBO_T_SPECIAL_RECEIVE_TODAY_BONUS_FOOTBALLER",
                    "MSG_LOGBO_T_SPECIAL_RECEIVE_TODAY_BONUS_ITEM", false);
  // Skipped on the last day, and when tomorrow has no reward to name.
  if (hasNextBonus() && getItem(today + 1)) {
    co_await Announce(getItem(today + 1), "MSG_LOGBO_T_SPECIAL_TOMORROW_BONUS_FOOTBALLER",
                      "MSG_LOGBO_T_SPECIAL_TOMORROW_BONUS_ITEM", true);
  }

  e_secretaryPanel->SetActive(false);
  if (e_secretaryScreenMask) e_secretaryScreenMask->SetAlpha(0);
  e_secretaryScreenMaskObj->SetActive(false);
  // The object is off by now, so this does not show. It restores the value that a later Present
  // reads as its starting point.
  if (e_secretaryScreenMask) e_secretaryScreenMask->SetAlpha(dimmed);
  e_scrollRect->SetEnabled(true);
  m_state = STATE::IDLE;
  // From here on an error in the log no longer closes the dialog.
  m_logWatch.reset();
}

// From yesterday's reward to today's, fading as it goes.
Task SpecialBonusDialog::MoveLockedLight(Ref<DaySpecialBonusItem> from, Ref<DaySpecialBonusItem> to) {
  const Ref<Node> rect = e_bonusItemLockedLightRect, light = e_bonusItemLockedLight,
                  image = e_bonusItemLockedLightImage;
  if (!from || !to || !rect || !light || !image) co_return;
  // Both ends are read once, at the start. Just x runs between them; the light keeps its own
  // height and depth.
  const Vec3 start = from->GetBonusItemPosition(), end = to->GetBonusItemPosition();
  light->SetActive(true);
  image->SetActive(true);
  const auto glow = image->Get<platform::Graphic>();
  co_await Progress(node(), 0.55f, [rect, glow, start, end](float r) {
    if (glow) glow->SetAlpha(1 - r);
    if (rect) {
      const Vec3 at = rect->Position();
      rect->SetPosition({start.x + (end.x - start.x) * r, at.y, at.z});
    }
  });
  if (light) light->SetActive(false);
  if (image) image->SetActive(false);
}

void SpecialBonusDialog::UpdateScrollArrows() {
  if (!e_scrollLeftImage || !e_scrollRightImage || !e_scrollRect->node()->IsActiveInTree()) return;
  // The content's offset from the centre of the view, and how far it may go each way before an end is in view.
  const float travel = e_scrollRect->content->size().x - e_scrollRect->node()->size().x;
  // Both in hundredths of a pixel, so that the layout's rounding shows no arrow at an end.
  const auto hundredths = [](float value) { return std::round(value * 100) / 100; };
  // With a travel of 400, the left end gives x = 200, the middle 0 and the right end -200.
  const float x = hundredths(travel > 0 ? travel * (0.5f - e_scrollRect->NormalizedPosition().x) : 0);
  // A margin of 10 would make this 190: at x = 200 the left arrow is hidden and the right one
  // shown, at -200 the reverse. A row that fits gives 0 for both values, and then neither
  // comparison holds.
  const float threshold = hundredths(std::max(0.f, travel * 0.5f - DISPLAY_SCROLL_ARROW_MARGIN_X));
  ShowOnly(e_scrollLeftImage, x < threshold);
  ShowOnly(e_scrollRightImage, x > -threshold);
}

void SpecialBonusDialog::StartSparkles() {
  if (!e_featureLightParticle || !e_featureLightParticleImageBase) return;
  // Clears the sparks of an earlier call but keeps the template they are cloned from. The task of
  // a destroyed spark ends by itself at its next check.
  for (const Ref<Node>& child : e_featureLightParticle->Children())
    if (child != e_featureLightParticleImageBase) child->Destroy();
  e_featureLightParticleImageBase->SetActive(false);
  for (int i = 0; i < FEATURE_PARTICLE_NUM; ++i) {
    const Ref<Node> sparkle = e_featureLightParticleImageBase->Clone(e_featureLightParticle);
    StartTask(Sparkle(sparkle));
  }
}

// A spark flies out from the featured reward now and then, fading a little.
Task SpecialBonusDialog::Sparkle(Ref<Node> sparkle) {
  const auto uniform = [](float low, float high) {
    return low + (high - low) * static_cast<float>(platform::Random::Range(0, 10001)) / 10000.f;
  };
  const auto image = sparkle->Get<platform::Graphic>();
  sparkle->SetActive(false);
  bool first = true;
  while (sparkle) {
    // The first pause may be as short as 0, later ones last at least 2 seconds. The random lengths
    // keep the sparks from flying in step.
    const float pause = uniform(first ? 0.f : 2.f, 4.f);
    const float flight = uniform(0.75f, 1.25f), scale = uniform(0.3f, 1.f), distance = uniform(100, 120);
    const float angle = uniform(0, 360) * 3.14159265f / 180;
    first = false;
    co_await platform::Seconds(pause);
    // The spark can be destroyed during any wait, so it is checked again after each one.
    if (!sparkle) co_return;
    sparkle->SetAnchoredPosition({0, 0});
    sparkle->SetLocalScale({scale, scale, 1});
    if (image) image->SetAlpha(1);
    sparkle->SetActive(true);
    const Ref<platform::Tween> tween = platform::Tween::Value(
        sparkle, 0, 1, {.seconds = flight, .ease = platform::Ease::Linear}, [sparkle, image, distance, angle](float r) {
          // At the end of the flight the spark still has an alpha of 0.7 and is then switched off.
          if (image) image->SetAlpha(1 - 0.3f * r);
          if (sparkle) sparkle->SetAnchoredPosition({distance * r * std::cos(angle), distance * r * std::sin(angle)});
        });
    co_await platform::While([tween] { return static_cast<bool>(tween); });
    if (!sparkle) co_return;
    sparkle->SetActive(false);
    co_await platform::NextFrame();
  }
}

Task SpecialBonusDialog::Announce(const LoginItem* item, const char* footballer_key, const char* item_key,
                                  bool tomorrow) {
  // Refers to a member, so the handler below and the wait at the end look at the same flag.
  bool& confirmed = tomorrow ? m_isFinishTomorrowBonus : m_isFinishTodayBonus;
  confirmed = false;
  // Without a reward the text is empty, but the panel still appears and waits for a tap.
  e_SecretaryText->SetText(item ? Utility::StringFormat(Text(isFootballerAward(*item) ? footballer_key : item_key),
                                                        KeloUtility::GetAwardItemName(*item), item->cnt)
                                : "");
  e_secretaryPanel->SetActive(true);
  const int day = m_bonus.login_day + (tomorrow ? 1 : 0);
  const Ref<Node> slot = tomorrow ? e_nextBonusItem : e_todayBonusItem;
  // Removes the cell that an earlier announcement cloned into this slot.
  slot->DestroyChildren();
  Ref<DaySpecialBonusItem> shown;
  if (const auto list = getItemList(day)) {
    shown = e_daySpecialBonusItemBase->node()->Clone(slot)->Get<DaySpecialBonusItem>();
    // Today's copy counts as done with 0 days left, tomorrow's as locked with 1. Neither has a
    // link or can be clicked.
    shown->initUI(*list, day, tomorrow ? 1 : 0, false, !tomorrow, false, false);
    shown->ResetPosition();
  }
  e_nextBonusItem->SetActive(tomorrow);
  e_bonusReceiveObj->SetActive(true);
  if (tomorrow) {
    // Today's reward steps aside while tomorrow's grows beside it, then tomorrow's day light blinks.
    co_await platform::Seconds(0.25f);
    // The slide is not awaited. Its 0.5 seconds are over before the 0.85 seconds of growth below,
    // so both have ended when the buttons appear.
    StartTask(Progress(node(), 0.5f, [this](float r) {
      e_todayBonusItem->SetAnchoredPosition({-98 * r, e_todayBonusItem->anchored_position().y});
      e_nextBonusItem->SetAnchoredPosition({98 * r, e_nextBonusItem->anchored_position().y});
    }));
    co_await Progress(node(), 0.85f, [this](float r) {
      // Grows from 1 to 1.4; at r = 0.5 it is 1.2.
      const float scale = 1 + 0.4f * r;
      e_nextBonusItem->SetLocalScale({scale, scale, 1});
    });
    if (shown) StartTask(shown->FadeOutDayLight(0.5f, 3));
  }
  // Until now there was neither a button nor a callback, so a tap during the animation confirms
  // nothing.
  e_okButton->SetActive(true);
  e_screenButton->SetActive(true);
  // The player taps on through the stamp and the day's light: his next tap is for what was there, not for this word.
  platform::Input::CameInFront({e_secretaryPanel, e_screenButton});
  m_callbackNext = [&confirmed] {
    // A second tap before the coroutine resumes makes no further sound.
    if (!confirmed) Sound::PlayDecideSE();
    confirmed = true;
  };
  co_await platform::Until([&confirmed] { return confirmed; });
  e_okButton->SetActive(false);
  e_screenButton->SetActive(false);
  // Between two announcements the back key and the OK button find no handler and do nothing.
  m_callbackNext = nullptr;
  e_bonusReceiveObj->SetActive(false);
  // Puts both slots back where the next announcement expects them, as the slide leaves them 98 to
  // either side.
  e_todayBonusItem->SetAnchoredPosition({0, e_todayBonusItem->anchored_position().y});
  e_nextBonusItem->SetAnchoredPosition({0, e_nextBonusItem->anchored_position().y});
  e_nextBonusItem->SetLocalScale(Vec3(1));
}

void SpecialBonusDialog::Enter() {
  Dialog::Enter();
  // OnStep makes the same check; the guard in setResult makes the repeated call harmless.
  if (m_isForceClose) close();
}

void SpecialBonusDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 place = node()->local_position();
  // Centres the dialog and leaves its depth alone.
  node()->SetLocalPosition({0, 0, place.z});
}

void SpecialBonusDialog::OnStep() {
  if (m_isForceClose) return close();
  OnBackKey([this] { OnClickButtonClose(); });
  UpdateScrollArrows();
  // Set on each step from m_state, so Present has to change nothing but the state.
  e_closeButton->SetActive(m_state == STATE::IDLE);
}

void SpecialBonusDialog::OnClickButtonClose() {
  if (m_state == STATE::RECEIVE_BONUS) {
    // Calls a copy, so that m_callbackNext may be cleared or replaced while the handler runs.
    // During the animations there is no handler and the key is swallowed.
    if (const auto next = m_callbackNext) next();
    return;
  }
  if (m_result != Result::NONE) return;
  Sound::PlayCancelSE();
  setResult(Result::CLOSE);
}

void SpecialBonusDialog::OnClickButtonOk() {
  if (const auto next = m_callbackNext) next();
}

void SpecialBonusDialog::OnClickButtonFeatureBonusItem() {
  // Empty until ShowFeature has found a reward, so a click before that does nothing.
  if (!m_featureItem || !KeloUtility::IsValidAwardItem(*m_featureItem)) return;
  auto caption = std::make_shared<AwardSubInfo>();
  caption->m_InfoText = Utility::StringFormat(Text("MSG_LOGBO_T_REWARD_NOT_DONE"), m_daysLeftFeatureBonus);
  caption->m_Cnt = m_featureItem->cnt;
  // The decide sound is played here for an item but not for a footballer. Other types open
  // nothing.
  if (isFootballerAward(*m_featureItem)) return DaySpecialBonusItem::ShowReward(*m_featureItem, caption);
  if (!IsTargetType(*m_featureItem, "TARGET_TYPE_ITEM")) return;
  Sound::PlayDecideSE();
  DaySpecialBonusItem::ShowReward(*m_featureItem, caption);
}

// The forced way out: it reports NONE, where the player's own closing reports CLOSE.
void SpecialBonusDialog::close() { setResult(Result::NONE); }

void SpecialBonusDialog::setResult(Result result) {
  // The first result stands, and Finish is called once even if a forced close and the player's tap
  // meet.
  if (std::exchange(m_finished, true)) return;
  m_result = result;
  Finish(static_cast<int>(result));
}

}  // namespace Login

Ref<Node> DialogManager::CallSpecialBonusDialog(const LoginBonusSpecial& bonus, Dialog::Callback callback) {
  const Ref<Login::SpecialBonusDialog> dialog =
      CreateDialog<Login::SpecialBonusDialog>(CallType::SpecialBonus, "Common/Dialog/SpecialBonusDialog");
  // If Init breaks off, the dialog is still started below, with m_isForceClose set. It then closes
  // itself through the usual path.
  platform::Guard("a special login bonus", [&] { dialog->Init(bonus); });
  return StartDialog(CallType::SpecialBonus, dialog, std::move(callback));
}
