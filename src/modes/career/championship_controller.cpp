#include "modes/career/championship_controller.h"

#include <algorithm>
#include <vector>

#include "avatar/club_info_client.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/fader.h"

REGISTER_COMPONENT(ChampionshipController);

namespace {

constexpr std::array kTitles = {"MSG_CHAMPIONSHIP_T_WINNER", "MSG_CHAMPIONSHIP_T_SECOND", "MSG_CHAMPIONSHIP_T_THIRD"};

}  // namespace

void ChampionshipController::OnWake() { RegisterScene(SceneName::CHAMPIONSHIP_CONTROLLER); }

void ChampionshipController::SetActive(bool active) {
  SceneBaseInMenuCommon::SetActive(active);
  if (active) m_time = 0;
}

void ChampionshipController::Init(Callback callback, int ranking, PART part, int stadium_id,
                                  const std::string& cup_name) {
  m_callback = std::move(callback);
  m_ranking = std::clamp(ranking, 1, 3);
  m_part = part;
  m_stadium_id = stadium_id;
  m_cup_name = cup_name;
  m_term = false;
  m_state = STATE::INIT;
  ShowTeam();
  const auto user = GameStateManager::mUserData.mValue();
  if (eCupName) eCupName->SetText(m_cup_name);
  if (eClubName) eClubName->SetText(user ? user->club_name : std::string());
  if (eTitle) eTitle->SetText(TextDataManager::Change(kTitles[m_ranking - 1]));
  if (eEmblem && user) GameCommonManager::SetEmblemItemImage(eEmblem, user->emblem_item_id.value_or(0), true);
  if (eTrophy) eTrophy->SetActive(m_part == PART::A && m_ranking == 1);
  if (eBoard) eBoard->SetActive(false);
  Sound::Play(Sound::BGM::ID_007, false);
  // The caller faded out behind the ceremony's loading.
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0.25f, false);
  m_time = 0;
  m_state = m_part == PART::A ? STATE::A_PART : STATE::B_PART;
}

// The eleven of the main deck in the club's kit, the captain in the middle.
void ChampionshipController::ShowTeam() {
  if (!eTeam) return;
  const auto user = GameStateManager::mUserData.mValue();
  std::vector<int> masters;
  for (const auto& deck : GameStateManager::mTeamData.mValue()) {
    if (!deck || !deck->IsMainDeck()) continue;
    const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
    for (const int64_t id : deck->PlayersOnThePitch()) {
      const auto found = owned.find(id);
      if (found != owned.end() && found->second) masters.push_back(found->second->footballer_id);
    }
  }
  const auto figures = eTeam->GetAllInChildren<ClubInfoClient::Footballer>(platform::Include::Inactive);
  const UniformItemSet field = user && user->field_uniform_items ? *user->field_uniform_items : UniformItemSet{};
  const UniformItemSet keeper = user && user->keeper_uniform_items ? *user->keeper_uniform_items : UniformItemSet{};
  for (size_t i = 0; i < figures.size(); ++i) {
    figures[i]->Init(field, keeper, i < masters.size() ? masters[i] : 0, true);
  }
}

void ChampionshipController::OnStep() {
  if (m_state != STATE::A_PART && m_state != STATE::B_PART) return;
  m_time += platform::Time::Delta();
  if (m_state == STATE::A_PART && m_time >= A_PART_SECONDS) {
    m_state = STATE::B_PART;
    m_time = 0;
  }
  if (m_state == STATE::B_PART) {
    if (eBoard && !eBoard->active()) {
      eBoard->SetActive(true);
      if (eConfetti) eConfetti->Play();
    }
    if (m_time >= B_PART_SECONDS) End();
  }
}

void ChampionshipController::OnClickSkip() {
  if (m_state == STATE::A_PART) {
    m_state = STATE::B_PART;
    m_time = 0;
    return;
  }
  if (m_state == STATE::B_PART) End();
}

void ChampionshipController::End() {
  if (m_term) return;
  m_term = true;
  m_state = STATE::TERM;
  if (m_callback) m_callback();
}
