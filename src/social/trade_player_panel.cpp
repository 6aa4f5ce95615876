/*
 * Builds the cards of the trade picker, decides for each footballer whether he may be offered, and
 * fills the squad, club house and present-box lists. A list's Set method clears the old panels,
 * remembers the trade window, adds new panels through addPanel and then writes the count. Each
 * panel runs its rules in fill, and the result picks the button it shows: one that offers the
 * footballer or one that tells the reason. A choice travels from OnClickYes through the callback
 * to onChoose, which hands the trade window a TradePlayerInfo and closes the picker.
 */
#include "social/trade_player_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "model/user_box.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/canvas_trade.h"
#include "social/trade_condition_panel.h"
#include "social/trade_player_info.h"
#include "social/trade_player_select.h"
#include "social/trade_records.h"
#include "squad/profile/profile_window.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TradePlayerPanel);
REGISTER_COMPONENT(TradeListBase);
REGISTER_COMPONENT(TradeListReserve);
REGISTER_COMPONENT(TradeListClubHouse);

namespace {

using ProfileType = ProfileWindow::Type;
using REASON = TradePlayerPanel::REASON;

// The number that the panels' avatars stand at: off every pitch and bench.
constexpr int kPanelPosition = 117;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The text is looked up by its key first and the arguments are put into it afterwards, so the
// wording and its order stay with the text data.
template <class... Args>
std::string Format(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}

// A constant without a row reads as 0. In IsTrade a 0 for LIMIT_TRADE_RARLITY switches that limit
// off, while a 0 for LIMIT_SPECIALTY_SP switches the speciality bar on.
int Constant(const char* name) {
  const auto row = GameConstantDataManager::Get(name);
  return row ? row->intValue : 0;
}

}  // namespace

// The panel

void TradePlayerPanel::OnEnable() { platform::SetText(eTextYesBtn, Text("MSG_TRADE_B_INVESTMENT")); }

// Clear leaves m_avatar null, so a panel that its list has cleared and then destroyed does not
// clean the same avatar twice.
void TradePlayerPanel::OnDestroy() {
  if (m_avatar) m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
}

// The selections are copied because the rules run again after a profile, when the picker may have
// emptied its own lists. A null selection counts as an empty one. `box` is set for a present-box
// footballer and null for one of the club's own.
void TradePlayerPanel::SetPlayer(const std::shared_ptr<OwnedFootballerData>& player, const Owneds* select_owneds,
                                 const Boxes* select_boxes, int type, Callback callback,
                                 const std::shared_ptr<UserBox>& box) {
  m_owned = player;
  m_selectOwneds = select_owneds ? *select_owneds : Owneds{};
  m_selectBoxes = select_boxes ? *select_boxes : Boxes{};
  m_profileType = type;
  m_callback = std::move(callback);
  m_box = box;
  if (!m_owned) return;
  // The decks must be known before fill, whose call to IsTrade turns a non-empty list into
  // REASON::DECK.
  m_decklist = TeamManager::CheckStartingMemberPlayer(m_owned->id);
  // Present-box footballers all carry id 0, so a deck found for that id would say nothing about
  // this one.
  if (m_owned->id == 0) m_decklist.clear();
  fill();
}

// Needs the master record: without commonData it returns before it touches a text, an image or the
// buttons.
void TradePlayerPanel::fill() {
  if (!m_owned || !m_owned->commonData) return;
  const auto& master = m_owned->commonData;
  node()->name = Format("MSG_COMMON_T_PLAYERNAME", master->name, master->playing_year);
  if (eImageFlag) GameCommonManager::SetNationalityImage(eImageFlag, master->nationality_id, true);
  if (eImagePosition) GameCommonManager::SetPositionImage(eImagePosition, master->position_id);
  if (eImageSpeciality) {
    // This constant marks a footballer without a speciality; his icon is hidden and no image is
    // set.
    const bool plain = master->other_pc_footballers_specialty_id == Constant("SPECIALTIEY_ID_NONE");
    eImageSpeciality->SetActive(!plain);
    if (!plain) GameCommonManager::SetRarityShortImage(eImageSpeciality, master->other_pc_footballers_specialty_id);
  }
  if (eImageRarity) GameCommonManager::SetRareStarImage(eImageRarity, master->rarity_id);
  platform::SetText(eTextLevel, Text("MSG_COMMON_T_LEVEL"));
  platform::SetText(eTextLevelNum, Format("MSG_COMMON_T_LEVELNUM", m_owned->level));
  platform::SetText(eTextLimit, Format("MSG_TRADE_T_LIMITUPPER", m_owned->limit_break));
  platform::SetShown(eTextLimit, false);
  // A name given by a user wins over the master's, while the node above is named after the master.
  const std::string& name =
      m_owned->other_user_footballer_name.empty() ? master->name : m_owned->other_user_footballer_name;
  platform::SetText(eTextPlayer, Format("MSG_COMMON_T_PLAYERNAME", name, master->playing_year));
  platform::SetText(eTextParameter, Format("MSG_TRADE_T_PLAYERPOWER", m_owned->GetTotal()));
  platform::SetText(eTextAwake, Format("MSG_COMMON_T_PLAYER_AWAKE", m_owned->awake_level));
  platform::SetShown(eTextAwake, m_owned->awake_level > 0);
  // The rules write straight into m_reason, which showButtons, ReasonText and OnClickPanel read
  // later.
  IsTrade(m_reason, &m_selectOwneds, &m_selectBoxes);
  showButtons();
}

// Reads m_reason, so IsTrade has to run first. NON shows the offer button, and any other reason
// shows the information button in its place.
void TradePlayerPanel::showButtons() {
  const bool tradable = m_reason == REASON::NON;
  platform::SetShown(eButtonYes, tradable);
  platform::SetShown(eButtonInfo, !tradable);
}

// Writes the verdict into `reason`; the panel changes only when the caller passes m_reason itself.
// Without a footballer it returns false although `reason` is NON, so the two results do not always
// say the same.
bool TradePlayerPanel::IsTrade(REASON& reason, const Owneds* select_owneds, const Boxes* select_boxes) const {
  reason = REASON::NON;
  if (!m_owned) return false;
  // A record without commonData still gets its master row through footballer_id. If that fails
  // too, the speciality is taken as 0 and the rarity comparison is skipped.
  const auto master = m_owned->commonData ? m_owned->commonData : PcFootballerDataManager::Get(m_owned->footballer_id);
  const int speciality = master ? master->other_pc_footballers_specialty_id : 0;
  const auto own = PcFootballerSpecialtiesDataManager::Get(speciality);
  const auto special = PcFootballerSpecialtiesDataManager::Get(Constant("SPECIALTIEY_ID_SP"));
  const int rarity_limit = Constant("LIMIT_TRADE_RARLITY");
  // Owned footballers are matched by their id and present-box ones by the id of their box. Id 0 is
  // kept out of the first test, because two different present-box footballers share it and would
  // pass for the same one.
  const bool selected =
      (select_owneds && std::ranges::any_of(*select_owneds, [&](const auto& o) { return o && o->id == m_owned->id; }) &&
       m_owned->id != 0) ||
      (select_boxes && m_box &&
       std::ranges::any_of(*select_boxes, [&](const UserBoxTradeFootballer& b) { return b.user_box_id == m_box->id; }));
  // The order decides what the user is told: a footballer who is in a deck and also protected gets
  // DECK, and PROTECT appears once he has left the deck. Specialities are compared by seq rather
  // than by id, and a missing row on either side skips this rule.
  if (Constant("LIMIT_SPECIALTY_SP") == 0 && own && special && own->seq == special->seq) {
    reason = REASON::SPECIALITY;
  } else if (!m_owned->IsCanTrade()) {
    reason = REASON::MINE;
  } else if ((rarity_limit > 0 && master && rarity_limit < master->rarity_id) ||
             !GameCommonManager::IsCanTrade(m_owned)) {
    // With a limit of 5, rarity 5 passes the comparison and rarity 6 fails it; a limit of 0 means
    // none. A refusal by GameCommonManager::IsCanTrade is reported under the same reason.
    reason = REASON::RARITY;
  } else if (m_owned->IsAbroad()) {
    reason = REASON::ABROAD;
  } else if (!m_decklist.empty()) {
    reason = REASON::DECK;
  } else if (m_owned->IsTrade()) {
    // SELECTED comes from the footballer's own record, whereas SELECT below means that he is in
    // the selection given to this call. Both lead to the same text, but OnClickPanel tells the
    // profile about SELECT alone.
    reason = REASON::SELECTED;
  } else if (selected) {
    reason = REASON::SELECT;
  } else if (m_owned->IsProtect()) {
    reason = REASON::PROTECT;
  }
  return reason == REASON::NON;
}

std::string TradePlayerPanel::ReasonText() const {
  switch (m_reason) {
    case REASON::SPECIALITY:
    case REASON::MINE:
    case REASON::RARITY:
      return Text("MSG_TRADE_D_IMPOSSIBLE01");
    case REASON::ABROAD:
      return Text("MSG_TRADE_D_IMPOSSIBLE02");
    // One line for each deck that holds him, so two decks give two lines with a single break
    // between them. A deck that is not found keeps its line with an empty name.
    case REASON::DECK: {
      std::string lines;
      for (size_t each = 0; each < m_decklist.size(); ++each) {
        const auto deck = GameStateManager::GetTeamData(m_decklist[each]);
        if (each > 0) lines += "\n";
        lines += Format("MSG_TRADE_D_IMPOSSIBLE03", deck ? deck->deck_name : std::string());
      }
      return lines;
    }
    case REASON::SELECTED:
    case REASON::SELECT:
      return Text("MSG_TRADE_D_IMPOSSIBLE04");
    case REASON::PROTECT:
      return Text("MSG_TRADE_D_IMPOSSIBLE05");
    // NON ends here, and OnClickInfo opens no dialog for an empty text.
    default:
      return "";
  }
}

// Replaces the panel's avatar: the old one is cleaned and its node destroyed before another is
// created. If no avatar results, m_player is null as well, and OnClickPanel stops there.
void TradePlayerPanel::makeAvatar(bool built) {
  if (m_avatar) {
    m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
    m_avatar->node()->Destroy();
  }
  m_avatar = m_owned ? m_owned->CreateAvatar(node(), nullptr, built, kPanelPosition) : nullptr;
  m_player = m_avatar ? m_avatar->node()->Get<Player>() : nullptr;
  // Only an avatar made with `built` counts as loaded. The makeAvatar(false) after a profile
  // resets the flag, so the next click makes a built one again.
  m_avatarLoad = built && m_player;
  if (!m_player) return;
  m_player->m_OwnedFootballerID = m_owned->id;
  if (m_owned->commonData) m_player->mName = m_owned->commonData->name;
  m_player->mUserFootballerName = m_owned->other_user_footballer_name;
}

// The footballer's profile, where he may be given a name: the picker's panel and the offer's row take it over.
void TradePlayerPanel::OnClickPanel() {
  if (!m_owned) return;
  if (!m_avatarLoad) makeAvatar(true);
  if (!m_player) return;
  m_player->SetParameter(m_owned);
  // Over another club's information the trade window, which holds the picker, lies over a profile's place.
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow(node());
  if (!window) return;
  Sound::PlayDecideSE();
  window->node()->SetActive(true);
  // A null `changed` skips the work on the name and the rules, but the window is deleted and the
  // avatar remade in either case. The last argument tells the profile that he is already in the
  // current selection.
  window->Init(
      m_player, Bind([this, window](const Ref<Player>& changed) {
        if (changed && m_owned) {
          const std::string& name =
              changed->mUserFootballerName.empty() ? changed->mName : changed->mUserFootballerName;
          platform::SetText(eTextPlayer, Format("MSG_COMMON_T_PLAYERNAME", name, changed->mPlayingYear));
          m_owned->other_user_footballer_name = changed->mUserFootballerName;
          if (m_canvasTrade) {
            // Offers are matched by id and not by pointer: every club house reply brings new
            // copies, so an offered record can be an older copy of the same footballer. The name
            // is therefore written to that record too. Present-box offers are passed over.
            for (const Ref<TradeConditionPanel>& row : m_canvasTrade->MyConditionPanels()) {
              const auto& offered = row ? row->GetTradePlayer() : nullptr;
              if (!offered || !offered->IsOwnedFootballer() || offered->GetOwnedFootballerData()->id != m_owned->id)
                continue;
              offered->GetOwnedFootballerData()->other_user_footballer_name = changed->mUserFootballerName;
              row->SetTradeCondition(offered, nullptr, true);
            }
          }
          // The rules are asked again with the copied selections, so that the buttons fit his
          // state after the profile.
          IsTrade(m_reason, &m_selectOwneds, &m_selectBoxes);
          showButtons();
        }
        ProfileWindow::DeleteProfileWindow(window);
        makeAvatar(false);
      }),
      static_cast<ProfileType>(m_profileType), m_box, m_reason == REASON::SELECT);
}

// Hands over both the footballer and the box, and leaves it to onChoose which of them counts. The
// picker's Close drops its data but not the panels, which stay until their list is cleared or
// filled again.
void TradePlayerPanel::OnClickYes() {
  if (m_callback) m_callback(m_owned, m_box);
  Sound::PlayDecideSE();
}

void TradePlayerPanel::OnClickInfo() {
  const std::string text = ReasonText();
  if (!text.empty()) {
    DialogManager::GetInstance()->CallAppliDialogBase(text, BaseDialog::ButtonType::Ok, nullptr, true, {}, false,
                                                      platform::TextAlign::Top);
  }
  Sound::PlayDecideSE();
}

void TradePlayerPanel::Clear(bool is_owned) {
  for (const Ref<Node>& image : {eImageFlag, eImagePosition, eImageSpeciality, eImageRarity})
    platform::SetShown(image, false);
  for (const Ref<platform::Text>& text :
       {eTextLevel, eTextLevelNum, eTextLimit, eTextPlayer, eTextParameter, eTextAwake})
    platform::SetText(text, "");
  // The club house list passes true: its records were made by the picker for display, so their
  // links to the master and level data can be dropped. The squad list passes false, because its
  // records come from GameStateManager's data and are read again for the next list.
  if (is_owned && m_owned) {
    m_owned->pcData = nullptr;
    m_owned->commonData = nullptr;
    m_owned->dynamicData = nullptr;
    m_owned->levelData = nullptr;
  }
  m_owned = nullptr;
  m_player = nullptr;
  m_decklist.clear();
  m_box = nullptr;
  m_canvasTrade = nullptr;
  if (m_avatar) {
    m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
    m_avatar->node()->Destroy();
    m_avatar = nullptr;
  }
  m_selectOwneds.clear();
  m_selectBoxes.clear();
}

// The lists

void TradeListBase::clear() {
  // Each panel lets go of its avatar and records before its node is destroyed.
  for (const Ref<TradePlayerPanel>& panel : m_panels) {
    if (!panel) continue;
    panel->Clear(!m_isReserve);
    panel->node()->Destroy();
  }
  m_panels.clear();
  // The trade window is forgotten here, so the Set methods assign m_canvasTrade after clear and
  // before addPanel, which passes it on to the panel.
  m_canvasTrade = nullptr;
}

void TradeListBase::scroll_set() {
  if (eScrollRect) eScrollRect->SetNormalizedY(1);
}

// The copy is activated explicitly, so the template itself can stay inactive in the scene.
void TradeListBase::addPanel(const std::shared_ptr<OwnedFootballerData>& player, const TradePlayerPanel::Owneds* owneds,
                             const TradePlayerPanel::Boxes* boxes, int type, const std::shared_ptr<UserBox>& box) {
  const Ref<Node> row = eTradePlayerPanel->Clone(eLayout);
  row->SetActive(true);
  const Ref<TradePlayerPanel> panel = row->Get<TradePlayerPanel>();
  if (!panel) return;
  panel->SetCanvasTrade(m_canvasTrade);
  panel->SetPlayer(player, owneds, boxes, type,
                   Bind([this](const auto& owned, const auto& chosen) { onChoose(owned, chosen); }), box);
  m_panels.push_back(panel);
}

void TradeListBase::setCount(const std::string& text, bool yellow) {
  if (!eTextCount) return;
  eTextCount->SetText(text);
  eTextCount->color = yellow ? platform::Color::Named("gold") : platform::Color::White();
}

// A present-box panel hands over both values, so the box is tested first; otherwise its footballer
// with id 0 would be offered as one of the club's own. The picker closes even when no trade window
// is there to take the choice.
void TradeListBase::onChoose(const std::shared_ptr<OwnedFootballerData>& owned, const std::shared_ptr<UserBox>& box) {
  if (m_canvasTrade) {
    m_canvasTrade->AddSendPlayer(box ? std::make_shared<TradePlayerInfo>(box)
                                     : std::make_shared<TradePlayerInfo>(owned));
  }
  if (eCanvasTradePlayerSelect) eCanvasTradePlayerSelect->Close();
}

void TradeListReserve::SetReserve(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                                  const TradePlayerPanel::Owneds& selects, bool is_filtering) {
  clear();
  m_canvasTrade = canvas_trade;
  platform::SetText(eTextTitle, Text("MSG_TRADE_T_RESERVE"));
  setCount(Format("MSG_TRADE_T_RESERVEPLAYERNUM", 0, 0), false);
  for (const auto& player : players) addPanel(player, &selects, nullptr, static_cast<int>(ProfileType::TRADE), nullptr);
  scroll_set();
  const auto& user = GameStateManager::mUserData.mValue();
  const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
  // Under a filter the second number is the size of the whole squad, otherwise the room that the
  // club's level gives. With 12 matches in a squad of 40 the text gets 12 and 40 in gold;
  // unfiltered, with room for 50, it gets 40 and 50 in white. No user or level row gives 0.
  const int limit = is_filtering ? static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size())
                                 : (level ? level->footballer_cnt_max : 0);
  setCount(Format("MSG_TRADE_T_RESERVEPLAYERNUM", static_cast<int>(players.size()), limit), is_filtering);
}

void TradeListClubHouse::SetClubHouse(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                                      const TradePlayerPanel::Owneds& selects, int total, bool is_filtering) {
  clear();
  // Set after clear, which finds no panels on the first call; from then on clear has this list's
  // panels drop their records' links.
  m_isReserve = false;
  m_canvasTrade = canvas_trade;
  const int stock_max = Constant("MAX_FOOTBALLER_STOCK");
  platform::SetText(eTextTitle, Text("MSG_COMMON_T_CLUBHOUSE"));
  // The house's room is told as room, beside what it holds: "30 shown / 300" read as 300 held.
  const auto count = [&](int shown) {
    // `shown` is the size of this page. A page of 30 from a total of 120 with room for 300 gives
    // 30, 120 and 300, and under a filter 30 and 120.
    return is_filtering ? Format("MSG_TRADE_T_CLUBHOUSEPLAYERNUM", shown, total)
                        : Format("MSG_TRADE_T_CLUBHOUSEPLAYERNUM_HELD", shown, total, stock_max);
  };
  setCount(count(0), false);
  for (const auto& player : players) addPanel(player, &selects, nullptr, static_cast<int>(ProfileType::TRADE), nullptr);
  scroll_set();
  setCount(count(static_cast<int>(players.size())), is_filtering);
}

void TradeListClubHouse::SetPresentBox(const Ref<CanvasTrade>& canvas_trade, const TradePlayerPanel::Owneds& players,
                                       const TradePlayerPanel::Boxes& selects, int total,
                                       const std::vector<std::shared_ptr<UserBox>>& boxes) {
  clear();
  m_isReserve = false;
  m_canvasTrade = canvas_trade;
  platform::SetText(eTextTitle, Text("MSG_COMMON_T_PRESENTBOX"));
  setCount(Format("MSG_TRADE_T_PRESENTBOXPLAYERNUM", 0), false);
  for (size_t each = 0; each < players.size(); ++each) {
    // `players` and `boxes` are paired by index. A footballer without his box is left out, since
    // his panel would then pass for one of the club's own.
    if (each >= boxes.size() || !boxes[each]) continue;
    addPanel(players[each], nullptr, &selects, static_cast<int>(ProfileType::PRESENT_BOX), boxes[each]);
  }
  scroll_set();
  // This is the count for the whole box, which can be larger than the number of panels on the
  // page.
  setCount(Format("MSG_TRADE_T_PRESENTBOXPLAYERNUM", total), false);
}

// The page number lives in the picker, which also fetches the new page; the list just forwards the
// click.
void TradeListClubHouse::OnClickArrowL() {
  if (eCanvasTradePlayerSelect) eCanvasTradePlayerSelect->OnClickArrowL();
}

void TradeListClubHouse::OnClickArrowR() {
  if (eCanvasTradePlayerSelect) eCanvasTradePlayerSelect->OnClickArrowR();
}
