/*
 * Puts one entry of m_DataList on the globe's material and draws a scrolling list of buttons to
 * choose another. The start and the buttons both go through Show, so mask, colour and
 * m_currentIndex change together.
 */
#include "core/dev_tools/test_earth_tool.h"

#include "platform/render/renderer.h"
#include "platform/render/screen.h"

REGISTER_COMPONENT(TestEarthTool);

void TestEarthTool::Show(size_t index) {
  if (index >= m_DataList.size()) return;
  m_currentIndex = index;
  const auto material = m_Renderer->OwnMaterial();
  // m_TexNum 1 takes m_Textures[0]; at() throws for a number without a texture.
  material->SetTexture("_MaskTex", m_Textures.at(m_DataList[index].m_TexNum - 1));
  material->SetColor("_TargetColor", m_DataList[index].m_Color);
}

void TestEarthTool::OnGui() {
  constexpr float kRowHeight = 30;
  if (m_currentIndex >= m_DataList.size()) return;
  const Vec2 screen = platform::Screen::Size();
  Label({0.6f * screen.x, 0.4f * screen.y, 0.2f * screen.x, kRowHeight}, m_DataList[m_currentIndex].m_Name);
  ScrollArea({0.6f * screen.x, 0.5f * screen.y, 0.3f * screen.x, 0.5f * screen.y}, [&] {
    for (size_t i = 0; i < m_DataList.size(); ++i) {
      if (Button({0, kRowHeight * i, 0.28f * screen.x, kRowHeight}, m_DataList[i].m_Name)) Show(i);
    }
  });
}
