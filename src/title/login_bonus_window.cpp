/*
 * Shows one login bonus at a time: InitBonus empties the window, opens the panel of the kind asked
 * for and has the secretary read out its rewards. The data is the scene's static mLoginBonusAll,
 * which this window only reads. A tap on the secretary or the back button does not close anything
 * here: it sets m_secretary_clicked, which the scene polls each step to move on. The scene also
 * clears that flag, calls Exit and switches the node off. PicturesItWillShow gathers the pictures
 * for a bonus without opening its panel.
 */
#include "title/login_bonus_window.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "avatar/assistant_image.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "home/secretary_manager.h"
#include "home/secretary_window.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/ui/raw_image.h"
#include "title/login_bonus_panels.h"
#include "title/login_bonus_scene.h"
#include "ui/back_button_manager.h"
#include "ui/controls/league_item_frame.h"

namespace Login {

REGISTER_COMPONENT(LoginBonusWindow);

namespace {

int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// An unknown id gives an empty line. The shorter sentence serves a footballer whose specialty has
// no row or no name, so that no gap is read out where the specialty would stand.
std::string PlayerLine(int footballer_id) {
  const auto player = PcFootballerDataManager::GetPcFootBaller(footballer_id);
  if (!player) return "";
  const auto specialty = PcFootballerSpecialtiesDataManager::Get(player->other_pc_footballers_specialty_id);
  if (specialty && !specialty->name.empty()) {
    return Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_REWARD_PLAYER_SP"), specialty->name,
                                 player->name, player->playing_year);
  }
  return Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_REWARD_PLAYER_NOSP"), player->name,
                               player->playing_year);
}

// The meaning of target_value depends on target_type: a footballer's id, the id of a row that
// leads to a footballer, or an item's id. Only the item's sentence states the count. Other types,
// and ids without a row, give an empty string.
std::string RewardLine(const LoginItem& reward) {
  if (reward.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) return PlayerLine(reward.target_value);
  if (reward.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    const auto grown = MaxFootballerDataManager::Get(reward.target_value);
    return grown ? PlayerLine(grown->pc_footballer_id) : "";
  }
  // The type is tested before the lookup, since the same number under another type could match an
  // unrelated item.
  const auto item =
      reward.target_type == Constant("TARGET_TYPE_ITEM") ? ItemDataManager::Get(reward.target_value) : nullptr;
  if (!item) return "";
  return Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_REWARD_ITEM"), item->name,
                               reward.cnt);
}

template <class Panel>
void Hide(const Ref<Panel>& panel) {
  panel->Clear();
  panel->node()->SetActive(false);
}

}  // namespace

// Exit undoes this registration, so the scene calls it before it switches the node off.
void LoginBonusWindow::OnEnable() { BackButtonManager::Instance()->AddList(node()); }

// The back button counts as a tap on the secretary and takes the same path.
void LoginBonusWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickAreaSecretary(); });
}

// The index matters only for CONTINUES, where one outside the list shows nothing. A kind without
// data, or without a branch here, such as SPECIAL, leaves the window empty too.
void LoginBonusWindow::InitBonus(BONUS kind, int index, bool immediate) {
  // Clearing comes before the checks, so that an earlier bonus does not stay in sight when there
  // is nothing to show.
  Clear();
  // This copy of the shared pointer keeps the data alive for the whole call, even if the scene
  // lets go of its own.
  const auto all = LoginBonusScene::mLoginBonusAll;
  if (!all) return;
  if (kind == BONUS::COMEBACK && all->mComeback) {
    eComebackBonus->node()->SetActive(true);
    eComebackBonus->Init(immediate);
    Announce(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_COMEBACK_GETITEMS"),
             all->mComeback->login_comeback_items);
  } else if (kind == BONUS::NORMAL && all->mNormal) {
    eNormalBonus->node()->SetActive(true);
    eNormalBonus->Init(immediate);
    const auto& days = all->mNormal->login_bonus_five_days;
    // The index is 0 when no day matches, so it is no proof that a day exists: with an empty list,
    // at(0) would throw.
    Announce(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_NORMAL_GETITEMS"),
             days.empty() ? std::vector<LoginItem>{} : days.at(get_normal_index()).login_bonus_items);
  } else if (kind == BONUS::CONTINUES && all->mContinue && index >= 0 &&
             index < std::ssize(all->mContinue->login_continues)) {
    eContinuesBonus->node()->SetActive(true);
    eContinuesBonus->Init(index, immediate);
    const LoginBonusContinue& bonus = all->mContinue->login_continues[index];
    Announce(Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_LOGBO_S_CONTINUATION_GETITEMS"),
                                   std::to_string(bonus.continue_day)),
             bonus.login_continue_items);
  }
}

std::vector<std::shared_ptr<platform::Texture>> LoginBonusWindow::PicturesItWillShow(BONUS kind, int index) const {
  std::vector<LoginItem> rewards;
  Ref<platform::RawImage> frame;
  if (kind == BONUS::COMEBACK) {
    rewards = ComebackBonus::Rewards();
    frame = eComebackBonus->RewardPicture();
  }
  if (kind == BONUS::CONTINUES) {
    if (const LoginBonusContinue* bonus = ContinuesBonus::Bonus(index)) rewards = bonus->login_continue_items;
    frame = eContinuesBonus->RewardPicture();
  }
  if (kind == BONUS::NORMAL) {
    // The rewards of all the days returned are taken, whereas Announce reads out only today's.
    for (const LoginBonusDaily& day : NormalBonus::Days())
      std::ranges::copy(day.login_bonus_items, std::back_inserter(rewards));
    frame = eNormalBonus->RewardPicture();
  }
  std::vector<std::shared_ptr<platform::Texture>> pictures;
  for (const LoginItem& reward : rewards) {
    auto picture = LeagueItemFrame::Picture(reward.target_type, reward.target_value);
    // Rewards without a picture are skipped. Where the panel has no frame, the picture is passed
    // on as it is.
    if (picture) pictures.push_back(frame ? frame->WillShow(std::move(picture)) : std::move(picture));
  }
  // The secretary comes with every window, and her figure with her.
  const Ref<AssistantImage> secretary =
      eSecretaryWindow->node()->GetInChildren<AssistantImage>(platform::Include::Inactive);
  // The search above includes inactive nodes because Clear leaves the secretary switched off until
  // Announce.
  const Ref<platform::RawImage> figure = secretary ? secretary->Get<platform::RawImage>() : nullptr;
  if (auto picture = figure ? AssistantImage::PictureToShow() : nullptr) pictures.push_back(figure->WillShow(picture));
  return pictures;
}

// The heading gets a page of its own, and the rewards follow from the next page, ePageLineCount to
// a page. It is taken by value because the whole text is built up in it.
void LoginBonusWindow::Announce(std::string heading, const std::vector<LoginItem>& items) {
  heading += SecretaryManager::CODE_NEW_PAGE;
  setStringBuilderLoginItems(items, ePageLineCount, heading);
  eSecretaryWindow->SetAwardItemData({});
  eSecretaryWindow->SetMessage(heading);
  eSecretaryWindow->SetCallback(Bind(&LoginBonusWindow::OnButtonClickAreaSecretary));
  eSecretaryWindow->InitPage();
  eSecretaryWindow->StartAnimation();
  eSecretaryWindow->node()->SetActive(true);
  // Taken off the list again by the click or, if none came, by Exit.
  BackButtonManager::Instance()->AddList(eSecretaryWindow->node());
}

// SPECIAL has no panel here, so nothing happens for it.
void LoginBonusWindow::ScreenOff(BONUS kind) {
  if (kind == BONUS::COMEBACK) Hide(eComebackBonus);
  if (kind == BONUS::NORMAL) Hide(eNormalBonus);
  if (kind == BONUS::CONTINUES) Hide(eContinuesBonus);
}

// This leaves the back button's list and the click flag alone; Exit and ClearClickAreaSecretary
// see to those.
void LoginBonusWindow::Clear() {
  eSecretaryWindow->node()->SetActive(false);
  for (const BONUS kind : {BONUS::COMEBACK, BONUS::NORMAL, BONUS::CONTINUES}) ScreenOff(kind);
}

void LoginBonusWindow::Exit() {
  BackButtonManager::Instance()->DeleteList(eSecretaryWindow->node());
  BackButtonManager::Instance()->DeleteList(node());
}

// The flag stays set until the scene clears it for the next bonus.
void LoginBonusWindow::OnButtonClickAreaSecretary() {
  m_secretary_clicked = true;
  BackButtonManager::Instance()->DeleteList(eSecretaryWindow->node());
}

// Appends to the text. With 4 lines to a page and 6 items, items 0 to 3 share a page, the break
// comes before item 4, and items 4 and 5 follow. A page_lines of 0 or less gives line breaks only.
void LoginBonusWindow::setStringBuilderLoginItems(const std::vector<LoginItem>& items, int page_lines,
                                                  std::string& text) {
  for (int i = 0; i < std::ssize(items); ++i) {
    if (i > 0) text += page_lines > 0 && i % page_lines == 0 ? SecretaryManager::CODE_NEW_PAGE : "\n";
    text += RewardLine(items[i]);
  }
}

// Matches the day's number, not its position: if the days are numbered 1 to 5 in order, day 3
// gives index 2. A matching day without rewards is passed over.
int LoginBonusWindow::get_normal_index() {
  const auto& all = LoginBonusScene::mLoginBonusAll;
  if (!all || !all->mNormal) return 0;
  const auto& days = all->mNormal->login_bonus_five_days;
  for (int i = 0; i < std::ssize(days); ++i) {
    if (days[i].login_day == all->mNormal->get_login_bonus_day && !days[i].login_bonus_items.empty()) return i;
  }
  return 0;
}

}  // namespace Login
