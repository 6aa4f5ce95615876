/*
 * Exercises small interface controls one at a time: countdowns, score effects, tickers, locks,
 * fitters, badges and backgrounds. Most tests build a piece of layout with Show, fetch components
 * by node name, change them, let the driver step or wait so that their work per frame is done, and
 * then read back texts, tints and places. The fixture loads the sample tables before each test,
 * and the tests of running campaigns put their own schedule in place before they build the ticker.
 * The easing functions need no scene and are called directly.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/campaign_tables.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/tables.h"
#include "tests/support/ui_test.h"
#include "tools/harness/content.h"
#include "ui/controls/alpha_animation_helper.h"
#include "ui/controls/background_sprite_changer.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/easing_utility.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/controls/score_change_effect.h"
#include "ui/controls/text_widgets.h"

namespace {

using platform::Text;
using platform::TimeSpan;
using Type = RemainingTime::RemainingType;

class Widgets : public UiTest {
 protected:
  Widgets() { harness::LoadSampleTables(); }
  // The test of the fitters leaves the screen at another size, while places such as {667, 375},
  // the middle of the screen, hold for 1334 by 750.
  ~Widgets() override { driver.Resize(1334, 750); }
};

// Its owner steps a notice ticker.
class NoticeOwner : public platform::Component {
 public:
  void OnStep() override { notice.Update(); }
  CompulsoryNoticesTelopManager notice;
};

TEST_F(Widgets, TimeLeftReadsInTheUnitOfItsFormat) {
  // Three numbers in a span are hours, minutes and seconds, and four begin with days. Where days
  // are counted, the one under way counts too: 48 hours read "3 days" and 24 hours "2 days". One
  // second under 48 hours turns DETAIL_DAY_2 back into a clock, and ALWAYS lets its hours run past
  // 24. DETAIL_MINUTE gives an empty text for 40 days.
  const struct {
    Type type;
    TimeSpan span;
    const char* text;
  } cases[] = {
      {Type::ALWAYS, {50, 0, 7}, "50:00:07"},         {Type::DETAIL_DAY_2, {48, 0, 0}, "3 days"},
      {Type::DETAIL_DAY_2, {47, 59, 59}, "47:59:59"}, {Type::ABOUT_TIME, {24, 0, 0}, "2 days"},
      {Type::ABOUT_TIME, {1, 0, 0}, "1 h"},           {Type::ABOUT_TIME, {0, 0, 30}, "0 min"},
      {Type::DETAIL_MINUTE, {40, 0, 0, 0}, ""},       {Type::DETAIL_MINUTE, {10, 0, 0, 0}, "More than 7 days left"},
      {Type::DETAIL_MINUTE, {0, 12, 0}, "12 min"},    {Type::DETAIL_MINUTE, {0, 0, 45}, "0:00:45"},
  };
  for (const auto& each : cases) EXPECT_EQ(RemainingTime::GetString(each.type, each.span), each.text);
}

TEST_F(Widgets, ACountdownWarnsAndReportsItsEnd) {
  Show("<countdown/>");
  const auto countdown = Get<RemainingTime>("Countdown");
  const auto label = Get<Text>("Countdown");
  countdown->SetType(Type::ALWAYS, RemainingTime::WarningType::MINUTE_1);
  countdown->SetTimer(60, true);
  driver.Step();
  EXPECT_EQ(label->text(), "0:01:00");
  EXPECT_NE(label->color, countdown->WARNING_TEXT_COLOR);
  // While the label still reads a full minute the warning is off; it comes on once the time has
  // fallen below that, here two seconds later.
  EXPECT_FALSE(countdown->IsWarning(RemainingTime::WarningType::MINUTE_1));
  driver.Wait(2);
  EXPECT_EQ(label->color, countdown->WARNING_TEXT_COLOR);
  using Warning = RemainingTime::WarningType;
  // With about 58 seconds left, the one-minute threshold and ALWAYS count as warnings, while NONE
  // and NUM do not.
  EXPECT_EQ((std::array{countdown->IsWarning(Warning::MINUTE_1), countdown->IsWarning(Warning::NONE),
                        countdown->IsWarning(Warning::ALWAYS), countdown->IsWarning(Warning::NUM)}),
            (std::array{true, false, true, false}));
  EXPECT_FALSE(countdown->mIsEnd());

  // A date that cannot be read counts as a time already reached: the countdown stands at zero and
  // reports its end instead of throwing.
  countdown->SetTime(GameStateManager::UTC, "no date");
  driver.Step();
  EXPECT_TRUE(countdown->mIsEnd());
  EXPECT_EQ(label->text(), "0:00:00");
  // A time span is shown as it is and does not run down: two seconds later it still reads 0:01:30.
  // It also takes back the end reported before.
  countdown->SetTimeSpan(90);
  driver.Wait(2);
  EXPECT_EQ(label->text(), "0:01:30");
  EXPECT_FALSE(countdown->mIsEnd());
}

TEST_F(Widgets, AScoreEffectEndsOnTheNewValueEvenWhenItIsCutOff) {
  Show(R"(<row name="Row"><score text="120"/></row>)");
  const auto effect = Get<ScoreChangeEffect>("Score");
  // The new value comes first and the old one second. Neither an unchanged value nor a third
  // argument of 2 starts an effect.
  EXPECT_FALSE(effect->EffectStart(120, 120, 0) || effect->EffectStart(150, 120, 2));
  ASSERT_TRUE(effect->EffectStart(150, 120, 0));
  driver.Wait(0.7f);
  EXPECT_EQ(effect->e_Target->text(), "120");
  // While the effect runs, the row stays as wide as the score alone, so nothing beside a score
  // would be pushed aside.
  EXPECT_EQ(Named("Row")->size().x, Named("Score")->size().x);
  driver.Wait(0.3f);
  EXPECT_EQ(effect->e_Target->text(), "150");
  EXPECT_TRUE(effect->IsEffectEnd());

  // Hiding the root cuts the effect off in its course. It must still land on 170 and leave no
  // extra child in the row.
  effect->EffectStart(170, 150, 0);
  root->SetActive(false);
  driver.Step();
  EXPECT_TRUE(effect->IsEffectEnd());
  EXPECT_EQ(effect->e_Target->text(), "170");
  EXPECT_EQ(Named("Row")->ChildCount(), 1);

  // The root is still hidden here, so no effect can start, but the new value must be written at
  // once all the same.
  EXPECT_FALSE(effect->EffectStart(190, 170, 0));
  EXPECT_EQ(effect->e_Target->text(), "190");
}

TEST_F(Widgets, ATruncatedTextIsTheLongestThatFitsOnALine) {
  Show(R"(<text height="30"><TextTruncator/></text>)");
  const auto label = Get<Text>("Text");
  const std::string whole = "Édouard Müller-Lüdenscheidt";
  // The widths are measured with the label itself, one unit wider than the shortened text, so the
  // result does not hang on a font's exact size. "É" takes two bytes in UTF-8, so a cut by bytes
  // could split it.
  for (const auto& [width, shown] : {std::pair{400.f, whole},
                                     {label->WidthOf("Édouard Mü…") + 1, "Édouard Mü…"},
                                     {label->WidthOf("É…") + 1, "É…"}}) {
    label->node()->SetWidth(width);
    // A second text set before the next step must replace the first one entirely.
    Get<TextTruncator>("Text")->SetText("An earlier text");
    Get<TextTruncator>("Text")->SetText(whole);
    driver.Step();
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(label->color.a, 1);
  }
}

TEST_F(Widgets, ANoticeRepeatsKeepsItsPassAndGivesBackWhatItHid) {
  Show(R"(<node name="Title"/><ticker-window/>)");
  CompulsoryNoticesTelopManager& notice = root->Add<NoticeOwner>()->notice;
  notice.e_TelopText = Get<Text>("Text");
  notice.e_MaskTransform = Named("Window");
  notice.e_TextMarginX = 20;
  notice.Init();
  const auto x = [&] { return Named("Text")->anchored_position().x; };
  notice.SetNoticesTelopMessage("Maintenance at noon", Named("Title"), 500, nullptr);
  // The pass starts at the width of 500 plus the margin of 20.
  EXPECT_EQ(x(), 520);
  driver.Wait(5.2f);
  // Setting the same message again must not begin the pass anew: the text would be back at 520,
  // whereas it goes on to 26.
  notice.SetNoticesTelopMessage("Maintenance at noon", Named("Title"), 500, nullptr);
  driver.Wait(0.5f);
  EXPECT_EQ(x(), 26);
  EXPECT_FALSE(Named("Title")->active());
  // Once the text has run through, it comes back to its start without another call.
  EXPECT_TRUE(driver.StepUntil([&] { return x() == 520; }, 4));
  notice.SetNoticesTelopMessage("", Named("Title"), 500, nullptr);
  EXPECT_TRUE(Named("Title")->active());
  EXPECT_FALSE(notice.e_TelopText->enabled());
}

TEST_F(Widgets, ACampaignTickerMayBeEmptyDropsWholeDaysAndSurvivesHiding) {
  Show(R"(<campaign-ticker width="600"/>)");
  const auto ticker = Get<CampaignTelopScroll>("Ticker");
  // Starting with no entries must do no harm, and the entries added afterwards must still be shown
  // by the next start.
  ticker->startTelop(0);
  driver.Wait(1);
  // The time left is 25 hours, and the text shows 1:00:00, as the whole day is dropped from the
  // clock.
  ticker->AddData({"sale", GameStateManager::GetCurrentTime() + TimeSpan(25, 0, 0), true});
  ticker->AddString("cup");
  ticker->startTelop(0);
  // An entry reads as it stands: a guide line is no campaign, so nothing is put before it.
  EXPECT_EQ(ticker->e_TelopText->text(), "sale (1:00:00 left)");
  // There are two entries, so index 2 lies past the last one and must answer false as well.
  EXPECT_FALSE(ticker->IsTimeEnd(0) || ticker->IsTimeEnd(1) || ticker->IsTimeEnd(2));
  driver.Step(5);
  // Hiding and showing the ticker must not stall it: it has to go on to "cup" and come round to
  // "sale" again.
  root->SetActive(false);
  root->SetActive(true);
  driver.WaitFor(Target::Text("cup"), 10);
  driver.WaitFor(Target::Text("sale"), 10);
  // Every pass starts at the background's right edge, and clearing stops the pass under way.
  const Ref<Node> text = ticker->e_TelopText->node();
  const float start = ticker->e_BgRect->size().x;
  EXPECT_TRUE(driver.StepUntil([&] { return text->anchored_position().x == start; }, 20));
  // The steps carry the text away from its start, so that its return on clearing can be seen.
  driver.Step(40);
  ticker->AllClear();
  EXPECT_EQ(text->anchored_position().x, start);
  driver.Wait(3);
  EXPECT_EQ(ticker->e_TelopText->text(), "");
  EXPECT_EQ(text->anchored_position().x, start);
}

// While it is shown, a ticker follows the campaigns of the types it was given: one that ends leaves it and one that
// begins joins it, before the guide line added after them, and the pass starts again at the first entry.
TEST_F(Widgets, ACampaignTickerFollowsTheCampaignsThatEndAndBegin) {
  const platform::DateTime now = GameStateManager::GetCurrentTime();
  const auto at = [now](int seconds) { return now.AddSeconds(seconds).ToString("yyyy-MM-dd HH:mm:ss"); };
  // Offsets are in seconds from now: type 501 runs until 20, type 502 begins at 40, and type 701
  // runs throughout but is not among the types given to the ticker, so it must never be counted.
  SetTable<CampaignSchedulesDataManager>("id,campaign_type,text,time_zone_type,start_at,end_at\n1,501,Double money,0," +
                                         at(-60) + "," + at(20) + "\n2,502,Double experience,0," + at(40) + "," +
                                         at(3600) + "\n3,701,Shop sale,0," + at(-60) + "," + at(3600));
  Show(R"(<campaign-ticker width="600"/>)");
  const auto ticker = Get<CampaignTelopScroll>("Ticker");
  ticker->AllClear();
  ticker->AddType(std::vector<int>{501, 502});
  ticker->AddString("guide");
  ticker->startTelop(0);
  const auto shown = [&] { return ticker->e_TelopText->text(); };
  // The two entries are the running campaign and the guide line.
  EXPECT_EQ(ticker->Count(), 2);
  EXPECT_THAT(shown(), testing::HasSubstr("Double money"));
  // In the campaign's last second it still runs.
  driver.Wait(20.5f);
  EXPECT_EQ(ticker->Count(), 2);
  // Now 21.5 seconds have passed and the first campaign is gone. After the next wait it is 41.5,
  // so the second, begun at 40, stands before the guide line again.
  driver.Wait(1);
  EXPECT_EQ(ticker->Count(), 1);
  EXPECT_EQ(shown(), "guide");
  driver.Wait(20);
  EXPECT_EQ(ticker->Count(), 2);
  EXPECT_THAT(shown(), testing::HasSubstr("Double experience"));
  driver.WaitFor(Target::Text("guide"), 60);
}

// A ticker that has nothing to show, at its opening or once its campaigns have ended, starts when one begins.
TEST_F(Widgets, AnEmptyCampaignTickerStartsWhenACampaignBegins) {
  const platform::DateTime now = GameStateManager::GetCurrentTime();
  const auto at = [now](int seconds) { return now.AddSeconds(seconds).ToString("yyyy-MM-dd HH:mm:ss"); };
  // The first campaign runs from 20 to 40 seconds and the second begins at 60. The checks come at
  // 22, 42 and 62, late enough for the last second in which an ended campaign still runs.
  SetTable<CampaignSchedulesDataManager>("id,campaign_type,text,time_zone_type,start_at,end_at\n1,501,Double money,0," +
                                         at(20) + "," + at(40) + "\n2,501,Double experience,0," + at(60) + "," +
                                         at(3600));
  Show(R"(<campaign-ticker width="600"/>)");
  const auto ticker = Get<CampaignTelopScroll>("Ticker");
  ticker->AllClear();
  ticker->AddType(std::vector<int>{501});
  ticker->startTelop(0);
  EXPECT_EQ(ticker->Count(), 0);
  driver.Wait(22);
  EXPECT_EQ(ticker->Count(), 1);
  EXPECT_THAT(ticker->e_TelopText->text(), testing::HasSubstr("Double money"));
  driver.Wait(20);
  EXPECT_EQ(ticker->Count(), 0);
  driver.Wait(20);
  EXPECT_EQ(ticker->Count(), 1);
  EXPECT_THAT(ticker->e_TelopText->text(), testing::HasSubstr("Double experience"));
}

TEST_F(Widgets, ALockSetBeforeWakingIsUndoneWhole) {
  Show(R"(<button active="false" text="Go" icon="play" sprite="icon:star">
            <LockButton eSprite="icon:lock" eExclusionObjectList="./Icon"/></button>)");
  const auto lock = Get<LockButton>("Button");
  const auto face = Get<platform::Image>("Button");
  const auto star = face->sprite;
  // The button is still inactive, so the lock is set before its components wake. The locked look
  // must appear on waking, and the star must be remembered for the unlocking.
  lock->mLocked(true);
  Named("Button")->SetActive(true);
  EXPECT_FALSE(Get<platform::Button>("Button")->CanInteract());
  EXPECT_EQ(face->sprite, lock->eSprite);
  EXPECT_EQ(Get<Text>("Label")->Tint(), lock->eLockedColor);
  // The icon is on the exclusion list, so the lock leaves its tint alone while the label takes the
  // locked colour.
  EXPECT_EQ(Get<platform::Image>("Icon")->Tint(), Color::White());
  lock->mLocked(false);
  EXPECT_TRUE(Get<platform::Button>("Button")->CanInteract());
  EXPECT_EQ(face->sprite, star);
  EXPECT_EQ(face->Tint(), Color::White());

  const Ref<LockCanvas> all = root->Add<LockCanvas>();
  all->mLocked(true);
  // With the whole root locked, a hit test in the middle of the screen finds nothing to tap.
  EXPECT_TRUE(platform::Canvas::HitTest({667, 375}).empty());
  // It is removed while still locked, and the root must not keep a canvas group, which could go on
  // holding back taps.
  all->Remove();
  driver.Step(2);
  EXPECT_FALSE(root->Get<platform::CanvasGroup>());
}

TEST_F(Widgets, ALockAndItsButtonDoNotUndoEachOthersLook) {
  Show(R"(<button text="Go"><LockButton/></button>)");
  const auto lock = Get<LockButton>("Button");
  const auto button = Get<platform::Button>("Button");
  button->SetInteractable(false);
  lock->mLocked(true);
  lock->mLocked(false);
  // Unlocking gives back the look that the button has by its own state, here the disabled tint and
  // not plain white.
  EXPECT_EQ(Get<Text>("Label")->Tint(), button->disabled_tint);
  lock->mLocked(true);
  // Enabling the button under a lock must not wipe the locked colour. The change shows when the
  // lock goes: the label turns white, not back to the disabled tint.
  button->SetInteractable(true);
  driver.Step();
  EXPECT_EQ(Get<Text>("Label")->Tint(), lock->eLockedColor);
  lock->mLocked(false);
  driver.Step();
  EXPECT_EQ(Get<Text>("Label")->Tint(), Color::White());
}

TEST_F(Widgets, ABlinkThatWasPlayedTwiceStopsAtOnce) {
  Show(R"(<image><AlphaAnimationHelper e_From="1" e_To="0" e_Time="1" e_LoopType="ping-pong"/></image>)");
  const auto blink = Get<AlphaAnimationHelper>("Image");
  driver.Step();
  blink->Play();
  blink->Stop();
  // A run that outlived Stop would show here: half a second into a one-second fade from 1 to 0,
  // the alpha would have dropped.
  driver.Wait(0.5f);
  EXPECT_EQ(Get<platform::Image>("Image")->color.a, 1);
}

TEST_F(Widgets, FittersFollowTheScreen) {
  Show(R"(<safe-area/>
          <node size="300 300"><node name="Scaled" size="100 200"><ScalingAspectRatioFitter/></node></node>
          <node name="Limited" anchor="fill"><Common.Scene.LimitedStretch IsHeightOverLimit="false">
            <WidthRange Min="300" Max="600"/></Common.Scene.LimitedStretch></node>
          <node name="Moved" size="9 9" pos="0 100" scale="2 2 1"><Common.Scene.StretchSafeAreaOffset m_Offset="0 -20 0"/>
            <Common.Scene.AttachSafeAreaScale m_Mode="mult-scale" m_ScaleLimitMax="0.5 0.5 1"/></node>)");
  // The layout keeps at least 1334 by 750 units. At 1024 by 768 the width sets the scale, so the
  // height grows to 768 × 1334 / 1024 = 1000.5; at 2436 by 1125 the height does, so the width
  // grows to 2436 / 1.5 = 1624.
  for (const auto& [screen, units] : {std::pair{Vec2(1024, 768), Vec2(1334, 1000.5f)}, {{2436, 1125}, {1624, 750}}}) {
    driver.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    EXPECT_LT(glm::distance(Named("SafeArea")->size(), units), 0.01f);
    EXPECT_LT(glm::distance(platform::ScreenRect(*Named("SafeArea")).max(), screen), 0.1f);
    // Its parent is wider than 600 units on both screens, so the upper limit decides.
    EXPECT_NEAR(Named("Limited")->size().x, 600, 0.01f);
  }
  // A node of 100 by 200 in a space of 300 by 300 could grow 3 times in width but only 1.5 times
  // in height, and the smaller factor is used for both.
  EXPECT_EQ(Named("Scaled")->local_scale(), Vec3(1.5f, 1.5f, 1));
  // The offset is added to the node's own place, 100 - 20 = 80, and its scale of 2 is multiplied
  // by the limit of 0.5, which gives 1.
  EXPECT_EQ(Named("Moved")->anchored_position(), Vec2(0, 80));
  EXPECT_EQ(Named("Moved")->local_scale(), Vec3(1));
}

// A count that grows by a digit, typed or stepped, moves neither its buttons nor its field: a finger on plus stays on
// it.
TEST_F(Widgets, AStepperStandsStillWhileItsCountGrows) {
  Show(R"(<column width="536"><stepper/></column>)");
  const auto places = [&] {
    return std::vector<float>{platform::ScreenRect(*Named("Minus")).x, platform::ScreenRect(*Named("Quantity")).x,
                              platform::ScreenRect(*Named("Plus")).x};
  };
  Get<platform::Text>("QuantityText")->SetText("Quantity: 1");
  driver.Step();
  const std::vector<float> first = places();
  // Each text is compared with the places of the first one, so small shifts cannot add up unseen.
  // The empty text stands for a field that is being cleared.
  for (const char* text : {"Quantity: 20", "Quantité : 999", ""}) {
    Get<platform::Text>("QuantityText")->SetText(text);
    driver.Step();
    EXPECT_EQ(places(), first) << text;
  }
}

// A card's unspent points never cover its stars, however wide the card and however many digits they take: "10"
// beside seven stars covered the last of them.
TEST_F(Widgets, ACardsPointsNeverCoverItsStars) {
  for (const int width : {160, 176, 220}) {
    Show("<node size=\"" + std::to_string(width) + " 216\"><card-face/></node>");
    // Show builds a new card for each width, so the stars have to be set again.
    ASSERT_TRUE(GameCommonManager::SetRareStarImage(Named("Stars"), 7));
    for (const int points : {9, 10, 99, 999}) {
      ASSERT_TRUE(Get<CountBadge>("Points")->SetCount(points));
      driver.Step();
      const platform::Rect stars = platform::ScreenRect(*Named("Stars")),
                           badge = platform::ScreenRect(*Named("Points"));
      // Two rectangles meet when they overlap on both axes. The comparisons are strict, so a badge
      // that just touches the stars passes.
      const bool meet =
          stars.x < badge.max().x && badge.x < stars.max().x && stars.y < badge.max().y && badge.y < stars.max().y;
      EXPECT_FALSE(meet) << width << " wide, " << points << " points";
    }
  }
}

TEST_F(Widgets, EveryBackgroundExistsAndAnUnknownNameChangesNothing) {
  Show("<image/>");
  const auto image = Get<platform::Image>("Image");
  for (const BackgroundSpriteType type : platform::EnumValues<BackgroundSpriteType>()) {
    // The sprite is cleared first, so that whatever stands there afterwards comes from the calls
    // that follow. A name that does not fit must leave it null, and the call without a name must
    // then find a sprite for the type.
    image->sprite = nullptr;
    BackgroundSpriteChanger::SetBackgroundSprite(type, image, "Elsewhere");
    EXPECT_FALSE(image->sprite);
    BackgroundSpriteChanger::SetBackgroundSprite(type, image);
    EXPECT_TRUE(image->sprite);
  }
  image->sprite = nullptr;
  BackgroundSpriteChanger::SetBackgroundSprite(BackgroundSpriteType::BG003, image, "Bg003");
  EXPECT_TRUE(image->sprite);
}

TEST(EasingUtility, OnlyLinearClampsAndAnglesTakeTheShortWay) {
  // At 1.5 the curve runs on past its end: 10 + 4 × 1.5² = 19.
  EXPECT_EQ(EasingUtility::EaseInQuad(10, 14, 1.5f), 19);
  // A straight line would reach 16 here, but the value is held at the end, 14.
  EXPECT_EQ(EasingUtility::GetEasingValue(static_cast<EasingCurveType>(33), 10, 14, 1.5f), 14);
  // The exponential curve does not begin quite at its start: 1024 × 2^-10 = 1, not 0.
  EXPECT_FLOAT_EQ(EasingUtility::EaseInExpo(0, 1024, 0), 1);
  // From 350 to 10 the short way is 20 degrees forward, so half of it gives 360, which is not
  // folded back to 0. The long way would give 180.
  EXPECT_EQ(EasingUtility::Clerp(350, 10, 0.5f), 360);
}

}  // namespace
