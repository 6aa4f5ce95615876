// The stage that shows the game's controls at work.

#include <any>
#include <string>

#include "model/player.h"
#include "platform/ui/text.h"
#include "tools/harness/content.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/center_on_child.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/drag_base.h"
#include "ui/controls/dynamic_scroll_list.h"
#include "ui/controls/league_item_frame.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/controls/score_change_effect.h"
#include "ui/controls/scroll_player_grid_view_control.h"
#include "ui/controls/slide_icon_panel.h"
#include "ui/controls/text_widgets.h"

namespace {

using platform::Text;

// Finds the text even when it is switched off, so a card can be labelled before it is shown. The
// card needs a Text at or below its node.
void Write(const Ref<Node>& card, const std::string& text) {
  card->GetInChildren<Text>(platform::Include::Inactive)->SetText(text);
}

class NumberedPanel : public PlayerPanelBase {
  // The base fills the panel first and the name is written over its text afterwards; in the other
  // order the base could overwrite it. With no player, the text stays as the base left it.
  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override {
    PlayerPanelBase::SetPlayer(player, category, isDisp);
    if (player) Write(node(), player->node()->name);
  }

  COMPONENT(NumberedPanel)
};

class ReleaseBox : public SlideIconPanel {
  // Acting on a panel means removing it from the grid, so the panel has to be one of that grid's.
  void IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>&) override { grid->DeletePanel(panel); }

  Ref<ScrollPlayerGridViewControl> grid;

  COMPONENT(ReleaseBox, FIELDS(grid))
};

class NumberedDragLayer : public DragPanelBase {
  // The base must take the panel first, because m_player is read right after it to label the
  // dragged copy.
  void SetDragPanel(const Ref<PlayerPanelBase>& panel) override {
    DragPanelBase::SetDragPanel(panel);
    Write(node(), m_player->node()->name);
  }

  COMPONENT(NumberedDragLayer)
};

class Matchdays : public DynamicScrollItemController {
  bool GetItemContent(const Contents&) override { return true; }
  // Items count from 0 and matchdays from 1, so item 37 reads "Matchday 38", the last of the 38
  // created. The text depends on item_no alone, so a node can serve another matchday with nothing
  // to clear.
  void OnUpdateItem(int item_no, const Ref<Node>& item) override {
    Write(item, "Matchday " + std::to_string(item_no + 1));
  }
  void OnStart() override { Get<DynamicScrollList>()->Create(Contents(38)); }

  COMPONENT(Matchdays)
};

class SquadPage : public platform::Component {
  void OnStart() override {
    const Ref<Node> squad = Node::Create("Squad", node());
    // The players are only data for the panels, so they live under an inactive node and are not
    // shown themselves.
    squad->SetActive(false);
    for (int number = 1; number <= 200; ++number) {
      const Ref<Player> player = Node::Create("No. " + std::to_string(number), squad)->Add<Player>();
      // The id repeats the number in the name, which gives the 200 footballers distinct ids and
      // makes a panel easy to trace to its player.
      player->m_OwnedFootballerID = number;
      Add(player);
    }
    // Linking and sliding in wait until every player has been added, so both begin with a filled
    // grid.
    layer->InitLink();
    box->SlideIn();
  }

  // While the grid has room, a player gets a cloned panel. Once the limit is over, only the player
  // is handed to the grid and no panel is cloned here, which lets the list hold more footballers
  // than it has panels.
  void Add(const Ref<Player>& player) {
    if (grid->IsPanelLimitOver()) return grid->AddPlayer(player);
    const Ref<PlayerPanelBase> panel = grid->eContentsPrefab->Clone(grid->eContentPanel)->Get<PlayerPanelBase>();
    // The clone is switched on explicitly, since it may come from a template that is kept switched
    // off.
    panel->node()->SetActive(true);
    panel->SetPlayer(player, PlayerPanelBase::Category::ScrollList, true);
    grid->AddPanel(panel);
  }

  Ref<ScrollPlayerGridViewControl> grid;
  Ref<DragBase> layer;
  Ref<SlideIconPanel> box;

  COMPONENT(SquadPage, FIELDS(grid, layer, box))
};

class WidgetsPage : public platform::Component {
  void OnStart() override {
    harness::LoadSampleTables();
    ticker->AddString("double Club Money in every league match");
    ticker->AddString("half-price training");
    ticker->startTelop(0);
    countdown->SetType(RemainingTime::RemainingType::ALWAYS, RemainingTime::WarningType::MINUTE_1);
    countdown->SetTimer(64, true);
    carousel->CenterOn(carousel->node()->Child(0));
    truncated->SetText("The Northern Harbour Invitational Challenge Trophy, second round");
    reward->SetData(1, 1, 1);
  }

  // The lock is worked out anew on each step, so the claim opens on the first step after the
  // countdown ends without any event to wait for.
  void OnStep() override { claim->mLocked(!countdown->mIsEnd()); }
  // The badge is given the running total, not the step: 3 and then 2 shows 5.
  void Count(int step) { badge->SetCount(count += step); }
  void OnCenter(const Ref<Node>& item) { chosen->SetText("Chosen: " + item->name); }

  // The total is changed first, so points - change recovers the old value. From 120, a change of
  // 30 passes 150, 120 and 0, and a change of -20 passes 100, 120 and 1. A change of zero also
  // takes 1.
  void Score(int change) {
    points += change;
    score->EffectStart(points, points - change, change > 0 ? 0 : 1);
  }

  Ref<CampaignTelopScroll> ticker;
  Ref<RemainingTime> countdown;
  Ref<LockButton> claim;
  Ref<CountBadge> badge;
  Ref<ScoreChangeEffect> score;
  Ref<CenterOnChild> carousel;
  Ref<Text> chosen;
  Ref<TextTruncator> truncated;
  Ref<LeagueItemFrame> reward;
  int count = 0;
  int points = 120;

  COMPONENT(WidgetsPage, FIELDS(ticker, countdown, claim, badge, score, carousel, chosen, truncated, reward),
            HANDLERS(Count, Score, OnCenter))
};

}  // namespace

REGISTER_COMPONENT(NumberedPanel);
REGISTER_COMPONENT(ReleaseBox);
REGISTER_COMPONENT(NumberedDragLayer);
REGISTER_COMPONENT(Matchdays);
REGISTER_COMPONENT(SquadPage);
REGISTER_COMPONENT(WidgetsPage);
