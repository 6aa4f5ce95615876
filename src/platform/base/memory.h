#pragma once

namespace platform {

// Large blocks (pictures, sounds, meshes) are mapped on their own and go back to the system when freed, so that what
// a closed scene held does not stay in the process.
class Memory {
 public:
  // Hands the free pages inside the heap back to the system: for a scene change, when much has just been freed.
  static void ReturnFree();
};

}  // namespace platform
