#include "ui/back_button_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_hooks.h"
#include "platform/ui/input.h"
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

bool BackButtonManager::IsBackKey(const Ref<Node>& object) {
  if (!object || !platform::Input::BackPressed()) return false;
  RefreshBackButton();
  if (m_objectList.empty() || m_objectList.back() != object) return false;
  return std::exchange(m_deliveredFrame, platform::Time::Frame()) != platform::Time::Frame();
}

bool BackButtonManager::RefusesKey() {
  const bool fading = Fader::IsInstance() && Fader::Instance()->IsFade();
  const bool requesting = DialogManager::IsExistInstance() && DialogManager::mInstance()->IsRequestBlocking();
  return fading || requesting || NowLoadingImage::IsShown();
}

void BackButtonManager::BackButtonProc(const Ref<Node>& object, const Callback& callback) {
  if (!RefusesKey() && IsBackKey(object) && callback) callback();
}

void BackButtonManager::BackButtonProc(const Ref<Node>& object) {
  BackButtonProc(object, [] { GameHooks::OnMenuBackKey::Run(); });
}
