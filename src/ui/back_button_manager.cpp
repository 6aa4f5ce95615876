#include "ui/back_button_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_hooks.h"
#include "core/scene_changer.h"
#include "platform/ui/input.h"
#include "ui/dialog.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

bool BackButtonManager::AddList(const Ref<Node>& object, bool park) {
  if (park) {
    m_oldObj = object;
    return true;
  }
  RefreshBackButton();
  if (m_objectList.size() >= OBJECT_LIST_NUM || IsRegisterObject(object)) return false;
  m_objectList.push_back(object);
  if (m_oldObj) m_objectList.push_back(std::exchange(m_oldObj, nullptr));
  return true;
}

void BackButtonManager::DeleteList(const Ref<Node>& object) { std::erase(m_objectList, object); }

void BackButtonManager::RefreshBackButton() { DeleteList(nullptr); }

int BackButtonManager::GetActiveObjectCount() const {
  return static_cast<int>(std::ranges::count_if(m_objectList, [](const Ref<Node>& entry) { return bool(entry); }));
}

bool BackButtonManager::IsRegisterObject(const Ref<Node>& object) const {
  return object && std::find(m_objectList.begin(), m_objectList.end(), object) != m_objectList.end();
}

namespace {

bool ChangesScreen() {
  return (Fader::IsInstance() && Fader::Instance()->IsFade()) ||
         (SceneChanger::IsInstance() && SceneChanger::Instance()->IsSceneChanging());
}

}  // namespace

bool BackButtonManager::IsBackKey(const Ref<Node>& object) {
  if (!object) return false;
  RefreshBackButton();
  const bool on_top = !m_objectList.empty() && m_objectList.back() == object;
  // A kept press goes with the object that it was kept for: another on top, a fade or a change of screen under way
  // lets it go.
  if (m_keptFor && (m_keptFor != (m_objectList.empty() ? nullptr : m_objectList.back()) || ChangesScreen()))
    m_keptFor = nullptr;
  const bool kept = on_top && m_keptFor == object && m_keptFrame != platform::Time::Frame() && !RefusesKey();
  if (!kept && !platform::Input::BackPressed()) return false;
  if (!on_top) return false;
  if (std::exchange(m_deliveredFrame, platform::Time::Frame()) == platform::Time::Frame()) return false;
  m_keptFor = nullptr;
  return true;
}

bool BackButtonManager::RefusesKey() {
  const bool fading = Fader::IsInstance() && Fader::Instance()->IsFade();
  const bool requesting = DialogManager::IsExistInstance() && DialogManager::mInstance()->IsRequestBlocking();
  return fading || requesting || (NowLoadingImage::IsShown() && !DialogOverLoading());
}

// A dialog opened over the loading overlay, such as the log-in's word of a purchase delivered, is answered by the key
// as it is by a tap: the overlay holds back the screens beneath it, not what stands in front of it.
bool BackButtonManager::DialogOverLoading() {
  if (!IsInstance()) return false;
  const std::vector<Ref<Node>>& objects = Instance()->m_objectList;
  const auto top =
      std::ranges::find_if(objects.rbegin(), objects.rend(), [](const Ref<Node>& entry) { return bool(entry); });
  return top != objects.rend() && (*top)->Get<Dialog>() && (*top)->IsActiveInTree();
}

void BackButtonManager::KeepRefusedPress() {
  if (!platform::Input::BackPressed() || ChangesScreen()) return;
  RefreshBackButton();
  if (m_objectList.empty()) return;
  m_keptFor = m_objectList.back();
  m_keptFrame = platform::Time::Frame();
}

void BackButtonManager::BackButtonProc(const Ref<Node>& object, const Callback& callback) {
  if (RefusesKey()) return KeepRefusedPress();
  if (IsBackKey(object) && callback) callback();
}

void BackButtonManager::BackButtonProc(const Ref<Node>& object) {
  BackButtonProc(object, [] { GameHooks::OnMenuBackKey::Run(); });
}
