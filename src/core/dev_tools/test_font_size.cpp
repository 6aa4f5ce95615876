/*
 * Counts frame time down and, each time it runs out, measures the sample texts and writes one
 * report, two samples to a line.
 */
#include "core/dev_tools/test_font_size.h"

#include <algorithm>
#include <string>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(TestFontSize);

void TestFontSize::OnStep() {
  mUpdateTime -= platform::Time::Delta();
  if (mUpdateTime > 0) return;
  mUpdateTime = 1;
  std::string report;
  for (int i = 0; i < TEXT_PATTERN_NUM; ++i) {
    const float width = eText[i]->PreferredWidth();
    // At least 1, so that an empty text does not divide by zero.
    const int characters = std::max(platform::Utf16Length(eText[i]->text()), 1);
    report += platform::Format("{0} w={1} h={2} 幅の平均={3}{4}", mName[i], width, eText[i]->PreferredHeight(),
                               width / characters, i % 2 == 0 ? " --- " : "\n");
  }
  eDrawText->SetText(report);
}
