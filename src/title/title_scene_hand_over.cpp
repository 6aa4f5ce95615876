// The end of the start-up chain: older clubs' benches, the bundles, and the start of the session.
#include <algorithm>
#include <span>
#include <utility>

#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/start_game_info.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "formation/team_messages.h"
#include "home/unanswered_deals.h"
#include "home/unreported_match_growth.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "shop/in_app_purchase_manager.h"
#include "shop/item_messages.h"
#include "title/title_scene.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

namespace {

using Stage = AsyncAssetBundleDownload::Stage;
using TutorialFlag = TutorialData::Define::EventFlag;

constexpr int kBenchErrorCode = 26000;
constexpr int kItemStackTries = 3;
constexpr int kStartUpTips = 1;

std::optional<int> ArenaDeckType(const TeamData& deck) {
  if (deck.IsArenaMainDeck()) return GameConstantDataManager::Get("DECK_TYPE_SPARE_1")->intValue;
  if (deck.IsArenaMainOrSubDeck()) return GameConstantDataManager::Get("DECK_TYPE_ARENA_FORMATION")->intValue;
  return std::nullopt;
}

Ref<AsyncAssetBundleDownload> RunningDownload() {
  return AsyncAssetBundleDownload::IsExistInstance() ? AsyncAssetBundleDownload::GetInstance() : nullptr;
}

// A message of the log-in, which ends once the player has read it.
// What it tells is kept untold in `lists` until the message has been in sight.
platform::Task TellAndWait(std::string told, std::initializer_list<UnansweredDeals::Untold> lists) {
  if (told.empty()) co_return;
  const auto read = std::make_shared<bool>(false);
  const Ref<Node> window = DialogManager::mInstance()->CallAppliDialogBase(told, BaseDialog::ButtonType::Ok,
                                                                           [read](Ref<Dialog>, int) { *read = true; });
  UnansweredDeals::ForgetWhenSeen(window, lists);
  co_await platform::Until([read] { return *read; });
}

}  // namespace

void TitleScene::BeginBenchFill() {
  const StartGameInfo& start = *m_startGameData;
  m_itemStackTries = 0;
  if (start.mUserData->v260_tutorial_status != TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_COMPLETE) ||
      start.mTeamDataList.empty() || start.mOwnedFootballers.empty()) {
    return CheckAssetDownload();
  }
  m_nowDeckCount = 1;
  FillBench(true);
}

void TitleScene::FillBench(bool may_ask_for_footballers) {
  using enum StartAfterState;
  if (m_nowDeckCount > std::ssize(m_startGameData->mTeamDataList)) return CheckAssetDownload();
  const std::shared_ptr<TeamData> deck = m_startGameData->mTeamDataList[m_nowDeckCount - 1];
  const std::span<int64_t> new_slots = std::span(deck->subPlayers).subspan(BENCH_V260_COUNT);
  if (!std::ranges::count(new_slots, 0)) return NextDeck();

  const std::vector<int64_t> reserves = ReservesFor(*deck);
  if (reserves.size() < new_slots.size()) {
    if (!may_ask_for_footballers) return ShowFatalError(kBenchErrorCode);
    m_startAfterState = ADD_BENCH_INIT_WAIT;
    Network::Send<Network::MessageAddUserFootballer>(Bind(&TitleScene::callbackMessage));
    return;
  }

  for (size_t i = 0; i < new_slots.size(); ++i) {
    if (new_slots[i] == 0) new_slots[i] = reserves[i];
  }
  deck->WorkToParam();
  m_startAfterState = m_nowDeckCount == 1 ? ADD_BENCH_FIRST_TEAM_WAIT : ADD_BENCH_TEAM_WAIT;
  Network::Send<Network::MessageSaveUserTeam>(Bind(&TitleScene::callbackMessage), ArenaDeckType(*deck), deck->deck_num,
                                              deck, 0, std::nullopt);
}

// The first deck draws on the whole squad, the others on the first deck. A footballer offered in a trade or away
// studying abroad cannot sit on a bench, which the server refuses: a club whose only reserves were abroad met the
// bench error at every start, where the server fills the places for it.
std::vector<int64_t> TitleScene::ReservesFor(const TeamData& deck) const {
  const OwnedFootballerMap& owned = m_startGameData->mOwnedFootballers;
  std::vector<int64_t> reserves = owned.keys();
  if (const TeamData& first = *m_startGameData->mTeamDataList.front(); &first != &deck) {
    reserves = first.PlayersOnThePitch();
    reserves.insert(reserves.end(), first.subPlayers.begin(), first.subPlayers.end());
  }
  std::erase_if(reserves, [&](int64_t id) {
    return deck.IsPlayerInTeam(id) || !owned.contains(id) || owned.at(id)->other_trade >= 1 || owned.at(id)->IsAbroad();
  });
  return reserves;
}

void TitleScene::NextDeck() {
  ++m_nowDeckCount;
  m_startAfterState = StartAfterState::ADD_BENCH_TEAM;
}

// A new player waits only for what the registration shows; the rest arrives behind it.
void TitleScene::CheckAssetDownload() {
  const auto& user = m_startGameData->mUserData;
  if (user && user->v260_tutorial_status >= TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED)) {
    m_startAfterState = StartAfterState::ASSET_DOWNLOADING;
    return AsyncAssetBundleDownload::GetInstance()->DLStart(Stage::COMPLETE, {});
  }
  m_startAfterState = StartAfterState::GET_USER_ITEM_STACKS_WAIT;
  Network::Send<Network::MessageGetUserItemStacks>(Bind(&TitleScene::OnItemStacks), std::nullopt, nullptr);
}

bool TitleScene::OnItemStacks(Network::Message& message) {
  if (!message.mIsSuccess) {
    if (++m_itemStackTries >= kItemStackTries) return TakeFailure(message);
    m_startAfterState = StartAfterState::GET_USER_ITEM_STACKS_RETRY;
    return true;
  }
  m_startAfterState = StartAfterState::ASSET_DOWNLOADING;
  AsyncAssetBundleDownload::GetInstance()->DLStart(Stage::START,
                                                   message.As<Network::MessageGetUserItemStacks>()->mItems);
  return true;
}

void TitleScene::ShowLoadingImage() {
  const Ref<NowLoadingImage> loading = NowLoadingImage::Instance();
  loading->SetTipsType(kStartUpTips);
  loading->SetTipsActive(true);
  loading->SetProgressActive(true);
  loading->Enable();
}

void TitleScene::StepAssetDownload() {
  using enum AssetDownloadStep;
  const Ref<AsyncAssetBundleDownload> download = RunningDownload();
  if (download && (download->IsAllDownloadFail() || (download->IsDownloadFail() && download->IsDlStateStart()))) {
    // The download has had its say, and offers no retry for a full disk.
    if (DialogManager::mInstance()->IsExistErrorDialog()) return;
    AsyncAssetBundleDownload::InstanceDestroy();
    GameStateManager::ExitGame(true);
    return initTitleStatus();
  }

  if (!download) {
    m_step = QUIT;
  } else if (download->IsLoadEnd()) {
    const Stage stage = download->GetTutorialState();
    if (stage == Stage::START || stage == Stage::COMPLETE) {
      m_step = QUIT;
    } else {
      download->SetTutorialStateAll();
    }
  }
  NowLoadingImage::Instance()->SetProgress(m_step == QUIT ? 100 : AssetBundleLoader::mInstance()->GetDownloadPercent());

  if (m_step == START && download->IsLoading()) {
    e_Initialize->SetActive(true);
    ShowLoadingImage();
    e_Title->SetActive(false);
    m_step = WAIT;
  } else if (m_step == QUIT) {
    m_assetWaitFrame > 0 ? void(--m_assetWaitFrame) : FinishAssetDownload();
  }
}

void TitleScene::FinishAssetDownload() {
  e_Initialize->SetActive(false);
  SetTitleBg();
  e_Title->SetActive(true);

  const Ref<AsyncAssetBundleDownload> download = RunningDownload();
  if (download && !download->IsLoadEnd()) return;
  m_startAfterState = StartAfterState::INITIALIZE_TEAM_START_WAIT;
  m_step = AssetDownloadStep::NONE;
  DialogManager::mInstance()->AddNetworkAccess();
  GameStateManager::StartGame(m_startGameData);
  if (download && download->GetTutorialState() == Stage::COMPLETE) AsyncAssetBundleDownload::InstanceDestroy();
}

// What came while the game was closed is told here, at the log-in, before the first screen, as a start that follows
// the news to the career passes the home screen by: the level-ups and prizes of a match whose result the game was
// closed before, a purchase paid for before the game closed, delivered now, then the deals whose answers never came.
// Each is told as soon as it is known, so that a later request that sends the player back to the title cannot take away
// what was already got. Their requests show their own wait, and the messages must take taps, so the hand-over's wait is
// put by meanwhile.
platform::Task TitleScene::DeliverHeldPurchases() {
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  dialogs->SubNetworkAccess();
  co_await UnreportedMatchGrowth::Report();
  const auto purchases = std::make_shared<std::string>();
  co_await InAppPurchaseManager::GetInstance()->DeliverHeldAtStart(purchases);
  co_await TellAndWait(
      *purchases, {&SaveData::Untold::purchases, &SaveData::Untold::delivered, &SaveData::Untold::credited_earlier});
  if (UnansweredDeals::Any(true)) {
    const auto deals = std::make_shared<std::string>();
    co_await UnansweredDeals::ReadInto(deals, true);
    co_await TellAndWait(*deals, {&SaveData::Untold::deal_texts, &SaveData::Untold::alone_texts});
  }
  dialogs->AddNetworkAccess();
  m_startAfterState = StartAfterState::INITIALIZE_TEAM;
}

void TitleScene::HandOver() {
  // After the registration the title may still be fading in, and no other switch can start until it has.
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  if (m_loadingMasterProc < LoadingMasterProc::DECODE_WAIT || changer->IsSceneChanging()) return;
  DialogManager::mInstance()->SubNetworkAccess();
  // After the registration the guided scout needs the club's footballers. A club past its first scout has them built
  // while the log-in's notices are read, so that the home screen shows its photo of them as it comes in, not seconds
  // later; tables that are still being read leave that to the home screen. A club yet to register has none to build.
  const bool registered = std::exchange(IsOpeningEnd, false);
  const bool has_squad = GameStateManager::TutorialStatus() >=
                         TutorialData::ToID(TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_PLAY_GACHA);
  if (registered) s_isLoadingDisable = true;
  if (registered || (has_squad && !GameTotalDataManager::mInstance()->Preparation())) TeamManager::GetInstance();
  ClearSubStates();
  GameStateManager::StartGame();
  GameStateManager::GetInstance()->SetLoadingCircle(false);

  if (changer->IsSceneChanging()) return;
  // The first scene was refused.
  GameStateManager::ExitGame(true);
  initTitleStatus();
}
