/*
 * Shows three web pages under tabs and keeps the tab, its caption, its frame and its page in step.
 * Init resets the panel, takes the back key and return button, turns the first tab on and then
 * starts the loading of the pages. The toggle handlers all go through changeTab, while OnStep
 * handles the back key and turns the current page off as long as something covers the panel.
 * Leaving runs Exit before the owner's callback, and m_isExit then holds off tab changes and steps
 * until the next Init.
 */
#include "union/cup/union_cup_info.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_info_panel.h"
#include "platform/ui/page_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(UnionCupInfo);

namespace {

// Indexed by ButtonType, so the order must follow its values: UNION_REWARD is 1 and takes the
// second key.
constexpr const char* kUrlTypes[] = {"URL_WEBVIEW_TYPE_GUILD_CUP_INFO", "URL_WEBVIEW_TYPE_GUILD_CUP_AWARD",
                                     "URL_WEBVIEW_TYPE_GUILD_CUP_INDIVIDUAL_AWARD"};

void Label(const Ref<platform::Text>& text, const char* key) {
  if (text) text->SetText(Utility::StringFormat(TextDataManager::Change(key)));
}

}  // namespace

void UnionCupInfo::OnWake() {
  Label(eTitleText, "MSG_GUILD_T_GAMEINFO");
  Label(eCupInfoButtonText, "MSG_GUILD_B_GAMESCHEDULE");
  Label(eUnionRewardText, "MSG_GUILD_B_UNIONPRIZE");
  Label(eIndivisualRewardText, "MSG_GUILD_B_INDIVUDUALAWARD");
  m_isLoadWebView = {};
}

// The tab's key leads to a constant, whose number picks the address row together with the user's
// division and region; the schedule id is then filled into the address. A missing user, constant
// or row gives an empty string, which startWebView skips.
std::string UnionCupInfo::PageUrl(ButtonType tab, int scedule_id) {
  const int index = static_cast<int>(tab);
  if (index < 0 || index >= static_cast<int>(ButtonType::NUM)) return {};
  const auto user = GameStateManager::mUserData.mValue();
  const auto type = GameConstantDataManager::GetConstantData(kUrlTypes[index]);
  if (!user || !type) return {};
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
  const auto row = WebViewUrlDataManager::GetUrlFromUrlType(user->division_id, GameStateManager::mUserRegionGroup,
                                                            type->intValue, true);
  return row ? row->GetURL({std::to_string(scedule_id)}) : std::string();
}

Ref<platform::PageView> UnionCupInfo::view(int tab) const {
  // m_currentButton is -1 until a tab has been turned on, and the layout may hold fewer panels
  // than tabs; both give null here.
  if (tab < 0 || tab >= static_cast<int>(eWebViewPanels.size()) || !eWebViewPanels[tab]) return nullptr;
  return eWebViewPanels[tab]->Get<platform::PageView>();
}

void UnionCupInfo::Init(int scedule_id, CallBack call_back) {
  m_callback = std::move(call_back);
  // Must be cleared before the toggle is moved below, because changeTab ignores calls while it is
  // set.
  m_isExit = false;
  m_sceduleID = scedule_id;
  node()->SetActive(true);
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
  BackButtonManager::Instance()->AddList(node());
  if (const auto menu = MenuCommon::Instance())
    menu->SetOnButtonClickReturnCallback(Bind([this] {
      if (node()) OnClickBackButton();
    }));
  // The first tab becomes the current one, even when its toggle is on already.
  m_opening = true;
  // A toggle that is already on would report no change, so it is turned off first. If the toggle
  // is missing or its report did not reach changeTab, the handler is called directly.
  if (eToggle) {
    if (eToggle->is_on()) eToggle->SetOn(false);
    eToggle->SetOn(true);
  }
  if (m_currentButton != static_cast<int>(ButtonType::CUP_INFO)) OnValueChangeCupInfo(true);
  m_opening = false;
  for (const ButtonType tab : {ButtonType::CUP_INFO, ButtonType::UNION_REWARD, ButtonType::INDIVISUAL_REWARD})
    startWebView(tab, PageUrl(tab, scedule_id));
  // changeTab leaves the page off if m_isWebviewClosed still stands from an earlier opening, so it
  // is turned on here; OnStep turns it off again if the panel is covered.
  if (const auto first = view(0)) first->SetEnabled(true);
}

void UnionCupInfo::startWebView(ButtonType tab, const std::string& url) {
  const int index = static_cast<int>(tab);
  // The flag is set only once a page and an address are there, so a tab that lacked either is
  // tried again at the next Init.
  if (url.empty() || index < 0 || index >= static_cast<int>(ButtonType::NUM) || m_isLoadWebView[index]) return;
  const Ref<platform::PageView> page = view(index);
  if (!page) return;
  m_isLoadWebView[index] = true;
  page->Load(url);
}

void UnionCupInfo::Exit() {
  if (m_isExit) return;
  // Set before the frames are hidden, so that a toggle report during closing changes nothing.
  m_isExit = true;
  for (int tab = 0; tab < static_cast<int>(ButtonType::NUM); ++tab) {
    if (const auto page = view(tab)) page->SetEnabled(false);
    if (tab < static_cast<int>(eWebViewPanels.size()) && eWebViewPanels[tab]) eWebViewPanels[tab]->SetActive(false);
  }
  if (WebViewUrlDataManager::Instance()) WebViewUrlDataManager::Instance()->Reset();
  if (BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

void UnionCupInfo::OnClickBackButton() {
  Exit();
  // A copy is called, so the callback may open the panel again and replace m_callback while it
  // runs.
  if (const CallBack callback = m_callback) callback();
}

void UnionCupInfo::OnValueChangeCupInfo(bool value) { changeTab(ButtonType::CUP_INFO, eCupInfoButtonText, value); }

void UnionCupInfo::OnValueChangeUnionReward(bool value) {
  changeTab(ButtonType::UNION_REWARD, eUnionRewardText, value);
}

void UnionCupInfo::OnValueChangeIndivisualReward(bool value) {
  changeTab(ButtonType::INDIVISUAL_REWARD, eIndivisualRewardText, value);
}

void UnionCupInfo::OnClick() { Sound::PlayDecideSE(); }

void UnionCupInfo::changeTab(ButtonType tab, const Ref<platform::Text>& caption, bool value) {
  if (m_isExit) return;
  const int index = static_cast<int>(tab);
  // The tab turned off reports after the one turned on has become current.
  if (value) {
    // Init turns the first tab on itself, and that makes no sound.
    if (!m_opening) OnClick();
    m_currentButton = index;
    if (eSubTitleText && caption) eSubTitleText->SetText(caption->text());
  }
  if (index < static_cast<int>(eLabelToggles.size()) && eLabelToggles[index]) eLabelToggles[index]->UpdateView();
  if (index < static_cast<int>(eWebViewPanels.size()) && eWebViewPanels[index]) eWebViewPanels[index]->SetActive(value);
  // A tab changed under a cover keeps its page off; OnStep turns it on when the cover goes.
  if (const auto page = view(index)) page->SetEnabled(value && !m_isWebviewClosed);
}

// What covers a cup's information pages covers these too, and so does the way back to the top screen.
bool UnionCupInfo::isCovered() {
  return CupInfoPanel::IsCovered() || (MenuCommon::IsInstance() && MenuCommon::Instance()->IsToTopScene());
}

void UnionCupInfo::OnStep() {
  if (m_isExit) return;
  // An open dialog keeps the back key from closing the panel beneath it.
  if (!DialogManager::IsExistInstance() || !DialogManager::GetInstance()->IsExistDialogAll())
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] {
                                                    if (node() && !m_isExit) OnClickBackButton();
                                                  }));
  const Ref<platform::PageView> current = view(m_currentButton);
  // While covered, the current page is turned off at every step, which also catches a tab changed
  // meanwhile. The first uncovered step turns it on once and clears the flag; later steps leave it
  // alone.
  if (isCovered()) {
    if (current) current->SetEnabled(false);
    m_isWebviewClosed = true;
  } else if (m_isWebviewClosed) {
    if (current) current->SetEnabled(true);
    m_isWebviewClosed = false;
  }
  // The pages lie on their frames, so a change of tab needs no fitting.
  m_oldButton = m_currentButton;
}
