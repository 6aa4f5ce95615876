#pragma once

#include <functional>
#include <type_traits>
#include <vector>

// The base of stored records with arrays of fixed length. A constructor ends with SaveArrayLength; once a file from
// another version has overwritten the arrays, AlignArrayElementCount brings them back to those lengths.
class ArrayElementCounter {
 public:
  virtual ~ArrayElementCounter() = default;

  void SaveArrayLength();
  // Does nothing the second time.
  void AlignArrayElementCount();

 protected:
  class Members {
   public:
    template <class T>
    void AddArray(std::vector<T>& array) {
      arrays_.push_back({array.size(), [&array](size_t length) { array.resize(length); }});
      if constexpr (std::is_base_of_v<ArrayElementCounter, T>) {
        for (T& element : array) AddChild(&element);
      }
    }
    void AddChild(ArrayElementCounter* child) {
      if (child) children_.push_back(child);
    }

   private:
    friend class ArrayElementCounter;
    struct Array {
      size_t length;
      std::function<void(size_t)> resize;
    };
    std::vector<Array> arrays_;
    std::vector<ArrayElementCounter*> children_;
  };

  // Names the same arrays in the same order every time.
  virtual void ListMembers(Members& /*members*/) {}

 private:
  std::vector<size_t> m_arrayLengths;
};
