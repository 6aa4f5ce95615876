#pragma once

class StadiumManager {
 public:
  static void DestroyStadium();
};
