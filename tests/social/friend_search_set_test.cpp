/*
 * Plays through the friend search window as a player would, typing a word and pressing its
 * buttons, and reads back the settings it hands out. The fixture builds the window from its scene
 * template in friend search mode; each SetMode call then opens a new round on that same window, so
 * what an earlier round decided can show up in the next. IsEndSetting tells whether the round is
 * over, IsDecided whether it ended with OK.
 */
#include "social/friend_search_set.h"

#include <gtest/gtest.h>

#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/input_field.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"
#include "ui/dialogs/friend_list_settings.h"

namespace {

using FriendList::FriendSearchSet;
using FriendList::SearchSetting;

class FriendSearchSetTest : public GameTest {
 protected:
  FriendSearchSetTest() {
    harness::LoadSampleTables();
    FriendSearchSet::StartMode();
    root_ = platform::BuildTemplate(R"(<canvas><include src="Scene/Friend/FriendSearchSet"/></canvas>)", "test.xml")
                ->Clone();
    // SetActive has not run yet, so the lookup has to take in inactive nodes too.
    window_ = root_->GetInChildren<FriendSearchSet>(platform::Include::Inactive);
    window_->SetMode(FriendSearchSet::Mode::SEARCH, FriendSearchSet::Type::FRIEND);
    window_->SetActive(true);
    Step(2);
  }

  void Type(const std::string& word) {
    root_->FindDeep("Setting1")->FindDeep("Field")->Get<platform::InputField>()->SetText(word);
    Step(1);
  }

  Ref<Node> root_;
  Ref<FriendSearchSet> window_;
};

// An empty word decides nothing; a decided search is shown again the next time, and a cancelled one is not kept.
TEST_F(FriendSearchSetTest, ADecidedSearchIsRememberedAndAnEmptyOneIsNoSearch) {
  window_->OnClickOK();
  EXPECT_FALSE(window_->IsEndSetting());

  Type("310000000");
  window_->OnClickOK();
  ASSERT_TRUE(window_->IsDecided());
  SearchSetting setting;
  window_->GetResultSearch(&setting);
  EXPECT_EQ(setting.m_Type, SearchSetting::Type::INVITATION_ID);
  EXPECT_EQ(setting.m_Value, "310000000");

  window_->SetMode(FriendSearchSet::Mode::SEARCH, FriendSearchSet::Type::FRIEND);
  Step(1);
  EXPECT_FALSE(window_->IsEndSetting());
  window_->GetResultSearch(&setting);
  EXPECT_EQ(setting.m_Value, "310000000");

  Type("123");
  // Close ends the round just as OK does, so only IsDecided tells the two apart. The typed 123 is
  // dropped and the next round shows 310000000 again.
  window_->OnClickClose();
  EXPECT_TRUE(window_->IsEndSetting());
  EXPECT_FALSE(window_->IsDecided());
  window_->SetMode(FriendSearchSet::Mode::SEARCH, FriendSearchSet::Type::FRIEND);
  Step(1);
  window_->GetResultSearch(&setting);
  EXPECT_EQ(setting.m_Value, "310000000");
}

// The sort window starts on the last play, newest first, and filters nothing.
TEST_F(FriendSearchSetTest, TheFirstSortIsTheLastPlayNewestFirst) {
  window_->SetMode(FriendSearchSet::Mode::SORT, FriendSearchSet::Type::FRIEND);
  FriendList::SortSetting sort;
  // Starts on a nationality filter so that the NONE below can only come from GetResultSort.
  FriendList::FilterSetting filter{FriendList::FilterSetting::Type::NATIONALITY_ID, 3};
  window_->GetResultSort(&sort, &filter);
  EXPECT_EQ(sort.m_Type, FriendList::SortSetting::Type::LAST_PLAY_TIME);
  EXPECT_EQ(sort.m_Rule, FriendList::SortSetting::Rule::DOWN);
  EXPECT_EQ(filter.m_Type, FriendList::FilterSetting::Type::NONE);
  EXPECT_EQ(window_->GetSnsResultSortType(), 1);
  EXPECT_EQ(window_->GetSnsResultSortValue(), 1);
}

}  // namespace
