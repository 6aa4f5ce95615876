#include "title/login_bonus_scene.h"

#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "core/save_data_manager.h"
#include "home/menu_common.h"
#include "title/login_bonus_records.h"
#include "title/login_bonus_window.h"
#include "ui/back_button_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(LoginBonusScene);

namespace {

using BONUS = Login::LoginBonusWindow::BONUS;

void Fade(Fader::Type type) {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(type, Fader::DEFAULT_FADE_TIME);
}

}  // namespace

bool LoginBonusScene::IsTodayFirstPlay() const { return mLoginBonusAll && mLoginBonusAll->mTodayFirstPlay; }

void LoginBonusScene::OnWake() { RegisterScene(SceneName::LOGIN_BONUS); }

void LoginBonusScene::SetActive(bool active) {
  SceneBase::SetActive(active);
  HideWindows();
  if (active) return BeginVisit();
  if (std::exchange(m_actived, false)) BackButtonManager::Instance()->DeleteList(node());
}

void LoginBonusScene::BeginVisit() {
  m_fade = false;
  m_bonusId = 0;
  m_nextSceneFromWebview.reset();
  m_internalState = INTERNAL_STATE::INIT;
  m_nowState = STATE::IDLE;
  m_nowState = m_nextState = m_prevState = ChooseStep();
  if (MenuCommon::Instance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  BackButtonManager::Instance()->AddList(node());
  m_actived = true;
  if (m_nowState != STATE::TERM) ShowBonus();
}

void LoginBonusScene::OnStep() {
  if (!m_actived || (Fader::IsInstance() && Fader::Instance()->IsFade())) return;
  if (m_nowState != m_nextState) {
    m_prevState = std::exchange(m_nowState, m_nextState);
    m_internalState = INTERNAL_STATE::INIT;
  }
  if (m_internalState == INTERNAL_STATE::INIT) return m_nowState == STATE::TERM ? Leave() : ShowBonus();
  if (m_nowState == STATE::TERM) return;
  if (eLoginBonusWindow->IsClickAreaSecretary()) return FinishBonus();
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { FinishBonus(); });
}

LoginBonusScene::STATE LoginBonusScene::ChooseStep() {
  if (mLoginBonusAll && eLoginBonusWindow) {
    const LoginBonusAll& all = *mLoginBonusAll;
    if (m_nowState == STATE::IDLE && all.mComeback && !all.mComeback->login_comeback_items.empty()) {
      return STATE::LOGIN_COMEBACK;
    }
    const int next_streak = m_nowState == STATE::LOGIN_CONTINUES ? m_bonusId + 1 : 0;
    if (m_nowState <= STATE::LOGIN_CONTINUES && all.mContinue &&
        next_streak < std::ssize(all.mContinue->login_continues)) {
      m_bonusId = next_streak;
      return STATE::LOGIN_CONTINUES;
    }
    if (m_nowState < STATE::LOGIN_NORMAL && all.mNormal) return STATE::LOGIN_NORMAL;
    if (all.mSpecial && !all.mSpecial->login_specials.empty()) NotBuilt("special login bonus");
  }
  NotBuilt("campaign, news and cup notices after the log-in");
  return STATE::TERM;
}

void LoginBonusScene::ShowBonus() {
  const BONUS kind = m_nowState == STATE::LOGIN_COMEBACK    ? BONUS::COMEBACK
                     : m_nowState == STATE::LOGIN_CONTINUES ? BONUS::CONTINUES
                                                            : BONUS::NORMAL;
  HideWindows();
  eLoginBonusWindow->node()->SetActive(true);
  eLoginBonusWindow->InitBonus(kind, m_bonusId, false);
  eLoginBonusWindow->ClearClickAreaSecretary();
  if (std::exchange(m_fade, true) && m_prevState != m_nowState) Fade(Fader::Type::FADE_IN);
  if (kind == BONUS::NORMAL) {
    std::ranges::fill(SaveDataManager::Data()->m_FooterMenu, 0);
    SaveDataManager::Save();
  }
  m_internalState = INTERNAL_STATE::MAIN;
}

void LoginBonusScene::FinishBonus() {
  m_nextState = ChooseStep();
  if (m_nextState == m_nowState) {
    // One streak bonus replaces the other without a fade.
    eLoginBonusWindow->ScreenOff(BONUS::CONTINUES);
    m_prevState = m_nowState;
    m_internalState = INTERNAL_STATE::INIT;
    return;
  }
  m_internalState = INTERNAL_STATE::TERM;
  if (m_nextState != STATE::TERM) Fade(Fader::Type::FADE_OUT);
}

void LoginBonusScene::Leave() {
  HideWindows();
  if (eLoginBonusWindow) eLoginBonusWindow->Clear();
  mLoginBonusAll = nullptr;
  m_internalState = INTERNAL_STATE::MAIN;

  const SceneName next = m_nextSceneFromWebview.value_or(SceneName::TOP);
  if (next == SceneName::UNION_CUP_TOP_MENU) {
    UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
    return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  }
  if (next == SceneName::CUP) GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  // Refused while the change into this scene is still ending: try again in the next frame.
  if (!SceneChanger::Instance()->SceneChange(next, true)) m_internalState = INTERNAL_STATE::INIT;
}

void LoginBonusScene::HideWindows() {
  if (!eLoginBonusWindow || !eLoginBonusWindow->node()->active()) return;
  eLoginBonusWindow->Exit();
  eLoginBonusWindow->node()->SetActive(false);
}
