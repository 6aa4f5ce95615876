#include "core/scene_changer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_pre_loader.h"
#include "core/singleton.h"
#include "masterdata/data_base_check.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "match/presentation/cut_scene.h"
#include "model/team_manager.h"
#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/base/resources.h"
#include "platform/device/permissions.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "tests/core/probe_scene.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "ui/fader.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum SceneChanger::SceneName;

namespace {

class SceneChangerTest : public GameTest {
 protected:
  SceneChangerTest() { ProbeScene::ReplaceScenes(); }

  void Visit(std::initializer_list<SceneName> scenes) {
    for (const SceneName scene : scenes) {
      ASSERT_TRUE(changer->SceneChange(scene, true));
      FinishSwitch();
    }
  }

  const Ref<SceneChanger> changer = SceneChanger::Instance();
};

TEST_F(SceneChangerTest, TheRootFadesTheTitleInAlsoWithoutPermissions) {
  platform::Permissions::Withhold("android.permission.WRITE_EXTERNAL_STORAGE", {});
  platform::Scenes::LoadNow(0);
  EXPECT_EQ(changer->GetNowScene(), APP_ROOT);
  for (int frame = 0; frame < 100 && changer->GetNowScene() != TITLE; ++frame) Step();

  EXPECT_TRUE(changer->IsActive(TITLE));
  StepSeconds(0.2f);
  EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_IN);
  StepSeconds(0.1f);
  EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_NONE);
  EXPECT_FALSE(platform::World::Find("AppRoot"));
  EXPECT_EQ(changer->PrevSceneName(), INVALID);
  EXPECT_EQ(platform::App::TargetFrameRate(), 20);
}

TEST_F(SceneChangerTest, ASwitchRunsTheHooksInOrderBehindAFade) {
  Visit({TOP});
  ProbeScene::calls.clear();
  ASSERT_TRUE(changer->SceneChange(ITEM, true));
  EXPECT_FALSE(changer->SceneChange(SCOUT, true));
  StepSeconds(0.2f);
  EXPECT_TRUE(ProbeScene::calls.empty());
  FinishSwitch();
  EXPECT_THAT(ProbeScene::calls, ElementsAre("Top.exit", "Item.init", "Item.afterInit", "Item.waitInit"));

  changer->GotoPrevScene();
  FinishSwitch();
  EXPECT_EQ(changer->GetNowScene(), TOP);
  EXPECT_EQ(ProbeScene::calls.back(), "Item.terminate");
  EXPECT_EQ(changer->PrevSceneName(), APP_ROOT);
}

TEST_F(SceneChangerTest, RefusesWhatCannotLoad) {
  for (const SceneName scene : {INVALID, APP_ROOT, _TERM, SceneName(500)}) {
    EXPECT_FALSE(changer->SceneChange(scene, true));
    EXPECT_FALSE(changer->SceneLoad(scene));
  }
  EXPECT_EQ(SceneChanger::SceneNameIndexOf("Guild"), UNION);
  EXPECT_EQ(SceneChanger::SceneNameIndexOf("guild"), INVALID);

  DataBaseCheck::Failed();
  EXPECT_FALSE(changer->SceneChange(TOP, true));
  EXPECT_TRUE(changer->SceneChange(RETURN_TO_TITLE, true));
}

TEST_F(SceneChangerTest, ParksOrUnloadsTheSceneLeft) {
  const struct {
    SceneName from, to;
    bool club_information, stays;
  } cases[] = {
      {TOP, ITEM, false, true},           {ITEM, TOP, false, false},
      {ITEM, ITEM, false, true},          {MATCH, FORMATION, false, true},
      {MATCH, CAREER, false, false},      {SCOUT, TOP, false, false},
      {TITLE, LOGIN_BONUS, false, false}, {TITLE, INITIAL_REGISTRATION, false, true},
      {FRIEND, FORMATION, true, true},    {STOCKYARD, FORMATION, true, false},
  };
  for (const auto& test : cases) {
    changer->SceneReset();
    GameStateManager::mIsClubInformation = test.club_information;
    Visit({test.from, test.to});
    EXPECT_EQ(changer->IsLoaded(test.from), test.stays)
        << platform::EnumName(test.from) << " to " << platform::EnumName(test.to);
    EXPECT_EQ(platform::Scenes::IsLoaded(static_cast<int>(test.from)), test.stays);
  }
}

// A picture that only the scene left held goes once the scene's nodes are gone at the end of the frame, and not with
// the next scene change.
TEST_F(SceneChangerTest, ThePicturesOfTheSceneUnloadedGoWithIt) {
  Visit({TOP, ITEM});
  std::weak_ptr<platform::Texture> held;
  {
    const auto picture = platform::Texture::Load("Drawing/Stripes");
    ASSERT_TRUE(picture);
    held = picture;
    Node::Create("Picture", changer->GetScene(ITEM))->Add<platform::RawImage>()->texture = picture;
  }
  Visit({TOP});
  ASSERT_FALSE(changer->IsLoaded(ITEM));
  Step(2);
  EXPECT_TRUE(held.expired());
}

// A parked screen's backdrop was drawn up to the change, so its size made for drawing outlasts the change's clean-up:
// it goes once the next screen has rested a while, not only at a later change, and is made again when it shows.
TEST_F(SceneChangerTest, WhatAParkedScreenDrewGoesOnceTheNextScreenHasRested) {
  const auto made_for = [](const platform::Texture& picture) {
    std::size_t bytes = 0;
    platform::Texture::ForEachLive([&](const platform::Texture& texture) {
      if (&texture != &picture) bytes += texture.bytes_in_memory() + texture.bytes_on_card();
    });
    return bytes;
  };
  Visit({TOP});
  const auto backdrop = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  const std::size_t before = made_for(*backdrop);
  for (int frame = 0; frame < 3; ++frame) {
    backdrop->AtScale(4).Bind();
    Step();
  }
  const std::size_t drawn = made_for(*backdrop);
  ASSERT_GT(drawn, before);
  Visit({FORMATION});
  ASSERT_TRUE(changer->IsLoaded(TOP));
  Step(2);
  EXPECT_EQ(made_for(*backdrop), drawn) << "the change keeps what the screen left drew last";
  Step(40);
  EXPECT_EQ(made_for(*backdrop), before);
  Visit({TOP});
  EXPECT_EQ(backdrop->AtScale(4).pixels(),
            platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"))->AtScale(4).pixels());
}

// A parked screen's backdrop that gave back its pixels is made again on a worker thread while the screen left fades
// out, and not by the first frame that draws it, on the game's thread, once the screen has come.
TEST_F(SceneChangerTest, AParkedScreensBackdropIsMadeAgainAsideWhileTheScreenLeftFadesOut) {
  Visit({TOP});
  const std::string svg = *platform::Resources::Read("Drawing/Stripes.svg");
  const auto backdrop = platform::Texture::Decode(svg);
  const auto hidden = platform::Texture::Decode(svg);
  const Ref<Node> shown_node = Node::Create("Backdrop", changer->GetScene(TOP));
  shown_node->Add<platform::Image>()->sprite = platform::Sprite::Create(backdrop);
  const Ref<Node> hidden_node = Node::Create("Tab", changer->GetScene(TOP));
  Node::Create("Picture", hidden_node)->Add<platform::Image>()->sprite = platform::Sprite::Create(hidden);
  hidden_node->SetActive(false);
  // The backdrop is drawn larger than its own size, the tab's picture at its own.
  for (int frame = 0; frame < 3; ++frame) {
    backdrop->AtScale(4).Bind();
    hidden->Bind();
    Step();
  }
  const std::vector<platform::Pixel> drawn = backdrop->AtScale(4).pixels();
  Visit({FORMATION});
  Step(40);
  const auto made_aside = [](const platform::Texture& picture) {
    std::size_t bytes = 0;
    platform::Texture::ForEachLive([&](const platform::Texture& texture) {
      if (&texture != &picture && texture.width() == 64) bytes += texture.bytes_in_memory() + texture.bytes_on_card();
    });
    return bytes;
  };
  ASSERT_EQ(made_aside(*backdrop), 0u) << "what the parked screen drew went";
  ASSERT_FALSE(hidden->ReadyToBind());

  ASSERT_TRUE(changer->SceneChange(TOP, true));
  Step();
  ASSERT_TRUE(Fader::Instance()->IsFade());
  platform::Texture::AwaitSizesInMaking();
  const platform::Texture& ready = backdrop->AtScaleInTime(4);
  EXPECT_NE(&ready, backdrop.get()) << "the size that it shows at is made while the screen left fades out";
  EXPECT_TRUE(ready.pixels() == drawn);
  EXPECT_FALSE(hidden->ReadyToBind()) << "what the screen does not show is made when it shows";
  FinishSwitch();
}

// What every screen shares, such as the header, shows what the screen that comes sets in its init, behind the black:
// the header's emblem and tickets, which the league's result hides and which let go of their sizes meanwhile, were made
// only then, and the black before the home waited for them. Whatever the screen showed as it was last left, in its own
// layers or in the shared ones, is made as the switch back to it begins, at the size that it was drawn at.
TEST_F(SceneChangerTest, TheSharedLayersPicturesThatAScreenShowedAreMadeAsTheSwitchBackToItBegins) {
  Visit({TOP});
  const auto emblem = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  const Ref<Node> header = Node::Create("Header");
  CommonObject::Attach(header);
  Node::Create("Emblem", header)->Add<platform::Image>()->sprite = platform::Sprite::Create(emblem);
  for (int frame = 0; frame < 3; ++frame) {
    emblem->AtScale(4).Bind();
    Step();
  }
  const std::vector<platform::Pixel> drawn = emblem->AtScale(4).pixels();
  // A screen without the header.
  ASSERT_TRUE(changer->SceneChange(FORMATION, true));
  header->SetActive(false);
  FinishSwitch();
  Step(40);
  std::size_t sizes = 0;
  platform::Texture::ForEachLive([&](const platform::Texture& texture) {
    if (&texture != emblem.get() && texture.width() == 64) sizes += texture.bytes_in_memory() + texture.bytes_on_card();
  });
  ASSERT_EQ(sizes, 0u) << "the size that it was drawn at went";

  ASSERT_TRUE(changer->SceneChange(TOP, true));
  ASSERT_TRUE(Fader::Instance()->IsFade());
  platform::Texture::AwaitSizesInMaking();
  const platform::Texture& ready = emblem->AtScaleInTime(4);
  EXPECT_NE(&ready, emblem.get()) << "made as the switch begins, before the home's init shows the header again";
  EXPECT_TRUE(ready.pixels() == drawn);
  header->SetActive(true);
  FinishSwitch();
  header->Destroy();
}

// What a screen showed as it was last left is what was on the screen, and not what parked screens would show once they
// come back: the home's backdrop as large as the window, listed for the formation as the match began, was made again
// as the formation came back at half-time, with the match screen's, while the chance left still showed its own.
TEST_F(SceneChangerTest, WhatAParkedScreenWouldShowIsNotMadeForAnotherScreenThatComesBack) {
  Visit({TOP});
  const auto backdrop = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  Node::Create("Backdrop", changer->GetScene(TOP))->Add<platform::Image>()->sprite = platform::Sprite::Create(backdrop);
  for (int frame = 0; frame < 3; ++frame) {
    backdrop->AtScale(4).Bind();
    Step();
  }
  const auto sizes = [&] {
    std::size_t bytes = 0;
    platform::Texture::ForEachLive([&](const platform::Texture& texture) {
      if (&texture != backdrop.get() && texture.width() == 64)
        bytes += texture.bytes_in_memory() + texture.bytes_on_card();
    });
    return bytes;
  };
  // The home parked under the formation, which is left for another screen while it stays parked.
  Visit({FORMATION, ITEM});
  ASSERT_TRUE(changer->IsLoaded(TOP));
  ASSERT_TRUE(changer->IsLoaded(FORMATION));
  Step(40);
  ASSERT_EQ(sizes(), 0u) << "what the parked home drew went";

  ASSERT_TRUE(changer->SceneChange(FORMATION, true));
  platform::Texture::AwaitSizesInMaking();
  EXPECT_EQ(sizes(), 0u) << "the formation does not show the home's backdrop";
  FinishSwitch();
}

// A screen unloaded when it was left, such as the friendlies' list, takes a while to have its layout in again, and
// under load its backdrop as large as the window, which most screens share, takes longer to make again than the
// fade-out lasts: the pictures that it showed and that others still hold are made as the switch to it begins, at the
// size that they were drawn at, where they were made only once its layout was in, a third of a second into the fade.
TEST_F(SceneChangerTest, AScreenLoadedAgainHasThePicturesThatItShowedMadeAsTheSwitchToItBegins) {
  Visit({TOP, ITEM});
  const auto backdrop = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  Node::Create("Backdrop", changer->GetScene(ITEM))->Add<platform::Image>()->sprite =
      platform::Sprite::Create(backdrop);
  for (int frame = 0; frame < 3; ++frame) {
    backdrop->AtScale(4).Bind();
    Step();
  }
  const std::vector<platform::Pixel> drawn = backdrop->AtScale(4).pixels();
  Visit({TOP});
  ASSERT_FALSE(changer->IsLoaded(ITEM)) << "unloaded as it was left";
  Step(40);
  std::size_t sizes = 0;
  platform::Texture::ForEachLive([&](const platform::Texture& texture) {
    if (&texture != backdrop.get() && texture.width() == 64)
      sizes += texture.bytes_in_memory() + texture.bytes_on_card();
  });
  ASSERT_EQ(sizes, 0u) << "the size that it was drawn at went";

  ASSERT_TRUE(changer->SceneChange(ITEM, true));
  ASSERT_FALSE(changer->IsLoaded(ITEM)) << "its layout is not in yet";
  platform::Texture::AwaitSizesInMaking();
  const platform::Texture& ready = backdrop->AtScaleInTime(4);
  EXPECT_NE(&ready, backdrop.get()) << "made as the switch begins, at the size that it was drawn at";
  EXPECT_TRUE(ready.pixels() == drawn);
  FinishSwitch();
}

// A screen that a cover hides whole with no switch, such as the league's result under its ceremony, is not drawn
// beneath it, so the size of its backdrop that it showed goes a few frames after the cover comes: it was held all
// through the ceremony, 3.9 MB in a window. Once the cover has gone behind a black, the screen is drawn again, and that
// size is made on a worker thread before the screen shows: it fades in as it was, with nothing black or blurred.
TEST_F(SceneChangerTest, AScreenThatACoverHidesLetsGoOfItsBackdropAndShowsAsItWasOnceTheCoverGoes) {
  platform::App::Resize(334, 188);
  ProbeScene::pictures[TOP] = "Common/Bg/Bg001/Bg001";
  Visit({TOP});
  const auto step = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::StepDrawn(kFrame);
  };
  const auto backdrop = platform::Texture::Load("Common/Bg/Bg001/Bg001");
  const Vec2 on_screen = platform::ScreenRect(*changer->GetScene(TOP)->Find("Screen/Backdrop")).size();
  const float scale = std::max(on_screen.x / backdrop->width(), on_screen.y / backdrop->height());
  const int height = static_cast<int>(std::ceil(backdrop->height() * scale - 0.01f));
  const auto held = [&] {
    std::size_t bytes = 0;
    platform::Texture::ForEachLive([&](const platform::Texture& texture) {
      if (&texture != backdrop.get() && texture.name == backdrop->name && texture.height() == height)
        bytes += texture.bytes_in_memory() + texture.bytes_on_card();
    });
    return bytes;
  };
  for (int frame = 0; frame < 4; ++frame) {
    platform::Texture::AwaitSizesInMaking();
    step();
  }
  ASSERT_GT(held(), 0u);
  const std::shared_ptr<platform::Texture> before = platform::App::Capture();

  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  step();
  changer->OnCoverComing();
  // A loading sign over the cover shows the same backdrop at that size, and goes.
  for (int frame = 0; frame < 4; ++frame) {
    (void)backdrop->AtScaleInTime(scale);
    step();
  }
  ASSERT_GT(held(), 0u);
  changer->OnCoverShown();
  changer->OnCoverShown();
  for (int frame = 0; frame < 6; ++frame) step();
  EXPECT_EQ(held(), 0u) << "held under the cover";
  EXPECT_FALSE(changer->IsUncovered());

  // The cover fades out: the size is made meanwhile, and the black after the fade has nothing left to wait for.
  changer->OnCoverGoing();
  step();
  for (int wait = 0; wait < 500 && platform::Texture::AnyInMaking(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(&backdrop->AtScaleInTime(scale), backdrop.get()) << "made while the cover fades out";
  changer->OnCoverGone();
  EXPECT_TRUE(changer->IsUncovered()) << "nothing left to make behind the black";
  for (int frame = 0; frame < 200 && !changer->IsUncovered(); ++frame) {
    for (int wait = 0; wait < 500 && platform::Texture::AnyInMaking(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    step();
  }
  ASSERT_TRUE(changer->IsUncovered());
  const platform::Texture& ready = backdrop->AtScaleInTime(scale);
  EXPECT_NE(&ready, backdrop.get()) << "made behind the black";
  EXPECT_TRUE(ready.ReadyToBind());
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0);
  step();
  EXPECT_TRUE(platform::App::Capture()->pixels() == before->pixels()) << "the screen shows as it did";
  platform::App::Resize(1334, 750);
}

// A picture that a scene's init sets, such as the match screen's emblems and backdrop, is decoded while the screen left
// fades out, as those that its layout names are: the switch waited for it behind the black after that fade, for the
// longer the busier the machine. A screen-wide backdrop is made at the size that the screen draws it at, not at its
// own: the first frame found only its own size, and the black waited while that was rasterised again.
TEST_F(SceneChangerTest, ThePicturesThatASceneSetsAsItStartsAreMadeWhileTheScreenLeftFadesOut) {
  Visit({TOP});
  platform::Texture::FreeUnused();
  ProbeScene::pictures[FORMATION] = "Common/Bg/Bg001/Bg001";
  ASSERT_TRUE(changer->SceneChange(FORMATION, true));
  const Ref<Fader> fader = Fader::Instance();
  for (int frame = 0; frame < 100 && fader->GetState() == FaderState::FADE_OUT; ++frame) {
    // However slow the decoding threads, the fade gives them the time that they take.
    for (int wait = 0; wait < 500 && platform::Texture::AnyInMaking(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  int black = 0;
  for (; black < 100 && fader->GetState() != FaderState::FADE_IN; ++black) Step();
  EXPECT_EQ(black, 0) << "frames of black after the fade-out";
  EXPECT_THAT(ProbeScene::calls, Contains("Formation.init"));

  const auto backdrop = platform::Texture::Load("Common/Bg/Bg001/Bg001");
  const Ref<Node> shown = changer->GetScene(FORMATION)->Find("Screen/Backdrop");
  ASSERT_TRUE(shown);
  const Vec2 on_screen = platform::ScreenRect(*shown).size();
  ASSERT_LT(on_screen.x, backdrop->width()) << "the screen draws it below its own size";
  const float scale = std::max(on_screen.x / backdrop->width(), on_screen.y / backdrop->height());
  const platform::Texture& drawn = backdrop->AtScaleInTime(scale);
  EXPECT_NE(&drawn, backdrop.get()) << "the fade-in draws it at once at the size that it shows at";
  EXPECT_EQ(drawn.height(), static_cast<int>(std::ceil(backdrop->height() * scale - 0.01f)));
  EXPECT_TRUE(drawn.ReadyToBind());
  EXPECT_FALSE(platform::Texture::AnyInMaking()) << "nothing is rasterised again for the first frames";
  std::size_t own_size = 0;
  platform::Texture::ForEachLive([&](const platform::Texture& texture) {
    if (texture.width() == backdrop->width() && texture.height() == backdrop->height())
      own_size += texture.bytes_in_memory() + texture.bytes_on_card();
  });
  EXPECT_EQ(own_size, 0u) << "its own size, which no frame draws, is not held";
  FinishSwitch();
}

// The league's list leads to the match screen, whose layout and screen-sized backdrop outlasted the fade-out of the tap
// on a busy machine: both are made while the player reads the list, and the tap finds them made. A way elsewhere lets
// them go, and holds no memory for a screen that the player did not open.
TEST_F(SceneChangerTest, TheMatchScreenIsMadeWhileTheLeaguesListIsReadAndGoesWhenThePlayerGoesElsewhere) {
  Visit({TOP});
  platform::Texture::FreeUnused();
  ProbeScene::pictures[MATCH] = "Common/Bg/Bg001/Bg001";
  // The player reads the list.
  const auto read = [this] {
    for (int frame = 0; frame < 100 && (changer->IsLoading(MATCH) || platform::Texture::AnyInMaking()); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step();
    }
  };
  Visit({CAREER});
  read();
  ASSERT_TRUE(changer->IsLoaded(MATCH)) << "the match screen is in before the tap that leads there";
  EXPECT_THAT(ProbeScene::calls, Not(Contains("Match.init"))) << "it starts only when the player goes there";
  {
    const auto backdrop = platform::Texture::Load("Common/Bg/Bg001/Bg001");
    const Ref<Node> shown = changer->GetScene(MATCH)->Find("Screen/Backdrop");
    ASSERT_TRUE(shown);
    const Vec2 on_screen = platform::ScreenRect(*shown).size();
    const float scale = std::max(on_screen.x / backdrop->width(), on_screen.y / backdrop->height());
    const platform::Texture& drawn = backdrop->AtScaleInTime(scale);
    EXPECT_TRUE(&drawn != backdrop.get() && drawn.ReadyToBind())
        << "and the backdrop that it will set, at the size that it will show at";
  }

  ASSERT_TRUE(changer->SceneChange(MATCH, true));
  const Ref<Fader> fader = Fader::Instance();
  for (int frame = 0; frame < 100 && fader->GetState() == FaderState::FADE_OUT; ++frame) Step();
  int black = 0;
  for (; black < 100 && fader->GetState() != FaderState::FADE_IN; ++black) Step();
  EXPECT_EQ(black, 0) << "frames of black after the fade-out";
  FinishSwitch();
  EXPECT_THAT(ProbeScene::calls, Contains("Match.init"));

  // Back on the list, on to the league's standing, which leads there too, and then home without a match: the match
  // screen stays for the standing and goes with the way home.
  Visit({CAREER});
  read();
  const Ref<Node> readied = changer->GetScene(MATCH);
  ASSERT_TRUE(readied);
  Visit({LEAGUE_SITUATION});
  EXPECT_EQ(changer->GetScene(MATCH), readied) << "kept, not built again, for the next screen that leads there";
  Visit({TOP});
  EXPECT_FALSE(changer->IsLoading(MATCH) || changer->IsLoaded(MATCH)) << "the way on not taken is let go";
  Step(3);
  EXPECT_FALSE(changer->GetScene(MATCH));
}

// Every screen from which a tap starts a match has the match screen made while the player reads it, and lets it go on
// the way home; a screen that leads to no match holds no such memory.
TEST_F(SceneChangerTest, EachScreenThatStartsAMatchHasTheMatchScreenMadeWhileItIsRead) {
  const struct {
    SceneName screen;
    bool readies;
  } cases[] = {
      {CAREER, true},
      {LEAGUE_SITUATION, true},
      {FRIENDLY_MATCH, true},
      {CUP, true},
      {UNION_CUP_USER_MENU, true},
      {ARENA_LEAGUE, true},
      {ARENA_OPPONENT_LIST, true},
      {FRIEND, false},
      {ITEM, false},
  };
  PreparedReplies replies;
  for (const auto& test : cases) {
    Visit({TOP});
    Step(3);
    ASSERT_FALSE(changer->GetScene(MATCH));
    // The lists of clubs ask for their first list as the switch to them begins.
    if (test.screen == FRIENDLY_MATCH || test.screen == FRIEND)
      replies.Add(R"({"friends": [], "inviting": null, "invited": []})");
    Visit({test.screen});
    for (int frame = 0; frame < 100 && changer->IsLoading(MATCH); ++frame) Step();
    EXPECT_EQ(changer->IsLoaded(MATCH), test.readies) << platform::EnumName(test.screen);
    EXPECT_THAT(ProbeScene::calls, Not(Contains("Match.init"))) << platform::EnumName(test.screen);
  }
  Visit({TOP});
  Step(3);
  EXPECT_FALSE(changer->GetScene(MATCH)) << "the way on not taken is let go";

  // From the arena's menu to its opponents the match screen made is kept, not made again.
  Visit({ARENA_LEAGUE});
  for (int frame = 0; frame < 100 && changer->IsLoading(MATCH); ++frame) Step();
  const Ref<Node> made = changer->GetScene(MATCH);
  ASSERT_TRUE(made);
  Visit({ARENA_OPPONENT_LIST});
  Step(3);
  EXPECT_EQ(changer->GetScene(MATCH), made);
}

// The arena's list leads to the match screen, whose backdrop in the arena is the arena's own, and a tap there asks for
// the match screen before it sets the kind of match. The screen made while the list is read has the arena's backdrop
// made whatever kind of match was played last, and a switch to a screen loaded already names its pictures once the tap
// has set what they are: the pictures of the last match's kind were made, and the first frame after the fade-out
// waited behind the black while the arena's was made.
TEST_F(SceneChangerTest, TheMatchScreenMadeAheadMakesTheBackdropOfTheMatchThatTheTapSets) {
  using GameMode = GameStateManager::GameMode;
  const GameMode kept = GameStateManager::mGameMode;
  constexpr const char* kArena = "Common/Bg/ArenaBg03/ArenaBg03";
  ProbeScene::pictures[MATCH] = "Common/Bg/Bg001/Bg001";
  ProbeScene::pictures_in_mode[GameMode::Arena] = kArena;
  const auto made_to_show = [this](const char* path) {
    const auto backdrop = platform::Texture::Load(path);
    const Ref<Node> shown = changer->GetScene(MATCH)->Find("Screen/Backdrop");
    if (!shown) return false;
    const Vec2 on_screen = platform::ScreenRect(*shown).size();
    const float scale = std::max(on_screen.x / backdrop->width(), on_screen.y / backdrop->height());
    const platform::Texture& drawn = backdrop->AtScaleInTime(scale);
    return &drawn != backdrop.get() && drawn.ReadyToBind();
  };
  // The tap asks for the match screen, then sets the kind of match; the fade-out gives the making the time it takes.
  const auto tap = [this] {
    EXPECT_TRUE(changer->SceneChange(MATCH, true));
    GameStateManager::mGameMode = GameMode::Arena;
    const Ref<Fader> fader = Fader::Instance();
    for (int frame = 0; frame < 100 && fader->GetState() == FaderState::FADE_OUT; ++frame) {
      for (int wait = 0; wait < 500 && platform::Texture::AnyInMaking(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step();
    }
    int black = 0;
    for (; black < 100 && fader->GetState() != FaderState::FADE_IN; ++black) Step();
    return black;
  };

  // The last match was a cup match.
  GameStateManager::mGameMode = GameMode::Cup;
  Visit({TOP});
  platform::Texture::FreeUnused();
  Visit({ARENA_OPPONENT_LIST});
  for (int frame = 0; frame < 100 && (changer->IsLoading(MATCH) || platform::Texture::AnyInMaking()); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  ASSERT_TRUE(changer->IsLoaded(MATCH));
  EXPECT_EQ(GameStateManager::mGameMode, GameMode::Cup) << "the list leaves the kind of match to the tap";
  EXPECT_TRUE(made_to_show(kArena)) << "the arena's backdrop is made while the list is read";
  EXPECT_EQ(tap(), 0) << "frames of black after the fade-out";
  FinishSwitch();

  // The match screen, last shown for a cup match, is parked under the deck's screen, from which a tap leads to it.
  Visit({TOP});
  GameStateManager::mGameMode = GameMode::Cup;
  Visit({MATCH, FORMATION});
  ASSERT_TRUE(changer->IsLoaded(MATCH));
  Step(40);
  platform::Texture::FreeUnused();
  EXPECT_EQ(tap(), 0) << "frames of black after the fade-out, to a screen loaded already";
  EXPECT_TRUE(made_to_show(kArena));
  FinishSwitch();
  GameStateManager::mGameMode = kept;
}

// A footballer's hair that gave back its pixels while no chance showed him is made again on a worker thread behind the
// black of the change to the next chance, whose director switches him on only once it has begun to show, and not by
// the first frames that show him, on the game's thread.
TEST_F(SceneChangerTest, TheFootballersPicturesAreMadeAgainAsideBehindTheBlackOfAChance) {
  Visit({MATCH});
  const auto hair = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  const Ref<Node> footballer = Node::Create("Footballer", TeamManager::GetInstance()->node());
  const Ref<platform::MeshRenderer> renderer = footballer->Add<platform::MeshRenderer>();
  renderer->materials = {std::make_shared<platform::Material>()};
  renderer->materials[0]->SetMainTexture(hair);
  for (int frame = 0; frame < 3; ++frame) {
    hair->Bind();
    Step();
  }
  const std::vector<platform::Pixel> drawn = hair->pixels();
  // Not in the chance that comes, long enough for his pictures to go.
  renderer->SetEnabled(false);
  Visit({CTOC_COUNTER});
  Step(40);
  ASSERT_FALSE(hair->ReadyToBind()) << "the hair gave back its pixels";

  Visit({CTOC_THROUGH});
  platform::Texture::AwaitSizesInMaking();
  EXPECT_TRUE(hair->ReadyToBind()) << "made while the change held the black";
  EXPECT_TRUE(hair->pixels() == drawn);
  footballer->Destroy();
}

// The buffers that views share are as large as the window: they go with the last scene that has a view, and stay
// while a parked scene keeps one.
TEST_F(SceneChangerTest, TheSmoothingBuffersOfViewsGoWithTheLastSceneThatHasAView) {
  using platform::RenderTexture;
  RenderTexture::LetGoOfSharedSmoothing();
  const std::size_t before = RenderTexture::SmoothingBytes();
  const auto view_in = [this](SceneName scene) {
    const Ref<platform::Camera> camera = Node::Create("View", changer->GetScene(scene))->Add<platform::Camera>();
    camera->target = std::make_shared<RenderTexture>(64, 32, RenderTexture::kViewSamples, true);
    camera->Render();
  };
  Visit({TOP, ITEM});
  view_in(ITEM);
  EXPECT_GT(RenderTexture::SmoothingBytes(), before);
  Visit({TOP});
  ASSERT_FALSE(changer->IsLoaded(ITEM));
  Step(2);
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);

  view_in(TOP);
  const std::size_t drawn = RenderTexture::SmoothingBytes();
  Visit({ITEM});
  ASSERT_TRUE(changer->IsLoaded(TOP));
  Step(2);
  EXPECT_EQ(RenderTexture::SmoothingBytes(), drawn);
}

// A small view that stays, such as the home's, keeps them at its own size once a scene with a view as large as the
// window has gone, not at that one's.
TEST_F(SceneChangerTest, TheSmoothingBuffersShrinkToTheViewsLeftWhenALargerViewGoes) {
  using platform::RenderTexture;
  RenderTexture::LetGoOfSharedSmoothing();
  const std::size_t before = RenderTexture::SmoothingBytes();
  const auto view_in = [this](SceneName scene, int width, int height) {
    const Ref<platform::Camera> camera = Node::Create("View", changer->GetScene(scene))->Add<platform::Camera>();
    camera->target = std::make_shared<RenderTexture>(width, height, RenderTexture::kViewSamples, true);
    camera->Render();
    return camera;
  };
  Visit({TOP});
  const Ref<platform::Camera> home = view_in(TOP, 32, 16);
  const std::size_t small = RenderTexture::SmoothingBytes() - before;
  Visit({ITEM});
  view_in(ITEM, 256, 128);
  EXPECT_GT(RenderTexture::SmoothingBytes() - before, small);
  Visit({TOP});
  ASSERT_FALSE(changer->IsLoaded(ITEM));
  Step(2);
  home->Render();
  EXPECT_EQ(RenderTexture::SmoothingBytes() - before, small);
}

TEST_F(SceneChangerTest, KeepsFourScenesAndRemembersTen) {
  Visit({ADVERTISE01, ADVERTISE02, ADVERTISE03, ADVERTISE04, ADVERTISE01, ADVERTISE05});
  EXPECT_TRUE(changer->IsLoaded(ADVERTISE01));
  EXPECT_FALSE(changer->IsLoaded(ADVERTISE02));

  Visit({TOP, ITEM, TOP, ITEM, TOP, ITEM});
  int steps_back = 0;
  for (; changer->PrevSceneName() != INVALID && steps_back < 20; ++steps_back) {
    changer->GotoPrevScene();
    FinishSwitch();
  }
  EXPECT_EQ(steps_back, 10);
  EXPECT_EQ(changer->GetNowScene(), ADVERTISE02);
}

// A way back is used once: the scene gone back from is not where the next return leads.
TEST_F(SceneChangerTest, TwoScenesNeverLeadBackToEachOther) {
  Visit({TOP, PLAYER_LIST, FORMATION});
  for (const SceneName expected : {PLAYER_LIST, TOP}) {
    changer->GotoPrevScene();
    FinishSwitch();
    EXPECT_EQ(changer->GetNowScene(), expected);
  }
  EXPECT_EQ(changer->PrevSceneName(), APP_ROOT);
}

// A scene knows whether it was come to from the scene that a way back leads to: one opened without being remembered
// does not lead back to the scene remembered by an older switch, and a scene gone back to leads back as it did when it
// was first opened.
TEST_F(SceneChangerTest, AWayBackLeadsWhereTheSceneWasOpenedFromOrNowhere) {
  Visit({TOP, ITEM_SHOP, MEDAL_TRADE, EXCHANGE_TICKETS});
  EXPECT_TRUE(changer->CanGoBack());
  changer->GotoPrevScene();
  FinishSwitch();
  EXPECT_EQ(changer->GetNowScene(), MEDAL_TRADE);
  EXPECT_TRUE(changer->CanGoBack()) << "it was opened from the shop";
  EXPECT_EQ(changer->PrevSceneName(), ITEM_SHOP);

  ASSERT_TRUE(changer->SceneChange(EXCHANGE_TICKETS, false));
  FinishSwitch();
  EXPECT_FALSE(changer->CanGoBack()) << "opened without a way back, it does not lead to the shop";
  Visit({ITEM_SHOP});
  EXPECT_TRUE(changer->CanGoBack());
  changer->GotoPrevScene();
  FinishSwitch();
  EXPECT_EQ(changer->GetNowScene(), EXCHANGE_TICKETS);
  EXPECT_FALSE(changer->CanGoBack()) << "gone back to, it leads back as it did when it was opened";
}

// A request that fails while the screen changes, one asked for ahead as the screen left begins to fade out or one of
// the coming screen's init behind the black, for a screen that waits for its reply: the question comes once that
// screen has come and shows whole, not over the screen left as it fades out nor over the black, and the screen does
// not wait for a reply that only the player's answer can bring. Retry brings the reply to it, and nothing is sent more
// often than the failures and the retry ask.
TEST_F(SceneChangerTest, ARequestThatFailsAsTheScreenChangesAsksOverTheScreenThatHasCome) {
  SetTable<RegionDataManager>("id,retry_count\n1,2");
  SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  SaveDataManager::Data()->region_id = 1;
  for (const bool ahead : {true, false}) {
    PreparedReplies replies;
    Visit({TOP});
    ProbeScene::calls.clear();
    ProbeScene::never_ready = TRADE;
    int answers = 0;
    const auto send = [&answers] {
      Network::Send<Network::MessageSaveUserNotices>(
          [&answers](Network::Message& message) {
            answers += message.mIsSuccess;
            ProbeScene::never_ready = INVALID;
            return true;
          },
          7);
    };
    replies.AddFailure(Network::StatusCode::CLIENT_NETWORK_ERROR_SEND_END_IE, 3);
    ASSERT_TRUE(changer->SceneChange(TRADE, true));
    if (ahead) send();
    for (int frame = 0; frame < 500 && changer->IsSceneChanging(); ++frame) {
      Step();
      if (!ahead && replies.sent.empty() && std::ranges::count(ProbeScene::calls, "Trade.init") > 0) send();
      ASSERT_FALSE(OpenDialog()) << ahead << ": asked at frame " << frame << " of the change, the fader in state "
                                 << static_cast<int>(Fader::Instance()->GetState());
    }
    ASSERT_FALSE(changer->IsSceneChanging()) << ahead << ": the screen waited for its reply";
    EXPECT_EQ(changer->GetNowScene(), TRADE);
    EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_NONE);
    WaitForTransport();
    ASSERT_TRUE(OpenDialog()) << ahead;
    EXPECT_EQ(replies.sent.size(), 3u) << ahead << ": the failure meets its silent resends once the screen has come";
    EXPECT_EQ(answers, 0);

    replies.Add();
    AnswerDialog();
    WaitForTransport();
    EXPECT_EQ(answers, 1) << ahead;
    EXPECT_EQ(replies.sent.size(), 4u) << ahead;
    EXPECT_FALSE(OpenDialog() || Network::Message::AreFailuresHeld()) << ahead;
  }
}

TEST_F(SceneChangerTest, TheCupSceneIsLeftToFadeInByItself) {
  Visit({CUP});
  StepSeconds(1);
  EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_OUT_END);
}

TEST_F(SceneChangerTest, PreloadsAndCancels) {
  ASSERT_TRUE(changer->SceneLoad(ITEM));
  EXPECT_TRUE(changer->LoadingCancel(ITEM));
  changer->StartTask(ScenePreLoader::Instance()->ScenePreLoad(FORMATION));
  EXPECT_FALSE(ScenePreLoader::Instance()->IsEnd());
  Step(20);
  EXPECT_TRUE(ScenePreLoader::Instance()->IsEnd());
  EXPECT_TRUE(changer->IsLoaded(FORMATION));
  EXPECT_FALSE(changer->IsActive(FORMATION) || changer->IsLoaded(CUP));
  EXPECT_FALSE(changer->IsLoaded(ITEM) || changer->IsLoading(ITEM) || changer->GetScene(ITEM));
}

// A tap goes to what the player saw when he made it. One made on the scene as it fades out is for no one; one made on
// the black, once the scene left is gone, or on the scene as it fades in, which on a slow machine can last seconds, is
// for the scene that comes: it waits and reaches it once it has come, and is not lost.
TEST_F(SceneChangerTest, ATapOnTheBlackOrOnTheSceneFadingInWaitsAndReachesItOnceItHasCome) {
  using platform::Input;
  Visit({TOP});
  int clicks = 0;
  const Ref<Node> screen =
      platform::BuildTemplate(R"(<canvas><node name="Screen" anchor="fill"><Image/><Button/></node></canvas>)",
                              "screen.xml")
          ->Clone();
  screen->FindDeep("Screen")->Get<platform::Button>()->on_click.Add([&] { ++clicks; });
  const auto tap = [] {
    Input::FeedDown(Input::kMouse, {600, 300});
    Input::FeedUp(Input::kMouse, {600, 300});
  };

  ProbeScene::never_ready = TRADE;
  ASSERT_TRUE(changer->SceneChange(TRADE, true));
  Step();
  tap();
  StepSeconds(0.6f);
  ASSERT_THAT(ProbeScene::calls, Contains("Trade.init"));
  tap();
  StepSeconds(1);
  EXPECT_EQ(clicks, 0) << "the scene is not there yet";
  ProbeScene::never_ready = INVALID;
  FinishSwitch();
  // The scene that has come has a few frames to ask for what it shows.
  Step(6);
  EXPECT_EQ(clicks, 1) << "the tap on the black, and not the one on the scene fading out";

  ASSERT_TRUE(changer->SceneChange(ITEM, true));
  // Once the black has begun to let the scene show.
  const auto black = [] {
    const auto overlay = Fader::Instance()->node()->GetInChildren<platform::Image>(platform::Include::Inactive);
    return Fader::Instance()->GetState() != FaderState::FADE_IN || overlay->color.a >= 1;
  };
  for (int frame = 0; frame < 100 && black(); ++frame) Step();
  ASSERT_EQ(Fader::Instance()->GetState(), FaderState::FADE_IN);
  tap();
  FinishSwitch();
  Step(6);
  EXPECT_EQ(clicks, 2);
  platform::Input::Reset();
}

TEST_F(SceneChangerTest, ASceneThatThrowsDoesNotBlockLaterSwitches) {
  const ExpectedError error("the probe fails");
  ProbeScene::throws_in_init = ITEM;
  Visit({ITEM, TOP});
}

TEST_F(SceneChangerTest, TheReturnToTheTitleIsNeverLost) {
  // During the fade-out, in a wait that never ends, and during the fade-in.
  for (const auto& [seconds, stuck] : {std::pair(0.1f, INVALID), std::pair(2.f, TRADE), std::pair(0.45f, INVALID)}) {
    Visit({TOP});
    ProbeScene::calls.clear();
    ProbeScene::never_ready = stuck;
    ASSERT_TRUE(changer->SceneChange(TRADE, true));
    StepSeconds(seconds);
    ASSERT_TRUE(changer->IsSceneChanging());

    GameStateManager::GotoTitle(false, false);
    StepSeconds(3);
    EXPECT_EQ(changer->GetNowScene(), TITLE) << seconds;
    EXPECT_FALSE(changer->IsSceneChanging() || changer->IsActive(TRADE) || changer->IsLoaded(RETURN_TO_TITLE));
    EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_NONE);
    if (seconds < 0.25f) EXPECT_THAT(ProbeScene::calls, Not(Contains("Trade.init")));
  }
}

TEST_F(SceneChangerTest, ScenesStopSteppingOnceTheSessionIsCleared) {
  // The current scene, and one that is starting when the return comes.
  for (const SceneName stuck : {INVALID, TRADE}) {
    Visit({TOP});
    ProbeScene::never_ready = stuck;
    if (stuck != INVALID) {
      ASSERT_TRUE(changer->SceneChange(stuck, true));
      StepSeconds(1);
      ASSERT_TRUE(changer->IsActive(stuck));
    }
    Step();
    ASSERT_GT(ProbeScene::steps[stuck == INVALID ? TOP : stuck], 0);

    GameStateManager::GotoTitle(false, false);
    ProbeScene::steps.clear();
    StepSeconds(3);
    EXPECT_EQ(changer->GetNowScene(), TITLE);
    EXPECT_EQ(ProbeScene::steps[TOP] + ProbeScene::steps[TRADE], 0) << platform::EnumName(stuck);
    EXPECT_GT(ProbeScene::steps[TITLE], 0);
  }
  // A scene held so steps again on its next visit.
  ProbeScene::never_ready = INVALID;
  Visit({TOP});
  ProbeScene::steps.clear();
  Step();
  EXPECT_GT(ProbeScene::steps[TOP], 0);
}

class CountingCutScene : public SceneBaseForCut {
 public:
  void OnWake() override { RegisterScene(FOUL); }
  void terminate() override { ++terminations; }

  static inline int terminations = 0;
};

TEST_F(SceneChangerTest, ACutSceneDeletesItselfOnceWhenThePresentationIsLeft) {
  Node::Create("Foul")->Add<CountingCutScene>();
  CutScene::mScene = FOUL;
  Visit({FOUL, FOULNEARPENALTYAREA, FOUL});
  EXPECT_EQ(CountingCutScene::terminations, 0);

  CutScene::mChangeOutOfGame = true;
  Visit({MATCH});
  EXPECT_EQ(CountingCutScene::terminations, 1);
  EXPECT_FALSE(changer->GetScene(FOUL));
}

// Every scene has its layout. The seven 3D demos have controllers but no play list names them.
using SceneLayoutsTest = GameTest;

TEST_F(SceneLayoutsTest, EveryScenesLayoutShips) {
  std::vector<std::string> without_layout;
  for (int index = 0; index < SceneChanger::SCENE_NAME_MAX; ++index) {
    const auto scene = SceneName(index);
    if (!platform::Scenes::Exists(index) && (scene < ADVERTISE01 || scene > ADVERTISE07))
      without_layout.push_back(SceneChanger::GetSceneString(scene));
  }
  EXPECT_THAT(without_layout, testing::IsEmpty());
}

}  // namespace
