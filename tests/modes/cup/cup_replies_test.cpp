// The hub's answers to refused requests: a refusal that the hub knows gets its own notice and puts the hub back in
// the state of the tap; any other is left to the common error dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "api/status_code.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_messages.h"
#include "modes/cup/cup_scene.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/tables.h"

namespace {

using STATE = CupScene::STATE;
using Network::StatusCode;

// The using-declarations open the hub's state and its last ranking request, so a test can put the
// scene in a given state and read it back without playing the taps that lead there.
class RepliesScene : public CupScene {
 public:
  using CupScene::m_nowState;
  using CupScene::m_prevState;
  using CupScene::m_send_get_cup_rank_users_phase_id;
  using CupScene::m_send_get_cup_rank_users_schedule_id;
  using CupScene::m_send_get_cup_rank_users_type;
  // With these three hooks empty, none of the hub's own wake, start or step work runs. Its state
  // then changes only through what a test writes or calls.
  void OnWake() override {}
  void OnStart() override {}
  void OnStep() override {}
};

// Each test plays one refused reply at a time through Answer and then reads the dialog and the
// hub's state.
class CupRepliesTest : public GameTest {
 protected:
  CupRepliesTest() {
    InstallSampleContent({"cup"});
    GameStateManager::GetInstance();
    GameStateManager::mUserData.mValue(std::make_shared<UserData>());
    // Schedule 1 and its phase 11 together give the "Harbour Shield Group round" expected below.
    // The challenge cup has its own table, so its schedule 5 is looked up apart from these.
    SetTable<CupScheduleDataManager>("id,name,world_cup_group,world_cup_type\n1,Harbour Shield,1,1");
    SetTable<CupPhaseDataManager>("id,cup_schedule_id,phase_number,name\n11,1,1,Group round");
    SetTable<ChallengeCupScheduleDataManager>("id,name\n5,Night Challenge");
    scene_ = Node::Create("Cup")->Add<RepliesScene>();
  }

  // The reply as the hub receives it, sent from `from`.
  bool Answer(Network::Message& message, StatusCode status, STATE from) {
    message.mIsSuccess = false;
    message.mStatusCode = status;
    // The starting state is written directly, and only the move to waiting goes through
    // SetStateAndObj, so the hub leaves `from` as it would after a tap. In the other order the hub
    // would no longer be waiting when the reply arrives.
    scene_->m_nowState = from;
    scene_->SetStateAndObj(STATE::WAIT_RESPONSE);
    return scene_->CallbackMessage(message);
  }

  Ref<RepliesScene> scene_;
};

std::string Text(const char* key) { return TextDataManager::Change(key); }

TEST_F(CupRepliesTest, EachKnownRefusalHasItsNoticeAndTheHubGoesBackWhereTheTapWas) {
  // Each row builds its own message, because Answer writes the failure and the status into it.
  const auto info = [] { return std::make_shared<Network::MessageGetCupInfo>(nullptr, 1, 1); };
  const auto opponent = [] { return std::make_shared<Network::MessageGetCupMatchOpponent>(nullptr, 1, 1, 11); };
  const auto ranking = [] { return std::make_shared<Network::MessageGetCupRankUsers>(nullptr, 1, 1, 11, 1, false); };
  // The notice depends on the request and the status together. CUP_USER_NOT_JOINED has a notice
  // for the opponent request but none for the cup's info, and CUP_SCHEDULE_NOT_FOUND reads
  // differently for the ranking than for the other two.
  const struct {
    std::function<std::shared_ptr<Network::Message>()> request;
    StatusCode status;
    STATE from;
    const char* notice;  // Null: the common error dialog's, not the hub's.
  } cases[] = {
      {info, StatusCode::CUP_NOT_OPEN, STATE::CUP_SELECT, "MSG_CUPMENU_D_06"},
      {info, StatusCode::NOT_PHASE_OPEN, STATE::CUP_SELECT, "MSG_CUPMENU_D_19"},
      {info, StatusCode::CUP_SCHEDULE_NOT_FOUND, STATE::CUP_SELECT, "MSG_CUPMENU_D_06"},
      {info, StatusCode::CUP_USER_NOT_JOINED, STATE::CUP_SELECT, nullptr},
      {opponent, StatusCode::CUP_BYE_PER_NOT_MATCH, STATE::CUP_MENU, "MSG_CUPTOP_D_NO_MATCHING"},
      {opponent, StatusCode::CUP_USER_NOT_JOINED, STATE::CUP_MENU, "MSG_CUPTOP_D_03"},
      {opponent, StatusCode::CUP_NOT_OPEN, STATE::CUP_MENU, "MSG_CUPMENU_D_06"},
      {opponent, StatusCode::NOT_PHASE_OPEN, STATE::CUP_MENU, "MSG_CUPMENU_D_19"},
      {opponent, StatusCode::CUP_SCHEDULE_NOT_FOUND, STATE::CUP_MENU, "MSG_CUPMENU_D_06"},
      {opponent, StatusCode::CUP_NOT_RECORD, STATE::CUP_MENU, nullptr},
      {ranking, StatusCode::CUP_SCHEDULE_NOT_FOUND, STATE::CUP_MENU, "MSG_CUPTOP_D_04"},
      {ranking, StatusCode::CUP_NOT_OPEN, STATE::CUP_MENU, nullptr},
  };
  for (const auto& [request, status, from, notice] : cases) {
    const auto message = request();
    const bool handled = Answer(*message, status, from);
    const std::string where =
        Utility::StringFormat("{0} refused with {1}", static_cast<int>(message->mCommand), static_cast<int>(status));
    EXPECT_EQ(handled, notice != nullptr) << where;
    EXPECT_EQ(DialogText(), notice ? Text(notice) : std::string()) << where;
    // This holds for the rows without a notice too: the hub must leave the waiting state even when
    // it doesn't handle the refusal itself.
    EXPECT_EQ(scene_->m_nowState, from) << where;
    // All rows share one scene, so a dialog left open would be read as the next row's notice. Rows
    // without a notice may have nothing to close.
    if (OpenDialog()) AnswerDialog();
  }
}

// A ranking that is being counted names the cup it belongs to: a challenge cup by its name, the others with the phase.
TEST_F(CupRepliesTest, ARankingBeingCountedNamesItsCupAndForTheOtherCupsItsPhase) {
  // A kind that is neither cup still gets the notice, only with an empty name.
  const struct {
    CUP_TYPE kind;
    int schedule;
    std::string name;
  } cases[] = {{CUP_TYPE::NORMAL_CUP, 1, "Harbour Shield Group round"},
               {CUP_TYPE::CHALLENGE_CUP, 5, "Night Challenge"},
               {CUP_TYPE::INVALID, 1, ""}};
  for (const auto& [kind, schedule, name] : cases) {
    // No request is really sent here, so the test fills in what the hub remembers of it, with the
    // same values as the message. Phase 11 is set for the challenge cup as well, which shows that
    // the kind decides whether the phase is named.
    scene_->m_send_get_cup_rank_users_type = static_cast<int>(kind);
    scene_->m_send_get_cup_rank_users_schedule_id = schedule;
    scene_->m_send_get_cup_rank_users_phase_id = 11;
    Network::MessageGetCupRankUsers message(nullptr, static_cast<int>(kind), schedule, 11, 1, false);
    EXPECT_TRUE(Answer(message, StatusCode::RANKING_AGGREGATING, STATE::CUP_MENU)) << name;
    EXPECT_EQ(DialogText(), Utility::StringFormat(Text("MSG_CUPMENU_D_21"), name));
    EXPECT_EQ(scene_->m_nowState, STATE::CUP_MENU);
    if (OpenDialog()) AnswerDialog();
  }
}

// The rank group that a past cup's pages name: the club's entry of that kind of cup, by its schedule or by its phase.
TEST(CupRankGroup, IsTheEntryOfTheKindOfCupWithThatScheduleOrPhase) {
  PossibilityCupInfo cups;
  const auto entry = [](CUP_TYPE type, std::optional<int> schedule, std::optional<int> phase, int group) {
    auto cup = std::make_shared<CurrentCup>();
    cup->cup_type = static_cast<int>(type);
    cup->target_schedule_value = schedule;
    cup->target_phase_id = phase;
    cup->rank_group = group;
    return cup;
  };
  // The null entry must be skipped. The challenge cup comes before the normal ones and shares
  // schedule 4 and phase 11 with them, so a search that ignored the kind would return 9 instead of
  // 2 or 3.
  cups.current_cups = {nullptr, entry(CUP_TYPE::CHALLENGE_CUP, 4, 11, 9),
                       entry(CUP_TYPE::NORMAL_CUP, 4, std::nullopt, 2),
                       entry(CUP_TYPE::NORMAL_CUP, std::nullopt, 11, 3)};
  EXPECT_EQ(CupScene::getCurrentCupRankGroupByScheduleId(4, &cups, CUP_TYPE::NORMAL_CUP), 2);
  EXPECT_EQ(CupScene::getCurrentCupRankGroupByPhaseId(11, &cups, CUP_TYPE::NORMAL_CUP), 3);
  EXPECT_EQ(CupScene::getCurrentCupRankGroupByScheduleId(4, &cups, CUP_TYPE::CHALLENGE_CUP), 9);
  // No entry has schedule 5, and the next call has no list at all; both give group 0.
  EXPECT_EQ(CupScene::getCurrentCupRankGroupByScheduleId(5, &cups, CUP_TYPE::NORMAL_CUP), 0);
  EXPECT_EQ(CupScene::getCurrentCupRankGroupByPhaseId(11, nullptr, CUP_TYPE::NORMAL_CUP), 0);
}

}  // namespace
