#pragma once

#include <array>
#include <string_view>

#include "platform/scene/node.h"

// Keeps at most one stadium in the world, across scenes, until it is destroyed or replaced.
class StadiumManager {
 public:
  static constexpr int STADIUM_ID_MAX = 18;
  static constexpr std::array<std::string_view, STADIUM_ID_MAX> ASSET_BUNDLE_NAMES = {
      "stadium1",  "stadium1",  "stadium2",  "stadium3",  "stadium4",  "stadium5",
      "stadium6",  "stadium7",  "stadium8",  "stadium9",  "stadium10", "stadium11",
      "stadium12", "stadium13", "stadium14", "stadium15", "stadium16", "stadium17"};
  static constexpr std::array<bool, STADIUM_ID_MAX> IS_AUDIENCE_STADIUM = {
      false, false, true, true, true, true, true, true, true, true, true, true, false, true, true, true, true, true};

  // 0 draws any stadium and writes its id back. There is none afterwards when its bundle cannot be loaded.
  static void InstantiateStadium(int& id);
  static int GetRandomStadiumId(bool needAudience);
  static void SetActive(bool active);
  static void DestroyStadium();
  static Ref<Node> GetStadiumObj() { return s_stadiumObj; }

 private:
  static inline int s_stadiumID = 0;
  static inline Ref<Node> s_stadiumObj;
};
