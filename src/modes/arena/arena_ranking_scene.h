#pragma once

#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "modes/arena/arena_club_textures.h"
#include "platform/ui/forward.h"

struct ArenaRanking;
struct ArenaRankingValues;
class LabelToggle;
class LockButton;

namespace Arena {

// One club of a ranking: rank, crest, flag, name, level, points, goal difference, goals and record.
class ArenaRankingItem : public platform::Component {
 public:
  using TextureDictParam = ArenaClubTextures;

  bool SetUserData(std::shared_ptr<ArenaRankingValues> ranking, std::shared_ptr<TextureDictParam> textures);
  // False, and nothing filled, without an entry that names its club.
  bool initUI();

  Ref<platform::Text> e_rankText, e_clubNameText, e_clubLVText, e_pointText, e_goalDiffText, e_totalGoalText,
      e_recordText;
  Ref<platform::RawImage> e_emblemImage, e_flagImage;

 private:
  std::shared_ptr<ArenaRankingValues> m_arenaRanking;
  std::shared_ptr<TextureDictParam> m_textureDictParam;

  COMPONENT(ArenaRankingItem, FIELDS(e_rankText, e_clubNameText, e_clubLVText, e_pointText, e_goalDiffText,
                                     e_totalGoalText, e_recordText, e_emblemImage, e_flagImage))
};

// The clubs of the running ranking period, of the last one, or of the whole league, as the top of the table or as
// the clubs around the user. It shows the reply that was asked for before the screen opened.
class ArenaRankingScene : public SceneBaseInMenuCommon {
 public:
  enum class ListType { Top, Rival, NUM };
  enum class RankingType { Ranking, LastRanking, LeagueRanking, NUM };

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void afterInit() override;

  void OnClickButtonBack();
  void OnClickButtonTopTen(bool on);
  void OnClickButtonRival(bool on);
  void OnClickButtonRanking(bool on);
  void OnClickButtonLastRanking(bool on);
  void OnClickButtonLeagueRanking(bool on);
  void OnClickButtonRewardList();
  void changeListType(ListType type);
  void changeRankingType(RankingType type);

  ListType listType() const { return m_listType; }
  RankingType rankingType() const { return m_rankingType; }

  Ref<platform::Text> e_titleText, e_listTitleText, e_notFoundText, e_rewardListButtonText;
  Ref<Node> e_scrollView, e_scrollT, e_notFound, e_rewardListButton;
  Ref<platform::ScrollView> e_scrollRect;
  Ref<ArenaRankingItem> e_rankingItemBase;
  Ref<LockButton> e_lockRewardListButton;
  std::vector<Ref<platform::Toggle>> e_listTypeToggle = std::vector<Ref<platform::Toggle>>(2);
  std::vector<Ref<LabelToggle>> e_listTypeToggleText = std::vector<Ref<LabelToggle>>(2);
  std::vector<Ref<platform::Toggle>> e_rankingTypeToggle = std::vector<Ref<platform::Toggle>>(3);
  std::vector<Ref<LabelToggle>> e_rankingTypeToggleText = std::vector<Ref<LabelToggle>>(3);

 private:
  bool clickReturn();
  void initUI();
  void initRewardListButton();
  bool initRankingList();
  void setListTypeToggle();
  void setRankingTypeToggle();
  void onTab(bool on, ListType type);
  void onTab(bool on, RankingType type);
  std::shared_ptr<ArenaRanking> getArenaRanking() const;
  std::string getRankingName() const;

  bool m_isInit = false;
  ListType m_listType = ListType::Top;
  RankingType m_rankingType = RankingType::Ranking;
  std::vector<Ref<ArenaRankingItem>> m_rankingItemList;
  std::shared_ptr<ArenaRankingItem::TextureDictParam> m_textureDictParam;

  COMPONENT(ArenaRankingScene,
            FIELDS(e_titleText, e_listTitleText, e_notFoundText, e_rewardListButtonText, e_scrollView, e_scrollT,
                   e_notFound, e_rewardListButton, e_scrollRect, e_rankingItemBase, e_lockRewardListButton,
                   e_listTypeToggle, e_listTypeToggleText, e_rankingTypeToggle, e_rankingTypeToggleText),
            HANDLERS(OnClickButtonTopTen, OnClickButtonRival, OnClickButtonRanking, OnClickButtonLastRanking,
                     OnClickButtonLeagueRanking, OnClickButtonRewardList))
};

}  // namespace Arena
