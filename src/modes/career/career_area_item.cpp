// The rows of the career lists, what fills them, and the details that open below them.
#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/area_object.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_list.h"
#include "modes/career/career_messages.h"
#include "modes/career/league_texts.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(CareerAreaItemPanel);
REGISTER_COMPONENT(CareerAreaItemController);
REGISTER_COMPONENT(CareerDetailPanel);

using platform::Task;
using ContentHolder = CareerAreaItemPanel::ContentHolder;

namespace {

void SetAllShown(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) SetShown(node, shown);
}

// A constant without a row falls back to the caller's value, so a missing row does not stop the
// list from being drawn.
int ConstantOf(std::string_view name, int otherwise) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? row->intValue : otherwise;
}

std::string ModeName(int mode_id) {
  const auto mode = CareerModesDataManager::Get(mode_id);
  return mode ? mode->name : std::string();
}

// A league's clubs and matches, or an area's difficulty.
std::string CaptionOf(const AreaParam& content) {
  if (content.mIsArea) {
    const auto area = CareerAreasDataManager::Get(content.mId);
    if (!area) return {};
    return area->IsEventArea() ? TextDataManager::Change("MSG_AREA_T_EVENT") : ModeName(area->career_mode_id);
  }
  const auto league = CareerLeaguesDataManager::Get(content.mId);
  if (!league) return {};
  // The matches less one as well, so that a text may word a single match apart: "1 match".
  const int matches = league->OfficialMatches();
  // The league lists its computer clubs, and the user's own club makes one more: 9 listed clubs
  // read as 10.
  return Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_CLUBS"),
                               static_cast<int>(league->official_game_npc_club_id_data.size()) + 1, matches,
                               matches - 1);
}

}  // namespace

// Rows.

bool ContentHolder::Equals(const AreaParam& area_data) const {
  // Areas and leagues come from separate tables and may share an id, so the kind is compared too.
  // The stars are left out on purpose of identity: a row whose stars changed is still the same
  // row.
  return m_ItemContent.mId == area_data.mId && m_ItemContent.mIsArea == area_data.mIsArea &&
         m_ItemContent.mName == area_data.mName;
}

// Null until the holder has been drawn once, because its item number is below 0 up to then.
const AreaParam* CareerAreaItemPanel::ContentArea() const {
  return m_contentHolder && m_contentHolder->m_itemNo >= 0 ? &m_contentHolder->m_ItemContent : nullptr;
}

// Draws one row from its holder. The panel may be given another holder later, so each part is set
// both ways, shown or hidden, and nothing of the previous row is left standing. What needs table
// lookups is worked out at the holder's first drawing and read from the holder afterwards.
void CareerAreaItemPanel::OnUpdateItemPanel(int item_no, const std::shared_ptr<ContentHolder>& content_holder,
                                            const Ref<CareerAreaItemController>& item_controller) {
  if (!content_holder) return;
  m_contentHolder = content_holder;
  m_ItemController = item_controller;
  // This has to be read before the item number is stored below, as a number under 0 is the sole
  // mark of a holder that was not drawn yet.
  const bool is_first = content_holder->m_itemNo < 0;
  content_holder->m_itemNo = item_no;
  const AreaParam& content = content_holder->m_ItemContent;
  SetText(eAreaName, content.mName);
  SetText(eCaption, CaptionOf(content));
  if (!eClearStars.empty()) {
    // The stars are bits: 5 is binary 101 and lights the first and the third. The test for 0 and
    // above is needed because -1, used where there are no stars, has all its bits set and would
    // light every one.
    SetShown(eClearStarAnchor, content.mClear >= 0);
    for (size_t i = 0; i < eClearStars.size(); ++i)
      SetShown(eClearStars[i], content.mClear >= 0 && (content.mClear & (1 << i)) != 0);
  }
  // These results stay with the holder. GetItemContent keeps the holders when the same rows arrive
  // again, so they are not worked out anew for such a list.
  if (is_first) {
    int formation_id = 0;
    const bool is_formation = isFormationAward(content, formation_id);
    const auto formation = is_formation ? FormationDataManager::Get(formation_id) : nullptr;
    // An award that names a formation without a row counts as no formation here, and the row hides
    // its formation part.
    content_holder->m_IsFormationActive = formation != nullptr;
    if (formation) {
      content_holder->m_FormationName = formation->name;
      const auto& owned = GameStateManager::mFomationData.mValue();
      content_holder->m_IsFormationChecked = std::ranges::find(owned, formation->id) != owned.end();
    }
    content_holder->m_HasFieldEffect = content.HasFieldEffect();
    content_holder->m_IsLegendExist = isLegendExist(content);
    // A league has no icon of its own here and borrows the one of the area it belongs to.
    int area_id = content.mId;
    if (!content.mIsArea) {
      const auto league = CareerLeaguesDataManager::Get(content.mId);
      if (league) area_id = league->career_area_id;
    }
    if (const auto area = CareerAreasDataManager::Get(area_id); area && !area->icon_image.empty())
      content_holder->m_IconImage = DataBase::LoadPicture(area->icon_image_assetbundle_folder, area->icon_image);
  }
  SetText(eFormationName, content_holder->m_FormationName);
  SetShown(eFormationCheckMarkImage, content_holder->m_IsFormationChecked);
  SetShown(eFormationAnchor, content_holder->m_IsFormationActive);
  SetShown(eMatchButton, !content.mIsInvalidMatch);
  const bool effect = content_holder->m_HasFieldEffect;
  SetAllShown(eFieldEffectIndicators, effect && content.mIsArea);
  SetAllShown(eFieldEffectParts, effect);
  SetAllShown(eNormalParts, !effect);
  // Both legend buttons go dark first, so at most one is lit below. A row with a field effect but
  // without the special button falls back to the normal one.
  SetShown(eLegendButtonNormal, false);
  SetShown(eLegendButtonFieldEffect, false);
  if (effect && eLegendButtonFieldEffect) {
    SetShown(eLegendButtonFieldEffect, content_holder->m_IsLegendExist);
  } else {
    SetShown(eLegendButtonNormal, content_holder->m_IsLegendExist);
  }
  const bool is_entered = item_controller && item_controller->IsEntryLeague(*content_holder);
  ShowEntered(is_entered);
  const auto select = item_controller ? item_controller->AreaSelect() : nullptr;
  SetShown(eNewBadge,
           select && (content.mIsArea ? select->IsNewAddedArea(content.mId) : select->IsNewAddedLeague(content.mId)));
  if (eIconImage) {
    eIconImage->texture = content_holder->m_IconImage;
    // Without a picture the image is switched off altogether, as an image with no texture would
    // otherwise still take part in the drawing.
    eIconImage->SetEnabled(content_holder->m_IconImage != nullptr);
    eIconImage->node()->SetActive(content_holder->m_IconImage != nullptr);
  }
  SetDetailButtonText(true);
}

void CareerAreaItemPanel::ShowEntered(bool entered) {
  SetShown(eRetireButton, entered);
  SetShown(eEntered, entered);
}

// The open state is not stored anywhere: the row is open while a detail panel hangs below its
// anchor. An inactive panel counts as well.
bool CareerAreaItemPanel::IsDetailOpen() const {
  return eDetailAnchor && eDetailAnchor->GetInChildren<CareerDetailPanel>(platform::Include::Inactive);
}

// The flag tells what the button offers, not how the row stands: true for a closed row that a tap
// would open, false once the detail is out.
void CareerAreaItemPanel::SetDetailButtonText(bool is_open) {
  if (!eDetailButton) return;
  if (const auto label = eDetailButton->GetInChildren<platform::Text>(platform::Include::Inactive))
    label->SetText(TextDataManager::Change(is_open ? "MSG_CAREER_B_DETAIL_OPEN" : "MSG_CAREER_B_DETAIL_CLOSE"));
}

// The hint that points at the row; with the mask, only the row's target button can be tapped.
void CareerAreaItemPanel::EnableTapHere(bool maskable) {
  SetShown(m_TapHere, true);
  if (!maskable) return;
  // The list takes every button of the row, the target and the inactive ones included, while only
  // the others lose their taps. It is cleared first so that a second call does not add the same
  // buttons twice.
  m_TapMaskObjects.clear();
  for (const auto& button : node()->GetAllInChildren<platform::Button>(platform::Include::Inactive)) {
    m_TapMaskObjects.push_back(button);
    if (button->node() != m_TapTarget) button->SetInteractable(false);
  }
}

// Finds the first formation among an area's awards, in the order of the JSON. The id is set on
// every path, to the initial formation when none is found, so the caller has to go by the returned
// flag. Leagues give false.
bool CareerAreaItemPanel::isFormationAward(const AreaParam& item_content, int& formation_id) {
  formation_id = ConstantOf("INIT_FORMATION_ID_1", 1);
  if (!item_content.mIsArea || !item_content.mAwardItems) return false;
  std::vector<CareerDataManager::AreaAward> awards;
  try {
    // Null and broken entries are passed over one by one. Text that is no JSON, or a read that
    // throws, means no formation award, so bad award data costs the row its badge and not the
    // whole drawing.
    if (DataBase::ReadList(*item_content.mAwardItems, awards, {.skip_null = true, .skip_broken = true}) ==
        DataBase::ListEnd::NotJson)
      return false;
  } catch (const std::exception&) {
    return false;
  }
  const int formation_type = ConstantOf("TARGET_TYPE_FORMATION", 5);
  for (const auto& award : awards) {
    for (const AwardItem& item : award.area_award_items) {
      if (item.target_type != formation_type) continue;
      formation_id = item.target_value;
      return true;
    }
  }
  return false;
}

// An area has a legend when at least one of its leagues is an adventure raid; a league answers for
// itself.
bool CareerAreaItemPanel::isLegendExist(const AreaParam& content) {
  if (content.mIsArea) {
    if (!CareerAreasDataManager::Get(content.mId)) return false;
    return std::ranges::any_of(CareerLeaguesDataManager::MakeList(content.mId),
                               [](const auto& league) { return league->IsAdventRaid(); });
  }
  const auto league = CareerLeaguesDataManager::Get(content.mId);
  return league && league->IsAdventRaid();
}

// Shared path of the row's buttons: it hands the holder and this panel to the controller's
// handler. The sound follows the handler and does not depend on its outcome, so it plays even when
// the handler turned the tap down. The select button passes false and makes no sound here.
void CareerAreaItemPanel::onClickButton(Handler handler, bool is_play_se) {
  if (!m_ItemController || !m_contentHolder) return;
  (m_ItemController.get()->*handler)(m_contentHolder, this);
  if (is_play_se) Sound::PlayDecideSE();
}

void CareerAreaItemPanel::OnClickSelectButton() {
  onClickButton(&CareerAreaItemController::OnClickSelectButton, false);
}
void CareerAreaItemPanel::OnClickLegendButton() { onClickButton(&CareerAreaItemController::OnClickLegendButton, true); }
void CareerAreaItemPanel::OnClickRetireButton() { onClickButton(&CareerAreaItemController::OnClickRetireButton, true); }
void CareerAreaItemPanel::OnClickDetailButton() { onClickButton(&CareerAreaItemController::OnClickDetailButton, true); }
void CareerAreaItemPanel::OnClickRankButton() { onClickButton(&CareerAreaItemController::OnClickRankButton, true); }

// The controller.

bool CareerAreaItemController::GetItemContent(const Contents& item_contents) {
  std::vector<AreaParam> contents;
  for (const std::any& item : item_contents) {
    const auto* content = std::any_cast<AreaParam>(&item);
    // The entries are gathered in a local list first, so one of the wrong type refuses the whole
    // list and leaves the present rows untouched.
    if (!content) return false;
    contents.push_back(*content);
  }
  if (contents.size() == m_contentHolders.size() &&
      std::ranges::equal(contents, m_contentHolders,
                         [](const AreaParam& a, const auto& holder) { return holder->Equals(a); })) {
    // The same rows: keep what was worked out, but take the new stars and marks.
    for (size_t i = 0; i < contents.size(); ++i) m_contentHolders[i]->m_ItemContent = contents[i];
    return false;
  }
  // New holders start without an item number, formation or icon; each gets them when its row is
  // first drawn.
  m_contentHolders.clear();
  for (const AreaParam& content : contents) {
    auto holder = std::make_shared<ContentHolder>();
    holder->m_ItemContent = content;
    m_contentHolders.push_back(std::move(holder));
  }
  return true;
}

void CareerAreaItemController::OnUpdateItem(int item_no, const Ref<Node>& gamne_obj) {
  if (item_no < 0 || item_no >= static_cast<int>(m_contentHolders.size()) || !gamne_obj) return;
  // The panel may sit on the row's own node or somewhere below it, active or not.
  const auto panel = gamne_obj->Get<CareerAreaItemPanel>()
                         ? gamne_obj->Get<CareerAreaItemPanel>()
                         : gamne_obj->GetInChildren<CareerAreaItemPanel>(platform::Include::Inactive);
  if (panel) panel->OnUpdateItemPanel(item_no, m_contentHolders[static_cast<size_t>(item_no)], this);
}

// An area row counts as entered when the entered league lies in it, a league row when it is that
// league. With nothing entered there is no id and the answer is false.
bool CareerAreaItemController::IsEntryLeague(const ContentHolder& content_holder) const {
  if (!m_areaSelect) return false;
  const std::optional<int> id =
      content_holder.m_ItemContent.mIsArea ? m_areaSelect->EntriedAreaId() : m_areaSelect->EntriedLeagueId();
  return id && *id == content_holder.m_ItemContent.mId;
}

bool CareerAreaItemController::isShown() const { return node()->IsActiveInTree(); }

// Ties this list to the switcher that it shares with other lists. The switcher's calls can arrive
// while another list is on screen, so every handler registered here first asks isShown and leaves
// the matter alone when this list is hidden.
void CareerAreaItemController::OnWake() {
  m_areaSelect = node()->GetInParents<CareerAreaSelect>();
  m_switcher = m_areaSelect ? m_areaSelect->ListSwitcher() : nullptr;
  // This may come before the test for the switcher, since setActiveArrows does nothing without
  // one.
  setActiveArrows(nullptr, false);
  if (!m_switcher) return;
  m_switcher->SetOnOpenCloseDetailPanel(
      Bind([this](const Ref<Node>&, CareerListSwitcher::TabMode, CareerListSwitcher::ListType, bool) {
        if (!isShown() || !m_switcher) return;
        // The tutorial dialog follows only when a step was really ended, so opening a detail
        // outside the tutorial brings up nothing more.
        if (m_switcher->EndTutorialCurrentStep()) StartTask(showTutorialDetailDialog());
      }),
      Bind([this](const Ref<Node>& row, CareerListSwitcher::TabMode, CareerListSwitcher::ListType, bool, bool) {
        if (!isShown() || !row) return;
        // This is where the label turns back after a detail closes; the detail button's own
        // handler leaves it to this call.
        if (const auto panel = row->Get<CareerAreaItemPanel>()) panel->SetDetailButtonText(true);
      }));
  m_switcher->SetOnScrollCallback(
      Bind([this](const CareerListSwitcher::Rows& rows, const Ref<platform::ScrollView>& view) {
        if (isShown()) updateScrollArrows(rows, view);
      }));
  m_switcher->SetOnInsertPanelEndCallback(
      Bind([this](const CareerListSwitcher::Rows& rows, const Ref<platform::ScrollView>& view) {
        if (isShown()) updateScrollArrows(rows, view);
      }));
  m_switcher->SetOnSwitchListCallback(Bind([this](const CareerListSwitcher::Rows& rows,
                                                  const Ref<platform::ScrollView>& view, CareerListSwitcher::TabMode,
                                                  CareerListSwitcher::ListType) {
    if (!isShown()) return;
    if (m_areaSelect) {
      // The refresh has to come before the badges are set, as they are drawn from what it leaves
      // behind.
      m_areaSelect->RefreshNewEventAreas();
      m_switcher->UpdateNewBadge(m_areaSelect->IsExistNewAddedNormalArea(), m_areaSelect->IsExistNewAddedEventArea());
    }
    updateScrollArrows(rows, view);
    if (m_switcher->EndTutorialCurrentStep()) StartTask(showTutorialDetailCursor());
  }));
  // The insertion waits for every list's word on the row: a list that is not shown, or a row that shows nothing, has
  // none to give, and lets it go on at once.
  m_switcher->SetOnInsertPanelCallback(Bind([this](const Ref<Node>& row, bool is_1st, std::function<void()> next) {
    // The lambda holds next by reference, which is fine because it is called just within this
    // handler and before next is moved away further down.
    const auto go_on = [&next] {
      if (next) next();
    };
    if (!isShown() || !row) return go_on();
    const auto panel = row->Get<CareerAreaItemPanel>();
    if (!panel || !panel->Holder()) return go_on();
    if (is_1st) {
      // The first row opens through the same handler as a tap, so the check of the remaining time
      // and, for a league, the request for its stats apply here too.
      if (panel->ContentItemNo() >= 0 && panel->ContentItemNo() < static_cast<int>(m_contentHolders.size()))
        OnClickDetailButton(panel->Holder(), panel);
      return;
    }
    // A copy, because the announcement may wait for a while and a new list can replace the holders
    // in the meantime.
    const AreaParam content = panel->Holder()->m_ItemContent;
    if (isAtRest()) return tellOpened(content, std::move(next));
    StartTask(tellOpenedAtRest(content, std::move(next)));
  }));
}

// Nothing that a tap started is under way: a request, a list on its way in, a change of screen.
bool CareerAreaItemController::isAtRest() const {
  const auto dialogs = DialogManager::GetInstance();
  // Without a dialog manager or an area select, the matching condition counts as being at rest.
  return !(dialogs && dialogs->IsNetworkAccess()) && !SceneChanger::Instance()->IsSceneChanging() &&
         !(m_areaSelect && m_areaSelect->IsChangingList());
}

// The word on a new row is for the list that shows it: one that a tap made while the rows came in has replaced (the
// new area's leagues, the home) is left without it.
void CareerAreaItemController::tellOpened(const AreaParam& content, std::function<void()> next) {
  const auto list = Get<DynamicScrollList>();
  if (!isShown() || !m_switcher || m_switcher->CurrentScrollList() != list) {
    // The insertion is waiting for this call, so it must go on even when the row is not announced.
    // On the other path the dialog makes the call when it ends.
    if (next) next();
    return;
  }
  showAreaLeagueOpenDialog(content.mIsArea, content.mName, std::move(next));
}

// The arguments are taken by value, since references could dangle once the task is suspended. The
// wait may outlast the list, which is why tellOpened looks again at what is shown.
Task CareerAreaItemController::tellOpenedAtRest(AreaParam content, std::function<void()> next) {
  co_await platform::Until([this] { return isAtRest(); });
  tellOpened(content, std::move(next));
}

void CareerAreaItemController::OnDisable() {
  const auto list = Get<DynamicScrollList>();
  if (!list || !list->eScrollItemBase) {
    m_itemNoOnDisabled = 0;
    return;
  }
  const float h = list->eScrollItemBase->size().y;
  const float y = node()->anchored_position().y;
  // The row nearest to the scroll position, rounded by adding half a row. With rows 100 high, an
  // offset of 240 gives 290 / 100 = 2 and one of 260 gives 310 / 100 = 3. A list pulled below its
  // start gives 0, and so does a row height of 0, which must not be divided by.
  m_itemNoOnDisabled = h > 0 ? std::max(0, static_cast<int>((h * 0.5f + y) / h)) : 0;
}

void CareerAreaItemController::OnDestroy() {
  // The panels share the holders and may keep them alive beyond this list, so the pictures are let
  // go here explicitly.
  for (const auto& holder : m_contentHolders) holder->m_IconImage.reset();
}

// Each arrow follows its own flag, and those beyond the flags, or all of them when there are none,
// follow is_active. With two flags and three arrows the third takes is_active.
void CareerAreaItemController::setActiveArrows(const std::vector<bool>* is_actives, bool is_active) {
  if (!m_switcher) return;
  const auto& arrows = m_switcher->ScrollArrows();
  for (size_t i = 0; i < arrows.size(); ++i)
    SetShown(arrows[i], is_actives && i < is_actives->size() ? (*is_actives)[i] : is_active);
}

// Hides the arrow of an end that is in view. The last condition matters because the switcher
// reports for whichever list scrolls: another list's view would be measured against these rows.
void CareerAreaItemController::updateScrollArrows(const std::deque<Ref<Node>>& scroll_transes,
                                                  const Ref<platform::ScrollView>& scroll_rect) {
  if (!isShown() || scroll_transes.empty() || m_contentHolders.empty() || !scroll_rect ||
      scroll_rect->content != node())
    return;
  // Both arrows start out shown, and only a row in use can put one out. If the first or the last
  // row is not among the active rows, it is out of sight and its arrow rightly stays.
  std::vector<bool> shown{true, true};
  const float content_y = node()->anchored_position().y;
  const float view_height = scroll_rect->node()->size().y;
  for (const Ref<Node>& row : scroll_transes) {
    if (!row || !row->active()) continue;
    const auto panel = row->Get<CareerAreaItemPanel>();
    if (!panel) continue;
    // The row's upper edge measured from the top of the view, with negative values further down.
    // The content's offset grows as the user scrolls on.
    const float top = content_y + row->anchored_position().y;
    if (panel->ContentItemNo() == 0 && top <= SCROLL_ARROW_DISP_THERESHOLD) shown[0] = false;
    // The last row's lower edge against the lower edge of the view. With a view of 800, the row at
    // -900 and 200 high, an offset of 300 gives 300 - 900 - 200 = -800, which is level with the
    // view's end; at an offset of 0 it is -1100, which is 300 below it. The threshold lets the
    // arrow go slightly early.
    if (panel->ContentItemNo() + 1 == static_cast<int>(m_contentHolders.size()) &&
        top - row->size().y >= -(view_height + SCROLL_ARROW_DISP_THERESHOLD))
      shown[1] = false;
  }
  setActiveArrows(&shown, true);
}

// An area first has its entered league looked up by the area select and is opened in the callback;
// a league is passed on at once. A false answer about the remaining time ends the tap here.
void CareerAreaItemController::OnClickSelectButton(const std::shared_ptr<ContentHolder>& holder,
                                                   const Ref<CareerAreaItemPanel>&) {
  if (!m_areaSelect || !m_areaSelect->CheckSpecialAreaRemainingTime(holder->m_ItemContent)) return;
  // Copied because the callback may run after the list was rebuilt and the holder dropped.
  const AreaParam content = holder->m_ItemContent;
  if (content.mIsArea) {
    const Ref<CareerAreaSelect> select = m_areaSelect;
    m_areaSelect->SetEntriedLeagueIdForRetire(true, [select, content] {
      if (select) select->OnButtonClickArea(content);
    });
    return;
  }
  m_areaSelect->OnButtonClickLeague(content);
  if (m_switcher) m_switcher->EndTutorialCurrentStep();
}

void CareerAreaItemController::OnClickLegendButton(const std::shared_ptr<ContentHolder>& holder,
                                                   const Ref<CareerAreaItemPanel>&) {
  if (!m_areaSelect || !m_areaSelect->CheckSpecialAreaRemainingTime(holder->m_ItemContent)) return;
  const AreaParam& content = holder->m_ItemContent;
  if (content.mIsArea) {
    m_areaSelect->OpenRaidLog(content.mId, std::nullopt);
  } else {
    m_areaSelect->OpenRaidLog(std::nullopt, content.mId);
  }
}

// Retiring runs in steps, each started by the one before: refresh the entered league, ask the
// user, send the request, then update the row. The callbacks capture references and plain ids, not
// the holder, and test the references again, as the screen may have been left in between.
void CareerAreaItemController::OnClickRetireButton(const std::shared_ptr<ContentHolder>& holder,
                                                   const Ref<CareerAreaItemPanel>& panel) {
  if (!m_areaSelect || !m_switcher || !m_areaSelect->CheckSpecialAreaRemainingTime(holder->m_ItemContent)) return;
  const bool is_area = holder->m_ItemContent.mIsArea;
  const int id = holder->m_ItemContent.mId;
  const Ref<CareerAreaSelect> select = m_areaSelect;
  const Ref<CareerListSwitcher> switcher = m_switcher;
  const Ref<CareerAreaItemPanel> row = panel;
  m_areaSelect->SetEntriedLeagueIdForRetire(is_area, [select, switcher, row, is_area, id] {
    if (!select) return;
    // The lookup takes either an area id or a league id. From an area's row it finds the league
    // that the user plays there, so the id sent is a league's in both cases.
    const std::optional<int> league_id =
        is_area ? select->FindEntrirdLeagueId(id, std::nullopt) : select->FindEntrirdLeagueId(std::nullopt, id);
    if (!league_id) return;
    const auto league = CareerLeaguesDataManager::Get(*league_id);
    const auto area = league ? CareerAreasDataManager::Get(league->career_area_id) : nullptr;
    // The text names the area first and the league second. A missing row gives an empty name, and
    // the question is still asked.
    const std::string text =
        Utility::StringFormat(TextDataManager::Change("MSG_CAREER_D_CONFIRM_RETIRE_ANOTHER"),
                              area ? area->name : std::string(), league ? league->name : std::string());
    const int retired = *league_id;
    DialogManager::GetInstance()->CallAppliDialogBase(
        text, BaseDialog::ButtonType::YesNoClose,
        [select, switcher, row, retired](Ref<Dialog>, int result) {
          // No and Close both end here, with nothing sent.
          if (result != static_cast<int>(BaseDialog::Result::Yes) || !select) return;
          select->SendRetireLeague(retired, [switcher, row] {
            if (!row) return;
            // Hiding the retire button does more than change the look: ShowStanding reads that
            // button to tell whether the league is entered.
            row->ShowEntered(false);
            row->SetDetailButtonText(true);
            // An open detail still shows the standing of the league just left, so it is closed.
            if (row->IsDetailOpen() && switcher) switcher->UnjointDetailPanel(row->node(), false, false);
          });
        },
        true, TextDataManager::Change("MSG_CAREER_B_RETIRE"), false, platform::TextAlign::Top);
  });
}

// Works as a switch: an open detail is closed, a closed one is opened. An area opens at once,
// while a league asks for its stats first and opens when the reply arrives, so that the standing
// is drawn from fresh numbers.
void CareerAreaItemController::OnClickDetailButton(const std::shared_ptr<ContentHolder>& holder,
                                                   const Ref<CareerAreaItemPanel>& panel) {
  if (!m_areaSelect || !m_switcher || !panel || !m_areaSelect->CheckSpecialAreaRemainingTime(holder->m_ItemContent))
    return;
  if (panel->IsDetailOpen()) {
    // The row's label is not touched here; the close handler registered in OnWake sets it.
    m_switcher->UnjointDetailPanel(panel->node(), false, false);
    return;
  }
  const AreaParam content = holder->m_ItemContent;
  if (content.mIsArea) {
    dispDetailPanel(panel, content);
    return;
  }
  const Ref<CareerAreaItemController> self = this;
  const Ref<CareerAreaItemPanel> row = panel;
  m_areaSelect->CallGetLeagueStats(
      content.mId,
      [self, row, content](Network::MessageGetLeagueStats&) {
        // The row or the whole list may be gone by the time the reply comes, so both are tested.
        if (self && row) self->dispDetailPanel(row, content);
      },
      nullptr);
}

void CareerAreaItemController::dispDetailPanel(const Ref<CareerAreaItemPanel>& item_panel,
                                               const AreaParam& item_content) {
  if (!m_switcher || !item_panel) return;
  // The switcher hangs the detail panel below the row's anchor, which is also what IsDetailOpen
  // looks for. If it gives none, the label stays on its offer to open.
  const auto detail = m_switcher->JointDetailPanel(item_panel->node(), item_panel->DetailAnchor());
  if (!detail) return;
  // The map's own entry goes along because the detail's button opens the mission dialog through
  // it.
  detail->SetDetail(item_panel, item_content, m_areaSelect ? m_areaSelect->FindAreaObject(&item_content) : nullptr);
  item_panel->SetDetailButtonText(false);
}

void CareerAreaItemController::OnClickRankButton(const std::shared_ptr<ContentHolder>& holder,
                                                 const Ref<CareerAreaItemPanel>&) {
  if (!m_areaSelect || !m_areaSelect->CheckSpecialAreaRemainingTime(holder->m_ItemContent)) return;
  SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RANKING, true);
}

// Announces a new area or league by name in the assistant's words. The callback runs when the
// dialog reports its result, which is what holds the next insertion back until the user has read
// this one.
void CareerAreaItemController::showAreaLeagueOpenDialog(bool is_area_open, const std::string& area_league_name,
                                                        std::function<void()> end_callback) {
  const std::string message = Utility::StringFormat(
      GameStateManager::GetAssistantMessage(is_area_open ? "MSG_AREA_S_AREAOPEN" : "MSG_LEAGUE_S_LEAGUEOPEN"),
      area_league_name);
  DialogManager::GetInstance()->CallSecretaryDialog(TextDataManager::Change("MSG_TOP_S_ADVICE"), message,
                                                    [end_callback](Ref<Dialog>, int) {
                                                      if (end_callback) end_callback();
                                                    });
}

Task CareerAreaItemController::showTutorialDetailCursor() {
  // The cursor has to wait until the list has slid in, or it would point at a row still on the
  // move. The switcher is tested after the wait, not before.
  co_await platform::Seconds(CareerListSwitcher::TRANSITION_DURATION_LIST);
  if (m_switcher) m_switcher->StartTutorialStep(CareerListSwitcher::TutorialStep::STEP_2);
}

Task CareerAreaItemController::showTutorialDetailDialog() {
  // The dialog waits for the row to unfold, so that it does not cover the movement it talks about.
  co_await platform::Seconds(CareerListSwitcher::EXPAND_DURATION);
  const Ref<CareerListSwitcher> switcher = m_switcher;
  DialogManager::GetInstance()->CallSecretaryDialogClear(
      TextDataManager::Change("MSG_TOP_S_ADVICE"),
      GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY00056"), [switcher](Ref<Dialog>, int) {
        if (switcher) switcher->StartTutorialStep(CareerListSwitcher::TutorialStep::STEP_3);
      });
}

// The detail of an open row.

void CareerDetailPanel::SetDetail(const Ref<CareerAreaItemPanel>& item_panel, const AreaParam& area_param,
                                  const Ref<AreaObject>& area_obj) {
  // The row has to be stored before the standing is drawn, as ShowStanding asks it for its retire
  // button.
  m_item_panel = item_panel;
  m_currAreaObj = area_obj;
  const bool effect = area_param.HasFieldEffect();
  SetAllShown(eFieldEffectParts, effect);
  SetAllShown(eNormalParts, !effect);
  ShowMissions(area_param);
  // An area has neither a standing nor drop prizes, so both parts are hidden and left unfilled.
  SetShown(eStanding, !area_param.mIsArea);
  SetShown(ePrizes, !area_param.mIsArea);
  if (!area_param.mIsArea) {
    ShowStanding(area_param);
    ShowPrizes(area_param);
  }
}

void CareerDetailPanel::OnClickRankButton() {
  if (m_item_panel) m_item_panel->OnClickRankButton();
}

void CareerDetailPanel::OnClickDetailButton() {
  Sound::PlayDecideSE();
  if (m_currAreaObj) m_currAreaObj->OnClickButtonMission();
}

// Gives the footballer to show in place of the awarded one. A ready-trained footballer is first
// traced to his base row through the max footballer table, as substitution works on base ids. If
// that row is missing, the id comes back unchanged.
int CareerDetailPanel::exchangeSubstituteFootballer(int pc_footballer_id, bool is_max_footballer) {
  int id = pc_footballer_id;
  if (is_max_footballer) {
    MaxFootballerDataManager::LoadIfEmpty();
    const auto max = MaxFootballerDataManager::Get(pc_footballer_id);
    if (!max) return pc_footballer_id;
    id = max->pc_footballer_id;
  }
  return SubstituteFootballerDataManager::Substitute(id, true);
}

// Empty for awards that are no footballers, and also for a footballer whose row is missing, so a
// caller may look up the returned id without fear of finding nothing.
std::optional<int> CareerDetailPanel::AwardFootballer(const AwardItem& award) {
  const auto type = TargetTypeOf(award);
  if (type != TARGET_TYPE::FOOTBALLER && type != TARGET_TYPE::STATUS_FOOTBALLER) return std::nullopt;
  const int id = exchangeSubstituteFootballer(award.target_value, type == TARGET_TYPE::STATUS_FOOTBALLER);
  return PcFootballerDataManager::Get(id) ? std::optional(id) : std::nullopt;
}

void CareerDetailPanel::ShowMissions(const AreaParam& area_param) {
  // The detail panel can be filled again for another row, so the earlier mission rows go first.
  // The template stays, because the new rows are cloned from it.
  for (const auto& child : eMissions->Children()) {
    if (child != eMissionTemplate) child->Destroy();
  }
  for (const auto& mission : MissionRows(area_param)) {
    const Ref<Node> row = eMissionTemplate->Clone(eMissions);
    row->SetActive(true);
    // Rows with an evaluation type of 0 or below are prizes for entering. They have nothing to
    // win, so all four marks below stay hidden for them.
    const bool is_mission = mission.evaluation_type > 0;
    if (const auto text = row->Find("Condition"))
      text->Get<platform::Text>()->SetText(is_mission ? MissionAwardPanel::ConditionText(mission)
                                                      : TextDataManager::Change("MSG_CAREER_T_ENTRY_AWARD"));
    SetShown(row->Find("Cleared"), is_mission && mission.is_clear);
    SetShown(row->Find("Open"), is_mission && !mission.is_clear);
    // The star lights once its mission is won.
    SetShown(row->FindDeep("Star"), is_mission && mission.is_clear);
    SetShown(row->FindDeep("StarOff"), is_mission && !mission.is_clear);
    const Ref<Node> prize = row->Find("Prize");
    SetShown(prize, mission.award_item.has_value());
    std::string count_text;
    if (const auto& award = mission.award_item) {
      // A formation shows its picture and its name; other prizes their icon and their count.
      if (TargetTypeOf(*award) == TARGET_TYPE::FORMATIONS) {
        const auto formation = FormationDataManager::Get(award->target_value);
        count_text = formation ? formation->name : std::string();
        const auto picture = prize ? prize->FindDeep("Picture") : nullptr;
        // All formations share this one picture; the name in the count text tells them apart.
        if (picture && picture->Get<platform::RawImage>() && !eFormationImage.empty())
          picture->Get<platform::RawImage>()->texture = platform::Texture::Load(eFormationImage);
      } else {
        if (prize) {
          // A footballer is drawn as the user's own region shows him; a ready-trained one keeps his row, which
          // his profile reads.
          AwardItem shown = *award;
          if (TargetTypeOf(shown) == TARGET_TYPE::FOOTBALLER)
            shown.target_value = exchangeSubstituteFootballer(shown.target_value, false);
          prize->Get<AwardIcon>()->SetParam(shown);
        }
        count_text = Utility::StringFormat(TextDataManager::Change("MSG_CAREER_T_AWARD_COUNT"), award->cnt);
      }
    }
    // Set even when there is no prize: the empty text wipes whatever the cloned template carried.
    if (const auto count = row->Find("Count")) count->Get<platform::Text>()->SetText(count_text);
  }
}

void CareerDetailPanel::ShowStanding(const AreaParam& league) {
  // The user plays this league when its row offers to retire from it.
  const bool entered = m_item_panel && m_item_panel->RetireButton() && m_item_panel->RetireButton()->active();
  SetText(eStandingText, entered ? std::string() : TextDataManager::Change("MSG_LEAGUE_T_NOT_ENTERED"));
  if (eStandingText) eStandingText->node()->SetActive(!entered);
  const auto row = CareerLeaguesDataManager::Get(league.mId);
  // The career data holds the numbers of one league at a time, so the id has to match as well as
  // the retire button. Otherwise the panel shows the league as not entered, with the match count
  // from its own row.
  setDetailRank(entered && CareerDataManager::Instance()->GetLeagueId() == league.mId,
                row ? row->OfficialMatches() : 0);
}

// Fills the standing from one of three sources: the stored league result when there is one, the
// running career values when the league is entered without a result, and zeros when it is not
// entered.
void CareerDetailPanel::setDetailRank(bool is_entried, int matches) {
  const auto career = CareerDataManager::Instance();
  const auto& result = career->mUserCareerLeagueResult;
  const int rank = career->mRank;
  const int textures = static_cast<int>(eRankTexture.size());
  int picture = -1;
  std::string rank_text;
  if (is_entried && result) {
    // Rank pictures are indexed by rank, and 0 is the picture for a rank without its own. With 4
    // textures, rank 2 shows picture 2 and no text, rank 6 shows picture 0 with the rank as text,
    // and rank 0 shows picture 0 with a hyphen.
    picture = rank > 0 && rank < textures ? rank : 0;
    rank_text = rank == 0         ? TextDataManager::Change("MSG_COMMON_T_HYPHEN")
                : rank < textures ? std::string()
                                  : GameCommonManager::GetRankString(rank);
  } else if (is_entried) {
    // Without a result there is no stand-by picture: with 4 textures, rank 6 hides the image and
    // shows text alone, while rank 0 shows picture 0 without a hyphen.
    picture = rank >= 0 && rank < textures ? rank : -1;
    if (picture < 0) rank_text = GameCommonManager::GetRankString(rank);
  }
  if (eRankImage) {
    const bool shown = picture >= 0 && picture < textures;
    eRankImage->node()->SetActive(shown);
    if (shown) eRankImage->texture = platform::Texture::Load(eRankTexture[static_cast<size_t>(picture)]);
  }
  SetText(eRankText, rank_text);
  // The match day counts from the official match on: while the friendlies after it are due, that match is played.
  const bool friendly_due = is_entried && result && !career->IsCareerLeagueOfficalGame();
  // The lower limit of 0 also keeps the clamp below valid, since its upper bound must not be less
  // than its lower one.
  const int step = std::max(career->mLeagueStepNum, 0);
  // At step 5 with a friendly due, 5 matches are played; with the official match still ahead, 4
  // are. At step 0 the clamp turns -1 into 0.
  const int played = !is_entried ? 0 : friendly_due ? step : std::clamp(career->mLeagueStepNum - 1, 0, step);
  const int total = is_entried ? career->mLeagueStepMax : matches;
  SetText(eSituationMatchText,
          Utility::StringFormat(TextDataManager::Change("MSG_CAREER_T_INFO_MATCH"), played, total));
  int wins = 0, draws = 0, losses = 0, goal_diff = 0, points = 0;
  if (is_entried && result) {
    // The values of a result are optional, and a missing one counts as 0.
    wins = result->win.value_or(0);
    draws = result->draw.value_or(0);
    losses = result->lose.value_or(0);
    goal_diff = result->goal_diff.value_or(0);
    points = result->point.value_or(0);
  } else if (is_entried) {
    wins = career->mWin;
    draws = career->mDraw;
    losses = career->mLose;
    goal_diff = career->mGoalDiff;
    points = career->mPoint;
  }
  SetText(eSituationScoreText,
          Utility::StringFormat(TextDataManager::Change("MSG_CAREER_T_INFO_SCORE"), wins, draws, losses));
  // Only the plus has to be added, since a negative number brings its own sign: 3 reads +3, 0
  // reads 0 and -2 reads -2.
  const std::string difference = (goal_diff > 0 ? "+" : "") + std::to_string(goal_diff);
  SetText(eSituationGdText, Utility::StringFormat(TextDataManager::Change("MSG_CAREER_T_INFO_GD"), difference, points));
  SetShown(eRankButton, is_entried);
}

void CareerDetailPanel::ShowPrizes(const AreaParam& league) {
  if (!ePrizes || !ePrizeTemplate) return;
  for (const auto& child : ePrizes->Children()) {
    // Only prize icons are removed. Other children, such as a caption placed in the same node,
    // stay, and so does the template.
    if (child != ePrizeTemplate && child->Get<AwardIcon>()) child->Destroy();
  }
  const auto row = CareerLeaguesDataManager::Get(league.mId);
  if (!row) return;
  std::vector<CareerDropAwardItems> drops;
  // The list index is the drop slot: reading stops at the first entry that is not a drop.
  DataBase::ReadList(row->drop_award_items, drops, {.never_throw = true});
  // There may be no reply for this league yet; then no prize is marked as obtained.
  const auto panel = CareerDataManager::Instance()->GetResponseLeagueData(league.mId);
  std::vector<AwardItem> shown;
  for (size_t slot = 0; slot < drops.size() && slot < CareerDataManager::MAX_DROP_NUM; ++slot) {
    const auto substitute = GameCommonManager::GetSubsutituteAwardItem(
        std::make_shared<AwardItem>(AwardItem{drops[slot].target_type, drops[slot].target_value, drops[slot].cnt}));
    // Stopping here, rather than skipping the slot, keeps the place in the shown list equal to the
    // drop slot.
    if (!substitute) break;
    const Ref<Node> icon = ePrizeTemplate->Clone(ePrizes);
    icon->SetActive(true);
    const AwardItem item = *substitute;
    icon->Get<AwardIcon>()->SetParam(item);
    // A footballer shows his rarity, anything else its count.
    if (const auto count = icon->FindDeep("Count")) {
      // The substituted award is asked, so the rarity belongs to the footballer whose icon is
      // drawn. One without a row falls back to the count.
      const auto footballer = AwardFootballer(item);
      const auto row = footballer ? PcFootballerDataManager::Get(*footballer) : nullptr;
      count->Get<platform::Text>()->SetText(
          row ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_REALITY_STAR"), row->rarity_id)
              : Utility::StringFormat(TextDataManager::Change("MSG_CAREER_T_AWARD_COUNT"), item.cnt));
    }
    shown.push_back(item);
    // The slot, counted from 0, is also the number of the prize's flag in the league's drops,
    // which is why the order of the drop list must be kept.
    const bool obtained = panel && CareerDataManager::IsNoFlag(panel->league_drops, static_cast<int>(slot));
    SetShown(icon->Find("Got"), obtained);
  }
  // The career data takes over the prizes as shown, after substitution and in slot order, in place
  // of the list of the league opened before.
  CareerDataManager::Instance()->mDropAwardItemList = shown;
}
