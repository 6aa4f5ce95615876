#include "modes/career/league_situation_scene.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/career/league_texts.h"
#include "platform/ui/text.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(LeagueSituationScene);

namespace {

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void LeagueSituationScene::statusDataLoad() {
  const auto career = Career();
  career->mLeagueAwardList.clear();
  const auto& text = career->mSelectLeague.mAwardItems;
  if (!text) return;
  std::vector<CareerLeagueAwards> missions;
  DataBase::ReadList(*text, missions, {.skip_null = true, .skip_broken = true});
  for (CareerLeagueAwards mission : missions) {
    const int star = mission.league_evaluation_type;
    if (star >= 1 && star <= STAR_NUM && (career->mSelectLeague.mClear & (1 << (star - 1)))) mission.is_clear = true;
    mission.condition_string = LeagueConditionText(mission.condition_type, mission.condition_value);
    career->mLeagueAwardList.push_back(mission);
  }
  std::ranges::stable_sort(career->mLeagueAwardList, {}, &CareerLeagueAwards::league_evaluation_type);
}

void LeagueSituationScene::statusDataInit() {
  const auto career = Career();
  career->UpdateStanding();
  if (career->mLeagueAwardList.empty()) {
    for (int k = 1; k <= STAR_NUM; ++k) {
      CareerLeagueAwards mission{.league_evaluation_type = k, .condition_type = k, .condition_value = k};
      mission.is_clear = k == STAR_NUM;
      mission.condition_string = LeagueConditionText(k, k);
      career->mLeagueAwardList.push_back(mission);
    }
  }
  career->mEmblemNo = std::max(career->mEmblemNo, DEFAULT_EMBLEM_NO);
}

void LeagueSituationScene::setAwardData() {
  const auto career = Career();
  career->mDropAwardItemList.clear();
  const auto league = CareerLeaguesDataManager::Get(career->GetLeagueId());
  if (!league) return;
  std::vector<CareerDropAwardItems> drops;
  DataBase::ReadList(league->drop_award_items, drops);
  for (const CareerDropAwardItems& drop : drops) {
    const auto item = GameCommonManager::GetSubsutituteAwardItem(
        std::make_shared<AwardItem>(AwardItem{drop.target_type, drop.target_value, drop.cnt}));
    if (item) career->mDropAwardItemList.push_back(*item);
  }
}

void LeagueSituationScene::OnWake() { RegisterScene(SceneName::LEAGUE_SITUATION); }

void LeagueSituationScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind(&LeagueSituationScene::OnButtonClickBack));
  statusInit();
}

void LeagueSituationScene::exit() {
  if (MenuCommon::Instance()) MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  SceneBaseInMenuCommon::exit();
}

void LeagueSituationScene::statusInit() {
  statusDataLoad();
  statusDataInit();
  setAwardData();
  const auto career = Career();
  SetText(eLeagueStep,
          Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_STEP"), career->GetAreaName().value_or(""),
                                career->GetLeagueName().value_or(""), career->mLeagueStepNum, career->mLeagueStepMax));
  SetText(eRanking, career->mRank > 0 ? std::to_string(career->mRank) : "-");
  SetText(eScoreText, std::to_string(career->mPoint));
  SetText(eGdText, std::to_string(career->mGoalDiff));
  SetText(eWinningText, Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_RECORD"), career->mWin,
                                              career->mDraw, career->mLose));
  SetText(eTeamName, career->mTeamName);
  if (eStreakBase)
    eStreakBase->SetActive(career->mUserCareerLeagueResult && career->mUserCareerLeagueResult->consecutive_victory > 1);
  m_isTime = career->IsExistLeagueLimitTime();
  if (eTimePanel) eTimePanel->SetActive(m_isTime);
  if (eMissions && eMissionTemplate) {
    for (const auto& child : eMissions->Children()) {
      if (child != eMissionTemplate) child->Destroy();
    }
    for (const CareerLeagueAwards& mission : career->mLeagueAwardList) {
      const Ref<Node> row = eMissionTemplate->Clone(eMissions);
      row->SetActive(true);
      if (const auto text = row->Find("Condition")) text->Get<platform::Text>()->SetText(mission.condition_string);
      if (const auto cleared = row->Find("Cleared")) cleared->SetActive(mission.is_clear);
    }
  }
}

void LeagueSituationScene::OnStep() {
  if (!m_isTime) return;
  m_updateTime -= platform::Time::Delta();
  if (m_updateTime > 0) return;
  m_updateTime = UPDATE_TIME;
  platform::TimeSpan remain;
  if (Career()->GetLeagueLimitTime(remain, 0)) {
    SetText(eRemainTime, RemainingTime::GetString(RemainingTime::RemainingType::ALWAYS, remain));
  } else {
    m_isTime = false;
    finishEventDialog();
  }
}

void LeagueSituationScene::finishEventDialog() {
  Career()->mIsEventLeagueTimeUp = true;
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GAME_D_FINISHEVENT_02"),
                                                    BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {
                                                      Career()->mIsLeagueClear = true;
                                                      SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
                                                    });
}

void LeagueSituationScene::OnButtonClickGetReady() {
  Sound::PlayDecideSE();
  Network::Send<Network::MessageGetCareerMatchOpponent>(Bind(&LeagueSituationScene::callbackMessage),
                                                        Career()->GetLeagueId());
}

void LeagueSituationScene::OnButtonClickGiveUp() {
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_LEAGUE_D_GIVEUP"), BaseDialog::ButtonType::YesNoClose,
      Bind([this](Ref<Dialog>, int result) {
        if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
        Network::Send<Network::MessageRetireLeague>(Bind(&LeagueSituationScene::callbackMessage),
                                                    Career()->GetLeagueId());
      }));
}

void LeagueSituationScene::OnButtonClickRaking() {
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RANKING, true);
}

void LeagueSituationScene::OnButtonClickBack() {
  Sound::PlayCancelSE();
  Career()->mIsLeagueClear = true;
  SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
}

bool LeagueSituationScene::callbackMessage(Network::Message& message) {
  if (!message.mIsSuccess) {
    if (message.mStatusCode != Network::StatusCode::CAREER_EVENT_AREA_EXPIRED) return false;
    finishEventDialog();
    return true;
  }
  if (message.As<Network::MessageRetireLeague>()) {
    Career()->mIsLeagueClear = true;
    SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
    return true;
  }
  // The opponent: the same road as from the map.
  return CareerAreaSelect::callbackGetCareerMatchOpponent(message);
}
