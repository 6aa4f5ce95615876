/*
 * Fills the cards that show drawn, bonus and candidate prizes, and builds the two panels that list
 * the drawn and bonus ones. Enabling a panel runs its generate(), which walks the prizes, clones a
 * template by target type through MakeCard, fills the clone with Init and then either keeps it or
 * destroys it. sizeGrid() comes last, because the height depends on how many cards were kept. The
 * panels reach the draw through eScoutScene and build no cards without it. clear() is virtual and
 * is called from the base Init functions and from SetActive(false), so a derived card is emptied
 * through its own version.
 */
#include "scout/scout_result_cards.h"

#include "avatar/avatar_controller.h"
#include "core/award_item.h"
#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/render/texture.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scout/scout_messanger.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "squad/profile/profile_window.h"
#include "title/tutorial_manager.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A card without a frame image is left as it is. The colour is not reset by any clear() here, so
// it stays until the next Init paints over it.
void Paint(const Ref<platform::Image>& frame, int rarity) {
  if (frame) frame->color = Color::Named(RarityColour(rarity));
}

// A null texture empties the picture. A node without a RawImage is passed over.
void Picture(const Ref<Node>& image, std::shared_ptr<platform::Texture> texture) {
  if (!image) return;
  if (const auto raw = image->Get<platform::RawImage>()) raw->texture = std::move(texture);
}

// Where the prize went, shown only while it may be released.
void Payee(const Ref<platform::Text>& text, int gacha_result, bool release) {
  if (!text) return;
  text->SetText(release ? ScoutScene::GetPayeeText(gacha_result).value_or("") : std::string());
  // The node is also hidden when the payee text comes back empty, so a released prize without a
  // known payee shows no blank label.
  text->node()->SetActive(release && !text->text().empty());
}

}  // namespace

// Rounds the row count up: 10 cards in 3 columns give (10 + 2) / 3 = 4 rows. With cells of 100,
// gaps of 10 and padding of 5 above and 5 below, that is 400 + 40 + 10 - 1 = 449 with a gap below
// each row, or 400 + 30 + 10 = 440 with gaps only between rows.
int CardGridHeight(const platform::GridLayout& grid, int count, bool gap_below_each_row) {
  // A grid with no column count is treated as one column, which also keeps the division below from
  // dividing by zero.
  const int columns = std::max(grid.columns, 1);
  const int rows = (count + columns - 1) / columns;
  // Each measure is cut to a whole number before it is multiplied, so ten rows of 100.6 count as
  // 1000, not 1006.
  const int cell = static_cast<int>(grid.cell.y), gap = static_cast<int>(grid.gap.y);
  const int padding = static_cast<int>(grid.padding.top) + static_cast<int>(grid.padding.bottom);
  return gap_below_each_row ? rows * cell + rows * gap + padding - 1 : rows * cell + (rows - 1) * gap + padding;
}

void SizeCardGrid(const Ref<Node>& content, const Ref<platform::ScrollView>& view, const Ref<Node>& bar, int count,
                  bool gap_below_each_row) {
  const auto grid = content ? content->Get<platform::GridLayout>() : nullptr;
  if (!grid || !view) return;
  // A panel fills itself as it opens, before its first layout: the view's height is known only once laid out.
  platform::RebuildLayout(view->node());
  const float shown = view->node()->size().y;
  float height = static_cast<float>(CardGridHeight(*grid, count, gap_below_each_row));
  view->vertical = true;
  // Cards of 449 in a view of 600 stretch the content to 600 and stop the scrolling; in a view of
  // 300 the content stays 449, scrolls and shows the bar.
  if (height < shown) {
    view->vertical = false;
    height = shown;
  }
  content->SetHeight(height);
  // Puts the list back at its start vertically, whatever the scroll position was before, and keeps
  // its horizontal place.
  content->SetAnchoredPosition({content->anchored_position().x, 0});
  if (bar) bar->SetActive(shown < height);
}

// ---- The footballer cards

// A footballer's profile over the lottery, with a figure made for it and dropped when it closes.
void AdditionFootballer::ShowProfile(const std::shared_ptr<OwnedFootballerData>& footballer, int type) {
  if (!footballer) return;
  const auto avatar = footballer->CreateAvatar(node(), nullptr, true, 117);
  const Ref<Player> player = avatar ? avatar->node()->Get<Player>() : nullptr;
  // The profile needs the Player on the figure's node. If the figure came without one, it is
  // destroyed here, since no window will ever close and do it.
  if (!player) {
    if (avatar) avatar->node()->Destroy();
    return;
  }
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  if (!window) return avatar->node()->Destroy();
  window->node()->SetActive(true);
  // From here on the closing callback is what releases both the window and the figure. The figure
  // is tested again because it may be gone by the time the window closes; otherwise it is cleaned
  // before its node is destroyed.
  window->Init(player, Bind([window, avatar](const Ref<Player>&) {
                 ProfileWindow::DeleteProfileWindow(window);
                 if (!avatar) return;
                 avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
                 avatar->node()->Destroy();
               }),
               static_cast<ProfileWindow::Type>(type));
}

// Hiding a card also empties it, so it must be given Init again before it is shown.
void AdditionFootballer::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void AdditionFootballer::clear() {
  SetText(eTextName, {});
  SetText(eTextLevelTitle, {});
  SetText(eTextLevel, {});
  SetText(eTextTotal, {});
  for (const Ref<Node>& image : {eIconNationality, eIconPosition, eIconRarity, eIconSpeciality})
    Picture(image, nullptr);
}

// The clear() call is virtual: on a derived card it also drops what that card has stored, so a
// derived Init has to store its own data after this one. A record that is null or has no master
// data leaves the card blank.
void AdditionFootballer::Init(const std::shared_ptr<OwnedFootballerData>& record, int level) {
  clear();
  if (!record || !record->commonData) return;
  const CommonFootballerData& master = *record->commonData;
  if (eIconNationality) GameCommonManager::SetNationalityImage(eIconNationality, master.nationality_id, true);
  SetText(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), master.name, master.playing_year));
  if (eIconPosition) GameCommonManager::SetPositionImage(eIconPosition, master.position_id);
  if (eIconRarity) GameCommonManager::SetRareStarImage(eIconRarity, master.rarity_id);
  // The setter's result decides whether the icon is seen, so a footballer for whom it reports no
  // image gets no speciality icon.
  if (eIconSpeciality)
    eIconSpeciality->SetActive(
        GameCommonManager::SetRarityShortImage(eIconSpeciality, master.other_pc_footballers_specialty_id));
  SetText(eTextLevelTitle, Text("MSG_GACHARESULT_T_CHECK32"));
  SetText(eTextLevel, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK33"), level));
  SetText(eTextTotal, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK35"), record->GetTotal()));
  Paint(eFrame, master.rarity_id);
}

// Reached through the base Init as well as on hiding. It leaves the result index and the release
// button alone; Init sets those.
void ElevenFootballer::clear() {
  AdditionFootballer::clear();
  SetText(eTextPayee, {});
  SetText(eTextRelease, {});
  m_player_data = nullptr;
}

void ElevenFootballer::Init(const std::shared_ptr<OwnedFootballerData>& record, int level, int gacha_result,
                            bool release, int index) {
  AdditionFootballer::Init(record, level);
  // Stored before the record is checked, so the index fits the card's place in the results even
  // when the card stays blank.
  m_result_index = index;
  if (!record) return;
  // The card keeps its own copy: the shown results may be replaced by a retry while the profile is open.
  m_player_data = std::make_shared<OwnedFootballerData>(record->id, record->user_id, record->footballer_type,
                                                        record->footballer_id);
  // The constructor takes only the identifying fields; the footballer's other parameters come over
  // with this call. It must follow the base Init, whose clear() resets m_player_data.
  m_player_data->ParamCopyFrom(record);
  Payee(eTextPayee, gacha_result, release);
  SetShown(eButtonRelease, release);
  SetText(eTextRelease, Text("MSG_GACHARESULT_B_RELEASE"));
}

// On a blank card m_player_data is null: the sound still plays, but ShowProfile returns at once.
void ElevenFootballer::ClickPanel() {
  Sound::PlayDecideSE();
  ShowProfile(m_player_data, static_cast<int>(ProfileWindow::Type::SCOUT_RESULT));
}

// ---- The candidate cards

void CandidateFootballer::clear() {
  AdditionFootballer::clear();
  m_player_data = nullptr;
}

void CandidateFootballer::Init(const std::shared_ptr<OwnedFootballerData>& footballer, int level_min, int level_max) {
  clear();
  if (!footballer) return;
  m_player_data = std::make_shared<OwnedFootballerData>(footballer->id, footballer->user_id,
                                                        footballer->footballer_type, footballer->footballer_id);
  m_player_data->ParamCopyFrom(footballer);
  AdditionFootballer::Init(footballer, level_min);
  // The base Init has just written a level title and a single level, so both are replaced after
  // it, not before.
  SetText(eTextLevelTitle, {});
  // A range of 5 to 5 is written as the single level 5, while 1 to 10 uses the text with both
  // ends.
  SetText(eTextLevel, level_min == level_max
                          ? Utility::StringFormat(Text("MSG_GACHADETAIL_T_07"), level_min)
                          : Utility::StringFormat(Text("MSG_GACHADETAIL_T_PLAYERLEVEL_RANDOM"), level_min, level_max));
}

void CandidateFootballer::ClickFootballerPanel() {
  Sound::PlayDecideSE();
  ShowProfile(m_player_data, static_cast<int>(ProfileWindow::Type::SCOUT_LIST));
}

void CandidateItem::Init(const std::shared_ptr<ItemData>& item, int count_min, int count_max) {
  AdditionItem::Init(item, count_min);
  if (!item) return;
  // Overwrites the name the base Init wrote with the lowest count: 3 to 3 reads as a plain count
  // of 3, and 1 to 5 as a range.
  SetText(eTextName,
          count_min == count_max
              ? Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count_min)
              : Utility::StringFormat(Text("MSG_GACHADETAIL_T_ITEMNUM_RANDOM"), item->name, count_min, count_max));
}

// Passes the position in the draw's results, not the footballer, so the index given to Init must
// match the scene's current results.
void ElevenFootballer::ClickReleaseButton() {
  if (eScoutScene) eScoutScene->ClickReleaseButton(m_result_index);
}

// ---- The item cards

void AdditionItem::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void AdditionItem::clear() {
  SetText(eTextName, {});
  if (eIconItem) eIconItem->texture = nullptr;
}

void AdditionItem::Init(const std::shared_ptr<ItemData>& item, int count) {
  clear();
  if (!item) return;
  SetText(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, count));
  if (eIconItem) {
    eIconItem->texture = item->LoadIcon();
    // An item whose icon cannot be loaded has its image component switched off; a later Init with
    // an icon switches it on again.
    eIconItem->SetEnabled(eIconItem->texture != nullptr);
  }
  Paint(eFrame, item->rarity_id);
}

void ElevenItem::clear() {
  AdditionItem::clear();
  SetText(eTextPayee, {});
  SetText(eTextRelease, {});
}

void ElevenItem::Init(const std::shared_ptr<ItemData>& item, int count, int gacha_result, bool release, int index) {
  AdditionItem::Init(item, count);
  m_result_index = index;
  Payee(eTextPayee, gacha_result, release);
  // The button stays hidden whatever release says; for an item, that flag only decides whether the
  // payee is shown.
  SetShown(eButtonRelease, false);
  SetText(eTextRelease, Text("MSG_COMMON_B_SALE"));
}

void ElevenItem::ClickReleaseButton() {
  if (eScoutScene) eScoutScene->ClickReleaseButton(m_result_index);
}

// ---- The panels

void ScoutResultCardList::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultCardList::clear() {
  for (const auto& text : {eTitleText, eText, eTextSubTitle}) SetText(text, {});
  // The list is emptied before the cards are destroyed, so Count() is already 0 while they go.
  // Each card is deactivated first, which also makes it drop its texts and pictures.
  for (const Ref<ScoutBase>& card : std::exchange(m_panels, {})) {
    if (!card) continue;
    card->SetActive(false);
    card->node()->Destroy();
  }
}

void ScoutResultCardList::sizeGrid() {
  const auto grid = eLayout ? eLayout->Get<platform::GridLayout>() : nullptr;
  const Ref<Node> frame = eScrollArea ? eScrollArea->node()->parent() : nullptr;
  if (grid && frame) {
    // Remembers the frame's height the first time, before it is ever shrunk; -1 means not yet
    // measured. Measured again later, a frame once cut for a short list could never grow back.
    // With a remembered 600, cards of 449 give a frame of 449 and cards of 1109 give 600.
    if (m_tallest < 0) m_tallest = frame->size().y;
    frame->SetHeight(std::min(static_cast<float>(CardGridHeight(*grid, Count(), true)), m_tallest));
  }
  // Runs after the frame has its new height, because it lays the view out again and compares the
  // cards with the result.
  SizeCardGrid(eLayout, eScrollArea, eScrollbar, Count(), true);
}

// Returns null for a code that is negative, beyond the templates or without one. The caller owns
// the clone and must either pass its card to Keep or destroy it, as only kept cards are counted
// and later removed by clear().
Ref<Node> ScoutResultCardList::MakeCard(int target_type) {
  if (target_type < 0 || target_type >= std::ssize(ePanels) || !ePanels[target_type] || !eLayout) return nullptr;
  const Ref<Node> card = ePanels[target_type]->Clone(eLayout);
  card->SetActive(true);
  card->SetLocalScale(Vec3(1));
  return card;
}

void ScoutResultCardList::ClickOkButton() {
  Sound::PlayDecideSE();
  // The panel is hidden before the hook runs, so this call cannot hide anything the hook opens.
  node()->SetActive(false);
  clickOkButton();
}

// Does the same as ClickOkButton without the sound.
void ScoutResultCardList::ClickBackOkButton() {
  node()->SetActive(false);
  clickOkButton();
}

// Released only while no redo is open: a redo may still be chosen for a draw that is not yet the club's.
void ScoutResultEleven::generate() {
  clear();
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  // Stays false when the lottery is not found, so nothing can be released then.
  bool release = false;
  if (const auto gacha = messanger.At(eScoutScene->mGachaId)) {
    const auto schedule = GachaSchedulesDataManager::Get(gacha->gacha_schedule_id);
    // Release is held back only while all four hold: a transaction key, a known schedule, retries
    // left and time left. With retry_num 3, one retry used and time remaining, 1 < 3 withholds it;
    // after the third, 3 < 3 fails and release opens.
    release = !(!messanger.mTransactionKey().empty() && schedule && messanger.mRetryNum() < schedule->retry_num &&
                messanger.TimerGetElapsedLimit(false) != platform::TimeSpan());
  }
  const auto& results = messanger.mGachaResults();
  SetText(eTitleText, Text("MSG_GACHA_LIST_01"));
  SetText(eTextSubTitle, Text("MSG_GACHA_LIST_02"));
  // The first kind that matches supplies the text. If none does, the line stays empty from
  // clear().
  if (ScoutScene::IsGachaResultAllPlayer(results)) {
    SetText(eText, Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK17"), results.size()));
  } else if (ScoutScene::IsGachaResultAllItem(results)) {
    SetText(eText, Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK17_ITEM"), results.size()));
  } else if (ScoutScene::IsGachaResultMixture(results)) {
    SetText(eText,
            Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK17_MIX"), ScoutScene::GetGachaResultPlayerCount(results),
                                  ScoutScene::GetGachaResultItemCount(results)));
  }
  // The index i is the place in the results, not among the cards: if result 0 is skipped, the
  // first card shown still carries index 1, which is what its release button reports.
  for (int i = 0; i < std::ssize(results); ++i) {
    const auto& result = results[i];
    if (!result) continue;
    const Ref<Node> card = MakeCard(result->target_type);
    if (!card) continue;
    Ref<ScoutBase> kept;
    if (ScoutScene::IsCategoryFootballer(result->target_type)) {
      const auto record =
          ScoutScene::GetOwnedFootballerData(result, eScoutScene->m_UsedMyTicket, messanger.mIsDayFree());
      if (const auto shown = card->Get<ElevenFootballer>(); shown && record) {
        // A footballer comes at the draw's level; a grown one at his row's, which the record already has.
        const bool grown = result->target_type == ScoutScene::TargetTypeMaxFootballer();
        if (!grown) record->SetupMyTeam(result->cnt);
        shown->eScoutScene = eScoutScene;
        shown->Init(record, grown ? record->level : result->cnt, result->gacha_result, release, i);
        kept = shown;
      }
    } else if (const auto shown = card->Get<ElevenItem>()) {
      if (const auto item = ScoutScene::GetItemData(result)) {
        shown->eScoutScene = eScoutScene;
        shown->Init(item, result->cnt, result->gacha_result, release, i);
        kept = shown;
      }
    }
    if (kept) {
      Keep(kept);
    } else {
      // Reached when the template lacks the expected card component or the prize has no data. The
      // clone would otherwise remain in the grid without being counted in its height.
      card->Destroy();
    }
  }
  sizeGrid();
  if (ScoutScene::IsTutorial() && eButtonOK)
    if (const Ref<Node> marker = eButtonOK->node()->Find("TapHere")) marker->SetActive(true);
}

void ScoutResultEleven::clickOkButton() {
  // The tutorial step is ended first, so it ends even if there is no scene or the return from a
  // retry stops the handler.
  if (TutorialManager::IsExistInstance()) TutorialManager::GetInstance()->EndButton();
  if (!eScoutScene || eScoutScene->RetryScoutReturn()) return;
  if (eScoutScene->m_elevenScoutReview) {
    eScoutScene->StartReview(false, true, false);
    // Lowered once the review has been started, so a second press does not start it again.
    eScoutScene->m_elevenScoutReview = false;
  }
}

// It adds to what it shows, so that a bonus shown again after a retry is not made twice.
void ScoutResultAddition::generate() {
  if (!eScoutScene) return;
  SetText(eTitleText, Text("MSG_GACHARESULT_T_CHECK44"));
  SetText(eText, Text("MSG_GACHARESULT_D_CHECK23"));
  SetText(eTextSubTitle, Text("MSG_GACHARESULT_T_CHECK45"));
  // The texts above are written on each call, but cards already made are kept. They are made
  // afresh only after clear() has emptied the list, as SetActive(false) does.
  if (Count() > 0) return;
  const auto step = eScoutScene->DrawnStep();
  if (!step || step->addition_item_data.empty()) {
    SetShown(eScrollbar, false);
    return;
  }
  for (const GachaAdditionItem& bonus : step->addition_item_data) {
    const Ref<Node> card = MakeCard(bonus.target_type);
    if (!card) continue;
    const auto award = GameCommonManager::GetSubsutituteAwardItem(std::make_shared<AwardItem>(
        AwardItem{.target_type = bonus.target_type, .target_value = bonus.target_value, .cnt = bonus.cnt}));
    // Uses the substitute's id where one is returned and the bonus's own otherwise. A grown
    // footballer does not use this value, because his target_value names a row and not a
    // footballer.
    const int value = award ? award->target_value : bonus.target_value;
    Ref<ScoutBase> kept;
    if (bonus.target_type == ScoutScene::TargetTypePcFootballer()) {
      const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, value);
      // For a footballer cnt is a level, not a quantity: 5 gives one footballer at level 5, while
      // for an item it gives five of them.
      record->SetupMyTeam(bonus.cnt);
      // A bonus whose footballer or item the tables do not know gets no card.
      if (const auto shown = card->Get<AdditionFootballer>(); shown && record->commonData)
        shown->Init(record, bonus.cnt), kept = shown;
    } else if (bonus.target_type == ScoutScene::TargetTypeMaxFootballer()) {
      // The prize names a row of grown footballers; the footballer is the row's, or his substitute.
      if (const auto row = MaxFootballerDataManager::Get(bonus.target_value)) {
        // The substitute is looked up from the footballer named in the row, while the level and
        // growth still come from the row itself.
        const int footballer =
            GameCommonManager::GetSubsutituteID(ScoutScene::TargetTypePcFootballer(), row->pc_footballer_id);
        const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, footballer);
        record->SetupMaxFootballer(row);
        if (const auto shown = card->Get<AdditionFootballer>()) shown->Init(record, row->level), kept = shown;
      }
    } else if (const auto shown = card->Get<AdditionItem>()) {
      if (const auto item = ItemDataManager::Get(value)) {
        shown->Init(item, bonus.cnt);
        kept = shown;
      }
    }
    if (kept) {
      Keep(kept);
    } else {
      card->Destroy();
    }
  }
  sizeGrid();
}

void ScoutResultAddition::clickOkButton() {
  if (!eScoutScene || eScoutScene->RetryScoutReturn()) return;
  if (eScoutScene->m_additionScoutReview) eScoutScene->StartReview(false, false, true);
}

}  // namespace Scout

// ScoutResultCardList is not registered here: its own generate() and clickOkButton() do nothing,
// and the two panels derived from it supply them.
REGISTER_COMPONENT(Scout::AdditionFootballer);
REGISTER_COMPONENT(Scout::ElevenFootballer);
REGISTER_COMPONENT(Scout::CandidateFootballer);
REGISTER_COMPONENT(Scout::CandidateItem);
REGISTER_COMPONENT(Scout::AdditionItem);
REGISTER_COMPONENT(Scout::ElevenItem);
REGISTER_COMPONENT(Scout::ScoutResultEleven);
REGISTER_COMPONENT(Scout::ScoutResultAddition);
