#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "modes/arena/arena_club_textures.h"
#include "platform/ui/forward.h"

struct ArenaOpponent;
struct ArenaFootballerItemTextureDictParam;
class LockButton;
class NickNamePanel;

namespace Arena {

// One drawn opponent: crest, flag, name, level, title, record and the button that picks it.
class ArenaOpponentItem : public platform::Component {
 public:
  using TextureDictParam = ArenaClubTextures;
  using CallbackOnSelectOpponent = std::function<void(const std::shared_ptr<ArenaOpponent>&)>;

  bool SetUserData(std::shared_ptr<ArenaOpponent> opponent, std::shared_ptr<TextureDictParam> textures,
                   CallbackOnSelectOpponent callback);
  // False, and nothing filled, without an opponent with a club and a record.
  bool initUI();
  void OnClickButtonMatch();
  void DestroyTexture();

  Ref<platform::RawImage> e_emblemImage, e_flagImage;
  Ref<platform::Text> e_clubNameText, e_clubLVText, e_recordText, e_matchButtonText;
  Ref<NickNamePanel> e_nickNamePanel;

 private:
  std::shared_ptr<ArenaOpponent> m_arenaOpponent;
  std::shared_ptr<TextureDictParam> m_textureDictParam;
  CallbackOnSelectOpponent m_callbackOnSelectOpponent;

  COMPONENT(ArenaOpponentItem,
            FIELDS(e_emblemImage, e_flagImage, e_clubNameText, e_clubLVText, e_recordText, e_matchButtonText),
            OPTIONAL(e_nickNamePanel), HANDLERS(OnClickButtonMatch))
};

// The opponents drawn for the next league, ranking or practice match. Practice can search again, by this or the next
// ranking period's limits or by limits of the user's own; leaving gives the drawn list up on the server.
class ArenaOpponentListScene : public SceneBaseInMenuCommon {
 public:
  ArenaOpponentListScene();
  ~ArenaOpponentListScene() override;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void afterInit() override;
  void exit() override;

  void OnClickButtonBack();
  void OnClickButtonSearchRanking();
  void OnClickButtonSearchNextRanking();
  void OnClickButtonSearchCustom();
  void SelectOpponent(const std::shared_ptr<ArenaOpponent>& opponent);
  void callbackAfterSearch() { initUI(); }

  Ref<platform::Text> e_titleText, e_listTitleText, e_notFoundText;
  Ref<Node> e_searchUI, e_notFound;
  Ref<platform::Text> e_searchRankingButtonText, e_searchNextRankingButtonText, e_searchCustomButtonText;
  Ref<LockButton> e_lockSearchRankingButton, e_lockSearchNextRankingButton;
  Ref<Node> e_scrollView;
  Ref<platform::ScrollView> e_scrollRect;
  Ref<Node> e_scrollT;
  Ref<ArenaOpponentItem> e_opponentItemBase;

 private:
  bool canProcess() const;
  bool clickReturn();
  void initUI();
  bool initOpponentList();
  void initSearchUI();
  void initListTitleText();
  void setCustomSearchTitle(int max_rarity, int max_total_rarity, int max_total_weight);
  void confirmSearch(int ranking_id);
  void searchRanking(int ranking_id);
  void callSearchDialog();
  void deleteOpponents();

  std::vector<Ref<ArenaOpponentItem>> m_opponentItemList;
  std::shared_ptr<ArenaOpponentItem::TextureDictParam> m_opponentTextureDictParam;
  std::unique_ptr<ArenaFootballerItemTextureDictParam> m_footballerTextureDictParam;

  COMPONENT(ArenaOpponentListScene,
            FIELDS(e_titleText, e_listTitleText, e_notFoundText, e_searchUI, e_notFound, e_searchRankingButtonText,
                   e_searchNextRankingButtonText, e_searchCustomButtonText, e_lockSearchRankingButton,
                   e_lockSearchNextRankingButton, e_scrollView, e_scrollRect, e_scrollT, e_opponentItemBase),
            HANDLERS(OnClickButtonSearchRanking, OnClickButtonSearchNextRanking, OnClickButtonSearchCustom))
};

}  // namespace Arena
