#include "formation/formation_scene.h"

#include <gtest/gtest.h>

#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

namespace {

// A menu whose load goes on under the loading picture, as the deck's does while its footballers leave the pitch.
class LoadingMenu : public FormationMenu::Base {
 public:
  void Init() override { NowLoadingImage::Instance()->Enable(); }

  COMPONENT(LoadingMenu)
};

class FormationSceneTest : public GameTest {
 protected:
  FormationSceneTest() {
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_LOADING_T_TITLE,Tip\n2,MSG_LOADING_T_LOAD,Loading");
  }
};

// Behind the black of a change into it, as before a match and at half time, the screen fades in at once over its
// loading picture: the black does not wait for a load that always takes longer.
TEST_F(FormationSceneTest, BehindTheBlackTheScreenFadesInAtOnceOverItsLoadingPicture) {
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::FADE_NO_TIME);
  Step(2);
  ASSERT_EQ(Fader::Instance()->GetState(), FaderState::FADE_OUT_END);
  const Ref<platform::Node> root = platform::Node::Create("Formation");
  const Ref<FormationScene> scene = root->Add<FormationScene>();
  scene->eFormationMenu = platform::Node::Create("FormationMenu", root);
  scene->eFormationMenu->Add<LoadingMenu>();
  scene->eFormationMenu->SetActive(false);
  root->SetActive(true);
  Step(2);
  EXPECT_TRUE(NowLoadingImage::IsShown());
  EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_IN) << "two frames into the change";
  NowLoadingImage::Instance()->Disable(false);
}

}  // namespace
