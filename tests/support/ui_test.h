#pragma once

#include <string>

#include "platform/scene/layout.h"
#include "platform/ui/input.h"
#include "tests/support/world_test.h"
#include "tools/harness/driver.h"

// For tests that show a piece of layout on a canvas and touch it.
class UiTest : public WorldTest {
 protected:
  using Target = harness::Target;

  void TearDown() override {
    WorldTest::TearDown();
    platform::Input::Reset();
  }

  void Show(const std::string& xml) {
    root = platform::BuildTemplate("<canvas>" + xml + "</canvas>", "test.xml")->Clone();
    driver.Step(2);
  }
  Ref<Node> Named(const std::string& name) const { return root->FindDeep(name); }
  template <class T>
  Ref<T> Get(const std::string& name) const {
    return Named(name)->Get<T>();
  }

  harness::Driver driver;
  Ref<Node> root;
};
