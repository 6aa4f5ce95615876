/*
 * Fills the profile's widgets from one Player and a display type. The header hands the player to
 * its base class first and then updates foot, level, number, weight and awakening, while the
 * ability viewer fills its rows and adds total, bonus, badge and boost. Level and experience texts
 * come from PlayerParameter::Text, which takes no player, so PlayerParameter::GetPlayerParameters
 * has to run for the same player beforehand, as ProfileWindow does. Missing layout parts are
 * skipped, and a null player leaves the texts as they were.
 */
#include "squad/profile/profile_widgets.h"

#include <algorithm>
#include <string>

#include "avatar/avatar_define.h"
#include "core/utility.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/player.h"
#include "model/player_parameter.h"
#include "model/team.h"
#include "platform/base/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "squad/status_widgets.h"
#include "ui/controls/count_badge.h"

REGISTER_COMPONENT(ExGauge);
REGISTER_COMPONENT(LvViewer);
REGISTER_COMPONENT(ProfileHeader);
REGISTER_COMPONENT(ProfileStatusViewer);

namespace {

using Param = PlayerParameter::StatusParameter;
using DispType = ProfileWindow::DispType;

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// Gauge and level

void ExGauge::SetPoint(int point, int max) {
  // The zero check avoids a division by zero, and the clamp keeps the fill in range: 30 of 120
  // gives 0.25, 150 of 120 gives 1.
  const float value = max == 0 ? 0.f : std::clamp(static_cast<float>(point) / static_cast<float>(max), 0.f, 1.f);
  // The caption is not built from point and max, so changing those arguments alone moves only the
  // gauge.
  if (eParcent) eParcent->SetText(PlayerParameter::Text(Param::Exp));
  if (eGauge) eGauge->fill_amount = value;
}

void LvViewer::SetPlayerParams(const Ref<Player>& player, DispType type) {
  m_player = player;
  if (!player) return;
  const bool masked = type == DispType::ParameterMask;
  if (eLvText) {
    // Masking replaces the current level by a placeholder but still shows the real maximum level.
    const std::string level =
        masked ? Utility::StringFormat(Text("MSG_PLAYERSTATUS_T_LEVEL_NUM"), Text("MSG_PLAYERSTATUS_T_QUESTION_02"),
                                       std::to_string(player->mMaxLevel))
               : PlayerParameter::Text(Param::Level);
    eLvText->SetText(Text("MSG_PLAYERSTATUS_T_LEVEL") + level);
  }
  if (eNeedEXPText) {
    eNeedEXPText->SetText(masked ? Text("MSG_PLAYERSTATUS_T_QUESTION_02") : PlayerParameter::Text(Param::Exp));
  }
  if (eGauge) {
    if (masked) {
      // 0 of 1 empties the gauge, so its fill gives no hint of the hidden experience.
      eGauge->SetPoint(0, 1);
    } else {
      eGauge->SetPoint(player->mCurrentEXP, player->mNeededEXP);
    }
  }
}

// Header

void ProfileHeader::SetPlayerParams(const Ref<Player>& player, DispType type) {
  // The base call comes first because SetFootIcon and the level view read m_player, which is not
  // assigned here.
  ProfileInfo::SetPlayerParams(player);
  if (!player) return;
  SetFootIcon();
  if (eLv) eLv->SetPlayerParams(m_player, type);
  SetUniformNumber(player);
  SetWeight(player);
  SetAwake(player);
}

void ProfileHeader::SetNationality() {
  ProfileInfo::SetNationality();
  if (!eNationaliShortNameText || !m_player) return;
  // An unknown nationality leaves the previous short name in place.
  if (const auto row = NationalityDataManager::Get(m_player->mNationalityID)) {
    eNationaliShortNameText->SetText(row->short_name);
  }
}

void ProfileHeader::SetFootIcon() {
  // The icons are matched by index to mFoot, so exactly three are needed. With mFoot at 1 only the
  // second is active; a value outside 0 to 2 hides them all.
  if (eFoot.size() != 3 || !m_player) return;
  for (int i = 0; i < 3; ++i) {
    if (eFoot[static_cast<size_t>(i)]) eFoot[static_cast<size_t>(i)]->SetActive(i == m_player->mFoot);
  }
}

void ProfileHeader::SetUniformNumber(const Ref<Player>& player) {
  if (!eNumberText || !player) return;
  const auto text = eNumberText->GetInChildren<platform::Text>(platform::Include::Inactive);
  // Numbers below the minimum count as unassigned and show a dash, which sits at x 0, while a real
  // number is shifted to -1.
  const bool none = player->mOtherUniformNumber < PlayerAvatar::AvatarDefine::UNIFORM_NUMBER_MIN;
  if (text) text->SetText(none ? "-" : std::to_string(player->mOtherUniformNumber));
  eNumberText->SetLocalPosition(Vec3(none ? 0 : -1, -8, 0));
}

void ProfileHeader::SetWeight(const Ref<Player>& player) {
  if (eWeightText && player) {
    eWeightText->SetText(Utility::StringFormat(Text("MSG_COMMON_T_PLAYER_WEIGHT_NUM"), player->mWeight));
  }
}

void ProfileHeader::SetAwake(const Ref<Player>& player) {
  if (!eAwakeText || !player) return;
  // Hidden at awakening level 0 and for footballers of other types than Pc; the text is still
  // updated while hidden.
  eAwakeText->node()->SetActive(player->mAwakeLevel >= 1 && player->mFootballerType == OwnedFootballerType::Pc);
  eAwakeText->SetText(Utility::StringFormat(Text("MSG_COMMON_T_PLAYER_AWAKE"), player->mAwakeLevel));
}

// Abilities

void StatusViewer::OnWake() { m_statusSet = Get<StatusSet>(); }

void StatusViewer::SetPlayerParams(const Ref<Player>& player) {
  m_id = 0;
  m_player = player;
  if (!player) return;
  // Whoever has no FieldPlayer gets the keeper labels. The rows also need a GoalKeeper, so a
  // player with neither component gets labels but no rows.
  const bool keeper = !player->Get<FieldPlayer>();
  if (eLabel) eLabel->SetView(keeper);
  if (eParamLabel && eParamLabel->eParam) eParamLabel->eParam->SetView(keeper);
  if (!m_statusSet || !eParamLabel) return;
  if (keeper && !player->Get<GoalKeeper>()) return;
  for (const auto view : keeper ? m_statusSet->mKeeperList() : m_statusSet->mFiledList()) {
    // m_id is the row index, counted from 0 for each fill, so a row's place follows the order of
    // the chosen list.
    eParamLabel->SetUp(m_id, player, PlayerParameterDefine::GetLabelType(view), nullptr, false);
    ++m_id;
  }
}

void ProfileStatusViewer::SetPlayerParams(const Ref<Player>& player, DispType type) {
  // Stored before the fill, because the one-argument overload takes its masking from m_type.
  m_type = type;
  SetPlayerParams(player);
}

void ProfileStatusViewer::SetPlayerParams(const Ref<Player>& player) {
  StatusViewer::SetPlayerParams(player);
  if (!player) return;
  const auto field = player->Get<FieldPlayer>();
  const auto keeper = player->Get<GoalKeeper>();
  // Stays empty when the player is neither field player nor keeper, and the total text is then not
  // touched.
  std::optional<int> total;
  int bonus = 0;
  if (field) {
    total = field->PlayerPower();
    bonus = field->mBonusTotal;
  } else if (keeper) {
    total = keeper->Total();
    bonus = keeper->mBonusTotal();
  }
  if (eTotalPtText) {
    if (total) eTotalPtText->SetText(Utility::StringFormat(Text("MSG_PLAYERSTATUS_T_STUTAS_SUM_NUM"), *total));
    if (eBonusPtText) {
      // A bonus shows only when it is above 0 and the player belongs to a team other than the
      // opposing one; a player without a team shows none.
      const bool shown = player->mHisTeam && player->mHisTeam->mTeamType != TeamDefine::TEAM::OPPOSE && bonus > 0;
      eBonusPtText->node()->SetActive(shown);
      if (eBonusPtIconText) {
        eBonusPtIconText->node()->SetActive(shown);
        eBonusPtIconText->color = TeamDefine::BONUS_COLOR;
      }
      if (shown) {
        eBonusPtText->SetText(Utility::StringFormat(Text("MSG_PLAYERSTATUS_T_STUTAS_SUM_NUM"), bonus));
        eBonusPtText->color = TeamDefine::BONUS_COLOR;
      }
    }
  }
  // Masking reports 0 points, so the badge does not give away what the player could still spend.
  if (eBadge) eBadge->SetCount(m_type == DispType::ParameterMask ? 0 : player->mAllocatablePt, false);
  if (eBoostIndicator) {
    if (player->IsBoosted()) {
      const int extra = player->ExtraBoostGain();
      if (eBoostGainText) {
        eBoostGainText->SetText(platform::Format(Text("MSG_COMMON_T_BOOST_GAIN_FORMAT"), extra));
        // A gain of 1 or more takes the up colour and sprite; 0 and negative gains take the down
        // ones, so a boosted player can still show the down look.
        eBoostGainText->outline_color = extra < 1 ? eBoostDownOutlineTextColor : eBoostUpOutlineTextColor;
      }
      eBoostIndicator->sprite = extra < 1 ? eBoostDownSprite : eBoostUpSprite;
      eBoostIndicator->node()->SetActive(true);
    } else {
      eBoostIndicator->node()->SetActive(false);
    }
  }
  for (size_t i = 0; i < eBg.size(); ++i) {
    // Background 0 is for field players and 1 for keepers; further entries stay hidden.
    if (eBg[i]) eBg[i]->SetActive(keeper ? i == 1 : i == 0);
  }
}

void ProfileStatusViewer::OnDestroy() {
  eBg.clear();
  eTotalPtText = eAllocatePtText = nullptr;
  eBadge = nullptr;
}
