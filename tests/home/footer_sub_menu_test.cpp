#include <gtest/gtest.h>

#include <optional>

#include "home/menu/footer_sub_menu.h"
#include "platform/scene/node.h"
#include "platform/scene/tween.h"
#include "tests/support/ui_test.h"

namespace {

class FooterSubMenuBadgeTest : public UiTest {};

// A 200-wide ribbon, twice the default width, with a light 16 by 48 drawn at the ribbon's height of 24: the light
// starts at 2 * -60 + 100 + (16 * 24 / 48) / 2 = -16 and moves 2 * 0.5 s * 100 further.
TEST_F(FooterSubMenuBadgeTest, TheLightStartsAndEndsByTheRibbonsSize) {
  Show(R"(<fill name="Badge">
            <FooterSubMenuBadge e_RectTransform="#Ribbon" e_Background="#Ribbon" e_Text="#label" e_Icon="#icon"
                                e_LightObj="#Light" e_BadgeLightTween="#Light" e_ShowTween="#Ribbon"
                                e_DefaultWidth="100" e_LightMarginX="-60" e_LightSpeed="100"/>
            <box id="Ribbon" size="200 24">
              <StoredTween kind="scale-to" to="1 1 1 0" seconds="0.1" auto-play="false"
                           on-complete="FooterSubMenuBadge.onCompleteTextAnimation"/>
              <image id="icon" size="16 16"/>
              <text id="label"/>
              <box id="Light" size="16 48" active="false">
                <StoredTween kind="anchored" seconds="0.5" ease="linear" auto-play="false"/>
              </box>
            </box>
          </fill>)");
  const Ref<FooterSubMenuBadge> badge = Get<FooterSubMenuBadge>("Badge");
  badge->Show();
  driver.Step(8);
  const Ref<Node> light = Named("Light");
  ASSERT_TRUE(light->active());
  EXPECT_FLOAT_EQ(light->Get<platform::StoredTween>()->to.x, -16 + 100);
  driver.Step(40);
  EXPECT_FLOAT_EQ(light->anchored_position().x, -16 + 100);
}

// A ribbon shown without its colour, as the friend list's "!" is, is only its icon: the light has nothing to cross, and
// drawn in the unseen ribbon's outline it read as half a grey disc passing behind the icon. A coloured ribbon keeps it.
TEST_F(FooterSubMenuBadgeTest, TheLightCrossesOnlyARibbonThatIsDrawn) {
  Show(R"(<fill name="Badge">
            <FooterSubMenuBadge e_RectTransform="#Ribbon" e_Background="#Ribbon" e_Text="#label" e_Icon="#icon"
                                e_LightObj="#Light" e_BadgeLightTween="#Light" e_ShowTween="#Ribbon"
                                e_DefaultWidth="100" e_LightMarginX="-60" e_LightSpeed="100"/>
            <box id="Ribbon" size="48 28" color="danger">
              <StoredTween kind="scale-to" to="1 1 1 0" seconds="0.1" auto-play="false"
                           on-complete="FooterSubMenuBadge.onCompleteTextAnimation"/>
              <image id="icon" size="22 22"/>
              <text id="label"/>
              <box id="Light" size="16 48" active="false">
                <StoredTween kind="anchored" seconds="0.5" ease="linear" auto-play="false"/>
              </box>
            </box>
          </fill>)");
  const Ref<FooterSubMenuBadge> badge = Get<FooterSubMenuBadge>("Badge");
  const Ref<Node> light = Named("Light");
  for (const bool coloured : {false, true}) {
    badge->SetView("", nullptr, coloured ? std::optional(Color{1, 0, 0, 1}) : std::nullopt);
    badge->Show();
    for (int frame = 0; frame < 40; ++frame) {
      driver.Step(1);
      if (!coloured) ASSERT_FALSE(light->active()) << "frame " << frame;
    }
    if (coloured) EXPECT_TRUE(light->active());
  }
}

}  // namespace
