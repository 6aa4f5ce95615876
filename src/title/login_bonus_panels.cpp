/*
 * Fills the log-in bonus panels by cloning patterns: a panel copies its BonusItem pattern for each
 * reward, and NormalBonus copies a DailyBonus pattern that in turn copies items. The rewards come
 * from the static LoginBonusScene::mLoginBonusAll, and a missing part of it leaves the panel as it
 * was. BonusItem then runs by itself, showing its stamp at once or after a delay. The immediate
 * flag is handed down through the Init calls to skip that delay.
 */
#include "title/login_bonus_panels.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"
#include "title/login_bonus_scene.h"
#include "ui/controls/league_item_frame.h"

namespace Login {

REGISTER_COMPONENT(BonusItem);
REGISTER_COMPONENT(ComebackBonus);
REGISTER_COMPONENT(ContinuesBonus);
REGISTER_COMPONENT(DailyBonus);
REGISTER_COMPONENT(NormalBonus);

namespace {

constexpr std::array LOGBO_DAYS = {"MSG_LOGBO_DAY_1", "MSG_LOGBO_DAY_2", "MSG_LOGBO_DAY_3", "MSG_LOGBO_DAY_4",
                                   "MSG_LOGBO_DAY_5"};

template <class T>
Ref<T> AddCopy(const Ref<Node>& pattern, const Ref<Node>& parent) {
  const Ref<Node> copy = pattern->Clone(parent);
  copy->SetActive(true);
  return copy->Get<T>();
}

}  // namespace

void BonusItem::Init(const LoginItem& reward, bool visible, bool anime, bool immediate) {
  m_visible = visible;
  m_anime = anime;
  eFrame->SetData(reward.target_type, reward.target_value, reward.cnt);
  eAnimator->SetActive(false);
  // Only an animated stamp waits, and immediate cancels the wait. With the default of 1 and steps
  // of 0.4 the rest runs 0.6, 0.2, -0.2, and OnStep shows the stamp on the third.
  m_delay_time = anime && !immediate ? eDelayTime : 0;
  if (m_delay_time <= 0) ShowStamp();
}

Ref<platform::RawImage> BonusItem::Picture() const { return eFrame ? eFrame->eItemImage : nullptr; }

void BonusItem::OnStep() {
  if (m_delay_time <= 0) return;
  m_delay_time -= platform::Time::RealDelta();
  if (m_delay_time <= 0) ShowStamp();
}

void BonusItem::ShowStamp() {
  eAnimator->Get<platform::Animator>()->SetEnabled(m_anime);
  eAnimator->SetActive(m_visible);
}

void BonusRows::Fill(const std::vector<LoginItem>& items, bool immediate) {
  Clear();
  const int count = static_cast<int>(items.size());
  // Fewer items than the threshold go in one row; from there on they are split evenly, the first
  // row taking the odd one. With a threshold of 5, 4 items give one row, 5 give 3 and 2, and 9
  // give 5 and 4.
  const int per_row =
      count < eNextLineThreshold ? eNextLineThreshold : std::min(eNextLineThreshold, (count + 1) / LAYOUT_NUM);
  // Items beyond the last row are left out: with two rows of 5 an eleventh is not shown.
  for (int i = 0; i < count && i < per_row * std::ssize(eSubLayout); ++i) {
    const Ref<Node>& row = eSubLayout[i / per_row];
    row->SetActive(true);
    AddCopy<BonusItem>(eBonusItem, row)->Init(items[i], true, true, immediate);
  }
}

void BonusRows::Clear() {
  for (const Ref<Node>& row : eSubLayout) {
    row->DestroyChildren();
    row->SetActive(false);
  }
}

Ref<platform::RawImage> BonusRows::RewardPicture() const {
  // Reads the pattern, not a copy, so it answers before Fill has run.
  const Ref<BonusItem> item = eBonusItem ? eBonusItem->Get<BonusItem>() : nullptr;
  return item ? item->Picture() : nullptr;
}

void ComebackBonus::Init(bool immediate) {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  if (all && all->mComeback) Fill(Rewards(), immediate);
}

std::vector<LoginItem> ComebackBonus::Rewards() {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  return all && all->mComeback ? all->mComeback->login_comeback_items : std::vector<LoginItem>{};
}

void ContinuesBonus::Init(int index, bool immediate) {
  const LoginBonusContinue* bonus = Bonus(index);
  if (!bonus) return;
  Fill(bonus->login_continue_items, immediate);
  eContinuesText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_LOGBO_T_CONTINUATION_DAYS"),
                                                std::to_string(bonus->continue_day)));
}

// The pointer leads into mLoginBonusAll, so it must not be kept past a change of that record.
const LoginBonusContinue* ContinuesBonus::Bonus(int index) {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  if (!all || !all->mContinue || index < 0 || index >= std::ssize(all->mContinue->login_continues)) return nullptr;
  return &all->mContinue->login_continues[index];
}

void DailyBonus::Init(const LoginBonusDaily& day, int number, bool today, bool visible, bool anime, bool immediate) {
  // number counts from 1. Past the fifth label the text stays as the pattern has it.
  if (number <= std::ssize(LOGBO_DAYS)) eDayText->SetText(TextDataManager::Change(LOGBO_DAYS.at(number - 1)));
  if (today) eDayText->color = eTodayColor;
  eTodayMark->SetActive(today);
  for (const LoginItem& item : day.login_bonus_items | std::views::take(eBonusItemCount)) {
    AddCopy<BonusItem>(eBonusItem, eLayout)->Init(item, visible, anime, immediate);
  }
}

Ref<platform::RawImage> DailyBonus::RewardPicture() const {
  const Ref<BonusItem> item = eBonusItem ? eBonusItem->Get<BonusItem>() : nullptr;
  return item ? item->Picture() : nullptr;
}

Ref<platform::RawImage> NormalBonus::RewardPicture() const {
  const Ref<DailyBonus> day = eDailyBonus ? eDailyBonus->Get<DailyBonus>() : nullptr;
  return day ? day->RewardPicture() : nullptr;
}

void NormalBonus::Init(bool immediate) {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  if (!all || !all->mNormal) return;
  const int reached = all->mNormal->get_login_bonus_day;
  int number = 0;
  for (const LoginBonusDaily& day : Days()) {
    const bool today = day.login_day == reached;
    // With day 3 reached, days 1 and 2 carry their stamps at once, day 3 gets the animated one and
    // later days have none.
    AddCopy<DailyBonus>(eDailyBonus, eLayout)->Init(day, ++number, today, day.login_day <= reached, today, immediate);
  }
}

std::vector<LoginBonusDaily> NormalBonus::Days() {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  return all && all->mNormal ? all->mNormal->login_bonus_five_days : std::vector<LoginBonusDaily>{};
}

// Init only appends, so this must run before a second Init or the days appear twice.
void NormalBonus::Clear() { eLayout->DestroyChildren(); }

}  // namespace Login
