// What a draw gave: the best of it large, every result in a list after a multi-draw, and the step's bonus.

#include <array>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/footballer_position_type.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/reveal/scout_figures.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_result_cards.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// ---- One card

void ResultCard::Show(const std::shared_ptr<GachaResult>& result, bool my_ticket) {
  if (!result) return;
  int rarity = 0;
  std::string payee = ScoutScene::GetPayeeText(result->gacha_result).value_or("");
  if (const auto footballer = ScoutScene::GetOwnedFootballerData(result, my_ticket, false)) {
    const CommonFootballerData& master = *footballer->commonData;
    rarity = master.rarity_id;
    Say(eTextName, master.name);
    Say(eTextInfo,
        Utility::StringFormat(Text("MSG_GACHARESULT_T_POSITION_LEVEL"),
                              Player::GetPositionName(static_cast<int>(master.position_id)), footballer->level));
    if (eIcon) eIcon->texture = PcFootballerData::LoadPositionIcon(master.position_id);
  } else if (const auto item = ScoutScene::GetItemData(result)) {
    rarity = item->rarity_id;
    Say(eTextName, item->name);
    Say(eTextInfo, Utility::StringFormat(Text("MSG_COMMON_T_ITEMNAME_NUM"), item->name, result->cnt));
    if (eIcon) eIcon->texture = item->LoadIcon();
  }
  Say(eTextPayee, payee);
  if (eTextPayee) eTextPayee->node()->SetActive(!payee.empty());
  ShowStars(eStars, rarity);
  if (eFrame) eFrame->color = Color::Named(RarityColour(rarity));
}

// ---- The page

void ScoutResult::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (active) return;
  if (eFootballer) eFootballer->SetActive(false);
  if (eMobPlayer) eMobPlayer->SetActive(false);
  clear();
}

void ScoutResult::clear() {
  if (eImageItem) eImageItem->texture = nullptr;
  if (eScoutResultEleven) eScoutResultEleven->SetActive(false);
  if (eScoutResultAddition) eScoutResultAddition->SetActive(false);
  if (eScoutResultBox) eScoutResultBox->SetActive(false);
}

void ScoutResult::OnEnable() {
  Show(eMaskObject, false);
  Refresh();
}

void ScoutResult::SetMask(bool shown) { Show(eMaskObject, shown); }

void ScoutResult::Refresh() {
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto& results = messanger.mGachaResults();
  const auto schedule = eScoutScene->SelectedSchedule();
  Say(eTextTitle, schedule ? schedule->name : std::string());
  // The page shows the result chosen in the list, or the best one.
  int shown = eScoutScene->mElevenNo;
  if (shown < 0 || shown >= std::ssize(results)) shown = 0;
  const auto result = shown < std::ssize(results) ? results[shown] : nullptr;
  if (eMainCard) {
    eMainCard->node()->SetActive(result != nullptr);
    eMainCard->Show(result, eScoutScene->m_UsedMyTicket);
  }
  if (eFootballer) eFootballer->SetActive(false);
  if (eMobPlayer) eMobPlayer->SetActive(false);
  Show(eImageItem ? eImageItem->node() : nullptr, false);
  if (result && ScoutScene::IsCategoryFootballer(result->target_type)) {
    Show(ePlayerGet, true);
    Show(eItemGet, false);
  } else if (result && result->target_type == ScoutScene::TargetTypeItem()) {
    Show(ePlayerGet, false);
    Show(eItemGet, true);
  }
  if (result && ScoutScene::IsCategoryFootballer(result->target_type)) {
    if (const auto footballer = ScoutScene::GetOwnedFootballerData(result, false, false); footballer && eFootballer) {
      eFootballer->SetActive(true);
      eFootballer->Init(
          footballer->footballer_id, footballer->commonData->rarity_id >= 5, 0, nullptr,
          footballer->commonData->rarity_id >= 7 ? FigureBase::SHOES_TEX::SPECIAL : FigureBase::SHOES_TEX::RARE);
    }
  } else if (const auto item = ScoutScene::GetItemData(result); item && eImageItem) {
    eImageItem->texture = item->LoadIcon();
    Show(eImageItem->node(), eImageItem->texture != nullptr);
  }

  const bool pending = !messanger.mTransactionKey().empty();
  const bool retry = eScoutScene->IsRetryScout();
  Show(eButtonRetry ? eButtonRetry->node() : nullptr, pending && schedule && schedule->retry_num > 1);
  if (eButtonRetry) eButtonRetry->SetInteractable(retry);
  if (schedule)
    Say(eTextRetry, Utility::StringFormat(Text("MSG_GACHA_T_MAIN_16"), schedule->retry_num - messanger.mRetryNum()));
  Show(eRetryLimit, pending && messanger.mTimer());
  if (pending && eRemainingTime && schedule) {
    eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
    eRemainingTime->SetTime(schedule->time_zone_type, messanger.mRetryEndTime(), true);
  }
  const bool releasable = result && !pending &&
                          (result->gacha_result == ScoutScene::AddFootballerToUserFootballer() ||
                           result->gacha_result == ScoutScene::AddFootballerToClubHouse());
  Show(eButtonRelease ? eButtonRelease->node() : nullptr, releasable);
  Show(eButtonList ? eButtonList->node() : nullptr, messanger.mOriginalGachaResults().size() > 1);
  Show(eButtonBox, schedule && schedule->ex_gacha_type == ExGachaType::BOX);
  if (eButtonOk)
    if (const auto label = eButtonOk->node()->GetInChildren<platform::Text>())
      label->SetText(Text(pending ? "MSG_GACHARESULT_B_FIX" : "MSG_COMMON_B_OK"));
  UpdateDayFree();
}

void ScoutResult::UpdateDayFree() {
  if (!eScoutScene) return;
  const auto gacha = eScoutScene->SelectedGacha();
  const int index = ScoutScene::GetDayFreeIndex(gacha);
  const bool free = ScoutScene::IsDayFree(gacha, index);
  eScoutScene->m_IsSelectGachaDayFree = free;
  eScoutScene->m_SelectGachaDayFreeIndex = free ? index : 0;
  if (eResultInfo) eResultInfo->Refresh();
  if (eScoutResultStatus) eScoutResultStatus->Refresh();
  if (eScoutResultItem) eScoutResultItem->Refresh();
  bool stepup = false;
  if (eButtonAgain) eButtonAgain->SetInteractable(eScoutScene->GetCount(eScoutScene->mGachaId, free, true, stepup) > 0);
}

// ---- The drawn footballer's status

void ScoutResultStatus::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultStatus::LockTutorialSecondScoutEnd() {
  if (eLockButtonData) eLockButtonData->mLocked(true);
}

void ScoutResultStatus::clear() {
  for (const auto& image : {eImageNationality, eImagePosition, eImageRarity, eImageSpeciality})
    if (image) image->texture = nullptr;
  for (const auto& text : {eTextLevelTitle, eTextLevel, eTextName, eTextTotal, eTextStatusTitle, eTextSkillTitle,
                           eTextSetPlaySkillLabel, eTextSetPlaySkill, eTextPassiveSkillLabel, eTextPassiveSkill})
    Say(text, {});
  for (const auto& text : eTextSkillLabel) Say(text, {});
  for (const auto& text : eTextSkill) Say(text, {});
}

void ScoutResultStatus::setSkill(int skill_id, int passive_skill_id, const Ref<platform::Text>& label,
                                 const Ref<platform::Text>& line) {
  if (!line) return;
  const std::string name = ScoutDetailStatus::SkillName(skill_id, passive_skill_id);
  line->node()->SetActive(!name.empty());
  if (label) label->node()->SetActive(!name.empty());
  if (!name.empty()) line->SetText(Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK41"), name));
}

// The footballer that the page shows: the one chosen in the list of every result, or the first.
void ScoutResultStatus::generate() {
  clear();
  if (eLockButtonData) eLockButtonData->mLocked(false);
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto& results = messanger.mGachaResults();
  int shown = eScoutScene->mElevenNo;
  if (shown < 0 || shown >= std::ssize(results)) shown = 0;
  const auto result = shown < std::ssize(results) ? results[shown] : nullptr;
  const auto footballer =
      result && ScoutScene::IsCategoryFootballer(result->target_type)
          ? ScoutScene::GetOwnedFootballerData(result, eScoutScene->m_UsedMyTicket, messanger.mIsDayFree())
          : nullptr;
  if (!footballer || !footballer->commonData) return;
  const CommonFootballerData& master = *footballer->commonData;
  if (eImageNationality) GameCommonManager::SetNationalityImage(eImageNationality->node(), master.nationality_id, true);
  if (eImagePosition) GameCommonManager::SetPositionImage(eImagePosition->node(), master.position_id);
  if (eImageRarity) GameCommonManager::SetRareStarImage(eImageRarity->node(), master.rarity_id);
  Say(eTextLevelTitle, Text("MSG_GACHARESULT_T_CHECK32"));
  Say(eTextLevel, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK33"), footballer->level));
  if (eImageSpeciality)
    eImageSpeciality->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), master.other_pc_footballers_specialty_id));
  Say(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), master.name, master.playing_year));
  Say(eTextTotal, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK35"), footballer->GetTotal()));
  Say(eTextStatusTitle, Text("MSG_GACHARESULT_T_CHECK31"));
  Say(eTextSkillTitle, Text("MSG_GACHARESULT_T_CHECK36"));
  const std::array skills = {master.skill_id1, master.skill_id2, master.skill_id3};
  const std::array headlines = {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_01", "MSG_PLAYERSTATUS_T_SKILL_HEADLINE_02",
                                "MSG_PLAYERSTATUS_T_SKILL_HEADLINE_03"};
  for (size_t i = 0; i < skills.size(); ++i) {
    const Ref<platform::Text> label = i < eTextSkillLabel.size() ? eTextSkillLabel[i] : nullptr;
    Say(label, Text(headlines[i]));
    setSkill(skills[i], 0, label, i < eTextSkill.size() ? eTextSkill[i] : nullptr);
  }
  Say(eTextSetPlaySkillLabel, Text("MSG_PLAYERSTATUS_T_SKILL_HEADLINE_04"));
  setSkill(master.setplay_skill_id, 0, eTextSetPlaySkillLabel, eTextSetPlaySkill);
  Say(eTextPassiveSkillLabel, Text("MSG_PLAYERSTATUS_T_SKILL_HEADLINE_05"));
  setSkill(0, master.passive_skill_id, eTextPassiveSkillLabel, eTextPassiveSkill);
}

// ---- The drawn items

void ScoutResultItem::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultItem::clear() {
  Say(eTitleText, {});
  for (const Ref<ScoutBase>& card : std::exchange(m_itemPanels, {})) {
    if (!card) continue;
    card->SetActive(false);
    card->node()->Destroy();
  }
}

void ScoutResultItem::generate() {
  clear();
  if (!eScoutScene) return;
  for (const auto& result : eScoutScene->GetMessanger()->mGachaResults()) {
    if (!result || result->target_type != ScoutScene::TargetTypeItem()) continue;
    const auto item = ScoutScene::GetItemData(result);
    if (!item) continue;
    const Ref<Node> object = eItemPanelObject->Clone(eLayout);
    object->SetActive(true);
    object->SetLocalScale(Vec3(1));
    if (const auto card = object->Get<AdditionItem>()) {
      card->Init(item, result->cnt);
      m_itemPanels.push_back(card);
    } else {
      object->Destroy();
    }
  }
  // The list scrolls only when it is taller than its view.
  if (eScrollArea) {
    platform::RebuildLayout(eScrollArea->node());
    const bool taller = eLayout->size().y > eScrollArea->node()->size().y + 0.5f;
    eScrollArea->vertical = taller;
    eLayout->SetAnchoredPosition({eLayout->anchored_position().x, 0});
    Show(eScrollbar, taller);
  }
  Say(eTitleText, Text("MSG_GACHARESULT_T_CHECK_32"));
}

// ---- The next draw's cost

void ScoutResultInfo::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultInfo::clear() {
  if (eIconImage) eIconImage->texture = nullptr;
  Say(eNoticeText, {});
  Say(eCostTextTicket, {});
  Say(eNoticeTextTicket, {});
}

namespace {

int CostCategory(int cost_type) {
  if (cost_type == ScoutScene::CostTypeGamePoint()) return ScoutScene::ItemCategoryGamePoint();
  if (cost_type == ScoutScene::CostTypeMoney()) return ScoutScene::ItemCategoryTollMoney();
  if (cost_type == ScoutScene::CostTypeMedal()) return ScoutScene::ItemCategoryMedal();
  return 0;
}

}  // namespace

std::string ScoutResultInfo::useTicket(bool is_cost_check) {
  const auto schedule = eScoutScene->SelectedSchedule();
  const auto step = eScoutScene->SelectedStep();
  if (!schedule || !step || schedule->ticket_item_category == 0) return {};
  const int category = schedule->ticket_item_category;
  const int tickets = eScoutScene->GetTicketNum(category), own = eScoutScene->GetMyTicketNum(category);
  const int each = step->ticket_value;
  const int draws = each > 0 ? tickets / each : 0;
  const int own_draws = each > 0 ? own / each + (own % each >= 1 && own % each < tickets - own ? 1 : 0) : 0;
  if (is_cost_check && draws < 1 && own_draws < 1 && CostCategory(schedule->cost_type) != 0) return {};
  const auto item = ScoutScene::GetCostItemData(category);
  if (!item) return {};
  if (eIconImage) eIconImage->texture = item->LoadIcon();
  if (category == 200) return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK26"), each, draws, own_draws);
  return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK27"), item->name, each, draws);
}

std::string ScoutResultInfo::useCurrency(bool is_cost_check) {
  const auto gacha = eScoutScene->SelectedGacha();
  const auto schedule = eScoutScene->SelectedSchedule();
  const auto step = eScoutScene->SelectedStep();
  if (!schedule || !step) return {};
  const int category = CostCategory(schedule->cost_type);
  const auto item = category ? ScoutScene::GetCostItemData(category) : nullptr;
  if (!item) return {};
  const int held = eScoutScene->GetCostNum(schedule->cost_type);
  if (is_cost_check && held < step->cost_value) return {};
  int draws = step->cost_value == 0 ? ScoutScene::BADGE_MAX_NUMBER : held / step->cost_value;
  if (schedule->limit_number != 0 && gacha)
    draws = std::min(draws, std::max(schedule->limit_number - gacha->play_total, 0));
  if (eIconImage && (!is_cost_check || held >= step->cost_value)) eIconImage->texture = item->LoadIcon();
  if (schedule->cost_type == ScoutScene::CostTypeGamePoint())
    return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK24"), step->cost_value, draws);
  if (schedule->cost_type == ScoutScene::CostTypeMoney())
    return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK25"), step->cost_value, draws);
  return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK27"), ScoutScene::GetCostName(category), step->cost_value,
                               draws);
}

void ScoutResultInfo::WriteCostLine() {
  const auto schedule = eScoutScene->SelectedSchedule();
  if (!schedule) return;
  std::string line;
  if (eScoutScene->m_IsSelectGachaDayFree) {
    const int category = CostCategory(schedule->cost_type);
    if (const auto item = ScoutScene::GetCostItemData(category ? category : schedule->ticket_item_category);
        item && eIconImage)
      eIconImage->texture = item->LoadIcon();
    line = Text("MSG_GACHARESULT_T_CHECK28");
  } else {
    const bool tickets_first = SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket;
    for (const int option : tickets_first ? std::array{0, 1, 2, 3} : std::array{1, 0, 3, 2}) {
      line = option % 2 == 0 ? useTicket(option < 2) : useCurrency(option < 2);
      if (!line.empty()) break;
    }
  }
  const bool both = schedule->ticket_item_category != 0 && schedule->cost_type != ScoutScene::CostTypeTicket();
  if (eToggleTicket) eToggleTicket->node()->SetActive(both);
  Show(eNoticeTextTicket ? eNoticeTextTicket->node() : nullptr, both);
  Show(eNoticeText ? eNoticeText->node() : nullptr, !both);
  Say(both ? eNoticeTextTicket : eNoticeText, line);
}

void ScoutResultInfo::generate() {
  clear();
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto schedule = eScoutScene->SelectedSchedule();
  if (!schedule || !eScoutScene->SelectedStep()) return;
  if (!messanger.mTransactionKey().empty() &&
      (messanger.mRetryGachaStatus() || messanger.mRetryNum() < schedule->retry_num)) {
    if (eToggleTicket) eToggleTicket->node()->SetActive(false);
    Show(eNoticeTextTicket ? eNoticeTextTicket->node() : nullptr, false);
    Show(eNoticeText ? eNoticeText->node() : nullptr, true);
    Say(eNoticeText,
        Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK28"), schedule->retry_num - messanger.mRetryNum()));
    Show(eIconImage ? eIconImage->node() : nullptr, false);
    return;
  }
  Show(eIconImage ? eIconImage->node() : nullptr, true);
  if (eToggleTicket && schedule->ticket_item_category != 0 && schedule->cost_type != ScoutScene::CostTypeTicket()) {
    m_isInitialize = true;
    eToggleTicket->SetOnSilently(SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket);
    m_isInitialize = false;
    Say(eCostTextTicket, Text("MSG_GACHA_COST_PRIORITY_01"));
  }
  WriteCostLine();
}

void ScoutResultInfo::ClickUseTicket() {
  if (m_isInitialize || !eScoutScene || !eToggleTicket || !SaveDataManager::Data()) return;
  const auto state = eScoutScene->GetNowState();
  const bool on_page = state == ScoutScene::State::DETAIL || state == ScoutScene::State::RESULT;
  if (!on_page || eScoutScene->GetInternalState() != ScoutScene::InternalState::MAIN) {
    eToggleTicket->SetOnSilently(SaveDataManager::Data()->m_ScoutUseTicket);
    return;
  }
  const bool tickets = eToggleTicket->is_on();
  if (tickets == SaveDataManager::Data()->m_ScoutUseTicket) return;
  SaveDataManager::Data()->m_ScoutUseTicket = tickets;
  SaveDataManager::Save();
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallAppliDialogBase(
      Text(tickets ? "MSG_GACHA_COST_PRIORITY_03" : "MSG_GACHA_COST_PRIORITY_02"), BaseDialog::ButtonType::Ok,
      Bind([this](Ref<::Dialog>, int) { WriteCostLine(); }));
}

void ScoutResult::BadgeUpdate() {
  if (!eScoutScene || !eButtonRetry) return;
  eButtonRetry->SetInteractable(eScoutScene->IsRetryScout());
}

// ---- The list of every result, and the bonus

void ScoutResult::ShowEleven(bool shown) {
  if (!eScoutResultEleven) return;
  // Shown again, it is filled again.
  if (shown && eScoutResultEleven->node()->active()) eScoutResultEleven->Refresh();
  eScoutResultEleven->SetActive(shown);
}

bool ScoutResult::IsElevenShown() const { return eScoutResultEleven && eScoutResultEleven->node()->active(); }

Ref<platform::Button> ScoutResult::ElevenOkButton() const {
  return eScoutResultEleven ? eScoutResultEleven->eButtonOK : nullptr;
}

void ScoutResult::ClickElevenBackOkButton() {
  if (eScoutResultEleven) eScoutResultEleven->ClickBackOkButton();
}

void ScoutResult::ShowAddition(bool shown) {
  if (!eScoutResultAddition) return;
  if (shown) {
    eScoutResultAddition->node()->SetActive(true);
  } else {
    eScoutResultAddition->SetActive(false);
  }
}

bool ScoutResult::IsAdditionShown() const { return eScoutResultAddition && eScoutResultAddition->node()->active(); }

void ScoutResult::ClickAdditionBackOkButton() {
  if (eScoutResultAddition) eScoutResultAddition->ClickBackOkButton();
}

// ---- Buttons

void ScoutResult::ClickOkButton() {
  if (eScoutScene) eScoutScene->ClickOkButton(true);
}

void ScoutResult::ClickAgainButton() {
  if (!eScoutScene) return;
  Sound::PlayDecideSE();
  eScoutScene->GachaStart(true);
}

void ScoutResult::ClickRetryButton() {
  if (eScoutScene) eScoutScene->ClickRetryButton();
}

void ScoutResult::ClickReleaseButton() {
  if (eScoutScene) eScoutScene->ClickReleaseButton();
}

void ScoutResult::ClickQuitButton() {
  if (eScoutScene) eScoutScene->ClickQuitButton();
}

void ScoutResult::ClickBoxButton() {
  Sound::PlayDecideSE();
  if (!eScoutResultBox) return;
  eScoutResultBox->SetResetCallback(Bind([this] { Refresh(); }));
  eScoutResultBox->node()->SetActive(true);
}

void ScoutResult::ClickListButton() {
  Sound::PlayDecideSE();
  ShowEleven(true);
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ResultCard);
REGISTER_COMPONENT(Scout::ScoutResultStatus);
REGISTER_COMPONENT(Scout::ScoutResultItem);
REGISTER_COMPONENT(Scout::ScoutResultInfo);
REGISTER_COMPONENT(Scout::ScoutResult);
