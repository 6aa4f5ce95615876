/*
 * Holds the rows for club levels, phrases, nicknames, forbidden words, the terms of use and the
 * reasons for presents. Level and terms rows have an AfterSetup that checks or reshapes them. The
 * level manager has one as well, which derives the lowest and highest level from all its rows, so
 * LevelMax and LevelMin mean something only after it has run.
 */
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/award_item.h"
#include "masterdata/manager_base.h"

struct ClubLevelData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;  // Must equal `level`.
  int level = 0;
  int supporter_cnt = 0;  // Supporters needed to complete the level.
  int match_point_max = 0;
  int training_point_max = 0;
  int footballer_cnt_max = 0;
  int friend_cnt_max = 0;
  int stadium_type = 0;
  // AfterSetup passes this cell to TakeList, which fills levelup_award_item_list; read the awards
  // from there.
  std::string levelup_award_items;

  std::vector<AwardItem> levelup_award_item_list;

  RECORD(ClubLevelData,
         FIELDS(id, level, supporter_cnt, match_point_max, training_point_max, footballer_cnt_max, friend_cnt_max,
                stadium_type, levelup_award_items),
         DERIVED(levelup_award_item_list))
};

class ClubLevelDataManager : public DataBase::ManagerBase<ClubLevelDataManager, ClubLevelData> {
 public:
  static int LevelMax() { return Instance()->m_levelMax; }
  static int LevelMin() { return Instance()->m_levelMin; }

 private:
  void AfterSetup() override;

  // Both are 0 until AfterSetup has run. Being atomic, they can be read by the static getters
  // without a lock while another thread sets them.
  std::atomic<int> m_levelMax = 0;
  std::atomic<int> m_levelMin = 0;
};

struct ClubPhraseData : DataBase::DataBasis {
  int id = 0;
  std::string phrase;

  RECORD(ClubPhraseData, FIELDS(id, phrase))
};

class ClubPhraseDataManager : public DataBase::ManagerBase<ClubPhraseDataManager, ClubPhraseData> {};

// A title that a club can earn and show.
struct NickNameData : DataBase::DataBasis {
  int id = 0;
  std::string text;
  int icon_type = 0;

  RECORD(NickNameData, FIELDS(id, text, icon_type))
};

class NickNameDataManager : public DataBase::ManagerBase<NickNameDataManager, NickNameData> {
 public:
  static Rows MakeList() { return AllData(); }
};

struct NgWordData : DataBase::DataBasis {
  // Compared without regard to case, and ignored when empty. The table is registered without a
  // key, so IsValid searches the rows one by one.
  std::string word;
  int ng_check_type = 0;  // 1: forbidden as a whole word. Otherwise forbidden anywhere.

  RECORD(NgWordData, FIELDS(word, ng_check_type))
};

class NgWordDataManager : public DataBase::ManagerBase<NgWordDataManager, NgWordData> {
 public:
  // True when no forbidden word matches, which includes an empty text.
  static bool IsValid(std::string_view text);
};

// One section of the terms of use.
struct UseAgreementData : DataBasisOsTypeRegionGroup {
  void AfterSetup();

  int id = 0;
  std::string text;

  RECORD(UseAgreementData, FIELDS(id, text))
};

class UseAgreementDataManager : public DataBase::ManagerBase<UseAgreementDataManager, UseAgreementData> {
 public:
  // Gives one string for each section that passes the system and region check, in the order of the
  // rows.
  static std::vector<std::string> GetStrList();
};

struct PresentReasonsData : DataBase::DataBasis {
  int id = 0;
  std::string text;
  int can_gift = 0;           // 0: a footballer received for this reason cannot be traded or given away.
  int receive_limit_day = 0;  // Not 0: the present expires.

  RECORD(PresentReasonsData, FIELDS(id, text, can_gift, receive_limit_day))
};

class PresentReasonsDataManager : public DataBase::ManagerBase<PresentReasonsDataManager, PresentReasonsData> {
 public:
  static Rows MakeList() { return AllData(); }
};
