/*
 * Chooses which of the three mentor windows is visible and switches between the two that belong to
 * a disciple. On entry, init loads the tables and showWindow decides from the club's level and its
 * teacher. Later, ChangeWindowStart begins a fade-out, and OnStep waits for its end, swaps the
 * windows and fades in again. The relation is read from InviteManager, so it has to be up to date
 * there before a change is started.
 */
#include "social/invite_scene.h"

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "social/disciple_wanted.h"
#include "social/invite_manager.h"
#include "social/teacher_and_student.h"
#include "social/teacher_search.h"
#include "ui/back_button_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(InviteScene);

namespace {

// Without user data the level is 0, which puts the club on the disciple's side.
int Level() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->level : 0;
}

// If the constant is missing the limit is 0, and every club from level 1 counts as a teacher.
int LimitLevel() {
  const auto limit = GameConstantDataManager::Get("LIMIT_DISCIPLE_LEVEL");
  return limit ? limit->intValue : 0;
}

// The limit itself still belongs to the disciples: with a limit of 20, a club at level 20 can have
// a teacher and one at 21 cannot.
bool HasTeacher() { return Level() <= LimitLevel() && InviteManager::Instance()->mTeacherUser != nullptr; }

template <class Window>
void Show(const Ref<Window>& window, bool shown) {
  if (window) window->node()->SetActive(shown);
}

}  // namespace

void InviteScene::OnWake() { RegisterScene(SceneName::INVITE); }

void InviteScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  // The tables are loaded before showWindow, which may start a window again straight away.
  TeacherAwardDataManager::LoadIfEmpty();
  WebViewUrlDataManager::Load();
  NickNameDataManager::LoadIfEmpty();
  showWindow();
}

// The tables of the programme stay in memory only while the scene is shown.
void InviteScene::exit() {
  SceneBaseInMenuCommon::exit();
  // Each table is tested first, as its instance may not exist. After the reset, the next init
  // fills it again.
  if (TeacherAwardDataManager::Instance()) TeacherAwardDataManager::Instance()->Reset();
  if (WebViewUrlDataManager::Instance()) WebViewUrlDataManager::Instance()->Reset();
  if (NickNameDataManager::Instance()) NickNameDataManager::Instance()->Reset();
}

// The club's level decides the side, and a disciple's teacher the window; one that has started before starts again.
void InviteScene::showWindow() {
  const bool is_teacher = Level() > LimitLevel();
  const bool has_teacher = !is_teacher && InviteManager::Instance()->mTeacherUser != nullptr;
  // The three conditions exclude each other and cover every case, so exactly one window is chosen.
  Show(e_DiscipleWanted, is_teacher);
  Show(e_TeacherAndStudent, has_teacher);
  Show(e_TeacherSearch, !is_teacher && !has_teacher);
  if (is_teacher && e_DiscipleWanted && e_DiscipleWanted->IsInit()) e_DiscipleWanted->Init();
  if (has_teacher && e_TeacherAndStudent && e_TeacherAndStudent->IsInit()) e_TeacherAndStudent->Init();
  if (!is_teacher && !has_teacher && e_TeacherSearch && e_TeacherSearch->IsInit()) e_TeacherSearch->Init();
}

void InviteScene::ChangeWindowStart() {
  m_isChangeWindow = true;
  m_State = State::FADE_OUT_WAIT;
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, FADE_TIME);
}

void InviteScene::OnStep() {
  if (m_isChangeWindow && m_State == State::FADE_OUT_WAIT) {
    // Returning here also skips the back button, so the player cannot leave in the middle of the
    // fade-out.
    if (Fader::Instance()->IsFade()) return;
    changeWindow();
    m_State = State::NONE;
    // Cleared together with the state, so the swap happens once for each ChangeWindowStart. The
    // back button works again from this step on, even during the fade-in.
    m_isChangeWindow = false;
    Fader::Instance()->FadeStart(Fader::Type::FADE_IN, FADE_TIME);
  }
  BackButtonManager::Instance()->BackButtonProc(node());
}

void InviteScene::changeWindow() {
  // Both windows are needed for a swap; if either is absent, the screen stays as it is.
  if (!e_TeacherSearch || !e_TeacherAndStudent) return;
  // Worked out after the fade, so it sees the relation that InvitePanel stored from the server's
  // reply.
  const bool has_teacher = HasTeacher();
  Show(e_TeacherSearch, !has_teacher);
  Show(e_TeacherAndStudent, has_teacher);
  if (!has_teacher && e_TeacherSearch->IsInit()) e_TeacherSearch->Init();
  if (has_teacher && e_TeacherAndStudent->IsInit()) e_TeacherAndStudent->Init();
}
