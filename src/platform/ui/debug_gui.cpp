/*
 * Runs the debug overlays through Dear ImGui and turns the resulting triangles into a DrawList.
 * RunPass, hooked into the Layout phase, feeds in the screen and pointer, calls OnGui on the live
 * overlays inside one window as large as the screen, and leaves the geometry for Paint. The widget
 * methods belong inside OnGui, since they draw into that open window and share the state in
 * `pass`. ImGui's y runs down and the platform's runs up, so y is flipped for the pointer and
 * again in Paint.
 */
#include "platform/ui/debug_gui.h"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "platform/base/log.h"
#include "platform/render/font.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"

namespace platform {
namespace {

constexpr float kRasterSize = 26;
constexpr float kDefaultTextSize = 13;

// The scale and text size start afresh for each overlay, while the control count and the buttons
// run on through the whole pass.
struct Pass {
  std::vector<Ref<DebugGui>> overlays;
  std::unique_ptr<Texture> glyphs;
  bool drawn = false;
  float scale = 1;
  float text_size = kDefaultTextSize;
  int controls = 0;
  std::vector<DebugGui::Pressable> buttons;
};

Pass& pass = *new Pass;

void StartLibrary() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its window settings to a file.
  io.IniFilename = nullptr;
  ImGui::GetStyle().WindowPadding = {0, 0};
  ImGui::GetStyle().WindowBorderSize = 0;
  // Pairs of first and last characters, ended by a zero. Static because ImGui keeps the pointer
  // until the atlas is built.
  static constexpr ImWchar kLatinAndShapes[] = {0x20, 0x17F, 0x2190, 0x25FF, 0};
  ImFontConfig config;
  config.OversampleH = 1;
  Font& text_face = Font::Get(FontWeight::Medium);
  io.Fonts->AddFontFromFileTTF(text_face.file().c_str(), kRasterSize, &config, kLatinAndShapes);
  // Adds the Japanese glyphs to the font loaded before, instead of making a second font.
  config.MergeMode = true;
  io.Fonts->AddFontFromFileTTF(text_face.FaceFor(U'日').file().c_str(), kRasterSize, &config,
                               io.Fonts->GetGlyphRangesJapanese());
  unsigned char* bytes = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&bytes, &width, &height);
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  // The bytes belong to ImGui, so they are copied. This relies on Pixel being four bytes in the
  // order red, green, blue, alpha.
  std::memcpy(pixels.data(), bytes, pixels.size() * sizeof(Pixel));
  pass.glyphs = std::make_unique<Texture>(width, height, std::move(pixels));
}

void RunPass() {
  // Set before the early return, so that without overlays Paint and Buttons give nothing instead
  // of the last pass.
  pass.drawn = !pass.overlays.empty();
  pass.buttons.clear();
  if (!pass.drawn) return;
  if (!pass.glyphs) StartLibrary();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::Size().x, Screen::Size().y);
  // ImGui does not accept a time step of zero.
  io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
  // On a screen 1000 high, a pointer at height 900 becomes 100 from the top.
  io.MousePos = ImVec2(Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y);
  io.MouseDown[0] = Input::PointerHeld();
  io.MouseWheel = Input::Wheel().y;

  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("overlays", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollWithMouse);
  // ImGui follows a press across frames by a control's id. Counting from zero again gives a
  // control the same id as long as the same number come before it.
  pass.controls = 0;
  // Walks a copy, because OnGui may enable or disable overlays and so change the list.
  for (const Ref<DebugGui>& overlay : std::vector(pass.overlays)) {
    pass.scale = 1;
    pass.text_size = kDefaultTextSize;
    if (overlay && overlay->IsLive()) Guard("a debug overlay", [&overlay] { overlay->OnGui(); });
  }
  ImGui::End();
  ImGui::Render();
}

// Exists for its initialiser, which registers the pass as the program's statics are set up.
const bool hooked = World::AddPhaseHook(World::Phase::Layout, RunPass);

void ApplyTextSize() {
  // ImGui measures a font from ascent to descent, hence the factor of their sum. At text size 13
  // and scale 2 the raster size of 26 cancels out and that sum alone is left.
  ImGui::GetIO().FontGlobalScale = pass.text_size * pass.scale * (Font::kAscent + Font::kDescent) / kRasterSize;
  // Makes the open window take up the new global scale at once.
  ImGui::SetWindowFontScale(1);
}

// Moves the cursor to a rectangle and gives its size in pixels.
ImVec2 Place(const Rect& rect) {
  ApplyTextSize();
  ImGui::SetCursorPos({rect.x * pass.scale, rect.y * pass.scale});
  return {rect.width * pass.scale, rect.height * pass.scale};
}

// Controls are told apart by the order in which they come, since their texts may be the same.
std::string Named(const std::string& text) { return text + "###" + std::to_string(pass.controls++); }

}  // namespace

void DebugGui::OnEnable() { pass.overlays.push_back(this); }

void DebugGui::OnDisable() {
  std::erase_if(pass.overlays, [this](const Ref<DebugGui>& overlay) { return !overlay || overlay.get() == this; });
}

// Holds for the controls that follow in the same OnGui; the next overlay starts from 1 again.
void DebugGui::SetGuiScale(float scale) { pass.scale = std::max(scale, 0.1f); }

void DebugGui::SetGuiTextSize(float size) { pass.text_size = std::max(size, 1.0f); }

void DebugGui::Box(const Rect& rect, const Color& color) {
  // The empty item takes up the space, so that its corners can be read back in screen coordinates.
  ImGui::Dummy(Place(rect));
  ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                            ImColor(color.r, color.g, color.b, color.a));
}

void DebugGui::Label(const Rect& rect, const std::string& text) {
  // The right edge, where lines wrap: x 10 and width 100 at scale 2 give 20 + 200 = 220.
  ImGui::PushTextWrapPos(rect.x * pass.scale + Place(rect).x);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
}

bool DebugGui::Button(const Rect& rect, const std::string& text) {
  const bool pressed = ImGui::Button(Named(text).c_str(), Place(rect));
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // Kept in ImGui's coordinates, with y running down.
  pass.buttons.push_back({text, Rect::FromCorners({min.x, min.y}, {max.x, max.y})});
  return pressed;
}

// The caller holds the state: it passes the current value and stores the one returned, as with
// Slider and SelectionGrid.
bool DebugGui::Toggle(const Rect& rect, bool on, const std::string& text) {
  Place(rect);
  ImGui::Checkbox(Named(text).c_str(), &on);
  return on;
}

float DebugGui::Slider(const Rect& rect, float value, float min, float max) {
  ImGui::SetNextItemWidth(Place(rect).x);
  ImGui::SliderFloat(Named("").c_str(), &value, min, max, "");
  return value;
}

int DebugGui::SelectionGrid(const Rect& rect, int selected, const std::vector<std::string>& texts, int columns) {
  const int count = static_cast<int>(texts.size());
  columns = std::max(columns, 1);
  // Rows are rounded up, so 7 texts in 3 columns take 3 rows. An empty list counts as one row,
  // which avoids dividing by zero.
  const Vec2 cell = rect.size() / Vec2(columns, std::max((count + columns - 1) / columns, 1));
  for (int i = 0; i < count; ++i) {
    Place({rect.x + cell.x * (i % columns), rect.y + cell.y * (i / columns), cell.x, cell.y});
    ImGui::RadioButton(Named(texts[i]).c_str(), &selected, i);
  }
  return selected;
}

std::vector<DebugGui::Pressable> DebugGui::Buttons() { return pass.drawn ? pass.buttons : std::vector<Pressable>(); }

DrawList DebugGui::Paint() {
  DrawList list;
  // The last overlay may have been disabled since the pass ran.
  if (!pass.drawn || pass.overlays.empty()) return list;
  Painter painter(list, {});
  const ImDrawData& data = *ImGui::GetDrawData();
  const float height = data.DisplaySize.y;
  for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : commands->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // Flipping swaps the edges: at height 1000, a clip from 100 down to 300 becomes 700 up to
      // 900.
      painter.context.clip = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y});
      for (unsigned first = 0; first < command.ElemCount; first += 3) {
        DrawList::Vertex corners[3];
        for (unsigned i = 0; i < 3; ++i) {
          // The command's vertex offset can be left out, as ImGui keeps it at zero unless the
          // backend announces support for it.
          const ImDrawVert& vertex = commands->VtxBuffer[commands->IdxBuffer[command.IdxOffset + first + i]];
          corners[i].position = {vertex.pos.x, height - vertex.pos.y};
          corners[i].uv = {vertex.uv.x, vertex.uv.y};
          corners[i].color = std::bit_cast<Pixel>(vertex.col);
        }
        painter.Triangle(*pass.glyphs, corners);
      }
    }
  }
  painter.EndRun();
  return list;
}

}  // namespace platform
