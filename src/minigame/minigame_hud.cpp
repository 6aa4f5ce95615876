/*
 * Shows a mini-game's score, total, lives, clock, combo, buttons, flick hints and effects, and
 * holds the counts behind them. Header is the front for the first four: it passes points to the
 * score and the total, which count up by a tween, and each step of the score's count also moves a
 * gauge whose reached dial becomes the award. Header::Init chooses whether lives or the clock end
 * the game, and Header::Reset clears a round but keeps the total unless the day has changed. The
 * buttons run apart from this and hold back changes until a press has played out.
 */
#include "minigame/minigame_hud.h"

#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/base/easing.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/animator.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/remaining_time.h"

namespace MiniGame {

REGISTER_COMPONENT(MiniGame::Point);
REGISTER_COMPONENT(MiniGame::PointWithFormat);
REGISTER_COMPONENT(MiniGame::Gauge);
REGISTER_COMPONENT(MiniGame::ScorePoint);
REGISTER_COMPONENT(MiniGame::GradePoint);
REGISTER_COMPONENT(MiniGame::Life);
REGISTER_COMPONENT(MiniGame::Timer);
REGISTER_COMPONENT(MiniGame::Combo);
REGISTER_COMPONENT(MiniGame::Header);
REGISTER_COMPONENT(MiniGame::ButtonController);
REGISTER_COMPONENT(MiniGame::ButtonManager);
REGISTER_COMPONENT(MiniGame::FlickNotice);

namespace {

std::string Formatted(const std::string& format, const std::string& number) {
  return format.empty() ? number : Utility::StringFormat(format, number);
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// Point

void Point::OnStart() { SetPoint(m_point); }

void Point::SetText(const std::string& text) {
  if (ePointText) ePointText->SetText(text);
}

void Point::UpdateHandler(float value) {
  m_showPoint = static_cast<int>(value);
  // The value is cut to a whole number, so 99.9 on the way to 100 still shows 99 and the count is
  // not yet over. An older count that ends below a raised target does not set the flag either.
  SetPoint(m_showPoint);
  if (m_showPoint == m_point) m_animEnd = true;
}

// A count already under way goes on from its target, not from what is on screen.
void Point::AddPoint(int add) {
  const int from = m_point;
  // The target moves at once and only the shown figure lags: with 60 on screen on the way to 100,
  // adding 50 counts from 100 to 150.
  m_point += add;
  m_animEnd = false;
  const int target = m_point;
  platform::Tween::Value(node(), static_cast<float>(from), static_cast<float>(target),
                         {.seconds = eTime, .ease = platform::Ease::OutQuad}, Bind([this, target](float value) {
                           UpdateHandler(value >= static_cast<float>(target) ? static_cast<float>(target) : value);
                         }));
  // With nothing to add there is no distance to count, so the handler runs here at once and
  // m_animEnd does not depend on a tween from a value to itself.
  if (add == 0) UpdateHandler(static_cast<float>(target));
}

void Point::Init(int point) {
  m_point = m_showPoint = point;
  m_animEnd = true;
  SetPoint(point);
}

void Point::Reset() {
  // A tween left running would write its old figures over the zero.
  platform::Tween::StopAll(node());
  Init(0);
}

// PointWithFormat

void PointWithFormat::InitFormat(const std::string& key) {
  if (!key.empty()) eFormat = key;
  if (!eFormat.empty()) m_format = TextDataManager::Change(eFormat);
}

void PointWithFormat::SetText(const std::string& text) {
  // Text may be set before InitFormat was called, for instance from OnStart, so the format is
  // looked up here on first need.
  if (m_format.empty() && !eFormat.empty()) m_format = TextDataManager::Change(eFormat);
  Point::SetText(Formatted(m_format, text));
}

// Gauge

// The frame is the gauge's own rectangle, once the layout has given it one.
void Gauge::Measure() {
  m_dialCount = static_cast<int>(eDialList.size());
  // The dial count is read on every call, but the frame only once, at the first call that finds a
  // width; until then each call tries again.
  if (m_measured || node()->size().x <= 0) return;
  m_frameWidth = node()->size().x;
  m_frameHeight = node()->size().y;
  m_measured = true;
}

// On its first frame each marker goes to its dial's place along the gauge.
void Gauge::OnStart() {
  Measure();
  for (const DialImage& dial : eDialList) PlaceMarker(dial);
  Reset();
}

void Gauge::PlaceMarker(const DialImage& dial) const {
  // At a width of 400, a dial at 0.25 puts its marker at x = 100.
  if (dial.eDialImage) dial.eDialImage->SetLocalPosition({m_frameWidth * dial.eDial, 0, 0});
}

void Gauge::SetDial(size_t index, float fraction) {
  if (index >= eDialList.size()) return;
  eDialList[index].eDial = std::clamp(fraction, 0.f, 1.f);
  Measure();
  // Before the frame is known only the fraction is stored, and OnStart places the marker from it.
  if (m_measured) PlaceMarker(eDialList[index]);
}

void Gauge::ShowDialPicture(int dial) {
  if (!eGaugeImage || dial < 0 || dial >= m_dialCount) return;
  const std::string& name = eDialList[size_t(dial)].eTexName;
  if (name.empty()) return;
  // A sprite that fails to load leaves the former picture in place.
  if (auto sprite = platform::Sprite::Load(eResourcePath + name)) eGaugeImage->sprite = std::move(sprite);
}

// One call passes one dial at most.
void Gauge::SetVal(float value) {
  Measure();
  if (!eGaugeImage) return;
  value = std::clamp(value, 0.f, 1.f);
  eGaugeImage->node()->SetSize({m_frameWidth * value, m_frameHeight});
  // With dials at 0, 0.4 and 0.8, a first call with 0.9 reaches state 1 and the next call state 2,
  // so a jump needs further calls to catch up. A falling value narrows the bar but never lowers
  // the state; Reset does that.
  if (m_currentState + 1 < m_dialCount && value >= eDialList[size_t(m_currentState) + 1].eDial) {
    ++m_currentState;
    ShowDialPicture(m_currentState);
  }
}

void Gauge::Reset() {
  Measure();
  // Dial 0 counts as reached from the start: SetVal tests from dial 1 on.
  m_currentState = 0;
  ShowDialPicture(0);
  if (eGaugeImage) eGaugeImage->node()->SetSize({0, m_frameHeight});
}

// ScorePoint

void ScorePoint::InitScore(int point, const std::string& key) {
  if (!key.empty()) eFormat = key;
  InitFormat();
  // Init comes last because it draws the number, which needs the format chosen above.
  Init(point);
}

void ScorePoint::UpdateHandler(float value) {
  // The base goes first, since it sets the m_showPoint used below; the gauge so follows the figure
  // on screen, not the target.
  PointWithFormat::UpdateHandler(value);
  // A maximum of zero or less gives a full gauge instead of a division by zero, and points past
  // the maximum stay at full.
  m_gaugeVal =
      eMaxPoint > 0 ? std::clamp(static_cast<float>(m_showPoint) / static_cast<float>(eMaxPoint), 0.f, 1.f) : 1.f;
  if (eGauge) eGauge->SetVal(m_gaugeVal);
}

void ScorePoint::Reset() {
  // The base stops the tween before the gauge is emptied, so that no late step fills it again.
  PointWithFormat::Reset();
  m_gaugeVal = 0;
  if (eGauge) eGauge->Reset();
}

void ScorePoint::MarkAwards(int first, int second) {
  // The awards must be positive and rising; otherwise the maximum and the dials stay as they were.
  if (first <= 0 || second <= first) return;
  // The full gauge is five quarters of the second award, rounded up: awards of 50 and 100 give
  // 125, with the dials at 0.4 and 0.8, and a second award of 101 gives 127.
  eMaxPoint = (second * 5 + 3) / 4;
  if (!eGauge) return;
  eGauge->SetDial(1, static_cast<float>(first) / static_cast<float>(eMaxPoint));
  eGauge->SetDial(2, static_cast<float>(second) / static_cast<float>(eMaxPoint));
}

// The gauge trails the count, so the award is final only once the score's tween has ended.
int ScorePoint::Achieve() const { return eGauge ? std::clamp(eGauge->AchieveState(), 0, 2) : 0; }

// GradePoint

void GradePoint::SetPoint(int point) {
  if (eText) eText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MINIGAME_T_GETPOINT"), point));
}

// Life

void Life::SetLife(int n) {
  const int capacity = Capacity();
  // m_currentLife is the index of the last life held, not a count. With a capacity of five, n = 3
  // lights icons 0 to 3, while 0, a negative number or anything from 5 up lights all five. A
  // capacity of 0 gives -1, which is game over when no timer is used.
  m_currentLife = n > 0 && n < capacity ? n : capacity - 1;
  for (int index = 0; index < capacity; ++index) {
    Show(eLifeObject[size_t(index)], index <= m_currentLife);
    if (size_t(index) < eBaseObject.size()) Show(eBaseObject[size_t(index)], index <= m_currentLife);
  }
}

void Life::AddLife(int add) {
  if (m_timerFlag) return;
  // Only the icon at the old index goes dark, which fits a step of -1: from 2, icon 2 is hidden
  // and index 1 is left; from 0, the index becomes -1 and IsGameOver holds. The base object under
  // the icon stays lit.
  if (m_currentLife >= 0 && m_currentLife < Capacity()) Show(eLifeObject[size_t(m_currentLife)], false);
  m_currentLife += add;
}

bool Life::IsGameOver() const { return m_timerFlag ? m_timer <= 0 : m_currentLife < 0; }

void Life::Init(bool timer, float time) {
  m_timerFlag = timer;
  m_timer = time;
}

// Timer

void Timer::Init(float time) { m_timer = m_time = time; }

void Timer::Reset() {
  // The clock is refilled but also stopped, so it must be started again for the next round.
  m_measure = false;
  m_timer = m_time;
}

void Timer::OnStep() {
  if (m_measure && m_timer > 0) m_timer = std::max(m_timer - platform::Time::Delta(), 0.f);
  const Color color = m_timer < eRedZone ? Color::Named("danger") : Color::White();
  // Rounding up keeps the display above zero until the time is really up: 0.001 s shows as 1
  // hundredth. A rest of 12.5 s gives 1250, from which eMinuteText shows 12 whole seconds and
  // eSecondText 50 hundredths.
  const int hundredths = platform::CeilToInt(m_timer * 100);
  if (eCoron) eCoron->color = color;
  if (eMinuteText) {
    eMinuteText->color = color;
    eMinuteText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MINIGAME_T_TIMENUM"), hundredths / 100));
  }
  if (eSecondText) {
    eSecondText->color = color;
    eSecondText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_MINIGAME_T_TIMENUM_SECOND"), hundredths % 100));
  }
}

// Combo

void Combo::Init(int count) {
  m_combo_count = count;
  if (eComboText) eComboText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MINIGAME_T_COMBONUM"), count));
}

// The count itself is not capped; the screen shows at most 99.
void Combo::Add(int count) {
  m_combo_count += count;
  if (eComboText) eComboText->SetText(std::to_string(std::min(m_combo_count, 99)));
}

void Combo::OnStep() {
  // Visibility is settled here on each step, so Init and Add need only keep the count; comparing
  // first avoids switching a node that is already right.
  const bool shown = m_combo_count >= 2;
  if (eComboText && eComboText->node()->active() != shown) eComboText->node()->SetActive(shown);
  if (eComboImage && eComboImage->active() != shown) eComboImage->SetActive(shown);
}

// Header

void Header::Init(int init_total, bool timerRole, float time, bool useTotal, bool useLife) {
  m_useLife = useLife;
  if (eScore) eScore->InitScore(0, "MSG_MINIGAME_T_SCORENUM");
  if (eTotal) {
    eTotal->node()->SetActive(useTotal);
    if (useTotal) eTotal->InitScore(init_total, "MSG_MINIGAME_T_TOTALSCORENUM");
  }
  if (e_ItemRemainingTime) {
    // Hidden first, so that the boost appears only when the total is not used and ShowBoost finds
    // one running.
    e_ItemRemainingTime->node()->SetActive(false);
    if (!useTotal) ShowBoost();
  }
  if (eLife) {
    eLife->node()->SetActive(useLife);
    eLife->Init(timerRole, time);
  }
  if (eTimer) {
    eTimer->node()->SetActive(timerRole);
    eTimer->Init(time);
  }
  ResetGradePoint();
}

// The club's experience boost first, then the union's point boost, while it lasts.
void Header::ShowBoost() {
  const auto user = GameStateManager::mUserData.mValue();
  if (!user) return;
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC);
  // A boost runs when it has an item and an end time that can be read and lies after now; an
  // unreadable time ends the test before `end` is compared.
  const auto running = [&now](int item_id, const std::string& end_at) {
    platform::DateTime end;
    return item_id > 0 && platform::DateTime::TryParse(end_at, end) && end > now;
  };
  // The pointer leads into the user's own strings, so it is good only while `user` is held.
  const std::string* end = running(user->club_exp_item_id, user->club_exp_up_time)         ? &user->club_exp_up_time
                           : running(user->guild_point_item_id, user->guild_point_up_time) ? &user->guild_point_up_time
                                                                                           : nullptr;
  if (!end) return;
  e_ItemRemainingTime->node()->SetActive(true);
  e_ItemRemainingTime->SetRemainingTime(GameStateManager::UTC, *end);
}

void Header::AddScorePoint(int point, float multi) {
  // m_score sums the plain points, while the counters get the campaign's: 15 points at a rate of
  // 1.5 add 15 here and 22 on screen.
  m_score += point;
  const int shown = MiniGameRules::ShownPoints(point, multi);
  // A counter that is not visible is skipped, and these points are then missing from its figure.
  if (eScore && eScore->node()->IsActiveInTree()) eScore->AddPoint(shown);
  if (eTotal && eTotal->node()->IsActiveInTree()) eTotal->AddPoint(shown);
}

void Header::StartGradePoint(int point, float multi) {
  if (!ePoint) return;
  ePoint->SetPoint(MiniGameRules::ShownPoints(point, multi));
  ePoint->node()->SetActive(true);
}

void Header::ResetGradePoint() {
  if (ePoint) ePoint->node()->SetActive(false);
}

bool Header::IsGameOver() const {
  // Missing parts count in opposite ways: without a life display the game never ends by lives, but
  // without a timer the time is up at once.
  if (m_useLife) return eLife && eLife->IsGameOver();
  return IsTimeUp();
}

void Header::AddLife(int add) {
  if (eLife) eLife->AddLife(add);
}

void Header::SetLife(int n) {
  if (eLife) eLife->SetLife(n);
}

bool Header::IsTimeUp() const { return !eTimer || eTimer->IsTimeUp(); }

void Header::TimerStart() {
  if (eTimer) eTimer->MeasureStart();
}

void Header::TimerStop() {
  if (eTimer) eTimer->MeasureStop();
}

void Header::Reset(bool day_change) {
  m_score = 0;
  if (eTimer) eTimer->Reset();
  // 0 refills all the lives, as SetLife takes it for no valid index.
  SetLife(0);
  if (eScore) eScore->Reset();
  if (eTotal && day_change) eTotal->Reset();
}

// This is the counter's figure, with the campaign rate in it, not the plain sum in m_score.
int Header::Score() const { return eScore ? eScore->Target() : 0; }

int Header::Total() const { return eTotal ? eTotal->Target() : 0; }

MiniGameDefine::GRADE Header::Achive() const {
  // The gauge's 0, 1 and 2 become MISS, GOOD and GREAT; EXELLENT does not come from here.
  return static_cast<MiniGameDefine::GRADE>(eScore ? eScore->Achieve() : 0);
}

// ButtonController

void ButtonController::SetEnableBtn(bool enable, bool wait) {
  // A hidden button has no press to play out on screen, so it changes at once even when asked to
  // wait.
  if (!wait || !node()->IsActiveInTree()) return Enable(enable);
  // Presses are refused from now on, although the button keeps its enabled look until the
  // animation has ended.
  if (!enable) m_isReserveDisableBtn = true;
  StartTask(WaitThenEnable(enable));
}

platform::Task ButtonController::WaitThenEnable(bool enable) {
  co_await platform::Until([this] { return IsFinish(); });
  Enable(enable);
  m_isReserveDisableBtn = false;
}

// A button that takes no press looks switched off, as the theme draws a control that cannot be tapped.
void ButtonController::Enable(bool enable) {
  m_enabled = enable;
  if (const auto control = node()->Get<platform::Control>()) control->SetInteractable(enable);
}

// With no animation of its own, a button is free at once.
bool ButtonController::IsFinish() const {
  const auto controls = node()->GetAllInChildren<AnimationControler>();
  // One finished animation is enough to free the button, even when it has several.
  return controls.empty() || std::ranges::any_of(controls, [](const auto& control) { return control->m_IsFinish; });
}

void ButtonController::OnPress() {
  if (!m_enabled || m_isReserveDisableBtn) return;
  // The flags are cleared before the callback runs, so that a callback which disables or changes
  // the button finds the press unfinished and waits for it.
  for (const auto& control : node()->GetAllInChildren<AnimationControler>()) control->m_IsFinish = false;
  if (const auto animator = node()->Get<platform::Animator>()) animator->SetTrigger("Press");
  Sound::Play(Sound::SE::ID_001);
  if (m_callback) m_callback();
}

// ButtonManager

Ref<ButtonController> ButtonManager::Of(Type type) const {
  const auto index = static_cast<size_t>(type);
  // ALL stands for no button; it gives null, as does a type past the end of the list.
  return type != Type::ALL && index < eBtn.size() ? eBtn[index] : nullptr;
}

void ButtonManager::SetBtnListener(Type type, OnClickCallback callback) {
  if (const auto button = Of(type)) button->SetBtnListener(std::move(callback));
}

void ButtonManager::ResetListener(Type type) {
  if (const auto button = Of(type)) button->ResetListener();
}

void ButtonManager::SetEnableBtn(Type type, bool enable) {
  if (const auto button = Of(type)) button->SetEnableBtn(enable, true);
}

// The shown button changes only once its press has played out.
void ButtonManager::ChangeShowBtn(Type type) {
  // The coming button is enabled without a wait, even while another one is still shown.
  if (const auto button = Of(type)) button->SetEnableBtn(true, false);
  const auto shown = Of(m_type);
  if (shown && shown->node()->active() && !shown->IsFinish()) {
    // A further request during the wait replaces this one, so the last type asked for wins.
    m_requestType = type;
    StartTask(ShowWhenFree());
    return;
  }
  m_type = type;
  for (size_t index = 0; index < eBtn.size(); ++index) Show(eBtn[index]->node(), Of(type) == eBtn[index]);
}

platform::Task ButtonManager::ShowWhenFree() {
  co_await platform::Until([this] {
    const auto shown = Of(m_type);
    return !shown || shown->IsFinish();
  });
  // The request is emptied as it is taken: if several of these tasks were waiting, the first one
  // to wake serves it and the others find ALL and do nothing.
  if (m_requestType != Type::ALL) ChangeShowBtn(std::exchange(m_requestType, Type::ALL));
}

void ButtonManager::AllNonVisible() {
  // m_type keeps its value, but ChangeShowBtn sees that the button is hidden and does not wait for
  // it.
  for (const auto& button : eBtn) Show(button->node(), false);
}

void ButtonManager::ChangeBtnText(MiniGameDefine::GAMES game) {
  using enum MiniGameDefine::GAMES;
  const auto write = [&](Type type, const char* key) {
    // A label that the layout lacks is skipped.
    if (const auto index = size_t(type); index < eBtnText.size() && eBtnText[index])
      eBtnText[index]->SetText(TextDataManager::Change(key));
  };
  switch (game) {
    case JUST_MEET:
      write(Type::PASS, "MSG_MINIGAME_B_PASS");
      write(Type::SHOOT, "MSG_MINIGAME_B_KICK");
      break;
    case HARD_CHASER:
      write(Type::SHOOT, "MSG_MINIGAME_B_KICK_DEFENSE");
      break;
    case FREE_KICK:
      write(Type::SHOOT, "MSG_MINIGAME_B_KICK_FREEKICK");
      break;
    case LONG_FEED:
      write(Type::SHOOT, "MSG_MINIGAME_B_KICK_LONG");
      break;
    // The other games keep the labels they have.
    default:
      break;
  }
}

// FlickNotice

void FlickNotice::OnStart() { FlickHandDisable(); }

void FlickNotice::Fire(const Ref<Node>& target, std::string_view trigger) {
  if (!target) return;
  const bool shown = trigger == "In" || trigger == "Normal";
  if (const auto animator = target->Get<platform::Animator>(); animator && animator->HasState(trigger)) {
    // The node is switched on before Play, so that a hidden one can run the state. After "Disable"
    // it is hidden again, while other closing triggers leave it on so that their motion can be
    // seen.
    target->SetActive(true);
    animator->Play(trigger);
    if (!shown && trigger == "Disable") target->SetActive(false);
    return;
  }
  // Without such a state there is nothing to play, so "In" and "Normal" show the node and all
  // other triggers hide it.
  target->SetActive(shown);
}

void FlickNotice::FlickBarIn() {
  Fire(eFlickBar, "In");
  if (eFlickBarText) eFlickBarText->SetText(TextDataManager::Change("MSG_FRKICK_T_TELOP01"));
}

void FlickNotice::Reset() {
  FlickHandDisable();
  FlickBarDisable();
}

}  // namespace MiniGame

// ItemRemainingTime

REGISTER_COMPONENT(ItemRemainingTime);

void ItemRemainingTime::SetRemainingTime(int time_zone_type, const std::string& end_at) {
  // The counter is added on the first call and reused afterwards; until then OnStep has nothing to
  // show.
  if (!m_RemainingTime) m_RemainingTime = node()->Add<RemainingTime>();
  m_RemainingTime->SetType(RemainingTime::RemainingType::DETAIL_DAY_2, RemainingTime::WarningType::MINUTE_3);
  m_RemainingTime->SetTime(time_zone_type, end_at);
}

void ItemRemainingTime::OnStep() {
  if (!m_RemainingTime) return;
  const platform::TimeSpan left = m_RemainingTime->GetRemainingTime();
  // Whole days are folded into the hours, so 2 days and 5 hours show as 53; parts below zero,
  // after the end, count as 0.
  const int hours = std::max(left.Days(), 0) * 24 + std::max(left.Hours(), 0);
  const auto two_digits = [](int number) {
    number = std::max(number, 0);
    return (number < 10 ? "0" : "") + std::to_string(number);
  };
  if (e_HourNumber) e_HourNumber->SetText(std::to_string(hours));
  if (e_MinuteNumber) e_MinuteNumber->SetText(two_digits(left.Minutes()));
  if (e_SecondNumber) e_SecondNumber->SetText(two_digits(left.Seconds()));
  const Color warning = m_RemainingTime->WARNING_TEXT_COLOR;
  // The hour number's colour serves as the mark that the warning was already applied, so the
  // numbers and colons are coloured once. Without an hour number they keep their colour.
  if (!e_HourNumber || e_HourNumber->color == warning ||
      !m_RemainingTime->IsWarning(RemainingTime::WarningType::MINUTE_3))
    return;
  for (const Ref<platform::Text>& number : {e_HourNumber, e_MinuteNumber, e_SecondNumber}) {
    if (number) number->color = warning;
  }
  for (const Ref<platform::Graphic>& colon : e_Colon) {
    if (colon) colon->color = warning;
  }
}

REGISTER_COMPONENT(GradeEffectManage);
REGISTER_COMPONENT(GoalEffectManage);
REGISTER_COMPONENT(LongFeedGauge);
REGISTER_COMPONENT(LongFeedTarget);

// GradeEffectManage

void GradeEffectManage::StartEffect(MiniGameDefine::GRADE grade) {
  // Kept before the checks, so that ResetEffect with ALL refers to the last grade asked for, even
  // one that had nothing to show.
  m_grade = grade;
  const auto index = static_cast<size_t>(grade);
  if (grade < MiniGameDefine::GRADE::MISS || index >= eGrade.size() || !eGrade[index]) return;
  eGrade[index]->SetActive(true);
  if (index < eGradeSE.size()) Sound::Play(eGradeSE[index]);
  // EXELLENT shares the "Great" state; an effect without an animator or that state is still shown
  // and heard.
  static constexpr std::array<std::string_view, 4> kAnimTrigger = {"Miss", "Good", "Great", "Great"};
  if (const auto animator = eGrade[index]->Get<platform::Animator>();
      animator && animator->HasState(kAnimTrigger[index]))
    animator->Play(kAnimTrigger[index]);
}

void GradeEffectManage::ResetEffect(MiniGameDefine::GRADE grade) {
  if (grade == MiniGameDefine::GRADE::ALL) grade = m_grade;
  const auto index = static_cast<size_t>(grade);
  if (grade >= MiniGameDefine::GRADE::MISS && index < eGrade.size() && eGrade[index]) eGrade[index]->SetActive(false);
}

void GradeEffectManage::Reset() {
  for (const auto& grade : eGrade) {
    if (grade) grade->SetActive(false);
  }
}

// GoalEffectManage

void GoalEffectManage::StartEffect() {
  if (eEffect) eEffect->SetActive(true);
  // The sound plays even when there is no effect node.
  Sound::Play(eEffectSE);
}

void GoalEffectManage::ResetEffect() {
  if (eEffect) eEffect->SetActive(false);
}
