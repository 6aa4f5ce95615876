#include "modes/career/championship_controller.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "avatar/avatar_generator.h"
#include "avatar/stadium_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/uniform_items.h"
#include "home/menu_common.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "services/sns_post_trigger.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

REGISTER_COMPONENT(ChampionshipController);

using platform::Task;

namespace {

constexpr float kFadeSeconds = 0.25f;
// The loading sign comes quickly out of the black that opens the ceremony, since the build waits for it.
constexpr float kSignSeconds = 0.1f;
// The longest that the build waits for the sign to be in sight, should something keep it out of sight.
constexpr float kLongestSignWait = 1;

}  // namespace

ChampionshipController::PosArray ChampionshipController::MakePositions(int captain_position) {
  PosArray positions{};
  std::iota(positions.begin(), positions.end(), 0);
  if (captain_position != -1) {
    const auto captain = std::ranges::find(positions, captain_position);
    if (captain != positions.end()) std::iter_swap(positions.begin(), captain);
    for (int i = 0; i < 30; ++i)
      std::swap(positions[1], positions[static_cast<size_t>(platform::Random::Range(1, 11))]);
  } else {
    for (int i = 0; i < 30; ++i)
      std::swap(positions[0], positions[static_cast<size_t>(platform::Random::Range(0, 11))]);
  }
  return positions;
}

void ChampionshipController::OnWake() {
  RegisterScene(SceneName::CHAMPIONSHIP_CONTROLLER);
  const auto changer = SceneChanger::Instance();
  changer->SceneLoad(SceneName::CHAMPIONSHIP_00);
  changer->SceneLoad(SceneName::CHAMPIONSHIP_01);
  mPostTrigger = node()->GetInChildren<SNSPostTrigger>(platform::Include::Inactive);
  if (mPostTrigger) mPostTrigger->IsActive(false);
}

// The user's 3D team stands out of sight while the ceremony plays, and comes back with the stadium gone.
void ChampionshipController::SetActive(bool active) {
  const bool was_active = node()->active();
  SceneBaseInMenuCommon::SetActive(active);
  if (!was_active || active) return;
  dropLoadingSign(false);
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->OnCoverGone();
  if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->node()->SetLocalPosition(m_team_man_pos);
  StadiumManager::DestroyStadium();
}

void ChampionshipController::OnDestroy() {
  dropLoadingSign(false);
  if (SceneChanger::IsInstance()) SceneChanger::Instance()->OnCoverGone();
}

void ChampionshipController::OnEnable() {
  Sound::Play(Sound::BGM::ID_002, true);
  Sound::Play(Sound::SE::ID_025);
  Sound::Play(Sound::SE::ID_026);
  if (MenuCommon::Instance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
  if (TeamManager::IsExistInstance()) {
    const Ref<Node> team = TeamManager::GetInstance()->node();
    m_team_man_pos = team->local_position();
    team->SetLocalPosition({0, 500, 0});
  }
  m_time = 0;
  m_term = false;
  m_state = STATE::INIT;
  m_isShareStarted = false;
  m_b_prepared = false;
  m_coverSettled = false;
}

// The deck's captain is its role number: 1 to 10 for a field player, which is his place; 11, the keeper, is no place.
void ChampionshipController::Init(Callback callback, int ranking, PART part, int stadium_id,
                                  const std::string& cup_name,
                                  std::shared_ptr<FieldGuildUniformItems> field_guild_uniform,
                                  std::shared_ptr<KeeperGuildUniformItems> keeper_guild_uniform) {
  m_callback = std::move(callback);
  m_field_guild_uniform = std::move(field_guild_uniform);
  m_keeper_guild_uniform = std::move(keeper_guild_uniform);
  m_ranking = std::clamp(ranking, 1, 3);
  m_part = part;
  m_stadium_id = stadium_id;
  m_cup_name = cup_name;
  const auto deck = GameStateManager::GetTeamData(GameStateManager::GetCurrentMainDeckNum());
  const int captain = deck && deck->role_captain_num ? static_cast<int>(*deck->role_captain_num) : -1;
  m_posArray = MakePositions(captain);
}

// Both stages are there and no footballer is still being built.
bool ChampionshipController::IsInitEnd() const {
  const auto changer = SceneChanger::Instance();
  return changer->IsLoaded(SceneName::CHAMPIONSHIP_00) && changer->IsLoaded(SceneName::CHAMPIONSHIP_01) &&
         PlayerAvatar::AvatarGenerator::Instance()->IsCompleted();
}

bool ChampionshipController::findStage(SceneName scene, Ref<ChampionshipStage>& stage) const {
  const auto changer = SceneChanger::Instance();
  if (!changer->IsLoaded(scene)) return false;
  const auto root = changer->GetScene(scene);
  if (!root) return false;
  stage = root->Get<ChampionshipStage>() ? root->Get<ChampionshipStage>()
                                         : root->GetInChildren<ChampionshipStage>(platform::Include::Inactive);
  return true;
}

void ChampionshipController::initStage(const Ref<ChampionshipStage>& stage) const {
  const bool guild = m_field_guild_uniform && m_keeper_guild_uniform;
  if (const auto a = dynamic_cast<Championship_00_Scene*>(stage.get())) {
    if (guild)
      a->InitChampGuild(m_ranking, m_posArray, m_stadium_id, *m_field_guild_uniform, *m_keeper_guild_uniform);
    else
      a->InitChamp(m_ranking, m_posArray, m_stadium_id);
  }
  if (const auto b = dynamic_cast<Championship_01_Scene*>(stage.get())) {
    if (guild)
      b->InitChampGuild(m_ranking, m_posArray, m_stadium_id, m_cup_name, *m_field_guild_uniform,
                        *m_keeper_guild_uniform);
    else
      b->InitChamp(m_ranking, m_posArray, m_stadium_id, m_cup_name);
  }
}

bool ChampionshipController::initApart() {
  Ref<ChampionshipStage> stage;
  if (!findStage(SceneName::CHAMPIONSHIP_00, stage)) return false;
  m_a_part = stage ? stage->node()->Get<Championship_00_Scene>() : nullptr;
  // Footballers are built on an active stage only.
  SceneChanger::Instance()->SceneSetActive(SceneName::CHAMPIONSHIP_00, true);
  if (!m_a_part) return true;
  initStage(m_a_part);
  const Ref<ChampionshipController> self = this;
  m_a_part->SetExitCallback([self] {
    if (self) self->showShare(false);
  });
  return true;
}

// Part B, shown at once when `activate`, else made ready while part A plays: its eleven are built meanwhile by the
// controller, and it is shown when part A ends.
bool ChampionshipController::initBpart(bool activate) {
  Ref<ChampionshipStage> stage;
  if (!findStage(SceneName::CHAMPIONSHIP_01, stage)) return false;
  m_b_part = stage ? stage->node()->Get<Championship_01_Scene>() : nullptr;
  m_b_prepared = true;
  if (activate) SceneChanger::Instance()->SceneSetActive(SceneName::CHAMPIONSHIP_01, true);
  if (!m_b_part) return true;
  m_b_part->SetBuildHost(this);
  initStage(m_b_part);
  const Ref<ChampionshipController> self = this;
  m_b_part->SetEnterCallback([self] {
    if (self && self->IsInitEnd()) self->showShare(true);
  });
  return true;
}

void ChampionshipController::OnStep() {
  if (!mIsPause) m_time += platform::Time::Delta();
  if (!m_isShareStarted) {
    m_isShareStarted = true;
    StartTask(enterSNSPostTrigger());
  }
  if (m_state == STATE::INIT && raiseLoadingSign()) return;
  // The stages are built once the loading sign is wholly in sight: the frame that raised it drew it under the black,
  // and a build in the frames of its fade-in would hold the sign back, all but black, for as long as they took.
  const bool behind_sign = m_state == STATE::INIT && m_loadingSign && NowLoadingImage::IsShown();
  const bool sign_awaited =
      !NowLoadingImage::InSight() && platform::Time::RealNow() - m_signRaisedAt < kLongestSignWait;
  if (behind_sign ? sign_awaited : Fader::Instance()->IsFade()) return;
  const auto changer = SceneChanger::Instance();
  switch (m_state) {
    case STATE::INIT:
      if (!IsInitEnd()) break;
      if (m_part == PART::B ? initBpart(true) : initApart()) m_state = STATE::IN;
      break;
    case STATE::IN:
      if (m_part == PART::A && m_a_part && !m_a_part->IsStanding()) break;
      // The sign goes behind a fade-out, and the ceremony fades in after it.
      if (std::exchange(m_loadingSign, false) && NowLoadingImage::IsShown())
        NowLoadingImage::Instance()->Disable(true);
      else
        Fader::Instance()->FadeStart(Fader::Type::FADE_IN, kFadeSeconds, false);
      m_state = m_part == PART::A ? STATE::A_PART : STATE::B_PART;
      break;
    case STATE::A_PART:
      settleCover();
      if (!m_b_prepared) initBpart(false);
      showBpartOnceAEnds();
      break;
    case STATE::B_PART:
      settleCover();
      if (m_b_part && m_b_part->m_term) m_state = STATE::OUT;
      break;
    case STATE::OUT:
      if (mIsPause) break;
      showShare(false);
      Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, kFadeSeconds, false);
      // The screen beneath has its pictures made while the ceremony fades out: made only behind the black after it,
      // its backdrop held that black a tenth of a second longer.
      changer->OnCoverGoing();
      m_state = STATE::TERM;
      break;
    case STATE::TERM:
      // Behind the black, the screen beneath is drawn again, and the ceremony ends once its pictures are made: its
      // backdrop, let go of under the ceremony, would otherwise be waited for by the frames of its fade-in.
      changer->OnCoverGone();
      if (!changer->IsUncovered()) break;
      endScene();
      m_state = STATE::IDLE;
      break;
    default:
      break;
  }
}

// Part A ends in the frame whose black ends its fade-out, which may come after this controller's step: part B is
// shown in that same frame, so that its fade-in begins in the next, where the black lasted frames longer.
void ChampionshipController::OnLateStep() {
  if (m_state == STATE::A_PART && !Fader::Instance()->IsFade()) showBpartOnceAEnds();
}

void ChampionshipController::showBpartOnceAEnds() {
  if (m_a_part && !m_a_part->m_term) return;
  if (!m_b_prepared && !initBpart(false)) return;
  const auto changer = SceneChanger::Instance();
  changer->SceneSetActive(SceneName::CHAMPIONSHIP_00, false);
  changer->SceneSetActive(SceneName::CHAMPIONSHIP_01, true);
  if (m_b_part) m_b_part->EnterNow();
  m_state = STATE::B_PART;
}

void ChampionshipController::ClickSkipButton() {
  Sound::PlayDecideSE();
  End();
}

void ChampionshipController::End() {
  switch (m_state) {
    case STATE::IDLE:
    case STATE::INIT:
      endScene();
      m_state = STATE::IDLE;
      break;
    case STATE::IN:
    case STATE::A_PART:
    case STATE::B_PART:
      m_state = STATE::OUT;
      break;
    case STATE::OUT:
      m_state = STATE::TERM;
      break;
    default:
      break;
  }
}

void ChampionshipController::endScene() {
  const auto changer = SceneChanger::Instance();
  changer->OnCoverGone();
  for (const SceneName scene : {SceneName::CHAMPIONSHIP_00, SceneName::CHAMPIONSHIP_01}) {
    if (changer->IsLoaded(scene)) {
      changer->SceneSetActive(scene, false);
      changer->DeleteScene(scene);
    }
  }
  m_a_part = nullptr;
  m_b_part = nullptr;
  if (m_term) return;
  m_term = true;
  if (m_callback) m_callback();
}

// The screen that opens the ceremony turns black for it, and the stages' footballers, stadium and first 3D drawing take
// frames of the game's thread that would all be black, the first of them long. Once the black is there, the loading
// sign comes up out of it, in frames that build nothing, and the build starts behind it once it is in sight. True in
// the frame that raises it.
bool ChampionshipController::raiseLoadingSign() {
  if (m_loadingSign || NowLoadingImage::IsShown()) return false;
  const FaderState state = Fader::Instance()->GetState();
  if (state != FaderState::FADE_OUT_END && state != FaderState::FADE_HOLD) return false;
  NowLoadingImage::Instance()->Enable();
  Fader::Instance()->FadeInAtOnce(kSignSeconds);
  // The screen beneath is black, and the sign and then the ceremony hide it until the ceremony goes.
  SceneChanger::Instance()->OnCoverComing();
  m_loadingSign = true;
  m_signRaisedAt = platform::Time::RealNow();
  return true;
}

// Once the ceremony shows alone, with its loading sign gone, what the screen beneath drew goes, and what the sign drew
// with it, such as their backdrop as large as the window: under the sign, the sign still showed it.
void ChampionshipController::settleCover() {
  if (m_coverSettled || NowLoadingImage::IsShown()) return;
  m_coverSettled = true;
  SceneChanger::Instance()->OnCoverShown();
}

void ChampionshipController::dropLoadingSign(bool fade) {
  if (!std::exchange(m_loadingSign, false) || !NowLoadingImage::IsShown()) return;
  NowLoadingImage::Instance()->Disable(fade);
}

void ChampionshipController::showShare(bool shown) {
  if (mPostTrigger) mPostTrigger->IsActive(shown);
}

// The share button is offered from the moment both stages are there, but not between the two parts.
Task ChampionshipController::enterSNSPostTrigger() {
  co_await platform::Until([this] { return IsInitEnd(); });
  if (!mPostTrigger) co_return;
  showShare(true);
  const Ref<ChampionshipController> self = this;
  mPostTrigger->SetPostCallback([self](bool is_start) {
    if (self) self->setPause(is_start);
  });
}

void ChampionshipController::setPause(bool is_pause) {
  mIsPause = is_pause;
  if (m_a_part && m_a_part->node()->active()) {
    m_a_part->IsPause = is_pause;
    m_a_part->allPause(is_pause);
  } else if (m_b_part && m_b_part->node()->active()) {
    m_b_part->IsPause = is_pause;
    m_b_part->allPause(is_pause);
    StartTask(hideTeamBoard(m_b_part->eBoardObj, is_pause));
  }
}

// The board leaves the shared picture: two frames after the share starts, so that the button's press is drawn.
Task ChampionshipController::hideTeamBoard(Ref<Node> board, bool is_hide) {
  if (!board) co_return;
  const auto canvas =
      board->Get<platform::Canvas>() ? board->Get<platform::Canvas>() : board->GetInParents<platform::Canvas>();
  if (is_hide) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
  }
  if (canvas) canvas->SetEnabled(!is_hide);
}
