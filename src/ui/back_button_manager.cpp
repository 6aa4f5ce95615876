#include "ui/back_button_manager.h"

#include <algorithm>
#include <utility>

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
