#pragma once

#include <string>

#include "masterdata/manager_base.h"

// A hint of the loading screen. A question's answer is the next row in hint order.
struct TipsData : DataBasisOsTypeRegionGroup {
  MEMBER_ENUM(TipsType, Normal, Quation, Answer);

  int id = 0;
  int tips_type = 0;  // Bit 0 for the title, bit 1 for the formation editor.
  TipsType tips_qa_type{};
  int seq = 0;           // 0 or less: shuffled.
  std::string text_key;  // A key of "assistant_texts".

  RECORD(TipsData, FIELDS(id, tips_type, tips_qa_type, seq, text_key))
};

class TipsDataManager : public DataBase::ManagerBase<TipsDataManager, TipsData> {
 public:
  // The text key of a hint to follow `old_id`; empty, with `update_id` -1, when there is none.
  static std::string GetDataRandom(int old_id, int& update_id, int tips_type);
  // The hints of one loading session: the fixed ones, then the shuffled ones but for the last left over.
  static Rows GetDataRandomList(int tips_type);
};

struct HelpMenuData : DataBasisOsTypeRegionGroup {
  int id = 0;
  int help_scale_type = 0;  // 1 large category, 2 middle, 3 small.
  int parent_help_menu_id = 0;
  std::string text;
  int seq = 0;

  RECORD(HelpMenuData, FIELDS(id, help_scale_type, parent_help_menu_id, text, seq))
};

class HelpMenuDataManager : public DataBase::ManagerBase<HelpMenuDataManager, HelpMenuData> {
 public:
  // These two see only the rows for this system and region.
  static Rows AllDataToArray();
  static Row GetData(int id);
};

// One piece of a help page.
struct HelpTextData : DataBase::DataBasis {
  MEMBER_ENUM(TYPE, NONE, TEXT, IMAGE, SPACE);

  int id = 0;
  int help_menu_id = 0;
  TYPE type{};
  std::string text;
  std::string image;
  int assetbundle_no = 0;
  int space = 0;

  RECORD(HelpTextData, FIELDS(id, help_menu_id, type, text, image, assetbundle_no, space))
};

class HelpTextDataManager : public DataBase::ManagerBase<HelpTextDataManager, HelpTextData> {
 public:
  static Rows GetHelpTextDataList(int help_menu_id);
};

// What opens one stage of the home screen's features.
struct UnlockConditonData : DataBase::DataBasis {
  int id = 0;
  int club_level = 0;
  int total_team_power = 0;  // Below 1: no such condition.

  RECORD(UnlockConditonData, FIELDS(id, club_level, total_team_power))
};

class UnlockContentDataManager : public DataBase::ManagerBase<UnlockContentDataManager, UnlockConditonData> {
 public:
  // By ascending id.
  static Rows MakeList();
};
