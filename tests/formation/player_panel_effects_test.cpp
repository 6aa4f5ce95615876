/*
 * Checks what a formation card shows for a footballer and how its effects keep time with the
 * shared PanelEffectManage. Most tests write the footballer's fields directly, pass him through
 * SetPlayer and UpdateParam, step the scene and then read the card's nodes, colours and screen
 * rectangles. The card's current view is static, so NextView affects later work until ResetView is
 * called. A second fixture, at the end, follows the explanation panel through its slide in and its
 * exit.
 */
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "formation/formation_list.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "formation/tactics_skill_window.h"
#include "model/cup_helper.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/opponent_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/panel_effect_manage.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

using platform::Node;

class PlayerPanelEffectsTest : public GameTest {
 protected:
  PlayerPanelEffectsTest() {
    // The view is shared by all cards, so a test that ended in another view would otherwise hand
    // it on to this one.
    PlayerPanel::ResetView();
    effects_ = Node::Create("Effects")->Add<PanelEffectManage>();
    // Pushed in order, so a frame's index in the list equals the number at the end of its
    // template's name.
    for (int category = 0; category < 5; ++category)
      effects_->ePositionFrames.push_back(
          platform::FindTemplate("Scene/Formation/Frame/Position" + std::to_string(category)));
    panel_ = platform::Instantiate("Scene/Formation/PlayerCard")->Get<PlayerPanel>();
    player_ = Node::Create("Footballer")->Add<FieldPlayer>();
  }
  // The category is written before SetPlayer, so the card reads the new value. Nothing is stepped
  // here, so tests that need a running frame step themselves.
  void Show(int category) {
    player_->mPositionCategory = category;
    panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
    panel_->UpdateParam();
  }
  // Goes through e_PlayerFrame on each call, because showing another position may put a different
  // node there and a kept reference would go stale.
  Color Frame() const { return panel_->e_PlayerFrame->Get<platform::Image>()->border_color; }

  Ref<PanelEffectManage> effects_;
  Ref<PlayerPanel> panel_;
  Ref<FieldPlayer> player_;
};

TEST_F(PlayerPanelEffectsTest, EachPositionGetsItsOwnFrameInTheOldFramesPlace) {
  ASSERT_TRUE(panel_ && panel_->e_PlayerFrame);
  // The place is noted before Show swaps the frame, since afterwards e_PlayerFrame may already be
  // the new node.
  const Ref<Node> parent = panel_->e_PlayerFrame->parent();
  const int index = panel_->e_PlayerFrame->SiblingIndex();
  const Color neutral = Frame();
  Show(1);
  const Color forward = Frame();
  EXPECT_NE(forward, neutral);
  EXPECT_EQ(panel_->e_PlayerFrame->parent(), parent);
  EXPECT_EQ(panel_->e_PlayerFrame->SiblingIndex(), index) << "it stays under the face and the figures";
  Show(3);
  EXPECT_NE(Frame(), forward);
  // A removed node may linger until the frame ends, so the count waits for a step. With two swaps
  // done, frames that were not removed would bring the count above one.
  Step(1);
  int frames = 0;
  for (int i = 0; i < parent->ChildCount(); ++i) frames += parent->Child(i)->name == "Edge";
  EXPECT_EQ(frames, 1) << "the old frames are gone";

  // Cloned after the swap, so the copy has to carry the position's frame and not the template's
  // neutral one.
  const Ref<PlayerPanel> copy = panel_->Clone().As<PlayerPanel>();
  ASSERT_TRUE(copy && copy->e_PlayerFrame);
  EXPECT_EQ(copy->e_PlayerFrame->Get<platform::Image>()->border_color, Frame()) << "a dragged copy keeps the frame";
}

TEST_F(PlayerPanelEffectsTest, TheFlagFadesWithTheSharedClockOnlyInTheTypeView) {
  Show(2);
  Step(1);
  const Ref<Node> flag = panel_->e_NationalityFlag->node();
  EXPECT_FALSE(flag->active());
  EXPECT_FALSE(effects_->mNationalityFlagEffectEnable);
  PlayerPanel::NextView();
  Step(1);
  EXPECT_TRUE(flag->active());
  EXPECT_TRUE(effects_->mNationalityFlagEffectEnable);
  // Half a pulse takes the fade away from its starting point, so the alpha above zero is a real
  // reading and the comparison with the shared value means something.
  StepSeconds(PanelEffectManage::FLAG_PULSE_SECONDS / 2);
  EXPECT_GT(panel_->e_NationalityFlag->color.a, 0);
  EXPECT_NEAR(panel_->e_NationalityFlag->color.a, effects_->mNationalityFlagAlphaColor, 0.1f);
  PlayerPanel::NextView();
  Step(1);
  EXPECT_FALSE(flag->active());
  EXPECT_FALSE(effects_->mNationalityFlagEffectEnable);
}

TEST_F(PlayerPanelEffectsTest, AFrameShownAgainPulsesInStepWithTheSharedClock) {
  // The test supplies the shared clock itself: an animator looping a pulse of 1.2 seconds, against
  // which the card's own foot effect is measured.
  const Ref<Node> clock = Node::Create("Foot", effects_->node());
  effects_->mFootEffect = clock->Add<platform::Animator>();
  const auto pulse = platform::AnimatorController::Load("pulse state=Foot_Ef seconds=1.2");
  effects_->mFootEffect->SetController(pulse);
  const Ref<GoalKeeper> keeper = Node::Create("Keeper")->Add<GoalKeeper>();
  panel_->SetPlayer(keeper, PlayerPanelBase::Category::Field, true);
  panel_->UpdateParam();
  ASSERT_TRUE(panel_->mFootEffect && panel_->mFootEffect->node()->IsActiveInTree());
  // Keeps only the fraction of a loop, so that 1.67 and 0.67 count as the same point of the pulse
  // even if one side has run more rounds.
  const auto phase = [](float time) { return time - std::floor(time); };
  StepSeconds(0.5f);
  // Hidden for 0.3 seconds after 0.5 shown, the clock stands near 0.8 / 1.2 = 0.67. A pulse that
  // had paused would show about 0.42 and a restarted one about 0, both well outside the tolerance
  // of 0.05.
  panel_->Disp(false);
  StepSeconds(0.3f);
  panel_->Disp(true);
  Step(1);
  EXPECT_NEAR(phase(panel_->mFootEffect->NormalizedTime()), phase(effects_->mFootEffFrame()), 0.05f);
}

TEST_F(PlayerPanelEffectsTest, TheBoostShowsItsArrowAndColourForAGainAndALoss) {
  const auto header = panel_->eHeaderType->Get<FormationPanel::HeaderType>();
  ASSERT_TRUE(header && header->eBoostGain);
  header->SetParam(player_);
  EXPECT_FALSE(header->eBoostGain->node()->active()) << "an unboosted footballer shows none";
  // 104 stands for a gain and 96 for a loss. The same header is reused, so the second round also
  // shows that the up arrow is replaced.
  for (const auto& [rate, sprite] : {std::pair{104, header->eBoostGainUpSprite}, {96, header->eBoostGainDownSprite}}) {
    player_->m_fieldEffectRate = rate;
    header->SetParam(player_);
    EXPECT_TRUE(header->eBoostGain->node()->active()) << rate;
    EXPECT_EQ(header->eBoostGain->sprite, sprite) << rate;
    EXPECT_EQ(header->eBoostGainText->color, header->eBoostGain->color) << rate;
  }
  // Without this the loop would also pass if both sprite fields held the same picture.
  EXPECT_NE(header->eBoostGainUpSprite, header->eBoostGainDownSprite);
}

TEST_F(PlayerPanelEffectsTest, ARoleCardsFriendEffectBlinksInStepWithTheCardItCameFrom) {
  panel_->mFriendEffect->node()->SetActive(true);
  // Lets the card's effect run on before the role card exists, so that the two would be out of
  // step unless the time is copied.
  StepSeconds(0.5f);
  const Ref<Node> card = Node::Create("Role");
  const Ref<RolePlayerPanel> role = card->Add<RolePlayerPanel>();
  role->eFriendEffect = Node::Create("Friend", card);
  // Starts switched off, so that SetFriendEffectAnimationTime has to switch it on as well as set
  // its time.
  role->eFriendEffect->SetActive(false);
  role->mFriendEffect = role->eFriendEffect->Add<platform::Animator>();
  role->mFriendEffect->SetController(platform::AnimatorController::Load("pulse state=Friend_Ef seconds=1.2"));
  role->SetFriendEffectAnimationTime(panel_);
  EXPECT_TRUE(role->eFriendEffect->active());
  Step(1);
  const float source = panel_->mFriendEffect->NormalizedTime();
  // The source must be well past its start, or a role effect that merely began at zero could match
  // it.
  EXPECT_GT(source, 0.2f);
  EXPECT_NEAR(role->mFriendEffect->NormalizedTime(), source, 0.05f);
}

// Where a shown figure's ink lies: a text that shrinks never reaches past its box, and one that is shorter than its box
// sits by its alignment.
platform::Rect InkOf(const Ref<Node>& node) {
  platform::Rect rect = platform::ScreenRect(*node);
  const Ref<platform::Text> text = node->Get<platform::Text>();
  // A node without text, such as an arrow, is taken with its whole box.
  if (!text) return rect;
  // With a box at x = 100, 80 wide, and text 50 wide, the ink is 50 wide and starts at 130 when
  // right-aligned, at 115 when centred and at 100 otherwise. Only the horizontal extent is
  // narrowed; the height stays that of the box.
  const float ink = std::min(rect.width, text->PreferredWidth());
  const auto align = text->align;
  const bool right = align == platform::TextAlign::Right || align == platform::TextAlign::TopRight ||
                     align == platform::TextAlign::BottomRight;
  // Top and Bottom name only a vertical edge, so such text is centred horizontally.
  const bool centre =
      align == platform::TextAlign::Center || align == platform::TextAlign::Top || align == platform::TextAlign::Bottom;
  rect.x += right ? rect.width - ink : centre ? (rect.width - ink) / 2 : 0;
  rect.width = ink;
  return rect;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and one
// starting at 10 are apart.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(PlayerPanelEffectsTest, NoFigureOfACardLiesOverAnotherOrOverTheFaceOrIsCutShort) {
  harness::LoadSampleTables();
  player_->mPositionCategory = 2;
  // Four digits for the total, three for the bonus and two for the weight make the figures wide,
  // which is when they are likeliest to collide.
  player_->mTotal = 1046;
  player_->mBonusTotal = 122;
  player_->mAllocatablePt = 9;
  player_->mRarityCount = 6;
  player_->mName = "Fjellqvist";
  player_->mWeight = 11;
  player_->m_fieldEffectRate = 104;
  for (const bool helper : {false, true}) {
    player_->mHelperData = helper ? std::make_shared<CupHelper>() : nullptr;
    // `view` only labels the messages. The card's real view changes through NextView at the end of
    // the body, so leaving the body early would put the two out of step.
    for (int view = 0; view < 2; ++view) {
      panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
      panel_->UpdateParam();
      panel_->eHeaderType->Get<FormationPanel::HeaderType>()->SetParam(player_);
      Step(2);
      std::vector<std::pair<std::string, platform::Rect>> shown;
      // A parent must be listed before its child, because the pair loop below excuses a pair only
      // when the later path extends the earlier one, as Panel/Boost/Gain/Value does
      // Panel/Boost/Gain.
      for (const char* path :
           {"Panel/Head/Total", "Panel/Head/Weight", "Panel/Head/Pos", "Panel/Head/Bonus", "Panel/Boost/Gain",
            "Panel/Boost/Gain/Value", "Panel/FriendMark", "Panel/Flag", "Panel/Foot/Rare"}) {
        const Ref<Node> node = panel_->node()->Find(path);
        ASSERT_TRUE(node) << path;
        // Hidden nodes and empty texts draw nothing and would give false collisions, so they are
        // left out.
        if (!node->IsActiveInTree()) continue;
        const auto text = node->Get<platform::Text>();
        if (text && text->text().empty()) continue;
        EXPECT_FALSE(text && text->IsCut()) << path << " is cut short, view " << view;
        shown.emplace_back(path, InkOf(node));
      }
      // Since nodes may be skipped above, this keeps the test from passing with next to nothing
      // compared.
      EXPECT_GE(shown.size(), 4u) << "view " << view;
      const platform::Rect face = platform::ScreenRect(*panel_->node()->Find("Panel/Face"));
      for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(Overlap(shown[i].second, face)) << shown[i].first << " covers the face, view " << view;
        // Starting at i + 1 compares each pair once and keeps a figure from being compared with
        // itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
          // The arrow and its figure are one.
          if (shown[j].first.starts_with(shown[i].first + "/")) continue;
          EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
              << shown[i].first << " runs into " << shown[j].first << ", view " << view;
        }
      }
      PlayerPanel::NextView();
    }
  }
}

// The unspent points of one's own footballer stand beside his stars however many digits they take.
TEST_F(PlayerPanelEffectsTest, TheUnspentPointsNeverCoverTheStars) {
  harness::LoadSampleTables();
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  // The team on show is made the player's own, which sets up the case in which the badge of
  // unspent points is expected.
  manager->mPlayerTeam = manager->mNowShowing = Node::Create("Player Team")->Add<Team>();
  player_->mPositionCategory = 2;
  player_->mTotal = 658;
  player_->mRarityCount = 6;
  player_->mName = "Marstow";
  // One, two and three digits, so the badge is tried at each width.
  for (const int points : {9, 10, 100}) {
    player_->mAllocatablePt = points;
    panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
    panel_->UpdateParam();
    Step(2);
    const Ref<Node> badge = panel_->node()->Find("Panel/Badge");
    const Ref<Node> stars = panel_->node()->Find("Panel/Foot/Rare");
    ASSERT_TRUE(badge && badge->IsActiveInTree()) << points;
    ASSERT_TRUE(stars && stars->IsActiveInTree()) << points;
    EXPECT_FALSE(Overlap(platform::ScreenRect(*badge), InkOf(stars))) << points << " points cover the stars";
  }
}

// A long name keeps its size where no star stands beside it, as on the bench, and leaves the star its room on the
// pitch, where it is fitted to what is left.
TEST_F(PlayerPanelEffectsTest, ANameTakesTheStarsRoomOnlyWhereTheStarIsShown) {
  player_->mName = "Mouranto";
  player_->mPositionCategory = 2;
  // The aptitude is set for the position type he holds at present, so that there is a star to show
  // on the pitch.
  player_->mAptitude[static_cast<size_t>(player_->mPositionType)] = 20;
  const Ref<Node> star = panel_->node()->Find("Panel/Foot/Apt");
  const Ref<Node> name = panel_->node()->Find("Panel/Foot/Name");
  ASSERT_TRUE(star && name);
  for (const auto category : {PlayerPanelBase::Category::Field, PlayerPanelBase::Category::Bench}) {
    panel_->SetPlayer(player_, category, true);
    panel_->UpdateParam();
    Step(2);
    const bool field = category == PlayerPanelBase::Category::Field;
    EXPECT_EQ(star->IsActiveInTree(), field) << platform::EnumName(category);
    const auto text = name->Get<platform::Text>();
    EXPECT_EQ(text->text(), "Mouranto");
    EXPECT_FALSE(text->IsCut()) << platform::EnumName(category);
    if (field) {
      // The star pulses, so its box is taken as laid out.
      const float star_end = platform::ScreenRect(*star).center().x + star->size().x / 2;
      EXPECT_GE(InkOf(name).x, star_end + 2) << "the name runs into the star";
    } else {
      // Equal sizes mean the text was drawn without being shrunk to fit.
      EXPECT_EQ(text->DrawnFontSize(), text->font_size) << "the bench's name is fitted down without need";
      const platform::Rect card = platform::ScreenRect(*panel_->node()), ink = InkOf(name);
      EXPECT_NEAR(ink.center().x, card.center().x, 1) << "the bench's name stands in the middle";
    }
  }
}

// The name a user gave a footballer shows on a card and in the skills' lists only where the user can read it, by the
// squad lists' one rule: a rival club's footballer named in another language keeps his own name.
TEST_F(PlayerPanelEffectsTest, AGivenNameShowsOnTheCardsAndSkillListsOnlyWhereTheUserCanReadIt) {
  auto viewer = std::make_shared<UserData>();
  // The viewer reads language 1, so a club language of 2 in the cases below is a foreign one and 1
  // is his own.
  viewer->language_id = 1;
  GameStateManager::mUserData.mValue(viewer);
  struct Case {
    const char* name;
    TeamDefine::TEAM team;
    int club_language;    // 0: a club without a user
    int lender_language;  // 0: not lent
    bool shows_given;
  };
  const Case cases[] = {
      {"his own club", TeamDefine::TEAM::PLAYER, 0, 0, true},
      {"a rival club of another language, looked at", TeamDefine::TEAM::OTHER, 2, 0, false},
      {"a rival club of his language, looked at", TeamDefine::TEAM::OTHER, 1, 0, true},
      {"a match's opponent of another language", TeamDefine::TEAM::OPPOSE, 2, 0, false},
      {"lent to his club by a user of another language", TeamDefine::TEAM::PLAYER, 0, 2, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Ref<Team> team = Node::Create("Team")->Add<Team>();
    team->mTeamType = test.team;
    // For 0 the team keeps no source at all, so the name rule also has to cope with a club that
    // has no user behind it.
    if (test.club_language != 0) {
      team->mTeamSource = std::make_shared<OpponentData>();
      team->mTeamSource->user = std::make_shared<UserData>();
      team->mTeamSource->user->language_id = test.club_language;
    }
    player_->mHisTeam = team;
    player_->mName = "Master";
    player_->mUserFootballerName = "Kid";
    // The same footballer serves all the cases, so a lender set by one must be cleared before the
    // next.
    player_->mHelperData = nullptr;
    // In the lent case his club has no user and only the lender's language differs, yet the given
    // name is expected: the lender's language must not decide.
    if (test.lender_language != 0) {
      player_->mHelperData = std::make_shared<CupHelper>();
      player_->mHelperData->other_user = std::make_shared<OtherUser>();
      player_->mHelperData->other_user->user_id = 8;
      player_->mHelperData->other_user->language_id = test.lender_language;
    }
    Show(2);
    const std::string shown = test.shows_given ? "Kid" : "Master";
    // The card's footer and the skill list are read separately, so a difference between their
    // rules would show up here.
    EXPECT_EQ(panel_->mFooter()->eName->text(), shown);
    EXPECT_EQ(FormationMenu::PassiveSkillPanelElement::getFootballerNameText(player_), shown);
  }
}

TEST_F(PlayerPanelEffectsTest, WithoutTheSharedClockThereIsNoFootEffectAndTheFrameStays) {
  // Destroyed at once and not at the end of the frame, so the clock is already gone when SetPlayer
  // runs.
  effects_->node()->DestroyNow();
  // Category 1 changes the frame when the clock exists, as the first test shows, so an unchanged
  // colour here is down to the missing clock.
  player_->mPositionCategory = 1;
  const Color neutral = Frame();
  panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
  panel_->UpdateParam();
  EXPECT_FALSE(panel_->eFootEffect->active());
  EXPECT_EQ(Frame(), neutral);
}

}  // namespace

namespace {

// The explanation plays "In" when it is switched on and stays until "Out" has played to its end.
class FormationExplainTest : public GameTest {};

TEST_F(FormationExplainTest, SlidesInAndHidesOnlyAfterItsOutAnimation) {
  const Ref<Node> panel = Node::Create("Explain");
  // Switched off first, so that finding it active after Init shows that Init switched it on.
  panel->SetActive(false);
  const Ref<platform::Animator> animator = panel->Add<platform::Animator>();
  // Both clips end by calling OnAnimationFinish. The AnimationControler sits on the same node, and
  // its m_IsFinish is read below once the In clip has run out.
  animator->SetController(platform::AnimatorController::Load(
      "fade start=Idle in-trigger=In out-trigger=Out in-end=OnAnimationFinish out-end=OnAnimationFinish"));
  const Ref<AnimationControler> control = panel->Add<AnimationControler>();
  const Ref<FormationMenu::FormartionExplain> explain = panel->Add<FormationMenu::FormartionExplain>();
  explain->eAnim = animator;
  explain->eAnimControl = control;

  explain->Init(3, true);
  EXPECT_TRUE(panel->active());
  Step(2);
  EXPECT_EQ(animator->StateName(), "In");
  StepSeconds(0.3f);
  EXPECT_TRUE(control->m_IsFinish);

  explain->Exit();
  Step(2);
  EXPECT_EQ(animator->StateName(), "Out");
  EXPECT_TRUE(panel->active()) << "it stays while it fades out";
  // Long enough for the Out clip to end, after which the panel must hide itself without another
  // call.
  StepSeconds(0.3f);
  EXPECT_FALSE(panel->active());

  // Opened a second time after a full exit, then hidden with no step in between, so no animation
  // can have played.
  explain->Init(5, true);
  explain->ForceExit();
  EXPECT_FALSE(panel->active()) << "forced out at once";
}

}  // namespace
