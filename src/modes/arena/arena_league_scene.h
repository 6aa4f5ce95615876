/*
 * Holds the widgets, button handlers and drawing steps of a screen that can show either of two
 * panels. The e_ fields are the widgets listed in COMPONENT, while the m_ fields are what the code
 * gathers for itself: class images, rows and a clock flag. Drawing is split into init helpers,
 * from the whole screen down to single lists, and two of these take their widgets as parameters so
 * that one routine can fill several lists. A clock turn does no work on the spot; it leaves a flag
 * for later, so a refresh does not cut into whatever is running.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/scene_base.h"
#include "masterdata/tables/arena_tables.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

class LockButton;
// Declared with its underlying type, which lets arenaMatch take it by value without the full
// definition. The type given here has to match the one at the definition.
enum class ArenaMatchType : int32_t;
namespace platform {
class Slider;
}

namespace Arena {

// Held through Ref in this header, so a declaration is enough. Code that calls into these two
// classes needs their own headers.
class ArenaEntryAward;
class ArenaMatchResultItem;

// The arena's main screen, drawn from the last arena information: the league panel (league points toward the
// promotion match, the league match) for a class outside the rankings, else the ranking panel (the season, rank,
// record, today's results, rules and field effects, the ranking match); a header with the season's banner, and a
// column of buttons. After entry it presents unseen awards, then the ceremony of a finished season, then the guides.
class ArenaLeagueScene : public SceneBaseInMenuCommon {
 public:
  // Both limits are fixed at compile time, unlike the daily match limit below, which is a function
  // and cannot be used in a constant expression.
  static constexpr int MAX_SHOW_TOP_ENTRY_AWARD = 3;
  static constexpr int MAX_DISPLAY_SCOUT_BADGE = 99;
  // 0 when the constant is missing.
  static int MAX_RANKING_MATCH_PER_DAY();

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void afterInit() override;
  // A day began, or a season's day, while the screen is shown: the tickets, today's results and the season come
  // again from the server once nothing else is under way.
  void OnClockTurn() override { m_clockTurned = true; }

  void OnClickButtonHowToPlay();
  void OnClickButtonRankingList();
  void OnClickButtonLeagueMatch();
  void OnClickButtonEditStarters();
  void OnClickButtonArenaScout();
  void OnClickButtonRewardList();
  void OnClickButtonPracticeMatch();
  void OnClickButtonMatchRecord();
  void OnClickButtonRankingDetail();
  void OnClickButtonPromotionMatch();
  void OnClickButtonRankingMatch();
  // The award chain again, as after entry.
  void checkAwards() { checkLastEntryAwards(); }
  // Takes the kind of match as a parameter, so one entry point can serve the league, promotion and
  // ranking buttons.
  void arenaMatch(ArenaMatchType type);

 private:
  bool canProcess() const;
  void followClock();
  void watchSeasons();
  void initAfterSend();
  // This and the two panel builders after it return a bool, so they can report an outcome to their
  // caller. The smaller steps below return nothing.
  bool initUI();
  bool initLeagueUI();
  bool initRankingUI();
  void initTodayResult();
  void initRankingRegulation();
  void initRankingFieldEffect();
  void initRankingDetailBanner();
  void initClassImage(const Ref<platform::RawImage>& image);
  // Title, container, base row and row list belong together and should come from the same panel:
  // the league set or the ranking set of fields below. The list is a non-const reference, so the
  // caller's member itself is changed.
  void initLeagueAwards(const Ref<platform::Text>& title, const Ref<Node>& container, const Ref<ArenaEntryAward>& base,
                        std::vector<Ref<ArenaEntryAward>>& rows);
  // The text counterpart of initLeagueAwards. Its parameters fit both the regulation and the field
  // effect fields, with one string in lines for each line of text.
  void initTextList(const Ref<Node>& container, const Ref<platform::Text>& base, std::vector<Ref<platform::Text>>& rows,
                    const std::vector<std::string>& lines);
  void checkLastEntryAwards();
  void markLastEntryAwardsRead();
  void checkLastRankingAwards();
  void checkSimpleTutorials();
  // Returns a task rather than finishing within the call, so it can wait over several frames.
  // Anything it read before a wait may have changed after it.
  platform::Task awardSceneLoad();

  // The frame around the panels: menu canvas, header and side column. It is kept apart from the
  // panel widgets, so it can stay while the panel changes.
  Ref<Node> e_canvasMenu;
  Ref<Node> e_headerUI;
  Ref<platform::RawImage> e_rankingDetailBanner;
  // The league and the ranking header are separate nodes with their own detail text. A change to
  // the wording of one has to be made to the other as well if both should agree.
  Ref<Node> e_leagueHeaderUI;
  Ref<platform::Text> e_leagueRankingDetailText;
  Ref<Node> e_rankingHeaderUI;
  Ref<platform::Text> e_rankingDetailText, e_rankingDetailButtonText;
  Ref<Node> e_sideUI;
  Ref<platform::Text> e_rankingListButtonText, e_matchRecordButtonText, e_editStartersButtonText,
      e_practiceMatchButtonText, e_arenaScoutButtonText;
  Ref<Node> e_arenaScoutBadgeWindow;
  Ref<platform::Text> e_arenaScoutBadgeWindowText;

  // Widgets of the league panel, including the promotion match. The ranking panel has its own
  // ticket, class image, award and cost widgets, so filling these does not fill those.
  Ref<Node> e_leagueUI;
  Ref<platform::Text> e_leagueTitleText, e_arenaTicketText;
  Ref<platform::RawImage> e_leagueClassImage;
  Ref<platform::Text> e_leagueMatchCostText;
  Ref<Node> e_leagueAwardListTrans;
  Ref<platform::Text> e_leagueAwardsTitleText;
  Ref<ArenaEntryAward> e_leagueAwardBase;
  Ref<platform::Text> e_rewardListButtonText;
  Ref<platform::Slider> e_leaguePointGauge;
  Ref<platform::Text> e_leaguePointText, e_leaguePointStatusText, e_promotionTitleText, e_promotionStatusTitleText,
      e_promotionStatusText, e_promotionFormationText;
  Ref<LockButton> e_lockPromotionMatchButton;
  Ref<platform::Text> e_promotionMatchCostText;

  // Widgets of the ranking panel. The fields named Base are the patterns for rows, and the
  // matching ListTrans nodes are the places the rows go.
  Ref<Node> e_rankingUI;
  Ref<platform::Text> e_rankingTitleText, e_rankingPeriodText, e_rankingNotOpenText, e_rankingArenaTicketText;
  Ref<platform::RawImage> e_rankingClassImage;
  Ref<platform::Text> e_rankingText, e_rankingRecordText, e_rankingSubRecordText, e_rankingRegulationTitleText;
  Ref<Node> e_rankingRegulationListTrans;
  Ref<platform::Text> e_rankingRegulationTextBase, e_rankingFieldEffectTitleText;
  Ref<Node> e_rankingFieldEffectListTrans;
  Ref<platform::Text> e_rankingFieldEffectTextBase, e_rankingTodayResultNotOpenText, e_rankingTodayResultTitleText;
  Ref<Node> e_rankingTodayResult, e_rankingTodayResultListTrans;
  Ref<ArenaMatchResultItem> e_todayMatchResultItemBase;
  Ref<Node> e_rankingTodayResultTextRoot;
  Ref<platform::Text> e_rankingTodayResultText, e_rankingTodayMatch;
  Ref<Node> e_rankingAwardListTrans;
  Ref<platform::Text> e_rankingAwardsTitleText;
  Ref<ArenaEntryAward> e_rankingAwardBase;
  Ref<platform::Text> e_rankingRewardListButtonText, e_rankingMatchCostText;

  // A nested type held by value, so the class that owns it must be fully defined here; a forward
  // declaration would not do.
  ArenaClassesDataManager::ClassImages m_classTextureDict;
  // The rows are members rather than locals so that a later drawing, such as the one after a clock
  // turn, can find those of an earlier one.
  std::vector<Ref<ArenaEntryAward>> m_leagueAwardList, m_rankingAwardList;
  std::vector<Ref<platform::Text>> m_rankingRegulationTextList, m_rankingFieldEffectTextList;
  std::vector<Ref<ArenaMatchResultItem>> m_todayMatchResultItemList;
  // A flag and not a count: if the clock turns twice before it is handled, the second call sets
  // the same true and one refresh covers both.
  bool m_clockTurned = false;

  // Each e_ field above is listed as optional, so code that uses one must allow for null. Each
  // OnClickButton method is listed as a handler, while checkAwards and arenaMatch are plain public
  // calls and are not.
  COMPONENT(ArenaLeagueScene,
            OPTIONAL(e_canvasMenu, e_headerUI, e_rankingDetailBanner, e_leagueHeaderUI, e_leagueRankingDetailText,
                     e_rankingHeaderUI, e_rankingDetailText, e_rankingDetailButtonText, e_sideUI,
                     e_rankingListButtonText, e_matchRecordButtonText, e_editStartersButtonText,
                     e_practiceMatchButtonText, e_arenaScoutButtonText, e_arenaScoutBadgeWindow,
                     e_arenaScoutBadgeWindowText, e_leagueUI, e_leagueTitleText, e_arenaTicketText, e_leagueClassImage,
                     e_leagueMatchCostText, e_leagueAwardListTrans, e_leagueAwardsTitleText, e_leagueAwardBase,
                     e_rewardListButtonText, e_leaguePointGauge, e_leaguePointText, e_leaguePointStatusText,
                     e_promotionTitleText, e_promotionStatusTitleText, e_promotionStatusText, e_promotionFormationText,
                     e_lockPromotionMatchButton, e_promotionMatchCostText, e_rankingUI, e_rankingTitleText,
                     e_rankingPeriodText, e_rankingNotOpenText, e_rankingArenaTicketText, e_rankingClassImage,
                     e_rankingText, e_rankingRecordText, e_rankingSubRecordText, e_rankingRegulationTitleText,
                     e_rankingRegulationListTrans, e_rankingRegulationTextBase, e_rankingFieldEffectTitleText,
                     e_rankingFieldEffectListTrans, e_rankingFieldEffectTextBase, e_rankingTodayResultNotOpenText,
                     e_rankingTodayResultTitleText, e_rankingTodayResult, e_rankingTodayResultListTrans,
                     e_todayMatchResultItemBase, e_rankingTodayResultTextRoot, e_rankingTodayResultText,
                     e_rankingTodayMatch, e_rankingAwardListTrans, e_rankingAwardsTitleText, e_rankingAwardBase,
                     e_rankingRewardListButtonText, e_rankingMatchCostText),
            HANDLERS(OnClickButtonHowToPlay, OnClickButtonRankingList, OnClickButtonLeagueMatch,
                     OnClickButtonEditStarters, OnClickButtonArenaScout, OnClickButtonRewardList,
                     OnClickButtonPracticeMatch, OnClickButtonMatchRecord, OnClickButtonRankingDetail,
                     OnClickButtonPromotionMatch, OnClickButtonRankingMatch))
};

}  // namespace Arena
