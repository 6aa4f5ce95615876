#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

// Large blocks (pictures, sounds, meshes) are mapped on their own and go back to the system when freed, so that what
// a closed scene held does not stay in the process.
class Memory {
 public:
  // Hands the free pages inside the heap back to the system: for a scene change, when much has just been freed.
  static void ReturnFree();

  // What one kind of thing that the engine keeps holds now, with the largest of them by name.
  struct Holding {
    std::string kind;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::vector<std::pair<std::string, std::size_t>> largest;
    // Adds one, keeping the few largest.
    void Add(const std::string& name, std::size_t bytes);
  };
  // Each kind counts what it holds when asked, on the game's thread.
  static void AddCounter(std::function<void(std::vector<Holding>&)> counter);
  // With the `largest` of each kind.
  static std::vector<Holding> Count(std::size_t largest = 5);
  // The heap's blocks in use, those mapped on their own among them, and the free bytes it keeps.
  struct Heap {
    std::size_t in_use = 0;
    std::size_t mapped = 0;
    std::size_t kept_free = 0;
  };
  static Heap HeapUse();
  // The resident bytes of the process now, and the most it has had.
  static std::pair<std::size_t, std::size_t> Resident();
};

// Keeps a list of the live objects of the class that derives from it, for a count of what they hold to go through.
template <class T>
class Counted {
 public:
  template <class F>
  static void ForEachLive(F each) {
    const std::lock_guard lock(All().mutex);
    for (const Counted* live : All().objects) each(*static_cast<const T*>(live));
  }

 protected:
  Counted() { Add(); }
  Counted(const Counted&) { Add(); }
  Counted& operator=(const Counted&) { return *this; }
  ~Counted() {
    const std::lock_guard lock(All().mutex);
    All().objects.erase(this);
  }

 private:
  void Add() {
    const std::lock_guard lock(All().mutex);
    All().objects.insert(this);
  }
  struct Objects {
    std::mutex mutex;
    std::unordered_set<const Counted*> objects;
  };
  static Objects& All() {
    static auto* all = new Objects;
    return *all;
  }
};

}  // namespace platform
