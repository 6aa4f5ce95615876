#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

// Large blocks (pictures, sounds, meshes) are mapped on their own and go back to the system when freed, so that what
// a closed scene held does not stay in the process.
class Memory {
 public:
  // Hands the free pages inside the heap back to the system, and the code of the libraries that run only now and then:
  // for a scene change, when much has just been freed.
  static void ReturnFree();
  // A library, by a part of its file's path, whose code runs only now and then, such as a compiler: the pages of its
  // code that the process holds are handed back with the free ones, to be read again from its file when it next runs.
  static void AddOccasionalCode(std::string library);
  // Hands back the code of those libraries where the process held as much of it at the last call as now: they ran
  // only as far as they had run already since, so they are most likely done for a while. For now and then, such as
  // every second, where a screen builds kinds of drawing that no change of screen follows.
  static void HandBackRestingCode();
  // Hands the whole pages within `bytes` from `begin` back to the system, as a block whose contents are wanted no more,
  // such as a picture once copied: the block stays the caller's, to be freed as it was allocated, and reads as zeros.
  static void GiveBackPages(void* begin, std::size_t bytes);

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

// The objects of one class that are alive, for a count of what they hold to go through. One that a worker of a
// ThreadPool makes joins them once that piece of work is done, and what it captured is gone: while a base's
// constructor runs, the fields of the class that derives from it are not set yet, and another thread must not read
// them. The same holds for one that another thread is still filling in once its constructor is done.
class LiveObjects {
 public:
  LiveObjects();
  LiveObjects(const LiveObjects&) = delete;
  LiveObjects& operator=(const LiveObjects&) = delete;

  void Add(const void* object);
  void Remove(const void* object);
  template <class F>
  void ForEach(F each) {
    const std::lock_guard lock(mutex_);
    for (const void* live : objects_) each(live);
  }
  // Those that this thread made while it worked join the live ones. A worker's thread marks itself first.
  static void HandOverMadeHere();
  static void MarkWorkerThread();

 private:
  std::mutex mutex_;
  std::unordered_set<const void*> objects_;
  // By the thread that made them.
  std::unordered_map<const void*, std::thread::id> in_making_;
};

// Keeps a list of the live objects of the class that derives from it (see LiveObjects).
template <class T>
class Counted {
 public:
  template <class F>
  static void ForEachLive(F each) {
    All().ForEach([&each](const void* live) { each(*static_cast<const T*>(static_cast<const Counted*>(live))); });
  }

 protected:
  Counted() { All().Add(this); }
  Counted(const Counted&) { All().Add(this); }
  Counted& operator=(const Counted&) { return *this; }
  ~Counted() { All().Remove(this); }

 private:
  static LiveObjects& All() {
    static auto* all = new LiveObjects;
    return *all;
  }
};

}  // namespace platform
