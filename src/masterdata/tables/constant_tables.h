#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

// A named value, converted once to every form. A form that the text does not have is 0.
struct ConstantData : DataBase::DataBasis {
  void AfterSetup();
  void SetDummy();

  std::string name = "dummy";
  std::string value = "0";

  std::string stringValue;
  int intValue = 0;
  int64_t longValue = 0;
  float floatValue = 0;

  RECORD(ConstantData, FIELDS(name, value), DERIVED(stringValue, intValue, longValue, floatValue))
};

struct GameConstantData : ConstantData {
  int id = 0;

  RECORD(GameConstantData, FIELDS(id))
};

class GameConstantDataManager : public DataBase::ManagerBase<GameConstantDataManager, GameConstantData> {
 public:
  // Never null: a miss gives a placeholder of zeros, and sends the player back to the title.
  static Row Get(std::string_view name);
  // Null on a miss, which is not reported.
  static Row GetConstantData(std::string_view name);
};

struct MatchConstantData : ConstantData {
  RECORD(MatchConstantData)
};

class MatchConstantDataManager : public DataBase::ManagerBase<MatchConstantDataManager, MatchConstantData> {
 public:
  // As for the game constants.
  static Row Get(std::string_view name);
  static Row GetConstantData(std::string_view name);
  static float GetFloatValue(std::string_view name);
};
