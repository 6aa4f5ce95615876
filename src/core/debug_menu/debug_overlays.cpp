/*
 * Draws the development read-outs and handles the buttons of the nationality and setting overlays.
 * Text is built anew from the user data, save data or recorded calls at each OnGui, so nothing has
 * to be refreshed when those change. The API lists are filled from elsewhere through static
 * functions and keep only the latest entries. The save data view also keeps a scroll position
 * between draws, which FollowDrag moves and OnGui limits.
 */
#include "core/debug_menu/debug_overlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/debug_menu/debug_menu.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "core/uuid_utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/tables/region_tables.h"
#include "model/sort/player_sort_setting.h"
#include "platform/base/json_mapper.h"
#include "platform/base/text.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(DebugAccountScene);
REGISTER_COMPONENT(DebugApiListScene);
REGISTER_COMPONENT(DebugApiUrlScene);
REGISTER_COMPONENT(DebugAssetVersionScene);
REGISTER_COMPONENT(DebugShowSaveDataScene);
REGISTER_COMPONENT(DebugNationalityButton);
REGISTER_COMPONENT(DebugSettingButton);

using platform::Input;
using platform::Rect;
using platform::Screen;

namespace {

// Sizes are laid out for a screen 640 wide: 1280 gives 2, while 320 still gives 1, so text never
// shrinks below its base size.
float Scale() { return std::max(Screen::Size().x / 640, 1.f); }

// Empty when there is no such window.
Ref<Node> DebugWindowPart(std::string_view path) {
  const Ref<Node> window = platform::World::Find("DebugMenu/DebugWindow");
  return window ? window->Find(path) : nullptr;
}

// The list and the settings window take turns: showing one hides the other. A part that is not
// found is skipped.
void ShowNationalities(bool shown) {
  if (const Ref<Node> list = DebugWindowPart("NationalityCanvas")) list->SetActive(shown);
  if (const Ref<Node> settings = DebugWindowPart("SettingWindow")) settings->SetActive(!shown);
}

}  // namespace

std::string DebugAccountScene::Text() {
  const std::string device = fmt::format("Acount\n「{}」\n", UUIDUtility::Get());
  const auto user = GameStateManager::mUserData.mValue();
  // Without user data only the device's id can be shown.
  if (!user) return device;
  std::vector<int> groups;
  // A region may belong to several groups; groups 1 and 4 would be shown as "1,4".
  for (const auto& row : RegionGroupDataManager::GetFromRegionId(user->region_id)) groups.push_back(row->region_group);
  return device + fmt::format("user_id:「{}」\ntutorial_status:「{}」\nregion_id:「{}」\nregion_group:「{}」\n",
                              user->user_id, user->v260_tutorial_status, user->region_id, platform::Join(groups, ","));
}

void DebugAccountScene::OnGui() {
  SetGuiTextSize(12 * Scale());
  Label({Screen::Size().x / 2 + 30, 0, 260 * Scale(), 160 * Scale()}, Text());
}

void DebugApiListScene::AddApi(std::string name, std::string param) {
  debugApiList.push_back({std::move(name), std::move(param)});
  // One entry is added per call, so dropping one is enough to hold the limit: the 16th entry
  // pushes out the oldest and 15 remain.
  if (debugApiList.size() > apiListMax) debugApiList.pop_front();
}

std::string DebugApiListScene::Text() {
  std::string text = "API Send List\n\n";
  // Walks backwards so that the newest call is at the top; the URL list below runs from oldest to
  // newest instead.
  for (auto entry = debugApiList.rbegin(); entry != debugApiList.rend(); ++entry)
    text += fmt::format("API_Name: {}\nParam: {}\n", entry->name, entry->param);
  return text;
}

void DebugApiListScene::OnGui() { Label({Screen::Size().x - 400, 100, 400, Screen::Size().y - 100}, Text()); }

void DebugApiUrlScene::AddApiUrl(std::string name, std::string text) {
  debugApiList.push_back({std::move(name), std::move(text)});
  if (debugApiList.size() > apiListMax) debugApiList.pop_front();
}

std::string DebugApiUrlScene::Text() {
  std::string text = "<color=red>API URL INFO</color>\n";
  for (const ApiUrlTable& entry : debugApiList)
    text += fmt::format("<color=yellow>{}</color>\n{}\n", entry.name, entry.text);
  return text;
}

void DebugApiUrlScene::OnGui() { Label({0, Screen::Size().y - 160, 400, 160}, Text()); }

void DebugAssetVersionScene::OnStart() { SaveDataManager::GetInstance(); }

void DebugAssetVersionScene::OnGui() {
  // The second column starts with two line breaks to match the two heading lines of the first,
  // which keeps the rows of both level.
  std::string columns[] = {"Asset Version\nID: Version: FileName\n", "\n\n"};
  // A page holds two columns of 17, so page 2 starts at entry 68.
  const int first = pageNo * ONE_LINE_NUM * 2;
  for (int line = 0; line < ONE_LINE_NUM * 2 && first + line < SaveDataManager::GetAssetBundleNum(); ++line) {
    const int id = SaveDataManager::GetAssetBundleId(first + line);
    const auto bundle = AssetBundleDataManager::debugGetData(id);
    // An id without bundle data ends the listing for this page, not just its own row.
    if (!bundle) break;
    columns[line / ONE_LINE_NUM] +=
        fmt::format("{}: {}: {}\n", id, SaveDataManager::GetAssetBundleVersion(first + line), bundle->file_name);
  }
  Label({0, Screen::Size().y - 300, 400, 300}, columns[0]);
  Label({180, Screen::Size().y - 300, 400, 300}, columns[1]);
}

std::string DebugShowSaveDataScene::ShownSaveData(const SaveData& save) {
  // Passwords and tokens are never put on the screen, not even on the development stage.
  platform::Json shown = platform::ToJson(save);
  // Fields are masked by name, so a new secret field in SaveData has to be added here. An empty
  // value stays empty, which still shows that nothing is stored.
  for (const char* secret : {"m_TwitterAccessToken", "m_TwitterPassword", "m_FacebookPassword"}) {
    if (!shown[secret].AsString().empty()) shown[secret] = "********";
  }
  return shown.Dump(2);
}

std::vector<std::string> DebugShowSaveDataScene::SplitLines(std::string_view text) {
  // Starts with one empty line so that back() is valid from the first letter. The comma stays at
  // the end of its line while the line break is dropped: "a,[1,2]\nb" becomes "a,", "[1,2]" and
  // "b".
  std::vector<std::string> lines(1);
  bool in_array = false;
  for (const char letter : text) {
    if (letter == '[' || letter == ']') in_array = !in_array;
    if (letter != '\n') lines.back() += letter;
    if (letter == '\n' || (letter == ',' && !in_array)) lines.emplace_back();
  }
  return lines;
}

void DebugShowSaveDataScene::FollowDrag(const Rect& view) {
  // The pointer's y is turned over to match the view, whose y grows downwards: on a screen 1000
  // high, 900 becomes 100.
  const Vec2 touch = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
  const bool inside = view.Contains(touch);
  if (Input::PointerPressed() && inside) m_touchPos = touch.y;
  // Adds the distance since the last call and stores the new position in one step. Moving up from
  // 100 to 90 adds 10, which scrolls towards later lines. Without a press inside the view
  // m_touchPos is empty, so a drag begun outside does nothing.
  if (Input::PointerHeld() && inside && m_touchPos) m_accelerator += *std::exchange(m_touchPos, touch.y) - touch.y;
  if (Input::PointerReleased()) m_touchPos.reset();
  m_scrollPos += m_accelerator;
  // Halving makes the scroll run out after the finger stops: a push of 10 moves 10, then 5, then
  // 2.5, nearly 20 in all.
  m_accelerator /= 2;
}

void DebugShowSaveDataScene::OnGui() {
  const auto save = SaveDataManager::Data();
  const std::vector<std::string> lines = SplitLines("SaveData\n" + (save ? ShownSaveData(*save) : "") + "\n\n");
  const float font = 10 * Scale();
  const Rect view = {Screen::Size().x / 2 + 30, 0, Screen::Size().x / 2 - 50, 160 * Scale()};
  FollowDrag(view);
  // Has to follow FollowDrag, which moves the position without limits. With 40 lines at size 10
  // and a view of 160 the end is 41.5 * 10 - 160 = 255. The inner max keeps the upper limit from
  // falling below 0 when the text is short, as clamp requires.
  m_scrollPos = std::clamp(m_scrollPos, 0.f, std::max((lines.size() + 1.5f) * font - view.height, 0.f));

  SetGuiTextSize(font);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float y = i * font - m_scrollPos;
    // Lines wholly above or below the view are skipped; one that is partly inside is still drawn.
    if (y > -font && y < view.height) Label({view.x, y, view.width, font * 1.5f}, lines[i]);
  }
}

std::string DebugNationalityButton::GetNationalityName(int number) {
  // ssize is signed, so the comparison with an int is sound; both -1 and 3 give an empty name.
  return number >= 0 && number < std::ssize(NATIONALITY_NAME_TBL) ? NATIONALITY_NAME_TBL[number] : "";
}

void DebugNationalityButton::OnGui() {
  // Divided by the scale because SetGuiScale enlarges what is drawn afterwards: 1280 wide at scale
  // 2 is laid out as 640.
  const Vec2 size = Screen::Size() / Scale();
  SetGuiScale(Scale());
  Box({0, 0, size.x, size.y}, {0, 0.5f, 0, 0.8f});
  Label({10, 10, 150, 20}, "国籍一覧");
  selectGrid =
      SelectionGrid({40, 30, 200, 60}, selectGrid, {NATIONALITY_NAME_TBL.begin(), NATIONALITY_NAME_TBL.end()}, 2);
  if (Button({size.x - 70, 0, 70, 30}, "Close")) ClickNationalityCloseButton();
}

void DebugNationalityButton::ClickNationalityOpenButton() { ShowNationalities(true); }

void DebugNationalityButton::ClickNationalityCloseButton() {
  ShowNationalities(false);
  if (const Ref<Node> label = platform::World::Find("Nationality/SelectNationality/Text"))
    label->Get<platform::Text>()->SetText(GetNationalityName(DebugMenu::GetDebugNationNo()));
}

void DebugSettingButton::Click() {
  // Switched before the label is set, so the label shows the new state. The state changes even if
  // there is no label.
  enable = !enable;
  if (const Ref<Node> label = node()->Find("Text")) label->Get<platform::Text>()->SetText(enable ? "ON" : "OFF");
}
