// The way into the mini-games until the daily-training screen exists: the real requests, then the day's game.

#include "api/message.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "masterdata/scene_define.h"
#include "minigame/minigame_manager.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "training/training_messages.h"

namespace {

// One round goes through Ask, OnToday, OnPlay, OnStarted and then the scene change. The day's game
// travels between them in GameStateManager, so OnPlay relies on OnToday having succeeded.
class MiniGamesStage : public platform::Component {
 public:
  void OnStart() override { Ask(); }

  void OnStep() override {
    const auto changer = SceneChanger::Instance();
    const bool home = changer && changer->GetNowScene() == SceneName::TOP && !changer->IsSceneChanging();
    if (e_Panel->active() != home) e_Panel->SetActive(home);
    // `m_asked` allows one request per stay on the top scene. Leaving clears it, so coming back
    // asks again and shows the new totals. After a failed answer it stays set, and nothing more is
    // asked until the next return.
    if (home && !m_asked) Ask();
    if (!home) m_asked = false;
  }

 private:
  void Ask() {
    m_asked = true;
    Network::Send<Network::MessageGetDailyTraining>(Bind(&MiniGamesStage::OnToday));
  }

  bool OnToday(Network::Message& message) {
    if (!message.mIsSuccess) return false;
    const auto today = message.As<Network::MessageGetDailyTraining>();
    GameStateManager::mDailyTrainingGameId = today->mDailyTrainingGameType;
    GameStateManager::mDailyTrainingTotalPoint = today->mDailyTotalPoint;
    GameStateManager::mDailyTrainingMaxPoint = today->mDailyMaxPoint;
    // Types 3 to 5 are all free kicks, and the empty name at 0 lets the type serve as the index.
    // The range check below keeps 0, 6 and other values from reaching the table.
    static constexpr const char* kNames[] = {"", "Just meet", "Hard chaser", "Free kick", "Free kick", "Free kick"};
    const int type = today->mDailyTrainingGameType;
    e_Today->SetText(std::string("Today: ") + (type >= 1 && type <= 5 ? kNames[type] : "none") + ", total " +
                     std::to_string(today->mDailyTotalPoint) + ", best " + std::to_string(today->mDailyMaxPoint));
    return true;
  }

  void OnPlay() {
    // Emptied first, because the request below reads this list back.
    MiniGame::MiniGameManager::SetCampaignScheduleIds({});
    Network::Send<Network::MessageStartDailyTraining>(
        Bind(&MiniGamesStage::OnStarted), GameStateManager::mDailyTrainingGameId,
        SceneDefine::GetMessageStartDailyTrainingMasterVersions(), MiniGame::MiniGameManager::GetCampaignScheduleIds());
  }

  bool OnStarted(Network::Message& message) {
    if (!message.mIsSuccess) return false;
    GameStateManager::mDailyTrainingTransactionKey = message.As<Network::MessageStartDailyTraining>()->mTransactionKey;
    // Cleared before the scene changes, so that the new game starts without the last one's
    // results.
    MiniGame::MiniGameManager::Results().clear();
    const int type = GameStateManager::mDailyTrainingGameId;
    SceneChanger::Instance()->SceneChange(type == 1   ? SceneName::JUST_MEET
                                          : type == 2 ? SceneName::HARD_CHASER
                                                      : SceneName::FREE_KICK,
                                          true);
    return true;
  }

  Ref<Node> e_Panel;
  Ref<platform::Text> e_Today;
  bool m_asked = false;

  COMPONENT(MiniGamesStage, FIELDS(e_Panel, e_Today), HANDLERS(OnPlay))
};

// Kicks the ball at the goal every 1.6 s, bending it to the left as it flies.
class FreeKickFlightStage : public platform::Component {
 public:
  void OnStep() override {
    const auto body = e_Ball ? e_Ball->Get<platform::RigidBody>() : nullptr;
    if (!body) return;
    m_time -= platform::Time::Delta();
    // Starting at 0, the timer kicks on the first step that has a body. It then counts down from
    // 1.6, and the sideways force acts while more than 0.6 is left, about the first second. That
    // force on z opposes the kick's -1.2, so the ball sets off one way and curls back.
    if (m_time <= 0) {
      m_time = 1.6f;
      e_Ball->SetPosition({15, 0.11f, 0});
      body->Teleport();
      body->AddImpulse({14.9f, 3.6f, -1.2f});
      body->AddAngularImpulse({0, 0.01f, 0});
    } else if (m_time > 0.6f) {
      body->AddForce({0, 0, 3});
    }
  }

  Ref<Node> e_Ball;

 private:
  float m_time = 0;

  COMPONENT(FreeKickFlightStage, FIELDS(e_Ball))
};

}  // namespace

REGISTER_COMPONENT(MiniGamesStage);
REGISTER_COMPONENT(FreeKickFlightStage);
