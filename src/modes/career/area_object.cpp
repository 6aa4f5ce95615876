/*
 * Holds the data of one career panel and answers its buttons. A tap passes the stored AreaParam to
 * the callback if one is set, the disabled button explains itself in a dialog chosen by panel
 * type, the legend button goes to the CareerAreaSelect above this node, and the mission button
 * lists the awards. SetParam has to come before the taps, since every handler reads the stored
 * copy.
 */
#include "modes/career/area_object.h"

#include <array>

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/league_texts.h"
#include "title/tutorial_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(AreaObject);

namespace {

constexpr std::array IMAGE_ASSET_BUNDLE_FILE_NAME_LIST = {"panel_career_world{0}", "panel_career_area{0}",
                                                          "panel_career_area{0}", "panel_career_league{0}",
                                                          "panel_career_dificulty{0}"};

}  // namespace

std::string AreaObject::GetAssetName(int panel_type) {
  // Areas and event areas share one picture name. A value outside the table, such as -1 or 5,
  // gives an empty string.
  if (panel_type < 0 || panel_type >= static_cast<int>(IMAGE_ASSET_BUNDLE_FILE_NAME_LIST.size())) return {};
  return IMAGE_ASSET_BUNDLE_FILE_NAME_LIST[static_cast<size_t>(panel_type)];
}

void AreaObject::SetParam(const AreaParam* param) {
  if (param) m_areaParam = *param;
}

void AreaObject::SetActive(bool flg) {
  mIsUse = flg;
  node()->SetActive(flg);
}

float AreaObject::GetPosX() const { return node()->anchored_position().x; }

void AreaObject::OnClickButton() {
  if (!m_callback) return;
  m_callback(m_areaParam);
  if (TutorialManager::IsExistInstance()) TutorialManager::GetInstance()->EndButton();
}

void AreaObject::OnClickButtonDisable() {
  static constexpr std::array kTexts = {"MSG_GAME_D_FINISHEVENT_SPECIAL", "MSG_TUTORIAL_D_END00",
                                        "MSG_GAME_D_FINISHEVENT_02", "MSG_TUTORIAL_D_END01",
                                        "MSG_GAME_D_FINISHEVENT_02"};
  // The cast turns a negative type into a huge number, so the one comparison below guards both
  // ends of the table.
  const auto type = static_cast<size_t>(m_areaParam.mPanelType);
  const std::string text = type < kTexts.size() ? TextDataManager::Change(kTexts[type]) : std::string();
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {}, true, {}, false, platform::TextAlign::Top);
}

// The raid log of the area, or of the league.
void AreaObject::OnClickButtonLegend() {
  Sound::PlayDecideSE();
  const auto select = node()->GetInParents<CareerAreaSelect>();
  if (!select) return;
  if (m_areaParam.mIsArea) {
    select->OpenRaidLog(m_areaParam.mId, std::nullopt);
  } else {
    select->OpenRaidLog(std::nullopt, m_areaParam.mId);
  }
}

void AreaObject::OnClickButtonMission() {
  if (!m_areaParam.mAwardItems) return;
  bool broken = false;
  const auto rows = MissionRows(m_areaParam, &broken);
  // A set broken flag drops the whole dialog, even when some rows were read.
  if (broken || rows.empty()) return;
  DialogManager::GetInstance()->CallMissionAwardDialog(rows, [](Ref<Dialog>, int) {});
}
