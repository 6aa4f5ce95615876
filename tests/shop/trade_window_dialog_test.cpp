#include "shop/trade_window_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shop/button_item.h"
#include "social/trade.h"
#include "social/trade_records.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

// The trade's item list over a club with two snacks, one of them already offered.
class TradeWindowDialogTest : public GameTest {
 protected:
  TradeWindowDialogTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 10;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }
  // The mark's picture on the offered snack's button, once the list is drawn.
  std::shared_ptr<platform::Texture> MarkOfTheOfferedSnack() {
    replies.Add(R"({"items": [{"item_id": 12, "category": 1, "cnt": 2}]})");
    DialogManager::GetInstance()->CallItemTradeListDialog({{.trade_type = 1, .item_id = 12, .item_count = 1}},
                                                          ItemCategoryId::NONE, nullptr);
    WaitForTransport();
    Step(4);
    for (const Ref<ButtonItem>& button : platform::World::FindAll<ButtonItem>()) {
      if (!button->node()->IsActiveInTree() || button->GetItemId() != 12) continue;
      const Ref<Node> mark = button->node()->FindDeep("Mark");
      if (!mark || !mark->IsActiveInTree()) return nullptr;
      const auto& sprite = mark->Get<platform::Image>()->sprite;
      return sprite ? sprite->texture : nullptr;
    }
    return nullptr;
  }

  PreparedReplies replies;
};

// The mark of an offered item is the picture of the language bundle while the list is open, and the layout's own
// picture without that bundle; closing the list drops the bundle's picture.
TEST_F(TradeWindowDialogTest, TheOfferedMarkIsTheLanguageBundlesPictureElseTheLayouts) {
  const std::shared_ptr<platform::Texture> fallback = MarkOfTheOfferedSnack();
  ASSERT_TRUE(fallback) << "the offered snack is marked";
  EXPECT_FALSE(TradeUtil::GetItemSelectedTexture());
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Step(3);

  platform::WriteFile(
      Utility::GetCachePath() + TradeUtil::LANGUAGE_ASSET_BUNDLE_NAME + AssetBundleLoader::EXTENSION_SAVE,
      platform::Bundle::Pack(platform::Bundle::ReadFolder(platform::SourceFolder() / "content/bundles/language_item")));
  const std::shared_ptr<platform::Texture> localised = MarkOfTheOfferedSnack();
  ASSERT_TRUE(localised);
  EXPECT_EQ(localised, TradeUtil::GetItemSelectedTexture());
  EXPECT_NE(localised, fallback);
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Step(3);
  EXPECT_FALSE(TradeUtil::GetItemSelectedTexture()) << "dropped with the list";
}

}  // namespace

// A trade notice tells what happened by its type, naming the other club where the notice carries its name, at the top
// of an OK dialog; a type the game does not know opens the dialog empty.
TEST_F(TradeWindowDialogTest, ATradeNoticeTellsWhatHappenedByItsType) {
  const auto text = [](const char* key) { return TextDataManager::Change(key); };
  const auto named = [](const char* key) { return Utility::StringFormat(TextDataManager::Change(key), "Rovers"); };
  const std::tuple<int, std::string, std::string> cases[] = {{1, "Rovers", "Rovers proposed a trade to you."},
                                                             {1, "", text("MSG_TRADE_D_ANNOUNCE02")},
                                                             {2, "Rovers", "Rovers replied to your trade."},
                                                             {2, "", text("MSG_TRADE_D_ANNOUNCE03")},
                                                             {3, "Rovers", named("MSG_TRADE_D_TRADECOMPLETION")},
                                                             {4, "Rovers", "Rovers has cancelled the trade."},
                                                             {4, "", text("MSG_TRADE_D_TRADECANCELREPORT")},
                                                             {5, "Rovers", named("MSG_TRADE_D_ANNOUNCE01")},
                                                             {9, "Rovers", ""}};
  for (const auto& [type, club, expected] : cases) {
    SCOPED_TRACE(type);
    auto notice = std::make_shared<TradeNotify>();
    notice->type = type;
    notice->target_club_name = club;
    TradeUtil::DispNotify(notice);
    Step(2);
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(DialogText(), expected);
    if (!expected.empty()) EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
    AnswerDialog();
    Step(2);
  }
}

// A trade needs enough days of play on both sides; asked to, each shortage is told with the limit at the top of an OK
// dialog.
TEST_F(TradeWindowDialogTest, ALoginDayShortageIsToldWithTheLimit) {
  const int limit = GameConstantDataManager::Get("PRESENT_LIMIT_LOGIN_DAY")->intValue;
  GameStateManager::mUserData.mValue()->total_login_day = limit - 1;
  auto club = std::make_shared<OtherUser>();
  club->total_login_day = limit - 1;
  const std::pair<std::function<bool()>, const char*> cases[] = {
      {[] { return TradeUtil::CheckMyTotalLoginDay(true); }, "MSG_FRIENDSHIP_D_PLAYERPLAYTIMESHORTAGE01"},
      {[&] { return TradeUtil::CheckTotalLoginDay(club, true); }, "MSG_FRIENDSHIP_D_TARGETPLAYERPLAYTIMESHORTAGE01"}};
  for (const auto& [check, key] : cases) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(check());
    Step(2);
    EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change(key), limit));
    EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
    AnswerDialog();
    Step(2);
  }
  EXPECT_FALSE(TradeUtil::IsCanTrade(club));
  Step(2);
  EXPECT_FALSE(OpenDialog());
}
