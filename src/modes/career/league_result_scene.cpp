/*
 * Runs the screens that follow a career match: star results, prizes, a championship ceremony, a
 * raid boss arrival and the league table. The table's OK button picks the result scene or the next
 * match's situation. The result scene's init chooses where to enter, and its button handlers then
 * lead from league stars to league prizes, area stars, area prizes and finally the raid or the
 * map, leaving out what has nothing to show. Panels step through their own states and call back
 * into the scene when done. All of them read shared results from CareerDataManager, and
 * mIsLeagueClear is set before a return to the map.
 */
#include "modes/career/league_result_scene.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/secretary_manager.h"
#include "home/secretary_window.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/championship_controller.h"
#include "modes/career/league_situation_scene.h"
#include "modes/career/raid_boss_player.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "services/kelo_review_prompt.h"
#include "title/tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(LeagueResultWait);
REGISTER_COMPONENT(LeagueDropItem);
REGISTER_COMPONENT(LeagueResultScene);
REGISTER_COMPONENT(CareerRankingPanel);
REGISTER_COMPONENT(CareerRankingScene);

namespace {

using platform::Color;

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

const Color kTextWhite{1, 1, 1, 1};
const Color kTextGray{0.6666667f, 0.6666667f, 0.6666667f, 1};

// Gives null for an index outside the list, negative ones included. The star loops run to STAR_NUM
// whatever the lists hold, so a shorter list just leaves out those objects.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

// Clears the finish flag before starting, so a flag left from an earlier run cannot end the next
// wait at once. With no animator nothing would ever finish, so the flag is raised here and the
// state machines waiting on it move on.
void Play(const Ref<platform::Animator>& animator, const Ref<AnimationControler>& control, const char* state) {
  if (control) control->m_IsFinish = false;
  if (!animator) {
    if (control) control->m_IsFinish = true;
    return;
  }
  animator->node()->SetActive(true);
  animator->SetEnabled(true);
  animator->Play(state, 0.f);
}

// A missing control counts as finished, so a wait on an animation that is not wired up passes on
// the next step and does not hang the screen.
bool Finished(const Ref<AnimationControler>& control) { return !control || control->m_IsFinish; }

// The star that an award stands for, as a bit; star 0 of an award is no star at all.
int StarBit(int evaluation_type) { return static_cast<int>(1u << ((evaluation_type - 1) & 31)); }

// False when no user data is loaded, which sends the callers down their ordinary, non-tutorial
// path.
bool BeforeTutorialEnd() {
  const auto user = GameStateManager::mUserData.mValue();
  return user && user->v260_tutorial_status <
                     TutorialsDataManager::GetIdFromName(TutorialData::Define::V260_TUTORIAL_STATUS_COMPLETE);
}

}  // namespace

// The result panel.

void LeagueResultWait::StartAnimationLeague() { Start(false); }
void LeagueResultWait::StartAnimationArea() { Start(true); }

// Prepares one panel for either kind of result. It first shows the stars held before the match
// (m_oldClear) and keeps this result's stars (m_newClear) aside, so OnStep can bring in the
// difference once the panel has arrived.
void LeagueResultWait::Start(bool is_area) {
  const auto career = Career();
  // The missions are known from before the match; a result shown without them reads them now.
  if (!is_area && career->mLeagueAwardList.empty()) {
    if (const auto league = CareerLeaguesDataManager::Get(career->GetLeagueId());
        league && career->mSelectLeague.mId != league->id) {
      // A league absent from the response has no stars yet, so its clear mask starts at 0.
      const auto panel = career->GetResponseLeagueData(league->id);
      career->mSelectLeague = AreaParam{.mId = league->id,
                                        .mName = league->name,
                                        .mClear = panel ? panel->clear : 0,
                                        .mAwardItems = league->league_awards,
                                        .mPanelType = AreaParam::PanelType::LEAGUE};
    }
    LeagueSituationScene::statusDataLoad();
  }
  // OnStep takes over from this state on the next step. It plays the base animation again from its
  // start, so the wait that follows measures that run and not the one begun below.
  m_state = is_area ? State::AREA_IN_INIT : State::LEAGUE_IN_INIT;
  SetShown(eButton, false);
  SetShown(eLeagueResult, true);
  SetShown(eLeagueBaseObject, true);
  Play(eLeagueBaseAnim, eLeagueBaseAnimCtrl, RESUL_BASE_IN);
  SetShown(eLeagueStarObject, false);
  if (eLeagueStarAnimCtrl) eLeagueStarAnimCtrl->m_IsFinish = false;
  if (eTextTitle)
    eTextTitle->SetText(TextDataManager::Change(is_area ? "MSG_RESULT_T_AREARESULT" : "MSG_RESULT_T_LEAGUERESULT"));
  for (int i = 0; i < STAR_NUM; ++i) {
    const auto line = At(eCheckText, i);
    if (!line) continue;
    if (is_area) {
      line->SetText(TextDataManager::Change(AREA_AWARD_CONDITION[i]));
    } else if (i < static_cast<int>(career->mLeagueAwardList.size())) {
      line->SetText(career->mLeagueAwardList[i].condition_string);
    }
  }
  if (is_area) {
    // The area may be in either the normal or the event list, and either list may be null. An area
    // found in neither counts as having no stars.
    m_oldClear = 0;
    for (const auto* list :
         {&career->mCareerStatusResponse.mOpenNormalAreas, &career->mCareerStatusResponse.mOpenEventAreas}) {
      if (!*list) continue;
      for (const auto& area : **list) {
        if (area->id == career->GetAreaId()) m_oldClear = area->clear;
      }
    }
  } else if (const auto league = career->GetResponseLeagueData(career->GetLeagueId())) {
    m_oldClear = league->clear;
  }
  m_newClear = 0;
  for (const auto& award : is_area ? career->mResultAreaAwards : career->mResultLeagueAwards) {
    // Evaluation types 1, 2 and 3 become the bits 1, 2 and 4. Awards of types 1 and 3 therefore
    // give 1 | 4 = 5, and two awards of the same type still set a single bit.
    if (award) m_newClear |= StarBit(award->evaluation_type);
  }
  for (int i = 0; i < STAR_NUM; ++i) {
    const auto star = At(eLeagueBaseCheckStarObject, i);
    const auto line = At(eCheckText, i);
    if (star && line) {
      const bool earned = m_oldClear & (1 << i);
      star->SetActive(earned);
      line->color = earned ? kTextWhite : kTextGray;
    }
    SetShown(At(eLeagueStarCheckObject, i), false);
    SetShown(At(eLeagueBaseCheckObject, i), m_oldClear & (1 << i));
  }
}

// True for a star met now but not held before. With an old mask of 3 and a new one of 6, only star
// 2 is new: star 1 is in both, and star 0 was not met this time.
bool LeagueResultWait::IsNew(int no) const { return (m_newClear & (1 << no)) && !(m_oldClear & (1 << no)); }

// Walks init, base wait, star wait, an optional complete wait, then the OK state. League and area
// share each step and differ only in which state comes next.
void LeagueResultWait::OnStep() {
  // Relies on the order of the enum: area states must be declared from AREA_IN_INIT on, and league
  // states before it. A league state placed after that point would be carried on as an area one.
  const bool is_area = m_state >= State::AREA_IN_INIT;
  switch (m_state) {
    case State::LEAGUE_IN_INIT:
    case State::AREA_IN_INIT:
      Play(eLeagueBaseAnim, eLeagueBaseAnimCtrl, RESUL_BASE_IN);
      m_state = is_area ? State::AREA_IN_WAIT : State::LEAGUE_IN_WAIT;
      break;
    case State::LEAGUE_IN_WAIT:
    case State::AREA_IN_WAIT:
      if (!Finished(eLeagueBaseAnimCtrl)) break;
      // The big stars are this result's own: every mission that it met, won before or not.
      for (int i = 0; i < STAR_NUM; ++i) SetShown(At(eLeagueStarCheckObject, i), m_newClear & (1 << i));
      SetShown(eLeagueStarObject, true);
      Play(eLeagueStarAnim, eLeagueStarAnimCtrl, RESUL_STAR_IN);
      // The lights of the stars, in turn, as the stars come in.
      for (int i = 0; i < STAR_NUM; ++i) {
        if (!(m_newClear & (1 << i))) continue;
        // These calls filter for themselves. The sound and the eParticleL effect run for every
        // star met, while the check mark, the text colour and the eParticleS effect run only for
        // new ones. A star won before and met again thus sounds without having its mark replayed.
        OnStarAnimeStart(i);
        OnStarSoundPlay(i);
        OnStarParticleLPlay(i);
        SetTextColorOn(i);
        OnStarParticleSPlay(i);
      }
      m_state = is_area ? State::AREA_STAR_WAIT : State::LEAGUE_STAR_WAIT;
      break;
    case State::LEAGUE_STAR_WAIT:
    case State::AREA_STAR_WAIT:
      if (!Finished(eLeagueStarAnimCtrl)) break;
      // Compares this result's mask alone. Stars won in earlier matches are not added in, so
      // reaching the full set over several matches does not play the complete animation.
      if (m_newClear == COMPLETE_CLEAR_NUM) {
        Play(eLeagueCompleteAnim, eLeagueCompleteAnimCtrl, RESUL_COMPLETE);
        Sound::Play(Sound::SE::ID_003);
        m_state = is_area ? State::AREA_COMPLETE_WAIT : State::LEAGUE_COMPLETE_WAIT;
      } else {
        // The button appears together with the OK state, the only kind of state in which Finish
        // does anything. A click that arrives earlier has no effect.
        SetShown(eButton, true);
        m_state = is_area ? State::AREA_OK_WAIT : State::OK_WAIT;
      }
      break;
    case State::LEAGUE_COMPLETE_WAIT:
    case State::AREA_COMPLETE_WAIT:
      if (!Finished(eLeagueCompleteAnimCtrl)) break;
      SetShown(eButton, true);
      m_state = is_area ? State::AREA_OK_WAIT : State::OK_WAIT;
      break;
    // The OK states rest here until the button moves the scene on.
    default:
      break;
  }
}

void LeagueResultWait::OnStarAnimeStart(int no) {
  // The range test must come before IsNew, which shifts by this number; a negative shift would be
  // undefined.
  if (no < 0 || no >= STAR_NUM || !IsNew(no)) return;
  SetShown(At(eLeagueBaseCheckStarObject, no), true);
  if (const auto check = At(eLeagueBaseCheckObject, no)) {
    check->SetActive(true);
    if (const auto animator = check->Get<platform::Animator>()) animator->Play("CheckIn", 0.f);
  }
}

void LeagueResultWait::OnStarSoundPlay(int no) {
  if (m_newClear & (1 << no)) Sound::Play(Sound::SE::ID_003);
}

void LeagueResultWait::OnStarParticleLPlay(int no) {
  const auto particle = At(eParticleL, no);
  if (!(m_newClear & (1 << no)) || !particle) return;
  // Clearing first drops particles still alive from an earlier run, as the same panel can show a
  // league result and then an area result.
  particle->Clear();
  particle->Play();
}

void LeagueResultWait::OnStarParticleSPlay(int no) {
  const auto particle = At(eParticleS, no);
  if (!IsNew(no) || !particle) return;
  particle->Clear();
  particle->Play();
}

void LeagueResultWait::SetTextColorOn(int no) {
  const auto line = At(eCheckText, no);
  if (no < STAR_NUM && IsNew(no) && line) line->color = kTextWhite;
}

// Runs Finish as a task because the area path may have to wait over several frames for a dialog.
void LeagueResultWait::OnButtonClick() {
  if (eLeagueResultScene) StartTask(Finish());
}

// Acts on the state at the time of the click. A league result hands over to the scene at once; an
// area result first offers the review prompt and goes on when its dialog has gone.
platform::Task LeagueResultWait::Finish() {
  const Ref<LeagueResultScene> scene = eLeagueResultScene;
  if (m_state == State::OK_WAIT) {
    scene->OnButtonClickLeagueResult();
  } else if (m_state == State::AREA_OK_WAIT) {
    const auto prompt = KeloReviewPrompt::s_Instance();
    prompt->ShowReviewPrompt(KeloReviewPrompt::ReviewEventKind::AREA_END, Career()->GetAreaId(), -1);
    while (prompt && prompt->IsExistDialog()) co_await platform::NextFrame();
    // Tested again because frames may have passed in the wait above and the scene may no longer be
    // there.
    if (scene) scene->OnButtonClickAreaResult();
  }
}

// The award panel.

void LeagueDropItem::Init() {
  // In this state OnStep and OnButtonClick both do nothing, so the panel stays inert until one of
  // the StartAnimation methods runs.
  m_state = State::NONE;
  showWayOn(false);
}

// The title and the button stand where the secretary's window is: while she hands the prizes out they would read as
// an empty prize panel behind her, so they wait until her dialogs are closed.
void LeagueDropItem::showWayOn(bool on) {
  SetShown(eTitleText ? eTitleText->node() : nullptr, on);
  SetShown(eButton, on);
}

// The state and flags are set before setData because that call can run on through several methods
// before it returns: with no prizes at all it goes straight to the secretary's closing comment.
void LeagueDropItem::StartAnimationLeague() {
  m_state = State::WAIT;
  m_waitTime = START_WAIT_TIME;
  m_secretaryDone = false;
  showWayOn(false);
  setData(false);
}

void LeagueDropItem::StartAnimationArea() {
  m_state = State::AREA_WAIT;
  m_waitTime = START_WAIT_TIME;
  m_secretaryDone = false;
  showWayOn(false);
  setData(true);
}

// Sorts the awards into ordinary items and formations, then starts the chain of dialogs. The order
// is prizes, participation prizes (league only), one dialog for each formation, then the closing
// comment. Each dialog's callback opens the next, so they never overlap.
void LeagueDropItem::setData(bool is_area) {
  const auto career = Career();
  m_awards.clear();
  m_featureAwards.clear();
  // Items of this target type carry a formation id in target_value. They are kept apart because
  // each gets a dialog of its own that names the formation.
  const int formations = 5;
  for (const auto& award : is_area ? career->mResultAreaAwards : career->mResultLeagueAwards) {
    if (!award) continue;
    for (const AwardItem& item : award->result_bonus_item)
      (item.target_type == formations ? m_featureAwards : m_awards).push_back(item);
  }
  // Participation prizes come from the league's master data and not from the match result, so they
  // are handed out even when no mission was met. An id of 0 or less has no league to look up.
  if (!is_area && career->GetLeagueId() > 0) {
    for (const auto& league : CareerLeaguesDataManager::MakeListAll()) {
      if (league->id != career->GetLeagueId()) continue;
      DataBase::ReadList(league->entry_award_items, m_entryAwards);
    }
  }
  if (eTitleText)
    eTitleText->SetText(TextDataManager::Change(is_area ? "MSG_RESULT_T_AREABONUS" : "MSG_RESULT_T_LEAGUEBONUS"));
  SetShown(eItemFrame, false);
  const auto dialogs = DialogManager::GetInstance();
  // The callbacks run when a dialog is closed, which may be after this panel has gone, so each
  // tests self before touching it.
  const Ref<LeagueDropItem> self = this;
  if (is_area) {
    dialogs->CallSecretaryWindowDialog(TextDataManager::Change("MSG_RESULT_T_AREABONUS"),
                                       GameStateManager::GetAssistantMessage("MSG_RESULT_S_AREAAWARD"),
                                       SecretaryWindow::ButtonType::OK, m_awards, [self](Ref<Dialog>, int) {
                                         if (!self) return;
                                         if (!self->m_featureAwards.empty()) {
                                           self->onButtonClickFeature();
                                         } else {
                                           self->onButtonClickSecretary();
                                         }
                                       });
    return;
  }
  // A league result whose awards are empty or hold only formations skips the prize dialog and
  // moves on to the participation prizes.
  if (m_awards.empty()) {
    entryAwardDialog();
    return;
  }
  dialogs->CallSecretaryWindowDialog(TextDataManager::Change("MSG_RESULT_T_LEAGUEBONUS"),
                                     GameStateManager::GetAssistantMessage("MSG_RESULT_S_LEAGUEAWARD"),
                                     SecretaryWindow::ButtonType::OK, m_awards, [self](Ref<Dialog>, int) {
                                       if (self) self->entryAwardDialog();
                                     });
}

void LeagueDropItem::entryAwardDialog() {
  const Ref<LeagueDropItem> self = this;
  // The same step serves as the dialog's callback and as the direct way on when there are no
  // participation prizes, so both routes reach the formations or the closing comment alike.
  const auto next = [self] {
    if (!self) return;
    if (!self->m_featureAwards.empty()) {
      self->onButtonClickFeature();
    } else {
      self->onButtonClickSecretary();
    }
  };
  if (m_entryAwards.empty()) {
    next();
    return;
  }
  DialogManager::GetInstance()->CallSecretaryWindowDialog(
      TextDataManager::Change("MSG_LEAGUE_T_AWARDPARTICIPATION"),
      GameStateManager::GetAssistantMessage("MSG_RESULT_S_PRIZE_FOR_PARTICIPATION"), SecretaryWindow::ButtonType::OK,
      m_entryAwards, [next](Ref<Dialog>, int) { next(); });
}

// Works through the formations by calling itself from the dialog's callback. With two in the list
// it opens one dialog, then a second, and the third call finds the list empty and goes on to the
// secretary's comment.
void LeagueDropItem::onButtonClickFeature() {
  if (m_featureAwards.empty()) {
    onButtonClickSecretary();
    return;
  }
  const AwardItem first = m_featureAwards.front();
  // An id with no formation in the table still gets its dialog, with an empty name in the message.
  const auto formation = FormationDataManager::Get(first.target_value);
  const Ref<LeagueDropItem> self = this;
  DialogManager::GetInstance()->CallSecretaryWindowDialog(
      TextDataManager::Change(IsArea() ? "MSG_RESULT_T_AREABONUS" : "MSG_RESULT_T_LEAGUEBONUS"),
      Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_AREA_S_OPENFUNCTION"),
                            formation ? formation->name : std::string()),
      SecretaryWindow::ButtonType::OK, {first}, [self](Ref<Dialog>, int) {
        if (!self) return;
        // The entry is removed only when its dialog closes, so the next call finds the following
        // formation at the front.
        self->m_featureAwards.erase(self->m_featureAwards.begin());
        self->onButtonClickFeature();
      });
}

// Picks the closing comment by the highest evaluation type, not by the number of awards: types 1
// and 3 choose message 3, just as 1, 2 and 3 together would. No awards choose message 0.
void LeagueDropItem::onButtonClickSecretary() {
  const bool is_area = IsArea();
  int best = 0;
  for (const auto& award : is_area ? Career()->mResultAreaAwards : Career()->mResultLeagueAwards) {
    if (award) best = std::max(best, award->evaluation_type);
  }
  // Keeps the index within the messages 0 to 3, whatever evaluation type the data holds.
  best = std::clamp(best, 0, 3);
  std::string message =
      GameStateManager::GetAssistantMessage(is_area ? RESULT_AREA_MESSAGE[best] : RESULT_LEAGUE_MESSAGE[best]);
  // During the tutorial the secretary goes on to explain what comes next, a page each.
  if (BeforeTutorialEnd()) {
    const auto keys = is_area ? std::vector{"MSG_TUTORIAL_S_SECRETARY00440", "MSG_TUTORIAL_S_SECRETARY00441"}
                              : std::vector{"MSG_TUTORIAL_S_SECRETARY00430"};
    for (const char* key : keys)
      message += SecretaryManager::CODE_NEW_PAGE + GameStateManager::GetAssistantMessage(key);
  }
  const Ref<LeagueDropItem> self = this;
  // The comment closes the prizes: the same window and title, and a touch ends each page.
  DialogManager::GetInstance()->CallSecretaryWindowDialog(
      TextDataManager::Change(is_area ? "MSG_RESULT_T_AREABONUS" : "MSG_RESULT_T_LEAGUEBONUS"), message,
      SecretaryWindow::ButtonType::TOUCH, {}, [self](Ref<Dialog>, int) {
        if (!self) return;
        // The flag is set before the click because the click may come too early. If the panel is
        // already waiting for its button, OnButtonClick leaves at once. If the start delay is
        // still running it does nothing, and OnStep later sees the flag and shows the button for
        // the player to press.
        self->m_secretaryDone = true;
        self->OnButtonClick();
      });
}

void LeagueDropItem::OnStep() {
  switch (m_state) {
    case State::WAIT:
    case State::AREA_WAIT:
      m_waitTime -= platform::Time::RealDelta();
      if (m_waitTime <= 0) m_state = m_state == State::WAIT ? State::ITEM_IN : State::AREA_ITEM_IN;
      break;
    case State::ITEM_IN:
    case State::AREA_ITEM_IN:
      m_state = m_state == State::ITEM_IN ? State::BUTTON_WAIT : State::AREA_BUTTON_WAIT;
      // Reached with the flag set only when the dialogs were closed before the delay ran out.
      // Otherwise the title and button stay hidden, and closing the last dialog moves the scene on
      // by itself.
      if (m_secretaryDone) showWayOn(true);
      break;
    default:
      break;
  }
}

// Called both by the button and by the end of the secretary's comment. The state goes to NONE
// before the scene is told, so a second call cannot advance the scene twice.
void LeagueDropItem::OnButtonClick() {
  if (!eLeagueResultScene) return;
  if (m_state == State::AREA_BUTTON_WAIT) {
    m_state = State::NONE;
    eLeagueResultScene->OnButtonClickAreaDropItem();
  } else if (m_state == State::BUTTON_WAIT) {
    m_state = State::NONE;
    eLeagueResultScene->OnButtonClickLeagueDropItem();
  }
}

// The scene.

bool LeagueResultScene::isLeagueEnd() {
  const auto career = Career();
  return !career->mUserCareerLeagueResult && !career->IsLeagueRaid() && career->IsPrevCareerLeagueOfficalGame();
}

bool LeagueResultScene::isChampionship() { return Career()->GetMyRanking() == 1; }

// Tells whether the prize panel would have anything to hand out, and so has to look at the same
// two sources as LeagueDropItem::setData: match awards and the league's participation prizes. If a
// source is added there but not here, a league with only that prize would skip the panel.
bool LeagueResultScene::isLeagueDrop() {
  const auto career = Career();
  for (const auto& award : career->mResultLeagueAwards) {
    if (award && !award->result_bonus_item.empty()) return true;
  }
  if (career->GetLeagueId() <= 0) return false;
  for (const auto& league : CareerLeaguesDataManager::MakeListAll()) {
    if (league->id != career->GetLeagueId()) continue;
    std::vector<AwardItem> entry;
    DataBase::ReadList(league->entry_award_items, entry);
    return !entry.empty();
  }
  return false;
}

bool LeagueResultScene::isAreaUpdate() { return !Career()->mResultAreaAwards.empty(); }

bool LeagueResultScene::isCareerRaid() { return Career()->IsLeagueRaid(); }

void LeagueResultScene::OnWake() {
  RegisterScene(SceneName::LEAGUE_RESULT);
  if (eRaidModel) eRaidModel->node()->SetActive(true);
}

// Chooses the first thing to show, in order: the end of a league, an area result, a raid arrival,
// or nothing. The order matters because several can hold at once; the button handlers test for the
// later ones after the first has been shown.
void LeagueResultScene::init() {
  SceneBaseInMenuCommon::init();
  SetShown(eBackGround, true);
  SetShown(eNoStep, false);
  if (eLeagueDropItem) eLeagueDropItem->node()->SetActive(false);
  if (eLeagueResultWait) eLeagueResultWait->node()->SetActive(false);
  SetShown(eCareerRaid, false);
  Sound::Play(Sound::BGM::ID_005, true);
  if (eLeagueDropItem) eLeagueDropItem->Init();
  if (eLeagueResultWait) eLeagueResultWait->Init();
  m_state = State::WAIT;
  if (isLeagueEnd()) {
    Career()->mIsLeagueClear = true;
    if (isChampionship()) {
      // A fade-out of zero length darkens the screen at once, so the ceremony scene loads unseen.
      // CareerRankingScene::OnButtonClickOk may already have asked for this load.
      Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0, false);
      SceneChanger::Instance()->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
      m_championshipState = ChampionshipState::START;
      m_state = State::CHAMPION_WAIT;
    } else {
      // A league ended below first place has no ceremony and opens directly on its star result.
      OnButtonClickChampionShip();
    }
  } else if (isAreaUpdate()) {
    eLeagueResultWait->node()->SetActive(true);
    eLeagueResultWait->StartAnimationArea();
  } else if (isCareerRaid()) {
    startRaidArrival(false);
  } else {
    // Nothing to show: back to the map, and a way there should the change be refused.
    SetShown(eNoStep, true);
    // OnStep repeats the change on every step until it is accepted.
    m_isNoStep = true;
  }
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
}

void LeagueResultScene::exit() {
  SceneBaseInMenuCommon::exit();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
}

void LeagueResultScene::setRaidBossStatus() {
  Sound::Play(Sound::BGM::ID_007, true);
  if (eTitleText) eTitleText->SetText(TextDataManager::Change("MSG_LEGEND_T_APPEARANCE_01"));
  if (e_SkipText) e_SkipText->SetText(TextDataManager::Change("MSG_MATCH_NOW_T_SKIP"));
  // The table has to be filled before the lookup below. If the raid id is not in it, the method
  // stops there, with only the music, title and skip text set.
  CareerRaidsDataManager::LoadIfEmpty();
  const auto raid = CareerRaidsDataManager::Get(Career()->GetLeagueRaidId());
  if (!raid) return;
  if (eRaidModel) eRaidModel->Init(*raid);
  SetShown(eRaidBossIn, true);
  // The panel, the club text and the button stay hidden during the entrance; OnStep turns them on
  // when the last animation has ended.
  SetShown(eCareerRaidPanel, false);
  if (eCareerRaidText) {
    eCareerRaidText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_LEGEND_T_APPEARANCE_02"), raid->club_name));
    eCareerRaidText->node()->SetActive(false);
  }
  if (eCareerRaidLevelText) {
    eCareerRaidLevelText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_LEGEND_T_APPEARANCE_03"), Career()->GetCareerRaidLevel()));
  }
  if (eCareerRaidEmblem) GameCommonManager::SetEmblemItemImage(eCareerRaidEmblem, raid->emblem_item_id, true);
  SetShown(eCareerRaidButton, false);
}

// Starts the arrival, either directly from init or behind the fade that fadeToRaid began. Coming
// from the fade it also clears m_isRaidSkip, so a tap can take the player to the raid. OnStep then
// plays the entrance, the telop after a short pause, and the boss name, one after another.
void LeagueResultScene::startRaidArrival(bool from_fade) {
  if (from_fade) m_isRaidSkip = false;
  if (eLeagueResultWait) eLeagueResultWait->node()->SetActive(false);
  if (eLeagueDropItem) eLeagueDropItem->node()->SetActive(false);
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f, false);
  SetShown(eBackGround, false);
  SetShown(eCareerRaid, true);
  setRaidBossStatus();
  m_state = State::RAID_IN_WAIT;
  Play(eRaidBossInAnim, eRaidBossInAnimCtrl, "RaidBossIn");
  if (eRaidAnimCtrl) eRaidAnimCtrl->m_IsFinish = false;
  // The telop and name nodes are hidden until their turn; Play switches each one on when its state
  // is reached.
  if (eRaidAnim) eRaidAnim->node()->SetActive(false);
  if (eRaidBossNameAnimCtrl) eRaidBossNameAnimCtrl->m_IsFinish = false;
  if (eRaidBossNameAnim) eRaidBossNameAnim->node()->SetActive(false);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
}

// A tap anywhere during the arrival goes to the raid.
void LeagueResultScene::raidUpdate() {
  if (m_isRaidSkip || platform::Input::TouchCount() == 0) return;
  // Reacts when the finger lifts, not when it goes down, and looks only at the first touch.
  if (platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended) OnButtonClickCareerRaid();
}

void LeagueResultScene::OnStep() {
  // Until the scene changer takes the change: it refuses one while this scene is still coming in.
  if (m_isNoStep) m_isNoStep = !changeToCareer();
  switch (m_state) {
    case State::WAIT:
      if (isCareerRaid()) {
        raidUpdate();
        BackButtonManager::Instance()->BackButtonProc(node(), Bind(&LeagueResultScene::OnButtonClickCareerRaid));
      }
      break;
    case State::CHAMPION_WAIT:
      updateChampionship();
      break;
    case State::FADE_WAIT:
      // The swap to the raid objects waits for the fade-out to end, so the player does not see the
      // result panels replaced.
      if (!Fader::Instance()->IsFade()) startRaidArrival(true);
      break;
    case State::RAID_IN_WAIT:
      raidUpdate();
      if (Finished(eRaidBossInAnimCtrl)) {
        m_state = State::RAID_TELOP_START_WAIT;
        m_timer = RAID_TELOP_WAIT_TIME;
      }
      break;
    case State::RAID_TELOP_START_WAIT:
      raidUpdate();
      m_timer -= platform::Time::Delta();
      if (m_timer <= 0) {
        m_state = State::RAID_TELOP_WAIT;
        Play(eRaidAnim, eRaidAnimCtrl, "RaidTelopIn");
      }
      break;
    case State::RAID_TELOP_WAIT:
      raidUpdate();
      if (Finished(eRaidAnimCtrl)) {
        m_state = State::RAID_WAIT;
        Play(eRaidBossNameAnim, eRaidBossNameAnimCtrl, "RaidBossNameIn");
      }
      break;
    case State::RAID_WAIT:
      raidUpdate();
      if (Finished(eRaidBossNameAnimCtrl)) {
        m_state = State::WAIT;
        // The entrance gives way to the standing raid panel. Back in WAIT with a raid pending, a
        // tap or the back key still leads to the raid.
        SetShown(eRaidBossIn, false);
        SetShown(eCareerRaidPanel, true);
        if (eCareerRaidText) eCareerRaidText->node()->SetActive(true);
        if (eCareerRaidLevelText) eCareerRaidLevelText->node()->SetActive(true);
        SetShown(eCareerRaidEmblem, true);
        SetShown(eCareerRaidButton, true);
      }
      break;
  }
}

// Drives the ceremony scene from load to removal, called on each step while m_state is
// CHAMPION_WAIT. Each early return simply means trying again on the next step.
void LeagueResultScene::updateChampionship() {
  const auto changer = SceneChanger::Instance();
  if (!changer) return;
  switch (m_championshipState) {
    case ChampionshipState::START: {
      if (!changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER)) return;
      changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, true);
      // The controller is looked up and initialised once. Later steps find it set and only ask
      // whether its own initialisation has ended.
      if (!m_championshipCtrl) {
        const auto scene = changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER);
        const auto controller = scene ? scene->GetInChildren<ChampionshipController>() : nullptr;
        if (!controller) return;
        m_championshipCtrl = controller;
        const auto league = CareerLeaguesDataManager::Get(Career()->GetLeagueId());
        // A league missing from the table falls back to stadium type 1, and a missing league name
        // to an empty string.
        controller->Init(Bind(&LeagueResultScene::championshipEndCallback), Career()->GetMyRanking(),
                         ChampionshipController::PART::A, league ? league->stadium_type : 1,
                         Career()->GetLeagueName().value_or(""));
        return;
      }
      if (m_championshipCtrl->IsInitEnd()) m_championshipState = ChampionshipState::WAIT;
      break;
    }
    case ChampionshipState::WAIT:
      break;
    case ChampionshipState::END:
      m_championshipState = ChampionshipState::MAX;
      changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, false);
      changer->DeleteScene(SceneName::CHAMPIONSHIP_CONTROLLER);
      m_championshipCtrl = nullptr;
      // The league result is started before the fade-in, so it is already in place when the
      // picture returns.
      OnButtonClickChampionShip();
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f, false);
      break;
    case ChampionshipState::MAX:
      break;
  }
}

// Only records the end. The ceremony scene is removed by the next updateChampionship, so the
// controller is not deleted while it is still inside its own callback.
void LeagueResultScene::championshipEndCallback() { m_championshipState = ChampionshipState::END; }

// Opens the league star result. It is called from code too: by init for a league without a
// ceremony, and after the ceremony has ended.
void LeagueResultScene::OnButtonClickChampionShip() {
  if (!eLeagueResultWait) return;
  eLeagueResultWait->node()->SetActive(true);
  eLeagueResultWait->StartAnimationLeague();
}

void LeagueResultScene::fadeToRaid() {
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0.25f, false);
  m_state = State::FADE_WAIT;
}

void LeagueResultScene::goToCareer() { changeToCareer(); }

// Returns whether the scene changer accepted the change, which OnStep uses to decide if it must
// try again.
bool LeagueResultScene::changeToCareer() {
  Career()->mIsLeagueClear = true;
  return SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
}

// Moves on from the league stars to the first of these that applies: prizes, area result, raid,
// map.
void LeagueResultScene::OnButtonClickLeagueResult() {
  Sound::PlayDecideSE();
  if (isLeagueDrop()) {
    eLeagueResultWait->node()->SetActive(false);
    eLeagueDropItem->node()->SetActive(true);
    eLeagueDropItem->StartAnimationLeague();
  } else if (isAreaUpdate()) {
    // League and area results share one panel, so it is switched off and on again before it starts
    // over with the area's data.
    eLeagueResultWait->node()->SetActive(false);
    eLeagueResultWait->node()->SetActive(true);
    eLeagueResultWait->StartAnimationArea();
  } else if (isCareerRaid()) {
    fadeToRaid();
  } else {
    goToCareer();
  }
}

void LeagueResultScene::OnButtonClickAreaResult() {
  Sound::PlayDecideSE();
  eLeagueResultWait->node()->SetActive(false);
  eLeagueDropItem->node()->SetActive(true);
  eLeagueDropItem->StartAnimationArea();
}

void LeagueResultScene::OnButtonClickLeagueDropItem() {
  Sound::PlayDecideSE();
  // An area result comes before the raid, so a match that brought both still shows the area's
  // stars and prizes first.
  if (isAreaUpdate()) {
    eLeagueDropItem->node()->SetActive(false);
    eLeagueResultWait->node()->SetActive(true);
    eLeagueResultWait->StartAnimationArea();
  } else if (!isCareerRaid()) {
    goToCareer();
  } else {
    fadeToRaid();
  }
}

void LeagueResultScene::OnButtonClickAreaDropItem() {
  Sound::PlayDecideSE();
  // During the tutorial the way leads to the top scene, and this test comes first, so a pending
  // raid does not change that.
  if (BeforeTutorialEnd()) {
    SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
  } else if (!isCareerRaid()) {
    goToCareer();
  } else {
    fadeToRaid();
  }
}

void LeagueResultScene::OnButtonClickCareerRaid() {
  // Reached from taps, the button and the back key. The flag lets only the first through, so the
  // sound and the scene change do not repeat.
  if (m_isRaidSkip) return;
  m_isRaidSkip = true;
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::CAREER_RAID, true);
}

// The league table.

void CareerRankingPanel::SetParam(const RankingParam& param) {
  // Both forms of the rank are hidden first, so a panel filled a second time does not keep the
  // icon or number of its former row.
  SetShown(eRankingIcon, false);
  if (eRankText) eRankText->node()->SetActive(false);
  // Ranks 1 to 3 show an icon: rank 2 turns on texture 1 and turns off the others. Other ranks use
  // text, with a hyphen for rank 0, and so do the top three if no icon is set.
  if (param.mRank >= 1 && param.mRank <= 3 && eRankingIcon) {
    eRankingIcon->SetActive(true);
    for (int i = 0; i < static_cast<int>(eRankingIconTexture.size()); ++i)
      SetShown(eRankingIconTexture[i], i == param.mRank - 1);
  } else if (eRankText) {
    eRankText->node()->SetActive(true);
    eRankText->SetText(Utility::StringFormat(
        TextDataManager::Change("MSG_RANKING_T_RANKINGNUMBER"),
        param.mRank == 0 ? TextDataManager::Change("MSG_COMMON_T_HYPHEN") : std::to_string(param.mRank)));
  }
  if (eEmblem) GameCommonManager::SetEmblemItemImage(eEmblem, param.mEmblemId, true);
  if (eNationality) GameCommonManager::SetNationalityImage(eNationality, param.mNationalityId, true);
  if (eUserName) eUserName->SetText(param.mName);
  const auto number = [](const Ref<platform::Text>& text, const char* key, int value) {
    if (text) text->SetText(Utility::StringFormat(TextDataManager::Change(key), value));
  };
  number(eWin, "MSG_RANKING_T_WINNUMBER", param.mWin);
  number(eDraw, "MSG_RANKING_T_DRAWNUMBER", param.mDraw);
  number(eLose, "MSG_RANKING_T_LOSENUMBER", param.mLose);
  number(eScore, "MSG_RANKING_T_GOALNUMBER", param.mGoalDiff);
  number(ePts, "MSG_RANKING_T_POINTSNUMBER", param.mPts);
}

void CareerRankingPanel::SetAnimation(const std::string& name) {
  if (!e_Anim) return;
  e_Anim->SetEnabled(true);
  e_Anim->Play(name);
}

void CareerRankingScene::OnWake() { RegisterScene(SceneName::LEAGUE_RANKING); }

void CareerRankingScene::init() {
  SceneBaseInMenuCommon::init();
  Sound::Play(Sound::BGM::ID_005, true);
  const auto career = Career();
  const auto menu = MenuCommon::Instance();
  if (career->mIsResultRanking) {
    // The flag is used up here. The table opened after a match offers only its OK button and no
    // way back, while the next visit, unless the flag is set again, is a plain view with a back
    // button.
    career->mIsResultRanking = false;
    SetShown(eButton, true);
    m_isBackKeyEnable = false;
    if (BeforeTutorialEnd()) SetShown(eTapHere, true);
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::NORETURN_NOFOOTER);
    menu->SetOnButtonClickReturnCallback(nullptr);
  } else {
    SetShown(eButton, false);
    m_isBackKeyEnable = true;
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    menu->SetOnButtonClickReturnCallback(Bind(&CareerRankingScene::OnButtonClickBack));
  }
  const auto heading = [](const Ref<platform::Text>& text, const char* key) {
    if (text) text->SetText(TextDataManager::Change(key));
  };
  heading(eRankingText, "MSG_RANKING_T_RANK");
  heading(eNationalityText, "MSG_RANKING_T_WORLD");
  heading(eTeamText, "MSG_RANKING_T_TEAMNAME");
  heading(eWinText, "MSG_RANKING_T_WIN");
  heading(eDrawText, "MSG_RANKING_T_DRAW");
  heading(eLoseText, "MSG_RANKING_T_LOSE");
  heading(ePointText, "MSG_RANKING_T_GOAL");
  heading(eWinPointText, "MSG_RANKING_T_POINTS");
  Reset();
  // Only the data is gathered here. The rows themselves are built by the first OnStep, which sees
  // the INIT state.
  m_rankingParamList = setData(m_myId);
  m_state = State::INIT;
}

// Turns the league ranking into display rows, numbered by their place in the list, and puts the
// number of the player's own row in my_id. Without own ranking data the result is empty.
std::vector<CareerRankingPanel::RankingParam> CareerRankingScene::setData(int& my_id) {
  my_id = 0;
  std::vector<CareerRankingPanel::RankingParam> rows;
  const auto career = Career();
  const auto own = career->GetMyRankingData();
  if (!own) return rows;
  // A copy, so that dropping null entries and sorting do not alter the list held by
  // CareerDataManager.
  std::vector<std::shared_ptr<LeagueRanking>> table = career->mLeagueRanking;
  std::erase(table, nullptr);
  const bool ranked = own->ranking != 0;
  // An own rank of 0 means there is no ranking yet: the rows keep their given order and all show
  // rank 0. Otherwise ties keep that order too, so ranks 2, 1, 1 become 1, 1, 2 with the two
  // firsts as they stood.
  if (ranked) std::ranges::stable_sort(table, {}, [](const auto& row) { return row->ranking; });
  const auto user = GameStateManager::mUserData.mValue();
  for (size_t i = 0; i < table.size(); ++i) {
    const LeagueRanking& row = *table[i];
    CareerRankingPanel::RankingParam param{static_cast<int>(i),
                                           ranked ? row.ranking : 0,
                                           row.emblem_item_id,
                                           row.club_name,
                                           row.nationality_id,
                                           row.win,
                                           row.draw,
                                           row.lose,
                                           row.goal_diff,
                                           row.point};
    // Compares pointers, not contents, so another club with the same name or figures is not taken
    // for the player's. The own row prefers the emblem in the user data and falls back to the one
    // in the ranking.
    if (table[i] == own) {
      my_id = static_cast<int>(i);
      if (user) param.mEmblemId = user->emblem_item_id.value_or(param.mEmblemId);
    }
    rows.push_back(param);
  }
  return rows;
}

void CareerRankingScene::Reset() {
  for (const auto& row : m_objectList) row->Destroy();
  m_objectList.clear();
}

// Builds one row for each entry from the own or the other template. The player's figures also go
// to the separate score panel when there is one.
void CareerRankingScene::setParam() {
  Reset();
  for (const auto& param : m_rankingParamList) {
    const Ref<Node> row = (param.mId == m_myId ? eOwnTemplate : eOtherTemplate)->Clone(eContent);
    row->SetActive(true);
    row->Get<CareerRankingPanel>()->SetParam(param);
    m_objectList.push_back(row);
    if (param.mId == m_myId && mPlayerScorePanelRanking) mPlayerScorePanelRanking->SetParam(param);
  }
  // The bar only when the rows do not fit.
  if (eScrollBar && eViewport) {
    // The layout is rebuilt first so that the content's height includes the rows just added; the
    // comparison below would otherwise use the old size.
    platform::RebuildLayout(eContent);
    eScrollBar->SetActive(eViewport->size().y < eContent->size().y);
  }
  const auto career = Career();
  const bool from_map = SceneChanger::Instance()->PrevSceneName() == SceneName::CAREER;
  if (eLeftTitle) {
    // The step shown is one lower when the table was opened from the map: a step number of 3 reads
    // as 2 there and as 3 after a match.
    eLeftTitle->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_MATCHCLASS_01"),
                                              career->GetAreaName().value_or(""), career->GetLeagueName().value_or(""),
                                              career->mLeagueStepNum - (from_map ? 1 : 0), career->mLeagueStepMax));
  }
  // Leaving INIT keeps the rows from being built again on each step, and lets the back key work
  // where it is enabled.
  m_state = State::WAIT;
}

void CareerRankingScene::OnStep() {
  if (m_state == State::INIT) {
    setParam();
  } else if (m_state == State::WAIT && m_isBackKeyEnable) {
    BackButtonManager::Instance()->BackButtonProc(node(), Bind(&CareerRankingScene::OnButtonClickBack));
  }
}

void CareerRankingScene::exit() {
  SceneBaseInMenuCommon::exit();
  Reset();
}

void CareerRankingScene::OnButtonClickBack() {
  Sound::PlayCancelSE();

  Career()->mIsLeagueClear = true;
  SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
}

void CareerRankingScene::OnButtonClickOk() {
  Sound::PlayDecideSE();
  const auto career = Career();
  // With no next opponent, or with a raid pending, the result scene follows; otherwise the
  // situation scene for the next match.
  const SceneName next =
      !career->mNextMatchUser || career->IsLeagueRaid() ? SceneName::LEAGUE_RESULT : SceneName::LEAGUE_SITUATION;
  const auto changer = SceneChanger::Instance();
  // The ceremony that a won league's result opens with loads behind the table's fade-out rather than after it.
  if (changer->SceneChange(next, true) && next == SceneName::LEAGUE_RESULT && LeagueResultScene::isLeagueEnd() &&
      LeagueResultScene::isChampionship()) {
    // Loaded only if the change was accepted, and on the same two tests that
    // LeagueResultScene::init uses to open the ceremony. If they drifted apart, the ceremony scene
    // could be loaded with nothing to run or remove it.
    changer->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
  }
  TutorialManager::GetInstance()->EndButton();
}
