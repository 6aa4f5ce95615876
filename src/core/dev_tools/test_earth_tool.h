/*
 * Describes a panel whose entries each pair a name and a colour with a mask texture, given by
 * number. The entry at m_currentIndex is shown on start.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/debug_gui.h"

namespace platform {
class Renderer;
}

// Shows each of the globe's regions in its colour.
class TestEarthTool : public platform::DebugGui {
 public:
  struct TestEarthData {
    std::string m_Name;
    Color m_Color;
    int m_TexNum = 1;  // Counts from 1.

    RECORD(TestEarthData, FIELDS(m_Name, m_Color, m_TexNum))
  };

  void OnStart() override { Show(m_currentIndex); }
  void OnGui() override;

 private:
  void Show(size_t index);

  std::vector<TestEarthData> m_DataList;
  Ref<platform::Renderer> m_Renderer;
  std::vector<std::shared_ptr<platform::Texture>> m_Textures;
  // Counts from 0, unlike m_TexNum. Show ignores an index past the end of the list.
  size_t m_currentIndex = 0;

  COMPONENT(TestEarthTool, FIELDS(m_DataList, m_Renderer, m_Textures, m_currentIndex))
};
