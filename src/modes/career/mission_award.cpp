/*
 * Turns mission and prize data into text and marks, both for a panel of up to three lines and for
 * a dialog that stacks one row per award. The manager's opener creates the dialog, hands each
 * entry to AddParam and then starts it; AddParam clones the template, and the clone's own panel
 * words the entry. The rows' summed height and count decide the layout and whether the list
 * scrolls. Button clicks count only in the Normal state, where they store a result and move the
 * state to Out.
 */
#include "modes/career/mission_award.h"

#include <algorithm>
#include <stdexcept>

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/league_texts.h"
#include "platform/render/texture.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

REGISTER_COMPONENT(MissionPanel);
REGISTER_COMPONENT(MissionAwardPanel);
REGISTER_COMPONENT(MissionAwardDialog);
REGISTER_DIALOG_KIND(MissionAward, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

// The mission box

void MissionPanel::SetMissionTitle(const std::string& text) { SetText(eTitleText, text); }

void MissionPanel::SetButtonText(const std::string& text) { SetText(eButtonText, text); }

void MissionPanel::SetMissionData(const std::vector<MissionData>* data) {
  if (!data) return;
  // Mission::MAX is 3 here, so of five entries the last two are dropped. A null list leaves the
  // panel untouched.
  const size_t lines = static_cast<size_t>(Mission::MAX);
  for (size_t i = 0; i < data->size() && i < lines; ++i) {
    const MissionData& mission = (*data)[i];
    if (i < eMissionIcon.size() && eMissionIcon[i]) {
      // With only one texture set up, an open mission still gets its mark, while a cleared one
      // keeps the icon it had.
      const size_t mark = mission.mIsClear ? 1 : 0;
      if (mark < eIconTexture.size()) eMissionIcon[i]->texture = platform::Texture::Load(eIconTexture[mark]);
    }
    if (i < eMissionText.size()) SetText(eMissionText[i], mission.mText);
  }
}

// One row of the dialog

void MissionAwardPanel::SetStarActive(int num, bool active) {
  // A number of 0 hides both images, which suits a prize for entering. For (2, false) the panel
  // image shows without the star image.
  if (ePanelImage) ePanelImage->SetActive(num >= 1);
  if (eStarImage) eStarImage->SetActive(num >= 1 && active);
}

std::string MissionAwardPanel::ConditionText(const MISSION_PARAM& param) {
  // Indexed by star minus one, and the keys run backwards: star 1 takes the text ending in 3, star
  // 3 the one ending in 1. Reordering the array would swap the wording of the stars.
  static constexpr const char* kAreaTexts[] = {"MSG_AREA_T_AWARDCONDITIONS3", "MSG_AREA_T_AWARDCONDITIONS2",
                                               "MSG_AREA_T_AWARDCONDITIONS1"};
  const int star = param.evaluation_type;
  if (star == static_cast<int>(EVALUATION_TYPE::NONE)) return TextDataManager::Change("MSG_LEAGUE_T_AWARDCONDITIONS7");
  // This range check also keeps the index star - 1 below within the array's three entries.
  if (star < static_cast<int>(EVALUATION_TYPE::ONE) || star > static_cast<int>(EVALUATION_TYPE::THREE)) return {};
  // An area mission is worded by its star and value alone; its condition_type is not read.
  if (param.is_area) return Utility::StringFormat(TextDataManager::Change(kAreaTexts[star - 1]), param.condition_value);
  return LeagueConditionText(param.condition_type, param.condition_value);
}

void MissionAwardPanel::SetParam(const MISSION_PARAM& param) {
  // Every reference is needed, though each is wired as optional: if one is missing, the row keeps
  // its template content. An unknown star leaves it so too.
  if (!eStarImage || !ePanelImage || !eText0 || !eText1 || !eText2) return;
  const int star = param.evaluation_type;
  if (star == static_cast<int>(EVALUATION_TYPE::NONE)) {
    SetStarActive(0, false);
    eText0->node()->SetActive(true);
    eText0->SetText(TextDataManager::Change("MSG_LEAGUE_T_AWARDPARTICIPATION"));
  } else if (star >= static_cast<int>(EVALUATION_TYPE::ONE) && star <= static_cast<int>(EVALUATION_TYPE::THREE)) {
    SetStarActive(star, param.is_clear);
    eText0->node()->SetActive(false);
  } else {
    return;
  }
  eText1->SetText(ConditionText(param));
  eText2->SetText(GetAwardItemName(param.award_item));
}

std::string MissionAwardPanel::GetAwardItemName(const std::optional<AwardItem>& param) {
  if (!param) return {};
  switch (TargetTypeOf(*param)) {
    case TARGET_TYPE::FOOTBALLER:
    case TARGET_TYPE::STATUS_FOOTBALLER: {
      const auto footballer = PcFootballerDataManager::Get(param->target_value);
      if (!footballer) return {};
      std::string name;
      const auto none = GameConstantDataManager::GetConstantData("SPECIALTIEY_ID_NONE");
      // Without the constant the threshold is 0, so an id of 5 is looked up for a prefix and an id
      // of 0 is not. An unknown specialty just drops the prefix, whereas an unknown footballer
      // empties the whole name.
      if (footballer->other_pc_footballers_specialty_id > (none ? none->intValue : 0)) {
        const auto specialty = PcFootballerSpecialtiesDataManager::Get(footballer->other_pc_footballers_specialty_id);
        if (specialty) name += specialty->name;
      }
      return name + footballer->name + footballer->playing_year;
    }
    case TARGET_TYPE::ITEM: {
      const auto item = ItemDataManager::Get(param->target_value);
      if (!item) return {};
      return Utility::StringFormat(TextDataManager::Change("MSG_AREA_T_AWARDITEM1"), item->name, param->cnt);
    }
    case TARGET_TYPE::FORMATIONS: {
      const auto formation = FormationDataManager::Get(param->target_value);
      if (!formation) return {};
      return TextDataManager::Change("MSG_FORMATION_T_FORMATION_HEADLINE_04") + formation->name;
    }
    default:
      return {};
  }
}

// The dialog

void MissionAwardDialog::AddParam(const MissionAwardPanel::MISSION_PARAM& param) {
  const Ref<Node> row = ePanelTemplate->Clone(eContentsPanel);
  row->SetActive(true);
  AddObject(row);
  if (const auto panel = row->Get<MissionAwardPanel>()) panel->SetParam(param);
}

void MissionAwardDialog::AddObject(const Ref<Node>& obj) {
  obj->SetParent(eContentsPanel);
  objectList.push_back(obj);
  // Rows hang downwards from the running total: at a height of 100 they sit at 0, -100 and -200,
  // and the contents end up 300 high. The view height below multiplies the latest row's height, so
  // it relies on rows of equal height.
  mOneObjectHeight = obj->size().y;
  obj->SetLocalPosition(Vec3(0, -totalHeight, 0));
  totalHeight += mOneObjectHeight;
  // The rows stretch across the view; only the contents' height follows them.
  eContentsPanel->SetSizeDelta(Vec2(eContentsPanel->size_delta().x, totalHeight));
  // Five rows of 100 give contents of 500 in a view of 400, so they scroll; four fit exactly and
  // do not.
  const bool scrolls = objectList.size() > SCROLL_ROWS;
  // The view holds up to that many rows, so that a short list leaves no empty band above the buttons.
  eScroll->node()->SetHeight(static_cast<float>(std::min(objectList.size(), SCROLL_ROWS)) * mOneObjectHeight);
  eScroll->vertical = scrolls;
  if (scrolls) eScroll->SetNormalizedY(1);
  if (eScrollbar) eScrollbar->SetActive(scrolls);
}

Ref<Node> MissionAwardDialog::GetButton(Result idnt) const {
  switch (idnt) {
    case Result::Close:
      return eButtonClose;
    case Result::Ok:
      return eButtonOk;
    default:
      throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(idnt)));
  }
}

// Ends the dialog from whatever state it is in and without a sound, unlike the click handlers.
void MissionAwardDialog::SetResult(Result result) {
  mResult = static_cast<int>(result);
  state = Status::Out;
}

void MissionAwardDialog::OnStart() {
  Dialog::OnStart();
  node()->SetLocalPosition(Vec3(0, 0, node()->local_position().z));
  if (eButtonClose) eButtonClose->SetActive(false);
  state = Status::In;
}

void MissionAwardDialog::OnStep() {
  // Only ButtonType::Ok leads to the OK handler; the initial SystemNotSet and OkClose both take
  // the close handler, and so give Result::Close.
  StepOpenAtOnce(state, mResult, [this] { buttonType == ButtonType::Ok ? OnButtonClickOk() : OnButtonClickClose(); });
}

void MissionAwardDialog::OnButtonClickOk() {
  // The first accepted click moves the state to Out, so a second one can neither replace the
  // result nor repeat the sound.
  if (state != Status::Normal) return;
  state = Status::Out;
  mResult = static_cast<int>(Result::Ok);
  Sound::PlayDecideSE();
}

void MissionAwardDialog::OnButtonClickClose() {
  if (state != Status::Normal) return;
  mResult = static_cast<int>(Result::Close);
  state = Status::Out;
  Sound::PlayCancelSE();
}

// The dialog manager's opener

Ref<Node> DialogManager::CallMissionAwardDialog(const std::vector<MissionAwardPanel::MISSION_PARAM>& param,
                                                Dialog::Callback callback) {
  const auto dialog = CreateDialog<MissionAwardDialog>(CallType::MissionAward, "Common/Dialog/MissionAwardDialog");
  // The rows are in place before the dialog starts. With an empty list AddObject never runs, so
  // the view keeps the size it was created with.
  for (const auto& row : param) dialog->AddParam(row);
  return StartDialog(CallType::MissionAward, dialog, std::move(callback));
}
