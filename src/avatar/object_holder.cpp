/*
 * Keeps a list in order of use: a lookup moves its entry to the front, and adding to a full list
 * drops the one at the back.
 */
#include "avatar/object_holder.h"

#include <algorithm>

#include "platform/base/format.h"

std::string ObjectHolder::Holder::ToString() const {
  return platform::Format("[{0},{1},{2},{3}]", m_object ? m_object->name : "null", m_id0, m_id1, m_id2);
}

Ref<Node> ObjectHolder::GetObject(int id0, int id1, int id2) {
  const auto found = std::ranges::find_if(
      m_holders, [=](const Holder& held) { return held.m_id0 == id0 && held.m_id1 == id1 && held.m_id2 == id2; });
  if (found == m_holders.end()) return nullptr;
  // Relinks the entry without copying it, so the iterator stays valid for the next line.
  m_holders.splice(m_holders.begin(), m_holders, found);
  return found->m_object;
}

void ObjectHolder::AddObject(const Ref<Node>& object, int id0, int id1, int id2) {
  if (m_maxCount > 0 && std::ssize(m_holders) >= m_maxCount) m_holders.pop_back();
  m_holders.push_front({id0, id1, id2, object});
}
