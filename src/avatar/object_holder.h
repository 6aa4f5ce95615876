#pragma once

#include <list>
#include <string>

#include "platform/scene/node.h"

// Remembers the most recently used objects under keys of three numbers. It owns none of them.
class ObjectHolder {
 public:
  struct Holder {
    std::string ToString() const;

    int m_id0 = 0;
    int m_id1 = 0;
    int m_id2 = 0;
    Ref<Node> m_object;
  };

  // 0 is no limit.
  explicit ObjectHolder(int maxCount) : m_maxCount(maxCount) {}

  Ref<Node> GetObject(int id0, int id1, int id2);
  // A key may be added twice; the newer entry is the one that is found.
  void AddObject(const Ref<Node>& object, int id0, int id1, int id2);
  void Clear() { m_holders.clear(); }

 private:
  std::list<Holder> m_holders;
  int m_maxCount;
};
