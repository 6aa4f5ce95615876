/*
 * Remembers the lengths of the listed arrays and later resizes the arrays to them, going down
 * through child records.
 */
#include "core/array_element_counter.h"

void ArrayElementCounter::SaveArrayLength() {
  Members members;
  ListMembers(members);
  m_arrayLengths.clear();
  for (const Members::Array& array : members.arrays_) m_arrayLengths.push_back(array.length);
  for (ArrayElementCounter* child : members.children_) child->SaveArrayLength();
}

void ArrayElementCounter::AlignArrayElementCount() {
  Members members;
  ListMembers(members);
  // Children first: resizing moves those that are elements of an array.
  for (ArrayElementCounter* child : members.children_) {
    child->AlignArrayElementCount();
    child->SaveArrayLength();
  }
  // Lengths and arrays are paired by position, and at() throws if fewer arrays are listed now than
  // were saved.
  for (size_t i = 0; i < m_arrayLengths.size(); ++i) members.arrays_.at(i).resize(m_arrayLengths[i]);
  m_arrayLengths.clear();
}
